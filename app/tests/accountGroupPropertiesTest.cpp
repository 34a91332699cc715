// "User Group Properties" and its permission check boxes as the visitor
// program opens them: the log rules between the boxes, the permissions a
// group shows and gets back, the name checks, the keys of the description,
// and in the ID-card program the boxes only the visitor program uses.
#include "testsupport/waitFor.h"
#include "app/modMainCommon.h"
#include "app/modMainHalvern.h"
#include "app/tests/headlessTessary.h"
#include "app/tests/programRun.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "windows/accounts/frmAdminAccGroupSetup.h"
#include "windows/accounts/jAdminAccRoles.h"
#include "windows/accounts/jAdminAccRolesTable.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class AccountGroupProperties : public FreshAppData {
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
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        programRun::end();
        FreshAppData::TearDown();
    }

    // A stored group granting exactly the given roles.
    int32_t addGroup(const QString& name, std::initializer_list<Role> allowed, bool builtIn = false)
    {
        clsAdminAccFunctionalGroup g;
        g.setName(name);
        g.setIsBuiltIn(builtIn);
        for (const Role r : allowed)
            g.getRoles().setAllowed(r, true);
        EXPECT_TRUE(modVisitorWindows::accountStore()->addFunctionalGroup(g));
        return g.getID();
    }
};

clsAdminAccRoles rolesOf(std::initializer_list<Role> allowed)
{
    clsAdminAccRoles roles;
    for (const Role r : allowed)
        roles.setAllowed(r, true);
    return roles;
}

QString names(const clsAdminAccRoles& roles)
{
    QStringList out;
    for (const RolesBoxRow& r : kRolesBoxes)
        if (roles.isAllowed(r.role))
            out << QString::fromLatin1(r.objectName);
    return out.join(QLatin1Char(' '));
}

} // namespace

// The three log boxes after a set is shown and after the user's clicks:
// managing needs a view right, viewing all includes viewing local.
TEST_F(AccountGroupProperties, TheLogBoxesFollowTheirTwoRules)
{
    enum Box { All, Local, Manage };
    struct State {
        bool checked;
        bool enabled;
    };
    struct Case {
        const char* name;
        std::array<bool, 3> given;     // All, Local, Manage as setRoles gets them
        std::vector<Box> clicks;       // then clicked in this order
        std::array<State, 3> expected; // All, Local, Manage
    };
    const Case cases[] = {
        {"view all includes local", {true, false, false}, {}, {{{true, true}, {true, false}, {false, true}}}},
        {"managing without a view right", {false, false, true}, {}, {{{false, true}, {false, true}, {false, false}}}},
        {"local alone allows managing", {false, true, true}, {}, {{{false, true}, {true, true}, {true, true}}}},
        {"checking all checks and locks local", {false, false, false}, {All},
         {{{true, true}, {true, false}, {false, true}}}},
        {"unchecking all frees local, still checked", {true, true, true}, {All},
         {{{false, true}, {true, true}, {true, true}}}},
        {"unchecking both views drops managing", {false, true, true}, {Local},
         {{{false, true}, {false, true}, {false, false}}}},
        {"a view right again enables managing, unchecked", {false, true, true}, {Local, Local},
         {{{false, true}, {true, true}, {false, true}}}},
    };
    const Role roles[] = {Role::ViewAllLogs, Role::ViewLocalLog, Role::DefineLogDefinitions};
    jAdminAccRoles control;
    control.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsAdminAccRoles given;
        for (int i = 0; i < 3; ++i)
            given.setAllowed(roles[i], c.given[static_cast<size_t>(i)]);
        control.setRoles(&given);
        for (const Box b : c.clicks)
            QTest::mouseClick(control.box(roles[b]), Qt::LeftButton, {}, QPoint(8, control.box(roles[b])->height() / 2));
        const clsAdminAccRoles read = control.getRoles();
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(control.box(roles[i])->isChecked(), c.expected[static_cast<size_t>(i)].checked);
            EXPECT_EQ(control.box(roles[i])->isEnabled(), c.expected[static_cast<size_t>(i)].enabled);
            EXPECT_EQ(read.isAllowed(roles[i]), c.expected[static_cast<size_t>(i)].checked);
        }
    }
    // Without a set: a new set's defaults, every box checked.
    control.setRoles(nullptr);
    EXPECT_TRUE(control.getRoles().allowsEverything());
    EXPECT_FALSE(control.box(Role::ViewLocalLog)->isEnabled());
}

// What the dialog shows of a stored group is what OK stores back, with the
// log rules applied and the built-in flag untouched; the layout puts each
// box under its heading in its column.
TEST_F(AccountGroupProperties, AGroupsPermissionsComeBackFromTheBoxes)
{
    struct Case {
        const char* name;
        std::vector<Role> stored;
        bool builtIn;
        clsAdminAccRoles expected;
    };
    const Case cases[] = {
        {"desk clerks", {Role::Print, Role::TrackPeople, Role::ViewLocalLog}, false,
         rolesOf({Role::Print, Role::TrackPeople, Role::ViewLocalLog})},
        {"nothing at all", {}, false, clsAdminAccRoles()},
        // Only the company file's seed makes a group built in: the store
        // keeps the flag off whatever the record says.
        {"auditors marked built in", {Role::ViewAllLogs, Role::ManageWatchList}, true,
         rolesOf({Role::ViewAllLogs, Role::ViewLocalLog, Role::ManageWatchList})},
        {"managers without a view right", {Role::DefineLogDefinitions, Role::CompanySetup}, false,
         rolesOf({Role::CompanySetup})},
    };
    const auto acc = modVisitorWindows::accountStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsAdminAccFunctionalGroup g;
        g.setName(QString::fromLatin1(c.name));
        g.setIsBuiltIn(c.builtIn);
        for (const Role r : c.stored)
            g.getRoles().setAllowed(r, true);
        ASSERT_TRUE(acc->addFunctionalGroup(g));

        frmAdminAccGroupSetup dialog;
        ASSERT_TRUE(dialog.initializeUI(g.getID()));
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("User Group Properties - ") + QString::fromLatin1(c.name));
        EXPECT_EQ(names(dialog.jAdminAccRoles1->getRoles()), names(c.expected));
        EXPECT_FALSE(dialog.chkIsBuiltIn->isVisibleTo(&dialog));
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        const AdminAccFunctionalGroupPtr stored = acc->getFunctionalGroupFromID(g.getID());
        ASSERT_TRUE(stored);
        EXPECT_EQ(names(stored->getRoles()), names(c.expected));
        EXPECT_FALSE(stored->getIsBuiltIn());
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    jAdminAccRoles control;
    control.show();
    for (const RolesBoxRow& r : kRolesBoxes) {
        SCOPED_TRACE(r.objectName);
        QCheckBox* box = control.findChild<QCheckBox*>(QString::fromLatin1(r.objectName));
        ASSERT_EQ(box, control.box(r.role));
        EXPECT_TRUE(box->isVisible()) << "every box shows in the visitor program";
        const QWidget* heading = control.findChild<QWidget*>(QString::fromLatin1(kRolesHeadings[static_cast<size_t>(r.heading)].objectName));
        EXPECT_GT(box->y(), heading->y());
        EXPECT_EQ(box->x() > control.width() / 3, r.column == 1);
    }
}

// The name is checked before anything is stored: blanks only, or another
// group's name in any letter case, bring the General tab forward with the
// focus in the name; the group's own name in another letter case and
// blanks around a name are fine.
TEST_F(AccountGroupProperties, TheDialogRefusesNamesItCannotStore)
{
    addGroup(QStringLiteral("Reception"), {Role::Print});
    const int32_t guards = addGroup(QStringLiteral("Guards"), {Role::TrackPeople});
    struct Case {
        const char* name;
        int32_t groupID;
        const char* typed;
        const char* text; // the refusal; empty when stored
        const char* title;
        const char* storedName;
    };
    const Case cases[] = {
        {"blanks only", 0, "   ", "Please enter a unique functional group name.", "Enter Functional Group Name", ""},
        {"a new group named like another", 0, "reception", "A functional group named \"reception\" already exists.",
         "Functional Group Already Exists", ""},
        {"renamed to another group's name", guards, " RECEPTION ",
         "A functional group named \"RECEPTION\" already exists.", "Functional Group Already Exists", ""},
        {"its own name in other letter case", guards, "GUARDS", "", "", "GUARDS"},
        {"blanks around a new name", 0, "  Night Shift ", "", "", "Night Shift"},
    };
    const auto acc = modVisitorWindows::accountStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        frmAdminAccGroupSetup dialog;
        ASSERT_TRUE(dialog.initializeUI(c.groupID));
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        dialog.txtName->setText(QString::fromUtf8(c.typed));
        dialog.txtDescription->setPlainText(QStringLiteral("  Line one\nline two "));
        // OK from the Roles tab: a refusal brings the name forward.
        dialog.SSTab1->setCurrentIndex(frmAdminAccGroupSetup::TabRoles);
        QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        if (*c.text) {
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
            EXPECT_EQ(modMessageBox::recorder().last().text.toStdString(), c.text);
            EXPECT_EQ(modMessageBox::recorder().last().title.toStdString(), c.title);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.SSTab1->currentIndex(), frmAdminAccGroupSetup::TabGeneral);
            EXPECT_TRUE(QTest::qWaitFor([&] { return dialog.txtName->hasFocus(); }, kWaitForDefaultMs));
            continue;
        }
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        EXPECT_FALSE(dialog.isVisible());
        const AdminAccFunctionalGroupPtr stored = acc->getFunctionalGroupFromID(dialog.groupID());
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->getName().toStdString(), c.storedName);
        EXPECT_EQ(stored->getDescription(), QStringLiteral("  Line one\nline two ")) << "stored as typed";
    }
    const auto all = acc->getAllFunctionalGroups(false);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 4) << "Administrators, Reception, GUARDS and Night Shift";
}

// Inside the description Enter starts a new line and Escape leaves the
// dialog open; elsewhere Enter is OK and Escape cancels without storing.
TEST_F(AccountGroupProperties, TheDescriptionKeepsEnterAndEscape)
{
    const auto acc = modVisitorWindows::accountStore();
    frmAdminAccGroupSetup dialog;
    ASSERT_TRUE(dialog.initializeUI(0));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("User Group Properties"));
    EXPECT_TRUE(dialog.txtName->text().isEmpty());
    EXPECT_TRUE(dialog.jAdminAccRoles1->getRoles().allowsEverything()) << "a new group starts with every permission";
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QTest::keyClicks(dialog.txtName, QStringLiteral("Lobby"));
    dialog.txtDescription->setFocus();
    QTest::keyClicks(dialog.txtDescription, QStringLiteral("front"));
    QTest::keyClick(dialog.txtDescription, Qt::Key_Return);
    QTest::keyClicks(dialog.txtDescription, QStringLiteral("desk"));
    QTest::keyClick(dialog.txtDescription, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.txtDescription->toPlainText(), QStringLiteral("front\ndesk"));
    EXPECT_FALSE(dialog.cmdOK->isDefault());
    dialog.txtName->setFocus();
    EXPECT_TRUE(dialog.cmdOK->isDefault());
    QTest::keyClick(dialog.txtName, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const AdminAccFunctionalGroupPtr stored = acc->getFunctionalGroupFromName(QStringLiteral("Lobby"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getDescription(), QStringLiteral("front\ndesk"));
    EXPECT_TRUE(stored->getRoles().allowsEverything());
    EXPECT_FALSE(stored->getIsBuiltIn());

    frmAdminAccGroupSetup cancelled;
    ASSERT_TRUE(cancelled.initializeUI(0));
    cancelled.show();
    QApplication::setActiveWindow(&cancelled);
    QTest::keyClicks(cancelled.txtName, QStringLiteral("Never"));
    QTest::keyClick(cancelled.txtName, Qt::Key_Escape);
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_FALSE(acc->getFunctionalGroupFromName(QStringLiteral("Never")));
}

// In the ID-card program the five boxes of the visitor program are hidden
// in their places and their flags pass through as they were given.
using AccountRolesInTessary = HeadlessTessary;

TEST_F(AccountRolesInTessary, TheVisitorOnlyBoxesAreHiddenAndKeepTheirFlags)
{
    ASSERT_FALSE(modProductBuildCommon::isVisitorBuild());
    jAdminAccRoles control;
    control.show();
    const clsAdminAccRoles given =
        rolesOf({Role::TrackPeople, Role::ManageWatchList, Role::Print, Role::ManagePersonalAlerts, Role::ViewLocalLog});
    control.setRoles(&given);
    for (const RolesBoxRow& r : kRolesBoxes) {
        SCOPED_TRACE(r.objectName);
        EXPECT_EQ(control.box(r.role)->isVisible(), !kRoleTable[static_cast<size_t>(r.role)].visitorOnly);
    }
    EXPECT_EQ(names(control.getRoles()), names(given));
    // Hidden boxes keep their places: "Setup company" stays six rows below
    // "Print cards and labels" although the watch-list row is empty in
    // both columns.
    EXPECT_GE(control.box(Role::CompanySetup)->y() - control.box(Role::Print)->y(),
              6 * control.box(Role::Print)->height());
}
