#include "visitor/company/modCompanyRights.h"

#include "shell/startup/modApp.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/company/modCompanyQueries.h"

namespace modCompanyRights {

bool isUserLoggedIn()
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    return user && !user->isBlank() && modCompanyQueries::userExists(user->getUserID(), user->getUserName());
}

bool isAllowed(Right right)
{
    if (!isUserLoggedIn())
        return false;
    switch (right) {
    case Right::CompanySetup:
        return modAdminAccRoles::getAllowCompanySetup();
    case Right::LocalSettings:
        return modAdminAccRoles::isAllowed(Role::ConfigureLocalSettings);
    case Right::UserAccounts:
    case Right::SecurityPolicy:
    case Right::SecurityLog:
        // Accounts, the security policy and log are the members of
        // "Administrators" only.
        return modCompanyQueries::isAdministrator(modApp::getAdminAccUser()->getUserID());
    case Right::CheckIn:
    case Right::CheckOut:
        return modAdminAccRoles::getAllowTrackPeople();
    case Right::ViewRecords:
        return true;
    case Right::ViewLogs:
        return modAdminAccRoles::getAllowViewLocalLog() || modAdminAccRoles::getAllowViewAllLogs();
    }
    return false;
}

} // namespace modCompanyRights
