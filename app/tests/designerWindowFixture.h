#pragma once
// Tessary's designer started as the program starts, on fresh application
// data whose company is made ready for design, with the helpers a user's
// clicks and drags need.
#include "app/modMainCommon.h"
#include "app/tests/designReadyCompany.h"
#include "app/modMainTessarySuite.h"
#include "app/tests/programRun.h"
#include "designer/dialogs/frmBarcode.h"
#include "designer/dialogs/frmImage.h"
#include "designer/dialogs/frmTextField.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/panels/jRTF.h"
#include "designer/main/frmMain.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsDocument.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDORecordset.h"
#include "platform/rtf/rtfWriter.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "records/source/frmDBSetup.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/databases/infLoginAccounts.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "widgets/controls/jMessage.h"
#include "visitor/store/modVisitorStores.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>
#include <QToolBar>

// Plain text in Arial of that size, as a text object stores its text.
inline QString plainTextRtf(const QString& text, int points = 12)
{
    rtf::CharFormat f;
    f.fontName = QStringLiteral("Arial");
    f.points = points;
    return rtf::write(rtf::Document::fromPlainText(text, f, rtf::alignLeft));
}

class DesignerWindowFixture : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modMainTessarySuite::registerProgram();
        designReadyCompany::readyBeforeMainWindow();
        ASSERT_TRUE(modMainCommon::Main());
        main = frmMain::instance();
        ASSERT_TRUE(main);
        ASSERT_FALSE(main->isBannerShown()) << main->getMessageX()->getMessage().toStdString();
        // The Tip of the Day and the welcome screen would open at the first
        // activation.
        if (auto local = modApp::getPrdLocal()) {
            local->getOptionsShowDialogs()->setShowTipsDialog(false);
            local->getOptionsShowDialogs()->setShowWelcomeDialog(false);
        }
    }
    void TearDown() override
    {
        // A design a test left changed would ask to be saved, and Yes (the
        // question's default) opens a Save As dialog nobody answers.
        programRun::takeOpenDesignsAsSaved();
        programRun::end();
        FreshAppData::TearDown();
    }

    // Clicks the button of a toolbar command; it must be there and enabled.
    void click(const char* toolbar, const char* key)
    {
        QToolBar* bar = main->toolbar(QString::fromLatin1(toolbar));
        ASSERT_TRUE(bar) << toolbar;
        QAction* a = main->action(QString::fromLatin1(key));
        ASSERT_TRUE(a) << key;
        QWidget* button = bar->widgetForAction(a);
        ASSERT_TRUE(button) << key;
        ASSERT_TRUE(button->isEnabled()) << key;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // New opens the new-document wizard; Finish takes its default stock.
    void clickNew()
    {
        whenModalShows([](QWidget* modal) {
            auto* finish = modal->findChild<QPushButton*>(QStringLiteral("cmdFinish"));
            ASSERT_TRUE(finish);
            QTest::mouseClick(finish, Qt::LeftButton);
        });
        click("tlbMenuOptions", "NEW");
        QApplication::processEvents();
    }

    // Answers the next file dialog with a name (choosing the filter entry,
    // 1-based, when given, and showing the dialog to look first), then runs
    // what follows.
    static void answerFile(const QString& path, std::function<void()> then = {}, int filter = 0,
                           std::function<void(frmCommonDialog*)> look = {})
    {
        whenModalShows([path, then, filter, look](QWidget* modal) {
            auto* dialog = qobject_cast<frmCommonDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (look)
                look(dialog);
            dialog->setDirectory(QFileInfo(path).absolutePath());
            if (filter > 0 && filter <= dialog->nameFilters().size())
                dialog->selectNameFilter(dialog->nameFilters().at(filter - 1));
            QApplication::processEvents();
            dialog->fileNameBox()->setText(QFileInfo(path).fileName());
            QApplication::processEvents();
            QMetaObject::invokeMethod(dialog, "accept");
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the file dialog refused " << path.toStdString();
                dialog->reject();
            } else if (then) {
                then();
            }
        });
    }

    // Drags with the current tool from one point to another, in mils.
    void drag(frmOUDoc* w, QPoint from, QPoint to)
    {
        jDesignSurface* s = w->surface();
        const QPoint a = s->milsToPixels(from.x(), from.y()).toPoint();
        const QPoint b = s->milsToPixels(to.x(), to.y()).toPoint();
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, a);
        QTest::mouseMove(s, (a + b) / 2);
        QTest::mouseMove(s, b);
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, b);
    }

    // A new text, barcode or picture shows its dialog before it is added: the next
    // one is answered with Ok (a text typed first, since a blank one
    // cannot be confirmed).
    static void acceptNewObjectDialog(const char* tool)
    {
        const QByteArray kind(tool);
        if (kind == "TEXT")
            whenDialogShows<frmTextField>([](frmTextField* d) {
                auto* editor = d->jRTF1->findChild<QTextEdit*>();
                ASSERT_TRUE(editor);
                QTest::keyClicks(editor, QStringLiteral("Card"));
                d->cmdOK->click();
            });
        else if (kind == "BARCODE")
            whenDialogShows<frmBarcode>([](frmBarcode* d) { d->cmdOK->click(); });
        else if (kind == "IMAGE")
            whenDialogShows<frmImage>([](frmImage* d) { d->cmdOK->click(); });
    }

    // A user in one new group (named as given) whose roles allow only the
    // ones listed, with access to this terminal's location; the account, or
    // nullptr after a failure.
    static AdminAccUserPtr addUser(const QString& userName, const QString& password, const QString& groupName,
                                   std::initializer_list<Role> roles)
    {
        const auto acc = modVisitorStores::accounts();
        EXPECT_TRUE(acc);
        if (!acc)
            return nullptr;
        clsAdminAccFunctionalGroup group;
        group.setName(groupName);
        group.getRoles().denyAll();
        for (Role role : roles)
            group.getRoles().setAllowed(role, true);
        EXPECT_TRUE(acc->addFunctionalGroup(group)) << acc->lastError().toStdString();
        // The group may work at this terminal's location.
        designReadyCompany::openLocationTo(group.getID());
        clsAdminAccUser user;
        user.setUserName(userName);
        user.setPassword(modPasswordHash::hashPassword(password));
        EXPECT_TRUE(acc->addUserWithGroups(user, {group.getID()})) << acc->lastError().toStdString();
        const AdminAccUserPtr account = modLoginAccounts::service().getUserAccount(userName);
        EXPECT_TRUE(account);
        return account;
    }

    // A user "clerk" in one new group (named as given) whose roles allow
    // only Design logs in; the account, or nullptr after a failure.
    static AdminAccUserPtr logInDesignerOnly(const QString& groupName)
    {
        const AdminAccUserPtr account =
            addUser(QStringLiteral("clerk"), QStringLiteral("pen"), groupName, {Role::Design});
        if (account)
            modApp::setAdminAccUser(account);
        return account;
    }

    // Database Setup opened from the menu: `work` runs on the window, then
    // its Close button is clicked.
    void inDatabaseSetupWindow(const std::function<void(frmDBSetup*)>& work)
    {
        bool shown = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            shown = true;
            work(setup);
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(shown) << "Database Setup";
    }

    // Chooses a printer in the Print dialog's list with the arrow keys, as
    // a keyboard user does; false when the list does not offer it.
    static bool choosePrinterByKeys(QComboBox* printers, const QString& name)
    {
        printers->setFocus();
        const int index = printers->findText(name);
        for (int guard = 0; index >= 0 && printers->currentIndex() != index && guard < 200; ++guard)
            QTest::keyClick(printers, printers->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
        return index >= 0;
    }
    static bool choosePdfPrinterByKeys(QComboBox* printers)
    {
        return choosePrinterByKeys(printers, clsPrinter::pdfPrinterName());
    }

    // A new card from the toolbar's New, the wizard's default stock taken,
    // in a window large enough to show it.
    frmOUDoc* newCard()
    {
        main->show();
        main->resize(1200, 900);
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        QApplication::processEvents();
        return w;
    }

    // A text box drawn with the text tool, its dialog answered with the text.
    void addText(frmOUDoc* w, const QString& text, QPoint from, QPoint to)
    {
        click("tlbToolboxObjects", "TEXT");
        whenDialogShows<frmTextField>([text](frmTextField* d) {
            auto* editor = d->jRTF1->findChild<QTextEdit*>();
            ASSERT_TRUE(editor);
            QTest::keyClicks(editor, text);
            d->cmdOK->click();
        });
        drag(w, from, to);
    }

    // Names the PDF file in the file dialog that Print opens next.
    static void answerPdfFileDialog(const QString& pdf)
    {
        whenDialogShows<frmCommonDialog>([pdf](frmCommonDialog* files) {
            files->setDirectory(QFileInfo(pdf).absolutePath());
            QApplication::processEvents();
            files->fileNameBox()->setText(QFileInfo(pdf).fileName());
            QMetaObject::invokeMethod(files, "accept");
        });
    }

    // In the Print dialog now showing: the PDF printer chosen, `choose`
    // run, then Print with the file named in the dialog Print opens.
    static void printToPdf(QWidget* print, const QString& pdf, const std::function<void(QWidget*)>& choose)
    {
        auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
        auto* button = print->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
        ASSERT_TRUE(printers && button);
        ASSERT_TRUE(choosePdfPrinterByKeys(printers));
        choose(print);
        answerPdfFileDialog(pdf);
        QTest::mouseClick(button, Qt::LeftButton);
        if (print->isVisible()) {
            ADD_FAILURE() << "the Print dialog stayed open";
            print->close();
        }
    }

    // Prints every record of the design's table to the PDF file, a card
    // each, through the Print dialog: the PDF printer chosen in its list,
    // the file named in the file dialog that Print opens. The card's front
    // only (Print Options' Print Side), one page a record, though a card
    // from the wizard is two-sided.
    void printEveryRecordToPdf(frmOUDoc* w, const QString& pdf)
    {
        const auto records = w->getDocumentData()->getSessionRecordset();
        EXPECT_TRUE(records);
        if (!records)
            return;
        if (const auto settings = clsPrinterSettings::ofDocument(*w->getDocumentData()))
            settings->setPrintSide(PrintSide::front);
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(1, records->getRecordCount());
        bool printed = false;
        whenModalShows([&](QWidget* print) {
            auto* printers = print->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            auto* button = print->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
            if (printers && button) {
                choosePdfPrinterByKeys(printers);
                answerPdfFileDialog(pdf);
                QTest::mouseClick(button, Qt::LeftButton);
                printed = true;
            }
            if (print->isVisible())
                print->close();
        });
        click("tlbMenuOptions", "PRINT");
        EXPECT_TRUE(printed) << "the Print dialog";
    }

    frmMain* main = nullptr;
};
