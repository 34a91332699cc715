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
    // The roles the accounts gave the same user, read once in the scope.
    std::optional<clsAdminAccRoles> stored;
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
    if (--loginCheck().depth == 0) {
        loginCheck().answer.reset();
        loginCheck().stored.reset();
    }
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
        check.stored.reset();
        check.answer = exists;
        check.userID = user->getUserID();
        check.userName = user->getUserName();
    }
    return exists;
}

namespace {

// What a set of roles allows; nullopt for the rights that the company's
// accounts decide.
std::optional<bool> allowedBy(const clsAdminAccRoles& roles, Right right)
{
    switch (right) {
    case Right::CompanySetup:
        return roles.isAllowed(Role::CompanySetup);
    case Right::LocalSettings:
        return roles.isAllowed(Role::ConfigureLocalSettings);
    case Right::CheckIn:
    case Right::CheckOut:
        return roles.isAllowed(Role::TrackPeople);
    case Right::TrackEquipment:
        return roles.isAllowed(Role::TrackEquipment);
    case Right::ManagePersonalAccess:
        return roles.isAllowed(Role::ManagePersonalAccess);
    case Right::ManagePersonalAlerts:
        return roles.isAllowed(Role::ManagePersonalAlerts);
    case Right::SetUpDataSource:
        return roles.isAllowed(Role::SetupDBSource);
    case Right::Print:
        return roles.isAllowed(Role::Print);
    case Right::DeleteRecords:
        return roles.isAllowed(Role::Delete);
    case Right::ManageWatchList:
        return roles.isAllowed(Role::ManageWatchList);
    case Right::DefineLogs:
        return roles.isAllowed(Role::DefineLogDefinitions);
    case Right::Design:
        return roles.isAllowed(Role::Design);
    case Right::ViewRecords:
    case Right::SignedIn:
        return true;
    case Right::ViewLogs:
        return roles.isAllowed(Role::ViewLocalLog) || roles.isAllowed(Role::ViewAllLogs);
    case Right::UserAccounts:
    case Right::SecurityPolicy:
    case Right::SecurityLog:
        break;
    }
    return std::nullopt;
}

// What the logged-in user's roles, held with the login, allow.
std::optional<bool> allowedByRoles(Right right)
{
    const AdminAccAccountPtr account = modAdminAccRoles::loggedInAccount();
    clsAdminAccRoles none;
    return allowedBy(account ? account->getRoles() : none, right);
}

// The roles the company's accounts give the user now: those of the user's
// groups as stored. None when they cannot be read.
clsAdminAccRoles storedRoles(int32_t userID)
{
    clsAdminAccRoles roles;
    roles.denyAll();
    const auto acc = modVisitorStores::accounts();
    if (const auto groups = acc ? acc->getFunctionalGroupsForUserID(userID) : std::nullopt)
        for (const auto& group : *groups)
            roles.combineRoles(group->getRoles());
    return roles;
}

} // namespace

bool isAllowed(Right right)
{
    if (!isUserLoggedIn())
        return false;
    // A right the login holds counts while the company's accounts still
    // give it: one taken at another desk (the user's group changed, the
    // user moved to another) is refused from then on, by whatever window
    // was opened before.
    if (const auto byRoles = allowedByRoles(right)) {
        if (!*byRoles)
            return false;
        LoginCheck& check = loginCheck();
        const int32_t userID = modApp::getAdminAccUser()->getUserID();
        if (check.depth > 0 && check.stored && check.userID == userID)
            return allowedBy(*check.stored, right).value_or(false);
        const clsAdminAccRoles now = storedRoles(userID);
        if (check.depth > 0 && check.answer && check.userID == userID)
            check.stored = now;
        return allowedBy(now, right).value_or(false);
    }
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
