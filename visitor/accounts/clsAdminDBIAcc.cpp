/*
 * Keeps user accounts, functional groups, memberships and permissions in the company store's SQL
 * tables, and decides log-ons against them. List readers return nullopt when a query fails, so a
 * failed read is not taken for an empty list. Writers check a right first and put statements that
 * must hold together into one transaction; several of them run inside keepingAnAdministrator,
 * which counts the users allowed to set up the company before and after the work. Log-on state
 * lives in accLogonFailure rows found by user, name key and workstation; checkLogin and
 * takeLoginTurn share that table under different keys. The last error is shared state: some checks
 * clear it first, so that an error found afterwards means an unreadable row and not a missing one.
 */
#include "visitor/accounts/clsAdminDBIAcc.h"

#include "shell/databases/modPasswordHash.h"
#include "shell/startup/modApp.h"
#include "core/collections/clsTokenValuePairList.h"
#include "texts/modL10.h"

#include <QCryptographicHash>
#include <QSet>
#include <QSysInfo>

namespace {

using modCompanyRights::Right;

// accountFromRow reads these columns by position, so a change of order or a new column here must
// be matched there and in the list spelled out in getUsersForFunctionalGroupID.
const QString kUserColumns = QStringLiteral(R"(ID, FullName, UserName, "Password", Description, IsBuiltIn)");

// The stored form of a record's password: empty stays empty, a hash stays
// as it is, anything else is a newly typed password.
QString storedForm(const QString& password)
{
    // An account read from the store carries its hash in the password field and is written back
    // with it when only its name changes. Hashing that value again would leave the user's real
    // password no longer matching.
    if (password.isEmpty() || modPasswordHash::isHashForm(password))
        return password;
    return modPasswordHash::hashPassword(password);
}

// Reads by position, in the order of kUserColumns. QList::value gives a null QVariant for a
// missing column, which turns into 0, an empty string or false instead of failing.
AdminAccAccountPtr accountFromRow(const QList<QVariant>& row)
{
    auto user = std::make_shared<clsAdminAccAccount>();
    user->setUserID(row.value(0).toInt());
    user->setFullName(row.value(1).toString());
    user->setUserName(row.value(2).toString());
    user->setPassword(row.value(3).toString());
    user->setDescription(row.value(4).toString());
    user->setIsBuiltIn(row.value(5).toBool());
    return user;
}

// With withContents the query must select Content as its third column. Without it the group gets
// just its ID and name, so code that needs the roles has to ask for the contents.
AdminAccFunctionalGroupPtr groupFromRow(const QList<QVariant>& row, bool withContents)
{
    auto group = std::make_shared<clsAdminAccFunctionalGroup>();
    group->setID(row.value(0).toInt());
    group->setName(row.value(1).toString());
    if (withContents)
        group->readContentBytes(row.value(2).toByteArray());
    return group;
}

// Keeps the order of first appearance and drops repeats, zero and negative numbers: {3, 0, 3, -1,
// 5} gives {3, 5}. replaceMemberships relies on this to insert one row per pair.
QList<int32_t> distinctPositive(const QList<int32_t>& ids)
{
    QList<int32_t> out;
    QSet<int32_t> seen;
    for (int32_t id : ids)
        if (id > 0 && !seen.contains(id)) {
            seen.insert(id);
            out.append(id);
        }
    return out;
}

QString builtInUserRefusal(const char* text, const clsAdminAccUser& user)
{
    return modL10::getLocalizedString(QString::fromUtf8(text), {user.getFullName()});
}

QString builtInGroupRefusal(const char* text, const clsAdminAccFunctionalGroup& group)
{
    return modL10::getLocalizedString(QString::fromUtf8(text), {group.getName()});
}

constexpr char kCannotDeleteUser[] = "Cannot delete Built-in-User \"{%s}\".";
constexpr char kCannotModifyUser[] = "Cannot modify Built-in-User \"{%s}\".";
constexpr char kCannotRemoveGroup[] = "Cannot remove Built-in-Functional Group \"{%s}\".";
constexpr char kCannotModifyGroup[] = "Cannot modify Built-in-Functional Group \"{%s}\".";

// Failures and lock of the first row (none: no failure).
clsAdminDBIAcc::LoginState stateFromRows(const clsCompanyStore::Rows& rows)
{
    clsAdminDBIAcc::LoginState state;
    if (!rows.isEmpty()) {
        // Failures must be the first column and the lock the second. The SUM and MAX query of
        // getLoginState returns one row even when nothing matches; its NULLs read as 0 here, which
        // again means no failure and no lock.
        state.failures = rows.first().value(0).toInt();
        state.lockedUntilMs = rows.first().value(1).toLongLong();
    }
    return state;
}

} // namespace

// Tells a fresh company file from one whose accounts were set up. More than one account counts as
// done; a single account counts when it bears the administrator's name, in any case, and has a
// password. No account at all, or a single one under another name, gives false, and nullopt means
// that the accounts could not be read.
std::optional<bool> clsAdminDBIAcc::isUserAccountsSetupDone()
{
    const auto users = getUsers();
    if (!users)
        return std::nullopt;
    if (users->size() > 1)
        return true;
    for (const auto& user : *users)
        if (user->getUserName().compare(kAdministrator, Qt::CaseInsensitive) == 0)
            return !user->getPassword().isEmpty();
    return false;
}

// Reading can also write: hashClearPassword replaces a password still stored as typed. The list is
// empty when there are no accounts and nullopt when the query failed.
std::optional<QList<AdminAccAccountPtr>> clsAdminDBIAcc::getUsers()
{
    Rows rows;
    if (!query(QStringLiteral("SELECT %1 FROM accUser ORDER BY ID").arg(kUserColumns), {}, rows))
        return std::nullopt;
    QList<AdminAccAccountPtr> users;
    for (const auto& row : rows)
        users.append(hashClearPassword(accountFromRow(row)));
    // After a successful read no message from earlier work is left for the caller to mistake for a
    // failure of this one.
    clearError();
    return users;
}

// The condition becomes part of the SQL text and just the value is bound, so callers pass fixed
// text with one placeholder, such as "ID = ?". Null stands for a missing row as well as a failed
// query; a caller that must know the difference clears the error first and looks at lastError
// afterwards.
AdminAccAccountPtr clsAdminDBIAcc::findUser(const QString& condition, const QVariant& value, bool withGroups)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT %1 FROM accUser WHERE %2").arg(kUserColumns, condition), {value}, rows)
        || rows.isEmpty())
        return nullptr;
    AdminAccAccountPtr user = hashClearPassword(accountFromRow(rows.first()));
    if (withGroups) {
        // Groups are loaded with their contents, so the account returned can answer for its roles.
        const auto groups = getFunctionalGroupsForUserID(user->getUserID());
        // An account whose groups cannot be read has no rights: no account.
        if (!groups)
            return nullptr;
        user->setFunctionalGroupList(*groups);
    }
    return user;
}

// Resolves the name to an ID through findByName and then reads the row by that ID. A failed lookup
// and an ID of 0 both end in null.
AdminAccAccountPtr clsAdminDBIAcc::getUserFromName(const QString& userName, bool withGroups)
{
    const std::optional<int32_t> id = findByName(QStringLiteral("accUser"), QStringLiteral("UserName"), userName);
    return id && *id > 0 ? findUser(QStringLiteral("ID = ?"), *id, withGroups) : nullptr;
}

AdminAccAccountPtr clsAdminDBIAcc::getUserFromID(int32_t userID, bool withGroups)
{
    if (userID <= 0)
        return nullptr;
    return findUser(QStringLiteral("ID = ?"), userID, withGroups);
}

bool clsAdminDBIAcc::isUsernamePresent(const QString& userName)
{
    return getUserFromName(userName, false) != nullptr;
}

// Returns the same object it was given, with the password field holding the hash or staying empty.
// Accounts built from rows pass through here before they leave the class, so callers do not meet a
// password as typed.
AdminAccAccountPtr clsAdminDBIAcc::hashClearPassword(AdminAccAccountPtr user)
{
    const QString stored = user->getPassword();
    if (stored.isEmpty() || modPasswordHash::isHashForm(stored))
        return user;
    // A password an earlier version kept as typed: only the row still
    // holding that text is rewritten. When the rewrite fails the row stays
    // as it was and the account works from the hash all the same.
    const QString hash = modPasswordHash::hashPassword(stored);
    // The rewrite is a side effect of reading, so its failure must not show up as the reader's
    // error. The message held before is kept here and put back through fail, or the error is left
    // empty if there was none.
    const QString error = lastError();
    if (!exec(QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE ID = ? AND "Password" = ?)"),
              {hash, user->getUserID(), stored})) {
        clearError();
        if (!error.isEmpty())
            fail(error);
    }
    user->setPassword(hash);
    return user;
}

// Only compares the password: it looks at no lock and counts no failure, which is the work of
// checkLogin. A null pointer for the stored value marks an unknown name, as distinct from an
// account whose password is empty.
bool clsAdminDBIAcc::verifyUserPassword(const QString& userName, const QString& password)
{
    const AdminAccAccountPtr user = getUserFromName(userName, false);
    const QString stored = user ? user->getPassword() : QString();
    return modPasswordHash::verifyWithEqualWork(password, user ? &stored : nullptr);
}

// The first kFreeFailures failures cost nothing. The next one locks for kFirstLockMs, the one
// after it for twice that, then four times, up to kMaxLockMs.
qint64 clsAdminDBIAcc::lockDelayMs(int32_t failures)
{
    if (failures <= kFreeFailures)
        return 0;
    qint64 delay = kFirstLockMs;
    // The loop stops as soon as the limit is reached, so a very large failure count neither runs
    // long nor overflows the product. The last doubling may pass the limit, which is why the
    // result is cut with min.
    for (int32_t i = kFreeFailures + 1; i < failures && delay < kMaxLockMs; ++i)
        delay *= 2;
    return std::min(delay, kMaxLockMs);
}

// Names the desk under which failures are kept. A name set in m_workstation wins over the host
// name of the machine.
QString clsAdminDBIAcc::workstation() const
{
    return m_workstation.isEmpty() ? QSysInfo::machineHostName() : m_workstation;
}

// Gives the account's state over all workstations: the failures are added up and the latest lock
// counts. With 2 failures at one desk and 3 at another the result is 5. Rows kept for log-on turns
// have another NameKey and are not included.
std::optional<clsAdminDBIAcc::LoginState> clsAdminDBIAcc::getLoginState(int32_t userID)
{
    Rows rows;
    // The account is looked for first because the sums below would read as zero failures for a
    // deleted user too.
    if (!query(QStringLiteral("SELECT ID FROM accUser WHERE ID = ?"), {userID}, rows))
        return std::nullopt;
    if (rows.isEmpty()) {
        fail(modL10::getLocalizedString(QStringLiteral("The user no longer exists.")));
        return std::nullopt;
    }
    if (!query(QStringLiteral("SELECT SUM(Failures), MAX(LockedUntil) FROM accLogonFailure WHERE UserID = ? AND NameKey = ''"),
               {userID}, rows))
        return std::nullopt;
    return stateFromRows(rows);
}

// Resets the counters in accUser and removes the account's failure rows for every workstation in
// one transaction. Rows kept for log-on turns stay.
bool clsAdminDBIAcc::clearLoginFailures(int32_t userID)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    int changed = 0;
    const bool ok = inTransaction([&] {
        return exec(QStringLiteral("UPDATE accUser SET FailedLogins = 0, LockedUntil = 0 WHERE ID = ?"), {userID}, &changed)
               && (changed == 0
                   || exec(QStringLiteral("DELETE FROM accLogonFailure WHERE UserID = ? AND NameKey = ''"), {userID}));
    });
    if (!ok)
        return false;
    // With no account changed the delete was skipped and the transaction still ended well, so the
    // missing user is reported here, after it.
    return changed > 0 || fail(modL10::getLocalizedString(QStringLiteral("The user no longer exists.")));
}

// One row stands for one user, name key and workstation, so failures made at one desk do not lock
// the same account at another. No row reads as a fresh state, while nullopt means that the state
// is unknown.
std::optional<clsAdminDBIAcc::LoginState> clsAdminDBIAcc::readFailures(int32_t userID, const QString& nameKey)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT Failures, LockedUntil FROM accLogonFailure WHERE UserID = ? AND NameKey = ? "
                              "AND Workstation = ?"),
               {userID, nameKey, workstation()}, rows))
        return std::nullopt;
    return stateFromRows(rows);
}

// Updates the row if it exists and inserts it otherwise, so the first failure at a desk needs no
// preparation. Callers pass the complete new state, not an increment.
bool clsAdminDBIAcc::writeFailures(int32_t userID, const QString& nameKey, const LoginState& state)
{
    // Read once, so that the update and the insert use the same workstation name.
    const QString desk = workstation();
    int changed = 0;
    if (!exec(QStringLiteral("UPDATE accLogonFailure SET Failures = ?, LockedUntil = ? WHERE UserID = ? AND NameKey = ? "
                             "AND Workstation = ?"),
              {state.failures, state.lockedUntilMs, userID, nameKey, desk}, &changed))
        return false;
    if (changed > 0)
        return true;
    int32_t id = 0;
    return insert(QStringLiteral("accLogonFailure"),
                  {QStringLiteral("UserID"), QStringLiteral("NameKey"), QStringLiteral("Workstation"),
                   QStringLiteral("Failures"), QStringLiteral("LockedUntil")},
                  {userID, nameKey, desk, state.failures, state.lockedUntilMs}, id);
}

// True when locking this account would leave no other user with the company setup right free to
// log on at this workstation. With setup users 1 and 4 and account 1 asking, the answer is true
// while 4 is locked here and false otherwise. A sole setup user gets true.
bool clsAdminDBIAcc::isLastFreeSetupAccount(int32_t userID, const QDateTime& now)
{
    const auto setup = companySetupUsers();
    // Unreadable: taken as the last, so the lock stays short.
    if (!setup)
        return true;
    if (!setup->contains(userID))
        return false;
    Rows rows;
    // A failed read of the locks is answered with true as well, for the same reason as above: the
    // shorter lock is the milder mistake.
    if (!query(QStringLiteral("SELECT UserID FROM accLogonFailure WHERE NameKey = '' AND Workstation = ? "
                              "AND LockedUntil > ?"),
               {workstation(), now.toMSecsSinceEpoch()}, rows))
        return true;
    QSet<int32_t> locked;
    for (const auto& row : rows)
        locked.insert(row.value(0).toInt());
    for (int32_t other : *setup)
        if (other != userID && !locked.contains(other))
            return false;
    return true;
}

namespace {

// A name with no account is counted under a short digest of it: a few
// bits, enough to keep two mistyped names apart, too few to give back a
// password typed into the name box.
QString nameKeyOf(const QString& userName)
{
    // Lower case makes "Anna" and "ANNA" share one counter. Two bytes of the digest give four hex
    // digits after the prefix, so there are 65536 possible keys and the number of rows for unknown
    // names stays bounded at each workstation.
    return QStringLiteral("n:")
        + QString::fromLatin1(
               QCryptographicHash::hash(userName.toLower().toUtf8(), QCryptographicHash::Sha256).left(2).toHex());
}

// The row that keeps a name's next free turn (in LockedUntil) beside the
// row of its failures.
QString turnKeyOf(const QString& nameKey) { return nameKey + QStringLiteral("#turn"); }

} // namespace

// Counts a try refused as locked and, once there are many, hands out a moment at which one try may
// go through despite the lock. Returns that moment in milliseconds since the epoch, or 0 when no
// turn is given. An unknown name is treated the same way under its digest key, with user ID 0.
qint64 clsAdminDBIAcc::takeLoginTurn(const QString& userName, const QDateTime& now)
{
    const AdminAccAccountPtr user = getUserFromName(userName, false);
    const int32_t id = user ? user->getUserID() : 0;
    const QString turnKey = turnKeyOf(user ? QString() : nameKeyOf(userName));
    const qint64 nowMs = now.toMSecsSinceEpoch();
    qint64 turn = 0;
    // Reading the last turn and writing the next one belong in one transaction, since the new turn
    // is worked out from the old one.
    const bool taken = inTransaction([&] {
        const std::optional<LoginState> last = readFailures(id, turnKey);
        if (!last)
            return false;
        // The row counts the tries refused as locked (in Failures) and
        // keeps the last turn given (in LockedUntil).
        LoginState next = *last;
        ++next.failures;
        // A turn lies at least kTurnDelayMs ahead and at least kTurnSpacingMs after the one given
        // before. If the last turn is still far off, the second value decides, so turns given in
        // quick succession line up one behind the other.
        turn = std::max(nowMs + kTurnDelayMs, last->lockedUntilMs + kTurnSpacingMs);
        // Below kStormTries, or when the wait would exceed kMaxTurnWaitMs, no turn is given and
        // the stored one stays as it was. The queue therefore does not grow while it is full.
        const bool storm = next.failures >= kStormTries;
        if (storm && turn - nowMs <= kMaxTurnWaitMs)
            next.lockedUntilMs = turn;
        else
            turn = 0;
        // The row is written even when no turn is given, because the higher count is what brings
        // the name to the threshold.
        return writeFailures(id, turnKey, next);
    });
    // A failure here just means no turn, so the caller gets 0 and no error text.
    clearError();
    return taken ? turn : 0;
}

// Verifies the password, then weighs it against the failures stored for this name and workstation.
// userID must point to a variable and receives the account's ID, or 0 for an unknown name,
// whatever the outcome; detail may be null. onTurn lets a try pass the lock when its turn from
// takeLoginTurn has come, and such a try counts as a failure if the password is wrong.
clsAdminDBIAcc::LoginCheck clsAdminDBIAcc::checkLogin(const QString& userName, const QString& password,
                                                      const QDateTime& now, int32_t* userID, LoginDetail* detail,
                                                      bool onTurn)
{
    LoginDetail found;
    *userID = 0;
    const AdminAccAccountPtr user = getUserFromName(userName, false);
    const QString stored = user ? user->getPassword() : QString();
    // Verified first, locked or not, so a lock shows in no timing.
    const bool verified = modPasswordHash::verifyWithEqualWork(password, user ? &stored : nullptr);
    const int32_t id = user ? user->getUserID() : 0;
    const QString nameKey = user ? QString() : nameKeyOf(userName);
    *userID = id;
    found.userID = id;
    if (user)
        found.accountName = user->getUserName();
    // Every way out from here on goes through this, so that detail is filled for refused log-ons
    // as well.
    const auto finish = [&](LoginCheck check) {
        if (detail)
            *detail = found;
        return check;
    };
    // If the state cannot be read, nobody can tell whether the account is locked, so even a
    // correct password is refused.
    const std::optional<LoginState> state = readFailures(id, nameKey);
    if (!state)
        return finish(LoginCheck::Invalid);
    // Attempts while locked neither count nor lengthen the lock, but for
    // the one whose turn came.
    if (state->isLocked(now) && !onTurn) {
        // A correct password is answered with Locked too, and nothing is written, so trying again
        // does not move the end of the lock.
        found.lockedUntilMs = state->lockedUntilMs;
        return finish(LoginCheck::Locked);
    }
    if (verified && user) {
        // Old failures must be cleared in the store before the log-on counts as valid. With
        // nothing to clear the write is skipped, which also avoids inserting a row of zeros for
        // users who never mistyped.
        if ((state->failures != 0 || state->lockedUntilMs != 0) && !writeFailures(id, nameKey, LoginState()))
            return finish(LoginCheck::Invalid);
        // The storm of tries at this workstation, if any, is over, however
        // the owner came in: tries refused as locked before this log-on
        // never count towards the next storm.
        if (!exec(QStringLiteral("UPDATE accLogonFailure SET Failures = 0 WHERE UserID = ? AND NameKey = ? "
                                 "AND Workstation = ?"),
                  {id, turnKeyOf(nameKey), workstation()}))
            return finish(LoginCheck::Invalid);
        return finish(LoginCheck::Valid);
    }
    LoginState next;
    // The count goes on from before an expired lock and is not reset by it, so the first wrong
    // password after a lock brings a longer one. If kFreeFailures are stored, this failure makes
    // one more and starts the first lock.
    next.failures = state->failures + 1;
    qint64 delay = lockDelayMs(next.failures);
    // Keeps at least one setup account from being shut out for long: its lock does not grow beyond
    // the first step while no other one is free here. The count still rises, so the full delay
    // applies once another setup user is free.
    if (user && delay > kFirstLockMs && isLastFreeSetupAccount(id, now))
        delay = kFirstLockMs;
    next.lockedUntilMs = delay > 0 ? now.toMSecsSinceEpoch() + delay : 0;
    // A lock is reported as started only if it was stored; otherwise the user would be told of a
    // wait that the next try does not meet.
    if (writeFailures(id, nameKey, next) && delay > 0) {
        found.lockStarted = true;
        found.lockedUntilMs = next.lockedUntilMs;
    }
    return finish(LoginCheck::Invalid);
}

// Shared by adding and modifying. Checks the name, stores the row and updates the given object on
// success, with the new ID when adding and with the stored form of the password. It checks no
// right and opens no transaction, so callers do both. IsBuiltIn is not among the columns written.
bool clsAdminDBIAcc::writeUser(clsAdminAccUser& user, bool adding)
{
    const QString name = user.getUserName();
    if (name.trimmed().isEmpty())
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a user name.")));
    const std::optional<bool> held =
        nameIsTaken(QStringLiteral("accUser"), QStringLiteral("UserName"), name, adding ? 0 : user.getUserID());
    if (!held)
        return false;
    if (*held)
        return takenName(modL10::getLocalizedString(QStringLiteral("User \"{%s}\" already exists."), {name}));
    // Worked out once, so that the row and the object end up with the same hash.
    const QString stored = storedForm(user.getPassword());
    bool ok = false;
    if (adding) {
        int32_t id = 0;
        ok = insert(QStringLiteral("accUser"),
                    {QStringLiteral("FullName"), QStringLiteral("UserName"), QStringLiteral(R"("Password")"),
                     QStringLiteral("Description")},
                    {user.getFullName(), name, stored, user.getDescription()}, id);
        if (ok)
            user.setUserID(id);
    } else {
        int changed = 0;
        ok = exec(QStringLiteral(R"(UPDATE accUser SET FullName = ?, UserName = ?, "Password" = ?, Description = ? WHERE ID = ?)"),
                  {user.getFullName(), name, stored, user.getDescription(), user.getUserID()}, &changed);
        // An update that matches no row is no SQL error, so a user deleted in the meantime has to
        // be detected by the count.
        if (ok && changed == 0)
            ok = fail(modL10::getLocalizedString(QStringLiteral("The user no longer exists.")));
    }
    // The name check above can be overtaken when somebody else stores the same name before this
    // write. The database then refuses the duplicate, and the user gets the same message as from
    // the check.
    if (!ok && lastFailureWasDuplicate())
        takenName(modL10::getLocalizedString(QStringLiteral("User \"{%s}\" already exists."), {name}));
    if (ok)
        user.setPassword(stored);
    return ok;
}

// Sets the error as fail does and also keeps its text in m_nameTaken, which marks this refusal as
// a matter of the name.
bool clsAdminDBIAcc::takenName(const QString& refusal)
{
    fail(refusal);
    m_nameTaken = lastError();
    return false;
}

bool clsAdminDBIAcc::addUser(clsAdminAccUser& user)
{
    return addUserWithGroups(user, {});
}

// Holders of the accounts right may change any user. Others pass only for the account they are
// signed in with, and only if user name, full name and description equal the stored ones exactly,
// which leaves the password as the possible difference; turning "anna" into "Anna" does not
// qualify. What remains is decided by mayWrite.
bool clsAdminDBIAcc::mayChangeUser(const clsAdminAccUser& user)
{
    if (holdsRight({Right::UserAccounts}))
        return true;
    // Every user changes the password of the account signed in, and nothing
    // else of it.
    const AdminAccUserPtr current = modApp::getAdminAccUser();
    if (current && !current->isBlank() && user.getUserID() > 0 && current->getUserID() == user.getUserID()
        && modCompanyRights::isUserLoggedIn()) {
        const AdminAccAccountPtr stored = getUserFromID(user.getUserID(), false);
        if (stored && stored->getUserName() == user.getUserName() && stored->getFullName() == user.getFullName()
            && stored->getDescription() == user.getDescription())
            return true;
    }
    return mayWrite({Right::UserAccounts});
}

bool clsAdminDBIAcc::modifyUser(clsAdminAccUser& user)
{
    if (user.getUserID() <= 0)
        return fail(QStringLiteral("No user is given."));
    // The order matters: the right and the built-in account are checked against the stored row
    // before writeUser overwrites it, and the shared transaction ties those checks to the write.
    return inTransaction([&] { return mayChangeUser(user) && keepsBuiltInUser(user, nullptr) && writeUser(user, false); });
}

// Checks a planned change against the stored account and lets ordinary accounts pass. groupIDs is
// null when the change leaves the groups alone; then they are neither read nor compared.
bool clsAdminDBIAcc::keepsBuiltInUser(const clsAdminAccUser& user, const QList<int32_t>* groupIDs)
{
    clearError();
    const AdminAccAccountPtr stored = getUserFromID(user.getUserID(), groupIDs != nullptr);
    // A missing user passes here, and writeUser reports it as gone. If the read failed, the error
    // set since the clearError above makes the answer false.
    if (!stored)
        return lastError().isEmpty();
    if (!stored->getIsBuiltIn())
        return true;
    // The built-in account is what start-up falls back on: its names and
    // groups stay as they are; only its password may change.
    bool same = user.getUserName() == stored->getUserName() && user.getFullName() == stored->getFullName();
    if (same && groupIDs) {
        QSet<int32_t> now;
        for (const auto& g : stored->getFunctionalGroupList())
            now.insert(g->getID());
        // Compared as sets, so order and repeats do not matter: stored groups 1 and 2 match a
        // given {2, 1, 2}, while {1} or {1, 2, 3} is refused.
        const QList<int32_t> given = distinctPositive(*groupIDs);
        same = QSet<int32_t>(given.begin(), given.end()) == now;
    }
    return same || fail(builtInUserRefusal(kCannotModifyUser, *stored));
}

// On true, refusal holds the finished message, made from text and the stored name; on false it is
// left untouched. False covers a missing row and an unreadable one alike.
bool clsAdminDBIAcc::isBuiltInUser(int32_t userID, QString* refusal, const char* text)
{
    clearError();
    const AdminAccAccountPtr stored = getUserFromID(userID, false);
    if (!stored || !stored->getIsBuiltIn())
        return false;
    *refusal = builtInUserRefusal(text, *stored);
    return true;
}

// Works as isBuiltInUser does, for groups. Since the error is cleared first, writeGroup can look
// at lastError after a false to see whether the read failed.
bool clsAdminDBIAcc::isBuiltInGroup(int32_t groupID, QString* refusal, const char* text)
{
    clearError();
    const AdminAccFunctionalGroupPtr stored = getFunctionalGroupFromID(groupID);
    if (!stored || !stored->getIsBuiltIn())
        return false;
    *refusal = builtInGroupRefusal(text, *stored);
    return true;
}

bool clsAdminDBIAcc::addUserWithGroups(clsAdminAccUser& user, const QList<int32_t>& groupIDs)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    const int32_t oldID = user.getUserID();
    const bool ok = inTransaction([&] {
        // writeUser comes first because it gives the user the ID that the memberships need.
        return writeUser(user, true)
               && replaceMemberships(QStringLiteral("UserID"), user.getUserID(), groupIDs);
    });
    // The ID set by writeUser would name a row that was not kept, so the object gets its former ID
    // back.
    if (!ok)
        user.setUserID(oldID);
    return ok;
}

// Runs the work and refuses the result if it takes company setup away from the last user who had
// it. Going from 2 to 1 is accepted, from 1 to 0 is not. From 0 to 0 passes, so a company without
// such a user can still be edited.
bool clsAdminDBIAcc::keepingAnAdministrator(const std::function<bool()>& work)
{
    return inTransaction([&] {
        const std::optional<int> before = countAdministrators();
        if (!before || !work())
            return false;
        // Counted after the work and inside the same transaction, so the count sees the new
        // memberships and group contents while the work can still be undone.
        const std::optional<int> after = countAdministrators();
        if (!after)
            return false;
        if (*before > 0 && *after == 0)
            return fail(modL10::getLocalizedString(
                QStringLiteral("The last user who may set up the company cannot lose that right.")));
        return true;
    });
}

// The given list replaces the memberships as a whole: a group not named in it is lost to the user.
// The built-in check has to come before both writes, because it compares with what is still
// stored.
bool clsAdminDBIAcc::modifyUserWithGroups(clsAdminAccUser& user, const QList<int32_t>& groupIDs)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    if (user.getUserID() <= 0)
        return fail(QStringLiteral("No user is given."));
    return keepingAnAdministrator([&] {
        return keepsBuiltInUser(user, &groupIDs) && writeUser(user, false)
               && replaceMemberships(QStringLiteral("UserID"), user.getUserID(), groupIDs);
    });
}

bool clsAdminDBIAcc::deleteUserAccount(int32_t userID, int32_t currentUserID)
{
    // The test for a positive ID keeps 0 out of this refusal: with both IDs 0 the call goes on to
    // deleteUser, which answers that no user is given.
    if (userID > 0 && userID == currentUserID)
        return fail(modL10::getLocalizedString(QStringLiteral("You cannot delete your own account.")));
    return deleteUser(userID);
}

bool clsAdminDBIAcc::deleteUser(int32_t userID)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    if (userID <= 0)
        return fail(QStringLiteral("No user is given."));
    QString refusal;
    if (isBuiltInUser(userID, &refusal, kCannotDeleteUser))
        return fail(refusal);
    // Memberships go together with the account, or they would be left naming a user who no longer
    // exists. The surrounding count refuses to delete the last user allowed to set up the company.
    return keepingAnAdministrator([&] {
        return exec(QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE UserID = ?"), {userID})
               && exec(QStringLiteral("DELETE FROM accUser WHERE ID = ?"), {userID});
    });
}

// The counterpart of writeUser for groups, with the same split of duties: callers check the right
// and open the transaction. It changes the object passed in, which is why the modifying callers
// hand over a copy.
bool clsAdminDBIAcc::writeGroup(clsAdminAccFunctionalGroup& group, bool adding)
{
    const QString name = group.getName();
    if (name.trimmed().isEmpty())
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a group name.")));
    if (!adding) {
        QString refusal;
        if (isBuiltInGroup(group.getID(), &refusal, kCannotModifyGroup))
            return fail(refusal);
        // An error left by the check means that the stored group could not be read. Going on would
        // risk changing a built-in group.
        if (!lastError().isEmpty())
            return false;
    }
    const std::optional<bool> held =
        nameIsTaken(QStringLiteral("accFunctionalGroup"), QStringLiteral("Name"), name, adding ? 0 : group.getID());
    if (!held)
        return false;
    if (*held)
        return takenName(modL10::getLocalizedString(QStringLiteral("Group \"{%s}\" already exists."), {name}));
    // Only the company file's own seed makes a group built in.
    group.setIsBuiltIn(false);
    bool ok = false;
    if (adding) {
        int32_t id = 0;
        ok = insert(QStringLiteral("accFunctionalGroup"), {QStringLiteral("Name"), QStringLiteral("Content")},
                    {name, group.contentBytes()}, id);
        // The ID is known only after the insert, so the content is written a second time once the
        // group has it. If that second write fails, the whole call fails.
        if (ok) {
            group.setID(id);
            // The block carries the ID too.
            ok = exec(QStringLiteral("UPDATE accFunctionalGroup SET Content = ? WHERE ID = ?"), {group.contentBytes(), id});
        }
    } else {
        int changed = 0;
        ok = exec(QStringLiteral("UPDATE accFunctionalGroup SET Name = ?, Content = ? WHERE ID = ?"),
                  {name, group.contentBytes(), group.getID()}, &changed);
        if (ok && changed == 0)
            ok = fail(modL10::getLocalizedString(QStringLiteral("The group no longer exists.")));
    }
    if (!ok && lastFailureWasDuplicate())
        takenName(modL10::getLocalizedString(QStringLiteral("Group \"{%s}\" already exists."), {name}));
    return ok;
}

bool clsAdminDBIAcc::addFunctionalGroup(clsAdminAccFunctionalGroup& group)
{
    return addFunctionalGroupWithUsers(group, {});
}

bool clsAdminDBIAcc::modifyFunctionalGroup(const clsAdminAccFunctionalGroup& group)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    // writeGroup changes its argument, and the caller's group is const, so the work is done on a
    // copy.
    clsAdminAccFunctionalGroup copy;
    copy.assignObject(group);
    return inTransaction([&] { return writeGroup(copy, false); });
}

bool clsAdminDBIAcc::addFunctionalGroupWithUsers(clsAdminAccFunctionalGroup& group, const QList<int32_t>& userIDs)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    const int32_t oldID = group.getID();
    const bool ok = inTransaction([&] {
        // As with users, the group must be written first to have an ID for its memberships, and it
        // gets its old ID back below if anything fails.
        return writeGroup(group, true)
               && replaceMemberships(QStringLiteral("FunctionalGroupID"), group.getID(), userIDs);
    });
    if (!ok)
        group.setID(oldID);
    return ok;
}

// Users not in the list leave the group. The roles in the content and the members change together,
// and either can take company setup from somebody, so the count is taken around both.
bool clsAdminDBIAcc::modifyFunctionalGroupWithUsers(const clsAdminAccFunctionalGroup& group,
                                                    const QList<int32_t>& userIDs)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    if (group.getID() <= 0)
        return fail(QStringLiteral("No group is given."));
    clsAdminAccFunctionalGroup copy;
    copy.assignObject(group);
    return keepingAnAdministrator([&] {
        return writeGroup(copy, false)
               && replaceMemberships(QStringLiteral("FunctionalGroupID"), copy.getID(), userIDs);
    });
}

bool clsAdminDBIAcc::deleteFunctionalGroup(int32_t groupID)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    if (groupID <= 0)
        return fail(QStringLiteral("No group is given."));
    QString refusal;
    if (isBuiltInGroup(groupID, &refusal, kCannotRemoveGroup))
        return fail(refusal);
    // Permissions for card sources and locations name the group by ID, so they are removed along
    // with the memberships. Rows that stand for every group carry another value and stay.
    return keepingAnAdministrator([&] {
        return exec(QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE FunctionalGroupID = ?"), {groupID})
               && exec(QStringLiteral("DELETE FROM accCardSourcePermission WHERE FunctionalGroupID = ?"), {groupID})
               && exec(QStringLiteral("DELETE FROM accLocationPermission WHERE FunctionalGroupID = ?"), {groupID})
               && exec(QStringLiteral("DELETE FROM accFunctionalGroup WHERE ID = ?"), {groupID});
    });
}

bool clsAdminDBIAcc::isFunctionalGroupPresent(const QString& name)
{
    return getFunctionalGroupFromName(name) != nullptr;
}

// Without contents the groups are good for lists of names but not for questions about roles;
// companySetupUsers therefore asks for the contents.
std::optional<QList<AdminAccFunctionalGroupPtr>> clsAdminDBIAcc::getAllFunctionalGroups(bool withContents)
{
    Rows rows;
    if (!query(withContents ? QStringLiteral("SELECT ID, Name, Content FROM accFunctionalGroup ORDER BY ID")
                            : QStringLiteral("SELECT ID, Name FROM accFunctionalGroup ORDER BY ID"),
               {}, rows))
        return std::nullopt;
    QList<AdminAccFunctionalGroupPtr> groups;
    for (const auto& row : rows)
        groups.append(groupFromRow(row, withContents));
    return groups;
}

AdminAccFunctionalGroupPtr clsAdminDBIAcc::getFunctionalGroupFromName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return nullptr;
    const std::optional<int32_t> id = findByName(QStringLiteral("accFunctionalGroup"), QStringLiteral("Name"), name);
    return id && *id > 0 ? getFunctionalGroupFromID(*id) : nullptr;
}

// Null for an ID that is not positive, for a missing row and for a failed query. The contents are
// loaded too.
AdminAccFunctionalGroupPtr clsAdminDBIAcc::getFunctionalGroupFromID(int32_t groupID)
{
    if (groupID <= 0)
        return nullptr;
    Rows rows;
    if (!query(QStringLiteral("SELECT ID, Name, Content FROM accFunctionalGroup WHERE ID = ?"), {groupID}, rows)
        || rows.isEmpty())
        return nullptr;
    return groupFromRow(rows.first(), true);
}

std::optional<QList<AdminAccMembershipPtr>> clsAdminDBIAcc::getMemberships()
{
    QList<AdminAccMembershipPtr> out;
    // The row callback returns nothing, so a damaged row is remembered here and the whole result
    // is given up after the loop.
    bool damaged = false;
    if (!forEachRow(QStringLiteral("SELECT ID, FunctionalGroupID, UserID FROM accFunctionalGroupMembership ORDER BY ID"),
                    {}, [&](const QSqlQuery& row) {
                        auto membership = std::make_shared<clsAdminAccMembership>();
                        if (membership->infTable_loadFromRS(&row, false))
                            out.append(membership);
                        else
                            damaged = true;
                    }))
        return std::nullopt;
    // A row that cannot be read must not count as no membership (the
    // administrators are counted from these).
    if (damaged)
        return std::nullopt;
    return out;
}

// Columns and values are filled side by side from the membership's own pairs, so the value at a
// position belongs to the column at the same position. It checks neither right nor IDs; callers do
// that.
bool clsAdminDBIAcc::insertMembership(const clsAdminAccMembership& membership, int32_t& newID)
{
    const std::shared_ptr<clsTokenValuePairList> pairs = membership.infTable_getColumnValuePairs();
    QStringList columns;
    QVariantList values;
    // The pair list counts from 1, so the loop includes the last number.
    for (int32_t i = 1; i <= pairs->getNumberOfTokenValuePairs(); ++i) {
        columns.append(pairs->getTokenAtIndex(i));
        values.append(pairs->getValueAtIndex(i));
    }
    return insert(QStringLiteral("accFunctionalGroupMembership"), columns, values, newID);
}

bool clsAdminDBIAcc::addMembership(clsAdminAccMembership& membership)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    if (membership.getFunctionalGroup().getID() <= 0 || membership.getUser()->getUserID() <= 0)
        return fail(QStringLiteral("No user or group is given."));
    int32_t id = 0;
    if (!inTransaction([&] { return insertMembership(membership, id); }))
        return false;
    // Set after the transaction has succeeded, so a failed call leaves the object without an ID
    // that has no row.
    membership.setMembershipID(id);
    return true;
}

bool clsAdminDBIAcc::addMembership(int32_t groupID, int32_t userID)
{
    clsAdminAccMembership membership;
    membership.getFunctionalGroup().setID(groupID);
    membership.getUser()->setUserID(userID);
    return addMembership(membership);
}

bool clsAdminDBIAcc::deleteMembership(int32_t groupID, int32_t userID)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    QString refusal;
    if (isBuiltInUser(userID, &refusal, kCannotModifyUser))
        return fail(refusal);
    return exec(QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE FunctionalGroupID = ? AND UserID = ?"),
                {groupID, userID});
}

// Deletes the memberships of one user or one group and inserts the given ones. With "UserID", key
// 7 and {2, 2, 5}, user 7 ends up in groups 2 and 5; an empty list leaves none. Callers wrap it in
// a transaction, because a failed insert would otherwise leave the old rows deleted. keyColumn
// goes into the SQL text, so it must be a fixed column name.
bool clsAdminDBIAcc::replaceMemberships(const QString& keyColumn, int32_t key, const QList<int32_t>& others)
{
    if (key <= 0)
        return fail(QStringLiteral("No user or group is given."));
    if (!exec(QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE %1 = ?").arg(keyColumn), {key}))
        return false;
    // keyColumn names the side that stays (UserID or FunctionalGroupID).
    const bool byUser = keyColumn == QLatin1String("UserID");
    for (int32_t other : distinctPositive(others)) {
        clsAdminAccMembership membership;
        membership.getUser()->setUserID(byUser ? key : other);
        membership.getFunctionalGroup().setID(byUser ? other : key);
        int32_t id = 0;
        if (!insertMembership(membership, id))
            return false;
    }
    return true;
}

// Changes the groups of a user and nothing else of the account.
bool clsAdminDBIAcc::modifyMembershipsForUser(int32_t userID, const QList<int32_t>& groupIDs)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    return keepingAnAdministrator([&] {
        // keepsBuiltInUser compares names as well as groups. Filling in the stored names makes
        // those parts equal, so that the groups alone decide.
        clsAdminAccUser user;
        if (const AdminAccAccountPtr stored = getUserFromID(userID, false))
            user.assignObject(stored.get());
        user.setUserID(userID);
        return keepsBuiltInUser(user, &groupIDs) && replaceMemberships(QStringLiteral("UserID"), userID, groupIDs);
    });
}

bool clsAdminDBIAcc::modifyMembershipsForFunctionalGroup(int32_t groupID, const QList<int32_t>& userIDs)
{
    if (!mayWrite({Right::UserAccounts}))
        return false;
    QString refusal;
    if (isBuiltInGroup(groupID, &refusal, kCannotModifyGroup))
        return fail(refusal);
    return keepingAnAdministrator([&] {
        return replaceMemberships(QStringLiteral("FunctionalGroupID"), groupID, userIDs);
    });
}

// Groups come in the order of their membership rows, with contents. An empty list means a user
// without groups; findUser treats nullopt differently and returns no account.
std::optional<QList<AdminAccFunctionalGroupPtr>> clsAdminDBIAcc::getFunctionalGroupsForUserID(int32_t userID)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT g.ID, g.Name, g.Content FROM accFunctionalGroup g "
                              "INNER JOIN accFunctionalGroupMembership m ON m.FunctionalGroupID = g.ID "
                              "WHERE m.UserID = ? ORDER BY m.ID"),
               {userID}, rows))
        return std::nullopt;
    QList<AdminAccFunctionalGroupPtr> groups;
    for (const auto& row : rows)
        groups.append(groupFromRow(row, true));
    return groups;
}

std::optional<QList<AdminAccAccountPtr>> clsAdminDBIAcc::getUsersForFunctionalGroupID(int32_t groupID)
{
    Rows rows;
    // ID occurs in both tables, so the columns need the prefix and kUserColumns cannot be used.
    // The order must still be the one accountFromRow expects.
    if (!query(QStringLiteral("SELECT u.ID, u.FullName, u.UserName, u.\"Password\", u.Description, u.IsBuiltIn "
                              "FROM accUser u INNER JOIN accFunctionalGroupMembership m ON m.UserID = u.ID "
                              "WHERE m.FunctionalGroupID = ? ORDER BY m.ID"),
               {groupID}, rows))
        return std::nullopt;
    QList<AdminAccAccountPtr> users;
    for (const auto& row : rows)
        users.append(hashClearPassword(accountFromRow(row)));
    return users;
}

// Replaces the groups permitted for one card source or location, and an empty list removes them
// all. It asks for the company setup right, not the accounts right. Table and column names become
// part of the SQL text, so they come from the two fixed callers below.
bool clsAdminDBIAcc::setPermissions(const QString& table, const QString& keyColumn, int32_t key,
                                    const QList<int32_t>& groupIDs)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    if (key <= 0)
        return fail(QStringLiteral("No cardholder group or location is given."));
    return inTransaction([&] {
        if (!exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key}))
            return false;
        QSet<int32_t> seen;
        for (int32_t group : groupIDs) {
            // distinctPositive would drop kEveryGroup, which is allowed here although it is not a
            // positive ID. From {3, kEveryGroup, 3, 0} the rows for 3 and kEveryGroup are stored.
            if ((group <= 0 && group != kEveryGroup) || seen.contains(group))
                continue;
            seen.insert(group);
            if (!exec(QStringLiteral("INSERT INTO %1 (%2, FunctionalGroupID) VALUES (?, ?)").arg(table, keyColumn),
                      {key, group}))
                return false;
        }
        return true;
    });
}

bool clsAdminDBIAcc::setCardSourcePermissions(int32_t cardSourceID, const QList<int32_t>& groupIDs)
{
    return setPermissions(QStringLiteral("accCardSourcePermission"), QStringLiteral("CardSourceID"), cardSourceID, groupIDs);
}

bool clsAdminDBIAcc::setLocationPermissions(int32_t locationID, const QList<int32_t>& groupIDs)
{
    return setPermissions(QStringLiteral("accLocationPermission"), QStringLiteral("LocationID"), locationID, groupIDs);
}

// Returns the stored values as they are, so the entry that stands for every group can be among
// them. The query sets no order.
std::optional<QList<int32_t>> clsAdminDBIAcc::readGroupIDs(const QString& table, const QString& keyColumn, int32_t key)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT FunctionalGroupID FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key}, rows))
        return std::nullopt;
    QList<int32_t> ids;
    for (const auto& row : rows)
        ids.append(row.value(0).toInt());
    return ids;
}

std::optional<QList<int32_t>> clsAdminDBIAcc::getFunctionalGroupIDsForCardSource(int32_t cardSourceID)
{
    return readGroupIDs(QStringLiteral("accCardSourcePermission"), QStringLiteral("CardSourceID"), cardSourceID);
}

std::optional<QList<int32_t>> clsAdminDBIAcc::getFunctionalGroupIDsForLocation(int32_t locationID)
{
    return readGroupIDs(QStringLiteral("accLocationPermission"), QStringLiteral("LocationID"), locationID);
}

// Combines the roles of those groups that the user belongs to and that are permitted for the card
// source. A user in groups 2 and 3 gets the roles of 3 if just 3 is permitted, and of both if the
// source has a row with -1. IDs that are not positive give empty roles, while nullopt means that
// the query failed.
std::optional<clsAdminAccRoles> clsAdminDBIAcc::getRolesForUserIDAndCardSourceID(int32_t userID, int32_t cardSourceID)
{
    clsAdminAccRoles roles;
    if (userID <= 0 || cardSourceID <= 0)
        return roles;
    Rows rows;
    // The IN form returns a group once, even when both its own permission row and the -1 row
    // match.
    if (!query(QStringLiteral("SELECT ID, Name, Content FROM accFunctionalGroup WHERE ID IN ("
                              "SELECT m.FunctionalGroupID FROM accFunctionalGroupMembership m "
                              "INNER JOIN accCardSourcePermission p ON p.CardSourceID = ? "
                              "AND (p.FunctionalGroupID = m.FunctionalGroupID OR p.FunctionalGroupID = -1) "
                              "WHERE m.UserID = ?)"),
               {cardSourceID, userID}, rows))
        return std::nullopt;
    for (const auto& row : rows)
        roles.combineRoles(groupFromRow(row, true)->getRoles());
    return roles;
}

// Finds the users who may set up the company. The roles sit inside the Content block, where SQL
// cannot filter them, so groups and memberships are read whole and joined here.
std::optional<QSet<int32_t>> clsAdminDBIAcc::companySetupUsers()
{
    const auto groups = getAllFunctionalGroups(true);
    const auto memberships = getMemberships();
    if (!groups || !memberships)
        return std::nullopt;
    QSet<int32_t> adminGroups;
    for (const auto& group : *groups)
        if (group->getRoles().isAllowed(Role::CompanySetup))
            adminGroups.insert(group->getID());
    // A set, so a user in two such groups counts once; otherwise the last administrator could look
    // like two.
    QSet<int32_t> admins;
    for (const auto& m : *memberships)
        if (adminGroups.contains(m->getFunctionalGroup().getID()))
            admins.insert(m->getUser()->getUserID());
    return admins;
}

// nullopt is kept apart from 0, because keepingAnAdministrator must stop on an unknown count but
// may go on from a count of 0.
std::optional<int> clsAdminDBIAcc::countAdministrators()
{
    const auto admins = companySetupUsers();
    if (!admins)
        return std::nullopt;
    return static_cast<int>(admins->size());
}
