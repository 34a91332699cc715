/*
 * Turns one DesignerUIState snapshot into the states of named QActions, in two separate passes:
 * applyVisibility decides what is shown, applyState what is enabled and checked. Both reach the
 * actions through the caller's lookup and keep nothing between calls. applyState first sets a
 * broad state with documentControlsOff or documentControlsOn and then narrows it, so the order of
 * its steps matters: a later step wins over an earlier one. adminRights feeds both the Admin
 * menu's visibility and mayRunAdminCommand, so what is offered and what may be run follow the same
 * rules.
 */
#include "designer/main/modDesignerUIState.h"

#include "texts/modL10.h"

#include <QAction>
#include <initializer_list>

namespace modDesignerUIState {
namespace {

// Sets one property on a list of named actions. A name for which the lookup gives null is skipped,
// so a set holding only some of the actions works too. The lookup is held by reference and must
// outlive the object, which is why the functions below create Items locally.
class Items {
public:
    explicit Items(const ActionLookup& find) : m_find(find) {}

    void visible(std::initializer_list<const char*> names, bool value) const
    {
        for (const char* n : names)
            if (QAction* a = m_find(QString::fromLatin1(n)))
                a->setVisible(value);
    }
    void enabled(std::initializer_list<const char*> names, bool value) const
    {
        for (const char* n : names)
            if (QAction* a = m_find(QString::fromLatin1(n)))
                a->setEnabled(value);
    }
    // QAction::setChecked emits toggled but not triggered, so applying a snapshot does not run
    // handlers connected to triggered.
    void checked(std::initializer_list<const char*> names, bool value) const
    {
        for (const char* n : names)
            if (QAction* a = m_find(QString::fromLatin1(n)))
                a->setChecked(value);
    }

private:
    const ActionLookup& m_find;
};

// This list and the next three are shared by documentControlsOff and refresh: a name added here is
// disabled without an active window and follows the selection with one.
constexpr std::initializer_list<const char*> kAlignObject = {
    "ObjectsAlignObjLeft", "ObjectsAlignObjCentre", "ObjectsAlignObjRight",
    "ObjectsAlignObjTop", "ObjectsAlignObjMiddle", "ObjectsAlignObjBottom"};
constexpr std::initializer_list<const char*> kAlignDocument = {
    "ObjectsAlignDocLeft", "ObjectsAlignDocCentre", "ObjectsAlignDocRight",
    "ObjectsAlignDocTop", "ObjectsAlignDocMiddle", "ObjectsAlignDocBottom"};
constexpr std::initializer_list<const char*> kSpacingAndSize = {
    "mnuSpacingHorizontal", "mnuSpacingVertical", "mnuSizeWidth", "mnuSizeHeight", "mnuSizeBoth"};
constexpr std::initializer_list<const char*> kResize = {
    "EditStretchWidth", "EditStretchHeight", "EditStretchBoth", "mnuSymmetricWidth", "mnuSymmetricHeight"};
// This list and those below it are switched as a whole by documentControlsOff and
// documentControlsOn; refresh then overrides single names in them, such as mnuZoomIn.
constexpr std::initializer_list<const char*> kAdd = {
    "ObjectsLine", "ObjectsRect", "ObjectsEllipse", "ObjectsBarcode", "ObjectsText",
    "ObjectsImage", "ObjectsBarcode2d", "ObjectsMagStripe"};
constexpr std::initializer_list<const char*> kToolbox = {
    "POINTER", "ZOOM", "LINE", "RECTANGLE", "ELLIPSE", "TEXT", "IMAGE", "BARCODE", "BARCODE 2D", "MAGNETIC STRIPE",
    "imgSwap", "imgColorPicker"};
constexpr std::initializer_list<const char*> kWindowMenu = {
    "mnuRefreshDocument", "WindowCascade", "WindowTHorizontal", "WindowTVertical"};
constexpr std::initializer_list<const char*> kViewOnOff = {
    "mnuZoomIn", "mnuZoomOut", "mnuFitToScreen", "mnuLiveData", "mnuLayersWindow", "mnuGridProperties"};

// No active document window does not mean no open ones: with a company loaded and openWindowCount
// at 2, FileClose and FileSave stay enabled; at 0 they are disabled.
void documentControlsOff(const DesignerUIState& s, const Items& i)
{
    const bool company = s.companyLoaded;
    i.enabled({"FileClose", "FileSave", "FileSaveAs", "mnuDocumentProperties", "mnuExportRecords"},
              company && s.openWindowCount > 0);
    i.enabled({"FileNew", "FileOpen", "FileOpenSample", "mnuFileRecent", "OPEN SEPARATOR"},
              company && !s.bannerShown);
    // While windows are open, mnuDBSetup keeps the state it had.
    if (s.openWindowCount == 0)
        i.enabled({"mnuDBSetup"}, false);
    i.enabled({"mnuPageSetup", "mnuPrint"}, false);
    i.enabled({"EditUndo", "EditRedo", "EditCut", "EditCopy", "EditPaste", "EditDelete", "EditSelectAll",
               "EditUnSelectAll", "EditProperties", "EditLockObjects"},
              false);
    i.enabled({"EditBF", "EditMoveOneUp", "EditMoveOneDown", "EditSB", "mnuGroup", "mnuUngroup"}, false);
    i.enabled(kAlignObject, false);
    i.enabled(kAlignDocument, false);
    i.enabled(kSpacingAndSize, false);
    i.enabled(kResize, false);
    i.enabled({"mnuFrontSide", "mnuBackSide", "mnuRuler", "mnuGrid"}, false);
    // Disabling leaves a check mark in place, so the marks taken from the last active design are
    // cleared separately.
    i.checked({"mnuFrontSide", "mnuBackSide", "mnuRuler", "mnuGrid"}, false);
    i.enabled(kViewOnOff, false);
    i.enabled(kAdd, false);
    i.enabled(kToolbox, false);
    i.enabled(kWindowMenu, false);
}

// Enables broadly and leaves the commands that depend on selection, history or clipboard
// untouched. refresh has to follow: it sets those and takes back what does not suit the design,
// such as zooming in at the maximum zoom.
void documentControlsOn(const DesignerUIState& s, const Items& i)
{
    i.enabled({"FileNew", "FileOpen", "FileOpenSample", "mnuFileRecent", "FileClose", "FileSave", "FileSaveAs",
               "mnuDocumentProperties", "mnuDBSetup", "mnuExportRecords", "OPEN SEPARATOR"},
              true);
    if (s.openWindowCount != 0)
        i.enabled({"mnuPageSetup", "mnuPrint"}, true);
    i.enabled({"EditLockObjects"}, true);
    i.enabled({"mnuFrontSide", "mnuBackSide", "mnuRuler", "mnuGrid"}, true);
    i.enabled(kViewOnOff, true);
    i.enabled(kAdd, true);
    i.enabled(kToolbox, true);
    i.enabled(kWindowMenu, true);
}

// Sets what depends on the design and its selection. With three objects selected, cutting,
// aligning, spacing and grouping are enabled, while EditProperties, the kResize commands and
// mnuUngroup are disabled because they need exactly one.
void refresh(const DesignerUIState& s, const Items& i)
{
    const int32_t n = s.selected;
    i.enabled({"EditUndo"}, s.canUndo);
    i.enabled({"EditRedo"}, s.canRedo);
    i.enabled({"EditCut", "EditCopy"}, n > 0);
    i.enabled({"EditPaste"}, s.clipboardHasItems);
    i.enabled({"EditDelete"}, n > 0);
    i.enabled({"EditSelectAll"}, s.layerObjectCount > 0);
    i.enabled({"EditUnSelectAll"}, n > 0);
    i.enabled({"EditProperties"}, n == 1);
    i.checked({"EditLockObjects"}, s.lockObjects);

    // canRaise, canLower, canResize and activeIsGroup count only while exactly one object is
    // selected; with any other number they are ignored.
    i.enabled({"EditBF", "EditMoveOneUp"}, n == 1 && s.canRaise);
    i.enabled({"EditMoveOneDown", "EditSB"}, n == 1 && s.canLower);
    i.enabled(kResize, n == 1 && s.canResize);
    i.enabled(kAlignDocument, n > 0);
    i.enabled(kAlignObject, n > 1);
    i.enabled(kSpacingAndSize, n > 1);
    i.enabled({"mnuGroup"}, n > 1);
    i.enabled({"mnuUngroup"}, n == 1 && s.activeIsGroup);

    // A design that is not double-sided gets both commands disabled and unchecked, whatever side
    // holds.
    i.enabled({"mnuFrontSide", "mnuBackSide"}, s.doubleSided);
    i.checked({"mnuFrontSide"}, s.doubleSided && s.side == DesignSide::front);
    i.checked({"mnuBackSide"}, s.doubleSided && s.side == DesignSide::back);
    i.enabled({"mnuZoomIn"}, !s.atMaximumZoom);
    i.enabled({"mnuZoomOut"}, !s.atMinimumZoom);
    i.checked({"mnuRuler"}, s.rulerVisible);
    i.checked({"mnuGrid"}, s.gridVisible);
    i.visible({"mnuLayersWindow"}, true);
    i.checked({"mnuLayersWindow"}, s.layersWindowShown);
    i.enabled({"ObjectsBarcode", "ObjectsBarcode2d", "BARCODE", "BARCODE 2D", "mnuDBSetup", "mnuLiveData"}, true);
    i.checked({"mnuLiveData"}, s.drawMode == 1);
}

} // namespace

// Case is ignored in the name: "ADMINISTRATORS" passes with builtIn set, while "Administrators"
// without it does not.
bool isAdministratorsGroup(const QString& groupName, bool builtIn)
{
    return builtIn && groupName.compare(QStringLiteral("Administrators"), Qt::CaseInsensitive) == 0;
}

// Outside full design mode every right stays false. The role rights need a loaded company that has
// roles; companyFile does not, so with no company loaded it is the only right granted and a
// company file can still be opened.
AdminRights adminRights(const DesignerUIState& s)
{
    AdminRights r;
    if (s.designMode != 0)
        return r;
    const bool withRoles = s.companyLoaded && s.hasRoles;
    r.companySetup = withRoles && s.allowCompanySetup;
    r.localSettings = withRoles && s.allowLocalSettings;
    // With roles in use, exactly one of these two holds: administrators get the user accounts,
    // other users the password change.
    r.userAccounts = withRoles && s.administrator;
    r.changePassword = withRoles && !s.administrator;
    r.companyFile = s.canConfigureCompany || !s.companyLoaded;
    return r;
}

// Tests rights only, not whether the command makes sense now: mnuAdminClose passes with no company
// loaded, and it is applyCompanyState that disables it then.
bool mayRunAdminCommand(const DesignerUIState& s, const QString& command)
{
    const AdminRights r = adminRights(s);
    if (command == QLatin1String("mnuAdminNew") || command == QLatin1String("mnuAdminSaveAs")
        || command == QLatin1String("mnuAdminSetup"))
        return r.companySetup;
    if (command == QLatin1String("mnuAdminOpen") || command == QLatin1String("mnuAdminOpenSample")
        || command == QLatin1String("mnuAdminOpenLast") || command == QLatin1String("mnuAdminClose"))
        return r.companyFile;
    if (command == QLatin1String("mnuAdminLocalSettings"))
        return r.localSettings;
    if (command == QLatin1String("mnuAdminUserAccounts"))
        return r.userAccounts;
    if (command == QLatin1String("mnuAdminChangePassword"))
        return r.changePassword;
    // An unlisted name is refused, so a new Admin command must be added above before it can pass.
    return false;
}

void applyAdminVisibility(const DesignerUIState& s, const ActionLookup& find)
{
    const Items i(find);
    const bool full = s.designMode == 0;
    i.visible({"mnuAdmin"}, full);
    if (!full)
        return;
    // The names bind by position, so they must keep the order of the fields in AdminRights. As all
    // are bool, a reordered field would compile and silently swap rights.
    const auto [companySetup, localSettings, userAccounts, changePassword, companyFile] = adminRights(s);
    const bool anyRight = companySetup || localSettings || userAccounts || changePassword;
    // The menu itself disappears when no right is left, as for a loaded company without roles that
    // the user cannot configure.
    i.visible({"mnuAdmin"}, anyRight || companyFile);
    i.visible({"mnuAdminNew"}, companySetup);
    i.visible({"mnuAdminOpen", "mnuAdminOpenSample", "mnuAdminOpenLast", "mnuAdminClose"}, companyFile);
    i.visible({"mnuAdminSepSaveAs", "mnuAdminSaveAs", "mnuAdminSetup"}, companySetup);
    i.visible({"mnuAdminLocalSettings"}, localSettings);
    i.visible({"mnuAdminChangePassword"}, changePassword);
    i.visible({"mnuAdminUserAccounts"}, userAccounts);
    // The separator appears only when there are items of both kinds for it to divide.
    i.visible({"mnuAdminSepSetup"}, anyRight && companyFile);
}

void applyVisibility(const DesignerUIState& s, const ActionLookup& find)
{
    const Items i(find);
    // A mode other than 0, 1 and 3 behaves as edit only.
    const bool full = s.designMode == 0;
    const bool notEquipmentLabel = s.designMode != 3;
    // Mode 1 hides these file commands but keeps mnuDBSetup; mode 3 hides both groups.
    i.visible({"FileNew", "FileOpen", "FileOpenSample", "mnuFileRecent", "mnuFileSepSave", "FileSave", "FileSaveAs",
               "mnuFileSepLogOut", "mnuFileLogOut", "OPEN SEPARATOR", "UNDO SEPARATOR"},
              full);
    i.visible({"mnuFileSepDBSetup", "mnuDBSetup", "PROPERTIES SEPARATOR"}, notEquipmentLabel);
    i.visible({"SepView1", "mnuFrontSide", "mnuBackSide", "DOUBLE SIDED SEPARATOR"}, s.doubleSidedAllowed);
    i.visible({"ObjectsBarcode", "ObjectsBarcode2d", "BARCODE", "BARCODE 2D", "mnuLayersWindow"}, true);
    i.visible({"ObjectsMagStripe", "MAGNETIC STRIPE"}, s.magStripeAllowed);
    applyAdminVisibility(s, find);
}

void applyCompanyState(const DesignerUIState& s, const ActionLookup& find)
{
    const Items i(find);
    const bool company = s.companyLoaded;
    i.enabled({"mnuFileLogOut", "ViewToolBars", "mnuCaptureImage", "mnuViewCustomTemplates", "mnuStandardTemplates",
               "mnuOptions"},
              company);
    // Runs opposite to the items below: it is enabled only while no company is loaded.
    i.enabled({"mnuAdminOpenLast"}, !company);
    i.enabled({"mnuAdminClose", "mnuAdminSaveAs", "mnuAdminSetup", "mnuAdminLocalSettings", "mnuAdminUserAccounts",
               "mnuAdminChangePassword"},
              company);
}

// Only ever disables, so it must come after the steps that enable: run before applyCompanyState, a
// pending mnuOptions would be enabled again.
void applyPending(const DesignerUIState& s, const ActionLookup& find)
{
    for (const QString& name : s.pending)
        if (QAction* a = find(name)) {
            a->setEnabled(false);
            a->setToolTip(modL10::tr(QStringLiteral("This command is not available yet.")));
        }
}

void applyState(const DesignerUIState& s, const ActionLookup& find)
{
    const Items i(find);
    if (!s.hasWindow) {
        documentControlsOff(s, i);
    } else {
        documentControlsOn(s, i);
        refresh(s, i);
    }
    // Either branch above may have enabled the recent files menu without looking at
    // hasRecentFiles, so the empty list is handled after both.
    if (!s.hasRecentFiles)
        i.enabled({"mnuFileRecent"}, false);
    applyCompanyState(s, find);
    applyPending(s, find);
}

} // namespace modDesignerUIState
