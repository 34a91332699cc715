// A new user's first day with each program, in each language, driven only
// through what the user sees: menus, toolbars, buttons, keys and dialogs.
// Tessary: the sample company's banner asks for this workstation's
// location; a company made with Admin > New Company is empty, and its banner
// asks for a location, which Company Setup adds and Local Settings (from the
// banner's button) gives this workstation; after a
// log out and a login the welcome wizard makes a card on the sample
// database, a text and a Code 128 are bound to its columns, a property is
// changed, undone and redone, the card is saved, closed, opened again and
// two records are printed to a PDF file. The same day by keys alone makes
// the card on a new database, binds a text, a picture and a UPC-A to it,
// adds a column and card holders in Database Setup, and reads the printed
// cards' texts and barcodes back. Halvern: the first-run welcome, the
// sample company's banner, a new company set up
// for one desk, a password and a login, a visitor added in the records,
// checked in and out, both entries in the Logs tab, and the exit.
// On the way every window met must show its texts in the chosen language
// and let them fit.
#define ZX_USE_UTF8
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "app/tests/shownTexts.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/frmAddImageOptions.h"
#include "designer/dialogs/frmDBImage.h"
#include "designer/panels/jSelectDBField.h"
#include "objects/images/clsDBImage.h"
#include "dialogs/fields/frmVFDatabase.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/admin/jAdminResLocationList.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogView.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsVFList.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jLinkLabel.h"
#include "records/list/clsRecordPageModel.h"
#include "windows/print/frmPreview.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "testsupport/pdfPages.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "print/printers/clsPrinter.h"
#include "records/editor/jDBEditor.h"
#include "records/structure/dOZSchemaTableList.h"
#include "records/structure/frmZDOAddFields.h"
#include "records/structure/frmZDOFieldSetup.h"
#include "records/structure/frmZDOTableSetup.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/list/jRecordSelector.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/help/frmTooltip.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "templates/welcome/frmWelcome.h"
#include "texts/modL10.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAdminAccUserSetup.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "widgets/lists/jItemDescList.h"

#include <QFileInfo>
#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <ZXing/ReadBarcode.h>
#include <source_location>

namespace {

struct Language {
    int32_t code;
    const char* name;
};

const Language kLanguages[] = {{0, "English"}, {1, "French"}, {2, "Spanish"}, {3, "Dutch"}, {4, "Hindi"}};

// pdftotext's reading of a PDF file.
QString pdfText(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(30000));
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    EXPECT_TRUE(p.waitForFinished(30000));
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(QString::fromUtf8(p.readAllStandardOutput())).captured(1).toInt();
}

// The UPC-A a PDF file's page shows, as a reader decodes it: its twelve
// digits, or empty when none is read.
QString upcAOnPage(const QString& pdf, int page)
{
    QTemporaryDir folder;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("300"),
                                         QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                         QString::number(page), QStringLiteral("-singlefile"), pdf,
                                         folder.filePath(QStringLiteral("page"))});
    EXPECT_TRUE(p.waitForFinished(60000));
    const QImage image =
        QImage(folder.filePath(QStringLiteral("page.pgm"))).convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::UPCA);
    const ZXing::ImageView view(image.constBits(), image.width(), image.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(image.bytesPerLine()));
    const ZXing::Result r = ZXing::ReadBarcode(view, hints);
    return r.isValid() ? QString::fromStdString(r.text()) : QString();
}

// Clicks a check box or option button on its box, as a user does.
void tick(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2)); }

void press(QWidget* window, const char* button)
{
    auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
    ASSERT_TRUE(b) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    QTest::mouseClick(b, Qt::LeftButton);
}

// Picks an entry of a drop-down list with the arrow keys, as a user does.
void chooseInList(QComboBox* list, int index)
{
    ASSERT_GE(index, 0);
    list->setFocus();
    for (int guard = 0; list->currentIndex() != index && guard < 200; ++guard)
        QTest::keyClick(list, list->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(list->currentIndex(), index);
}

// Moves to an entry of a list box with the arrow keys, as a user does.
void chooseInList(QListWidget* list, int row)
{
    ASSERT_GE(row, 0);
    list->setFocus();
    if (list->currentRow() < 0)
        QTest::keyClick(list, Qt::Key_Home);
    for (int guard = 0; list->currentRow() != row && guard < 200; ++guard)
        QTest::keyClick(list, list->currentRow() < row ? Qt::Key_Down : Qt::Key_Up);
    ASSERT_EQ(list->currentRow(), row);
}

int rowOf(const QListWidget* list, int32_t code)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() == code)
            return i;
    return -1;
}

// Runs the action once a modal window other than the owner is up and
// active; a window the action left open in a failed test is closed.
void whenModalOver(QWidget* owner, std::function<void(QWidget*)> action,
                   std::source_location where = std::source_location::current())
{
    runOnceShown(
        [owner]() -> QWidget* {
            QWidget* modal = QApplication::activeModalWidget();
            return modal == owner ? nullptr : modal;
        },
        std::move(action), where);
}

// Runs the action once the next modal window of that class is up.
template <class Window>
void whenUp(std::function<void(Window*)> action)
{
    whenDialogShows<Window>(std::move(action));
}

// ---------------------------------------------------------------------------

class TessaryFirstDay : public DesignerWindowFixture,
                        public ::testing::WithParamInterface<Language>,
                        protected KeyboardDriving {
protected:
    bool startsWithTheShippedSample() const override { return true; }
    void SetUp() override
    {
        FreshAppData::SetUp();
        headlessProgram::chooseLanguage(modMainTessarySuite::registerProgram, GetParam().code);
        modMainTessarySuite::registerProgram();
        ASSERT_TRUE(modMainCommon::Main());
        main = frmMain::instance();
        ASSERT_TRUE(main);
    }

    int32_t code() const { return GetParam().code; }
    QString tr(const char* english) const { return ::inLanguage(QString::fromUtf8(english), code()); }

    void expectFitsAndTranslated(QWidget* window)
    {
        const QStringList faults = textFaults(window, code());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }

    // The answer by keys to a file dialog: the name typed over the one the
    // dialog offers, and Enter.
    std::function<void(frmCommonDialog*)> typeFileName(const QString& file)
    {
        return [this, file](frmCommonDialog* files) {
            expectFitsAndTranslated(files);
            QWidget* name = QApplication::focusWidget();
            ASSERT_TRUE(name && files->isAncestorOf(name)) << "the file dialog has no focus";
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, file);
            key(Qt::Key_Return);
        };
    }

    // A command of the main window's menu bar by keys: its menu's access key
    // in the language, then the command's.
    void command(const char* name)
    {
        QAction* item = main->action(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        QMenu* holder = nullptr;
        for (QAction* title : main->menuBar()->actions())
            if (title->menu() && title->menu()->actions().contains(item))
                holder = title->menu();
        ASSERT_TRUE(holder) << name << " is in no menu of the menu bar";
        ASSERT_NO_FATAL_FAILURE(accessKey(holder->menuAction()->text()));
        ASSERT_EQ(QApplication::activePopupWidget(), holder)
            << "\"" << holder->menuAction()->text().toStdString() << "\" does not open by its key";
        const QKeySequence entry = QKeySequence::mnemonic(item->text());
        ASSERT_FALSE(entry.isEmpty()) << "\"" << item->text().toStdString() << "\" has no access key";
        key(entry[0].key());
    }

    // Insert, Database Field... in a data box, and the column picked in the
    // dialog that follows.
    void insertColumn(jCompositeText* box, const QString& column)
    {
        bool picked = false;
        QWidget* owner = box->window();
        whenModalOver(owner, [&, column](QWidget* dialog) {
            expectFitsAndTranslated(dialog);
            auto* list = dialog->findChild<QListWidget*>(QStringLiteral("lstFields"));
            ASSERT_TRUE(list) << dialog->objectName().toStdString();
            const auto found = list->findItems(column, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << column.toStdString();
            list->scrollToItem(found.first());
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
            press(dialog, "cmdInsert");
            picked = true;
        });
        QTest::mouseClick(box->jHyperLabel_Insert, Qt::LeftButton);
        QMenu* menu = box->mnuInsert;
        ASSERT_TRUE(menu->isVisible());
        // The entry chosen in the menu shown.
        menu->setActiveAction(box->mnuInsertDatabaseField);
        box->mnuInsertDatabaseField->trigger();
        menu->hide();
        WAIT_FOR_TRUE(picked);
    }
};

TEST_P(TessaryFirstDay, ACardOnTheSampleDatabaseIsDesignedSavedReopenedAndPrinted)
{
    // First start: the sample company has its front desk, but this
    // workstation is not put at it yet, so the banner stands in place of
    // the designs, with New and Open off, and no welcome screen comes until
    // the setup it asks for is done.
    main->show();
    main->resize(1200, 900);
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWaitForDefaultMs));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
    EXPECT_FALSE(QApplication::activeModalWidget());
    jMessage* banner = main->getMessageX();
    ASSERT_TRUE(main->isBannerShown());
    EXPECT_EQ(banner->getMessage(),
              tr("Location has not been assigned to this terminal. Please assign a location to this terminal."));
    EXPECT_EQ(banner->cmdButton->text(), tr("Local Settings..."));
    EXPECT_FALSE(main->action(QStringLiteral("FileNew"))->isEnabled()) << "no design opens behind the banner";
    expectFitsAndTranslated(main);

    // The user's own company instead: Admin > New Company, saved in the
    // file dialog and set up later. It is empty, so the banner asks for a
    // location.
    const QString company = appData() + QStringLiteral("/Card Office.kvn");
    whenUp<frmCommonDialog>([&](frmCommonDialog* files) {
        expectFitsAndTranslated(files);
        files->setDirectory(QFileInfo(company).absolutePath());
        QApplication::processEvents();
        files->fileNameBox()->setText(QFileInfo(company).fileName());
        QMetaObject::invokeMethod(files, "accept");
    });
    modMessageBox::recorder().queueReply(mb::No);
    main->action(QStringLiteral("mnuAdminNew"))->trigger();
    ASSERT_TRUE(QFile::exists(company));
    ASSERT_TRUE(main->isBannerShown());
    EXPECT_EQ(banner->getMessage(), tr("Locations have not been configured. Please configure locations to proceed."));
    EXPECT_EQ(banner->cmdButton->text(), tr("Company Setup..."));

    // Company Setup from the banner's button: the Lobby.
    bool setUp = false;
    whenUp<frmCompanySetup>([&](frmCompanySetup* d) {
        expectFitsAndTranslated(d);
        d->lsvCategories->setCurrentRow(1);
        whenUp<frmAdminResLocation>([&](frmAdminResLocation* l) {
            expectFitsAndTranslated(l);
            QTest::keyClicks(l->txtLocationName, QStringLiteral("Lobby"));
            QTest::keyClick(l->txtLocationName, Qt::Key_Return);
        });
        QTest::mouseClick(d->jarllLocations->jItemDescList1->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(d->jarllLocations->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        setUp = true;
    });
    QTest::mouseClick(banner->cmdButton, Qt::LeftButton);
    ASSERT_TRUE(setUp);
    ASSERT_TRUE(main->isBannerShown());
    EXPECT_EQ(banner->getMessage(),
              tr("Location has not been assigned to this terminal. Please assign a location to this terminal."));
    EXPECT_EQ(banner->cmdButton->text(), tr("Local Settings..."));
    expectFitsAndTranslated(main);

    // Local Settings from the banner: this workstation is at the Lobby, and
    // the design area takes the banner's place.
    whenUp<frmCompanyLocalSettings>([&](frmCompanyLocalSettings* d) {
        expectFitsAndTranslated(d);
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Lobby"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    // The welcome screen that the banner held back comes once the design
    // area is back, and the new company's invitation to protect the
    // program; the user leaves both for now.
    bool welcomed = false;
    bool invited = false;
    QTimer welcomeWatcher;
    welcomeWatcher.setInterval(5);
    QObject::connect(&welcomeWatcher, &QTimer::timeout, [&] {
        if (auto* invitation = qobject_cast<frmAuthorizationSetupInvitation*>(QApplication::activeModalWidget());
            invitation && invitation->isVisible() && !invited) {
            invited = true;
            expectFitsAndTranslated(invitation);
            QTest::mouseClick(invitation->cmdNo, Qt::LeftButton);
            return;
        }
        auto* welcome = qobject_cast<frmWelcome*>(QApplication::activeModalWidget());
        if (welcomed || !welcome || !welcome->isVisible())
            return;
        welcomed = true;
        EXPECT_EQ(welcome->currentPage(), frmWelcome::StartPage);
        EXPECT_FALSE(main->isBannerShown());
        expectFitsAndTranslated(welcome);
        press(welcome, "cmdCancel");
    });
    welcomeWatcher.start();
    QTest::mouseClick(banner->cmdButton, Qt::LeftButton);
    ASSERT_FALSE(main->isBannerShown()) << banner->getMessage().toStdString();
    WAIT_FOR_TRUE_WITH_TIMEOUT(welcomed && invited, kWaitForDefaultMs);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    welcomeWatcher.stop();
    expectFitsAndTranslated(main);

    // A log out and a login as the built-in Administrator: the window's
    // first activation comes again, with the welcome screen (the Tip of the
    // Day stays off, as chosen on the first start).
    bool loggedIn = false;
    whenUp<frmLogin>([&](frmLogin* d) {
        expectFitsAndTranslated(d);
        d->txtUserName->setText(QStringLiteral("Administrator"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        loggedIn = true;
    });
    bool finished = false;
    whenUp<frmWelcome>([&](frmWelcome* wizard) {
        expectFitsAndTranslated(wizard);
        QList<int> pages;
        while (wizard->currentPage() != frmWelcome::Finished && pages.size() < 20) {
            pages << wizard->currentPage();
            switch (wizard->currentPage()) {
            case frmWelcome::DatabaseOption:
                tick(wizard->optDBYes);
                break;
            case frmWelcome::ExistingDatabase:
                tick(wizard->optExistNo);
                break;
            case frmWelcome::SampleDatabase:
                tick(wizard->optSampleYes);
                break;
            case frmWelcome::SampleTable: {
                const auto tables = wizard->lstSampleTables->findItems(QStringLiteral("Employees"), Qt::MatchExactly);
                ASSERT_EQ(tables.size(), 1) << "the sample database offers its tables";
                wizard->lstSampleTables->setCurrentItem(tables.first());
                break;
            }
            default:
                break;
            }
            expectFitsAndTranslated(wizard);
            press(wizard, "cmdNext");
        }
        EXPECT_TRUE(pages.contains(frmWelcome::SampleTable));
        press(wizard, "cmdFinish");
        finished = true;
    });
    main->action(QStringLiteral("mnuFileLogOut"))->trigger();
    ASSERT_TRUE(loggedIn);
    ASSERT_EQ(frmMain::instance(), main);
    WAIT_FOR_TRUE_WITH_TIMEOUT(finished, kWaitForDefaultMs);
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    expectFitsAndTranslated(main);
    auto objects = [&w] { return w->getCurrentLayer()->getObjects(); };
    const int32_t fromWizard = objects()->getNumberOfObjects();

    // A text bound to the first and last names.
    whenUp<frmTextField>([&](frmTextField* d) {
        expectFitsAndTranslated(d);
        insertColumn(d->jRTF1->jCompositeText1, QStringLiteral("FirstName"));
        insertColumn(d->jRTF1->jCompositeText1, QStringLiteral("LastName"));
        d->cmdOK->click();
    });
    click("tlbToolboxObjects", "TEXT");
    drag(w, {200, 1300}, {2600, 1700});
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 1);

    // A Code 128 of the employee number.
    whenUp<frmBarcode>([&](frmBarcode* d) {
        expectFitsAndTranslated(d);
        d->SSTab1->setCurrentIndex(1);
        chooseInList(d->lstSymbology, rowOf(d->lstSymbology, modBarcodeAttributes::Code128));
        d->SSTab1->setCurrentIndex(0);
        d->jCompositeText1->getRtbBox()->selectAll();
        QTest::keyClick(d->jCompositeText1->getRtbBox(), Qt::Key_Delete);
        insertColumn(d->jCompositeText1, QStringLiteral("EmployeeNumber"));
        d->cmdOK->click();
    });
    click("tlbToolboxObjects", "BARCODE");
    drag(w, {200, 1750}, {2600, 2100});
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 2);
    // The barcode as the document holds it now (an undo puts back a copy).
    auto findBarcode = [&] {
        for (int32_t i = 1; i <= objects()->getNumberOfObjects(); ++i)
            if (objects()->getObjectItem(i)->getObjectType() == infDesignObject::otBarcode)
                return objects()->getObjectItem(i);
        return ObjectPtr();
    };
    ObjectPtr barcodeObject = findBarcode();
    ASSERT_TRUE(barcodeObject);
    auto barcode = [&] { return dynamic_cast<clsBarcode*>(barcodeObject->getObjectData().get()); };
    ASSERT_TRUE(barcode());
    EXPECT_EQ(barcode()->getSymbology(), modBarcodeAttributes::Code128);
    EXPECT_TRUE(barcode()->getCompositeField()->getVFList()->containsDBField(QStringLiteral("EmployeeNumber")));

    // Its properties again (a double click on it): the readable text off.
    const bool shownBefore = barcode()->getBarcodeProperties()->getHRTextProperties()->isTextDisplayed();
    whenUp<frmBarcode>([&](frmBarcode* d) {
        tick(d->chkShowText);
        d->cmdOK->click();
    });
    {
        const auto box = barcodeObject->getBoundingBox();
        const QPoint centre =
            w->surface()->milsToPixels(box->getX() + box->getWidth() / 2, box->getY() + box->getHeight() / 2).toPoint();
        QTest::mouseDClick(w->surface(), Qt::LeftButton, Qt::NoModifier, centre);
    }
    barcodeObject = findBarcode();
    EXPECT_NE(barcode()->getBarcodeProperties()->getHRTextProperties()->isTextDisplayed(), shownBefore);
    click("tlbMenuOptions", "UNDO");
    barcodeObject = findBarcode();
    EXPECT_EQ(barcode()->getBarcodeProperties()->getHRTextProperties()->isTextDisplayed(), shownBefore);
    click("tlbMenuOptions", "REDO");
    barcodeObject = findBarcode();
    EXPECT_NE(barcode()->getBarcodeProperties()->getHRTextProperties()->isTextDisplayed(), shownBefore);

    // Saved, closed and opened again from the recent files.
    const QString path = appData() + QStringLiteral("/badge.kvq");
    whenUp<frmCommonDialog>([&](frmCommonDialog* files) {
        expectFitsAndTranslated(files);
        files->setDirectory(QFileInfo(path).absolutePath());
        QApplication::processEvents();
        files->fileNameBox()->setText(QFileInfo(path).fileName());
        QMetaObject::invokeMethod(files, "accept");
    });
    click("tlbMenuOptions", "SAVE");
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(w->isModified());
    modMessageBox::recorder().clear();
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    ASSERT_EQ(main->openDocumentWindowCount(), 0);
    main->action(QStringLiteral("mnuFilesRecent0"))->trigger();
    w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 2);
    barcodeObject = findBarcode();
    ASSERT_TRUE(barcode());
    EXPECT_TRUE(barcode()->getCompositeField()->getVFList()->containsDBField(QStringLiteral("EmployeeNumber")));

    // Two records printed to a PDF file.
    const QString pdf = appData() + QStringLiteral("/badges.pdf");
    bool printed = false;
    bool chosen = false;
    const auto fillIn = [&](QWidget* print) {
        ASSERT_EQ(print->objectName(), QStringLiteral("frmPrint"));
        expectFitsAndTranslated(print);
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        ASSERT_TRUE(printers);
        const int index = printers->findText(clsPrinter::pdfPrinterName());
        ASSERT_GE(index, 0);
        chooseInList(printers, index);
        whenUp<frmZDOSelectRecords>([&](frmZDOSelectRecords* selection) {
            expectFitsAndTranslated(selection);
            QTest::mouseClick(selection->cmdClear, Qt::LeftButton);
            QTableView* list = selection->jRecordSelector1->jRecordList1;
            for (qlonglong key : {1, 2}) {
                const int row = selection->jRecordSelector1->listModel()->rowOfKey(key);
                ASSERT_GE(row, 0) << key;
                list->setFocus();
                list->setCurrentIndex(selection->jRecordSelector1->listModel()->index(row, 0));
                QTest::keyClick(list, Qt::Key_Space);
            }
            QTest::mouseClick(selection->cmdOK, Qt::LeftButton);
            chosen = true;
        });
        press(print, "cmdDBRecordSelection");
        WAIT_FOR_TRUE(chosen);
        const QString summary = print->findChild<QLineEdit*>(QStringLiteral("txtSelectedRecords"))->text();
        EXPECT_TRUE(summary.startsWith(QStringLiteral("1-2 ")) && summary.endsWith(QStringLiteral(" 6"))) << summary.toStdString();
        whenUp<frmCommonDialog>([&](frmCommonDialog* files) {
            files->setDirectory(QFileInfo(pdf).absolutePath());
            QApplication::processEvents();
            files->fileNameBox()->setText(QFileInfo(pdf).fileName());
            QMetaObject::invokeMethod(files, "accept");
        });
        press(print, "cmdPrint");
        printed = true;
    };
    // A step that fails leaves the dialog: it is closed, so the test goes on.
    whenModalShows([&](QWidget* print) {
        fillIn(print);
        if (print->isVisible())
            print->close();
    });
    modMessageBox::recorder().clear();
    click("tlbMenuOptions", "PRINT");
    for (const auto& m : shown())
        ADD_FAILURE() << "asked: " << m.title.toStdString() << ": " << m.text.toStdString();
    ASSERT_TRUE(printed);
    ASSERT_TRUE(QFile::exists(pdf));
    // Two cards, each a front and a back: the wizard's card is two-sided.
    EXPECT_EQ(pdfPages(pdf), 4);
    const QString text = pdfText(pdf);
    for (const char* name : {"Nadia", "Okafor", "Tomas", "Lindqvist"})
        EXPECT_TRUE(text.contains(QLatin1String(name))) << name << " in\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Raman"))) << "only the two records chosen";

    // The record selection is kept with the card: saved, and the exit has
    // nothing left to ask.
    EXPECT_TRUE(w->isModified());
    click("tlbMenuOptions", "SAVE");
    EXPECT_FALSE(w->isModified());
    modMessageBox::recorder().clear();
    // Exit closes the window, which may be gone once the events ran.
    const QPointer<frmMain> window(main);
    main->action(QStringLiteral("FileExit"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    EXPECT_FALSE(QApplication::activeModalWidget());
    EXPECT_TRUE(!window || !window->isVisible());
}

// The same first day by keys alone: the banner's Local Settings, the
// welcome screen's guided setup of a card on a new database whose columns
// the user types, a text, an image, a barcode and a database field added
// from the Add menu, Database Setup (a column added, records added and
// browsed), the card saved, closed and opened again, Print Preview, and
// the card printed to a PDF file whose text and barcode are read back.
TEST_P(TessaryFirstDay, ACardOnANewDatabaseIsDesignedBoundPrintedAndReopenedByKeysAlone)
{
    main->show();
    main->resize(1200, 900);
    activate(main);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
    ASSERT_TRUE(main->isBannerShown());
    jMessage* banner = main->getMessageX();

    // The banner's button is reached by Tab and pressed with Space; Local
    // Settings puts this workstation at the front desk by keys.
    bool placed = false;
    byKeys<frmCompanyLocalSettings>(placed, [&](frmCompanyLocalSettings* d) {
        expectFitsAndTranslated(d);
        ASSERT_NO_FATAL_FAILURE(accessKey(d->lblCurrentLocation->text()));
        ASSERT_EQ(QApplication::focusWidget(), d->cboCurrentLocation) << focusName();
        key(Qt::Key_Down);
        ASSERT_FALSE(d->cboCurrentLocation->currentText().isEmpty());
        key(Qt::Key_Return);
    });
    // The welcome screen the banner held back comes once the design area is
    // back: its guided setup makes a card on a new database, every choice by
    // its access key and every page left with Enter.
    const QString database = appData() + QStringLiteral("/cardholders.mdb");
    bool welcomed = false;
    QList<int> pages;
    byKeys<frmWelcome>(welcomed, [&](frmWelcome* d) {
        expectFitsAndTranslated(d);
        while (d->currentPage() != frmWelcome::Finished && pages.size() < 20) {
            const int page = d->currentPage();
            pages << page;
            SCOPED_TRACE(page);
            QRadioButton* choice = nullptr;
            switch (page) {
            case frmWelcome::StartPage: choice = d->optCreate; break;
            case frmWelcome::GettingStarted: choice = d->optUsingWizard; break;
            case frmWelcome::StockType: choice = d->optPlasticCard; break;
            case frmWelcome::Sides: choice = d->optDSNo; break;
            case frmWelcome::DatabaseOption: choice = d->optDBYes; break;
            case frmWelcome::ExistingDatabase: choice = d->optExistNo; break;
            case frmWelcome::SampleDatabase: choice = d->optSampleNo; break;
            default: break;
            }
            if (choice) {
                ASSERT_NO_FATAL_FAILURE(accessKey(choice->text()));
                ASSERT_TRUE(QTest::qWaitFor([&] { return choice->isChecked(); }, kWaitForDefaultMs)) << choice->objectName().toStdString();
            }
            if (page == frmWelcome::NewDatabase) {
                bool named = false;
                byKeys<frmCommonDialog>(named, typeFileName(database));
                ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdNewDatabase->text()));
                WAIT_FOR_TRUE(named);
                activate(d);
                ASSERT_EQ(d->txtAccessFile->text(), database);
            }
            if (page == frmWelcome::AddTextColumns || page == frmWelcome::AddImageColumns) {
                QLineEdit* box = page == frmWelcome::AddTextColumns ? d->txtAddFields : d->txtAddImageFields;
                // The page opens on its box, which takes the typed names.
                ASSERT_EQ(QApplication::focusWidget(), box) << focusName();
                QTest::keyClicks(box, page == frmWelcome::AddTextColumns ? QStringLiteral("FirstName, LastName, BadgeNo")
                                                                           : QStringLiteral("Photo"));
            }
            expectFitsAndTranslated(d);
            key(Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d->currentPage() != page; }, kWaitForDefaultMs))
                << "Enter stays on page " << page << ", focus on " << focusName();
        }
        ASSERT_EQ(QApplication::focusWidget(), d->cmdFinish) << focusName();
        key(Qt::Key_Return);
    });
    // The Tip of the Day and the invitation to protect the program wait for
    // later: Escape.
    QTimer later;
    later.setInterval(5);
    QObject::connect(&later, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()
            || !(qobject_cast<frmTooltip*>(modal) || qobject_cast<frmAuthorizationSetupInvitation*>(modal)))
            return;
        activate(modal);
        key(Qt::Key_Escape);
    });
    later.start();
    ASSERT_NO_FATAL_FAILURE(tabTo(banner->cmdButton));
    key(Qt::Key_Space);
    WAIT_FOR_TRUE(placed);
    ASSERT_FALSE(main->isBannerShown()) << banner->getMessage().toStdString();
    WAIT_FOR_TRUE_WITH_TIMEOUT(welcomed, kWaitForDefaultMs);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    later.stop();
    EXPECT_TRUE(pages.contains(frmWelcome::AddImageColumns));
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    activate(main);
    EXPECT_EQ(QApplication::focusWidget(), w->surface()) << focusName();
    auto objects = [&w] { return w->getCurrentLayer()->getObjects(); };
    const int32_t fromWizard = objects()->getNumberOfObjects();

    // Add > Text: a typed word and the card holder's first name from
    // Insert > Database Field, a column picked with the arrows.
    const auto insertColumnByKeys = [&](QDialog* d, jCompositeText* box, const QString& column) {
        bool picked = false;
        byKeys<frmVFDatabase>(picked, [&](frmVFDatabase* f) {
            expectFitsAndTranslated(f);
            QListWidget* list = f->lstFields;
            ASSERT_TRUE(list->hasFocus()) << "the columns do not take the arrows; focus on " << focusName();
            key(Qt::Key_Home);
            for (int i = 0; i < list->count() && (!list->currentItem() || list->currentItem()->text() != column); ++i)
                key(Qt::Key_Down);
            ASSERT_TRUE(list->currentItem() && list->currentItem()->text() == column) << column.toStdString();
            key(Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(accessKey(box->jHyperLabel_Insert->text()));
        ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kWaitForDefaultMs))
            << "the Insert link's key opens no menu";
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu->actions().contains(box->mnuInsertDatabaseField));
        const QKeySequence entry = QKeySequence::mnemonic(box->mnuInsertDatabaseField->text());
        ASSERT_FALSE(entry.isEmpty()) << box->mnuInsertDatabaseField->text().toStdString();
        key(entry[0].key());
        WAIT_FOR_TRUE(picked);
        activate(d);
    };
    bool texted = false;
    byKeys<frmTextField>(texted, [&](frmTextField* d) {
        expectFitsAndTranslated(d);
        QWidget* box = QApplication::focusWidget();
        ASSERT_TRUE(box && d->isAncestorOf(box)) << "the text dialog has no focus";
        QTest::keyClicks(box, QStringLiteral("Visitor "));
        ASSERT_NO_FATAL_FAILURE(insertColumnByKeys(d, d->jRTF1->jCompositeText1, QStringLiteral("FirstName")));
        ASSERT_NO_FATAL_FAILURE(backTo(d->cmdOK));
        key(Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(command("ObjectsText"));
    WAIT_FOR_TRUE(texted);
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 1);
    activate(main);

    // Add > Image: Add Image goes on with the file, whose name is typed;
    // the picture's dialog takes it with Enter.
    const QString picture = appData() + QStringLiteral("/logo.png");
    {
        QImage logo(120, 60, QImage::Format_RGB32);
        logo.fill(Qt::darkBlue);
        ASSERT_TRUE(logo.save(picture));
    }
    bool sourced = false;
    bool fileNamed = false;
    bool imaged = false;
    byKeys<frmAddImageOptions>(sourced, [&](frmAddImageOptions* d) {
        expectFitsAndTranslated(d);
        byKeys<frmCommonDialog>(fileNamed, typeFileName(picture));
        byKeys<frmImage>(imaged, [&](frmImage* image) {
            expectFitsAndTranslated(image);
            key(Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(accessKey(d->optImageFromFile->text()));
        key(Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(command("ObjectsImage"));
    WAIT_FOR_TRUE(sourced && fileNamed && imaged);
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 2);
    activate(main);
    // Add > Image again, from the database this time: the dialog opens on its
    // columns, End goes to the photo (the last) and Enter takes it.
    bool photoSourced = false;
    bool photoChosen = false;
    byKeys<frmAddImageOptions>(photoSourced, [&](frmAddImageOptions* d) {
        byKeys<frmDBImage>(photoChosen, [&](frmDBImage* image) {
            expectFitsAndTranslated(image);
            QListWidget* columns = image->jSelectDBField1->lstFields;
            ASSERT_EQ(QApplication::focusWidget(), columns) << "the columns do not take the arrows; focus on "
                                                             << focusName();
            key(Qt::Key_End);
            ASSERT_TRUE(columns->currentItem() && columns->currentItem()->text() == QStringLiteral("Photo"));
            key(Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(accessKey(d->optImageFromDB->text()));
        key(Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(command("ObjectsImage"));
    WAIT_FOR_TRUE(photoSourced && photoChosen);
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 3);
    {
        auto* photo = dynamic_cast<clsDBImage*>(objects()->getTopMostObject()->getObjectData().get());
        ASSERT_TRUE(photo);
        EXPECT_EQ(photo->getDBText(), QStringLiteral("<<Photo>>"));
    }
    activate(main);

    // Add > Barcode: a UPC-A, the kind a new barcode starts with, of the
    // badge number, its sample data replaced by the column.
    bool barcoded = false;
    byKeys<frmBarcode>(barcoded, [&](frmBarcode* d) {
        expectFitsAndTranslated(d);
        ASSERT_EQ(QApplication::focusWidget(), d->jCompositeText1->getRtbBox()) << focusName();
        key(Qt::Key_A, Qt::ControlModifier);
        key(Qt::Key_Delete);
        ASSERT_NO_FATAL_FAILURE(insertColumnByKeys(d, d->jCompositeText1, QStringLiteral("BadgeNo")));
        // A barcode's data takes no tab: Tab goes on to the next control
        // and Shift+Tab comes back, the data as it was.
        ASSERT_EQ(QApplication::focusWidget(), d->jCompositeText1->getRtbBox()) << focusName();
        const QString data = d->jCompositeText1->getRtbBox()->toPlainText();
        key(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), d->jCompositeText1->getRtbBox()) << "Tab stayed in the data";
        ASSERT_TRUE(QApplication::focusWidget() && QApplication::focusWidget()->window() == d) << focusName();
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(d->jCompositeText1->getRtbBox()->toPlainText(), data);
        // Back in the data box, Enter presses Ok.
        ASSERT_EQ(QApplication::focusWidget(), d->jCompositeText1->getRtbBox()) << focusName();
        key(Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(command("ObjectsBarcode"));
    WAIT_FOR_TRUE(barcoded);
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 4);
    activate(main);

    // File > Database Setup: Table Setup from its own File menu gives the new
    // table a Department column, and two card holders are added, every
    // field typed and Tab to the next, and saved by Save's key.
    struct Holder {
        const char* first;
        const char* last;
        const char* badge;
        const char* department;
    };
    const Holder holders[] = {{"Amara", "Okafor", "03600029145", "Sales"}, {"Bruno", "Lindqvist", "01234567890", "Finance"}};
    bool setUp = false;
    byKeys<frmDBSetup>(setUp, [&](frmDBSetup* setup) {
        expectFitsAndTranslated(setup);
        jDBEditor* editor = setup->jDBEditor1;
        bool tables = false;
        bool fields = false;
        bool added = false;
        byKeys<frmZDOTableSetup>(tables, [&](frmZDOTableSetup* t) {
            expectFitsAndTranslated(t);
            QListWidget* list = t->dOZSchemaTableList1->lstTables;
            ASSERT_TRUE(list->currentItem() && list->currentItem()->text() == QStringLiteral("Table1"));
            byKeys<frmZDOFieldSetup>(fields, [&](frmZDOFieldSetup* f) {
                expectFitsAndTranslated(f);
                byKeys<frmZDOAddFields>(added, [&](frmZDOAddFields* a) {
                    expectFitsAndTranslated(a);
                    ASSERT_NO_FATAL_FAILURE(accessKey(a->lblColumnName->text()));
                    ASSERT_EQ(QApplication::focusWidget(), a->txtColumnName) << focusName();
                    // A name the table has, in other letters, is refused in
                    // the user's words and kept to be corrected.
                    key(Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(a->txtColumnName, QStringLiteral("firstname"));
                    modMessageBox::recorder().clear();
                    key(Qt::Key_Return);
                    ASSERT_EQ(shown().size(), 1U);
                    EXPECT_EQ(shown().front().text, tr("The same field cannot be defined more than once."));
                    ASSERT_TRUE(a->isVisible());
                    EXPECT_EQ(a->txtColumnName->text(), QStringLiteral("firstname"));
                    key(Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(a->txtColumnName, QStringLiteral("Department"));
                    key(Qt::Key_Return);
                });
                ASSERT_NO_FATAL_FAILURE(accessKey(f->cmdAdd->text()));
                WAIT_FOR_TRUE(added);
                activate(f);
                key(Qt::Key_Escape);
            });
            ASSERT_NO_FATAL_FAILURE(accessKey(t->dOZSchemaTableList1->cmdFieldStructure->text()));
            WAIT_FOR_TRUE(fields);
            activate(t);
            key(Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(accessKey(setup->mnuBar->actions().value(0)->text()));
        ASSERT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget())) << "the File menu does not open";
        key(QKeySequence::mnemonic(setup->mnuTableSetup->text())[0].key());
        WAIT_FOR_TRUE(tables);
        activate(setup);
        ASSERT_TRUE(added) << "no column was added";
        for (const Holder& h : holders) {
            SCOPED_TRACE(h.first);
            ASSERT_NO_FATAL_FAILURE(accessKey(editor->cmdAdd->text()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor->getRecordAction() == jDBEditor::ActionAdd; }, kWaitForDefaultMs));
            const std::pair<const char*, const char*> typed[] = {
                {"FirstName", h.first}, {"LastName", h.last}, {"BadgeNo", h.badge}, {"Department", h.department}};
            // The new record opens on its first field; Tab goes on through
            // the columns (the photo's between the badge and the department).
            for (const auto& [column, value] : typed) {
                QLineEdit* entry = editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column));
                ASSERT_TRUE(entry) << column;
                if (column == typed[0].first)
                    ASSERT_EQ(QApplication::focusWidget(), entry) << "the new record opens on " << focusName();
                ASSERT_NO_FATAL_FAILURE(tabTo(entry));
                QTest::keyClicks(entry, QString::fromLatin1(value));
            }
            ASSERT_NO_FATAL_FAILURE(accessKey(editor->cmdSave->text()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return editor->getRecordAction() == jDBEditor::ActionView; }, kWaitForDefaultMs))
                << "Save's key did not save";
        }
        EXPECT_EQ(editor->table()->rowCount(), 2);
        // The records browsed from the View menu: the first, then the next.
        const auto viewMenu = [&](QAction* item) {
            ASSERT_NO_FATAL_FAILURE(accessKey(setup->mnuBar->actions().value(1)->text()));
            ASSERT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget())) << "the View menu does not open";
            ASSERT_TRUE(item->isEnabled()) << item->text().toStdString();
            key(QKeySequence::mnemonic(item->text())[0].key());
        };
        ASSERT_NO_FATAL_FAILURE(viewMenu(setup->mnuFirst));
        const QVariant first = editor->currentKey();
        ASSERT_NO_FATAL_FAILURE(viewMenu(setup->mnuNext));
        EXPECT_NE(editor->currentKey(), first) << "Next Record stays on the first";
        EXPECT_FALSE(setup->mnuNext->isEnabled()) << "two records, and Next goes on past the second";
        expectFitsAndTranslated(setup);
        key(Qt::Key_Escape);
    });
    ASSERT_NO_FATAL_FAILURE(command("mnuDBSetup"));
    WAIT_FOR_TRUE(setUp);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    activate(main);

    // File > Save names the new card in the file dialog; File > Close asks
    // nothing, and File > Open Recent opens it again with all it held.
    const QString path = appData() + QStringLiteral("/R&D visitor badge.kvq");
    bool saved = false;
    byKeys<frmCommonDialog>(saved, typeFileName(path));
    modMessageBox::recorder().clear();
    ASSERT_NO_FATAL_FAILURE(command("FileSave"));
    WAIT_FOR_TRUE(saved);
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(w->isModified());
    activate(main);
    ASSERT_NO_FATAL_FAILURE(command("FileClose"));
    QApplication::processEvents();
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    ASSERT_EQ(main->openDocumentWindowCount(), 0);
    activate(main);
    {
        QAction* recent = main->action(QStringLiteral("mnuFileRecent"));
        ASSERT_TRUE(recent && recent->menu());
        ASSERT_NO_FATAL_FAILURE(accessKey(main->menuBar()->actions().value(0)->text()));
        key(QKeySequence::mnemonic(recent->text())[0].key());
        ASSERT_EQ(QApplication::activePopupWidget(), recent->menu()) << "Open Recent does not open by its key";
        ASSERT_TRUE(recent->menu()->activeAction());
        // The entry shows the path as it is, its "&" doubled not to make a key.
        EXPECT_EQ(recent->menu()->activeAction()->text().replace(QStringLiteral("&&"), QStringLiteral("&")), path);
        key(Qt::Key_Return);
    }
    w = main->activeDocumentWindow();
    ASSERT_TRUE(w) << "the recent card did not open";
    activate(main);
    EXPECT_EQ(QApplication::focusWidget(), w->surface()) << "the reopened card takes no keys: " << focusName();
    ASSERT_EQ(objects()->getNumberOfObjects(), fromWizard + 4);
    {
        QStringList bound;
        for (int32_t i = 1; i <= objects()->getNumberOfObjects(); ++i) {
            const ObjectPtr o = objects()->getObjectItem(i);
            if (auto* b = dynamic_cast<clsBarcode*>(o->getObjectData().get()))
                bound << QStringLiteral("barcode ") + b->getStaticData();
        }
        EXPECT_EQ(bound, QStringList{QStringLiteral("barcode <<BadgeNo>>")});
    }
    {
        const auto session = w->getDocumentData()->getZDOSession();
        ASSERT_TRUE(session->isLinked());
        EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Table1"));
    }

    // File > Print: Select... chooses both card holders, Print Preview opens
    // by its key and Escape leaves it, the PDF printer is picked with the
    // arrows and Enter prints to the file named.
    const QString pdf = appData() + QStringLiteral("/badges.pdf");
    bool printed = false;
    bool previewed = false;
    bool chosen = false;
    bool pdfNamed = false;
    byKeys<QDialog>(printed, [&](QDialog* print) {
        ASSERT_EQ(print->objectName(), QStringLiteral("frmPrint"));
        expectFitsAndTranslated(print);
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        auto* printerCaption = print->findChild<QLabel*>(QStringLiteral("lblPrinter"));
        auto* preview = print->findChild<QPushButton*>(QStringLiteral("cmdPreview"));
        auto* select = print->findChild<QPushButton*>(QStringLiteral("cmdDBRecordSelection"));
        ASSERT_TRUE(printers && printerCaption && preview && select);
        byKeys<frmZDOSelectRecords>(chosen, [&](frmZDOSelectRecords* d) {
            expectFitsAndTranslated(d);
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdSelectAll->text()));
            ASSERT_TRUE(QTest::qWaitFor([&] { return d->jRecordSelector1->listModel()->selectedKeys().size() == 2; }, kWaitForDefaultMs))
                << "Select All did not tick both records";
            ASSERT_NO_FATAL_FAILURE(tabTo(d->cmdOK));
            key(Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(accessKey(select->text()));
        WAIT_FOR_TRUE(chosen);
        activate(print);
        const QString summary = print->findChild<QLineEdit*>(QStringLiteral("txtSelectedRecords"))->text();
        EXPECT_TRUE(summary.startsWith(QStringLiteral("1-2 "))) << summary.toStdString();
        byKeys<frmPreview>(previewed, [&](frmPreview* d) {
            expectFitsAndTranslated(d);
            key(Qt::Key_Escape);
        });
        ASSERT_NO_FATAL_FAILURE(accessKey(preview->text()));
        WAIT_FOR_TRUE(previewed);
        activate(print);
        ASSERT_NO_FATAL_FAILURE(accessKey(printerCaption->text()));
        ASSERT_EQ(QApplication::focusWidget(), printers) << focusName();
        key(Qt::Key_End);
        ASSERT_EQ(printers->currentText(), clsPrinter::pdfPrinterName());
        byKeys<frmCommonDialog>(pdfNamed, typeFileName(pdf));
        key(Qt::Key_Return);
    });
    modMessageBox::recorder().clear();
    ASSERT_NO_FATAL_FAILURE(command("mnuPrint"));
    WAIT_FOR_TRUE(printed);
    for (const auto& m : shown())
        ADD_FAILURE() << "asked: " << m.title.toStdString() << ": " << m.text.toStdString();
    ASSERT_TRUE(previewed && chosen && pdfNamed);
    ASSERT_TRUE(QFile::exists(pdf));
    const QStringList cards = pdfPageTexts(pdf);
    ASSERT_EQ(cards.size(), 2);
    QStringList read;
    for (int page = 1; page <= 2; ++page)
        read << upcAOnPage(pdf, page);
    for (const Holder& h : holders) {
        SCOPED_TRACE(h.first);
        const auto card = std::find_if(cards.begin(), cards.end(),
                                       [&](const QString& t) { return t.contains(QLatin1String(h.first)); });
        ASSERT_NE(card, cards.end()) << cards.join(QStringLiteral("\n---\n")).toStdString();
        EXPECT_TRUE(card->contains(QStringLiteral("Visitor ") + QLatin1String(h.first))) << card->toStdString();
        EXPECT_TRUE(card->contains(QLatin1String(h.last))) << card->toStdString();
        EXPECT_TRUE(std::any_of(read.begin(), read.end(), [&](const QString& r) { return r.startsWith(QLatin1String(h.badge)); }))
            << "the barcodes read " << read.join(QStringLiteral(", ")).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TessaryFirstDay, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------

class HalvernFirstDay : public HalvernProgram, public ::testing::WithParamInterface<Language> {
protected:
    bool startsWithTheShippedSample() const override { return true; }
    void SetUp() override
    {
        HalvernProgram::SetUp();
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam().code);
    }

    int32_t code() const { return GetParam().code; }
    QString tr(const char* english) const { return inLanguage(QString::fromUtf8(english), code()); }

    void expectFitsAndTranslated(QWidget* window)
    {
        const QStringList faults = textFaults(window, code());
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }

    static void clickTab(frmHalvern* w, int tab)
    {
        QTest::mouseClick(w->jHVTabs1, Qt::LeftButton, {}, w->jHVTabs1->tabRect(tab).center());
    }
};

TEST_P(HalvernFirstDay, AVisitorIsAddedCheckedInAndOutAndLogged)
{
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    runSql(visitors, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, FirstName TEXT, LastName TEXT)")});

    // First start: the welcome dialog, then the invitation to protect the
    // program, which waits for later.
    bool welcomed = false;
    onDialog<frmHalvernWizard>([&](frmHalvernWizard* wizard) {
        expectFitsAndTranslated(wizard);
        onDialog<frmAuthorizationSetupInvitation>([&](frmAuthorizationSetupInvitation* d) {
            expectFitsAndTranslated(d);
            QTest::mouseClick(d->cmdNo, Qt::LeftButton);
            welcomed = true;
        });
        QTest::mouseClick(wizard->cmdContinue, Qt::LeftButton);
    });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    WAIT_FOR_TRUE_WITH_TIMEOUT(welcomed, kWaitForDefaultMs);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    // The sample company is open: its front desk is there, this desk is
    // not put at it yet.
    EXPECT_EQ(w->jMessage1->getMessage(),
              tr("Location has not been assigned to this terminal. Please assign a location to this terminal."));
    EXPECT_EQ(w->jMessage1->cmdButton->text(), tr("Local Settings..."));
    expectFitsAndTranslated(w);

    // The desk's own company instead: Admin > New Company, saved in the
    // file dialog and set up at once in Company Setup (it is empty): the
    // Lobby and the group of visitors.
    const QString company = appData() + QStringLiteral("/Front Desk.kvn");
    onDialog<frmCommonDialog>([&](frmCommonDialog* files) {
        expectFitsAndTranslated(files);
        files->setDirectory(QFileInfo(company).absolutePath());
        QApplication::processEvents();
        files->fileNameBox()->setText(QFileInfo(company).fileName());
        QMetaObject::invokeMethod(files, "accept");
    });
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        expectFitsAndTranslated(d);
        d->lsvCategories->setCurrentRow(1);
        onDialog<frmAdminResLocation>([&](frmAdminResLocation* l) {
            expectFitsAndTranslated(l);
            QTest::keyClicks(l->txtLocationName, QStringLiteral("Lobby"));
            QTest::keyClick(l->txtLocationName, Qt::Key_Return);
        });
        QTest::mouseClick(d->jarllLocations->jItemDescList1->cmdAdd, Qt::LeftButton);
        d->lsvCategories->setCurrentRow(0);
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            expectFitsAndTranslated(g);
            QTest::keyClicks(g->txtCardSourceName, QStringLiteral("Visitors"));
            chooseDatabaseSource(g->cmdDatabaseSource, visitors, QStringLiteral("Visitors"));
            EXPECT_EQ(g->txtDatabaseName->text(), QFileInfo(visitors).fileName());
            EXPECT_EQ(g->cboIDField->currentText(), QStringLiteral("CardID"));
            QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(d->jarcslGroups->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    ASSERT_TRUE(w->mnuNewCompany->isEnabled());
    w->mnuNewCompany->trigger();
    ASSERT_TRUE(QFile::exists(company));
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), company);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, tr("Setup New Company"));
    modMessageBox::recorder().clear();
    EXPECT_EQ(w->jMessage1->getMessage(),
              tr("Location has not been assigned to this terminal. Please assign a location to this terminal."));

    // Local Settings from the banner: this desk is at the Lobby and
    // records check-outs.
    onDialog<frmCompanyLocalSettings>([&](frmCompanyLocalSettings* d) {
        expectFitsAndTranslated(d);
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Lobby"));
        // Check-outs are on the "Check In / Out Settings" page.
        QTest::mouseClick(d->lsvCategories->viewport(), Qt::LeftButton, {},
                          d->lsvCategories->visualItemRect(d->lsvCategories->item(1)).center());
        if (!d->chkEnableCheckOut->isChecked())
            tick(d->chkEnableCheckOut);
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(w->jMessage1->cmdButton, Qt::LeftButton);
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();

    // A password for the administrator, who manages the accounts in Admin >
    // User Accounts (Change Password is for everybody else), then a log out
    // and a login.
    EXPECT_FALSE(w->mnuChangePassword->isVisible());
    onDialog<frmAdminAccUserList>([&](frmAdminAccUserList* list) {
        expectFitsAndTranslated(list);
        for (int r = 0; r < list->msgUsers->rowCount(); ++r)
            if (list->msgUsers->item(r, 1)->text() == QStringLiteral("Administrator"))
                list->msgUsers->selectRow(r);
        onDialog<frmAdminAccUserSetup>([&](frmAdminAccUserSetup* d) {
            expectFitsAndTranslated(d);
            QTest::keyClicks(d->txtPassword, QStringLiteral("front desk"));
            QTest::keyClicks(d->txtConfirmPassword, QStringLiteral("front desk"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::mouseClick(list->cmdModify, Qt::LeftButton);
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    ASSERT_TRUE(w->mnuUserAccounts->isEnabled());
    w->mnuUserAccounts->trigger();
    bool loginShown = false;
    onDialog<frmLogin>([&](frmLogin* d) {
        expectFitsAndTranslated(d);
        // Its title is whole beside an icon and three title bar buttons.
        QFont bold = d->font();
        bold.setBold(true);
        EXPECT_GE(d->width(), QFontMetrics(bold).horizontalAdvance(d->windowTitle()) + frmLogin::kTitleBarRoom)
            << d->windowTitle().toStdString();
        loginShown = true;
        QTest::keyClicks(d->txtUserName, QStringLiteral("Administrator"));
        QTest::keyClicks(d->txtPassword, QStringLiteral("front desk"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    w->mnuLogOut->trigger();
    WAIT_FOR_TRUE(loginShown);
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();

    // The Records tab: a new visitor.
    clickTab(w, frmHalvern::PersonRecords);
    auto* editor = w->findChild<jDBEditor*>(QStringLiteral("jDBEditor1"));
    ASSERT_TRUE(editor);
    ASSERT_TRUE(editor->isVisible());
    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    for (const auto& [column, text] :
         {std::pair{"CardID", "42"}, std::pair{"FirstName", "Grace"}, std::pair{"LastName", "Hopper"}}) {
        QLineEdit* entry = editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column));
        ASSERT_TRUE(entry) << column;
        QTest::keyClicks(entry, QString::fromLatin1(text));
    }
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    expectFitsAndTranslated(w);

    // Check in, then out.
    clickTab(w, frmHalvern::PersonInOut);
    scan(w, QStringLiteral("42"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), tr("Access Granted"));
    expectFitsAndTranslated(w);
    scan(w, QStringLiteral("42"));
    QTest::mouseClick(w->cmdCheckOut, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), tr("Check Out Successful"));
    expectFitsAndTranslated(w);

    // The Logs tab shows both.
    clickTab(w, frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    ASSERT_TRUE(view->isVisible());
    // A new company has no log yet: the receptionist makes one with New.
    if (view->jAdminLogDefinitionList1->lsvLogs->count() == 0) {
        onDialog<frmAdminLogDefinition>([&](frmAdminLogDefinition* d) {
            expectFitsAndTranslated(d);
            d->txtLogDefinitionName->selectAll();
            QTest::keyClicks(d->txtLogDefinitionName, QStringLiteral("Lobby"));
            QTest::mouseClick(d->cmdSave, Qt::LeftButton);
            for (const auto& m : shown())
                ADD_FAILURE() << "asked: " << m.title.toStdString() << ": " << m.text.toStdString();
            if (d->isVisible())
                d->close();
        });
        QTest::mouseClick(view->jAdminLogDefinitionList1->cmdNew, Qt::LeftButton);
    }
    ASSERT_EQ(view->jAdminLogDefinitionList1->lsvLogs->count(), 1);
    view->jAdminLogDefinitionList1->lsvLogs->setCurrentRow(0);
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_EQ(view->stkLog->currentWidget(), view->jrsLog);
    expectFitsAndTranslated(w);
    QStringList rows;
    for (const QString& row : rowsOf(view->jrsLog->model()))
        if (row.split(QLatin1Char('|')).contains(QStringLiteral("42")))
            rows << row;
    EXPECT_TRUE(rows.filter(tr("Check In")).size() >= 1) << rows.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(rows.filter(tr("Check Out")).size() >= 1) << rows.join(QLatin1Char('\n')).toStdString();

    // Exit: nothing left to ask.
    modMessageBox::recorder().clear();
    const QPointer<frmHalvern> window(w);
    w->mnuExit->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    EXPECT_TRUE(!window || !window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Languages, HalvernFirstDay, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
