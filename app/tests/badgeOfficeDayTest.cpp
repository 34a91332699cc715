// A badge office's first day in Tessary: cards printed on an office queue's
// Letter paper, a failed job told plainly with the Print dialog kept open.
// Everything is driven through the running program's windows; the queue
// is a real CUPS scheduler of the test's own, its job read back with poppler.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/heldShortcuts.h"
#include "designer/dialogs/frmBarcode2d.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/tests/cupsTestSupport.h"
#include "testsupport/pdfPages.h"
#include "testsupport/withoutFileRights.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsCollLayers.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "graphics/clsBoundingBox.h"
#include "objects/shapes/clsRectangle.h"
#include "texts/clsQtMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modDesignerMainKeys.h"
#include "texts/modPrintTextsKeys.h"

#include <QMessageBox>
#include <QRadioButton>
#include <QTimer>
#include <QScrollBar>
#include <QToolButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include "data/session/clsZDOSession.h"
#include "data/command/clsZDOCommand.h"
#include "data/sources/clsZDOAddress.h"
#include <QSqlDatabase>
#include <QSqlQuery>
#include "records/editor/jDBEditor.h"
#include "records/forms/jDBView.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordView.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>
#include <QScopeGuard>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

class BadgeOfficeDay : public DesignerWindowFixture {
protected:
    // The name of a PDF file in a folder the user may read but not write
    // to; empty when the folder cannot be made so.
    QString pdfInALockedFolder()
    {
        const QString folder = appData() + QStringLiteral("/locked");
        if (!QDir().mkpath(folder) || !QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner))
            return QString();
        return folder + QStringLiteral("/card.pdf");
    }
    // Prints the active design from the toolbar on the named printer (a PDF
    // file named when the PDF printer asks for one).
    void printOn(const QString& printer, const QString& pdf = QString())
    {
        bool chosen = false;
        whenModalShows([&](QWidget* print) {
            auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            auto* button = print->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
            chosen = printers && button && choosePrinterByKeys(printers, printer);
            if (chosen) {
                if (!pdf.isEmpty())
                    answerPdfFileDialog(pdf);
                QTest::mouseClick(button, Qt::LeftButton);
            }
            if (print->isVisible())
                print->close();
        });
        click("tlbMenuOptions", "PRINT");
        EXPECT_TRUE(chosen) << printer.toStdString();
    }
};

// A card printed on an office queue of Letter paper whose driver takes PDF
// lands upright at the corner of the printable area the queue reports
// (0.25 in from the left, 0.5 in from the top of its description), at its
// own size, where no margin cuts it: every word of it stands where the PDF
// printer's card-sized page has it, moved by that corner, and a gradient
// band along the card's top and left edges is there whole, as the PDF
// printer draws it.
TEST_F(BadgeOfficeDay, ACardOnALetterQueueLandsUprightInsideThePrintableAreaAtItsSize)
{
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    const QString queue = QStringLiteral("OfficeLetter");
    ASSERT_EQ(scheduler.addPpdQueue(queue, socket.uri(), printTest::letterAndA4Ppd(QStringLiteral("Office PDF"))),
              QString());

    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    addText(w, QStringLiteral("2027-06-30"), {1700, 1500}, {3300, 2000});
    {
        // The band: dark blue to light red, left to right, along the top.
        clsRectangle band;
        band.setLeft(0);
        band.setTop(0);
        band.setWidth(3375);
        band.setHeight(400);
        band.getFillProperties().setFillStyle(1);
        band.getFillProperties().getGradientProperties().setGradientType(0);
        band.getFillProperties().getGradientProperties().setStartColor(0x800000);
        band.getFillProperties().getGradientProperties().setEndColor(0x8080FF);
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otRectangle, &band);
        clsCollDesigns::ofDocument(*w->getDocumentData())
            ->getCurrentDesign()
            ->getLayers(DesignSide::front)
            ->getLayerItem(1)
            ->getObjects()
            ->addObject(object);
    }

    const QString pdf = appData() + QStringLiteral("/card.pdf");
    printOn(clsPrinter::pdfPrinterName(), pdf);
    const PdfLayout card(pdf);
    // The front, then the back of the two-sided card.
    ASSERT_EQ(card.pages.size(), 2);
    EXPECT_NEAR(card.pages[0].width(), 243, 0.5);
    EXPECT_NEAR(card.pages[0].height(), 153, 0.5);

    printOn(queue);
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    const QString job = appData() + QStringLiteral("/job.pdf");
    {
        QFile f(job);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(socket.jobs().front());
    }
    const PdfLayout sheet(job);
    ASSERT_EQ(sheet.pages.size(), 2);
    EXPECT_NEAR(sheet.pages[0].width(), 612, 0.5);
    EXPECT_NEAR(sheet.pages[0].height(), 792, 0.5);
    // The printable area's corner, in points.
    const QPointF corner(18, 36);
    for (const QString& word : {QStringLiteral("Anna"), QStringLiteral("2027-06-30")}) {
        SCOPED_TRACE(word.toStdString());
        const QRectF expected = card.box(0, word);
        const QRectF printed = sheet.box(0, word);
        ASSERT_FALSE(expected.isEmpty());
        ASSERT_FALSE(printed.isEmpty()) << "the word is not on the sheet";
        EXPECT_NEAR(printed.left(), expected.left() + corner.x(), 1.0);
        EXPECT_NEAR(printed.top(), expected.top() + corner.y(), 1.0);
        EXPECT_NEAR(printed.width(), expected.width(), 1.0);
        EXPECT_NEAR(printed.height(), expected.height(), 1.0);
    }

    // The band's pixels on the sheet, at the card's place, are the PDF
    // card's: none is left white, none is shifted.
    const QImage cardPicture = pdfPicture(pdf);
    const QImage sheetPicture = pdfPicture(job);
    ASSERT_FALSE(cardPicture.isNull());
    ASSERT_FALSE(sheetPicture.isNull());
    const QPoint offset(qRound(corner.x() * 100 / 72), qRound(corner.y() * 100 / 72));
    const int bandHeight = 40; // 0.4 in at 100 dots an inch
    int differing = 0;
    int white = 0;
    int looked = 0;
    for (int y = 2; y < bandHeight - 2; ++y)
        for (int x = 2; x < cardPicture.width() - 2; ++x) {
            const QColor expected = cardPicture.pixelColor(x, y);
            const QColor printed = sheetPicture.pixelColor(x + offset.x(), y + offset.y());
            ++looked;
            if (printed.lightness() > 250)
                ++white;
            if (std::abs(expected.red() - printed.red()) > 24 || std::abs(expected.green() - printed.green()) > 24
                || std::abs(expected.blue() - printed.blue()) > 24)
                ++differing;
        }
    EXPECT_EQ(white, 0) << "of " << looked << " pixels of the band";
    EXPECT_LT(differing, looked / 50) << "of " << looked << " pixels of the band";
}

// No key is held by two actions of the designer's window, with two designs
// open (each document window has its own window menu), nor of Database
// Setup; Ctrl+W closes the active design.
TEST_F(BadgeOfficeDay, EveryShortcutOfAWindowIsHeldOnce)
{
    ASSERT_TRUE(newCard());
    frmOUDoc* second = newCard();
    ASSERT_TRUE(second);
    ASSERT_EQ(main->documentWindows().size(), 2);
    const QMap<QString, QStringList> held = shortcutsHeld(main);
    EXPECT_EQ(held.value(QStringLiteral("Ctrl+W")), QStringList{QStringLiteral("FileClose")});
    EXPECT_EQ(shortcutsHeldTwice(main).join(u'\n').toStdString(), "");
    inDatabaseSetupWindow(
        [](frmDBSetup* setup) { EXPECT_EQ(shortcutsHeldTwice(setup).join(u'\n').toStdString(), ""); });

    QApplication::setActiveWindow(main);
    second->markSaved();
    QTest::keyClick(second->surface(), Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(main->documentWindows().size(), 1);
}

// A PDF printed into a folder that cannot be written says only what failed,
// on which file, in the user's language; the Print dialog stays open with
// the copies the user chose, and prints once the folder takes files.
TEST_F(BadgeOfficeDay, AFailedPrintSaysWhatFailedAndKeepsThePrintDialogOpen)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    const QString pdf = pdfInALockedFolder();
    ASSERT_FALSE(pdf.isEmpty());
    WithoutFileRights asAUser;
    modMessageBox::recorder().clear();
    bool keptOpen = false;
    int copiesKept = 0;
    whenModalShows([&](QWidget* print) {
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        auto* copies = print->findChild<QSpinBox*>(QStringLiteral("jSpinText_Copies"));
        auto* button = print->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        ASSERT_TRUE(printers && copies && button);
        ASSERT_TRUE(choosePrinterByKeys(printers, clsPrinter::pdfPrinterName()));
        copies->setValue(3);
        answerPdfFileDialog(pdf);
        QTest::mouseClick(button, Qt::LeftButton);
        keptOpen = print->isVisible();
        copiesKept = copies->value();
        if (print->isVisible())
            QTest::mouseClick(print->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    click("tlbMenuOptions", "PRINT");
    EXPECT_TRUE(keptOpen);
    EXPECT_EQ(copiesKept, 3);
    ASSERT_EQ(shown().size(), 1u);
    const QString text = shown().front().text;
    EXPECT_FALSE(text.contains(QStringLiteral("Error in"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("482"))) << text.toStdString();
    EXPECT_TRUE(text.startsWith(modCatalogue::text(modPrintTexts::key::printJobFailed, {QString()})))
        << text.toStdString();
    EXPECT_TRUE(text.contains(pdf)) << text.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

// The Print Progress window and the message of a failed job open over the
// Print dialog that started the job, not at the screen's corner.
TEST_F(BadgeOfficeDay, TheProgressAndAFailedJobsMessageOpenOverThePrintDialog)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    const QString pdf = pdfInALockedFolder();
    ASSERT_FALSE(pdf.isEmpty());
    WithoutFileRights asAUser;
    modMessageBox::setService(std::make_shared<clsQtMessageBox>());
    const auto recorded = qScopeGuard([] { modMessageBox::setService(nullptr); });
    main->resize(700, 500);
    main->move(20, 20);

    QRect printDialog;
    QRect progress;
    QRect message;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            if (top->objectName() == QStringLiteral("frmPrintProgress") && progress.isNull())
                progress = top->frameGeometry();
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                message = box->frameGeometry();
                box->button(QMessageBox::Ok)->click();
            }
        }
    });
    whenModalShows([&](QWidget* print) {
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        auto* button = print->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        ASSERT_TRUE(printers && button);
        ASSERT_TRUE(choosePrinterByKeys(printers, clsPrinter::pdfPrinterName()));
        printDialog = print->frameGeometry();
        answerPdfFileDialog(pdf);
        watch.start();
        QTest::mouseClick(button, Qt::LeftButton);
        watch.stop();
        if (print->isVisible())
            QTest::mouseClick(print->findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
    });
    click("tlbMenuOptions", "PRINT");
    ASSERT_FALSE(printDialog.isNull());
    ASSERT_FALSE(progress.isNull()) << "no Print Progress window";
    ASSERT_FALSE(message.isNull()) << "no message";
    const auto distance = [](QPoint a, QPoint b) { return (a - b).manhattanLength(); };
    EXPECT_LT(distance(progress.center(), printDialog.center()), 40)
        << progress.x() << "," << progress.y() << " over " << printDialog.x() << "," << printDialog.y();
    EXPECT_LT(distance(message.center(), printDialog.center()), 40)
        << message.x() << "," << message.y() << " over " << printDialog.x() << "," << printDialog.y();
}

// Each new object's property dialog shows its whole row of tabs, without
// scroll arrows, and fits the screen.
TEST_F(BadgeOfficeDay, PropertyDialogsShowTheirTabsWhole)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    for (const char* tool : {"TEXT", "BARCODE", "BARCODE 2D"}) {
        SCOPED_TRACE(tool);
        bool seen = false;
        whenModalShows([&](QWidget* dialog) {
            seen = true;
            auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
            EXPECT_TRUE(tabs);
            if (tabs) {
                for (QToolButton* arrow : tabs->tabBar()->findChildren<QToolButton*>())
                    EXPECT_FALSE(arrow->isVisible()) << "the tab row scrolls";
                EXPECT_GE(tabs->tabBar()->width(), tabs->tabBar()->sizeHint().width());
            }
            EXPECT_LE(dialog->width(), 1366);
            EXPECT_LE(dialog->height(), 768);
            if (auto* cancel = dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel")))
                QTest::mouseClick(cancel, Qt::LeftButton);
            if (dialog->isVisible())
                dialog->close();
        });
        click("tlbToolboxObjects", tool);
        drag(w, {300, 300}, {1500, 1200});
        QApplication::processEvents();
        EXPECT_TRUE(seen);
    }
}

// A width typed into the property bar and confirmed with Enter gives the
// keys back to the design: Ctrl+X then cuts the selected object, not the
// box's text.
TEST_F(BadgeOfficeDay, EnterInAPropertyBarBoxGivesTheKeysBackToTheDesign)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    click("tlbToolboxObjects", "RECTANGLE");
    drag(w, {300, 300}, {1500, 1200});
    QApplication::processEvents();
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 1);
    ASSERT_EQ(w->selectedCount(), 1);
    auto* width = main->findChild<QLineEdit*>(QStringLiteral("txtWidth"));
    ASSERT_TRUE(width && width->isEnabled());
    QApplication::setActiveWindow(main);
    width->setFocus();
    width->selectAll();
    QTest::keyClicks(width, QLocale().toString(1.5, 'f', 1));
    QTest::keyClick(width, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getObjectItem(1)->getBoundingBox()->getWidth(), 1500);
    QWidget* focused = QApplication::focusWidget();
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused, w->surface()) << focused->objectName().toStdString();
    const QString typed = width->text();
    QTest::keyClick(focused, Qt::Key_X, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 0);
    EXPECT_FALSE(typed.isEmpty());
}

// Select All acts where the user is: in a box of the property bar it
// selects the box's text, by Ctrl+A as from the Edit menu; on the design
// it selects every object. A box that becomes disabled while the user is
// in it (the selection emptied, the objects locked) gives the keys to the
// design.
TEST_F(BadgeOfficeDay, SelectAllSelectsTheTextOfTheBoxTheUserIsInElseEveryObject)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    addText(w, QStringLiteral("Anna"), {150, 150}, {1600, 550});
    addText(w, QStringLiteral("Bram"), {150, 1150}, {1600, 1550});
    click("tlbToolboxObjects", "POINTER");
    QApplication::processEvents();
    ASSERT_EQ(w->getCurrentLayer()->getObjects()->getNumberOfObjects(), 2);
    ASSERT_EQ(w->selectedCount(), 1);
    QApplication::setActiveWindow(main);
    auto* width = main->findChild<QLineEdit*>(QStringLiteral("txtWidth"));
    ASSERT_TRUE(width && width->isEnabled());
    QAction* selectAll = main->action(QStringLiteral("EditSelectAll"));
    ASSERT_TRUE(selectAll);
    const auto ctrlA = [] {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_TRUE(focused);
        QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
        QApplication::processEvents();
    };

    width->setFocus();
    width->deselect();
    ctrlA();
    EXPECT_EQ(width->selectedText(), width->text());
    EXPECT_EQ(w->selectedCount(), 1);
    width->deselect();
    selectAll->trigger();
    EXPECT_EQ(width->selectedText(), width->text()) << "Edit > Select All";
    EXPECT_EQ(w->selectedCount(), 1) << "Edit > Select All";

    // The box disabled while the user is in it: nothing selected, then the
    // objects locked, from the Edit menu.
    for (const char* command : {"EditUnSelectAll", "EditLockObjects"}) {
        SCOPED_TRACE(command);
        main->action(QStringLiteral("EditUnSelectAll"))->trigger();
        QTest::mouseClick(w->surface(), Qt::LeftButton, Qt::NoModifier, w->surface()->milsToPixels(800, 300).toPoint());
        QApplication::processEvents();
        ASSERT_EQ(w->selectedCount(), 1);
        ASSERT_TRUE(width->isEnabled());
        width->setFocus();
        main->action(QString::fromLatin1(command))->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(width->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), w->surface());
        ctrlA();
        EXPECT_EQ(w->selectedCount(), 2);
    }
}

// A 2D symbol's width or height typed into the property bar. With its
// module size Auto the symbol is sized by its box: the typed size takes, to
// a whole module (a Data Matrix symbol's square modules follow its width,
// so its height follows too). With a Fixed module size its size follows
// its module width and data: the size stays and the bar says why. Either
// way the box shows the size the symbol has.
TEST_F(BadgeOfficeDay, ASizeTypedForA2DSymbolTakesWhenItsModuleSizeIsAuto)
{
    struct Case {
        const char* name;
        int symbology; // 0 PDF417, 1 Data Matrix
        bool autoSize;
        const char* box;
        bool takes;
    };
    const Case cases[] = {
        {"PDF417, Auto, width", 0, true, "txtWidth", true},
        {"PDF417, Auto, height", 0, true, "txtHeight", true},
        {"Data Matrix, Auto, width", 1, true, "txtWidth", true},
        {"Data Matrix, Auto, height", 1, true, "txtHeight", true},
        {"PDF417, Fixed, width", 0, false, "txtWidth", false},
        {"Data Matrix, Fixed, height", 1, false, "txtHeight", false},
    };
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenDialogShows<frmBarcode2d>([&c](frmBarcode2d* d) {
            d->lstSymbology->setCurrentIndex(c.symbology);
            (c.autoSize ? d->optAutoModuleSize : d->optFixedModuleSize)->click();
            d->cmdOK->click();
        });
        click("tlbToolboxObjects", "BARCODE 2D");
        drag(w, {300, 300}, {1100, 1100});
        QApplication::processEvents();
        ASSERT_EQ(w->selectedCount(), 1);
        const ObjectPtr symbol = w->getSelectedObjects()->getObjectItem(1);
        const bool width = QByteArray(c.box) == "txtWidth";
        const auto size = [&] {
            return width ? symbol->getBoundingBox()->getWidth() : symbol->getBoundingBox()->getHeight();
        };
        const int32_t before = size();
        const int32_t otherBefore = width ? symbol->getBoundingBox()->getHeight() : symbol->getBoundingBox()->getWidth();
        auto* box = main->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_TRUE(box && box->isEnabled());
        // Half as large again, in inches.
        const double typed = std::round(before * 1.5 / 10.0) / 100.0;
        modMessageBox::recorder().clear();
        QApplication::setActiveWindow(main);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QLocale().toString(typed, 'f', 2));
        QTest::keyClick(box, Qt::Key_Return);
        QApplication::processEvents();
        if (c.takes) {
            EXPECT_NEAR(size(), typed * 1000.0, typed * 1000.0 * 0.05);
            EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        } else {
            EXPECT_EQ(size(), before);
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown().front().text, modCatalogue::text(modDesignerMain::key::sizeFollowsContents));
        }
        if (c.symbology == 1)
            EXPECT_EQ(symbol->getBoundingBox()->getWidth(), symbol->getBoundingBox()->getHeight());
        else
            EXPECT_EQ(width ? symbol->getBoundingBox()->getHeight() : symbol->getBoundingBox()->getWidth(), otherBefore);
        EXPECT_NEAR(QLocale().toDouble(box->text()) * 1000.0, size(), 5.0) << box->text().toStdString();
    }
}

// The controls of a window a 1024 x 768 screen cannot show whole: each
// shown field, button and box must lie inside the window and inside every
// frame around it.
QStringList cutControls(QWidget* window)
{
    QStringList cut;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || qobject_cast<QScrollBar*>(w) || w->width() <= 1)
            continue;
        if (!qobject_cast<QLineEdit*>(w) && !qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w)
            && !qobject_cast<QAbstractSpinBox*>(w))
            continue;
        const QRect shown = w->visibleRegion().boundingRect();
        if (shown != w->rect())
            cut << w->objectName() + QStringLiteral(" shows %1x%2 of %3x%4")
                                         .arg(shown.width())
                                         .arg(shown.height())
                                         .arg(w->width())
                                         .arg(w->height());
    }
    return cut;
}

// Database Setup over a table of many columns opens at a size that shows
// its record form's fields whole and fits a 1024 x 768 screen: in a longer
// language its toolbar row takes two rows rather than widening the window.
TEST_F(BadgeOfficeDay, DatabaseSetupOpensShowingItsFieldsWhole)
{
    const QString path = appData() + QStringLiteral("/staff.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("staff"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Staff (ID INTEGER PRIMARY KEY, FirstName TEXT, LastName TEXT, "
                                          "Department TEXT, JobTitle TEXT, DateOfBirth DATE, Email TEXT, Phone TEXT, "
                                          "Photo BLOB)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Staff VALUES (1, 'Anna', 'Bakker', 'Front Office', 'Clerk', "
                                          "'1985-03-14', 'anna@example.org', '555-0100', NULL)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("staff"));
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* session = w->getDocumentData()->getZDOSession().get();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(path);
    session->getCommand()->setLinkedTable(QStringLiteral("Staff"));
    ASSERT_TRUE(session->synchronize(false));
    // In each language the program offers, its texts drawn in its own
    // script and length.
    const auto english = qScopeGuard([] { modL10::clearStrings(); modL10::openLanguageDatabase(0); });
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        modL10::clearStrings();
        modL10::openLanguageDatabase(language);
        QSize opened;
        QStringList cutInForm;
        inDatabaseSetupWindow([&](frmDBSetup* setup) {
            opened = setup->size();
            QTest::mouseClick(setup->editor()->jDBView1->cmdSingleView, Qt::LeftButton);
            QApplication::processEvents();
            cutInForm = cutControls(setup);
        });
        EXPECT_LE(opened.width(), 1024);
        EXPECT_LE(opened.height(), 768 - 40);
        EXPECT_EQ(cutInForm.join(u'\n').toStdString(), "") << opened.width() << "x" << opened.height();
    }
}

} // namespace
