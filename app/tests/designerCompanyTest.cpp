// The designer's company commands as a user runs them from Tessary's menus:
// File > Log Out and the Admin menu's company files, Company Setup and
// Local Settings, with the menu states that follow each change of company.
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"

#include "core/files/modFilePathsCommon.h"
#include "shell/startup/modFilePathsProgram.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "document/clsDocument.h"
#include "designer/files/modDesignerFiles.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/startup/frmLogin.h"
#include "shell/startup/infShellServices.h"
#include "texts/infMessageBox.h"
#include "texts/modServices.h"
#include "visitor/company/modFileCompany.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {

class DesignerCompany : public DesignerWindowFixture {
protected:
    void TearDown() override
    {
        m_login.stop();
        modFileCompany::setBrowser({});
        DesignerWindowFixture::TearDown();
    }

    void trigger(const char* name)
    {
        QAction* a = main->action(QString::fromLatin1(name));
        ASSERT_TRUE(a) << name;
        a->trigger();
        // The invitation to set up accounts follows an opened company
        // without waiting; this user declines it.
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* invitation = qobject_cast<frmAuthorizationSetupInvitation*>(top); invitation && invitation->isVisible())
                invitation->cmdNo->click();
        QApplication::processEvents();
    }

    bool enabled(const char* name) const { return main->action(QString::fromLatin1(name))->isEnabled(); }

    // Closes every modal window as soon as it shows, counting them, until
    // the timer returned is stopped.
    QTimer* closeEveryModal(int& shown)
    {
        auto* watch = new QTimer(main);
        QObject::connect(watch, &QTimer::timeout, [&shown] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++shown;
                modal->close();
            }
        });
        watch->start(5);
        return watch;
    }

    static QString loadedCompany()
    {
        return modFileCompany::isCompanyLoaded() ? modFilePathsCommon::getAdminDBPath() : QString();
    }

    static void runSql(const QString& file, const QStringList& statements, const QVariantList& values = {})
    {
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("designerCompany"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            for (const QString& sql : statements) {
                QSqlQuery q(db);
                ASSERT_TRUE(q.prepare(sql)) << sql.toStdString();
                for (const QVariant& v : values)
                    q.addBindValue(v);
                ASSERT_TRUE(q.exec()) << sql.toStdString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("designerCompany"));
    }

    // The login dialog, whenever it shows, is answered with these (an empty
    // user name cancels it); logins counts the times it showed.
    void scriptLogin(const QString& user, const QString& password)
    {
        m_login.setInterval(5);
        QObject::disconnect(&m_login, nullptr, nullptr, nullptr);
        QObject::connect(&m_login, &QTimer::timeout, [this, user, password] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<frmLogin*>(top); dialog && dialog->isVisible()) {
                    ++logins;
                    if (user.isEmpty()) {
                        dialog->cmdCancel->click();
                        continue;
                    }
                    dialog->txtUserName->setText(user);
                    dialog->txtPassword->setText(password);
                    dialog->cmdOK->click();
                }
        });
        m_login.start();
    }

    frmOUDoc* openModifiedCard()
    {
        clsDocument card;
        EXPECT_TRUE(modDesignerFiles::makeBlankCard(card));
        frmOUDoc* w = main->addDocumentWindow(card, true);
        if (w)
            w->markNeedToSave();
        return w;
    }

    int logins = 0;
    QTimer m_login;
};

// New, Close, Open Last, Save As, Open, Company Setup and Local Settings
// from the Admin menu, each followed by the menu states of the company it
// leaves open (or of none).
TEST_F(DesignerCompany, TheAdminMenuCreatesClosesOpensAndCopiesCompanies)
{
    const QString sample = loadedCompany();
    ASSERT_FALSE(sample.isEmpty());
    const QString created = appData() + QStringLiteral("/Card Office.kvn");
    const QString copy = appData() + QStringLiteral("/Card Office copy.kvn");
    modFileCompany::setBrowser({[created] { return created; }, [sample] { return sample; },
                                [&] { return QFile::exists(created) ? copy : created; }, {}});
    // The window's first activation runs on the ready company, whose
    // location turns its dialogs off; a new company has no preferences for
    // that location and would show them.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWaitForDefaultMs));
    QApplication::processEvents();

    // New: the company is created from the master file and opened; its
    // setup is declined.
    modMessageBox::recorder().queueReply(mb::No);
    trigger("mnuAdminNew");
    ASSERT_TRUE(QFile::exists(created));
    EXPECT_EQ(loadedCompany(), created);
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));

    const auto expectMenus = [this](bool company) {
        for (const char* item : {"mnuAdminClose", "mnuAdminSaveAs", "mnuAdminSetup", "mnuAdminLocalSettings",
                                 "mnuFileLogOut", "mnuOptions"})
            EXPECT_EQ(enabled(item), company) << item;
        // A new company has no location yet: its banner keeps designs from
        // opening behind it.
        for (const char* item : {"FileNew", "FileOpen"})
            EXPECT_EQ(enabled(item), company && !main->isBannerShown()) << item;
        EXPECT_EQ(enabled("mnuAdminOpenLast"), !company);
        for (const char* item : {"mnuAdminOpen", "mnuAdminOpenSample"})
            EXPECT_TRUE(enabled(item)) << item;
        EXPECT_TRUE(main->action(QStringLiteral("mnuAdminOpen"))->isVisible());
        EXPECT_EQ(main->action(QStringLiteral("mnuAdminSetup"))->isVisible(), company);
    };
    expectMenus(true);

    // Close: an open design without changes closes with the company.
    clsDocument card;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(card));
    ASSERT_TRUE(main->addDocumentWindow(card, true));
    modMessageBox::recorder().clear();
    trigger("mnuAdminClose");
    EXPECT_EQ(loadedCompany(), QString());
    EXPECT_EQ(main->openDocumentWindowCount(), 0);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    {
        SCOPED_TRACE("no company");
        expectMenus(false);
    }

    // Open Last takes the company just closed.
    trigger("mnuAdminOpenLast");
    EXPECT_EQ(loadedCompany(), created);
    {
        SCOPED_TRACE("opened again");
        expectMenus(true);
    }

    // Save As copies it and goes on in the copy.
    trigger("mnuAdminSaveAs");
    ASSERT_TRUE(QFile::exists(copy));
    EXPECT_EQ(loadedCompany(), copy);

    // Open Sample and Open take the browsed files.
    trigger("mnuAdminOpenSample");
    EXPECT_EQ(loadedCompany(), sample);
    trigger("mnuAdminOpen");
    EXPECT_EQ(loadedCompany(), created);

    // Company Setup opens over the designer and closes.
    bool setupShown = false;
    whenDialogShows<frmCompanySetup>([&setupShown](frmCompanySetup* d) {
        setupShown = true;
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    trigger("mnuAdminSetup");
    EXPECT_TRUE(setupShown);

    // Local Settings is the location choice alone; Save puts this
    // workstation at the chosen location.
    runSql(created, {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (5, 'Lobby')"),
                     QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (5, -1)")});
    const auto store = modApp::getRegistryDB()->getDBIApp();
    const int32_t before = store->readLocationID();
    bool cancelledShown = false;
    whenDialogShows<frmCompanyLocalSettings>([&cancelledShown](frmCompanyLocalSettings* d) {
        cancelledShown = true;
        EXPECT_FALSE(d->fraCategories->isVisible());
        EXPECT_FALSE(d->lsvCategories->isVisible());
        EXPECT_TRUE(d->cboCurrentLocation->isVisible());
        EXPECT_TRUE(d->cmdSave->isVisible());
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Lobby"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    trigger("mnuAdminLocalSettings");
    EXPECT_TRUE(cancelledShown);
    EXPECT_EQ(store->readLocationID(), before);
    whenDialogShows<frmCompanyLocalSettings>([](frmCompanyLocalSettings* d) {
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Lobby"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    trigger("mnuAdminLocalSettings");
    EXPECT_EQ(store->readLocationID(), 5);
    EXPECT_EQ(loadedCompany(), created);
    expectMenus(true);
}

// Log Out closes every design first: a cancelled save question cancels the
// whole command and the next attempt asks again; answered, the user is
// logged out and the login shown; a cancelled login ends the program.
TEST_F(DesignerCompany, LogOutClosesTheDesignsFirstAndCancelStopsIt)
{
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {modPasswordHash::hashPassword(QStringLiteral("ink"))});
    QPointer<frmOUDoc> card = openModifiedCard();
    ASSERT_TRUE(card);

    scriptLogin(QStringLiteral("Administrator"), QStringLiteral("ink"));
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Cancel);
    trigger("mnuFileLogOut");
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1U);
    EXPECT_TRUE(card) << "the cancelled question keeps the design open";
    EXPECT_EQ(logins, 0) << "nobody was logged out";
    EXPECT_TRUE(modApp::getAdminAccUser());

    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::No);
    trigger("mnuFileLogOut");
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1U) << "asked again";
    WAIT_FOR_TRUE(!card);
    EXPECT_EQ(logins, 1);
    ASSERT_TRUE(modApp::getAdminAccUser());
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    ASSERT_EQ(frmMain::instance(), main) << "the designer stays for the user who logged in";
    EXPECT_TRUE(enabled("mnuFileLogOut"));
    EXPECT_TRUE(enabled("FileNew"));

    scriptLogin(QString(), QString());
    const QPointer<frmMain> window(main);
    trigger("mnuFileLogOut");
    EXPECT_EQ(logins, 2);
    WAIT_FOR_TRUE(!window);
    main = nullptr;
}

// What the user who logs out chose in the session (the grid of new designs,
// the designs opened last) is written before the next user's record is read
// into the one held: logging in again finds it, and the next user starts
// from that user's own choices.
TEST_F(DesignerCompany, LogOutKeepsTheChoicesOfTheUserWhoLeaves)
{
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {modPasswordHash::hashPassword(QStringLiteral("ink"))});
    ASSERT_TRUE(addUser(QStringLiteral("clerk"), QStringLiteral("pen"), QStringLiteral("Designers"), {Role::Design}));
    const QString design = appData() + QStringLiteral("/Visitor badge.kvq");
    modApp::getPrdUser()->getOptionsGrid()->setGridSize(250);
    modApp::getPrdUser()->addFileToRecentFiles(design);

    scriptLogin(QStringLiteral("clerk"), QStringLiteral("pen"));
    trigger("mnuFileLogOut");
    ASSERT_EQ(logins, 1);
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("clerk"));
    EXPECT_EQ(modApp::getPrdUser()->getOptionsGrid()->getGridSize(), 100.0) << "the clerk's own grid";
    EXPECT_TRUE(modApp::getPrdUser()->getRecentFiles().isEmpty());

    scriptLogin(QStringLiteral("Administrator"), QStringLiteral("ink"));
    trigger("mnuFileLogOut");
    ASSERT_EQ(logins, 2);
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    EXPECT_EQ(modApp::getPrdUser()->getOptionsGrid()->getGridSize(), 250.0);
    EXPECT_EQ(modApp::getPrdUser()->getRecentFiles(), QStringList{design});
}

// The user who logs in after Log Out gets the designer anew, and one
// without the design right is told so and the program ends.
TEST_F(DesignerCompany, AfterLogOutAUserWithoutTheDesignRightIsRefused)
{
    ASSERT_TRUE(addUser(QStringLiteral("guest"), QStringLiteral("tea"), QStringLiteral("Guests"), {}));

    scriptLogin(QStringLiteral("guest"), QStringLiteral("tea"));
    modMessageBox::recorder().clear();
    const QPointer<frmMain> window(main);
    trigger("mnuFileLogOut");
    EXPECT_EQ(logins, 1);
    WAIT_FOR_TRUE(!window);
    main = nullptr;
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
    EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Design Interface Inaccessible"));
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("guest")))
        << modMessageBox::recorder().last().text.toStdString();
}

// New, Open and Open Sample check the design right themselves when they
// run, not only the window's first activation: for a user without it (here
// one who became the logged-in user while the designer stood open) each
// says so and opens no dialog and no design.
TEST_F(DesignerCompany, NewAndOpenRefuseAUserWithoutTheDesignRight)
{
    // The window's first activation is over, for the user who started it.
    ASSERT_TRUE(main);
    WAIT_FOR_TRUE(!main->isFirstActivationPending());
    const AdminAccUserPtr guest = addUser(QStringLiteral("guest"), QStringLiteral("tea"), QStringLiteral("Guests"), {});
    ASSERT_TRUE(guest);
    modApp::setAdminAccUser(guest);
    int dialogs = 0;
    QTimer* watch = closeEveryModal(dialogs);
    for (const char* item : {"FileNew", "FileOpen", "FileOpenSample"}) {
        SCOPED_TRACE(item);
        modMessageBox::recorder().clear();
        trigger(item);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_TRUE(main->documentWindows().isEmpty());
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Design Interface Inaccessible"));
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("guest")));
    }
    watch->stop();
    EXPECT_EQ(dialogs, 0);
}

// Admin > User Accounts opens on the logged-in user's row for a member of
// "Administrators"; for a user without the right, when the command runs
// all the same (the menu not yet refreshed for that user), it says so and
// opens no window.
TEST_F(DesignerCompany, UserAccountsOpensOnTheLoggedInAdministratorAndRefusesOthers)
{
    ASSERT_TRUE(main);
    WAIT_FOR_TRUE(!main->isFirstActivationPending());
    const AdminAccUserPtr keeper = addUser(QStringLiteral("keeper"), QStringLiteral("k-pass"), QStringLiteral("Keepers"), {});
    ASSERT_TRUE(keeper);
    const auto acc = modVisitorStores::accounts();
    clsAdminAccUser member;
    member.assignObject(acc->getUserFromID(keeper->getUserID(), false).get());
    ASSERT_TRUE(acc->modifyUserWithGroups(member, {1, acc->getFunctionalGroupFromName(QStringLiteral("Keepers"))->getID()}))
        << acc->lastError().toStdString();
    modApp::setAdminAccUser(modLoginAccounts::service().getUserAccount(QStringLiteral("keeper")));
    int32_t selected = -1;
    whenModalShows([&selected](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        selected = users->jAdminAccUserList1->selectedUserID();
        QTest::keyClick(users, Qt::Key_Escape);
    });
    trigger("mnuAdminUserAccounts");
    EXPECT_EQ(selected, keeper->getUserID());
    ASSERT_TRUE(modApp::getAdminAccUser());
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("keeper"));

    const AdminAccUserPtr guest = addUser(QStringLiteral("guest"), QStringLiteral("tea"), QStringLiteral("Guests"), {});
    ASSERT_TRUE(guest);
    modApp::setAdminAccUser(guest);
    int dialogs = 0;
    QTimer* watch = closeEveryModal(dialogs);
    modMessageBox::recorder().clear();
    trigger("mnuAdminUserAccounts");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    watch->stop();
    EXPECT_EQ(dialogs, 0);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("You are not allowed to change user accounts."));
}

// The Admin commands check the user's rights when they run, whatever
// started them: a user with the design right alone gets neither Company
// Setup nor Local Settings, may not configure this workstation's settings
// elsewhere, and neither creates, copies, opens nor closes a company.
TEST_F(DesignerCompany, TheAdminCommandsNeedTheirRights)
{
    const QString company = loadedCompany();
    const QString other = appData() + QStringLiteral("/Other.kvn");
    modFileCompany::setBrowser({[company] { return company; }, [company] { return company; }, [other] { return other; }, {}});
    const auto* rights = modServices::Service<infAccessRights>::get("test");
    ASSERT_TRUE(rights);
    EXPECT_TRUE(rights->mayConfigureLocalSettings()) << "the built-in Administrator";

    ASSERT_TRUE(logInDesignerOnly(QStringLiteral("Designers")));
    main->reloadUI();
    EXPECT_FALSE(rights->mayConfigureLocalSettings());
    for (const char* item : {"mnuAdminSetup", "mnuAdminLocalSettings", "mnuAdminNew", "mnuAdminSaveAs"})
        EXPECT_FALSE(main->action(QString::fromLatin1(item))->isVisible()) << item;

    int shown = 0;
    QTimer* watch = closeEveryModal(shown);
    for (const char* item : {"mnuAdminSetup", "mnuAdminLocalSettings", "mnuAdminNew", "mnuAdminSaveAs",
                             "mnuAdminClose", "mnuAdminOpen", "mnuAdminOpenSample"}) {
        SCOPED_TRACE(item);
        trigger(item);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(loadedCompany(), company);
        EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("clerk"));
    }
    watch->stop();
    EXPECT_EQ(shown, 0);
    EXPECT_FALSE(QFile::exists(other));
}

} // namespace
