#include "visitor/accounts/modAdminAccRoles.h"

#include "shell/startup/modApp.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/store/modVisitorStores.h"

namespace modAdminAccRoles {

namespace {
AdminAccAccountPtr& remembered()
{
    static AdminAccAccountPtr account;
    return account;
}
} // namespace

void rememberAccount(AdminAccAccountPtr account)
{
    remembered() = std::move(account);
}

AdminAccAccountPtr loggedInAccount()
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    const AdminAccAccountPtr account = remembered();
    if (!user || !account || user->getUserID() <= 0 || user->getUserID() != account->getUserID()
        || user->getUserName() != account->getUserName())
        return nullptr;
    return account;
}

bool isAllowed(Role role)
{
    const AdminAccAccountPtr account = loggedInAccount();
    return account && account->getRoles().isAllowed(role);
}

bool getAllowAdd() { return isAllowed(Role::Add); }
bool getAllowModify() { return isAllowed(Role::Modify); }
bool getAllowDelete() { return isAllowed(Role::Delete); }
bool getAllowAnyDatabaseModification() { return getAllowAdd() || getAllowModify() || getAllowDelete(); }
bool getAllowPrint() { return isAllowed(Role::Print); }
bool getAllowDesign() { return isAllowed(Role::Design); }
bool getAllowTrackPeople() { return isAllowed(Role::TrackPeople); }
bool getAllowTrackEquipment() { return isAllowed(Role::TrackEquipment); }
bool getAllowManagePersonalAccess() { return isAllowed(Role::ManagePersonalAccess); }
bool getAllowManagePersonalAlerts() { return isAllowed(Role::ManagePersonalAlerts); }
bool getAllowViewLocalLog() { return isAllowed(Role::ViewLocalLog); }
bool getAllowViewAllLogs() { return isAllowed(Role::ViewAllLogs); }
bool getAllowDefineLogDefinitions() { return isAllowed(Role::DefineLogDefinitions); }
bool getAllowCompanySetup() { return isAllowed(Role::CompanySetup); }

bool reloadLoggedInUser()
{
    const AdminAccUserPtr current = modApp::getAdminAccUser();
    const auto acc = modVisitorStores::accounts();
    AdminAccAccountPtr fresh;
    if (current && acc)
        fresh = acc->getUserFromID(current->getUserID(), true);
    rememberAccount(fresh);
    modApp::setAdminAccUser(fresh);
    return fresh != nullptr;
}

} // namespace modAdminAccRoles
