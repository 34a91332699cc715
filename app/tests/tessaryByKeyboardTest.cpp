// Tessary by keyboard alone: a new card design, a text added from the Add
// menu and typed in its dialog, and the card printed to a PDF file through
// File > Print, with nothing but access keys, Tab, arrows, Enter and typing.
// The PDF is read back with poppler.
#define ZX_USE_UTF8
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "dialogs/fields/frmVFDatabase.h"
#include "dialogs/preferences/frmOptions.h"
#include "records/source/frmDBSetup.h"
#include "records/source/frmDBSource.h"
#include "records/source/frmZDOOptions.h"
#include "data/session/clsZDOOptions.h"
#include "widgets/controls/jDBOptions.h"
#include "records/find/frmZDOFind.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/command/clsZDOCommand.h"
#include "designer/layers/frmLayers.h"
#include "designer/dialogs/frmBarcode2d.h"
#include "designer/files/frmSaveDPI.h"
#include "graphics/clsBoundingBox.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/dialogs/frmEllipse.h"
#include "designer/dialogs/frmObjectGroup.h"
#include "designer/dialogs/frmDBImage.h"
#include "designer/dialogs/frmImage.h"
#include "designer/panels/jSelectDBField.h"
#include "designer/dialogs/frmUserImage.h"
#include "designer/surface/frmAddImageOptions.h"
#include "designer/surface/jDesignSurface.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/images/clsImage.h"
#include "graphics/clsStdPicture.h"
#include "records/editor/jDBNavigator.h"
#include "widgets/controls/jArcSpan.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jTextbox.h"
#include "texts/clsQtMessageBox.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "templates/welcome/jWizardDataSource.h"
#include "templates/welcome/frmWelcome.h"
#include "templates/chooser/jSelectTemplate.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/tests/cupsTestSupport.h"
#include "templates/pagesetup/frmPageSettings.h"
#include "templates/pagesetup/frmSelectTemplate.h"
#include "templates/pagesetup/jPageSetup.h"
#include "dialogs/print/frmPrintProgress.h"
#include "windows/print/frmPreview.h"
#include "windows/print/jPrintPreview.h"
#include "print/engine/clsPrintOptions.h"
#include "records/editor/jDBFind.h"
#include "records/list/clsRecordPageModel.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "records/list/jRecordSelector.h"
#include "templates/properties/frmDocumentProperties.h"
#include "designer/dialogs/jBarcodeColors.h"
#include "designer/panels/frmColors.h"
#include "widgets/controls/jColorLabel.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "shell/help/frmTooltip.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/startup/modApp.h"
#include "testsupport/pdfPages.h"
#include "testsupport/waitFor.h"

#include <QAbstractButton>
#include <QCursor>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QMdiArea>
#include <QCheckBox>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QMenu>
#include <QTableView>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <ZXing/ReadBarcode.h>

namespace {

class TessaryByKeyboard : public DesignerWindowFixture, protected KeyboardDriving {
protected:
    // A cardholder file of three staff in one table, Staff; with a photo
    // column (no photos in it) when asked.
    static void makeStaffFile(const QString& path, bool withPhotos = false)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("staff"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE Staff (ID INTEGER PRIMARY KEY, FirstName TEXT, LastName TEXT, Department TEXT%1)")
                               .arg(withPhotos ? QStringLiteral(", Photo BLOB") : QString())));
        ASSERT_TRUE(q.exec(QStringLiteral(
            "INSERT INTO Staff (ID, FirstName, LastName, Department) VALUES (1, 'Anna', 'Berg', 'Sales'), "
            "(2, 'Bruno', 'Costa', 'Finance'), (3, 'Chloe', 'Dumas', 'IT')")));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("staff"));
    }
    // File > New; Alt+F finishes the wizard with its default stock.
    void newDefaultCard()
    {
        main->show();
        main->resize(1200, 900);
        activate(main);
        bool wizard = false;
        byKeys<frmWelcome>(wizard, [](frmWelcome*) { key(Qt::Key_F, Qt::AltModifier); });
        menu(Qt::Key_F, Qt::Key_N);
        WAIT_FOR_TRUE(wizard);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
    // File > New; Next up to the database's page, its file typed, Connect,
    // Finish: every step by its access key.
    void newCardOnFile(const QString& database)
    {
        main->show();
        main->resize(1200, 900);
        activate(main);
        bool wizard = false;
        byKeys<frmWelcome>(wizard, [&](frmWelcome* d) {
            jWizardDataSource* source = d->dOZSession1;
            // The guided setup, a database, one already there: each by its key.
            for (int i = 0; i < 12 && !source->txtFilePath->isVisible(); ++i) {
                if (d->optUsingWizard->isVisible())
                    key(Qt::Key_U, Qt::AltModifier);
                if (d->optDBYes->isVisible() || d->optExistYes->isVisible())
                    key(Qt::Key_Y, Qt::AltModifier);
                const int page = d->currentPage();
                key(Qt::Key_N, Qt::AltModifier);
                ASSERT_TRUE(QTest::qWaitFor([&] { return d->currentPage() != page; }, kWaitForDefaultMs)) << "Next stays on page " << page;
            }
            ASSERT_TRUE(source->txtFilePath->isVisible()) << "Next never reaches the database's file";
            key(Qt::Key_I, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), source->txtFilePath);
            QTest::keyClicks(source->txtFilePath, database);
            key(Qt::Key_C, Qt::AltModifier);
            WAIT_FOR_TRUE(source->cboTable->currentText() == QStringLiteral("Staff"));
            key(Qt::Key_F, Qt::AltModifier);
        });
        menu(Qt::Key_F, Qt::Key_N);
        WAIT_FOR_TRUE(wizard);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
    // The path typed into the file dialog that has the focus, then Enter.
    static void typeFilePath(const QString& path)
    {
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), path);
        key(Qt::Key_Return);
    }
    // File > Save to the design's path (typed into the file dialog), Close,
    // and File > Open of the same path: the design opened again is active.
    void saveCloseAndOpenByKeys(frmOUDoc* w, const QString& design)
    {
        bool saved = false;
        byKeys<frmCommonDialog>(saved, [&](frmCommonDialog*) { typeFilePath(design); });
        key(Qt::Key_S, Qt::ControlModifier);
        WAIT_FOR_TRUE(saved && !QApplication::activeModalWidget());
        ASSERT_TRUE(QFile::exists(design));
        ASSERT_FALSE(w->isModified());
        activate(main);
        key(Qt::Key_W, Qt::ControlModifier);
        WAIT_FOR_TRUE(!main->documentWindows().contains(w));
        activate(main);
        bool opened = false;
        byKeys<frmCommonDialog>(opened, [&](frmCommonDialog*) { typeFilePath(design); });
        key(Qt::Key_O, Qt::ControlModifier);
        WAIT_FOR_TRUE(opened && main->activeDocumentWindow());
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
    // Add > Image, Image from File, the picture's path typed into the file
    // dialog and Image Properties taken with Enter.
    void addImageFileByKeys(const QString& picture)
    {
        activate(main);
        bool sourced = false, named = false, imaged = false;
        byKeys<frmAddImageOptions>(sourced, [&](frmAddImageOptions* d) {
            byKeys<frmCommonDialog>(named, [&](frmCommonDialog*) { typeFilePath(picture); });
            byKeys<frmImage>(imaged, [](frmImage*) { key(Qt::Key_Return); });
            ASSERT_NO_FATAL_FAILURE(accessKey(d->optImageFromFile->text()));
            key(Qt::Key_Return);
        });
        menu(Qt::Key_A, QKeySequence::mnemonic(main->action(QStringLiteral("ObjectsImage"))->text())[0].key());
        WAIT_FOR_TRUE(sourced && named && imaged);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
    // File > Print: Alt+I to the printers, End picks the PDF printer (the
    // last), the keys given go to the Print dialog, Enter prints and the
    // file's name is typed into the file dialog; the file is written.
    void printToPdfByKeys(const QString& pdf, const std::function<void(QDialog*)>& inPrint = {})
    {
        bool printed = false;
        bool named = false;
        byKeys<QDialog>(printed, [&](QDialog* print) {
            auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            ASSERT_TRUE(printers) << "File > Print opened " << print->objectName().toStdString();
            key(Qt::Key_I, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), printers) << "Alt+I does not reach the printers";
            key(Qt::Key_End);
            ASSERT_EQ(printers->currentText(), clsPrinter::pdfPrinterName());
            if (inPrint)
                inPrint(print);
            byKeys<frmCommonDialog>(named, [&](frmCommonDialog* files) {
                QWidget* name = QApplication::focusWidget();
                ASSERT_TRUE(name && files->isAncestorOf(name)) << "the file dialog has no focus";
                key(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(name, pdf);
                key(Qt::Key_Return);
            });
            key(Qt::Key_Return);
        });
        menu(Qt::Key_F, Qt::Key_P);
        WAIT_FOR_TRUE(printed);
        ASSERT_TRUE(named) << "Print asked for no file name";
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        ASSERT_TRUE(QFile::exists(pdf));
    }
    // Prints the three staff of a new card on their file to a PDF file
    // by keys, the records chosen in Select Database Record(s) by the keys
    // given; all three are printed.
    void printStaffByKeys(const std::function<void(frmZDOSelectRecords*)>& choose)
    {
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("staff.db"));
        const QString pdf = dir.filePath(QStringLiteral("staff.pdf"));
        makeStaffFile(database);
        newCardOnFile(database);
        ASSERT_TRUE(main->activeDocumentWindow());
        activate(main);

        ASSERT_NO_FATAL_FAILURE(printToPdfByKeys(pdf, [&](QDialog* print) {
            bool selected = false;
            byKeys<frmZDOSelectRecords>(selected, [&](frmZDOSelectRecords* d) {
                choose(d);
            });
            key(Qt::Key_L, Qt::AltModifier);
            WAIT_FOR_TRUE(selected);
            activate(print);
        }));
        // The wizard's card is two-sided: a front and a back for each.
        EXPECT_EQ(pdfPageTexts(pdf).size(), 6);
    }
};

TEST_F(TessaryByKeyboard, ACardWithATypedTextIsDesignedAndPrintedToAPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("keyboard.pdf"));
    main->show();
    main->resize(1200, 900);
    activate(main);
    ASSERT_FALSE(QApplication::activeModalWidget());
    const int windowsBefore = static_cast<int>(main->documentWindows().size());

    // File > New; Alt+F finishes the wizard with its default stock.
    bool wizard = false;
    byKeys<frmWelcome>(wizard, [](frmWelcome*) { key(Qt::Key_F, Qt::AltModifier); });
    menu(Qt::Key_F, Qt::Key_N);
    WAIT_FOR_TRUE(wizard);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    ASSERT_EQ(static_cast<int>(main->documentWindows().size()), windowsBefore + 1) << "no new design";
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    const int32_t before = w->getCurrentLayer()->getObjects()->getNumberOfObjects();

    // Add > Text places a text in the middle of the page and opens its
    // dialog, whose text box takes the typed words.
    bool typed = false;
    byKeys<frmTextField>(typed, [](frmTextField* d) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box && d->isAncestorOf(box)) << "the text dialog has no focus";
        QTest::keyClicks(box, QStringLiteral("Typed by keys"));
        // Tab types a tab in the text; Ctrl+Tab leaves the box, with a
        // design open behind the dialog too.
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_NE(QApplication::focusWidget(), box) << "Ctrl+Tab does not leave the text box";
        // Shift+Tab leaves the text box; back through the dialog to Ok.
        for (int i = 0; i < 60 && QApplication::focusWidget() != d->cmdOK; ++i)
            key(Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(QApplication::focusWidget(), d->cmdOK) << "Shift+Tab never reaches Ok";
        key(Qt::Key_Return);
    });
    menu(Qt::Key_A, Qt::Key_T);
    WAIT_FOR_TRUE(typed);
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), before + 1);
    activate(main);

    ASSERT_NO_FATAL_FAILURE(printToPdfByKeys(pdf));
    const QStringList pages = pdfPageTexts(pdf);
    // The card's front, then its back (the wizard's card is two-sided).
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages.first().contains(QStringLiteral("Typed by keys"))) << pages.first().toStdString();
}

// A new user's first card on a cardholder file, by keys: the wizard binds
// the SQLite file, the design then takes the keys, and a text gets a column
// picked with the arrows in Database Field, under that column's name.
TEST_F(TessaryByKeyboard, ANewCardOnACardholderFileTakesAColumnPickedWithTheArrows)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("staff.db"));
    makeStaffFile(database);
    newCardOnFile(database);
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    // The keys go to the new design (arrows move its objects, Delete deletes
    // them), not to a box of the toolbars.
    EXPECT_EQ(QApplication::focusWidget(), w->surface())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("nothing"));
    const int32_t before = w->getCurrentLayer()->getObjects()->getNumberOfObjects();

    // Add > Text; the Insert link's menu by its key, Database Field, and in
    // it the third column below the first picked with the arrows.
    bool typed = false;
    bool field = false;
    QString nameShown;
    byKeys<frmTextField>(typed, [&](frmTextField* d) {
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box && d->isAncestorOf(box)) << "the text dialog has no focus";
        QTest::keyClicks(box, QStringLiteral("Dept "));
        byKeys<frmVFDatabase>(field, [&](frmVFDatabase* f) {
            for (int i = 0; i < 3; ++i)
                key(Qt::Key_Down);
            ASSERT_EQ(f->lstFields->currentItem() ? f->lstFields->currentItem()->text() : QString(),
                      QStringLiteral("Department"))
                << "the arrows do not go to the list of columns";
            nameShown = f->txtFieldName->text();
            key(Qt::Key_Return);
        });
        // The mouse rests elsewhere on the screen.
        QWidget* link = d->findChild<QWidget*>(QStringLiteral("jHyperLabel_Insert"));
        ASSERT_TRUE(link);
        QCursor::setPos(link->mapToGlobal(QPoint(link->width() + 300, link->height() + 200)));
        key(Qt::Key_I, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kWaitForDefaultMs))
            << "Alt+I opens no Insert menu";
        // It opens at the link, where the user looks, not at the mouse.
        const QRect atLink(link->mapToGlobal(QPoint(0, 0)), link->size() + QSize(0, link->height()));
        EXPECT_TRUE(atLink.contains(QApplication::activePopupWidget()->geometry().topLeft()))
            << "the menu opens away from its link";
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        WAIT_FOR_TRUE(field);
        activate(d);
        backTo(d->cmdOK);
        key(Qt::Key_Return);
    });
    menu(Qt::Key_A, Qt::Key_T);
    WAIT_FOR_TRUE(typed);
    // The name box follows the column the arrows chose, as a click does.
    EXPECT_EQ(nameShown, QStringLiteral("Department"));
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), before + 1);
}

// At a first start the welcome screen and then the Tip of the Day open over
// the window: the card the welcome screen makes takes the keys once both are
// closed by keys, as after File > New.
TEST_F(TessaryByKeyboard, TheCardTheWelcomeScreenMakesAtStartUpTakesTheKeys)
{
    auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    local->getOptionsShowDialogs()->setShowWelcomeDialog(true);
    local->getOptionsShowDialogs()->setShowTipsDialog(true);
    bool welcome = false;
    bool tip = false;
    byKeys<frmWelcome>(welcome, [](frmWelcome*) { key(Qt::Key_F, Qt::AltModifier); });
    byKeys<frmTooltip>(tip, [](frmTooltip*) { key(Qt::Key_Escape); });
    // The first activation opens them (the window is not active while they
    // show).
    main->show();
    main->resize(1200, 900);
    QApplication::setActiveWindow(main);
    main->activateWindow();
    WAIT_FOR_TRUE(welcome && tip);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->surface())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("nothing"));
}

// Every colour a card's dialogs offer is reached with Tab (Shift+Tab from a
// text box, where Tab types a tab), and Space on it opens the colour dialog:
// the text's colour and back colour, the barcode's colours, the design's
// background in Document Properties and in the new-design wizard.
TEST_F(TessaryByKeyboard, EveryColourOfTheDesignsDialogsIsReachedByTabAndOpenedWithSpace)
{
    main->show();
    main->resize(1200, 900);
    activate(main);
    // Tab (or Shift+Tab) reaches the swatch; Space opens the colour dialog,
    // which Escape leaves.
    const auto swatchByKeys = [](jColorLabel* swatch, bool backwards) {
        SCOPED_TRACE(swatch->objectName().toStdString());
        for (int i = 0; i < 60 && QApplication::focusWidget() != swatch; ++i)
            key(Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_EQ(QApplication::focusWidget(), swatch) << "Tab never reaches the colour";
        bool chosen = false;
        byKeys<frmColors>(chosen, [](frmColors*) { key(Qt::Key_Escape); });
        key(Qt::Key_Space);
        WAIT_FOR_TRUE(chosen);
        activate(swatch->window());
    };

    bool wizard = false;
    byKeys<frmWelcome>(wizard, [&](frmWelcome* d) {
        for (int i = 0; i < 12 && !d->chkBackgroundColor->isVisible(); ++i) {
            if (d->optUsingWizard->isVisible())
                key(Qt::Key_U, Qt::AltModifier);
            if (d->optDBNo->isVisible())
                key(Qt::Key_O, Qt::AltModifier);
            const int page = d->currentPage();
            key(Qt::Key_N, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d->currentPage() != page; }, kWaitForDefaultMs)) << "Next stays on page " << page;
        }
        ASSERT_TRUE(d->chkBackgroundColor->isVisible()) << "Next never reaches the background";
        key(Qt::Key_C, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->chkBackgroundColor->isChecked(); }, kWaitForDefaultMs));
        swatchByKeys(d->jBackgroundColor, false);
        key(Qt::Key_F, Qt::AltModifier);
    });
    menu(Qt::Key_F, Qt::Key_N);
    WAIT_FOR_TRUE(wizard);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    ASSERT_TRUE(main->activeDocumentWindow());
    activate(main);

    bool text = false;
    byKeys<frmTextField>(text, [&](frmTextField* d) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Coloured"));
        swatchByKeys(d->jRTF1->jForeColorLabel, true);
        key(Qt::Key_K, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->jRTF1->chkBackColor->isChecked(); }, kWaitForDefaultMs));
        swatchByKeys(d->jRTF1->jBackColorLabel, false);
        key(Qt::Key_Escape);
    });
    menu(Qt::Key_A, Qt::Key_T);
    WAIT_FOR_TRUE(text);
    activate(main);

    bool barcode = false;
    byKeys<frmBarcode>(barcode, [&](frmBarcode* d) {
        // The Color page by its key.
        key(Qt::Key_O, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->fraColor->isVisible(); }, kWaitForDefaultMs)) << "Alt+O shows no Color page";
        swatchByKeys(d->fraColor->jBarcodeColorLabel, false);
        key(Qt::Key_Escape);
    });
    menu(Qt::Key_A, Qt::Key_B);
    WAIT_FOR_TRUE(barcode);
    activate(main);

    bool properties = false;
    byKeys<frmDocumentProperties>(properties, [&](frmDocumentProperties* d) {
        if (!d->chkBackgroundColor->isChecked()) {
            key(Qt::Key_C, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d->chkBackgroundColor->isChecked(); }, kWaitForDefaultMs));
        }
        swatchByKeys(d->jBackgroundColor, false);
        key(Qt::Key_Escape);
    });
    main->action(QStringLiteral("mnuDocumentProperties"))->trigger();
    WAIT_FOR_TRUE(properties);
}

// Print's records chosen by keys in Select Database Record(s): the list
// of records takes the arrows, one Tab leaves it (a list of a hundred
// records a page would otherwise hold the Tab key for hundreds of cells),
// Select All, Ok, and every record is printed to the PDF file.
TEST_F(TessaryByKeyboard, TheRecordsToPrintAreChosenByKeysAndTabLeavesTheirList)
{
    printStaffByKeys([](frmZDOSelectRecords* d) {
        auto* list = d->findChild<QTableView*>(QStringLiteral("jRecordList1"));
        ASSERT_TRUE(list);
        // Reached by Tab, the list ticks or clears its top record with Space.
        const auto ticked = [d] { return d->jRecordSelector1->listModel()->selectedKeys().size(); };
        const auto before = ticked();
        tabTo(list);
        key(Qt::Key_Space);
        EXPECT_NE(ticked(), before) << "Space in the list ticks nothing";
        // F3 finds the find box's text from the list, as its tips say.
        tabTo(d->jRecordSelector1->jDBFind1->txtFindWhat);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Costa"));
        tabTo(list);
        key(Qt::Key_F3);
        EXPECT_EQ(d->jRecordSelector1->currentKey().toLongLong(), 2);
        key(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), list) << "Tab stays in the list of records";
        key(Qt::Key_A, Qt::AltModifier);
        WAIT_FOR_TRUE(d->jRecordSelector1->txtSelectedRecords->text() == QStringLiteral("1-3"));
        tabTo(d->cmdOK);
        key(Qt::Key_Return);
    });
}

// Add > Barcode opens on the barcode's data, as Add > Text opens on its
// text: what the user types replaces the sample data.
TEST_F(TessaryByKeyboard, ANewBarcodeTakesTheTypedDataAtOnce)
{
    newDefaultCard();
    activate(main);

    bool barcode = false;
    QString typed;
    byKeys<frmBarcode>(barcode, [&](frmBarcode* d) {
        QWidget* box = d->jCompositeText1->getRtbBox();
        ASSERT_EQ(QApplication::focusWidget(), box)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : std::string("nothing"));
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QStringLiteral("12345"));
        typed = d->jCompositeText1->getRtbBox()->toPlainText();
        key(Qt::Key_Escape);
    });
    menu(Qt::Key_A, Qt::Key_B);
    WAIT_FOR_TRUE(barcode);
    EXPECT_EQ(typed.trimmed(), QStringLiteral("12345"));
}


// A 1D barcode (UPC-A, a new barcode's kind) and a Data Matrix with typed
// data, then File > Save As a PNG at 300 dots an inch typed in Save
// Options: the picture holds both symbols as they print, readable, where
// the design view writes each one's data over its bars and modules.
TEST_F(TessaryByKeyboard, TheBarcodesOfADesignSavedAsAPictureReadAsTheirData)
{
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto boxOf = [](const ObjectPtr& object) {
        const auto box = object->getBoundingBox();
        return QRect(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    };
    // The object Add just placed, moved down to that top (the two symbols
    // would lie on each other in the card's middle).
    const auto placed = [w](int32_t top) {
        ObjectPtr object = w->getCurrentLayer()->getObjects()->getTopMostObject();
        if (object)
            object->move(0, top - object->getBoundingBox()->getY());
        return object;
    };
    const auto typeData = [](jCompositeText* text, const QString& data) {
        QWidget* box = text->getRtbBox();
        ASSERT_EQ(QApplication::focusWidget(), box) << focusName();
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, data);
        key(Qt::Key_Tab, Qt::ControlModifier);
        key(Qt::Key_Return);
    };
    activate(main);
    bool linear = false;
    byKeys<frmBarcode>(linear, [&](frmBarcode* d) { typeData(d->jCompositeText1, QStringLiteral("03600029145")); });
    menu(Qt::Key_A, Qt::Key_B);
    WAIT_FOR_TRUE(linear);
    const ObjectPtr upc = placed(100);
    ASSERT_TRUE(upc);

    activate(main);
    bool matrixAdded = false;
    byKeys<frmBarcode2d>(matrixAdded, [&](frmBarcode2d* d) {
        // Data Matrix, the second kind, on the Barcode Type page; then the
        // data on the first page.
        accessKey(d->SSTab1->tabText(1));
        tabTo(d->lstSymbology);
        key(Qt::Key_Down);
        ASSERT_EQ(d->lstSymbology->currentIndex(), 1);
        accessKey(d->SSTab1->tabText(0));
        tabTo(d->jCompositeText1->getRtbBox());
        typeData(d->jCompositeText1, QStringLiteral("LBL-0042/NL"));
    });
    menu(Qt::Key_A, Qt::Key_D);
    WAIT_FOR_TRUE(matrixAdded);
    const ObjectPtr matrix = placed(boxOf(upc).bottom() + 150);
    ASSERT_TRUE(matrix && matrix != upc);
    ASSERT_FALSE(boxOf(upc).intersects(boxOf(matrix)));

    const QString png = appData() + QStringLiteral("/label.png");
    bool resolution = false;
    answerFile(png, [&] {
        byKeys<frmSaveDPI>(resolution, [](frmSaveDPI*) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
            key(Qt::Key_Return);
        });
    }, 4);
    activate(main);
    menu(Qt::Key_F, Qt::Key_A);
    WAIT_FOR_TRUE(resolution);
    WAIT_FOR_TRUE(QFile::exists(png));
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 300, 1);
    // The symbol of that format inside the box (mils), with a quiet margin
    // around it; empty when none reads.
    const auto decode = [&picture](const QRect& mils, ZXing::BarcodeFormat format) {
        const QRect dots(mils.x() * 3 / 10 - 30, mils.y() * 3 / 10 - 30, mils.width() * 3 / 10 + 60,
                         mils.height() * 3 / 10 + 60);
        const QImage grey = picture.copy(dots).convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(format);
        hints.setTryHarder(true);
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(grey.bytesPerLine()));
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        return result.isValid() ? QString::fromStdString(result.text()) : QString();
    };
    EXPECT_EQ(decode(boxOf(upc), ZXing::BarcodeFormat::UPCA), QStringLiteral("036000291452"));
    EXPECT_EQ(decode(boxOf(matrix), ZXing::BarcodeFormat::DataMatrix), QStringLiteral("LBL-0042/NL"));
}


// A new design on an A4 sheet, its stock chosen by keys in the wizard,
// prints on the A4 paper of an office queue whose own default is Letter:
// the new design takes the printer's paper that fits its page (on Letter
// the sheet's last row would fall off the paper).
TEST_F(TessaryByKeyboard, ANewDesignOnAnA4SheetTakesThePrintersA4Paper)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    ASSERT_EQ(scheduler.addPpdQueue(QStringLiteral("OfficeSheets"), socket.uri(),
                                    printTest::letterAndA4Ppd(QStringLiteral("Office PDF"))),
              QString());
    ASSERT_TRUE(scheduler.queueDefaults(QStringLiteral("OfficeSheets")).contains(QStringLiteral("*Letter")));

    main->show();
    main->resize(1200, 900);
    activate(main);
    bool wizard = false;
    byKeys<frmWelcome>(wizard, [](frmWelcome* d) {
        accessKey(d->optUsingWizard->text());
        accessKey(d->cmdNext->text());
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->optReportSheets->isVisible(); }, kWaitForDefaultMs));
        accessKey(d->optReportSheets->text());
        accessKey(d->cmdNext->text());
        QComboBox* sizes = d->jSelectTemplate1->cboProduct;
        ASSERT_TRUE(QTest::qWaitFor([&] { return sizes->isVisible(); }, kWaitForDefaultMs));
        tabTo(sizes);
        key(Qt::Key_Home);
        for (int i = 0; i < sizes->count() && !sizes->currentText().contains(QStringLiteral("A4 210 x 297")); ++i)
            key(Qt::Key_Down);
        ASSERT_TRUE(sizes->currentText().contains(QStringLiteral("A4 210 x 297"))) << sizes->currentText().toStdString();
        accessKey(d->cmdFinish->text());
    });
    menu(Qt::Key_F, Qt::Key_N);
    WAIT_FOR_TRUE(wizard);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    EXPECT_NEAR(document->getPageSettings()->getPageHeight(), 11693, 5);
    const auto settings = std::dynamic_pointer_cast<clsPrinterSettings>(document->getPrinterSettings());
    ASSERT_TRUE(settings);
    // 9: A4 (1 is Letter).
    EXPECT_EQ(settings->getPaperNumber(), 9) << "the A4 sheet keeps the queue's default paper";
}


// Add > Image by keys places the picture in the middle of the card, in the
// box half the card's size, keeping the picture's proportions: a tall
// portrait fits that box by its height and stays on the card, as a wide
// logo fits it by its width.
TEST_F(TessaryByKeyboard, AnImageAddedByKeysFitsTheCardInItsOwnProportions)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        int width, height; // pixels
    };
    // Small pictures, so that the box grows them: the longer side of the
    // picture is not the side the box constrains.
    const Case cases[] = {{"portrait.png", 30, 120}, {"logo.png", 120, 30}, {"large portrait.png", 600, 2400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each on a card of its own: a second object on a card is placed
        // beside the first.
        newDefaultCard();
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        const clsBoundingBox card = w->surface()->documentBounds();
        const QString picture = dir.filePath(QString::fromLatin1(c.name));
        {
            QImage image(c.width, c.height, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            ASSERT_TRUE(image.save(picture));
        }
        ASSERT_NO_FATAL_FAILURE(addImageFileByKeys(picture));
        const auto added = w->getCurrentLayer()->getObjects()->getActiveObject();
        ASSERT_TRUE(added);
        ASSERT_EQ(added->getObjectType(), infDesignObject::otImage);
        const auto box = added->getBoundingBox();
        ASSERT_TRUE(box);
        // Inside the card and inside the half-card box in its centre.
        EXPECT_GE(box->getXMin(), card.getXMin() + card.getWidth() / 4 - 1);
        EXPECT_GE(box->getYMin(), card.getYMin() + card.getHeight() / 4 - 1);
        EXPECT_LE(box->getXMin() + box->getWidth(), card.getXMin() + card.getWidth() * 3 / 4 + 1);
        EXPECT_LE(box->getYMin() + box->getHeight(), card.getYMin() + card.getHeight() * 3 / 4 + 1);
        // As large as the box allows, in the picture's proportions.
        EXPECT_NEAR(double(box->getWidth()) / box->getHeight(), double(c.width) / c.height, 0.02);
        EXPECT_TRUE(box->getWidth() >= card.getWidth() / 2 - 2 || box->getHeight() >= card.getHeight() / 2 - 2)
            << box->getWidth() << " x " << box->getHeight();
        // In the middle of that box.
        EXPECT_NEAR(box->getXMin() + box->getWidth() / 2.0, card.getXMin() + card.getWidth() / 2.0, 2);
        EXPECT_NEAR(box->getYMin() + box->getHeight() / 2.0, card.getYMin() + card.getHeight() / 2.0, 2);
    }
}

// A photo file cut short (a JPEG whose last rows never arrived) is refused
// in the file dialog with its message, which says the file is not a
// picture it can take, and the dialog stays for another file; Escape leaves
// the design as it was, with no half-grey photo on it. The whole file is
// taken.
TEST_F(TessaryByKeyboard, APhotoFileCutShortIsRefusedInTheFileDialogAndAddsNothing)
{
    QTemporaryDir dir;
    const QString whole = dir.filePath(QStringLiteral("photo.jpg"));
    const QString cut = dir.filePath(QStringLiteral("cut.jpg"));
    {
        QImage photo(300, 200, QImage::Format_RGB32);
        for (int y = 0; y < photo.height(); ++y)
            for (int x = 0; x < photo.width(); ++x)
                photo.setPixel(x, y, qRgb(x % 256, y, (x * y) % 256));
        ASSERT_TRUE(photo.save(whole, "JPEG", 90));
        QFile in(whole);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        QFile out(cut);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(in.read(in.size() / 2));
    }
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const int32_t before = w->getCurrentLayer()->getObjects()->getNumberOfObjects();

    modMessageBox::recorder().clear();
    activate(main);
    bool sourced = false, named = false, imaged = false, chosenAgain = false;
    byKeys<frmAddImageOptions>(sourced, [&](frmAddImageOptions* d) {
        byKeys<frmCommonDialog>(named, [&](frmCommonDialog* files) {
            // The file dialog left, the choice of source comes back: Escape.
            byKeys<frmAddImageOptions>(chosenAgain, [](frmAddImageOptions*) { key(Qt::Key_Escape); });
            typeFilePath(cut);
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << "the cut file was taken";
            EXPECT_TRUE(modMessageBox::recorder().last().text.startsWith(QStringLiteral("Invalid file format.")))
                << modMessageBox::recorder().last().text.toStdString();
            EXPECT_TRUE(files->isVisible()) << "the file dialog closed on the refused file";
            // Escape closes the list of names the typing opened, then the dialog.
            if (QWidget* names = QApplication::activePopupWidget())
                QTest::keyClick(names, Qt::Key_Escape);
            ASSERT_FALSE(QApplication::activePopupWidget()) << "Escape leaves the list of names open";
            key(Qt::Key_Escape);
        });
        byKeys<frmImage>(imaged, [](frmImage*) { key(Qt::Key_Return); });
        ASSERT_NO_FATAL_FAILURE(accessKey(d->optImageFromFile->text()));
        key(Qt::Key_Return);
    });
    menu(Qt::Key_A, QKeySequence::mnemonic(main->action(QStringLiteral("ObjectsImage"))->text())[0].key());
    WAIT_FOR_TRUE(sourced && named && chosenAgain);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    EXPECT_FALSE(imaged) << "Image Properties opened on the cut file";
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), before);
    // Image Properties' keys, never used, are not kept for the next file.
    dropPendingModalActions();

    modMessageBox::recorder().clear();
    ASSERT_NO_FATAL_FAILURE(addImageFileByKeys(whole));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), before + 1);
}

// A database image on a card bound to a table with a photo column: in every
// language no two controls of its dialog's page share an access key, and the
// key of the field list's label reaches the list (in French, Spanish and
// Dutch it was the print condition tab's key as well).
TEST_F(TessaryByKeyboard, TheDatabaseImagesFieldListHasAKeyOfItsOwnInEveryLanguage)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("staff.db"));
    makeStaffFile(database, true);
    newCardOnFile(database);
    ASSERT_TRUE(main->activeDocumentWindow());
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        activate(main);
        bool sourced = false, chosen = false, chosenAgain = false;
        byKeys<frmAddImageOptions>(sourced, [&](frmAddImageOptions* d) {
            byKeys<frmDBImage>(chosen, [&](frmDBImage* image) {
                // The dialog left, the choice of source comes back: Escape.
                byKeys<frmAddImageOptions>(chosenAgain, [](frmAddImageOptions*) { key(Qt::Key_Escape); });
                QListWidget* columns = image->jSelectDBField1->lstFields;
                ASSERT_GT(columns->count(), 0);
                const QStringList shared = sharedAccessKeys(image);
                EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
                // From the tabs, the label's key goes back to the list.
                image->SSTab1->tabBar()->setFocus();
                ASSERT_NO_FATAL_FAILURE(accessKey(image->jSelectDBField1->lblFields->text()));
                EXPECT_EQ(QApplication::focusWidget(), columns) << "the key reaches " << focusName();
                EXPECT_EQ(image->SSTab1->currentIndex(), 0);
                key(Qt::Key_Escape);
            });
            ASSERT_NO_FATAL_FAILURE(accessKey(d->optImageFromDB->text()));
            key(Qt::Key_Return);
        });
        menu(Qt::Key_A, QKeySequence::mnemonic(main->action(QStringLiteral("ObjectsImage"))->text())[0].key());
        WAIT_FOR_TRUE(sourced && chosen && chosenAgain);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
}

// A design on a table with a photo column, saved, closed and opened again:
// Add > Image from the database offers the table's columns at once, as
// before the design was closed, not a database error sending the user to
// choose the source again.
TEST_F(TessaryByKeyboard, ADatabaseImageOnADesignJustOpenedOffersItsTablesColumns)
{
    QTemporaryDir dir;
    const QString database = dir.filePath(QStringLiteral("staff.db"));
    const QString design = dir.filePath(QStringLiteral("staff.kvq"));
    makeStaffFile(database, true);
    newCardOnFile(database);
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    ASSERT_NO_FATAL_FAILURE(saveCloseAndOpenByKeys(w, design));

    activate(main);
    bool sourced = false, chosen = false;
    byKeys<frmAddImageOptions>(sourced, [&](frmAddImageOptions* d) {
        byKeys<frmDBImage>(chosen, [&](frmDBImage* image) {
            QListWidget* columns = image->jSelectDBField1->lstFields;
            EXPECT_TRUE(columns->isVisible()) << "the dialog shows a database error";
            ASSERT_GT(columns->count(), 0);
            EXPECT_EQ(columns->item(0)->text(), QStringLiteral("Photo"));
            key(Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(accessKey(d->optImageFromDB->text()));
        key(Qt::Key_Return);
    });
    menu(Qt::Key_A, QKeySequence::mnemonic(main->action(QStringLiteral("ObjectsImage"))->text())[0].key());
    WAIT_FOR_TRUE(sourced && chosen);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
}

// A picture with a transparent background keeps it through File > Save,
// Close and Open: the picture read back has the alpha it was added with,
// and the card printed to a PDF file shows the card's own colour around
// the circle, not the black square the transparent pixels had turned into.
TEST_F(TessaryByKeyboard, ATransparentPictureStaysTransparentOnceTheDesignIsSavedAndOpened)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("circle.png"));
    const QString design = dir.filePath(QStringLiteral("circle.kvq"));
    const QString pdf = dir.filePath(QStringLiteral("circle.pdf"));
    QImage circle(60, 60, QImage::Format_ARGB32);
    circle.fill(Qt::transparent);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if ((x - 29.5) * (x - 29.5) + (y - 29.5) * (y - 29.5) <= 20 * 20)
                circle.setPixel(x, y, qRgba(255, 0, 0, 255));
    ASSERT_TRUE(circle.save(picture));

    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    // A green card (the same in either byte order of the colour).
    w->getDocLayers()->setApplyBackgroundColor(true);
    w->getDocLayers()->setBackgroundColor(0x00FF00);
    ASSERT_NO_FATAL_FAILURE(addImageFileByKeys(picture));
    activate(main);

    ASSERT_NO_FATAL_FAILURE(saveCloseAndOpenByKeys(w, design));
    frmOUDoc* again = main->activeDocumentWindow();
    ASSERT_EQ(again->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
    const auto object = again->getCurrentLayer()->getObjects()->getObjectItem(1);
    ASSERT_EQ(object->getObjectType(), infDesignObject::otImage);
    const auto* image = dynamic_cast<clsImage*>(object->getObjectData().get());
    ASSERT_TRUE(image && image->getOriginalImage());
    const QImage back = image->getOriginalImage()->image().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(back.size(), circle.size());
    for (const QPoint at : {QPoint(0, 0), QPoint(59, 0), QPoint(5, 30), QPoint(30, 30), QPoint(30, 45)})
        EXPECT_EQ(back.pixel(at), circle.pixel(at)) << at.x() << ", " << at.y();

    activate(main);
    ASSERT_NO_FATAL_FAILURE(printToPdfByKeys(pdf));
    const QImage page = pdfPicture(pdf);
    ASSERT_FALSE(page.isNull());
    // Where the picture lies on the card, at the page's scale.
    const clsBoundingBox card = again->surface()->documentBounds();
    const auto box = object->getBoundingBox();
    const double scale = page.width() / double(card.getWidth());
    const auto onPage = [&](double fx, double fy) {
        return page.pixel(qRound((box->getXMin() - card.getXMin() + fx * box->getWidth()) * scale),
                          qRound((box->getYMin() - card.getYMin() + fy * box->getHeight()) * scale));
    };
    const QRgb corner = onPage(0.1, 0.1);
    EXPECT_TRUE(qGreen(corner) > 200 && qRed(corner) < 60 && qBlue(corner) < 60)
        << "the transparent corner prints as " << std::hex << corner;
    const QRgb middle = onPage(0.5, 0.5);
    EXPECT_TRUE(qRed(middle) > 200 && qGreen(middle) < 60 && qBlue(middle) < 60)
        << "the circle prints as " << std::hex << middle;
}

// A photo asked for at print time has no picture before the operator chose
// one: Database Setup's card, drawn with the record's data, and a print
// where none was chosen show its frame only and tell of no file (the
// unanswered field's "?" is not a file's name).
TEST_F(TessaryByKeyboard, APhotoNotYetChosenIsAnEmptyFrameInDatabaseSetupAndThePrintWithoutAFileBox)
{
    QTemporaryDir dir;
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto guard = inLanguage(2);
    activate(main);
    bool sourced = false, named = false;
    byKeys<frmAddImageOptions>(sourced, [&](frmAddImageOptions* d) {
        byKeys<frmUserImage>(named, [](frmUserImage*) { key(Qt::Key_Return); });
        ASSERT_NO_FATAL_FAILURE(accessKey(d->optImageFromUser->text()));
        key(Qt::Key_Return);
    });
    menu(Qt::Key_A, QKeySequence::mnemonic(main->action(QStringLiteral("ObjectsImage"))->text())[0].key());
    WAIT_FOR_TRUE(sourced && named);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    const auto added = w->getCurrentLayer()->getObjects()->getActiveObject();
    ASSERT_TRUE(added);
    ASSERT_EQ(added->getObjectType(), infDesignObject::otUserImage);

    modMessageBox::recorder().clear();
    activate(main);
    bool setup = false;
    byKeys<QDialog>(setup, [&](QDialog* shown) {
        ASSERT_TRUE(qobject_cast<frmDBSetup*>(shown)) << shown->objectName().toStdString();
        // Its card is drawn as the window paints.
        shown->grab();
        key(Qt::Key_Escape);
    });
    key(Qt::Key_D, Qt::ControlModifier);
    WAIT_FOR_TRUE(setup);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    for (const auto& box : modMessageBox::recorder().shown())
        ADD_FAILURE() << "Database Setup: " << box.title.toStdString() << ": " << box.text.toStdString();

    // Printed with no picture chosen at the prompt: the card prints, the
    // photo's frame empty, and no box tells of a file.
    modMessageBox::recorder().clear();
    activate(main);
    const QString pdf = dir.filePath(QStringLiteral("photo.pdf"));
    // The prompt waits in the print's own loop: a watcher answers it once
    // it waits, by Tab to Print and Space.
    bool prompted = false;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* p = qobject_cast<frmPrintProgress*>(top);
            if (prompted || !p || !p->isVisible() || !p->isWaitingForUser())
                continue;
            prompted = true;
            auto* print = p->findChild<QPushButton*>(QStringLiteral("cmdNext"));
            ASSERT_TRUE(print && print->isEnabled());
            activate(p);
            ASSERT_NO_FATAL_FAILURE(tabTo(print));
            key(Qt::Key_Space);
        }
    });
    watcher.start();
    ASSERT_NO_FATAL_FAILURE(printToPdfByKeys(pdf));
    watcher.stop();
    EXPECT_TRUE(prompted) << "the print asked for no picture";
    EXPECT_FALSE(pdfPageTexts(pdf).isEmpty());
    for (const auto& box : modMessageBox::recorder().shown())
        ADD_FAILURE() << "Print: " << box.title.toStdString() << ": " << box.text.toStdString();
}

// The tip of the day on the arrow keys says what they do on the design:
// an arrow moves the selection, Shift with an arrow resizes the one object
// selected.
TEST_F(TessaryByKeyboard, TheTipOnTheArrowKeysSaysWhatShiftWithAnArrowDoes)
{
    auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    local->getOptionsShowDialogs()->setShowWelcomeDialog(false);
    local->getOptionsShowDialogs()->setShowTipsDialog(true);
    QStringList tips;
    bool tip = false;
    byKeys<frmTooltip>(tip, [&](frmTooltip* d) {
        for (int i = 0; i < 60 && !tips.contains(d->lblTipText->text()); ++i) {
            tips << d->lblTipText->text();
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdNextTip->text()));
        }
        key(Qt::Key_Escape);
    });
    main->show();
    main->resize(1200, 900);
    activate(main);
    WAIT_FOR_TRUE(tip);
    const QStringList arrows = tips.filter(QStringLiteral("arrow keys"));
    ASSERT_EQ(arrows.size(), 1) << tips.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(arrows.first().contains(QStringLiteral("Shift")) && arrows.first().contains(QStringLiteral("resize")))
        << arrows.first().toStdString();

    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    menu(Qt::Key_A, Qt::Key_R);
    const auto added = w->getCurrentLayer()->getObjects()->getActiveObject();
    ASSERT_TRUE(added);
    const int32_t left = added->getBoundingBox()->getXMin();
    const int32_t width = added->getBoundingBox()->getWidth();
    auto press = [](Qt::KeyboardModifiers modifiers) {
        QWidget* target = keysGoTo();
        QTest::keyPress(target, Qt::Key_Right, modifiers);
        QTest::keyRelease(target, Qt::Key_Right, modifiers);
    };
    press(Qt::ShiftModifier);
    EXPECT_EQ(added->getBoundingBox()->getXMin(), left) << "Shift+Right moved the rectangle";
    EXPECT_EQ(added->getBoundingBox()->getWidth(), width + 10) << "Shift+Right did not widen it by a step";
    press(Qt::NoModifier);
    EXPECT_EQ(added->getBoundingBox()->getXMin(), left + 10) << "Right did not move it by a step";
    EXPECT_EQ(added->getBoundingBox()->getWidth(), width + 10);
}

// The tip's heading is a question: in Spanish it opens with "¿" and closes
// with "?", as Spanish writes every question.
TEST_F(TessaryByKeyboard, TheTipsHeadingInSpanishIsWrittenAsASpanishQuestion)
{
    const auto guard = inLanguage(2);
    auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    local->getOptionsShowDialogs()->setShowWelcomeDialog(false);
    local->getOptionsShowDialogs()->setShowTipsDialog(true);
    QString heading;
    bool tip = false;
    byKeys<frmTooltip>(tip, [&](frmTooltip* d) {
        heading = d->lblDidYouKnow->text();
        key(Qt::Key_Escape);
    });
    main->show();
    activate(main);
    WAIT_FOR_TRUE(tip);
    EXPECT_EQ(heading, QStringLiteral("¿Sabía que...?")) << heading.toStdString();
}

// A new design is named after its kind of document in the user's language,
// numbered: "ID Cards - 1" in English, "Cartes d'identification - 1" in
// French.
TEST_F(TessaryByKeyboard, ANewDesignIsNamedInTheUsersLanguage)
{
    const char* const names[] = {"ID Cards", "Cartes d'identification", "Tarjetas de identificación", "ID-kaarten",
                                 "आईडी कार्ड"};
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        main->show();
        activate(main);
        // File > New, and Finish by its key in the language.
        bool wizard = false;
        byKeys<frmWelcome>(wizard, [](frmWelcome* d) { accessKey(d->cmdFinish->text()); });
        main->action(QStringLiteral("FileNew"))->trigger();
        WAIT_FOR_TRUE(wizard);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        const QString expected = QString::fromUtf8(names[language]) + QStringLiteral(" - 1");
        EXPECT_EQ(w->getDocumentData()->getCaption(), expected) << w->getDocumentData()->getCaption().toStdString();
        EXPECT_TRUE(w->windowTitle().startsWith(expected)) << w->windowTitle().toStdString();
    }
}

// Insert > Database Field in a text offers Database Source beside Insert,
// to bind the design to its table: a user who may set up the source reaches
// it by its access key in every language, and it opens the Database Source.
TEST_F(TessaryByKeyboard, TheDatabaseFieldDialogsDatabaseSourceOpensByItsAccessKeyInEveryLanguage)
{
    newDefaultCard();
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        activate(main);
        bool text = false;
        bool field = false;
        bool source = false;
        byKeys<frmTextField>(text, [&](frmTextField* d) {
            byKeys<frmVFDatabase>(field, [&](frmVFDatabase* f) {
                ASSERT_TRUE(f->cmdDBSource->isVisible() && f->cmdDBSource->isEnabled());
                byKeys<frmDBSource>(source, [](frmDBSource*) { key(Qt::Key_Escape); });
                ASSERT_NO_FATAL_FAILURE(accessKey(f->cmdDBSource->text()));
                WAIT_FOR_TRUE(source);
                activate(f);
                key(Qt::Key_Escape);
            });
            accessKey(d->findChild<QAbstractButton*>(QStringLiteral("jHyperLabel_Insert"))->text());
            ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kWaitForDefaultMs));
            key(Qt::Key_Down);
            key(Qt::Key_Return);
            WAIT_FOR_TRUE(field);
            activate(d);
            key(Qt::Key_Escape);
        });
        menu(Qt::Key_A, Qt::Key_T);
        WAIT_FOR_TRUE(text);
        EXPECT_TRUE(source) << "Database Source did not open";
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
}

// Database Setup over a text file shows Text Format beside Sort and Find:
// in every language Find's access key opens Find and Text Format's opens
// Text File Format, neither sharing its key with another control.
TEST_F(TessaryByKeyboard, DatabaseSetupOverATextFileOpensFindAndTextFormatByTheirKeysInEveryLanguage)
{
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("guests.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Badge\r\nBo,7\r\nCy,8\r\n");
    }
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto session = w->getDocumentData()->getZDOSession();
    session->getAddress()->setDBType(3);
    session->getAddress()->setConnectionSettings(csv);
    session->getCommand()->setLinkedTable(QStringLiteral("guests.csv"));
    ASSERT_TRUE(session->synchronize(true));
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        activate(main);
        bool setup = false;
        byKeys<QDialog>(setup, [&](QDialog* shown) {
            auto* d = qobject_cast<frmDBSetup*>(shown);
            ASSERT_TRUE(d && d->cmdTextFormat->isVisible());
            // Find opens beside the records, where the user types on.
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdFindDialog->text()));
            QWidget* find = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                find = d->findChild<frmZDOFind*>();
                return find && find->isVisible();
            }, kWaitForDefaultMs)) << "Find's key opens no Find";
            find->close();
            activate(d);
            bool format = false;
            whenDialogShows<frmZDODefineTextFormat>([&](frmZDODefineTextFormat* f) {
                format = true;
                activate(f);
                key(Qt::Key_Escape);
            });
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdTextFormat->text()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return format; }, kWaitForDefaultMs)) << "Text Format's key opens no Text File Format";
            activate(d);
            key(Qt::Key_Escape);
        });
        key(Qt::Key_D, Qt::ControlModifier);
        WAIT_FOR_TRUE(setup);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
}

// Page Setup's Select Template stands beside every tab of the page setup:
// in every language its access key opens Select A Template whichever tab
// is shown, and outside Hindi the key is a letter of its words.
TEST_F(TessaryByKeyboard, PageSetupsSelectTemplateOpensByItsKeyOnEveryTabInEveryLanguage)
{
    newDefaultCard();
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        activate(main);
        bool paged = false;
        byKeys<QDialog>(paged, [&](QDialog* shown) {
            auto* d = qobject_cast<frmPageSettings*>(shown);
            ASSERT_TRUE(d) << shown->objectName().toStdString();
            const QString caption = d->cmdChangeTemplate->text();
            if (language != 4)
                EXPECT_FALSE(caption.contains(QStringLiteral("(&"))) << caption.toStdString();
            QTabWidget* tabs = d->jPageSetup1->SSTab1;
            for (int tab = 0; tab < tabs->count(); ++tab) {
                SCOPED_TRACE(tabs->tabText(tab).toStdString());
                tabs->setCurrentIndex(tab);
                bool chosen = false;
                byKeys<frmSelectTemplate>(chosen, [](frmSelectTemplate*) { key(Qt::Key_Escape); });
                ASSERT_NO_FATAL_FAILURE(accessKey(caption));
                ASSERT_TRUE(QTest::qWaitFor([&] { return chosen; }, kWaitForDefaultMs)) << "the key opens no Select A Template";
                activate(d);
            }
            key(Qt::Key_Escape);
        });
        key(Qt::Key_G, Qt::ControlModifier);
        WAIT_FOR_TRUE(paged);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
}

// Database Options, as Database Source opens it over a database that keeps
// pictures: in every language "Store Images As:" takes the user to its list
// by its key, the arrows choose uncompressed BMP and Enter keeps it.
TEST_F(TessaryByKeyboard, DatabaseOptionsStoreImagesAsIsChosenByItsKeyInEveryLanguage)
{
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        clsZDOOptions options;
        options.getRecordsetOptions()->setImageFormat(2);
        bool chosen = false;
        byKeys<frmZDOOptions>(chosen, [](frmZDOOptions* d) {
            jDBOptions* page = d->jDBOptions1;
            ASSERT_TRUE(page->cboImageFormat->isVisible());
            ASSERT_NO_FATAL_FAILURE(accessKey(page->lblImageFormat->text()));
            ASSERT_EQ(QApplication::focusWidget(), page->cboImageFormat) << focusName();
            key(Qt::Key_Down);
            key(Qt::Key_Return);
        });
        EXPECT_TRUE(modZDODialogs::showZDOOptionsDialog(&options, 1, main));
        EXPECT_TRUE(chosen);
        EXPECT_EQ(options.getRecordsetOptions()->getImageFormat(), 0);
    }
}

// The layers window's tool buttons (add, delete, raise and lower a layer)
// are reached with Tab and pressed with Space, in Dutch: a keyboard user
// adds a second layer, lowers it under the first and deletes it again.
TEST_F(TessaryByKeyboard, TheLayersWindowsButtonsAreReachedByTabAndPressedWithSpace)
{
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto english = inLanguage(3);
    activate(main);
    // View > Layers Window by its shortcut.
    key(Qt::Key_L, Qt::ControlModifier);
    WAIT_FOR_TRUE(main->layersWindow() && main->layersWindow()->isVisible());
    frmLayers* layers = main->layersWindow();
    activate(layers);
    ASSERT_EQ(layers->windowTitle().left(9), QStringLiteral("Lagen van"));
    const auto layerCount = [w] { return w->getDocLayers()->getNumberOfLayers(); };
    const auto press = [&](const char* name) {
        SCOPED_TRACE(name);
        QAction* action = layers->button(QString::fromLatin1(name));
        ASSERT_TRUE(action);
        QWidget* button = layers->tlbLayersList->widgetForAction(action);
        ASSERT_TRUE(button);
        tabTo(button);
        key(Qt::Key_Space);
    };
    ASSERT_EQ(layerCount(), 1);
    press("ADD LAYER");
    WAIT_FOR_TRUE(layerCount() == 2);
    const LayerPtr added = w->getCurrentLayer();
    ASSERT_EQ(w->getDocLayers()->getLayerPosition(added), 1) << "a new layer comes on top";
    press("LOWER LAYER");
    WAIT_FOR_TRUE(w->getDocLayers()->getLayerPosition(added) == 2);
    press("DELETE");
    WAIT_FOR_TRUE(layerCount() == 1);
    // Space went to the button, not to the design behind the window.
    EXPECT_EQ(QApplication::activeWindow(), layers);
}


// A group's dialog, opened with Enter on the design, starts with the keys
// in its list of members each time it shows: Down and Enter open a
// member's own dialog. The keys were on Ok, where Down went on to Help and
// Enter then opened the help window.
TEST_F(TessaryByKeyboard, TheGroupDialogStartsInItsListOfMembersEachTime)
{
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    const auto objects = [w] { return w->getCurrentLayer()->getObjects()->getNumberOfObjects(); };
    menu(Qt::Key_A, Qt::Key_E);
    menu(Qt::Key_A, Qt::Key_E);
    WAIT_FOR_TRUE(objects() == 2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->surface(); }, kWaitForDefaultMs))
        << "keys on " << focusName();
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_G);
    WAIT_FOR_TRUE(objects() == 1);
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        bool member = false;
        bool group = false;
        byKeys<frmEllipse>(member, [](frmEllipse*) { key(Qt::Key_Escape); });
        byKeys<frmObjectGroup>(group, [&](frmObjectGroup* d) {
            ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d->tviewObjectGroup)) << "keys on " << focusName();
            key(Qt::Key_Down);
            key(Qt::Key_Return);
            WAIT_FOR_TRUE(member);
            key(Qt::Key_Escape);
        });
        key(Qt::Key_Return);
        WAIT_FOR_TRUE(group);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == w->surface(); }, kWaitForDefaultMs))
            << "keys on " << focusName();
    }
}

// The kinds of stock the new-design wizard offers (plastic cards, paper
// badges, custom badges, report sheets) are each chosen by their access
// key in every language: two options on one key would only move the focus
// between them. Next is pressed by its own key up to that page.
TEST_F(TessaryByKeyboard, EachKindOfStockIsChosenByItsAccessKeyInEveryLanguage)
{
    main->show();
    main->resize(1200, 900);
    const auto english = qScopeGuard([] {
        modL10::clearStrings();
        modL10::openLanguageDatabase(0);
    });
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        modL10::clearStrings();
        modL10::openLanguageDatabase(language);
        activate(main);
        bool seen = false;
        byKeys<frmWelcome>(seen, [](frmWelcome* d) {
            for (int i = 0; i < 6 && !d->optPlasticCard->isVisible(); ++i) {
                if (d->optUsingWizard->isVisible())
                    accessKey(d->optUsingWizard->text());
                const int page = d->currentPage();
                accessKey(d->cmdNext->text());
                ASSERT_TRUE(QTest::qWaitFor([&] { return d->currentPage() != page; }, kWaitForDefaultMs)) << "Next stays on page " << page;
            }
            ASSERT_TRUE(d->optPlasticCard->isVisible()) << "Next never reaches the kinds of stock";
            for (QRadioButton* option : {d->optPaper, d->optCustomBadges, d->optReportSheets, d->optPlasticCard}) {
                SCOPED_TRACE(option->text().toStdString());
                accessKey(option->text());
                EXPECT_TRUE(QTest::qWaitFor([&] { return option->isChecked(); }, kWaitForDefaultMs)) << "its key does not choose it";
            }
            key(Qt::Key_Escape);
        });
        main->action(QStringLiteral("FileNew"))->trigger();
        WAIT_FOR_TRUE(seen);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    }
}


// Enter in a number box of a dialog takes the typed number and presses the
// dialog's default button, as in its other boxes: in Spanish, a new text's
// X typed on its Dimensions page (Alt+M) and Enter place it there.
TEST_F(TessaryByKeyboard, EnterInANumberBoxTakesTheNumberAndPressesOk)
{
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto english = inLanguage(2);
    activate(main);
    const int32_t before = w->getCurrentLayer()->getObjects()->getNumberOfObjects();
    bool placed = false;
    byKeys<frmTextField>(placed, [](frmTextField* d) {
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Hola"));
        key(Qt::Key_M, Qt::AltModifier);
        QWidget* x = d->jDimensions1->jTextBoxX->findChild<QLineEdit*>();
        ASSERT_TRUE(x);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == x; }, kWaitForDefaultMs))
            << "Alt+M does not open the Dimensions page on its X";
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(x, QStringLiteral("1"));
        key(Qt::Key_Return);
    });
    main->action(QStringLiteral("ObjectsText"))->trigger();
    WAIT_FOR_TRUE(placed);
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), before + 1);
    const auto text = w->getCurrentLayer()->getObjects()->getTopMostObject();
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getBoundingBox()->getX(), 1000) << "the typed X (1 inch) is not the text's";
}

// A text box's size typed on its Dimensions page keeps the left and top
// where the user put them, both for a new text (its place typed too) and
// for one whose width and height alone are typed again later: the size
// does not grow or shrink around the former middle.
TEST_F(TessaryByKeyboard, ATextsSizeTypedOnItsDimensionsPageKeepsItsTopLeftCorner)
{
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    struct Step {
        const char* name;
        const char* command; // the action that opens the dialog
        // Typed in inches; null keeps the box's value.
        const char* left;
        const char* top;
        const char* width;
        const char* height;
        int32_t widthMils, heightMils;
    };
    const Step steps[] = {
        {"a new text placed and sized", "ObjectsText", "0.3", "0.5", "1.2", "0.5", 1200, 500},
        {"its size typed again", "EditProperties", nullptr, nullptr, "0.8", "0.3", 800, 300},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        bool done = false;
        byKeys<frmTextField>(done, [&](frmTextField* d) {
            if (std::string(s.command) == "ObjectsText")
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Boxed"));
            key(Qt::Key_M, Qt::AltModifier);
            const struct {
                Qt::Key access;
                jTextbox* box;
                const char* value;
            } fields[] = {{Qt::Key_L, d->jDimensions1->jTextBoxX, s.left},
                          {Qt::Key_T, d->jDimensions1->jTextBoxY, s.top},
                          {Qt::Key_W, d->jDimensions1->jTextBoxW, s.width},
                          {Qt::Key_H, d->jDimensions1->jTextBoxH, s.height}};
            for (const auto& f : fields) {
                if (!f.value)
                    continue;
                QWidget* edit = f.box->findChild<QLineEdit*>();
                ASSERT_TRUE(edit);
                key(f.access, Qt::AltModifier);
                ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }, kWaitForDefaultMs))
                    << "its access key does not reach " << f.box->objectName().toStdString();
                key(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(edit, QString::fromLatin1(f.value));
            }
            key(Qt::Key_Return);
        });
        main->action(QString::fromLatin1(s.command))->trigger();
        WAIT_FOR_TRUE(done);
        const auto text = w->getCurrentLayer()->getObjects()->getTopMostObject();
        ASSERT_TRUE(text);
        const auto box = text->getBoundingBox();
        EXPECT_EQ(box->getX(), 300) << "the left moved";
        EXPECT_EQ(box->getY(), 500) << "the top moved";
        EXPECT_EQ(box->getWidth(), s.widthMils);
        EXPECT_EQ(box->getHeight(), s.heightMils);
        activate(main);
    }
}


// Print Preview by keys, in Spanish: its tool buttons (the card's sides,
// the pages, the zoom) are reached with Tab and pressed with Space, and its
// Close button is shown, not put away behind the tool bar's end by the
// longer texts.
TEST_F(TessaryByKeyboard, ThePrintPreviewsButtonsAreReachedByTabAndItsCloseIsShown)
{
    newDefaultCard();
    ASSERT_TRUE(main->activeDocumentWindow());
    const auto spanish = inLanguage(2);
    activate(main);
    bool printed = false;
    bool previewed = false;
    byKeys<QDialog>(printed, [&](QDialog* print) {
        ASSERT_TRUE(print->findChild<QComboBox*>(QStringLiteral("cboPrinter")));
        byKeys<frmPreview>(previewed, [&](frmPreview* d) {
            jPrintPreview* preview = d->preview();
            auto* bar = preview->findChild<QToolBar*>(QStringLiteral("tlbProperties"));
            auto* side = preview->findChild<QAction*>(QStringLiteral("actBack"));
            auto* close = preview->findChild<QPushButton*>(QStringLiteral("cmdClose"));
            ASSERT_TRUE(bar && side && close);
            QWidget* back = bar->widgetForAction(side);
            ASSERT_TRUE(back && back->isEnabled()) << "the card has no back side";
            tabTo(back);
            key(Qt::Key_Space);
            EXPECT_TRUE(QTest::qWaitFor([&] { return preview->currentSide() == 1; }, kWaitForDefaultMs)) << "Space shows no back side";
            // Drawing the side showed its progress over the window a moment:
            // the keys are back in the preview.
            EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, kWaitForDefaultMs))
                << "the preview no longer takes the keys";
            EXPECT_TRUE(close->isVisible()) << "Cerrar is put away behind the tool bar's end";
            // "&Cerrar" by its key.
            accessKey(close->text());
        });
        // "&Vista previa".
        key(Qt::Key_V, Qt::AltModifier);
        WAIT_FOR_TRUE(previewed);
        activate(print);
        key(Qt::Key_Escape);
    });
    main->action(QStringLiteral("mnuPrint"))->trigger();
    WAIT_FOR_TRUE(printed);
}


// Print Preview by its access keys alone, in every language: each tool
// button (the card's sides, its pages, the zoom) is pressed by Alt and the
// letter it underlines, and no two controls of the window share a key;
// once it closes, the keys are back on the Print dialog's Preview button.
TEST_F(TessaryByKeyboard, ThePrintPreviewsToolButtonsArePressedByTheirAccessKeysInEveryLanguage)
{
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    // Three copies of the card: three pages to step through.
    clsPrintOptions::ofDocument(*w->getDocumentData())->setCopies(3);
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(modL10::getLanguageNameForCode(language).toStdString());
        const auto shown = inLanguage(language);
        activate(main);
        bool printed = false;
        bool previewed = false;
        byKeys<QDialog>(printed, [&](QDialog* print) {
            auto* cmdPreview = print->findChild<QPushButton*>(QStringLiteral("cmdPreview"));
            ASSERT_TRUE(cmdPreview) << "File > Print opened " << print->objectName().toStdString();
            byKeys<frmPreview>(previewed, [&](frmPreview* d) {
                jPrintPreview* preview = d->preview();
                auto* bar = preview->findChild<QToolBar*>(QStringLiteral("tlbProperties"));
                ASSERT_TRUE(bar);
                EXPECT_EQ(sharedAccessKeys(d), QStringList());
                ASSERT_EQ(preview->pageCount(), 3);
                const auto press = [&](const char* name) {
                    auto* button = qobject_cast<QToolButton*>(
                        bar->widgetForAction(preview->findChild<QAction*>(QString::fromLatin1(name))));
                    ASSERT_TRUE(button && button->isEnabled()) << name;
                    accessKey(button->text());
                };
                const int zoom = preview->zoomPercent();
                const struct {
                    const char* button;
                    std::function<bool()> done;
                } steps[] = {
                    {"actBack", [&] { return preview->currentSide() == 1; }},
                    {"actFront", [&] { return preview->currentSide() == 0; }},
                    {"actNext", [&] { return preview->currentPage() == 2; }},
                    {"actPrevious", [&] { return preview->currentPage() == 1; }},
                    {"actZoomOut", [&] { return preview->zoomPercent() < zoom; }},
                    {"actZoomIn", [&] { return preview->zoomPercent() == zoom; }},
                };
                for (const auto& step : steps) {
                    press(step.button);
                    EXPECT_TRUE(QTest::qWaitFor(step.done, kWaitForDefaultMs)) << step.button << " is not pressed by its key";
                    // Drawing a page shows its progress over the window a
                    // moment: the keys are back in the preview.
                    ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, kWaitForDefaultMs));
                }
                accessKey(preview->findChild<QPushButton*>(QStringLiteral("cmdClose"))->text());
            });
            // Pressed by its key while another control has the focus.
            ASSERT_NE(QApplication::focusWidget(), cmdPreview);
            accessKey(cmdPreview->text());
            WAIT_FOR_TRUE(previewed);
            activate(print);
            // The preview closed: the keys are back on the button that opened it.
            EXPECT_EQ(QApplication::focusWidget(), cmdPreview) << focusName();
            key(Qt::Key_Escape);
        });
        main->action(QStringLiteral("mnuPrint"))->trigger();
        WAIT_FOR_TRUE(printed);
    }
}


// Enter in a spin box of a dialog takes the typed number and presses the
// dialog's default button: each of the ellipse dialog's spin boxes, reached
// by its label's access key, typed and left with Enter, closes the dialog
// with the number kept.
TEST_F(TessaryByKeyboard, EnterInASpinBoxTakesTheNumberAndPressesOk)
{
    struct Case {
        const char* box;
        QRadioButton* (*kind)(frmEllipse*);
        const char* label;
        jSpinText* (*spin)(frmEllipse*);
        const char* typed;
        int32_t (*read)(const clsEllipse*);
    };
    const Case cases[] = {
        {"start angle", [](frmEllipse* d) { return d->optArc; }, "lblStartAngle",
         [](frmEllipse* d) { return d->jArcSpan1->jstArcStart; }, "45",
         [](const clsEllipse* e) { return e->getArcStartAngle(); }},
        {"end angle", [](frmEllipse* d) { return d->optPie; }, "lblEndAngle",
         [](frmEllipse* d) { return d->jArcSpan1->jstArcEnd; }, "200",
         [](const clsEllipse* e) { return e->getArcEndAngle(); }},
        {"inner radius", [](frmEllipse* d) { return d->optPie; }, "lblInsideRadius",
         [](frmEllipse* d) { return d->jSpinTextInnerRadius; }, "30",
         [](const clsEllipse* e) { return static_cast<int32_t>(e->getInnerRadiusPercentage()); }},
    };
    newDefaultCard();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    main->action(QStringLiteral("ObjectsEllipse"))->trigger();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        activate(main);
        bool closed = false;
        byKeys<frmEllipse>(closed, [&](frmEllipse* d) {
            accessKey(c.kind(d)->text());
            ASSERT_TRUE(QTest::qWaitFor([&] { return c.kind(d)->isChecked(); }, kWaitForDefaultMs));
            auto* label = d->findChild<QLabel*>(QString::fromLatin1(c.label));
            ASSERT_TRUE(label);
            accessKey(label->text());
            QLineEdit* box = c.spin(d)->findChild<QLineEdit*>();
            ASSERT_TRUE(box);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == box; }, kWaitForDefaultMs))
                << "the label's key does not reach its box";
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            key(Qt::Key_Return);
        });
        main->action(QStringLiteral("EditProperties"))->trigger();
        WAIT_FOR_TRUE(closed);
        const auto object = w->getCurrentLayer()->getObjects()->getTopMostObject();
        ASSERT_TRUE(object);
        auto* ellipse = dynamic_cast<const clsEllipse*>(object->getObjectData().get());
        ASSERT_TRUE(ellipse);
        EXPECT_EQ(c.read(ellipse), QByteArray(c.typed).toInt()) << "the typed number is not the ellipse's";
    }
}

// Enter in the page box of Select Database Record(s) moves to the page and
// presses Ok, as from the dialog's other boxes: every record picked, the
// page typed and Enter, and the three records print.
TEST_F(TessaryByKeyboard, EnterInThePageBoxOfSelectRecordsPressesOk)
{
    printStaffByKeys([](frmZDOSelectRecords* d) {
        key(Qt::Key_A, Qt::AltModifier);
        WAIT_FOR_TRUE(d->jRecordSelector1->txtSelectedRecords->text() == QStringLiteral("1-3"));
        QLineEdit* page = d->jRecordSelector1->jDBNavigator1->txtCurrent;
        tabTo(page);
        QTest::keyClicks(page, QStringLiteral("1"));
        key(Qt::Key_Return);
    });
}

// Tab and Shift+Tab leave the design for the bars and panels around it (the
// design takes N and P to walk its objects, not Tab), and come back to it.
TEST_F(TessaryByKeyboard, TabAndShiftTabLeaveTheDesignForThePanelsAroundItAndComeBack)
{
    ASSERT_NO_FATAL_FAILURE(newDefaultCard());
    const auto* area = main->findChild<QMdiArea*>(QStringLiteral("mdiArea"));
    ASSERT_TRUE(area);
    const auto outside = [&](QWidget* w) { return w && main->isAncestorOf(w) && !area->isAncestorOf(w); };
    // Then with a second design open: the keys stay with the design in
    // front, never reaching the other one nor bringing it to the front.
    for (int designs : {1, 2}) {
        SCOPED_TRACE(designs);
        if (designs == 2)
            ASSERT_NO_FATAL_FAILURE(newDefaultCard());
        ASSERT_EQ(main->documentWindows().size(), designs);
        frmOUDoc* doc = main->activeDocumentWindow();
        ASSERT_TRUE(doc);
        jDesignSurface* surface = doc->surface();
        activate(main);
        surface->setFocus(Qt::OtherFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), surface);

        key(Qt::Key_Tab);
        QWidget* after = QApplication::focusWidget();
        EXPECT_TRUE(outside(after)) << "Tab stays on " << focusName();
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), surface) << focusName();

        key(Qt::Key_Tab, Qt::ShiftModifier);
        QWidget* before = QApplication::focusWidget();
        EXPECT_TRUE(outside(before)) << "Shift+Tab stays on " << focusName();
        EXPECT_EQ(main->activeDocumentWindow(), doc);
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), surface) << focusName();

        // Round the window from the panel after the design, Tab comes back to it.
        if (outside(after)) {
            after->setFocus(Qt::TabFocusReason);
            ASSERT_NO_FATAL_FAILURE(tabTo(surface));
        }
        EXPECT_EQ(main->activeDocumentWindow(), doc);
    }
}

// Shift+F10 opens the design's pop-up menu as the context-menu key does
// (a keyboard without that key has only Shift+F10), and Esc closes it.
TEST_F(TessaryByKeyboard, ShiftF10OpensTheDesignsPopUpMenu)
{
    ASSERT_NO_FATAL_FAILURE(newDefaultCard());
    frmOUDoc* doc = main->activeDocumentWindow();
    ASSERT_TRUE(doc);
    activate(main);
    doc->surface()->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), doc->surface());

    key(Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kWaitForDefaultMs))
        << "Shift+F10 opened nothing; focus on " << focusName();
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QAction* properties = main->action(QStringLiteral("mnuDocumentProperties"));
    ASSERT_TRUE(properties);
    EXPECT_TRUE(std::any_of(popup->actions().cbegin(), popup->actions().cend(), [&](QAction* a) {
        return a->isVisible() && a->text() == properties->text();
    })) << "the pop-up has no Document Properties";
    QTest::keyClick(popup, Qt::Key_Escape);
    WAIT_FOR_TRUE(!QApplication::activePopupWidget());
}

// An object already on the design is chosen by keys: N and P walk a
// highlight over the objects (N from the back towards the front, P the
// other way), Space selects the highlighted one as a click does and the
// property bar shows it; Enter opens its properties, Delete takes it away
// and Esc clears the selection. Tab stays the key that leaves the design.
TEST_F(TessaryByKeyboard, AnObjectOnTheDesignIsChosenByItsHighlightAndSpace)
{
    ASSERT_NO_FATAL_FAILURE(newDefaultCard());
    frmOUDoc* doc = main->activeDocumentWindow();
    ASSERT_TRUE(doc);
    jDesignSurface* surface = doc->surface();
    auto* left = main->findChild<QLineEdit*>(QStringLiteral("txtLeftPos"));
    ASSERT_TRUE(left);
    const auto objects = [doc] { return doc->getCurrentLayer()->getObjects(); };

    // A rectangle moved to the left by the arrows, then an ellipse in the
    // middle: the ellipse is the one selected.
    activate(main);
    menu(Qt::Key_A, Qt::Key_R);
    ASSERT_EQ(QApplication::focusWidget(), surface) << focusName();
    for (int i = 0; i < 30; ++i)
        key(Qt::Key_Left);
    QApplication::processEvents();
    const QString rectangleLeft = left->text();
    activate(main);
    menu(Qt::Key_A, Qt::Key_E);
    ASSERT_EQ(objects()->getNumberOfObjects(), 2);
    const ObjectPtr ellipse = objects()->getObjectItem(1);
    const ObjectPtr rectangle = objects()->getObjectItem(2);
    ASSERT_EQ(ellipse->getObjectType(), infDesignObject::otEllipse);
    ASSERT_EQ(surface->selectedCount(), 1);
    const QString ellipseLeft = left->text();
    ASSERT_NE(rectangleLeft, ellipseLeft);
    ASSERT_EQ(QApplication::focusWidget(), surface) << focusName();

    key(Qt::Key_Escape);
    EXPECT_EQ(surface->selectedCount(), 0);
    EXPECT_FALSE(left->isEnabled() && !left->text().isEmpty());

    // From no selection N starts at the bottom-most object.
    key(Qt::Key_N);
    EXPECT_EQ(surface->highlightedObject(), rectangle);
    EXPECT_EQ(surface->selectedCount(), 0);
    key(Qt::Key_Space);
    ASSERT_EQ(surface->selectedCount(), 1);
    EXPECT_TRUE(rectangle->isSelected());
    EXPECT_EQ(surface->highlightedObject(), nullptr);
    EXPECT_EQ(left->text(), rectangleLeft);

    // P from the selected rectangle wraps to the front-most object; Space
    // selects it in the rectangle's place.
    key(Qt::Key_P);
    EXPECT_EQ(surface->highlightedObject(), ellipse);
    key(Qt::Key_Space);
    EXPECT_TRUE(ellipse->isSelected());
    EXPECT_FALSE(rectangle->isSelected());
    EXPECT_EQ(left->text(), ellipseLeft);

    bool properties = false;
    byKeys<frmEllipse>(properties, [](frmEllipse*) { key(Qt::Key_Escape); });
    key(Qt::Key_Return);
    WAIT_FOR_TRUE(properties);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    activate(main);
    ASSERT_EQ(QApplication::focusWidget(), surface) << focusName();

    key(Qt::Key_Delete);
    ASSERT_EQ(objects()->getNumberOfObjects(), 1);
    EXPECT_EQ(objects()->getObjectItem(1), rectangle);
}

// Open Recent opens a list only when it has a design to offer: while the
// user's recent files hold no path (a stored list may hold blank ones) it
// is off, as New and Open stay on; with one design's path that path is the
// list's one entry, opened by the item's key.
TEST_F(TessaryByKeyboard, OpenRecentIsOffUntilTheListHasADesign)
{
    main->show();
    activate(main);
    const QStringList blank{QString(), QString(), QString()};
    modApp::getPrdUser()->setRecentFiles(&blank);
    main->refreshRecentFilesList();
    EXPECT_TRUE(main->action(QStringLiteral("FileOpen"))->isEnabled());
    EXPECT_FALSE(main->action(QStringLiteral("mnuFileRecent"))->isEnabled()) << "Open Recent offers an empty list";

    QTemporaryDir dir;
    const QString card = dir.filePath(QStringLiteral("recent.kvq"));
    {
        clsDocument document;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(document));
        ASSERT_TRUE(modDesignerFiles::saveDesign(document, card));
    }
    modApp::getPrdUser()->addFileToRecentFiles(card);
    main->refreshRecentFilesList();
    ASSERT_TRUE(main->action(QStringLiteral("mnuFileRecent"))->isEnabled());
    QAction* entry = main->action(QStringLiteral("mnuFilesRecent0"));
    EXPECT_TRUE(entry->isVisible());
    EXPECT_EQ(QDir::fromNativeSeparators(entry->text()), card);
    for (const char* hidden : {"mnuFilesRecent1", "mnuFilesRecent2"})
        EXPECT_FALSE(main->action(QString::fromLatin1(hidden))->isVisible()) << hidden;
    ASSERT_NO_FATAL_FAILURE(menu(Qt::Key_F, Qt::Key_T));
    auto* list = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(list && list->actions().contains(entry)) << "Open Recent shows no list";
    key(Qt::Key_Return);
    WAIT_FOR_TRUE(main->activeDocumentWindow());
    EXPECT_EQ(QDir::fromNativeSeparators(main->activeDocumentWindow()->getDocumentData()->getFilePath()), card);
}

// The welcome screen and the Tip of the Day at start-up (each closed with
// Esc) leave every command as the window's state has it: the window was
// off while they showed, and turning it on again turned on every submenu,
// Open Recent with no design in it too.
TEST_F(TessaryByKeyboard, TheCommandsAfterTheWelcomeScreenAndTipAreThoseOfTheWindowsState)
{
    auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    local->getOptionsShowDialogs()->setShowWelcomeDialog(true);
    local->getOptionsShowDialogs()->setShowTipsDialog(true);
    bool welcome = false;
    bool tip = false;
    byKeys<frmWelcome>(welcome, [](frmWelcome*) { key(Qt::Key_Escape); });
    byKeys<frmTooltip>(tip, [](frmTooltip*) { key(Qt::Key_Escape); });
    main->show();
    main->resize(1200, 900);
    QApplication::setActiveWindow(main);
    main->activateWindow();
    WAIT_FOR_TRUE(welcome && tip);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    ASSERT_FALSE(main->activeDocumentWindow());
    EXPECT_FALSE(main->action(QStringLiteral("mnuFileRecent"))->isEnabled()) << "Open Recent offers an empty list";

    QMap<QString, bool> shown;
    for (const QString& name : main->actionNames())
        shown.insert(name, main->action(name)->isEnabled());
    main->refreshUIControls();
    for (const QString& name : main->actionNames())
        EXPECT_EQ(shown.value(name), main->action(name)->isEnabled()) << name.toStdString();
}

// A design chosen in the Window menu takes the keys, the active one too,
// when the focus was on a box of the bars: Delete then deletes its object.
TEST_F(TessaryByKeyboard, ADesignChosenInTheWindowMenuTakesTheKeys)
{
    ASSERT_NO_FATAL_FAILURE(newDefaultCard());
    frmOUDoc* doc = main->activeDocumentWindow();
    ASSERT_TRUE(doc);
    activate(main);
    doc->surface()->setFocus(Qt::OtherFocusReason);
    ASSERT_NO_FATAL_FAILURE(menu(Qt::Key_A, Qt::Key_R));
    WAIT_FOR_TRUE(!QApplication::activePopupWidget());
    activate(main);
    ASSERT_EQ(doc->selectedCount(), 1);
    auto* unit = main->findChild<QComboBox*>(QStringLiteral("jMeasuringUnit1"));
    ASSERT_TRUE(unit);
    unit->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), unit);

    ASSERT_NO_FATAL_FAILURE(menu(Qt::Key_W, Qt::Key_1));
    WAIT_FOR_TRUE(!QApplication::activePopupWidget());
    activate(main);
    EXPECT_EQ(QApplication::focusWidget(), doc->surface()) << focusName();
    key(Qt::Key_Delete);
    EXPECT_EQ(doc->selectedCount(), 0) << "Delete did nothing; focus on " << focusName();
}

// A question answered by a button's letter (alone, or with Alt) and Enter
// straight after it, in every language: the answer is the letter's, not
// the default button's, which Enter pressed before the letter's click came.
TEST_F(TessaryByKeyboard, AQuestionAnsweredByALetterAndEnterTakesTheLettersAnswerInEveryLanguage)
{
    struct Case {
        int32_t style;
        QMessageBox::StandardButton letter;
        Qt::KeyboardModifiers modifiers;
        int32_t expected;
    };
    const Case cases[] = {
        {mb::YesNo, QMessageBox::No, Qt::NoModifier, mb::No},
        {mb::YesNoCancel, QMessageBox::No, Qt::AltModifier, mb::No},
        {mb::YesNo | mb::DefaultButton2, QMessageBox::Yes, Qt::NoModifier, mb::Yes},
    };
    main->show();
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.style);
            bool answered = false;
            byKeys<QMessageBox>(answered, [&](QMessageBox* box) {
                const QAbstractButton* button = box->button(c.letter);
                ASSERT_TRUE(button);
                const QKeySequence letter = QKeySequence::mnemonic(button->text());
                ASSERT_FALSE(letter.isEmpty()) << button->text().toStdString();
                key(letter[0].key(), c.modifiers);
                QTest::keyClick(box, Qt::Key_Return);
            });
            EXPECT_EQ(clsQtMessageBox().show(QStringLiteral("Go on?"), c.style, QStringLiteral("Quillory")), c.expected);
            EXPECT_TRUE(answered);
        }
    }
}

// Options from the designer's menu, in every language: the three boxes
// keyed one after the other and Enter straight after, with no pause between
// the keys, are all stored as keyed. Each key ticks its box at once: Ok is
// not pressed on the boxes as they were before the keys.
TEST_F(TessaryByKeyboard, OptionsKeepTheBoxesKeyedJustBeforeEnterInEveryLanguage)
{
    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    const auto user = prds->getAdminPrdUser();
    const auto printer = user->getOptionsPrinter();
    ASSERT_TRUE(printer);
    main->show();
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = inLanguage(language);
        const bool spool = printer->getSpoolEachPage();
        const bool bitmap = printer->getPrintAsGraphics();
        const bool wysiwyg = user->getUseWYSIWYG();
        bool keyed = false;
        byKeys<frmOptions>(keyed, [](frmOptions* d) {
            for (QCheckBox* box : {d->chkSpoolEachPage, d->chkPrintAsGraphics, d->chkUseWYSIWYG})
                ASSERT_NO_FATAL_FAILURE(accessKey(box->text()));
            key(Qt::Key_Return);
        });
        main->action(QStringLiteral("mnuOptions"))->trigger();
        ASSERT_TRUE(keyed);
        EXPECT_EQ(printer->getSpoolEachPage(), !spool);
        EXPECT_EQ(printer->getPrintAsGraphics(), !bitmap);
        EXPECT_EQ(user->getUseWYSIWYG(), !wysiwyg);
    }
}

} // namespace
