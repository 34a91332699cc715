#pragma once
// Which commands of the designer main window exist for the user, and which
// are enabled, checked or pressed, as one function of a snapshot of the
// program's state. The window takes the snapshot (company, user, active
// document window, selection, history, zoom) and applies it; tests apply
// snapshots to a bare set of actions.
#include "graphics/clsDesignContext.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>

class QAction;

struct DesignerUIState {
    // Program and user.
    int32_t designMode = 0; // 0 full design, 1 edit only, 3 equipment label
    bool doubleSidedAllowed = true;
    bool magStripeAllowed = true;
    bool companyLoaded = false;
    // The company is not ready for this workstation or user: the banner
    // stands in place of the designs.
    bool bannerShown = false;
    bool canConfigureCompany = false;
    bool hasRoles = false;
    bool allowCompanySetup = false;
    bool allowLocalSettings = false;
    bool administrator = false;
    int32_t drawMode = 0;
    bool layersWindowShown = false;
    bool clipboardHasItems = false;
    bool hasRecentFiles = false;

    // The active document window; the rest is read only when there is one.
    int32_t openWindowCount = 0;
    bool hasWindow = false;
    int32_t selected = 0;
    bool canUndo = false;
    bool canRedo = false;
    bool canRaise = false;
    bool canLower = false;
    bool canResize = false;
    bool activeIsGroup = false;
    int32_t layerObjectCount = 0;
    bool doubleSided = false;
    DesignSide side = DesignSide::front;
    bool atMaximumZoom = false;
    bool atMinimumZoom = false;
    bool lockObjects = false;
    bool rulerVisible = false;
    bool gridVisible = false;

    // Commands whose window is not built yet: shown, but disabled.
    QSet<QString> pending;
};

namespace modDesignerUIState {

using ActionLookup = std::function<QAction*(const QString& name)>;

// What the Admin menu offers the user: the rights behind its items.
struct AdminRights {
    bool companySetup = false;
    bool localSettings = false;
    bool userAccounts = false;
    bool changePassword = false;
    // Opening, closing and choosing company files.
    bool companyFile = false;
};
AdminRights adminRights(const DesignerUIState& state);
// The Admin command (by its action name) is the user's to run; the
// commands ask this themselves, whatever started them.
bool mayRunAdminCommand(const DesignerUIState& state, const QString& command);

// The visibility rules: which items exist for the user at all.
void applyVisibility(const DesignerUIState& state, const ActionLookup& find);
// The Admin menu's visibility alone (run when the window hides its UI).
void applyAdminVisibility(const DesignerUIState& state, const ActionLookup& find);
// The enabled, checked and pressed states: the document controls off
// without an active document window, on and refreshed with one; then the
// company-dependent items; pending commands last.
void applyState(const DesignerUIState& state, const ActionLookup& find);
// The items that depend on the company alone.
void applyCompanyState(const DesignerUIState& state, const ActionLookup& find);
// Pending commands: disabled, with a tool tip that says so.
void applyPending(const DesignerUIState& state, const ActionLookup& find);

// A user has administrator rights through the built-in group only: its
// flag and its name together, never a name another group could take.
bool isAdministratorsGroup(const QString& groupName, bool builtIn);

} // namespace modDesignerUIState
