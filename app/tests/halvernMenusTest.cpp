// The visitor desk's menus: which menus and items a receptionist is offered,
// and which of them are enabled, on each tab, for each kind of user, while
// browsing or changing a record and by the log selected. Each case sets the
// window up as a user would and reads the items by their names.
#include "testsupport/waitFor.h"
#include "app/tests/heldShortcuts.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/menuItemsAsDesigned.h"
#include "app/tests/programRun.h"
#include "core/files/modBasicFileOperations.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/scan/jIDScanPanel.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogView.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBFind.h"
#include "records/list/clsRecordPageModel.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "shell/startup/modProductLabelCommon.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modRolesTable.h"
#include "visitor/logs/clsAdminLogChoiceList.h"
#include "visitor/logs/modLogDefinitions.h"
#include "visitor/company/modFileCompany.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QShortcutEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QMenu>

namespace {

// What a case expects of one item (or menu): shown and enabled, shown and
// disabled, shown, or hidden. A hidden item is never enabled.
enum class Is { On, Off, Shown, Hidden };

struct Expect {
    const char* name;
    Is is;
};

class HalvernMenus : public HalvernProgram {
protected:
    frmHalvern* openDesk()
    {
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        company = modFilePathsCommon::getAdminDBPath();
        setUpLobbyDesk(w,
                       {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                        QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada'), ('2', 'Bob'), ('3', 'Cy')")},
                       true);
        return w;
    }

    // The desk shown and active, with no first-use dialog over it.
    frmHalvern* openActiveDesk()
    {
        modFirstUseDialogs::setWanted(false);
        frmHalvern* w = openDesk();
        if (!w)
            return nullptr;
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
        EXPECT_FALSE(QApplication::activeModalWidget());
        return w;
    }
    void TearDown() override
    {
        modFirstUseDialogs::setWanted(true);
        HalvernProgram::TearDown();
    }

    // Every expectation of a case, each failure naming its item.
    static void check(frmHalvern* w, const std::vector<Expect>& expected)
    {
        for (const Expect& e : expected) {
            auto* a = w->findChild<QAction*>(QString::fromLatin1(e.name));
            ASSERT_TRUE(a) << e.name;
            const bool visible = a->isVisible();
            switch (e.is) {
            case Is::On:
                EXPECT_TRUE(visible && a->isEnabled()) << e.name << " visible " << visible;
                break;
            case Is::Off:
                EXPECT_TRUE(visible && !a->isEnabled()) << e.name << " visible " << visible;
                break;
            case Is::Shown:
                EXPECT_TRUE(visible) << e.name;
                break;
            case Is::Hidden:
                EXPECT_FALSE(visible) << e.name;
                break;
            }
        }
    }

    void addUser(const char* name, std::initializer_list<Role> roles)
    {
        HalvernProgram::addUser(QString::fromLatin1(name), QString::fromLatin1(name) + QStringLiteral("s"), roles,
                                QStringLiteral("pw"));
    }

    void logIn(frmHalvern* w, const char* name)
    {
        scriptLogin(QString::fromLatin1(name), QStringLiteral("pw"));
        w->mnuLogOut->trigger();
        m_login.stop();
        ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QString::fromLatin1(name));
    }

    QString company;
};

// The Administrator, who may do everything: the tab decides the menus, the
// record editor the Records and View items, the log selected the Logs
// items; with the company closed only the company commands remain.
TEST_F(HalvernMenus, TheTabTheRecordEditorAndTheLogDecideWhatIsOffered)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    QString error;
    clsAdminLogDefinition builtIn;
    builtIn.setName(QStringLiteral("Everybody in"));
    builtIn.setIsBuiltIn(true);
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, builtIn, &error)) << error.toStdString();
    clsAdminLogDefinition custom;
    custom.setName(QStringLiteral("Visitors today"));
    ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, custom, &error)) << error.toStdString();
    jDBEditor* editor = w->edtRecords;
    const auto selectLog = [w](const QString& name) {
        QListWidget* logs = w->jLogViewPerson->jAdminLogDefinitionList1->lsvLogs;
        const auto found = logs->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        logs->setCurrentItem(found.front());
    };

    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        {"the Check In/Out tab",
         [w] { w->selectTab(frmHalvern::PersonInOut); },
         {{"mnuFile", Is::On}, {"mnuView", Is::On}, {"mnuTools", Is::On}, {"mnuAdmin", Is::On}, {"mnuHelp", Is::On},
          {"mnuRecords", Is::Hidden}, {"mnuPerson", Is::Hidden}, {"mnuData", Is::Hidden}, {"mnuLogs", Is::Hidden},
          {"mnuEquipment", Is::Hidden}, {"mnuViewPersonInOut", Is::On}, {"mnuViewEquipmentLogs", Is::On},
          {"mnuViewSingleRecord", Is::Hidden}, {"mnuViewFirstRecord", Is::Hidden}, {"mnuToolsAutoCheckOut", Is::On},
          {"mnuToolsManageWatchList", Is::On}, {"mnuToolsCustomizeLayout", Is::On},
          {"mnuToolsLanguageSeparator", Is::Shown}, {"mnuToolsLanguage", Is::On},
          {"mnuAdminUserAccounts", Is::On}, {"mnuAdminChangePassword", Is::Hidden}, {"mnuAdminOpenLast", Is::Off},
          {"mnuAdminClose", Is::On}, {"mnuHelpSearch", Is::On}, {"mnuHelpContactUs", Is::On},
          {"mnuHelpUpdates", Is::On}}},
        {"the records in the spreadsheet view: no person or data commands",
         [w, editor] {
             w->selectTab(frmHalvern::PersonRecords);
             editor->setRecordViewMode(1);
         },
         {{"mnuRecords", Is::On}, {"mnuPerson", Is::Hidden}, {"mnuData", Is::Hidden}, {"mnuLogs", Is::Hidden},
          {"mnuViewSingleRecord", Is::On}, {"mnuViewSpreadsheet", Is::Off}, {"mnuRecordsAdd", Is::On},
          // Edit waits for a ticked record; Print says when none is.
          {"mnuRecordsModify", Is::Off}, {"mnuRecordsPrint", Is::On}, {"mnuRecordsSave", Is::Hidden},
          {"mnuRecordsFind", Is::On}, {"mnuRecordsFilter", Is::On}}},
        {"a record ticked in the spreadsheet view: Edit takes it",
         [editor] { editor->listModel()->setSelectedKeys({editor->currentKey()}); },
         {{"mnuRecordsModify", Is::On}, {"mnuRecordsDelete", Is::On}}},
        {"the first of three records alone",
         [editor] {
             editor->setRecordViewMode(0);
             editor->moveToFirst();
         },
         {{"mnuPerson", Is::On}, {"mnuData", Is::On}, {"mnuViewSingleRecord", Is::Off},
          {"mnuViewSpreadsheet", Is::On}, {"mnuViewFirstRecord", Is::Off}, {"mnuViewPreviousRecord", Is::Off},
          {"mnuViewNextRecord", Is::On}, {"mnuViewLastRecord", Is::On}, {"mnuPersonHistory", Is::On},
          {"mnuPersonAlerts", Is::On}, {"mnuPersonAccess", Is::On}, {"mnuPersonCheckIn", Is::On},
          {"mnuPersonCheckOut", Is::On}, {"mnuDataConfigScanner", Is::On}, {"mnuDataLookup", Is::Off}}},
        {"the last of three records",
         [editor] { editor->moveToLast(); },
         {{"mnuViewFirstRecord", Is::On}, {"mnuViewPreviousRecord", Is::On}, {"mnuViewNextRecord", Is::Off},
          {"mnuViewLastRecord", Is::Off}}},
        {"a record being changed: only Save and Cancel, no navigation",
         [editor] { editor->executeModify(); },
         {{"mnuRecordsSave", Is::On}, {"mnuRecordsCancel", Is::On}, {"mnuRecordsAdd", Is::Hidden},
          {"mnuRecordsModify", Is::Hidden}, {"mnuRecordsDelete", Is::Hidden}, {"mnuRecordsPrint", Is::Hidden},
          {"mnuRecordsFind", Is::Off}, {"mnuRecordsFilter", Is::Off}, {"mnuViewFirstRecord", Is::Off},
          {"mnuViewSingleRecord", Is::Off}, {"mnuViewSpreadsheet", Is::Off}, {"mnuPerson", Is::Hidden},
          {"mnuData", Is::On}}},
        {"the change cancelled: browsing again",
         [editor] { editor->executeCancel(); },
         {{"mnuRecordsSave", Is::Hidden}, {"mnuRecordsModify", Is::On}, {"mnuPerson", Is::On},
          {"mnuViewFirstRecord", Is::On}}},
        {"a built-in log selected: it cannot be edited or deleted",
         [w, &selectLog] {
             w->selectTab(frmHalvern::PersonLogs);
             selectLog(QStringLiteral("Everybody in"));
         },
         {{"mnuLogs", Is::On}, {"mnuRecords", Is::Hidden}, {"mnuPerson", Is::Hidden}, {"mnuData", Is::Hidden},
          {"mnuViewFirstRecord", Is::Hidden}, {"mnuLogsDisplay", Is::On}, {"mnuLogsAdd", Is::On},
          {"mnuLogsEdit", Is::Off}, {"mnuLogsDelete", Is::Off}}},
        {"a log of the company's own selected",
         [&selectLog] { selectLog(QStringLiteral("Visitors today")); },
         {{"mnuLogsAdd", Is::On}, {"mnuLogsEdit", Is::On}, {"mnuLogsDelete", Is::On}}},
        {"the Equipment tab",
         [w] { w->selectTab(frmHalvern::EquipmentRecords); },
         {{"mnuEquipment", Is::On}, {"mnuLogs", Is::Hidden}, {"mnuRecords", Is::Hidden},
          {"mnuEquipmentShowCompany", Is::Shown}, {"mnuEquipmentAdd", Is::On}, {"mnuEquipmentManageLabels", Is::On},
          {"mnuEquipmentPrintLabel", Is::Shown}}},
        {"the company closed: the company commands, the watch list and the language only",
         [w] { w->mnuCloseCompany->trigger(); },
         {{"mnuView", Is::Hidden}, {"mnuRecords", Is::Hidden}, {"mnuEquipment", Is::Hidden}, {"mnuLogs", Is::Hidden},
          {"mnuTools", Is::On}, {"mnuToolsManageWatchList", Is::On}, {"mnuToolsAutoCheckOut", Is::Hidden},
          {"mnuToolsCustomizeLayout", Is::Hidden}, {"mnuToolsLanguage", Is::On}, {"mnuFileLogOut", Is::Off},
          {"mnuFileExit", Is::On}, {"mnuAdminOpen", Is::On},
          {"mnuAdminOpenSample", Is::On}, {"mnuAdminOpenLast", Is::On}, {"mnuAdminClose", Is::Off},
          {"mnuAdminNew", Is::Hidden}, {"mnuAdminSaveAs", Is::Hidden}, {"mnuAdminSetup", Is::Hidden},
          {"mnuAdminLocalSettings", Is::Hidden}, {"mnuAdminUserAccounts", Is::Hidden},
          {"mnuAdminChangePassword", Is::Off}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        QApplication::processEvents();
        check(w, c.expected);
        // Lookup, Scan and its settings stand beside the record while the
        // Data menu, which holds them too, is offered.
        if (w->getSelectedTab() == frmHalvern::PersonRecords)
            for (QWidget* b : std::initializer_list<QWidget*>{w->jIDScanPanel1, w->cmdLookup})
                EXPECT_EQ(b->isVisibleTo(w), w->mnuData->menuAction()->isVisible()) << b->objectName().toStdString();
    }
}

// The captions of the navigation items name records alone and pages in the
// spreadsheet view, in the user's language.
TEST_F(HalvernMenus, TheNavigationItemsNameRecordsOrPagesByTheView)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    w->edtRecords->setRecordViewMode(1);
    EXPECT_EQ(w->mnuViewFirstRecord->text(), QStringLiteral("First Page"));
    EXPECT_EQ(w->mnuViewLastRecord->text(), QStringLiteral("Last Page"));
    w->mnuViewSingleRecord->trigger();
    EXPECT_EQ(w->edtRecords->getRecordViewMode(), 0);
    EXPECT_EQ(w->mnuViewFirstRecord->text(), QStringLiteral("First Record"));
    EXPECT_EQ(w->mnuViewPreviousRecord->text(), QStringLiteral("Previous Record"));
    EXPECT_EQ(w->mnuViewNextRecord->text(), QStringLiteral("Next Record"));
    EXPECT_EQ(w->mnuViewLastRecord->text(), QStringLiteral("Last Record"));
}

// A user is offered what their roles allow, and the menus change with the
// user who logs in.
TEST_F(HalvernMenus, TheUsersRolesDecideWhatIsOffered)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    addUser("clerk", {Role::TrackPeople, Role::Add});
    addUser("manager", {Role::TrackPeople, Role::Add, Role::Modify, Role::ManagePersonalAlerts, Role::ViewAllLogs,
                        Role::DefineLogDefinitions, Role::CompanySetup, Role::ManageWatchList, Role::SetupDBSource});
    addUser("typist", {Role::Add});
    addUser("greeter", {Role::TrackPeople, Role::ManagePersonalAlerts});
    runSql(company, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});

    struct Case {
        const char* user;
        int32_t tab;
        std::vector<Expect> expected;
    };
    const std::vector<Case> cases = {
        {"clerk",
         frmHalvern::PersonRecords,
         {{"mnuView", Is::On}, {"mnuViewPersonInOut", Is::On}, {"mnuViewPersonLogs", Is::Hidden},
          {"mnuViewEquipmentRecords", Is::Hidden}, {"mnuTools", Is::On}, {"mnuToolsAutoCheckOut", Is::On},
          {"mnuToolsManageWatchList", Is::Hidden}, {"mnuToolsCustomizeLayout", Is::Hidden},
          {"mnuToolsManageWatchListSeparator", Is::Hidden}, {"mnuAdminNew", Is::Hidden}, {"mnuAdminOpen", Is::Hidden},
          {"mnuAdminClose", Is::Hidden}, {"mnuAdminSetup", Is::Hidden}, {"mnuAdminUserAccounts", Is::Hidden},
          {"mnuAdminChangePassword", Is::On}, {"mnuPersonHistory", Is::Off}, {"mnuPersonAlerts", Is::Hidden},
          {"mnuPersonAccess", Is::Hidden}, {"mnuPersonCheckIn", Is::On}, {"mnuRecordsAdd", Is::On},
          {"mnuDataScan", Is::On},
          // Without the rights, Modify and Delete are not offered at all.
          {"mnuRecordsModify", Is::Hidden}, {"mnuRecordsDelete", Is::Hidden}}},
        {"manager",
         frmHalvern::PersonRecords,
         {{"mnuToolsManageWatchList", Is::On}, {"mnuToolsCustomizeLayout", Is::On},
          {"mnuToolsManageWatchListSeparator", Is::Shown}, {"mnuToolsCustomizeLayoutSeparator", Is::Shown},
          {"mnuAdminNew", Is::On}, {"mnuAdminOpen", Is::On}, {"mnuAdminSaveAs", Is::On}, {"mnuAdminSetup", Is::On},
          // Shown to the company's setup, Local Settings is not the
          // manager's to run.
          {"mnuAdminLocalSettings", Is::Off}, {"mnuAdminUserAccounts", Is::Hidden}, {"mnuPersonHistory", Is::On},
          {"mnuPersonAlerts", Is::On}, {"mnuPersonAccess", Is::Hidden}, {"mnuRecordsModify", Is::On}}},
        {"manager",
         frmHalvern::PersonLogs,
         {{"mnuLogs", Is::On}, {"mnuLogsAdd", Is::On}, {"mnulogsAddSep", Is::Shown}}},
        {"clerk",
         frmHalvern::PersonInOut,
         {{"mnuLogs", Is::Hidden}, {"mnuLogsAdd", Is::Hidden}, {"mnuLogsEdit", Is::Hidden},
          {"mnulogsAddSep", Is::Hidden}}},
        {"typist",
         frmHalvern::PersonRecords,
         // Tools holds the language alone: every user may choose it.
         {{"mnuView", Is::Hidden}, {"mnuTools", Is::On}, {"mnuToolsLanguage", Is::On},
          {"mnuToolsLanguageSeparator", Is::Hidden}, {"mnuToolsAutoCheckOut", Is::Hidden},
          {"mnuToolsManageWatchList", Is::Hidden}, {"mnuToolsCustomizeLayout", Is::Hidden},
          {"mnuLogReports", Is::Hidden}, {"mnuRecords", Is::On}, {"mnuPersonCheckIn", Is::Hidden},
          {"mnuPersonCheckOut", Is::Hidden}, {"mnuPersonHistory", Is::Off}}},
        // A scan fills a record: not the greeter's, who may neither add nor change one.
        {"greeter",
         frmHalvern::PersonRecords,
         {{"mnuRecordsAdd", Is::Hidden}, {"mnuPersonAlerts", Is::On}, {"mnuData", Is::On}, {"mnuDataScan", Is::Off}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.user) + " on tab " + std::to_string(c.tab));
        if (modApp::getAdminAccUser()->getUserName() != QString::fromLatin1(c.user))
            logIn(w, c.user);
        w->selectTab(c.tab);
        w->edtRecords->setRecordViewMode(0);
        QApplication::processEvents();
        ASSERT_EQ(w->getSelectedTab(), c.tab);
        check(w, c.expected);
        // Lookup and Scan fill a record being added or changed.
        if (c.tab == frmHalvern::PersonRecords) {
            for (QWidget* b : std::initializer_list<QWidget*>{w->jIDScanPanel1, w->cmdLookup})
                EXPECT_EQ(b->isVisibleTo(w), std::string(c.user) != "greeter") << b->objectName().toStdString();
        }
        // The strip's close button stands for Admin > Close Company.
        EXPECT_EQ(w->cmdCloseCompany->isVisibleTo(w), w->mnuCloseCompany->isVisible());
        // The buttons beside the record offer what the Person menu offers.
        if (c.tab == frmHalvern::PersonRecords)
            for (const auto& [b, a] : {std::pair{w->cmdPersonHistory, "mnuPersonHistory"},
                                       std::pair{w->cmdPersonalAlerts, "mnuPersonAlerts"},
                                       std::pair{w->cmdAccessRules, "mnuPersonAccess"}}) {
                const auto* item = w->findChild<QAction*>(QString::fromLatin1(a));
                ASSERT_TRUE(item) << a;
                EXPECT_TRUE(w->fraCardHolderButtons->isVisible()) << a;
                EXPECT_EQ(b->isVisibleTo(w->fraCardHolderButtons), item->isVisible()) << a;
                EXPECT_EQ(b->isEnabled(), item->isEnabled()) << a;
            }
    }
    // Close Company refuses a user who may not configure the company, even
    // when asked for past its hidden menu item.
    w->mnuCloseCompany->trigger();
    EXPECT_TRUE(modFileCompany::isCompanyLoaded());
    // The manager, who may set the company up, closes it from the strip.
    logIn(w, "manager");
    ASSERT_TRUE(w->cmdCloseCompany->isVisibleTo(w));
    QTest::mouseClick(w->cmdCloseCompany, Qt::LeftButton);
    EXPECT_FALSE(modFileCompany::isCompanyLoaded());
    EXPECT_FALSE(w->cmdCloseCompany->isVisibleTo(w));
}

// While a check-in, or a record deletion on the Records tab, waits for its
// alerts to be acknowledged, the receptionist can switch neither tab nor
// group, and File, View, Tools, Admin, Records, Person and Data are off;
// all come back when it ends. A cardholder presented for check-in holds
// the Tools menu back alone.
TEST_F(HalvernMenus, AnActionWaitingForItsAlertsSwitchesTheNavigationOff)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const auto resources = modVisitorStores::resources();
    ASSERT_TRUE(resources);
    clsAdminResScope group;
    group.setCardSourceID(3);
    for (int32_t action : {4, 1}) {
        clsAdminResAlert alert;
        alert.name = QStringLiteral("Notice %1").arg(action);
        alert.header = QStringLiteral("Call the host");
        alert.showOnAction = action;
        ASSERT_TRUE(resources->addAlert(alert, {group})) << resources->lastError().toStdString();
    }
    // The menus of the tab shown (those of other tabs are hidden).
    const std::vector<const char*> checkInMenus = {"mnuFile", "mnuView", "mnuTools", "mnuAdmin"};
    const std::vector<const char*> recordMenus = {"mnuFile", "mnuView",   "mnuTools", "mnuAdmin",
                                                  "mnuRecords", "mnuPerson", "mnuData"};
    const auto navigationIs = [w](bool on, const std::vector<const char*>& menus) {
        QApplication::processEvents();
        EXPECT_EQ(w->jHVTabs1->isEnabled(), on);
        EXPECT_EQ(w->cboCardSource->isEnabled(), on);
        for (const char* name : menus) {
            const QAction* menu = w->findChild<QAction*>(QString::fromLatin1(name));
            EXPECT_TRUE(menu->isVisible()) << name;
            EXPECT_EQ(menu->isEnabled(), on) << name;
        }
    };

    {
        SCOPED_TRACE("a cardholder presented for check-in");
        const QAction* tools = w->findChild<QAction*>(QStringLiteral("mnuTools"));
        scan(w, QStringLiteral("1"));
        ASSERT_TRUE(w->cmdCheckIn->isEnabled());
        EXPECT_FALSE(tools->isEnabled()) << "the tools wait for the check-in";
        EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mnuFile"))->isEnabled());
        QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);
        EXPECT_TRUE(tools->isEnabled());
    }
    {
        SCOPED_TRACE("a check-in");
        scan(w, QStringLiteral("1"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_TRUE(w->jHVMessenger1->isWaiting());
        navigationIs(false, checkInMenus);
        QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
        // Off until the notice that the check-in stopped is acknowledged.
        navigationIs(false, checkInMenus);
        QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
        navigationIs(true, checkInMenus);
    }
    {
        SCOPED_TRACE("a deletion");
        w->selectTab(frmHalvern::PersonRecords);
        w->edtRecords->setRecordViewMode(0);
        w->edtRecords->executeDelete();
        ASSERT_TRUE(w->jHVMessengerRecords->isWaiting());
        navigationIs(false, recordMenus);
        QTest::mouseClick(w->jHVMessengerRecords->cmdCancel, Qt::LeftButton);
        navigationIs(true, recordMenus);
    }
}

// Help > Contact Us starts a message to the support address in the user's
// mail program.
TEST_F(HalvernMenus, ContactUsWritesToTheSupportAddress)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    QStringList started;
    modBasicFileOperations::setProcessLauncher([&started](const QString& program, const QStringList& arguments,
                                                          const QString&) {
        started << program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
        return true;
    });
    w->mnuHelpContactUs->trigger();
    modBasicFileOperations::setProcessLauncher({});
    EXPECT_EQ(started, QStringList{QStringLiteral("xdg-open mailto:") + modProductLabelCommon::getSupportEmailAddress()});
}

// Help > Contact Us on a computer with no program to open a mail link: the
// desk says so and gives the address to write to.
TEST_F(HalvernMenus, ContactUsWithoutAMailProgramGivesTheAddress)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    QTemporaryDir noPrograms;
    ASSERT_TRUE(noPrograms.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(noPrograms.path()));
    const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });
    modMessageBox::recorder().clear();
    w->mnuHelpContactUs->trigger();
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().shown().front().text.contains(modProductLabelCommon::getSupportEmailAddress()));
}

// The record commands follow the user's roles for the group shown: those
// of the user groups that may use it, not every role of the account.
TEST_F(HalvernMenus, TheRecordCommandsFollowTheRolesOfTheUserGroupsAllowedTheGroup)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const auto acc = modVisitorStores::accounts();
    ASSERT_TRUE(acc);
    const auto makeGroup = [&acc](const char* name, std::initializer_list<Role> roles) {
        clsAdminAccFunctionalGroup group;
        group.setName(QString::fromLatin1(name));
        group.getRoles().denyAll();
        for (Role r : roles)
            group.getRoles().setAllowed(r, true);
        EXPECT_TRUE(acc->addFunctionalGroup(group)) << acc->lastError().toStdString();
        return group.getID();
    };
    const int32_t greeters = makeGroup("Greeters", {Role::TrackPeople});
    const int32_t registrars = makeGroup("Registrars", {Role::Add, Role::Modify, Role::Delete, Role::Print});
    clsAdminAccUser user;
    user.setUserName(QStringLiteral("dana"));
    user.setPassword(modPasswordHash::hashPassword(QStringLiteral("pw")));
    ASSERT_TRUE(acc->addUserWithGroups(user, {greeters, registrars})) << acc->lastError().toStdString();
    // The Visitors group is the Greeters' only; the Registrars work with
    // another group.
    runSql(company,
           {QStringLiteral("DELETE FROM accCardSourcePermission WHERE CardSourceID = 3"),
            QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (3, ?)"),
            QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (9, ?)")},
           {{}, {greeters}, {registrars}});
    logIn(w, "dana");

    const std::vector<Expect> none = {{"mnuRecordsAdd", Is::Hidden}, {"mnuRecordsModify", Is::Hidden},
                                      {"mnuRecordsDelete", Is::Hidden}, {"mnuRecordsPrint", Is::Hidden}};
    const std::vector<Expect> all = {{"mnuRecordsAdd", Is::On}, {"mnuRecordsModify", Is::On},
                                     {"mnuRecordsDelete", Is::On}, {"mnuRecordsPrint", Is::On}};
    const auto showRecords = [w] {
        w->selectTab(frmHalvern::PersonRecords);
        w->edtRecords->setRecordViewMode(0);
        QApplication::processEvents();
        ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
        ASSERT_TRUE(w->getSelectedCardSource());
    };
    showRecords();
    check(w, none);
    EXPECT_FALSE(w->edtRecords->cmdAdd->isVisible());
    // Past the hidden items the editor refuses too: nothing is added.
    w->edtRecords->executeAdd();
    EXPECT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionView);

    // Allowed the group as well, the Registrars bring their roles to it.
    runSql(company, {QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (3, ?)")},
           {{registrars}});
    w->reloadUI();
    showRecords();
    check(w, all);
    EXPECT_TRUE(w->edtRecords->cmdAdd->isVisible());
}

} // namespace

// No key is held by two actions of the desk's window.
TEST_F(HalvernMenus, EveryShortcutOfTheDeskIsHeldOnce)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    EXPECT_FALSE(shortcutsHeld(w).isEmpty());
    EXPECT_EQ(shortcutsHeldTwice(w).join(u'\n').toStdString(), "");
}

namespace {

// Eats the shortcut events keys send, so that nothing runs, and tells what
// the last one reached and whether Qt found its key held by more than one
// (a button then only takes the focus).
class ShortcutCatcher : public QObject {
public:
    QObject* reached = nullptr;
    bool ambiguous = false;

    ShortcutCatcher() { qApp->installEventFilter(this); }
    ~ShortcutCatcher() override { qApp->removeEventFilter(this); }

    void press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        reached = nullptr;
        ambiguous = false;
        QTest::keyClick(w, key, modifiers);
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Shortcut)
            return false;
        reached = o;
        ambiguous = static_cast<QShortcutEvent*>(e)->isAmbiguous();
        return true;
    }
};

QString named(const QObject* o) { return o ? o->objectName() + u' ' + QString::fromLatin1(o->metaObject()->className()) : QStringLiteral("nothing"); }

} // namespace

// Keys of menus the tab does not show, and shortcuts of their items. On
// the Records tab showing a record, Alt+L presses De&lete and Alt+E &Edit,
// though the Logs and Equipment menus, hidden there, have those keys. On
// the Check In/Out tab, where the Person menu is not shown, its Ctrl+H,
// Ctrl+I and Ctrl+O still reach History, Check In and Check Out.
TEST_F(HalvernMenus, AMenuTheTabDoesNotShowLeavesItsKeyToTheTabAndKeepsItsShortcuts)
{
    frmHalvern* w = openActiveDesk();
    ASSERT_TRUE(w);
    ShortcutCatcher catcher;

    w->selectTab(frmHalvern::PersonRecords);
    w->edtRecords->setRecordViewMode(0);
    QApplication::processEvents();
    ASSERT_FALSE(w->mnuLogs->menuAction()->isVisible());
    ASSERT_FALSE(w->mnuEquipment->menuAction()->isVisible());
    const std::pair<Qt::Key, QPushButton*> keys[] = {{Qt::Key_L, w->edtRecords->cmdDelete},
                                                     {Qt::Key_E, w->edtRecords->cmdModify}};
    for (const auto& [key, button] : keys) {
        SCOPED_TRACE(button->text().toStdString());
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        catcher.press(w, key, Qt::AltModifier);
        EXPECT_EQ(catcher.reached, button) << named(catcher.reached).toStdString();
        EXPECT_FALSE(catcher.ambiguous);
    }

    w->selectTab(frmHalvern::PersonInOut);
    QApplication::processEvents();
    scan(w, QStringLiteral("1"));
    QApplication::processEvents();
    ASSERT_FALSE(w->mnuPerson->menuAction()->isVisible());
    const std::pair<Qt::Key, QAction*> shortcuts[] = {
        {Qt::Key_H, w->mnuPersonHistory}, {Qt::Key_I, w->mnuPersonCheckIn}, {Qt::Key_O, w->mnuPersonCheckOut}};
    for (const auto& [key, item] : shortcuts) {
        SCOPED_TRACE(item->objectName().toStdString());
        ASSERT_TRUE(item->isVisible() && item->isEnabled());
        catcher.press(w, key, Qt::ControlModifier);
        EXPECT_EQ(catcher.reached, item) << named(catcher.reached).toStdString();
        EXPECT_FALSE(catcher.ambiguous);
    }
}

namespace {

// Where two captions of one menu would take one letter, the later one
// takes another of its letters: "&Admin" (&Data), "C&ontact Us..." (Check
// for &Updates...). The Admin menu's items follow.
const MenuItemRow kDeskItems[] = {
    {"", "mnuFile", "&File"},
    {"mnuFile", "mnuFileLogOut", "Log &Out"},
    {"mnuFile", "mnuFileSepExit", "-"},
    {"mnuFile", "mnuFileExit", "E&xit", "Ctrl+W"},
    {"", "mnuRecords", "&Records"},
    {"mnuRecords", "mnuRecordsFind", "Find", "Ctrl+F"},
    {"mnuRecords", "mnuRecordsFindPrevious", "Find Previous", "Shift+F3"},
    {"mnuRecords", "mnuRecordsFindNext", "Find Next", "F3"},
    {"mnuRecords", "mnuRecordsFilter", "Select Filter..."},
    {"mnuRecords", "mnuRecordsAdd", "New Record...", "Ctrl+N"},
    {"mnuRecords", "mnuRecordsModify", "Edit Record...", "Ctrl+E"},
    {"mnuRecords", "mnuRecordsDelete", "Delete Record", "Ctrl+D"},
    {"mnuRecords", "mnuRecordsPrint", "Print Record...", "Ctrl+P"},
    {"mnuRecords", "mnuRecordsSave", "Save", "Ctrl+S"},
    {"mnuRecords", "mnuRecordsCancel", "Cancel", "Ctrl+Z"},
    {"", "mnuView", "&View"},
    {"mnuView", "mnuViewPersonInOut", "&Check In/Out", "Ctrl+C"},
    {"mnuView", "mnuViewPersonRecords", "&Records", "Ctrl+R"},
    {"mnuView", "mnuViewPersonLogs", "&Logs", "Ctrl+L"},
    {"mnuView", "mnuViewEquipmentInOut", "&Track Equipment", "Ctrl+T"},
    {"mnuView", "mnuViewEquipmentRecords", "Equip&ment", "Ctrl+M"},
    {"mnuView", "mnuViewEquipmentLogs", "Equipment Lo&gs", "Ctrl+G"},
    {"mnuView", "mnuViewSep1", "-"},
    {"mnuView", "mnuViewSingleRecord", "Single Record View"},
    {"mnuView", "mnuViewSpreadsheet", "Spreadsheet View"},
    {"mnuView", "mnuViewSep2", "-"},
    {"mnuView", "mnuViewFirstRecord", "First Record"},
    {"mnuView", "mnuViewPreviousRecord", "Previous Record"},
    {"mnuView", "mnuViewNextRecord", "Next Record"},
    {"mnuView", "mnuViewLastRecord", "Last Record"},
    {"", "mnuPerson", "&Person"},
    {"mnuPerson", "mnuPersonHistory", "History...", "Ctrl+H"},
    {"mnuPerson", "mnuPersonAlerts", "Alerts..."},
    {"mnuPerson", "mnuPersonAccess", "Access..."},
    {"mnuPerson", "mnuPersonCheckInSep", "-"},
    {"mnuPerson", "mnuPersonCheckIn", "Check In", "Ctrl+I"},
    {"mnuPerson", "mnuPersonCheckOut", "Check Out", "Ctrl+O"},
    {"", "mnuData", "&Data"},
    {"mnuData", "mnuDataLookup", "Lookup..."},
    {"mnuData", "mnuDataScan", "Scan"},
    {"mnuData", "mnuDataConfigScanner", "Configure Scanner..."},
    {"", "mnuLogs", "&Logs"},
    {"mnuLogs", "mnuLogsDisplay", "Display"},
    {"mnuLogs", "mnuLogsPrint", "Print..."},
    {"mnuLogs", "mnuLogsExport", "Export..."},
    {"mnuLogs", "mnulogsAddSep", "-"},
    {"mnuLogs", "mnuLogsAdd", "New Log..."},
    {"mnuLogs", "mnuLogsEdit", "Edit Log..."},
    {"mnuLogs", "mnuLogsDelete", "Delete Log"},
    {"", "mnuEquipment", "&Equipment"},
    {"mnuEquipment", "mnuEquipmentShowCompany", "Show Company Equipment"},
    {"mnuEquipment", "mnuEquipmentShowCardHolder", "Show Card Holder Equipment"},
    {"mnuEquipment", "mnuEquipmentAdd", "Add Equipment..."},
    {"mnuEquipment", "mnuEquipmentEdit", "Edit Equipment..."},
    {"mnuEquipment", "mnuEquipmentDelete", "Delete Equipment"},
    {"mnuEquipment", "mnuEquipmentHistory", "History..."},
    {"mnuEquipment", "mnuEquipmentManageLabels", "Manage Labels..."},
    {"mnuEquipment", "mnuEquipmentPrintLabel", "Print Label..."},
    {"", "mnuTools", "&Tools"},
    {"mnuTools", "mnuToolsAutoCheckOut", "Auto Check &Out..."},
    {"mnuTools", "mnuToolsManageWatchListSeparator", "-"},
    {"mnuTools", "mnuToolsManageWatchList", "Manage &Watch List..."},
    {"mnuTools", "mnuToolsCustomizeLayoutSeparator", "-"},
    {"mnuTools", "mnuToolsCustomizeLayout", "Customize &Layout..."},
    {"mnuTools", "mnuToolsLogReportsSeparator", "-"},
    {"mnuTools", "mnuLogReports", "Log &Reports..."},
    {"mnuTools", "mnuToolsLanguageSeparator", "-"},
    {"mnuTools", "mnuToolsLanguage", "Lan&guage..."},
    {"", "mnuAdmin", "&Admin"},
    {"", "mnuHelp", "&Help"},
    {"mnuHelp", "mnuHelpContents", "&Contents...", "F1"},
    {"mnuHelp", "mnuHelpIndex", "&Index..."},
    {"mnuHelp", "mnuHelpSearch", "&Search..."},
    {"mnuHelp", "mnuHelpContactUs", "C&ontact Us..."},
    {"mnuHelp", "mnuHelpUpdates", "Check for &Updates..."},
    {"mnuHelp", "mnuHelpAbout", "About Halvern..."},
};

} // namespace

// Every item of the desk's menus in its place with its caption (in English
// and in French) and its key, and each key typed on the desk reaching its
// item: from the window, from the find box and, for Save and Cancel, from
// the field of a record being changed.
TEST_F(HalvernMenus, EveryItemStandsInItsPlaceWithItsCaptionAndKeyAndEachKeyReachesItsCommand)
{
    frmHalvern* w = openActiveDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    w->edtRecords->setRecordViewMode(0);
    QApplication::processEvents();
    expectMenuItemsAsDesigned(w->menuBar(), withCompanyAdminItems(kDeskItems), 0, false);

    ShortcutCatcher catcher;
    QWidget* find = w->edtRecords->jDBFind1->findChild<QLineEdit*>();
    ASSERT_TRUE(find);
    for (QWidget* from : {static_cast<QWidget*>(w), find}) {
        from->setFocus();
        for (const MenuItemRow& item : kDeskItems) {
            // Save and Cancel show while a record is being changed.
            if (!*item.key || QByteArrayView(item.name) == "mnuRecordsSave" || QByteArrayView(item.name) == "mnuRecordsCancel")
                continue;
            SCOPED_TRACE(std::string(item.name) + " from " + from->metaObject()->className());
            const QKeySequence key(QString::fromLatin1(item.key), QKeySequence::PortableText);
            catcher.press(QApplication::focusWidget() ? QApplication::focusWidget() : w, key[0].key(),
                          key[0].keyboardModifiers());
            EXPECT_EQ(catcher.reached, w->findChild<QAction*>(QString::fromLatin1(item.name)))
                << named(catcher.reached).toStdString();
            EXPECT_FALSE(catcher.ambiguous);
        }
    }
    w->edtRecords->executeModify();
    QApplication::processEvents();
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(field) << named(QApplication::focusWidget()).toStdString();
    // Ctrl+Z undoes what was typed in the field, then cancels the change.
    const QString before = field->text();
    QTest::keyClick(field, Qt::Key_X);
    catcher.press(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(catcher.reached, nullptr) << named(catcher.reached).toStdString();
    EXPECT_EQ(field->text(), before);
    for (QAction* item : {w->mnuRecordsSave, w->mnuRecordsCancel}) {
        SCOPED_TRACE(item->objectName().toStdString());
        ASSERT_TRUE(item->isVisible() && item->isEnabled());
        catcher.press(field, item->shortcut()[0].key(), item->shortcut()[0].keyboardModifiers());
        EXPECT_EQ(catcher.reached, item) << named(catcher.reached).toStdString();
    }
    w->edtRecords->executeCancel();

    // A French receptionist's desk: every caption in French, every key as
    // in English.
    modApp::getPrdLocal()->setL10Language(1);
    programRun::end();
    w = start();
    ASSERT_TRUE(w);
    ASSERT_EQ(modL10::languageCode(), 1);
    w->selectTab(frmHalvern::PersonRecords);
    w->edtRecords->setRecordViewMode(0);
    QApplication::processEvents();
    expectMenuItemsAsDesigned(w->menuBar(), withCompanyAdminItems(kDeskItems), 1, false);
}
