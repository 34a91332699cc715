// The visitor window's menus and their states: which menus and items show
// and which are enabled follows the company, the tab shown, the user's roles,
// the workstation's options and what the record editor is doing.
#include "windows/desk/frmHalvern.h"
#include "windows/scan/jIDScanPanel.h"

#include "windows/equipment/jEquipmentManager.h"
#include "windows/desk/frmManageWatchList.h"
#include "windows/logs/jLogView.h"
#include "windows/desk/modDeskOptions.h"
#include "windows/desk/modDeskTexts.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "records/editor/clsCancelOnUndoKey.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "visitor/company/modCompanyForm.h"
#include "shell/databases/clsAdminAccUser.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/company/modFileCompany.h"

#include <QAction>
#include <iterator>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

namespace {

// The View menu's items for the tabs, in the same order.
struct ViewItem {
    // The name becomes the action's object name; the caption's ampersand marks the access key, and
    // keys is the shortcut text handed to QKeySequence.
    const char* name;
    const char* caption;
    const char* keys;
};
// A row's index is its tab number: buildMenus passes it to selectTab, and refreshViewMenu asks
// isTabAvailable with the same index. Moving a row, or adding one without raising the loop count
// of 6 in buildMenus, would part the items from their tabs.
const ViewItem kViewItems[] = {{"mnuViewPersonInOut", "&Check In/Out", "Ctrl+C"},
                               {"mnuViewPersonRecords", "&Records", "Ctrl+R"},
                               {"mnuViewPersonLogs", "&Logs", "Ctrl+L"},
                               {"mnuViewEquipmentInOut", "&Track Equipment", "Ctrl+T"},
                               {"mnuViewEquipmentRecords", "Equip&ment", "Ctrl+M"},
                               {"mnuViewEquipmentLogs", "Equipment Lo&gs", "Ctrl+G"}};

using modDeskOptions::hvLocal;

// No user account means no roles to ask about. The refresh methods test this before the role
// queries, so that the items tied to a role are hidden or left alone without one.
bool rolesPresent() { return modApp::getAdminAccUser() != nullptr; }

// A workstation option; without local preferences every option is off.
bool option(bool (clsOptionsHVLocal::*get)() const)
{
    // The getter is passed as a member pointer, so one null test serves every option. This differs
    // from flowCheckOutOffered and enableCheckInCommands, where missing preferences count as
    // check-out being enabled.
    const auto options = hvLocal();
    return options && (options.get()->*get)();
}

} // namespace

// Either right is enough, for all logs or for the local one. The History item of the Person menu
// and Log Reports of the Tools menu both rest on this answer.
bool frmHalvern::mayViewLogs()
{
    return modAdminAccRoles::getAllowViewAllLogs() || modAdminAccRoles::getAllowViewLocalLog();
}

// Builds the menus and connects their commands; which items show and act is set afterwards by
// refreshMenuState. jEquipmentManager1 must exist by now, because buildEquipmentMenu reads its
// check boxes. The last part depends on order: the bar's full order is recorded once every menu is
// on it, then hidden menus are taken off, then the window takes over the shortcuts.
void frmHalvern::buildMenus()
{
    // The slot may be a member function of the window or a lambda. Both are connected with the
    // window as context, so a lambda is not called once the window is gone. Null keys leave the
    // item without a shortcut, and holdShortcuts then passes over it.
    const auto add = [this](QMenu* menu, const char* name, const char* text, auto slot, const char* keys = nullptr) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        if (keys)
            a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    const auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    // A menu and its menuAction are separate objects, and showing, hiding and greying go through
    // the action, so both get the name.
    const auto named = [](QMenu* menu, const char* name) {
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // A command of a menu not shown (another tab's) or switched off does
    // nothing, whichever way it comes: its shortcut still reaches it.
    const auto when = [](QMenu* menu, auto command) {
        // The menu's state is read when the command fires, not when it is connected. Menu and
        // command are captured by value because the result outlives buildMenus.
        return [menu, command] {
            if (menu->menuAction()->isVisible() && menu->menuAction()->isEnabled())
                command();
        };
    };

    // The company form creates these items and hands back the actions. The File menu itself is
    // reached as the parent of the Exit action, so that action has to be a child of its menu.
    const modCompanyForm::FileMenu fileMenu = modCompanyForm::addFileMenu(menuBar(), *this, this);
    mnuLogOut = fileMenu.logOut;
    mnuExit = fileMenu.exit;
    mnuFile = named(qobject_cast<QMenu*>(mnuExit->parent()), "mnuFile");
    mnuLogOut->setObjectName(QStringLiteral("mnuFileLogOut"));
    mnuExit->setObjectName(QStringLiteral("mnuFileExit"));
    // Each separator found replaces the one before, so the last one in the menu is kept, the one
    // nearest Exit. The menu must hold at least one, as the pointer is used right after the loop.
    for (QAction* a : mnuFile->actions())
        if (a->isSeparator())
            mnuFileSepExit = a;
    mnuFileSepExit->setObjectName(QStringLiteral("mnuFileSepExit"));

    mnuRecords = named(menuBar()->addMenu(QStringLiteral("&Records")), "mnuRecords");
    // Wraps a command so that it runs while the Records menu is shown and enabled. The reference
    // to the guard is used during buildMenus alone; what gets connected holds copies. Each command
    // calls records() when it fires, so building the menus does not need the editor.
    const auto onRecords = [&when, this](auto command) { return when(mnuRecords, command); };
    mnuRecordsFind = add(mnuRecords, "mnuRecordsFind", "Find", onRecords([this] { records()->jDBFind1->setFocusToFindBox(); }),
                         "Ctrl+F");
    // The argument gives the direction: 1 searches backwards, 0 forwards.
    mnuRecordsFindPrevious =
        add(mnuRecords, "mnuRecordsFindPrevious", "Find Previous", onRecords([this] { records()->findRecord(1); }), "Shift+F3");
    mnuRecordsFindNext = add(mnuRecords, "mnuRecordsFindNext", "Find Next", onRecords([this] { records()->findRecord(0); }), "F3");
    mnuRecords->addSeparator();
    mnuRecordsFilter = add(mnuRecords, "mnuRecordsFilter", "Select Filter...",
                           onRecords([this] { records()->dOZFilterChoiceSelection1->showFilterSelection(); }));
    mnuRecords->addSeparator();
    mnuRecordsAdd = add(mnuRecords, "mnuRecordsAdd", "New Record...", onRecords([this] { records()->executeAdd(); }), "Ctrl+N");
    mnuRecordsModify =
        add(mnuRecords, "mnuRecordsModify", "Edit Record...", onRecords([this] { records()->executeModify(); }), "Ctrl+E");
    mnuRecordsDelete =
        add(mnuRecords, "mnuRecordsDelete", "Delete Record", onRecords([this] { records()->executeDelete(); }), "Ctrl+D");
    mnuRecordsPrint =
        add(mnuRecords, "mnuRecordsPrint", "Print Record...", onRecords([this] { records()->executePrint(); }), "Ctrl+P");
    mnuRecordsSave = add(mnuRecords, "mnuRecordsSave", "Save", onRecords([this] { mnuRecordsSave_Click(); }), "Ctrl+S");
    mnuRecordsCancel = add(mnuRecords, "mnuRecordsCancel", "Cancel", onRecords([this] { records()->executeCancel(); }), "Ctrl+Z");
    new clsCancelOnUndoKey(this, mnuRecordsCancel);

    mnuView = named(menuBar()->addMenu(QStringLiteral("&View")), "mnuView");
    // i is captured by value, so each item keeps its own tab number. The actions are appended in
    // tab order, which lets refreshViewMenu use mnuViews[tab] directly.
    for (int i = 0; i < 6; ++i) {
        QAction* a = add(mnuView, kViewItems[i].name, kViewItems[i].caption, [this, i] { selectTab(i); },
                         kViewItems[i].keys);
        mnuViews.append(a);
    }
    // The record items act only while they are shown (the Records tab).
    const auto onRecordView = [this, &when](auto command) {
        // Single Record View answers for the whole group, since setRecordMenusVisible shows and
        // hides these items together. The action is assigned further down, which is fine: the
        // member is read when a command fires.
        return when(mnuView, [this, command] {
            if (mnuViewSingleRecord->isVisible())
                command();
        });
    };
    mnuViewSep1 = separator(mnuView, "mnuViewSep1");
    mnuViewSingleRecord = add(mnuView, "mnuViewSingleRecord", "Single Record View",
                              onRecordView([this] { records()->setRecordViewMode(0); }));
    mnuViewSpreadsheet = add(mnuView, "mnuViewSpreadsheet", "Spreadsheet View",
                             onRecordView([this] { records()->setRecordViewMode(1); }));
    mnuViewSep2 = separator(mnuView, "mnuViewSep2");
    mnuViewFirstRecord = add(mnuView, "mnuViewFirstRecord", "First Record", onRecordView([this] { records()->moveToFirst(); }));
    mnuViewPreviousRecord =
        add(mnuView, "mnuViewPreviousRecord", "Previous Record", onRecordView([this] { records()->moveToPrevious(); }));
    mnuViewNextRecord = add(mnuView, "mnuViewNextRecord", "Next Record", onRecordView([this] { records()->moveToNext(); }));
    mnuViewLastRecord = add(mnuView, "mnuViewLastRecord", "Last Record", onRecordView([this] { records()->moveToLast(); }));
    // Their captions follow the record view, already in the user's language.
    for (QAction* a : {mnuViewFirstRecord, mnuViewPreviousRecord, mnuViewNextRecord, mnuViewLastRecord})
        modL10::setDoNotTranslate(a);

    mnuPerson = named(menuBar()->addMenu(QStringLiteral("&Person")), "mnuPerson");
    mnuPersonHistory = add(mnuPerson, "mnuPersonHistory", "History...", &frmHalvern::mnuPersonHistory_Click, "Ctrl+H");
    mnuPersonAlerts = add(mnuPerson, "mnuPersonAlerts", "Alerts...", &frmHalvern::mnuPersonAlerts_Click);
    mnuPersonAccess = add(mnuPerson, "mnuPersonAccess", "Access...", &frmHalvern::mnuPersonAccess_Click);
    mnuPersonCheckInSep = separator(mnuPerson, "mnuPersonCheckInSep");
    mnuPersonCheckIn = add(mnuPerson, "mnuPersonCheckIn", "Check In", &frmHalvern::cmdCheckIn_Click, "Ctrl+I");
    mnuPersonCheckOut = add(mnuPerson, "mnuPersonCheckOut", "Check Out", &frmHalvern::cmdCheckOut_Click, "Ctrl+O");

    mnuData = named(menuBar()->addMenu(QStringLiteral("&Data")), "mnuData");
    mnuDataLookup = add(mnuData, "mnuDataLookup", "Lookup...", when(mnuData, [this] { cmdLookup_Click(); }));
    // Like the Scan button, only for those who may add or change the
    // group's records: a scan fills one.
    mnuDataScan = add(mnuData, "mnuDataScan", "Scan", when(mnuData, [this] {
        // The result is dropped: the call is made for its effect, before m_mayEnterRecords and the
        // scan panel are read.
        records();
        if (m_mayEnterRecords)
            jIDScanPanel1->cmdScanDocument_Click();
    }));
    mnuDataConfigScanner = add(mnuData, "mnuDataConfigScanner", "Configure Scanner...",
                               when(mnuData, [this] {
                                   // As for Scan, records() comes before the panel is used.
                                   records();
                                   jIDScanPanel1->cmdScannerSetup_Click();
                               }));

    mnuLogs = named(menuBar()->addMenu(QStringLiteral("&Logs")), "mnuLogs");
    // Looks up the log view when the item is chosen, so one set of items serves both the person
    // and the equipment log. On a tab without a log currentLogView gives null and the command does
    // nothing, which is why these items need no further guard.
    const auto onLog = [this](void (jLogView::*command)()) {
        return [this, command] {
            if (jLogView* view = currentLogView())
                (view->*command)();
        };
    };
    mnuLogsDisplay = add(mnuLogs, "mnuLogsDisplay", "Display", onLog(&jLogView::refreshLog));
    mnuLogsPrint = add(mnuLogs, "mnuLogsPrint", "Print...", onLog(&jLogView::printDisplayedLog));
    mnuLogsExport = add(mnuLogs, "mnuLogsExport", "Export...", onLog(&jLogView::exportDisplayedLog));
    mnulogsAddSep = separator(mnuLogs, "mnulogsAddSep");
    mnuLogsAdd = add(mnuLogs, "mnuLogsAdd", "New Log...", onLog(&jLogView::createNewLogDefintion));
    mnuLogsEdit = add(mnuLogs, "mnuLogsEdit", "Edit Log...", onLog(&jLogView::editSelectedLogDefinition));
    mnuLogsDelete = add(mnuLogs, "mnuLogsDelete", "Delete Log", onLog(&jLogView::deleteSelectedLogDefinition));

    buildEquipmentMenu();

    mnuTools = named(menuBar()->addMenu(QStringLiteral("&Tools")), "mnuTools");
    mnuToolsAutoCheckOut =
        add(mnuTools, "mnuToolsAutoCheckOut", "Auto Check &Out...", &frmHalvern::mnuToolsAutoCheckOut_Click);
    mnuToolsManageWatchListSeparator = separator(mnuTools, "mnuToolsManageWatchListSeparator");
    mnuToolsManageWatchList = add(mnuTools, "mnuToolsManageWatchList", "Manage &Watch List...",
                                  [this] { modManageWatchList::showManageWatchListDialog(this); });
    mnuToolsCustomizeLayoutSeparator = separator(mnuTools, "mnuToolsCustomizeLayoutSeparator");
    mnuToolsCustomizeLayout = add(mnuTools, "mnuToolsCustomizeLayout", "Customize &Layout...",
                                  &frmHalvern::mnuToolsCustomizeLayout_Click);
    // The Logs window over the person log, as the Logs tab shows it.
    mnuToolsLogReportsSeparator = separator(mnuTools, "mnuToolsLogReportsSeparator");
    mnuLogReports = add(mnuTools, "mnuLogReports", "Log &Reports...", &frmHalvern::mnuLogReports_Click);
    mnuToolsLanguageSeparator = separator(mnuTools, "mnuToolsLanguageSeparator");
    mnuToolsLanguage = add(mnuTools, "mnuToolsLanguage", "Lan&guage...", &frmHalvern::mnuToolsLanguage_Click);

    // As with the File menu, the company form makes the actions and the menu is found as the
    // parent of one of them.
    const modCompanyForm::AdminMenu admin = modCompanyForm::addAdminMenu(menuBar(), *this, this);
    mnuNewCompany = admin.newCompany;
    mnuOpenCompany = admin.openCompany;
    mnuOpenSample = admin.openSample;
    mnuOpenLast = admin.openLast;
    mnuCloseCompany = admin.closeCompany;
    mnuSaveCompanyAs = admin.saveCompanyAs;
    mnuCompanySetup = admin.companySetup;
    mnuLocalSettings = admin.localSettings;
    mnuUserAccounts = admin.userAccounts;
    mnuChangePassword = admin.changePassword;
    mnuAdmin = named(qobject_cast<QMenu*>(mnuNewCompany->parent()), "mnuAdmin");
    // The object names differ from the members' names: mnuNewCompany, for one, is called
    // mnuAdminNew. Code that finds an action by its object name has to use the names in this
    // table.
    const std::pair<QAction*, const char*> adminNames[] = {
        {mnuNewCompany, "mnuAdminNew"},          {mnuOpenCompany, "mnuAdminOpen"},
        {mnuOpenSample, "mnuAdminOpenSample"},   {mnuOpenLast, "mnuAdminOpenLast"},
        {mnuCloseCompany, "mnuAdminClose"},      {mnuSaveCompanyAs, "mnuAdminSaveAs"},
        {mnuCompanySetup, "mnuAdminSetup"},      {mnuLocalSettings, "mnuAdminLocalSettings"},
        {mnuUserAccounts, "mnuAdminUserAccounts"}, {mnuChangePassword, "mnuAdminChangePassword"}};
    for (const auto& [action, name] : adminNames)
        action->setObjectName(QString::fromLatin1(name));
    // The open and close commands stand apart from Save As and the setup
    // commands.
    mnuAdminSepSaveAs = new QAction(mnuAdmin);
    mnuAdminSepSaveAs->setSeparator(true);
    mnuAdminSepSaveAs->setObjectName(QStringLiteral("mnuAdminSepSaveAs"));
    // insertAction puts the separator directly before Save As, wherever the company form placed
    // that item.
    mnuAdmin->insertAction(mnuSaveCompanyAs, mnuAdminSepSaveAs);
    // The separator just inserted is passed over, and of the others the last one wins. Without the
    // exclusion the new separator could be taken for the one before the setup commands, and both
    // members would then steer the same line.
    for (QAction* a : mnuAdmin->actions())
        if (a->isSeparator() && a != mnuAdminSepSaveAs)
            mnuAdminSepSetup = a;
    mnuAdminSepSetup->setObjectName(QStringLiteral("mnuAdminSepSetup"));

    mnuHelp = named(modCompanyForm::addHelpMenu(menuBar(), this), "mnuHelp");
    mnuHelpSearch = add(mnuHelp, "mnuHelpSearch", "&Search...", [] { modHelp::F1Search(); });
    mnuHelp->addSeparator();
    // The user's mail program starts a message to the support address.
    mnuHelpContactUs = add(mnuHelp, "mnuHelpContactUs", "C&ontact Us...", [this] { modHelp::contactSupport(this); });
    mnuHelpUpdates = add(mnuHelp, "mnuHelpUpdates", "Check for &Updates...",
                         [this] { modDialogs::showSoftwareUpdateDialog(this); });
    mnuHelp->addSeparator();
    mnuHelpAbout = add(mnuHelp, "mnuHelpAbout", "About Halvern...", [this] { modDialogs::showAboutDialog(this); });
    // Qt's menu bar answers the access keys of its hidden items as well: a
    // hidden menu's key left the visible control with the same key only
    // taking the focus (Alt+D, "A&dd..." on the Equipment tab, beside the
    // Records tab's hidden "&Data"). A hidden menu leaves the bar and comes
    // back in its place when shown.
    m_menuBarOrder = menuBar()->actions();
    // From here on, a setVisible that changes a top-level menu brings it onto the bar or takes it
    // off by itself, so the refresh methods need not touch the bar. A menu added to the bar after
    // the order was recorded would not be handled.
    for (QAction* a : m_menuBarOrder)
        connect(a, &QAction::visibleChanged, this, &frmHalvern::placeMenuBarItems);
    placeMenuBarItems();
    // A menu off the bar would take its items' shortcuts with it: the window
    // holds them as well (one action in two widgets is still one shortcut),
    // so Ctrl+I checks a visitor in on the Check In/Out tab, where the
    // Person menu is not shown. Each item decides as before whether it acts.
    const std::function<void(const QMenu*)> holdShortcuts = [this, &holdShortcuts](const QMenu* menu) {
        // Goes down into submenus, which is why it is a std::function that can call itself. Only
        // shortcuts present now count: an item given one later would have to be added to the
        // window separately.
        for (QAction* a : menu->actions()) {
            if (a->menu())
                holdShortcuts(a->menu());
            else if (!a->shortcuts().isEmpty())
                addAction(a);
        }
    };
    // Walks the recorded order and not the bar's present actions, because placeMenuBarItems may
    // already have taken hidden menus off the bar and their shortcuts are the ones that need
    // holding.
    for (QAction* a : m_menuBarOrder)
        if (a->menu())
            holdShortcuts(a->menu());
}

// The commands go straight to the equipment manager, and the state of the items comes back through
// its three signals, so the window keeps no copy of what is selected or checked there.
// refreshEquipmentMenu later sets which label items the user's roles let them see.
void frmHalvern::buildEquipmentMenu()
{
    jEquipmentManager* m = jEquipmentManager1;
    mnuEquipment = menuBar()->addMenu(QStringLiteral("&Equipment"));
    mnuEquipment->setObjectName(QStringLiteral("mnuEquipment"));
    mnuEquipment->menuAction()->setObjectName(QStringLiteral("mnuEquipment"));
    // The manager is the receiver here, not the window as in buildMenus, so these connections end
    // with the manager.
    const auto add = [this, m](const char* name, const char* text, void (jEquipmentManager::*slot)()) {
        QAction* a = mnuEquipment->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, m, slot);
        return a;
    };
    // The manager sets its check box and reports it back (eveRefreshChecked),
    // which sets the item's check mark; the item itself does not.
    const auto show = [this, m](const char* name, const char* text, bool internal) {
        QAction* a = mnuEquipment->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        // Qt flips a checkable action before it emits triggered, so the flip is undone first and
        // the manager is then asked for the new state. Clicking an unchecked item gives toggled =
        // true and wasChecked = false: the mark is removed again and setEquipmentChecked(true,
        // internal) is called. setChecked does not emit triggered, so this cannot loop.
        connect(a, &QAction::triggered, this, [a, m, internal](bool toggled) {
            const bool wasChecked = !toggled;
            a->setChecked(wasChecked);
            m->setEquipmentChecked(!wasChecked, internal);
        });
        return a;
    };
    mnuEquipmentShowCompany = show("mnuEquipmentShowCompany", "Show Company Equipment", true);
    mnuEquipmentShowCardHolder = show("mnuEquipmentShowCardHolder", "Show Card Holder Equipment", false);
    // The marks start from the manager's check boxes, since the signal that keeps them in step is
    // connected further down and reports later changes.
    mnuEquipmentShowCompany->setChecked(m->chkInternalEquipment->isChecked());
    mnuEquipmentShowCardHolder->setChecked(m->chkExternalEquipment->isChecked());
    mnuEquipment->addSeparator();
    mnuEquipmentAdd = add("mnuEquipmentAdd", "Add Equipment...", &jEquipmentManager::createNewEquipment);
    mnuEquipmentEdit = add("mnuEquipmentEdit", "Edit Equipment...", &jEquipmentManager::editSelectedEquipment);
    mnuEquipmentDelete = add("mnuEquipmentDelete", "Delete Equipment", &jEquipmentManager::deleteSelectedEquipment);
    mnuEquipmentHistory = add("mnuEquipmentHistory", "History...", &jEquipmentManager::viewSelectedEquipmentHistory);
    mnuEquipment->addSeparator();
    mnuEquipmentManageLabels =
        add("mnuEquipmentManageLabels", "Manage Labels...", &jEquipmentManager::manageEquipmentLabels);
    mnuEquipmentPrintLabel = add("mnuEquipmentPrintLabel", "Print Label...", &jEquipmentManager::printSelectedLabel);
    // The internal flag is the same one the items pass to setEquipmentChecked: true stands for
    // company equipment, false for card holder equipment.
    connect(m, &jEquipmentManager::eveRefreshChecked, this, [this](bool checked, bool internal) {
        (internal ? mnuEquipmentShowCompany : mnuEquipmentShowCardHolder)->setChecked(checked);
    });
    // Edit, Delete and History act on the selected equipment, so one flag switches all three. Add
    // needs no selection and is left alone.
    connect(m, &jEquipmentManager::eveRefreshControlMenu, this, [this](bool enabled) {
        for (QAction* a : {mnuEquipmentEdit, mnuEquipmentDelete, mnuEquipmentHistory})
            a->setEnabled(enabled);
    });
    connect(m, &jEquipmentManager::eveRefreshPrintLabels, mnuEquipmentPrintLabel, &QAction::setEnabled);
}

// Brings every menu up to date in one pass, from the general to the particular: what the company
// and the roles allow, what the tab shows, then what the record or log on that tab permits. Run it
// again after a change to any of these.
void frmHalvern::refreshMenuState()
{
    // Lives until the method returns, and so spans all the rights queries made below.
    const modCompanyRights::LoginCheckScope loginCheck;
    const bool loaded = modFileCompany::isCompanyLoaded();
    // A loaded company is not enough: the work page must be the one on screen.
    const bool ready = loaded && stkMain->currentWidget() == fraWork;
    refreshMenus();
    enableCompanyCommands(ready);
    mnuLogOut->setEnabled(loaded);
    // -1 matches no tab, so without a working company all the menus tied to a tab are hidden.
    setMenusForTab(ready ? getSelectedTab() : -1);
    // (The first refresh may get here before its page is built.)
    if (ready && getSelectedTab() == PersonRecords && edtRecords) {
        // Both methods use edtRecords without testing it, which the condition above has done. They
        // must follow setMenusForTab, which shows Person and Data for the whole Records tab;
        // refreshPersonDataMenus then narrows that to the record view and action.
        refreshRecordMenus();
        refreshPersonDataMenus();
    }
    if (ready && (getSelectedTab() == PersonLogs || getSelectedTab() == EquipmentLogs))
        refreshLogMenuItems();
    setNavigationEnabled(isNavigationEnabled());
}

// These methods decide what is shown, from the company, the roles and the available tabs. Whether
// an item can be used is decided afterwards, from enableCompanyCommands on.
void frmHalvern::refreshMenus()
{
    refreshFileMenu();
    refreshViewMenu();
    refreshEquipmentMenu();
    refreshLogsMenu();
    refreshToolsMenu();
    refreshAdminMenu();
}

void frmHalvern::refreshFileMenu()
{
    // Without a company Log Out stays in the menu and is greyed by enableCompanyCommands.
    mnuLogOut->setVisible(true);
    mnuFileSepExit->setVisible(true);
}

void frmHalvern::refreshViewMenu()
{
    // With Check In/Out as the sole available tab the count is 1 and the whole menu goes. The
    // record view items then do nothing either, because their guard tests the View menu too.
    int32_t available = 0;
    for (int32_t tab = 0; tab < jHVTabs1->count(); ++tab)
        available += isTabAvailable(tab) ? 1 : 0;
    // A single tab needs no menu to reach it.
    if (available > 1 && modFileCompany::isCompanyLoaded()) {
        mnuView->menuAction()->setVisible(true);
        for (int32_t tab = 0; tab < mnuViews.size(); ++tab)
            mnuViews[tab]->setVisible(isTabAvailable(tab));
    } else {
        mnuView->menuAction()->setVisible(false);
    }
}

void frmHalvern::refreshEquipmentMenu()
{
    // Without a user the two label items keep the visibility they had, unlike the log items below,
    // which are hidden.
    if (!rolesPresent())
        return;
    mnuEquipmentManageLabels->setVisible(modAdminAccRoles::getAllowDesign());
    mnuEquipmentPrintLabel->setVisible(modAdminAccRoles::getAllowPrint());
}

void frmHalvern::refreshLogsMenu()
{
    // The separator goes with the three items it introduces. Display, Print and Export do not
    // depend on this right; refreshLogMenuItems enables them from the log view.
    const bool define = rolesPresent() && modAdminAccRoles::getAllowDefineLogDefinitions();
    for (QAction* a : {mnulogsAddSep, mnuLogsAdd, mnuLogsEdit, mnuLogsDelete})
        a->setVisible(define);
}

void frmHalvern::refreshToolsMenu()
{
    const bool loaded = modFileCompany::isCompanyLoaded();
    const bool roles = rolesPresent();
    // The check-out right is not asked here: the item shows for any logged-in user whose desk has
    // the Check In/Out tab, and mnuToolsAutoCheckOut_Click tells a user without the right that it
    // is not permitted.
    const bool autoCheckOut = loaded && roles && isTabAvailable(PersonInOut);
    const bool layout = loaded && roles && modAdminAccRoles::isAllowed(Role::SetupDBSource);
    // The watch list is the one item of these four that does not need an open company.
    const bool watch = roles && modAdminAccRoles::isAllowed(Role::ManageWatchList);
    const bool logs = loaded && roles && mayViewLogs();
    // Language is every user's: it changes only this workstation's own
    // preference, so the menu is always there.
    mnuTools->menuAction()->setVisible(true);
    mnuToolsAutoCheckOut->setVisible(autoCheckOut);
    mnuToolsManageWatchList->setVisible(watch);
    // Each separator shows when its own item does and something stands above it, so the menu
    // neither starts with a line nor has two in a row. With watch list and layout alone, the line
    // above the watch list is hidden, the one above Customize Layout is shown, the one above Log
    // Reports is hidden and the one above Language is shown.
    mnuToolsManageWatchListSeparator->setVisible(autoCheckOut && watch);
    mnuToolsCustomizeLayout->setVisible(layout);
    mnuToolsCustomizeLayoutSeparator->setVisible((autoCheckOut || watch) && layout);
    mnuLogReports->setVisible(logs);
    mnuToolsLogReportsSeparator->setVisible((autoCheckOut || watch || layout) && logs);
    mnuToolsLanguageSeparator->setVisible(autoCheckOut || watch || layout || logs);
}

void frmHalvern::refreshAdminMenu()
{
    const bool loaded = modFileCompany::isCompanyLoaded();
    bool setup = false;
    bool local = false;
    bool admin = false;
    // The three rights are asked with both a user and a company present; otherwise they stay false
    // and the items that depend on them are hidden.
    if (rolesPresent() && loaded) {
        setup = modAdminAccRoles::getAllowCompanySetup();
        local = modAdminAccRoles::isAllowed(Role::ConfigureLocalSettings);
        admin = modCompanyRights::isAllowed(modCompanyRights::Right::UserAccounts);
    }
    // Everybody may open a company while none is open.
    const bool openClose = modFileCompany::canConfigureCompany() || !loaded;
    mnuAdmin->menuAction()->setVisible(true);
    mnuNewCompany->setVisible(setup);
    for (QAction* a : {mnuOpenCompany, mnuOpenSample, mnuOpenLast, mnuCloseCompany})
        a->setVisible(openClose);
    for (QAction* a : {mnuAdminSepSaveAs, mnuSaveCompanyAs, mnuCompanySetup})
        a->setVisible(setup);
    mnuLocalSettings->setVisible(setup || local);
    // User Accounts and Change Password exclude each other: whoever manages the accounts sees the
    // first, everybody else the second.
    mnuUserAccounts->setVisible(admin);
    mnuChangePassword->setVisible(!admin);
    mnuAdminSepSetup->setVisible(openClose);
    // The button follows the configuring right alone. The Close item differs: with no company open
    // it is shown to everybody, and refreshAdminMenuEnabled greys it.
    cmdCloseCompany->setVisible(modFileCompany::canConfigureCompany());
}

// The argument says that a company is open and its work page is shown. Log Out looks at the
// company alone, so it stays usable while another page is up.
void frmHalvern::enableCompanyCommands(bool enabled)
{
    mnuLogOut->setEnabled(modFileCompany::isCompanyLoaded());
    for (QAction* a : std::as_const(mnuViews))
        a->setEnabled(enabled);
    mnuToolsAutoCheckOut->setEnabled(enabled);
    // Greyed for a group whose user groups do not give the user the right.
    mnuToolsCustomizeLayout->setEnabled(enabled && maySetUpGroupDatabase());
    refreshAdminMenuEnabled();
}

void frmHalvern::refreshAdminMenuEnabled()
{
    const bool loaded = modFileCompany::isCompanyLoaded();
    // Opening the last company is the reverse of Close and Save As: one is enabled without a
    // company, the others with one.
    mnuOpenLast->setEnabled(!loaded);
    for (QAction* a : {mnuCloseCompany, mnuSaveCompanyAs})
        a->setEnabled(loaded);
    // A dialog the program did not install is a command still to come.
    const auto available = [loaded](QAction* a, bool installed) {
        // Two reasons can grey the item, but the tool tip appears for one of them: a missing
        // dialog. An installed dialog that merely waits for a company is greyed without a tip.
        a->setEnabled(installed && loaded);
        a->setToolTip(installed ? QString() : modDeskTexts::notYetAvailable());
    };
    // available() enables an item without asking for rights, so it has to run before the
    // LocalSettings test below, which can only switch off. In the reverse order the item would
    // come back on.
    available(mnuCompanySetup, modCompanyForm::hasCompanyDialogs());
    available(mnuLocalSettings, modCompanyForm::hasCompanyDialogs());
    // Offered to the company's setup too (as its menu shows it), Local
    // Settings runs only for those who may configure the location.
    if (!modCompanyRights::isOffered(modCompanyRights::Right::LocalSettings))
        mnuLocalSettings->setEnabled(false);
    available(mnuUserAccounts, modCompanyForm::hasCompanyDialogs());
    available(mnuChangePassword, modCompanyForm::hasCompanyDialogs());
}

// Makes the bar match the visibility of the recorded menus and keeps their order. A second run
// with nothing changed alters nothing, so it can be called on every visibility change.
void frmHalvern::placeMenuBarItems()
{
    QMenuBar* bar = menuBar();
    const QList<QAction*> placed = bar->actions();
    for (qsizetype i = 0; i < m_menuBarOrder.size(); ++i) {
        QAction* a = m_menuBarOrder[i];
        if (!a->isVisible()) {
            // removeAction just detaches the action; the menu keeps it, so the same action can be
            // inserted again later.
            if (placed.contains(a))
                bar->removeAction(a);
            continue;
        }
        // Asks the bar afresh instead of using the list taken at the start, since earlier rounds
        // of this loop may have changed it.
        if (bar->actions().contains(a))
            continue;
        // Before the next item of the order that is on the bar.
        QAction* before = nullptr;
        // Menus are placed from left to right, so several missing ones come out in order. With the
        // order A, B, C and only C on the bar, A goes before C, then B before C, giving A, B, C.
        // If no later menu is on the bar, before stays null and insertAction appends.
        for (qsizetype j = i + 1; j < m_menuBarOrder.size() && !before; ++j)
            if (bar->actions().contains(m_menuBarOrder[j]))
                before = m_menuBarOrder[j];
        bar->insertAction(before, a);
    }
}

// Looks at the tab alone. For Person and Data this is a first setting that refreshPersonDataMenus
// may take back, so a caller showing the Records tab has to run that method afterwards.
void frmHalvern::setMenusForTab(int32_t tab)
{
    setRecordMenusVisible(tab == PersonRecords);
    mnuPerson->menuAction()->setVisible(tab == PersonRecords);
    mnuData->menuAction()->setVisible(tab == PersonRecords);
    mnuEquipment->menuAction()->setVisible(tab == EquipmentRecords);
    mnuLogs->menuAction()->setVisible(tab == PersonLogs || tab == EquipmentLogs);
}

void frmHalvern::setRecordMenusVisible(bool visible)
{
    // The Records menu and the record items of the View menu switch together. The guard on the
    // View items relies on this: it tests one of them for all.
    mnuRecords->menuAction()->setVisible(visible);
    for (QAction* a : {mnuViewSep1, mnuViewSingleRecord, mnuViewSpreadsheet, mnuViewSep2, mnuViewFirstRecord,
                       mnuViewPreviousRecord, mnuViewNextRecord, mnuViewLastRecord})
        a->setVisible(visible);
}

void frmHalvern::refreshRecordMenus()
{
    // View 0 is the single record form, 1 the spreadsheet. The editor must have been built.
    const int32_t view = edtRecords->getRecordViewMode();
    const int32_t action = edtRecords->getRecordAction();
    const bool browsing = action == jDBEditor::ActionView;
    const bool bound = edtRecords->table() && edtRecords->table()->isOpen();
    setNavigationCaptions(view);
    // Without an open table -1 is passed in place of the editor's action, so that a position left
    // in the navigator is not treated as a record being browsed.
    setNavigationMenusEnabled(bound ? action : -1, edtRecords->jDBNavigator1->currentItem(),
                              edtRecords->jDBNavigator1->totalItems());
    // The view already shown is greyed, and while a record is being entered both are, so the view
    // cannot be changed from the menu halfway through an entry.
    mnuViewSingleRecord->setEnabled(browsing && view != 0);
    mnuViewSpreadsheet->setEnabled(browsing && view != 1);
    reconfigureRecordActionMenus(action);
    for (QAction* a : {mnuRecordsFind, mnuRecordsFindNext, mnuRecordsFindPrevious})
        a->setEnabled(bound && browsing);
    // The filter needs more than an open table: the group must have a session, and that session a
    // command. The tests run in this order because each pointer is reached through the one before.
    mnuRecordsFilter->setEnabled(bound && browsing && m_group && m_group->getZDOSession()
                                 && m_group->getZDOSession()->getCommand());
}

void frmHalvern::setNavigationCaptions(int32_t recordView)
{
    // Plain captions: the tab items above them hold the letters of the menu.
    using namespace modCaptionsCommon;
    // The same four items move by record in the form and by page in the spreadsheet, so their
    // texts change with the view. Another view value leaves the captions as they are.
    if (recordView == 0) {
        mnuViewFirstRecord->setText(getCaptionFirstRecord());
        mnuViewPreviousRecord->setText(getCaptionPreviousRecord());
        mnuViewNextRecord->setText(getCaptionNextRecord());
        mnuViewLastRecord->setText(getCaptionLastRecord());
    } else if (recordView == 1) {
        mnuViewFirstRecord->setText(getCaptionFirstPage());
        mnuViewPreviousRecord->setText(getCaptionPreviousPage());
        mnuViewNextRecord->setText(getCaptionNextPage());
        mnuViewLastRecord->setText(getCaptionLastPage());
    }
}

void frmHalvern::setNavigationMenusEnabled(int32_t recordAction, int32_t position, int32_t count)
{
    // A position past the end is the last; none at all is both ends.
    const int32_t p = std::min(position, count);
    // Position 7 of 5 counts as 5, so Next and Last are off; without the cap it would not equal
    // the count and they would stay on. Position 0, or an empty table, switches off all four, and
    // so does record 1 of 1, which is first and last at once.
    const bool none = p <= 0 || count <= 0;
    const bool first = none || p == 1;
    const bool last = none || p == count;
    const bool browsing = recordAction == jDBEditor::ActionView;
    mnuViewFirstRecord->setEnabled(browsing && !first);
    mnuViewPreviousRecord->setEnabled(browsing && !first);
    mnuViewNextRecord->setEnabled(browsing && !last);
    mnuViewLastRecord->setEnabled(browsing && !last);
}

// While browsing the commands the editor's buttons offer; while a record
// is entered only Save and Cancel.
void frmHalvern::reconfigureRecordActionMenus(int32_t recordAction)
{
    const bool browsing = recordAction == jDBEditor::ActionView;
    const bool bound = edtRecords->table() && edtRecords->table()->isOpen();
    // isHidden tells whether the button itself was hidden, where isVisible would also be false
    // because its page is not on screen. isEnabled does take in the button's parents: in a
    // disabled editor the items are greyed too.
    const auto mirror = [browsing](QAction* a, QPushButton* button) {
        a->setVisible(browsing && !button->isHidden());
        a->setEnabled(browsing && button->isEnabled());
    };
    mirror(mnuRecordsModify, edtRecords->cmdModify);
    mirror(mnuRecordsAdd, edtRecords->cmdAdd);
    mirror(mnuRecordsDelete, edtRecords->cmdDelete);
    mirror(mnuRecordsPrint, edtRecords->cmdPrint);
    // The reverse of the items above: Save and Cancel appear when those go, and can be used if a
    // table is open to take the record.
    for (QAction* a : {mnuRecordsSave, mnuRecordsCancel}) {
        a->setVisible(!browsing);
        a->setEnabled(!browsing && bound);
    }
}

// The person commands stand beside the single record being browsed; the
// data commands fill the single record being entered or changed.
void frmHalvern::refreshPersonDataMenus()
{
    const bool single = edtRecords->getRecordViewMode() == 0;
    const bool browsing = edtRecords->getRecordAction() == jDBEditor::ActionView;
    // Starting to edit hides Person but leaves Data, whose Lookup and Scan fill the form. The
    // spreadsheet hides both.
    mnuPerson->menuAction()->setVisible(single && browsing);
    mnuData->menuAction()->setVisible(single);

    const bool roles = rolesPresent();
    // False while a check-in attempt runs or the editor is disabled: the commands stay in view but
    // are greyed.
    const bool enabled = isNavigationEnabled();
    namespace r = modAdminAccRoles;
    mnuPersonHistory->setVisible(roles);
    mnuPersonAlerts->setVisible(roles && r::getAllowManagePersonalAlerts());
    mnuPersonAccess->setVisible(roles && r::getAllowManagePersonalAccess());
    // History is shown to any logged-in user but enabled with a right to view logs; Alerts and
    // Access are hidden altogether without their right.
    mnuPersonHistory->setEnabled(enabled && roles && mayViewLogs());
    mnuPersonAlerts->setEnabled(enabled && roles && r::getAllowManagePersonalAlerts());
    mnuPersonAccess->setEnabled(enabled && roles && r::getAllowManagePersonalAccess());
    // The buttons beside the record do what their menu items do, shown
    // and enabled alike.
    fraCardHolderButtons->setVisible(single && browsing);
    // Must follow the lines that set the three actions, since it copies their state. An action's
    // isVisible is its own flag and does not depend on the Person menu being on the bar.
    for (const auto& [b, a] : {std::pair{cmdPersonHistory, mnuPersonHistory}, std::pair{cmdPersonalAlerts, mnuPersonAlerts},
                               std::pair{cmdAccessRules, mnuPersonAccess}}) {
        b->setVisible(a->isVisible());
        b->setEnabled(a->isEnabled());
    }
    // Checked in or out by hand from the record, where the desk allows it.
    const bool checkIn = roles && r::getAllowTrackPeople() && option(&clsOptionsHVLocal::getEnableManualCheckIn)
        && single && browsing;
    mnuPersonCheckInSep->setVisible(checkIn);
    mnuPersonCheckIn->setVisible(checkIn);
    // Check Out takes two options: check-in by hand from the record, and a desk that records
    // check-outs at all.
    mnuPersonCheckOut->setVisible(checkIn && option(&clsOptionsHVLocal::getEnableCheckOut));
    fraRecordsCheckInOut->setVisible(checkIn);
    cmdRecordsCheckOut->setVisible(mnuPersonCheckOut->isVisible());
    // The ID is read just when the commands are shown. An empty one, as for a record without a
    // cardholder ID, greys both buttons and leaves the state below unknown.
    const QString cardholder = checkIn ? currentRecordCardholderID() : QString();
    const bool record = enabled && !cardholder.isEmpty();
    cmdRecordsCheckIn->setEnabled(record && modCompanyRights::isOffered(modCompanyRights::Right::CheckIn));
    cmdRecordsCheckOut->setEnabled(record && modCompanyRights::isOffered(modCompanyRights::Right::CheckOut));
    // The command for the record's cardholder is bold, as on the Check
    // In/Out tab: Check Out for one who is in, Check In for one who is out;
    // neither while the state is not known. (The focus stays in the form.)
    std::optional<int32_t> state;
    if (record && m_checkIn && m_group)
        state = m_checkIn->stateOf(m_group->getID(), cardholder);
    // State 1 with Check Out shown gives true, so Check Out is bold; any other known state gives
    // false and Check In is bold. On a desk without check-outs state 1 also gives false, so the
    // hidden button is not the chosen one. An unknown state gives nullopt and neither is bold.
    showChosenCommand(cmdRecordsCheckIn, cmdRecordsCheckOut,
                      state ? std::optional<bool>(*state == 1 && cmdRecordsCheckOut->isVisible()) : std::nullopt);

    // Comes first because the Lookup item copies the button's state.
    refreshLookupButton();
    mnuDataLookup->setEnabled(cmdLookup->isEnabled());
    // Needs both the right to enter records in this group and a scan panel that is ready for a
    // document.
    mnuDataScan->setEnabled(m_mayEnterRecords && jIDScanPanel1->cmdScanDocument->isEnabled());
}

void frmHalvern::refreshLogMenuItems()
{
    const bool define = rolesPresent() && modAdminAccRoles::getAllowDefineLogDefinitions();
    // Starts as true so that without a log view Edit and Delete stay off. Built-in logs cannot be
    // changed or deleted, whatever the user's rights; New Log needs the right alone.
    bool builtIn = true;
    if (jLogView* view = currentLogView()) {
        builtIn = view->getIsSelectedLogBuiltIn();
        mnuLogsDisplay->setEnabled(view->getIsDisplayEnabled());
        mnuLogsPrint->setEnabled(view->getIsPrintEnabled());
        mnuLogsExport->setEnabled(view->getIsExportEnabled());
    }
    mnuLogsAdd->setEnabled(define);
    mnuLogsEdit->setEnabled(define && !builtIn);
    mnuLogsDelete->setEnabled(define && !builtIn);
}

// Null on tabs without a log. Callers have to test the result.
jLogView* frmHalvern::currentLogView() const
{
    switch (getSelectedTab()) {
    case PersonLogs:
        return jLogViewPerson;
    case EquipmentLogs:
        return jLogViewEquipment;
    default:
        return nullptr;
    }
}

// An editor that is not built yet does not block navigation; one that is disabled does, as does a
// check-in or check-out under way.
bool frmHalvern::isNavigationEnabled() const { return !isCheckInBusy() && (!edtRecords || edtRecords->isEnabled()); }

void frmHalvern::setNavigationEnabled(bool enabled)
{
    const bool working = modFileCompany::isCompanyLoaded() && stkMain->currentWidget() == fraWork;
    // The group selector also needs an open company and the work page, while the tab strip and the
    // close button follow the argument alone.
    cboCardSource->setEnabled(working && enabled);
    jHVTabs1->setEnabled(enabled);
    // The tab strip's close button goes with the strip: no company is
    // closed while a cardholder's check-in or check-out is under way.
    cmdCloseCompany->setEnabled(enabled);
    // Greying a menu here also stops its guarded commands, whose shortcuts the window holds:
    // Ctrl+N does nothing while an attempt runs, because the guard finds the Records menu
    // disabled. Equipment, Logs and Help are not in the list and keep their state.
    for (QMenu* m : {mnuView, mnuFile, mnuTools, mnuAdmin, mnuRecords, mnuPerson, mnuData})
        m->menuAction()->setEnabled(enabled);
    // A cardholder presented for check-in is checked in, out or cancelled
    // first: the tools (the timed check-out among them) wait.
    if (getSelectedTab() == PersonInOut && !m_checkIn->presentedID().isEmpty())
        mnuTools->menuAction()->setEnabled(false);
}
