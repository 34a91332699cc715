#pragma once
// What the logged-in user may do: the roles of the account that logged in,
// the union of its groups' roles. No account, an account whose groups were
// not read, or one that could not be reloaded may do nothing.
#include "visitor/accounts/clsAdminAccAccount.h"
#include "visitor/accounts/modRolesTable.h"

namespace modAdminAccRoles {

bool isAllowed(Role role);
bool getAllowAdd();
bool getAllowModify();
bool getAllowDelete();
bool getAllowAnyDatabaseModification();
bool getAllowPrint();
bool getAllowDesign();
bool getAllowTrackPeople();
bool getAllowTrackEquipment();
bool getAllowManagePersonalAccess();
bool getAllowManagePersonalAlerts();
bool getAllowViewLocalLog();
bool getAllowViewAllLogs();
bool getAllowDefineLogDefinitions();
bool getAllowCompanySetup();

// The account with its groups that the login handed out; its roles count
// while it is the logged-in user (same ID and name).
void rememberAccount(AdminAccAccountPtr account);
// The logged-in account with its groups, or nullptr.
AdminAccAccountPtr loggedInAccount();

// Reads the logged-in account again with its groups (after its groups
// changed). When that fails the account is dropped, so it has no rights
// until someone logs in again; the result is then false.
bool reloadLoggedInUser();

} // namespace modAdminAccRoles
