#include "visitor/company/modCompanyRights.h"

#include "shell/startup/modApp.h"
#include "visitor/company/modCompanyQueries.h"

namespace modCompanyRights {
namespace {

RoleReader& roleReader()
{
    static RoleReader reader;
    return reader;
}

} // namespace

void setRoleReader(RoleReader reader) { roleReader() = std::move(reader); }

bool isUserLoggedIn()
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    return user && !user->isBlank() && modCompanyQueries::userExists(user->getUserID(), user->getUserName());
}

bool isAllowed(Right right)
{
    if (!isUserLoggedIn())
        return false;
    if (modCompanyQueries::isAdministrator(modApp::getAdminAccUser()->getUserID()))
        return true;
    if (!roleReader())
        return false;
    return roleReader()(right).value_or(false);
}

} // namespace modCompanyRights
