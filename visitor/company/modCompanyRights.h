#pragma once
#include "visitor/accounts/clsAdminAccRoles.h"

#include <QString>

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
    // Lending, taking back and registering equipment, and changing or
    // deleting an item.
    TrackEquipment,
    // A cardholder's own access rules, and own alerts.
    ManagePersonalAccess,
    ManagePersonalAlerts,
    // A cardholder group's database and the design it is written back with.
    SetUpDataSource,
    // Printing the records of a cardholder group (the badge design keeps
    // the printer and start cell chosen).
    Print,
    // Deleting cardholders' records (their own rules and alerts go too).
    DeleteRecords,
    // The watch list's database and its settings.
    ManageWatchList,
    // Adding, changing and deleting log definitions.
    DefineLogs,
    // Designs: badges and the equipment labels.
    Design,
    ViewRecords,
    ViewLogs,
    // Everyday work that every signed-in user of the company does (the
    // log cleaned up to the company's own limits as a desk closes).
    SignedIn,
};

// A user is logged in and that user is still an account of the open company.
bool isUserLoggedIn();

// While one lives, isUserLoggedIn reads the company's accounts once for the
// logged-in user and gives that answer again: a window refreshing all its
// commands at once asks the database a single time. Scopes nest; the
// answer is read afresh once the outermost ends, or for another user.
class LoginCheckScope {
public:
    LoginCheckScope();
    ~LoginCheckScope();
    LoginCheckScope(const LoginCheckScope&) = delete;
    LoginCheckScope& operator=(const LoginCheckScope&) = delete;
};
bool isAllowed(Right right);

// The logged-in user's roles for a cardholder group, read from the
// company's accounts as asked: the union of the roles of those of the
// user's groups that may use it. Nothing is allowed while nobody is logged
// in, when the account is no longer the company's under the name it logged
// in with (deleted or renamed at another desk), or when they cannot be read.
clsAdminAccRoles rolesForCardSource(int32_t cardSourceID);

// The company database's server does not answer: nothing can be checked,
// so nothing is allowed, and the refusal says so instead of naming a
// right.
bool isCompanyUnreachable();
// The message that says so, naming the database and its server; empty
// while the server answers.
QString companyUnreachableText();
// A command is offered (its button or menu item enabled): allowed, or,
// while the server does not answer, allowed by the roles the logged-in
// user had, so the desk keeps its look and the command, when used,
// refuses with the unreachable message.
bool isOffered(Right right);

} // namespace modCompanyRights
