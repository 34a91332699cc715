// The account windows as an administrator uses them in the visitor
// program: groups with their permissions, users with their groups and
// passwords, the refusals of the store shown with the dialog kept open,
// and the login that follows.
#include "testsupport/waitFor.h"
#include "app/modMainCommon.h"
#include "app/tests/anotherDesk.h"
#include "app/tests/keyboardDriving.h"
#include "dialogs/launcher/modDialogs.h"
#include "core/helpers/modLocale.h"
#include "app/modMainHalvern.h"
#include "app/tests/programRun.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/help/modHelp.h"
#include "shell/startup/frmLogin.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modTextsHost.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "windows/accounts/frmAdminAccGroupList.h"
#include "windows/accounts/frmAdminAccGroupSetup.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAdminAccUserSetup.h"
#include "windows/accounts/frmSecurityLog.h"
#include "visitor/accounts/clsStoreLoginAccounts.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "windows/accounts/jAdminAccFGList.h"
#include "windows/accounts/jAdminAccFGSelector.h"
#include "widgets/lists/jItemDescList.h"
#include "windows/accounts/jAdminAccRoles.h"
#include "windows/accounts/jAdminAccRolesTable.h"
#include "windows/accounts/jDaysSelector.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "windows/accounts/modVisitorWindows.h"
#include "windows/launcher/modWindowDialogs.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QProcess>
#include <QTableWidget>
#include <QTreeWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AccountWindows : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modMainHalvern::registerProgram();
        modMainCommon::ShellServices services;
        services.showLoginDialog = [] { return false; };
        services.showSplashScreen = [] {};
        modMainCommon::setShellServices(std::move(services));
        ASSERT_TRUE(modMainCommon::startup());
    }
    void TearDown() override
    {
        programRun::end();
        FreshAppData::TearDown();
    }

    // The clerk ("clerk", password "right", in no group), the Administrator's
    // password "admin-pw", and the login's waits between failures left out.
    static void addClerkAndAdministratorPassword(clsAdminAccUser& clerk, clsStoreLoginAccounts*& login)
    {
        const auto acc = modVisitorWindows::accountStore();
        ASSERT_TRUE(acc);
        clerk.setUserName(QStringLiteral("clerk"));
        clerk.setPassword(QStringLiteral("right"));
        ASSERT_TRUE(acc->addUserWithGroups(clerk, {})) << acc->lastError().toStdString();
        clsAdminAccUser admin = *acc->getUserFromID(1, false);
        admin.setPassword(QStringLiteral("admin-pw"));
        ASSERT_TRUE(acc->modifyUserWithGroups(admin, {1})) << acc->lastError().toStdString();
        login = dynamic_cast<clsStoreLoginAccounts*>(&modLoginAccounts::service());
        ASSERT_TRUE(login);
        login->setWaiter([](int) {});
    }

    static void check(QListWidget* list, const QString& text)
    {
        const auto items = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text.toStdString();
        items.first()->setCheckState(Qt::Checked);
    }

    static QStringList names(const jAdminAccFGList* list)
    {
        QStringList out;
        for (int r = 0; r < list->jItemDescList1->lsvItemDescs->topLevelItemCount(); ++r)
            out.append(list->jItemDescList1->lsvItemDescs->topLevelItem(r)->text(0));
        return out;
    }

    QStringList column(QTableWidget* grid, int c)
    {
        QStringList out;
        for (int r = 0; r < grid->rowCount(); ++r)
            out.append(grid->item(r, c)->text());
        return out;
    }

    // The company file as the sqlite3 shell dumps it.
    QString dumpedCompanyFile()
    {
        QProcess sqlite;
        sqlite.start(QStringLiteral("sqlite3"), {modFilePathsCommon::getAdminDBPath(), QStringLiteral(".dump")});
        EXPECT_TRUE(sqlite.waitForFinished(30000)) << "the sqlite3 shell (scripts/setup installs it)";
        return QString::fromUtf8(sqlite.readAllStandardOutput());
    }
};

} // namespace

TEST_F(AccountWindows, AnAdministratorSetsUpAGroupAndAUserWhoThenLogsIn)
{
    QWidget* main = modMainCommon::mainWindow();
    bool listSeen = false;
    whenModalShows([&](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        listSeen = true;
        EXPECT_EQ(column(users->msgUsers, 1), QStringList{QStringLiteral("Administrator")});

        // Groups...: a new group that may print and track people.
        whenModalShows([&](QWidget* g) {
            auto* groups = qobject_cast<frmAdminAccGroupList*>(g);
            ASSERT_TRUE(groups);
            whenModalShows([&](QWidget* s) {
                auto* setup = qobject_cast<frmAdminAccGroupSetup*>(s);
                ASSERT_TRUE(setup);
                // A new group offers every permission; the clerk's group
                // keeps two of them.
                EXPECT_EQ(setup->windowTitle(), QStringLiteral("User Group Properties"));
                EXPECT_EQ(modHelp::getHelpContextIDForForm(setup), 164);
                EXPECT_TRUE(setup->jAdminAccRoles1->getRoles().allowsEverything());
                QTest::keyClicks(setup->txtName, QStringLiteral("Reception"));
                for (const RolesBoxRow& row : kRolesBoxes)
                    setup->jAdminAccRoles1->box(row.role)->setChecked(false);
                setup->jAdminAccRoles1->box(Role::Print)->setChecked(true);
                setup->jAdminAccRoles1->box(Role::TrackPeople)->setChecked(true);
                QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
            });
            jAdminAccFGList* list = groups->jAdminAccFunctionalGroupList1;
            QTest::mouseClick(list->jItemDescList1->cmdAdd, Qt::LeftButton);
            EXPECT_EQ(names(list), (QStringList{QStringLiteral("Administrators"), QStringLiteral("Reception")}));
            // The new group is selected with the summary of what it grants.
            EXPECT_EQ(list->jItemDescList1->getSelectedIndex(), 2);
            EXPECT_FALSE(list->fraRoles->isHidden());
            EXPECT_EQ(list->lblRoles->text(), QStringLiteral("print, track people"));
            QTest::mouseClick(groups->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(users->cmdManageFunctionalGroups, Qt::LeftButton);

        // Add: a clerk in the new group.
        whenModalShows([&](QWidget* s) {
            auto* setup = qobject_cast<frmAdminAccUserSetup*>(s);
            ASSERT_TRUE(setup);
            QTest::keyClicks(setup->txtFullname, QStringLiteral("Casey Clerk"));
            QTest::keyClicks(setup->txtUsername, QStringLiteral("clerk"));
            QTest::keyClicks(setup->txtPassword, QStringLiteral("Desk-2026"));
            QTest::keyClicks(setup->txtConfirmPassword, QStringLiteral("Desk-2026"));
            check(setup->lstFunctionalGroups, QStringLiteral("Reception"));
            QTest::keyClick(setup, Qt::Key_Return);
        });
        QTest::mouseClick(users->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(column(users->msgUsers, 2).last(), QStringLiteral("Reception"));

        // The same name again: refused, the dialog stays open until Cancel.
        modMessageBox::recorder().clear();
        bool stayedOpen = false;
        whenModalShows([&](QWidget* s) {
            auto* setup = qobject_cast<frmAdminAccUserSetup*>(s);
            ASSERT_TRUE(setup);
            QTest::keyClicks(setup->txtUsername, QStringLiteral("CLERK"));
            QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
            stayedOpen = setup->isVisible();
            QTest::mouseClick(setup->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(users->cmdAdd, Qt::LeftButton);
        EXPECT_TRUE(stayedOpen);
        ASSERT_FALSE(modMessageBox::recorder().shown().empty());
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("already exists")));
        EXPECT_EQ(users->msgUsers->rowCount(), 2);

        // The built-in account is refused before any question.
        users->msgUsers->selectRow(0);
        modMessageBox::recorder().clear();
        QTest::mouseClick(users->cmdDelete, Qt::LeftButton);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("Cannot delete Built-in-User \"Administrator\"."));
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Built in User"));
        EXPECT_EQ(users->msgUsers->rowCount(), 2);
        QTest::keyClick(users, Qt::Key_Escape);
    });
    EXPECT_TRUE(modVisitorWindows::showUserAccounts(main, 1));
    EXPECT_TRUE(listSeen);

    const QString dump = dumpedCompanyFile();
    EXPECT_TRUE(dump.contains(QStringLiteral("INSERT INTO accUser")));
    EXPECT_FALSE(dump.contains(QStringLiteral("Desk-2026")));
    EXPECT_TRUE(dump.contains(QString::fromLatin1(modPasswordHash::kPrefix)));

    // Accounts are set up now: the login takes the clerk with the group's
    // rights, and one message answers an unknown user and a wrong password.
    modMessageBox::recorder().clear();
    frmLogin login;
    const auto attempt = [&login](const QString& name, const QString& password) {
        login.txtUserName->setText(name);
        login.txtPassword->setText(password);
        QTest::mouseClick(login.cmdOK, Qt::LeftButton);
    };
    attempt(QStringLiteral("nobody"), QStringLiteral("Desk-2026"));
    attempt(QStringLiteral("clerk"), QStringLiteral("wrong"));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 2u);
    EXPECT_EQ(modMessageBox::recorder().shown()[0].text, modMessageBox::recorder().shown()[1].text);
    EXPECT_FALSE(login.getExitStatus());
    attempt(QStringLiteral("Clerk"), QStringLiteral("Desk-2026"));
    EXPECT_TRUE(login.getExitStatus());
    EXPECT_TRUE(modAdminAccRoles::getAllowPrint());
    EXPECT_TRUE(modAdminAccRoles::getAllowTrackPeople());
    EXPECT_FALSE(modAdminAccRoles::getAllowCompanySetup());

    // Without the company-setup right the windows change nothing.
    modMessageBox::recorder().clear();
    whenModalShows([&](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        users->msgUsers->selectRow(0);
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(users->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(users->msgUsers->rowCount(), 2);
        QTest::keyClick(users, Qt::Key_Escape);
    });
    EXPECT_FALSE(modVisitorWindows::showUserAccounts(main, 0));
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("not allowed")));
}

// Delete asks the list's own question (No the default) and then selects
// the row at the same position; the built-in group is shown but neither
// opened nor deleted.
TEST_F(AccountWindows, DeletesAskFirstKeepTheRowPositionAndSpareTheBuiltIns)
{
    const auto acc = modVisitorWindows::accountStore();
    ASSERT_TRUE(acc);
    for (const char* name : {"ann", "bea", "cid"}) {
        clsAdminAccUser user;
        user.setUserName(QString::fromLatin1(name));
        ASSERT_TRUE(acc->addUserWithGroups(user, {})) << acc->lastError().toStdString();
        clsAdminAccFunctionalGroup group;
        group.setName(QStringLiteral("G-") + QString::fromLatin1(name));
        ASSERT_TRUE(acc->addFunctionalGroup(group));
    }
    QWidget* main = modMainCommon::mainWindow();
    auto& box = modMessageBox::recorder();
    whenModalShows([&](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        ASSERT_TRUE(users->cmdHelp);
        struct Case {
            int row;
            int reply;
            const char* asked;
            QStringList left;
            const char* selected;
        } cases[] = {
            {2, mb::No, "bea", {"Administrator", "ann", "bea", "cid"}, "bea"},
            {2, mb::Yes, "bea", {"Administrator", "ann", "cid"}, "cid"},
            {2, mb::Yes, "cid", {"Administrator", "ann"}, "ann"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.asked);
            users->msgUsers->selectRow(c.row);
            box.clear();
            box.queueReply(c.reply);
            QTest::mouseClick(users->cmdDelete, Qt::LeftButton);
            ASSERT_EQ(box.shown().size(), 1u);
            EXPECT_EQ(box.last().text, QStringLiteral("Are you sure you want to delete user \"%1\"?").arg(QLatin1String(c.asked)));
            EXPECT_EQ(box.last().title, QStringLiteral("Delete User Name"));
            EXPECT_EQ(box.last().style & (mb::YesNo | mb::DefaultButton2), mb::YesNo | mb::DefaultButton2);
            EXPECT_EQ(column(users->msgUsers, 1), c.left);
            EXPECT_EQ(users->msgUsers->item(users->msgUsers->currentRow(), 1)->text(), QLatin1String(c.selected));
        }
        EXPECT_TRUE(users->isSetupChanged());

        whenModalShows([&](QWidget* g) {
            auto* groups = qobject_cast<frmAdminAccGroupList*>(g);
            ASSERT_TRUE(groups);
            ASSERT_TRUE(groups->cmdHelp);
            jAdminAccFGList* list = groups->jAdminAccFunctionalGroupList1;
            jItemDescList* items = list->jItemDescList1;
            EXPECT_EQ(items->lsvItemDescs->headerItem()->text(0), QStringLiteral("User Groups"));
            // Nothing preselected: the right side asks for a choice.
            EXPECT_FALSE(list->lblMessage->isHidden());
            EXPECT_EQ(list->lblMessage->text(), QStringLiteral("Select a functional group from the list to view its description."));

            // The built-in group: shown, refused for Edit and Delete.
            items->setSelectedFromID(1);
            QTest::mouseClick(items->lsvItemDescs->viewport(), Qt::LeftButton, {},
                              items->lsvItemDescs->visualItemRect(items->lsvItemDescs->topLevelItem(0)).center());
            EXPECT_FALSE(list->fraRoles->isHidden());
            EXPECT_FALSE(list->lblRoles->text().isEmpty());
            box.clear();
            QTest::mouseClick(items->cmdEdit, Qt::LeftButton);
            QTest::mouseClick(items->cmdDelete, Qt::LeftButton);
            ASSERT_EQ(box.shown().size(), 2u);
            EXPECT_EQ(box.shown()[0].text, QStringLiteral("Cannot modify Built-in-Functional Group \"Administrators\"."));
            EXPECT_EQ(box.shown()[1].text, QStringLiteral("Cannot remove Built-in-Functional Group \"Administrators\"."));
            EXPECT_EQ(box.shown()[1].title, QStringLiteral("Built in Funtional Group"));
            EXPECT_EQ(names(list).size(), 4);

            // G-bea in the middle: No keeps it, Yes deletes it and G-cid
            // moves into its row.
            for (int reply : {int(mb::No), int(mb::Yes)}) {
                items->setSelectedFromID(acc->getFunctionalGroupFromName(QStringLiteral("G-bea"))->getID());
                box.clear();
                box.queueReply(reply);
                QTest::mouseClick(items->cmdDelete, Qt::LeftButton);
                ASSERT_EQ(box.shown().size(), 1u);
                EXPECT_EQ(box.last().text, QStringLiteral("Are you sure you would like to delete the functional group \"G-bea\"?"));
                EXPECT_EQ(box.last().title, QStringLiteral("Delete Functional Group?"));
                EXPECT_EQ(box.last().style & mb::DefaultButton2, mb::DefaultButton2);
            }
            EXPECT_EQ(names(list), (QStringList{QStringLiteral("Administrators"), QStringLiteral("G-ann"), QStringLiteral("G-cid")}));
            EXPECT_EQ(items->getSelectedItem()->getName(), QStringLiteral("G-cid"));
            QTest::mouseClick(groups->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(users->cmdManageFunctionalGroups, Qt::LeftButton);
        QTest::keyClick(users, Qt::Key_Escape);
    });
    EXPECT_TRUE(modVisitorWindows::showUserAccounts(main, 1));
    EXPECT_TRUE(acc->getFunctionalGroupFromID(1));
    EXPECT_FALSE(acc->getFunctionalGroupFromName(QStringLiteral("G-bea")));
}

// After a change User Accounts could not make (an administrator deleting
// their own account), Modify on a user deleted at another desk meanwhile
// tells that the user is gone, never the refusal before it again.
TEST_F(AccountWindows, AUserGoneAtAnotherDeskIsToldSoAfterARefusedChange)
{
    const auto acc = modVisitorWindows::accountStore();
    ASSERT_TRUE(acc);
    for (const char* name : {"bea", "boss"}) {
        clsAdminAccUser user;
        user.setUserName(QString::fromLatin1(name));
        ASSERT_TRUE(acc->addUserWithGroups(user, {1})) << acc->lastError().toStdString();
    }
    modApp::setAdminAccUser(modLoginAccounts::service().getUserAccount(QStringLiteral("boss")));
    auto& box = modMessageBox::recorder();
    bool walked = false;
    whenModalShows([&](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        const auto select = [&](const char* name) {
            const int row = column(users->msgUsers, 1).indexOf(QLatin1String(name));
            ASSERT_GE(row, 0) << name;
            users->msgUsers->selectRow(row);
        };
        ASSERT_NO_FATAL_FAILURE(select("boss"));
        box.clear();
        box.queueReply(mb::Yes);
        QTest::mouseClick(users->cmdDelete, Qt::LeftButton);
        ASSERT_EQ(box.shown().size(), 2u);
        EXPECT_EQ(box.last().text, QStringLiteral("You cannot delete your own account."));

        ASSERT_NO_FATAL_FAILURE(select("bea"));
        ASSERT_TRUE(anotherDesk::accounts()->deleteUser(acc->getUserFromName(QStringLiteral("bea"), false)->getUserID()));
        box.clear();
        QTest::mouseClick(users->cmdModify, Qt::LeftButton);
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().text, QStringLiteral("The user no longer exists."));
        walked = true;
        QTest::keyClick(users, Qt::Key_Escape);
    });
    modVisitorWindows::showUserAccounts(modMainCommon::mainWindow(), 1);
    EXPECT_TRUE(walked);
}

// User Setup through the launcher, as User Accounts opens it: names are
// taken as typed, a change of letter case of the own name passes, boxes
// left alone keep the stored password, and of the built-in account only
// the password boxes can be edited.
TEST_F(AccountWindows, UserSetupTakesNamesAsTypedAndKeepsWhatItDoesNotEdit)
{
    const auto acc = modVisitorWindows::accountStore();
    ASSERT_TRUE(acc);
    QWidget* main = modMainCommon::mainWindow();
    auto& box = modMessageBox::recorder();

    // Add: a blank name is asked for, then "pat " with its trailing blank.
    whenModalShows([&](QWidget* w) {
        auto* setup = qobject_cast<frmAdminAccUserSetup*>(w);
        ASSERT_TRUE(setup);
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Add User Account"));
        EXPECT_TRUE(setup->chkIsBuiltIn->isHidden());
        EXPECT_TRUE(setup->fraUserFunctionalGroups->isEnabled());
        ASSERT_TRUE(setup->cmdHelp);
        // Help and F1 open the accounts topic.
        EXPECT_EQ(modHelp::getHelpContextIDForForm(setup), 163);
        // Tab runs through the boxes, the group list and the buttons.
        setup->txtFullname->setFocus();
        QStringList order;
        for (int i = 0; i < 8 && setup->focusWidget(); ++i) {
            order.append(setup->focusWidget()->objectName());
            QTest::keyClick(setup->focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(order, (QStringList{"txtFullname", "txtUsername", "txtPassword", "txtConfirmPassword",
                                      "lstFunctionalGroups", "cmdOK", "cmdCancel", "cmdHelp"}));
        box.clear();
        QTest::keyClicks(setup->txtUsername, QStringLiteral("   "));
        QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().text, QStringLiteral("Please enter a user name."));
        EXPECT_EQ(box.last().title, QStringLiteral("Enter User Name"));
        EXPECT_EQ(setup->focusWidget(), setup->txtUsername);
        EXPECT_TRUE(setup->isVisible());
        setup->txtUsername->setText(QStringLiteral("pat "));
        QTest::keyClicks(setup->txtPassword, QStringLiteral("Pw-1"));
        QTest::keyClicks(setup->txtConfirmPassword, QStringLiteral("Pw-1"));
        QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
    });
    const int32_t patID = modDialogs::showUserDialog(0, main);
    ASSERT_GT(patID, 0);
    const AdminAccAccountPtr pat = acc->getUserFromID(patID, true);
    ASSERT_TRUE(pat);
    EXPECT_EQ(pat->getUserName(), QStringLiteral("pat "));
    EXPECT_TRUE(pat->getFunctionalGroupList().isEmpty());
    EXPECT_FALSE(acc->isUsernamePresent(QStringLiteral("pat")));
    const QString storedPassword = pat->getPassword();
    EXPECT_TRUE(acc->verifyUserPassword(QStringLiteral("PAT "), QStringLiteral("Pw-1")));

    // Edit: only the letter case of the own name changes; the password boxes
    // start empty, select their text when entered, and left alone keep the
    // stored password.
    whenModalShows([&](QWidget* w) {
        auto* setup = qobject_cast<frmAdminAccUserSetup*>(w);
        ASSERT_TRUE(setup);
        EXPECT_EQ(setup->windowTitle(), QStringLiteral("Edit User Account"));
        EXPECT_TRUE(setup->txtPassword->text().isEmpty());
        setup->txtUsername->setFocus();
        WAIT_FOR_EQ(setup->txtUsername->selectedText(), QStringLiteral("pat "));
        QTest::keyClicks(setup->txtUsername, QStringLiteral("PAT "));
        QTest::keyClick(setup, Qt::Key_Return);
    });
    EXPECT_EQ(modDialogs::showUserDialog(patID, main), patID);
    const AdminAccAccountPtr renamed = acc->getUserFromID(patID, false);
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->getUserName(), QStringLiteral("PAT "));
    EXPECT_EQ(renamed->getPassword(), storedPassword);

    // The built-in account: names and groups disabled, its mark carried.
    whenModalShows([&](QWidget* w) {
        auto* setup = qobject_cast<frmAdminAccUserSetup*>(w);
        ASSERT_TRUE(setup);
        EXPECT_FALSE(setup->txtUsername->isEnabled());
        EXPECT_FALSE(setup->txtFullname->isEnabled());
        EXPECT_FALSE(setup->fraUserFunctionalGroups->isEnabled());
        EXPECT_FALSE(setup->lstFunctionalGroups->isEnabled());
        EXPECT_TRUE(setup->chkIsBuiltIn->isChecked());
        EXPECT_TRUE(setup->chkIsBuiltIn->isHidden());
        EXPECT_TRUE(setup->txtPassword->isEnabled());
        QTest::keyClicks(setup->txtPassword, QStringLiteral("Adm-9"));
        QTest::keyClicks(setup->txtConfirmPassword, QStringLiteral("Adm-9"));
        QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(modDialogs::showUserDialog(1, main), 1);
    const AdminAccAccountPtr admin = acc->getUserFromID(1, true);
    ASSERT_TRUE(admin);
    EXPECT_TRUE(admin->getIsBuiltIn());
    EXPECT_EQ(admin->getUserName(), QStringLiteral("Administrator"));
    ASSERT_EQ(admin->getFunctionalGroupList().size(), 1);
    EXPECT_EQ(admin->getFunctionalGroupList().first()->getName(), QStringLiteral("Administrators"));
    EXPECT_TRUE(acc->verifyUserPassword(QStringLiteral("administrator"), QStringLiteral("Adm-9")));
}

// A membership row whose user is no number in the company file: the login
// that locks an account after its failures reads the memberships, and the
// damaged one is told by its number, never by where it was met.
TEST_F(AccountWindows, ADamagedMembershipIsToldByItsNumberAtTheLogin)
{
    clsAdminAccUser clerk;
    clsStoreLoginAccounts* login = nullptr;
    ASSERT_NO_FATAL_FAILURE(addClerkAndAdministratorPassword(clerk, login));
    QProcess sqlite;
    sqlite.start(QStringLiteral("sqlite3"),
                 {modFilePathsCommon::getAdminDBPath(),
                  QStringLiteral("UPDATE accFunctionalGroupMembership SET UserID = 'x' WHERE UserID = 1; "
                                 "SELECT ID FROM accFunctionalGroupMembership WHERE UserID = 'x';")});
    ASSERT_TRUE(sqlite.waitForFinished(30000)) << "the sqlite3 shell (scripts/setup installs it)";
    const QString id = QString::fromUtf8(sqlite.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(id.isEmpty());
    frmLogin dialog;
    const auto attempt = [&dialog] {
        dialog.txtUserName->setText(QStringLiteral("Administrator"));
        dialog.txtPassword->setText(QStringLiteral("wrong"));
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
    };
    // The failures up to the first lock, that lock over, and one more: the
    // longer lock asks whether the account is the last that may set up the
    // company.
    for (int i = 0; i <= clsAdminDBIAcc::kFreeFailures; ++i)
        attempt();
    sqlite.start(QStringLiteral("sqlite3"),
                 {modFilePathsCommon::getAdminDBPath(), QStringLiteral("UPDATE accLogonFailure SET LockedUntil = 0;")});
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    modMessageBox::recorder().clear();
    attempt();
    QStringList texts;
    for (const auto& box : modMessageBox::recorder().shown())
        texts << box.text;
    const QString told =
        QStringLiteral("The membership %1 of a user in a functional group is damaged and cannot be read.").arg(id);
    EXPECT_TRUE(texts.contains(told)) << texts.join(u'|').toStdString();
    EXPECT_FALSE(texts.join(u'|').contains(QStringLiteral("Error in"))) << texts.join(u'|').toStdString();
}

// Failed log-ons lock the account in the company file: the program started
// again on it still refuses the right password, until an administrator
// unlocks the account in User Accounts. The failures and the unlock are in
// the security log of the Logs window, and each login dialog offers the
// user who last logged in at this workstation.
TEST_F(AccountWindows, ALockOutOutlivesARestartUntilAnAdministratorClearsIt)
{
    const auto acc = modVisitorWindows::accountStore();
    clsAdminAccUser clerk;
    clsStoreLoginAccounts* login = nullptr;
    ASSERT_NO_FATAL_FAILURE(addClerkAndAdministratorPassword(clerk, login));
    const auto attempt = [](frmLogin& dialog, const QString& name, const QString& password) {
        dialog.txtUserName->setText(name);
        dialog.txtPassword->setText(password);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        return dialog.getExitStatus();
    };
    {
        frmLogin dialog;
        for (int i = 0; i <= clsAdminDBIAcc::kFreeFailures; ++i)
            EXPECT_FALSE(attempt(dialog, QStringLiteral("clerk"), QStringLiteral("wrong")));
        EXPECT_TRUE(attempt(dialog, QStringLiteral("Administrator"), QStringLiteral("admin-pw")));
    }
    ASSERT_TRUE(acc->getLoginState(clerk.getUserID())->isLocked(QDateTime::currentDateTime()));

    programRun::end();
    modMainHalvern::registerProgram();
    bool clerkRefused = false;
    QString offered;
    modMainCommon::ShellServices services;
    services.showSplashScreen = [] {};
    services.showLoginDialog = [&] {
        frmLogin dialog;
        offered = dialog.txtUserName->text();
        clerkRefused = !attempt(dialog, QStringLiteral("clerk"), QStringLiteral("right"));
        return attempt(dialog, QStringLiteral("Administrator"), QStringLiteral("admin-pw"));
    };
    modMainCommon::setShellServices(std::move(services));
    ASSERT_TRUE(modMainCommon::startup());
    EXPECT_TRUE(clerkRefused) << "still locked after the restart";
    EXPECT_EQ(offered, QStringLiteral("Administrator")) << "the last login before the restart";
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    {
        frmLogin next;
        EXPECT_EQ(next.txtUserName->text(), QStringLiteral("Administrator"));
        EXPECT_TRUE(next.cmdOK->isEnabled());
    }

    QWidget* main = modMainCommon::mainWindow();
    whenModalShows([&](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        const int row = static_cast<int>(column(users->msgUsers, 1).indexOf(QStringLiteral("clerk")));
        ASSERT_GE(row, 0);
        users->msgUsers->selectRow(row);
        EXPECT_TRUE(users->lblLoginState->text().startsWith(QStringLiteral("Locked until")))
            << users->lblLoginState->text().toStdString();
        ASSERT_TRUE(users->cmdUnlock->isEnabled());
        QTest::mouseClick(users->cmdUnlock, Qt::LeftButton);
        EXPECT_TRUE(users->lblLoginState->text().isEmpty());
        EXPECT_FALSE(users->cmdUnlock->isEnabled());
        QTest::keyClick(users, Qt::Key_Escape);
    });
    EXPECT_TRUE(modVisitorWindows::showUserAccounts(main, 1));
    {
        frmLogin dialog;
        EXPECT_TRUE(attempt(dialog, QStringLiteral("clerk"), QStringLiteral("right")));
    }
    {
        frmLogin next;
        EXPECT_EQ(next.txtUserName->text(), QStringLiteral("clerk"));
    }

    // Back as the administrator: the Logs window offers the security log.
    {
        frmLogin dialog;
        ASSERT_TRUE(attempt(dialog, QStringLiteral("Administrator"), QStringLiteral("admin-pw")));
    }
    frmAdminLogView logs(main);
    ASSERT_FALSE(logs.cmdSecurityLog->isHidden());
    QStringList dates;
    QStringList events;
    QStringList names;
    whenModalShows([&](QWidget* w) {
        auto* log = qobject_cast<frmSecurityLog*>(w);
        ASSERT_TRUE(log);
        dates = column(log->msgSecurityLog, 0);
        events = column(log->msgSecurityLog, 3);
        names = column(log->msgSecurityLog, 1);
        QTest::keyClick(log, Qt::Key_Escape);
    });
    // In a locale whose short dates have a year of two digits the log's
    // dates have four.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTest::mouseClick(logs.cmdSecurityLog, Qt::LeftButton);
    QLocale::setDefault(QLocale::system());
    ASSERT_EQ(events.size(), clsAdminDBIAcc::kFreeFailures + 4);
    const QRegularExpression fourDigitYear(QStringLiteral("/\\d{4}\\b"));
    for (const QString& date : dates)
        EXPECT_TRUE(fourDigitYear.match(date).hasMatch()) << date.toStdString();
    EXPECT_TRUE(fourDigitYear.match(events[2]).hasMatch()) << events[2].toStdString();
    EXPECT_EQ(events.first(), QStringLiteral("Lock-out cleared by Administrator"));
    EXPECT_EQ(events[1], QStringLiteral("Log-on refused: the account is locked"));
    EXPECT_TRUE(events[2].startsWith(QStringLiteral("Locked at this workstation until "))) << events[2].toStdString();
    EXPECT_EQ(events.last(), QStringLiteral("Failed log-on"));
    EXPECT_EQ(names.count(QStringLiteral("clerk")), events.size());

    // The clerk, no administrator, may not open it, however it is asked.
    {
        frmLogin dialog;
        ASSERT_TRUE(attempt(dialog, QStringLiteral("clerk"), QStringLiteral("right")));
    }
    modMessageBox::recorder().clear();
    EXPECT_FALSE(modVisitorWindows::showSecurityLog(main));
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("You are not allowed to view the security log."));
}

// A locked name is told as locked, with until when, for the right password
// and a wrong one alike, and so is a name with no account after as many
// failures (the answer tells nothing of which names exist); once the lock
// is over the right password logs in and the dialog closes. The security
// log names accounts only: a text typed into the name box that matches
// none shows as unknown.
TEST_F(AccountWindows, ALockIsToldAsALockForEveryNameAndTheLogKeepsOnlyAccountNames)
{
    clsAdminAccUser clerk;
    clsStoreLoginAccounts* login = nullptr;
    ASSERT_NO_FATAL_FAILURE(addClerkAndAdministratorPassword(clerk, login));
    QDateTime now = QDateTime::currentDateTime();
    login->setClock([&now] { return now; });
    // The login outlives the test: it is given the real clock back.
    const std::unique_ptr<clsStoreLoginAccounts, void (*)(clsStoreLoginAccounts*)> realClock(
        login, [](clsStoreLoginAccounts* l) { l->setClock([] { return QDateTime::currentDateTime(); }); });
    // In a locale whose short dates have a year of two digits, the lock's
    // end is told with four, and with its seconds: a lock of half a minute
    // told as "until 8:19" read as over at 8:19:20.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::unique_ptr<void, void (*)(void*)> systemLocale(&clerk, [](void*) { QLocale::setDefault(QLocale::system()); });
    const QDateTime lockEnd = now.addMSecs(clsAdminDBIAcc::kFirstLockMs);
    const QString lockedUntil = modLocale::shortDateLongTime(QLocale(), lockEnd);
    ASSERT_TRUE(lockedUntil.contains(QString::number(lockEnd.date().year()))) << lockedUntil.toStdString();
    ASSERT_TRUE(lockedUntil.contains(lockEnd.time().toString(QStringLiteral(":mm:ss")))) << lockedUntil.toStdString();

    frmLogin dialog;
    dialog.show();
    const auto attempt = [&dialog](const QString& name, const QString& password) {
        modMessageBox::recorder().clear();
        dialog.txtUserName->setText(name);
        dialog.txtPassword->setText(password);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        return modMessageBox::recorder().shown().empty() ? QString() : modMessageBox::recorder().last().text;
    };
    const QString invalid = QStringLiteral("The system could not log you on. Make sure that your user name is correct, "
                                           "then type your password again.");
    for (const QString& name : {QStringLiteral("clerk"), QStringLiteral("my-Pass-w0rd")}) {
        SCOPED_TRACE(name.toStdString());
        for (int i = 0; i < clsAdminDBIAcc::kFreeFailures; ++i)
            EXPECT_EQ(attempt(name, QStringLiteral("wrong")), invalid);
        for (const QString& password : {QStringLiteral("wrong"), QStringLiteral("right"), QStringLiteral("right")}) {
            const QString told = attempt(name, password);
            EXPECT_TRUE(told.startsWith(QStringLiteral("After repeated failed attempts"))) << told.toStdString();
            EXPECT_TRUE(told.contains(lockedUntil)) << told.toStdString();
            EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("Log-On Locked"));
        }
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(dialog.getExitStatus());
    }

    now = now.addMSecs(clsAdminDBIAcc::kFirstLockMs + 1);
    EXPECT_EQ(attempt(QStringLiteral("clerk"), QStringLiteral("right")), QString());
    EXPECT_TRUE(dialog.getExitStatus());
    EXPECT_FALSE(dialog.isVisible()) << "the login closes once it succeeds";
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("clerk"));

    {
        frmLogin next;
        next.txtUserName->setText(QStringLiteral("Administrator"));
        next.txtPassword->setText(QStringLiteral("admin-pw"));
        QTest::mouseClick(next.cmdOK, Qt::LeftButton);
        ASSERT_TRUE(next.getExitStatus());
    }
    frmAdminLogView logs(modMainCommon::mainWindow());
    QStringList names;
    QStringList events;
    whenModalShows([&](QWidget* w) {
        auto* log = qobject_cast<frmSecurityLog*>(w);
        ASSERT_TRUE(log);
        names = column(log->msgSecurityLog, 1);
        events = column(log->msgSecurityLog, 3);
        QTest::keyClick(log, Qt::Key_Escape);
    });
    QTest::mouseClick(logs.cmdSecurityLog, Qt::LeftButton);
    // Per name: the free failures, the one that locked, the lock, and the
    // two refused while locked.
    ASSERT_EQ(names.size(), 2 * (clsAdminDBIAcc::kFreeFailures + 4));
    EXPECT_EQ(names.count(QStringLiteral("clerk")), clsAdminDBIAcc::kFreeFailures + 4);
    EXPECT_EQ(names.count(QStringLiteral("(unknown)")), clsAdminDBIAcc::kFreeFailures + 4);
    EXPECT_EQ(events.filter(QStringLiteral("Locked at this workstation until ")).size(), 2);
    const QString file = dumpedCompanyFile();
    EXPECT_FALSE(file.contains(QStringLiteral("my-Pass-w0rd"), Qt::CaseInsensitive))
        << "the typed text is in the company file";
}

TEST_F(AccountWindows, TheGroupSelectorOffersAllGroupsOrAChosenSet)
{
    const auto acc = modVisitorWindows::accountStore();
    ASSERT_TRUE(acc);
    clsAdminAccFunctionalGroup desk;
    desk.setName(QStringLiteral("Desk"));
    ASSERT_TRUE(acc->addFunctionalGroup(desk));
    jAdminAccFGSelector selector;
    selector.show();

    selector.writeValuesToUI(jAdminAccFGSelector::AllGroups, {});
    EXPECT_FALSE(selector.lstFunctionalGroups->isEnabled());
    EXPECT_EQ(selector.lstFunctionalGroups->selectedItems().size(), 2);
    EXPECT_EQ(selector.lstFunctionalGroups->currentRow(), -1);
    EXPECT_EQ(selector.permissionGroupIDs(), QList<int32_t>{clsAdminDBIAcc::kEveryGroup});

    // Choosing "Selected User Groups" by keyboard keeps the selection.
    selector.cboFunctionalGroupOption->setFocus();
    QTest::keyClick(selector.cboFunctionalGroupOption, Qt::Key_Down);
    EXPECT_TRUE(selector.lstFunctionalGroups->isEnabled());
    EXPECT_EQ(selector.permissionGroupIDs(), (QList<int32_t>{1, desk.getID()}));

    // A group deleted meanwhile is left out; none chosen is noticed.
    selector.writeValuesToUI(jAdminAccFGSelector::SelectedGroups, {desk.getID(), 999});
    EXPECT_EQ(selector.permissionGroupIDs(), QList<int32_t>{desk.getID()});
    EXPECT_EQ(selector.lstFunctionalGroups->currentRow(), 0);
    // An option the selector does not know shows all groups.
    selector.writeValuesToUI(7, {desk.getID()});
    EXPECT_EQ(selector.cboFunctionalGroupOption->currentIndex(), 0);
    EXPECT_EQ(selector.lstFunctionalGroups->selectedItems().size(), 2);
    selector.writeValuesToUI(jAdminAccFGSelector::SelectedGroups, {});
    EXPECT_FALSE(selector.isAnyFunctionalGroupSelected());
}

TEST_F(AccountWindows, TheDaysSelectorShowsTheRulesDaysAndReadsTheChosenOnes)
{
    jDaysSelector days;
    days.show();
    ASSERT_EQ(days.lstDays->count(), 7);
    struct Case {
        int32_t option;
        QList<int32_t> given;
        bool listEnabled;
        QList<int32_t> shown; // Sunday = 1, sorted
    } cases[] = {
        {clsAdminResAccessRule::Everyday, {1, 2, 3, 4, 5, 6, 7}, false, {1, 2, 3, 4, 5, 6, 7}},
        {clsAdminResAccessRule::Weekends, {7, 1}, false, {1, 7}},
        {clsAdminResAccessRule::SelectedDays, {2, 4}, true, {2, 4}},
        {clsAdminResAccessRule::SelectedDays, {}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        days.writeValuesToUI(c.option, c.given);
        EXPECT_EQ(days.lstDays->isEnabled(), c.listEnabled);
        int32_t option = -2;
        QList<int32_t> read;
        days.readValuesFromUI(option, read);
        std::sort(read.begin(), read.end());
        EXPECT_EQ(option, c.option);
        EXPECT_EQ(read, c.shown);
        EXPECT_EQ(days.isAnyDaySelected(), !c.shown.isEmpty());
    }
    // An option that is no entry of the list changes nothing.
    days.writeValuesToUI(clsAdminResAccessRule::SelectedDays, {3});
    days.writeValuesToUI(9, {1, 2});
    EXPECT_EQ(days.cboDaysOptions->currentIndex(), clsAdminResAccessRule::SelectedDays);
    EXPECT_EQ(days.lstDays->selectedItems().size(), 1);
    // Choosing "Weekdays" with the keyboard selects Monday to Friday.
    days.writeValuesToUI(clsAdminResAccessRule::Everyday, {});
    days.cboDaysOptions->setFocus();
    QTest::keyClick(days.cboDaysOptions, Qt::Key_Down);
    int32_t option = -1;
    QList<int32_t> read;
    days.readValuesFromUI(option, read);
    std::sort(read.begin(), read.end());
    EXPECT_EQ(option, clsAdminResAccessRule::Weekdays);
    EXPECT_EQ(read, (QList<int32_t>{2, 3, 4, 5, 6}));
}

// "Protect Application" at start-up: what each answer keeps of "Show at
// startup", and whether User Accounts follows.
TEST_F(AccountWindows, TheSetupInvitationKeepsItsShowAtStartupChoiceByAnswer)
{
    // NoByEnter: Tab to "No" and Enter, which answers No, not the default Yes.
    enum Answer { Yes, No, Escape, CloseBox, NoByEnter };
    const struct Case {
        Answer answer;
        bool uncheck;
        bool shownAfter;
        bool usersOpened;
    } cases[] = {
        {No, true, false, false},
        {Yes, false, true, true},
        {Escape, true, false, false},
        {CloseBox, true, true, false},
        {NoByEnter, true, false, false},
    };
    QWidget* main = modMainCommon::mainWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.answer));
        ASSERT_TRUE(modVisitorWindows::isAccountSetupInvitationShown());
        bool usersOpened = false;
        whenModalShows([&](QWidget* w) {
            auto* invitation = qobject_cast<frmAuthorizationSetupInvitation*>(w);
            ASSERT_TRUE(invitation);
            EXPECT_TRUE(invitation->chkShowAtStartup->isChecked());
            EXPECT_TRUE(invitation->cmdYes->isDefault());
            if (c.uncheck)
                invitation->chkShowAtStartup->click();
            if (c.answer == Yes)
                whenModalShows([&](QWidget* u) {
                    usersOpened = qobject_cast<frmAdminAccUserList*>(u) != nullptr;
                    u->close();
                });
            switch (c.answer) {
            case Yes: QTest::keyClick(invitation, Qt::Key_Return); break;
            case No: QTest::mouseClick(invitation->cmdNo, Qt::LeftButton); break;
            case Escape: QTest::keyClick(invitation, Qt::Key_Escape); break;
            case CloseBox: invitation->close(); break;
            case NoByEnter:
                invitation->chkShowAtStartup->setFocus();
                QTest::keyClick(invitation->chkShowAtStartup, Qt::Key_Tab);
                if (invitation->focusWidget() == invitation->cmdYes)
                    QTest::keyClick(invitation->cmdYes, Qt::Key_Tab);
                EXPECT_EQ(invitation->focusWidget(), invitation->cmdNo);
                QTest::keyClick(invitation->focusWidget(), Qt::Key_Return);
                if (invitation->getExitStatus())
                    whenModalShows([&](QWidget* u) {
                        usersOpened = qobject_cast<frmAdminAccUserList*>(u) != nullptr;
                        u->close();
                    });
                break;
            }
        });
        modVisitorWindows::offerAccountSetup(main);
        EXPECT_EQ(usersOpened, c.usersOpened);
        EXPECT_EQ(modVisitorWindows::isAccountSetupInvitationShown(), c.shownAfter);
        // Asked again at the next start-up exactly when the box stayed checked.
        if (!c.shownAfter) {
            EXPECT_FALSE(modVisitorWindows::offerAccountSetup(main));
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
            auto local = modApp::getPrdLocal();
            clsOptionsDialogs shown;
            shown.assignObject(local->getOptionsShowDialogs().get());
            shown.setShowAuthorizationSetupDialog(true);
            local->setOptionsShowDialogs(&shown);
        }
    }

    // Once the accounts are set up it is never offered.
    clsAdminAccUser clerk;
    clerk.setUserName(QStringLiteral("clerk"));
    clerk.setFullName(QStringLiteral("Casey Clerk"));
    clerk.setPassword(QStringLiteral("Desk-2026"));
    ASSERT_TRUE(modVisitorWindows::accountStore()->addUser(clerk));
    EXPECT_FALSE(modVisitorWindows::offerAccountSetup(main));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Modifying an account: password boxes left alone keep the stored password;
// boxes typed in and emptied again remove it, so the account then logs on
// with an empty password only; a typed entry becomes the new password.
// In every language the user setup's group list is reached by its label's
// access key, which no other control of the window shares, and Space there
// puts the user in the group the list shows first.
TEST_F(AccountWindows, UserSetupsGroupListIsReachedByItsKeyInEveryLanguage)
{
    QWidget* main = modMainCommon::mainWindow();
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        whenModalShows([&](QWidget* w) {
            auto* setup = qobject_cast<frmAdminAccUserSetup*>(w);
            ASSERT_TRUE(setup);
            KeyboardDriving::activate(setup);
            EXPECT_EQ(KeyboardDriving::sharedAccessKeys(setup), QStringList());
            setup->txtFullname->setFocus();
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(setup->lblUserFunctionalGroupsCaption->text()));
            ASSERT_EQ(QApplication::focusWidget(), setup->lstFunctionalGroups) << KeyboardDriving::focusName();
            ASSERT_GT(setup->lstFunctionalGroups->count(), 0);
            setup->lstFunctionalGroups->setCurrentRow(0);
            KeyboardDriving::key(Qt::Key_Space);
            EXPECT_EQ(setup->lstFunctionalGroups->item(0)->checkState(), Qt::Checked);
            KeyboardDriving::key(Qt::Key_Escape);
        });
        EXPECT_EQ(modDialogs::showUserDialog(0, main), 0);
    }
}

TEST_F(AccountWindows, UserSetupKeepsRemovesOrReplacesAPasswordByWhatWasTyped)
{
    const auto acc = modVisitorWindows::accountStore();
    clsAdminAccUser clerk;
    clsStoreLoginAccounts* login = nullptr;
    ASSERT_NO_FATAL_FAILURE(addClerkAndAdministratorPassword(clerk, login));
    const int32_t id = clerk.getUserID();
    QWidget* main = modMainCommon::mainWindow();

    struct Case {
        const char* what;
        std::function<void(frmAdminAccUserSetup*)> edit;
        QString works;
        QString refused;
    };
    const Case cases[] = {
        {"boxes left alone", [](frmAdminAccUserSetup* s) { QTest::keyClicks(s->txtFullname, QStringLiteral(" Kent")); },
         QStringLiteral("right"), QString()},
        {"typed and emptied",
         [](frmAdminAccUserSetup* s) {
             QTest::keyClicks(s->txtPassword, QStringLiteral("x"));
             QTest::keyClicks(s->txtConfirmPassword, QStringLiteral("x"));
             QTest::keyClick(s->txtPassword, Qt::Key_Backspace);
             QTest::keyClick(s->txtConfirmPassword, Qt::Key_Backspace);
         },
         QString(), QStringLiteral("right")},
        {"a new entry",
         [](frmAdminAccUserSetup* s) {
             QTest::keyClicks(s->txtPassword, QStringLiteral("New-2"));
             QTest::keyClicks(s->txtConfirmPassword, QStringLiteral("New-2"));
         },
         QStringLiteral("New-2"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        whenModalShows([&](QWidget* w) {
            auto* setup = qobject_cast<frmAdminAccUserSetup*>(w);
            ASSERT_TRUE(setup);
            EXPECT_TRUE(setup->txtPassword->text().isEmpty());
            EXPECT_TRUE(setup->txtConfirmPassword->text().isEmpty());
            c.edit(setup);
            QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
        });
        ASSERT_EQ(modDialogs::showUserDialog(id, main), id);
        EXPECT_TRUE(acc->verifyUserPassword(QStringLiteral("clerk"), c.works));
        EXPECT_FALSE(acc->verifyUserPassword(QStringLiteral("clerk"), c.refused));
    }
}

// The login as a user meets it: named after the program, Tab from the name
// to the password and the three buttons, Ok off while the name is empty, one
// message (OK only) for a wrong password with the password box selected,
// and a name in other letter case logs on as the account stored.
TEST_F(AccountWindows, TheLoginDialogAsTheUserMeetsIt)
{
    clsAdminAccUser clerk;
    clsStoreLoginAccounts* login = nullptr;
    ASSERT_NO_FATAL_FAILURE(addClerkAndAdministratorPassword(clerk, login));
    auto& box = modMessageBox::recorder();

    frmLogin dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
    EXPECT_EQ(dialog.windowTitle(), modTextsHost::programName() + QStringLiteral(" Login"));
    EXPECT_EQ(dialog.cmdOK->text(), QStringLiteral("Ok"));
    EXPECT_TRUE(dialog.cmdOK->isDefault());
    EXPECT_EQ(dialog.txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.focusWidget(), dialog.txtUserName);
    // Nobody logged in here yet: the name box is empty and Ok off.
    EXPECT_TRUE(dialog.txtUserName->text().isEmpty());
    EXPECT_FALSE(dialog.cmdOK->isEnabled());
    QTest::keyClicks(dialog.txtUserName, QStringLiteral("x"));
    QStringList order;
    for (int i = 0; i < 5 && dialog.focusWidget(); ++i) {
        order.append(dialog.focusWidget()->objectName());
        QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(u' '), QStringLiteral("txtUserName txtPassword cmdOK cmdCancel cmdHelp"));

    dialog.txtUserName->clear();
    EXPECT_FALSE(dialog.cmdOK->isEnabled());
    box.clear();
    QTest::keyClick(dialog.txtUserName, Qt::Key_Return);
    EXPECT_TRUE(box.shown().empty());
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClicks(dialog.txtUserName, QStringLiteral("CLERK"));
    EXPECT_TRUE(dialog.cmdOK->isEnabled());
    QTest::keyClicks(dialog.txtPassword, QStringLiteral("Right"));
    QTest::keyClick(dialog.txtPassword, Qt::Key_Return);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, QStringLiteral("The system could not log you on. Make sure that your user name is "
                                              "correct, then type your password again."));
    EXPECT_EQ(box.last().title, QStringLiteral("Invalid Password"));
    EXPECT_EQ(box.last().style & 0xF, mb::OKOnly);
    EXPECT_EQ(dialog.focusWidget(), dialog.txtPassword);
    EXPECT_EQ(dialog.txtPassword->selectedText(), QStringLiteral("Right"));
    EXPECT_FALSE(dialog.getExitStatus());

    QTest::keyClicks(dialog.txtPassword, QStringLiteral("right"));
    QTest::keyClick(dialog.txtPassword, Qt::Key_Return);
    EXPECT_TRUE(dialog.getExitStatus());
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_TRUE(modApp::getAdminAccUser());
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("clerk"));
    frmLogin next;
    EXPECT_EQ(next.txtUserName->text(), QStringLiteral("clerk"));
}

// The clerk locks the name with four wrong passwords, each typed and sent
// with Enter in the program's own login at start-up and each box closed
// with Enter; retries Enter with the right password during the lock (told
// as locked each time, at once); and once the lock is over, Enter logs on
// without the box sitting silent first. Tries the lock refused neither
// lengthen the wait before the next one nor start a storm of tries at a
// later lock: in the next login the clerk's second try during a new lock
// is told as locked again.
TEST_F(AccountWindows, AfterALockEnterInTheLoginLogsOnOnceTheLockIsOver)
{
    clsAdminAccUser clerk;
    clsStoreLoginAccounts* unused = nullptr;
    ASSERT_NO_FATAL_FAILURE(addClerkAndAdministratorPassword(clerk, unused));
    programRun::end();
    modMainHalvern::registerProgram();

    QDateTime now = QDateTime::currentDateTime();
    QList<int> waits;
    const auto paceLogin = [&] {
        auto* login = dynamic_cast<clsStoreLoginAccounts*>(&modLoginAccounts::service());
        ASSERT_TRUE(login);
        login->setClock([&now] { return now; });
        login->setWaiter([&](int ms) {
            waits.append(ms);
            now = now.addMSecs(ms);
        });
    };
    // The login outlives the test: it is given the real clock back.
    const auto realClock = qScopeGuard([] {
        if (auto* login = dynamic_cast<clsStoreLoginAccounts*>(&modLoginAccounts::service())) {
            login->setClock([] { return QDateTime::currentDateTime(); });
            login->setWaiter([](int) {});
        }
    });
    modMessageBox::useInteractiveBoxes();
    const auto recordedBoxes = qScopeGuard([] { modMessageBox::setService(nullptr); });

    // Types the password over the selected one and presses Enter; the box
    // the try shows (its title kept) is closed with Enter. The wait the try
    // made, in milliseconds.
    struct Try {
        QString told;
        int waited = 0;
    };
    const auto tryPassword = [&](frmLogin* dialog, const QString& password) {
        Try t;
        waits.clear();
        // The login is active again once a box over it closed, as the
        // window manager makes it.
        KeyboardDriving::activate(dialog);
        EXPECT_EQ(QApplication::focusWidget(), dialog->txtPassword) << KeyboardDriving::focusName();
        whenDialogShows<QMessageBox>([&t](QMessageBox* box) {
            t.told = box->windowTitle();
            KeyboardDriving::activate(box);
            KeyboardDriving::key(Qt::Key_Return);
        });
        QTest::keyClicks(QApplication::focusWidget(), password);
        KeyboardDriving::key(Qt::Key_Return);
        dropPendingModalActions();
        for (int ms : waits)
            t.waited += ms;
        return t;
    };
    const QString invalid = QStringLiteral("Invalid Password");
    const QString locked = QStringLiteral("Log-On Locked");
    // The wait the fourth wrong password in a row earns; no later try of
    // the clerk's waits longer.
    constexpr int kEarned = 2000;

    bool loggedOn = false;
    modMainCommon::ShellServices services;
    services.showSplashScreen = [] {};
    services.showLoginDialog = [&] {
        paceLogin();
        whenDialogShows<frmLogin>([&](frmLogin* dialog) {
            KeyboardDriving::activate(dialog);
            KeyboardDriving::key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("clerk"));
            ASSERT_EQ(dialog->txtUserName->text(), QStringLiteral("clerk"));
            KeyboardDriving::key(Qt::Key_Tab);
            for (int i = 0; i < clsAdminDBIAcc::kFreeFailures; ++i)
                EXPECT_EQ(tryPassword(dialog, QStringLiteral("wrong")).told, invalid);
            EXPECT_EQ(tryPassword(dialog, QStringLiteral("wrong")).told, locked);
            const QDateTime lockEnd = now.addMSecs(clsAdminDBIAcc::kFirstLockMs);
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                const Try during = tryPassword(dialog, QStringLiteral("right"));
                EXPECT_EQ(during.told, locked);
                EXPECT_LE(during.waited, kEarned);
            }
            ASSERT_TRUE(dialog->isVisible());
            now = lockEnd.addSecs(1);
            const Try after = tryPassword(dialog, QStringLiteral("right"));
            EXPECT_EQ(after.told, QString()) << "no box, the login closes";
            EXPECT_LE(after.waited, kEarned) << "the box sat silent after the lock was over";
            EXPECT_FALSE(dialog->isVisible());
        });
        loggedOn = modDialogs::showLoginDialog();
        return loggedOn;
    };
    modMainCommon::setShellServices(std::move(services));
    ASSERT_TRUE(modMainCommon::startup());
    ASSERT_TRUE(loggedOn);
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("clerk"));

    // The next login: a new lock, and two tries during it, both refused.
    paceLogin();
    QString secondTry;
    whenDialogShows<frmLogin>([&](frmLogin* dialog) {
        KeyboardDriving::activate(dialog);
        KeyboardDriving::key(Qt::Key_Tab);
        for (int i = 0; i < clsAdminDBIAcc::kFreeFailures + 1; ++i)
            tryPassword(dialog, QStringLiteral("wrong"));
        EXPECT_EQ(tryPassword(dialog, QStringLiteral("right")).told, locked);
        const Try second = tryPassword(dialog, QStringLiteral("right"));
        secondTry = second.told;
        EXPECT_LE(second.waited, kEarned);
        if (dialog->isVisible())
            KeyboardDriving::key(Qt::Key_Escape);
    });
    EXPECT_FALSE(modDialogs::showLoginDialog());
    EXPECT_EQ(secondTry, locked) << "the tries refused during the first lock made the second a storm";
}

// In User Accounts a focused button takes Enter: Tab to Add and Enter opens
// Add User Account instead of closing the list.
TEST_F(AccountWindows, EnterOnAFocusedUserAccountsButtonPressesIt)
{
    QWidget* main = modMainCommon::mainWindow();
    QString opened;
    bool stillShown = false;
    whenModalShows([&](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        users->cmdModify->setFocus();
        QTest::keyClick(users->cmdModify, Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_EQ(users->focusWidget(), users->cmdAdd);
        whenModalShows([&](QWidget* s) {
            opened = s->windowTitle();
            QTest::keyClick(s, Qt::Key_Escape);
        });
        QTest::keyClick(users->cmdAdd, Qt::Key_Return);
        stillShown = users->isVisible();
        QTest::keyClick(users, Qt::Key_Escape);
    });
    modVisitorWindows::showUserAccounts(main, 1);
    EXPECT_EQ(opened, QStringLiteral("Add User Account"));
    EXPECT_TRUE(stillShown);
}

// User Accounts' columns share the grid's width (full name 2/7, user name
// 1/7, the groups the rest) when it opens, after a delete refills it and
// when the window is made wider; a name wider than its share (the built-in
// "Administrator" a new company holds) takes its room from the groups and
// is shown whole.
TEST_F(AccountWindows, TheUserColumnsShareTheGridsWidthAfterEveryRefill)
{
    const auto acc = modVisitorWindows::accountStore();
    ASSERT_TRUE(acc);
    for (const char* name : {"ann", "bea"}) {
        clsAdminAccUser user;
        user.setUserName(QString::fromLatin1(name));
        ASSERT_TRUE(acc->addUserWithGroups(user, {1})) << acc->lastError().toStdString();
    }
    auto& box = modMessageBox::recorder();
    whenModalShows([&](QWidget* w) {
        auto* users = qobject_cast<frmAdminAccUserList*>(w);
        ASSERT_TRUE(users);
        QTableWidget* grid = users->msgUsers;
        const auto expectShares = [grid](const char* when) {
            SCOPED_TRACE(when);
            QHeaderView* header = grid->horizontalHeader();
            const int usable = grid->viewport()->width();
            EXPECT_GE(header->sectionSize(0), std::max(usable * 2 / 7, header->sectionSizeHint(0)));
            EXPECT_GE(header->sectionSize(1), std::max(usable / 7, header->sectionSizeHint(1)));
            EXPECT_EQ(header->sectionSize(0) + header->sectionSize(1) + header->sectionSize(2), usable);
            EXPECT_GE(header->sectionSize(2), header->sectionSizeHint(2));
            for (int row = 0; row < grid->rowCount(); ++row) {
                const QTableWidgetItem* name = grid->item(row, 1);
                EXPECT_LE(grid->fontMetrics().horizontalAdvance(name->text()), header->sectionSize(1))
                    << name->text().toStdString() << " is cut off";
            }
        };
        expectShares("opened");
        grid->selectRow(2);
        box.clear();
        box.queueReply(mb::Yes);
        QTest::mouseClick(users->cmdDelete, Qt::LeftButton);
        ASSERT_EQ(grid->rowCount(), 2);
        expectShares("refilled");
        users->resize(users->width() + 150, users->height());
        QApplication::processEvents();
        expectShares("widened");
        QTest::keyClick(users, Qt::Key_Escape);
    });
    EXPECT_TRUE(modVisitorWindows::showUserAccounts(modMainCommon::mainWindow(), 1));
}
