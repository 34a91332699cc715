#pragma once
// The account windows of the visitor program, for its Admin menu:
//   modVisitorWindows::showUserAccounts(parent, userIDToSelect)
//       "User Accounts": the accounts with add, modify, delete and the
//       "Groups..." button to the user groups.
//   modVisitorWindows::showUserGroups(parent)
//       "User Groups": the functional groups with their permissions.
//   modVisitorWindows::offerAccountSetup(parent)
//       "Protect Application", at start-up while accounts are not set up.
// Each returns whether anything was changed; the caller then reloads the
// logged-in account (modAdminAccRoles::reloadLoggedInUser) and asks for a
// new login when that fails.
// For the location and cardholder group dialogs: jAdminAccFGSelector
// (which user groups may work there); store its permissionGroupIDs() with
// clsAdminDBIRes::addCardSource / modifyCardSource / addLocation.
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class clsAdminDBIAcc;
class QDialog;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace modVisitorWindows {

bool showUserAccounts(QWidget* parent, int32_t userIDToSelect);
bool showUserGroups(QWidget* parent);
// At start-up, once the company file is open: while its user accounts are
// not set up and this workstation still shows it, "Protect Application"
// invites the user to set them up; Yes opens User Accounts. Returns whether
// accounts were changed (the caller then reloads the logged-in account).
bool offerAccountSetup(QWidget* parent);
// The same without waiting: the invitation is modal over parent and done
// runs with the result when it (and User Accounts after Yes) closed. False
// when nothing is offered (done does not run).
bool offerAccountSetupLater(QWidget* parent, std::function<void(bool changed)> done);
// This workstation's "Show at startup" choice of that invitation.
bool isAccountSetupInvitationShown();

// The account store of the open company file; nullptr when none is open.
std::shared_ptr<clsAdminDBIAcc> accountStore();
// Shows a store's refusal or another error in a message box.
void showError(const QString& text);
// The user, a member of "Administrators", may change accounts and groups
// (checked by every command that changes them); shows why not when not.
bool mayManageAccounts();
// Shows the store's last refusal, or the fallback text when it gave none
// (or no store is open).
void showStoreError(const clsAdminDBIAcc* store, const QString& fallback);

// Pieces the account windows share.
// A read-only list of rows with one selected row and the given headers.
QTableWidget* makeListGrid(QWidget* parent, const char* objectName, const QStringList& headers);
// A check-box item with its ID.
void addCheckItem(QListWidget* list, const QString& text, int32_t id, bool checked);
QList<int32_t> checkedIDs(const QListWidget* list);
// The ID kept in the selected row of a list grid; 0 when none.
int32_t selectedID(const QTableWidget* grid);

// The security log for the members of "Administrators"; anyone else is
// told so. False when it was not shown.
bool maySeeSecurityLog();
bool showSecurityLog(QWidget* parent);

} // namespace modVisitorWindows
