#pragma once
// What the logged-in user may do in the open company, from the roles of the
// account store. Every command asks here itself, whatever started it
// (button, menu, shortcut, timer); a menu left enabled is never the check.
// No logged-in user, or one whose roles cannot be read, may do nothing.
namespace modCompanyRights {

enum class Right {
    CompanySetup,
    LocalSettings,
    UserAccounts,
    // The company's document security policy: members of "Administrators".
    SecurityPolicy,
    // The security log (failed log-ons): members of "Administrators".
    SecurityLog,
    CheckIn,
    CheckOut,
    ViewRecords,
    ViewLogs,
};

// A user is logged in and that user is still an account of the open company.
bool isUserLoggedIn();
bool isAllowed(Right right);

} // namespace modCompanyRights
