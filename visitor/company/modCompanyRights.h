#pragma once
// What the logged-in user may do in the open company. Every command asks
// here itself, whatever started it; a menu left enabled is never the check.
// Members of "Administrators" may do everything; for other users the role
// store answers once it is installed, and until then, or when it cannot
// read the roles, the answer is no.
#include <functional>
#include <optional>

namespace modCompanyRights {

enum class Right {
    CompanySetup,
    LocalSettings,
    UserAccounts,
    CheckIn,
    CheckOut,
    ViewRecords,
    ViewLogs,
};

// The role store's answer for a user who is no administrator; std::nullopt
// when the roles cannot be read.
using RoleReader = std::function<std::optional<bool>(Right)>;
void setRoleReader(RoleReader reader);

// A user is logged in and that user is still an account of the open company.
bool isUserLoggedIn();
bool isAllowed(Right right);

} // namespace modCompanyRights
