// The designer main window's command states from one table of scenarios:
// each case takes a snapshot of the program's state, applies it to the
// window's own actions (made from its menu and toolbar tables) and checks
// the items that scenario decides.
#include "designer/main/modDesignerUIState.h"
#include "designer/main/modMainWindowTable.h"

#include <QAction>
#include <QHash>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

namespace table = modMainWindowTable;

// Stands for the window in these tests: one bare QAction for each name in the tables, with no
// widgets. Names and actions come from the real tables, so a row renamed there makes the lookup of
// the old name here return null.
struct Actions {
    // The actions are held by pointer, so their addresses stay the same when the vector grows and
    // the pointers in byName remain valid.
    std::vector<std::unique_ptr<QAction>> owned;
    QHash<QString, QAction*> byName;

    Actions()
    {
        // Submenus and separators get an action too, since the scenarios also check whether
        // mnuAdmin or mnuFileSepLogOut is visible.
        for (const table::MenuRow& row : table::kMenus)
            add(QString::fromLatin1(row.name));
        // A button with an action shares the one already made from kMenus, so only the named
        // separators are added: "OPEN SEPARATOR" is, "NEW" and the unnamed separators are not.
        for (const table::ButtonRow& row : table::kStandardToolbar)
            if (*row.key && !*row.action)
                add(QString::fromLatin1(row.key));
        for (const table::ToolRow& row : table::kToolbox)
            add(QString::fromLatin1(row.key));
    }
    void add(const QString& name)
    {
        owned.push_back(std::make_unique<QAction>());
        // Set for every action, whatever its row says, so that a check state applied to it can be
        // read back.
        owned.back()->setCheckable(true);
        byName.insert(name, owned.back().get());
    }
    modDesignerUIState::ActionLookup lookup() const
    {
        // Gives null for an unknown name. The function holds a pointer to this object, so it must
        // not be used after the Actions it came from is gone.
        return [this](const QString& name) { return byName.value(name); };
    }
    QAction* operator[](const char* name) const { return byName.value(QString::fromLatin1(name)); }
};

// What one scenario expects: items enabled, disabled, checked, unchecked,
// visible and hidden.
struct Case {
    const char* name;
    DesignerUIState state;
    // An empty list means that the scenario makes no statement about this property, not that no
    // item has it.
    std::vector<const char*> enabled;
    std::vector<const char*> disabled;
    std::vector<const char*> checked;
    std::vector<const char*> unchecked;
    std::vector<const char*> visible;
    std::vector<const char*> hidden;
};

// A company is loaded but no document is open; the fields not set here keep their defaults. The
// other scenarios build on this one.
DesignerUIState company()
{
    DesignerUIState s;
    s.companyLoaded = true;
    s.hasRoles = true;
    s.hasRecentFiles = true;
    return s;
}

// Adds one open, double-sided document to company(). The layer holds 3 objects whatever the
// selection, so "select all" has something to select even with selected at 0. Only undo is made
// available, which is why "one object" expects EditUndo enabled and EditRedo disabled.
DesignerUIState window(int32_t selected)
{
    DesignerUIState s = company();
    s.openWindowCount = 1;
    s.hasWindow = true;
    s.selected = selected;
    s.layerObjectCount = 3;
    s.doubleSided = true;
    s.canUndo = true;
    return s;
}

// Each state differs from a base state in a few fields, so a failing case points at the rule for
// those fields.
std::vector<Case> cases()
{
    DesignerUIState noCompany;
    DesignerUIState one = window(1);
    // The two directions are set apart to show that each pair of commands follows its own flag:
    // EditBF and EditMoveOneUp are expected enabled, EditSB and EditMoveOneDown disabled.
    one.canRaise = true;
    one.canLower = false;
    one.canResize = true;
    DesignerUIState two = window(2);
    DesignerUIState single = window(0);
    single.doubleSided = false;
    DesignerUIState maxZoom = window(0);
    maxZoom.atMaximumZoom = true;
    maxZoom.side = DesignSide::back;
    DesignerUIState editOnly = window(0);
    editOnly.designMode = 1;
    DesignerUIState equipment = window(0);
    equipment.designMode = 3;
    DesignerUIState unknownMode = window(0);
    // A number with no meaning of its own; its case expects the same items hidden as mode 1 does.
    unknownMode.designMode = 7;
    DesignerUIState locked = window(0);
    locked.lockObjects = true;
    locked.layersWindowShown = true;
    // Expected to show as a check mark on mnuLiveData.
    locked.drawMode = 1;
    DesignerUIState pending = window(1);
    // An object is selected, so EditProperties would be enabled, as in "one object"; being listed
    // here must win over that.
    pending.pending = {QStringLiteral("mnuPrint"), QStringLiteral("EditProperties")};

    // The six lists follow the order of the fields in Case: enabled, disabled, checked, unchecked,
    // visible, hidden. Keep the empty braces, because leaving one out moves the later lists to
    // another property without an error. One item may stand in several lists: in "single-sided
    // design" mnuFrontSide is disabled and unchecked but still visible.
    return {
        {"no company", noCompany, {"mnuAdminOpenLast"},
         {"FileNew", "FileOpen", "FileSave", "FileClose", "mnuFileLogOut", "mnuOptions", "mnuAdminClose", "EditUndo",
          "POINTER", "mnuPrint"},
         {}, {}, {"mnuAdminOpen", "mnuAdminOpenSample", "mnuAdminOpenLast", "mnuAdminClose"},
         {"mnuAdminNew", "mnuAdminSaveAs", "mnuAdminSetup", "mnuAdminSepSetup", "mnuAdminSepSaveAs",
          "mnuAdminChangePassword", "mnuAdminUserAccounts", "mnuAdminLocalSettings"}},
        {"no document", company(), {"FileNew", "FileOpen", "mnuFileRecent", "mnuFileLogOut", "OPEN SEPARATOR"},
         {"FileSave", "FileSaveAs", "FileClose", "mnuDBSetup", "mnuPageSetup", "mnuPrint", "EditUndo", "EditPaste",
          "EditBF", "ObjectsLine", "mnuZoomIn", "WindowCascade", "POINTER", "mnuAdminOpenLast"},
         {}, {"mnuFrontSide", "mnuRuler"}, {}, {}},
        {"one object", one,
         {"FileSave", "mnuPrint", "EditUndo", "EditCut", "EditCopy", "EditDelete", "EditProperties", "EditBF",
          "EditMoveOneUp", "EditStretchWidth", "mnuSymmetricHeight", "ObjectsAlignDocLeft", "EditUnSelectAll",
          "EditSelectAll", "POINTER", "mnuZoomIn"},
         {"EditRedo", "EditPaste", "EditSB", "EditMoveOneDown", "ObjectsAlignObjLeft", "mnuSpacingHorizontal",
          "mnuSizeBoth", "mnuGroup", "mnuUngroup"},
         {"mnuFrontSide"}, {"mnuBackSide"}, {}, {}},
        {"two objects", two,
         {"ObjectsAlignObjLeft", "ObjectsAlignObjBottom", "ObjectsAlignDocTop", "mnuSpacingVertical", "mnuSizeWidth",
          "mnuGroup", "EditCut"},
         {"EditProperties", "EditBF", "EditSB", "EditStretchBoth", "mnuUngroup"}, {}, {}, {}, {}},
        {"single-sided design", single, {"mnuZoomIn"}, {"mnuFrontSide", "mnuBackSide", "EditCut"}, {},
         {"mnuFrontSide", "mnuBackSide"}, {"mnuFrontSide", "DOUBLE SIDED SEPARATOR"}, {}},
        {"maximum zoom, back side", maxZoom, {"mnuZoomOut", "mnuBackSide"}, {"mnuZoomIn"}, {"mnuBackSide"},
         {"mnuFrontSide"}, {}, {}},
        {"design mode 0", window(0), {}, {}, {}, {},
         {"FileNew", "FileSave", "mnuFileLogOut", "mnuDBSetup", "mnuAdmin", "OPEN SEPARATOR", "UNDO SEPARATOR"}, {}},
        {"design mode 1", editOnly, {}, {}, {}, {}, {"mnuDBSetup", "mnuFileSepDBSetup", "PROPERTIES SEPARATOR", "FileClose"},
         {"FileNew", "FileOpen", "FileOpenSample", "mnuFileRecent", "FileSave", "FileSaveAs", "mnuFileLogOut",
          "mnuFileSepLogOut", "mnuAdmin", "OPEN SEPARATOR", "UNDO SEPARATOR"}},
        {"design mode 3", equipment, {}, {}, {}, {}, {"FileClose", "mnuPageSetup", "mnuPrint", "FileExit"},
         {"mnuDBSetup", "mnuFileSepDBSetup", "PROPERTIES SEPARATOR", "FileNew", "FileSave", "mnuFileLogOut", "mnuAdmin"}},
        {"an unknown mode acts as edit only", unknownMode, {}, {}, {}, {}, {"mnuDBSetup"}, {"FileNew", "mnuAdmin"}},
        {"lock, layers window and live data", locked, {"EditLockObjects"}, {},
         {"EditLockObjects", "mnuLayersWindow", "mnuLiveData"}, {}, {}, {}},
        {"pending commands", pending, {"EditCut"}, {"mnuPrint", "EditProperties"}, {}, {}, {}, {}},
    };
}

TEST(DesignerUIState, EveryScenarioSetsItsItems)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        // New actions for each case, so that nothing set by one scenario can satisfy the checks of
        // the next.
        Actions actions;
        modDesignerUIState::applyVisibility(c.state, actions.lookup());
        modDesignerUIState::applyState(c.state, actions.lookup());
        for (const char* n : c.enabled)
            EXPECT_TRUE(actions[n]->isEnabled()) << n;
        for (const char* n : c.disabled)
            EXPECT_FALSE(actions[n]->isEnabled()) << n;
        for (const char* n : c.checked)
            EXPECT_TRUE(actions[n]->isChecked()) << n;
        for (const char* n : c.unchecked)
            EXPECT_FALSE(actions[n]->isChecked()) << n;
        for (const char* n : c.visible)
            EXPECT_TRUE(actions[n]->isVisible()) << n;
        for (const char* n : c.hidden)
            EXPECT_FALSE(actions[n]->isVisible()) << n;
    }
}

TEST(DesignerUIState, PendingCommandsSayWhyTheyAreDisabled)
{
    Actions actions;
    DesignerUIState s = window(1);
    s.pending = {QStringLiteral("mnuPrint")};
    modDesignerUIState::applyState(s, actions.lookup());
    // QAction falls back to its text when it has no tool tip. These actions have no text, so a
    // tool tip that is not empty must have been set by applyState.
    EXPECT_FALSE(actions["mnuPrint"]->toolTip().isEmpty());
    EXPECT_FALSE(actions["mnuPrint"]->isEnabled());
}

// The Admin menu by company, group and rights.
TEST(DesignerUIState, AdminMenuFollowsCompanyGroupAndRights)
{
    struct AdminCase {
        const char* name;
        bool companySetup;
        bool localSettings;
        bool administrator;
        bool canConfigure;
        // An item in neither list is not checked; "local settings only", for example, says nothing
        // about mnuAdminSepSaveAs.
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    // The separators follow the items they set off: mnuAdminSepSetup shows as soon as local
    // settings alone is allowed, and the plain user, who has neither setup item, sees no
    // separator.
    const AdminCase adminCases[] = {
        {"administrator with both rights", true, true, true, true,
         {"mnuAdminNew", "mnuAdminOpen", "mnuAdminSaveAs", "mnuAdminSetup", "mnuAdminLocalSettings",
          "mnuAdminUserAccounts", "mnuAdminSepSetup", "mnuAdminSepSaveAs"},
         {"mnuAdminChangePassword"}},
        {"plain user", false, false, false, false, {"mnuAdmin", "mnuAdminChangePassword"},
         {"mnuAdminOpen", "mnuAdminNew", "mnuAdminSepSetup", "mnuAdminSepSaveAs", "mnuAdminUserAccounts"}},
        {"local settings only", false, true, false, true,
         {"mnuAdminOpen", "mnuAdminClose", "mnuAdminSepSetup", "mnuAdminLocalSettings", "mnuAdminChangePassword"},
         {"mnuAdminNew", "mnuAdminSaveAs", "mnuAdminSetup", "mnuAdminUserAccounts"}},
    };
    for (const AdminCase& c : adminCases) {
        SCOPED_TRACE(c.name);
        Actions actions;
        // The company is loaded in all the cases, so only the four rights below make the
        // difference.
        DesignerUIState s = company();
        s.allowCompanySetup = c.companySetup;
        s.allowLocalSettings = c.localSettings;
        s.administrator = c.administrator;
        s.canConfigureCompany = c.canConfigure;
        modDesignerUIState::applyVisibility(s, actions.lookup());
        for (const char* n : c.shown)
            EXPECT_TRUE(actions[n]->isVisible()) << n;
        for (const char* n : c.hidden)
            EXPECT_FALSE(actions[n]->isVisible()) << n;
    }
}

// An Admin command runs exactly for the users whose menu shows it, also
// without a company and in the edit-only mode that hides the menu.
TEST(DesignerUIState, AdminCommandsRunForTheUsersWhoseMenuShowsThem)
{
    // The ten commands of the Admin menu, without its separators. A command added to the menu
    // belongs here too, and the counts below change with it.
    const char* const commands[] = {"mnuAdminNew", "mnuAdminOpen", "mnuAdminOpenSample", "mnuAdminOpenLast",
                                    "mnuAdminClose", "mnuAdminSaveAs", "mnuAdminSetup", "mnuAdminLocalSettings",
                                    "mnuAdminUserAccounts", "mnuAdminChangePassword"};
    struct RunCase {
        const char* name;
        DesignerUIState state;
        // The expected count keeps the comparison below from passing merely because both sides are
        // false for every command.
        int runnable;
    };
    DesignerUIState admin = company();
    admin.allowCompanySetup = admin.allowLocalSettings = admin.administrator = admin.canConfigureCompany = true;
    DesignerUIState plain = company();
    DesignerUIState none = company();
    // The only difference from the plain user, and it raises the count from 1 to 4.
    none.companyLoaded = false;
    // Copied from the administrator, to show that full rights do not bring the commands back in
    // this mode.
    DesignerUIState editOnly = admin;
    editOnly.designMode = 1;
    // The administrator gets all ten but mnuAdminChangePassword, and the plain user gets that one
    // only. Without a company it is the three open commands and mnuAdminClose. The last counts
    // although "no company" expects it disabled, because the rule follows what is visible, not
    // what is enabled.
    const RunCase cases[] = {
        {"administrator", admin, 9}, {"plain user", plain, 1}, {"no company", none, 4}, {"edit only", editOnly, 0}};
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        Actions actions;
        modDesignerUIState::applyVisibility(c.state, actions.lookup());
        const bool menuShown = actions["mnuAdmin"]->isVisible();
        int runnable = 0;
        for (const char* n : commands) {
            const bool runs = modDesignerUIState::mayRunAdminCommand(c.state, QString::fromLatin1(n));
            // Both are needed: an item's own action can be visible while the submenu that holds it
            // is hidden.
            EXPECT_EQ(runs, menuShown && actions[n]->isVisible()) << n;
            runnable += runs ? 1 : 0;
        }
        EXPECT_EQ(runnable, c.runnable);
    }
}

// Two conditions must hold together: the name matches without regard to case, and the flag is
// true. The last two checks each break just one of them.
TEST(DesignerUIState, AdministratorsAreTheBuiltInGroupOnly)
{
    EXPECT_TRUE(modDesignerUIState::isAdministratorsGroup(QStringLiteral("Administrators"), true));
    EXPECT_TRUE(modDesignerUIState::isAdministratorsGroup(QStringLiteral("administrators"), true));
    // A group any user could create under the same name gives no rights.
    EXPECT_FALSE(modDesignerUIState::isAdministratorsGroup(QStringLiteral("Administrators"), false));
    EXPECT_FALSE(modDesignerUIState::isAdministratorsGroup(QStringLiteral("Operators"), true));
}

} // namespace
