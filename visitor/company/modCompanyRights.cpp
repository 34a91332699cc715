#include "visitor/company/modCompanyRights.h"

#include "shell/startup/modApp.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/company/modCompanyQueries.h"
#include "shell/databases/clsDBSession.h"
#include "visitor/store/modVisitorStores.h"

#include <optional>

namespace modCompanyRights {

namespace {

// The answer kept inside LoginCheckScope, for the user it was read for.
struct LoginCheck {
    int depth = 0;
    std::optional<bool> answer;
    int32_t userID = 0;
    QString userName;
};

LoginCheck& loginCheck()
{
    static LoginCheck check;
    return check;
}

} // namespace

LoginCheckScope::LoginCheckScope() { ++loginCheck().depth; }

LoginCheckScope::~LoginCheckScope()
{
    if (--loginCheck().depth == 0)
        loginCheck().answer.reset();
}

bool isUserLoggedIn()
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    if (!user || user->isBlank())
        return false;
    LoginCheck& check = loginCheck();
    if (check.depth > 0 && check.answer && check.userID == user->getUserID() && check.userName == user->getUserName())
        return *check.answer;
    const bool exists = modCompanyQueries::userExists(user->getUserID(), user->getUserName());
    if (check.depth > 0) {
        check.answer = exists;
        check.userID = user->getUserID();
        check.userName = user->getUserName();
    }
    return exists;
}

namespace {

// What the logged-in user's roles (held with the login) allow; nullopt for
// the rights that the company's accounts decide.
std::optional<bool> allowedByRoles(Right right)
{
    switch (right) {
    case Right::CompanySetup:
        return modAdminAccRoles::getAllowCompanySetup();
    case Right::LocalSettings:
        return modAdminAccRoles::isAllowed(Role::ConfigureLocalSettings);
    case Right::CheckIn:
    case Right::CheckOut:
        return modAdminAccRoles::getAllowTrackPeople();
    case Right::TrackEquipment:
        return modAdminAccRoles::getAllowTrackEquipment();
    case Right::ManagePersonalAccess:
        return modAdminAccRoles::getAllowManagePersonalAccess();
    case Right::ManagePersonalAlerts:
        return modAdminAccRoles::getAllowManagePersonalAlerts();
    case Right::SetUpDataSource:
        return modAdminAccRoles::isAllowed(Role::SetupDBSource);
    case Right::Print:
        return modAdminAccRoles::getAllowPrint();
    case Right::DeleteRecords:
        return modAdminAccRoles::getAllowDelete();
    case Right::ManageWatchList:
        return modAdminAccRoles::isAllowed(Role::ManageWatchList);
    case Right::DefineLogs:
        return modAdminAccRoles::getAllowDefineLogDefinitions();
    case Right::Design:
        return modAdminAccRoles::isAllowed(Role::Design);
    case Right::ViewRecords:
    case Right::SignedIn:
        return true;
    case Right::ViewLogs:
        return modAdminAccRoles::getAllowViewLocalLog() || modAdminAccRoles::getAllowViewAllLogs();
    case Right::UserAccounts:
    case Right::SecurityPolicy:
    case Right::SecurityLog:
        break;
    }
    return std::nullopt;
}

} // namespace

bool isAllowed(Right right)
{
    if (!isUserLoggedIn())
        return false;
    if (const auto byRoles = allowedByRoles(right))
        return *byRoles;
    // Accounts, the security policy and log are the members of
    // "Administrators" only.
    return modCompanyQueries::isAdministrator(modApp::getAdminAccUser()->getUserID());
}

clsAdminAccRoles rolesForCardSource(int32_t cardSourceID)
{
    clsAdminAccRoles roles;
    roles.denyAll();
    const auto acc = modVisitorStores::accounts();
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    if (!acc || !user || cardSourceID <= 0 || !isUserLoggedIn())
        return roles;
    if (const auto read = acc->getRolesForUserIDAndCardSourceID(user->getUserID(), cardSourceID))
        roles = *read;
    return roles;
}

bool isCompanyUnreachable()
{
    const clsDBSession* session = modCompanyQueries::companySession();
    return session && session->isServer() && session->isUnreachable();
}

QString companyUnreachableText()
{
    const clsDBSession* session = modCompanyQueries::companySession();
    return session && session->isServer() && session->isUnreachable() ? session->unreachableMessage() : QString();
}

bool isOffered(Right right)
{
    if (isAllowed(right))
        return true;
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    if (!isCompanyUnreachable() || !user || user->isBlank() || right == Right::CompanySetup || right == Right::LocalSettings)
        return false;
    return allowedByRoles(right).value_or(false);
}

} // namespace modCompanyRights
