#pragma once
// The accounts of the company file: users, functional groups, memberships,
// the groups that may use a cardholder group (card source) or a location,
// and the roles of a user for a card source. Nothing is cached: every call
// reads the holder's session. Every change of several rows is one
// transaction; names are unique without regard to case (also between two
// desks at once: the unique indexes decide); deleting a user or group
// removes its memberships and permissions. A failure returns false (or
// nullptr / nullopt) and leaves its text in lastError(); nothing here shows
// a message.
//
// The built-in account and the built-in groups are protected here, whatever
// window asks: neither is deleted, a built-in group is never changed (name,
// roles, members), and of the built-in account only the password changes.
//
// Passwords are kept as salted PBKDF2 hashes (modPasswordHash). A record's
// password is the typed text until addUser/modifyUser store it; a value
// already in hash form is kept as it is.
#include "visitor/accounts/clsAdminAccAccount.h"
#include "visitor/accounts/clsAdminAccMembership.h"
#include "visitor/store/clsCompanyStore.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <optional>

class clsAdminDBIAcc : public clsCompanyStore {
public:
    // Name of the built-in account used while accounts are not set up.
    inline static const QString kAdministrator = QStringLiteral("Administrator");
    // A permission row with this group ID grants every group.
    static constexpr int32_t kEveryGroup = -1;

    clsAdminDBIAcc() : clsCompanyStore(Accounts) {}
    QString className() const override { return QStringLiteral("clsAdminDBIAcc"); }

    // More than one user, or an "Administrator" with a password. nullopt
    // when the users cannot be read (the caller must then refuse logins).
    std::optional<bool> isUserAccountsSetupDone();

    // Users. addUser sets the record's ID; a name that exists (any case)
    // is refused. modifyUser rewrites the row of the record's ID.
    bool addUser(clsAdminAccUser& user);
    bool modifyUser(clsAdminAccUser& user);
    // Deletes the user with its memberships. Refused when no user would be
    // left who may set up the company (while one was).
    bool deleteUser(int32_t userID);
    // The same, refusing the logged-in user's own account.
    bool deleteUserAccount(int32_t userID, int32_t currentUserID);
    // nullopt when the table cannot be read.
    std::optional<QList<AdminAccAccountPtr>> getUsers();
    // withGroups: the account's group list (and so its roles) is read too;
    // without it the account has no rights.
    AdminAccAccountPtr getUserFromName(const QString& userName, bool withGroups);
    AdminAccAccountPtr getUserFromID(int32_t userID, bool withGroups);
    bool isUsernamePresent(const QString& userName);
    // The entered password against the stored form. A password an earlier
    // version kept as typed is hashed, and the clear text removed from its
    // row, as soon as the account is read.
    bool verifyUserPassword(const QString& userName, const QString& password);

    // Log-ons with their failure counts and lock-outs kept in the company
    // file (a restart does not reset them), per workstation: failures at
    // one desk lock the name at that desk only, so a storm of tries at one
    // login window keeps nobody out at the others. A name with no account
    // is counted and locked as an account is (under a short digest, never
    // as typed), so that neither the answer nor a lock tells which names
    // exist. Every check costs one key derivation whether the name has an
    // account, a password or a lock, so timing tells none of them apart.
    // From the fourth failure in a row the name takes no log-on at that
    // workstation for a while, doubling from kFirstLockMs up to kMaxLockMs;
    // an account that may set up the company is locked for kFirstLockMs at
    // most while no other such account is free at that workstation, so the
    // company never lacks one for long. A good log-on (for its workstation)
    // or an administrator (clearLoginFailures, for every workstation) ends
    // it.
    enum class LoginCheck { Valid, Invalid, Locked };
    static constexpr int32_t kFreeFailures = 3;
    static constexpr qint64 kFirstLockMs = 30 * 1000;
    static constexpr qint64 kMaxLockMs = 15 * 60 * 1000;
    struct LoginState {
        int32_t failures = 0;
        qint64 lockedUntilMs = 0; // since 1970, UTC
        bool isLocked(const QDateTime& now) const { return lockedUntilMs > now.toMSecsSinceEpoch(); }
    };
    // What a check found besides its answer.
    struct LoginDetail {
        int32_t userID = 0;      // the account of the name, 0 when there is none
        QString accountName;     // its user name as stored
        qint64 lockedUntilMs = 0; // Locked, or a lock this failure began: until when
        bool lockStarted = false; // this failure locked the name
    };
    static qint64 lockDelayMs(int32_t failures);
    // The workstation failures are counted for (this machine's name unless
    // set).
    void setWorkstation(const QString& name) { m_workstation = name; }
    QString workstation() const;
    // *userID: the account of the name, 0 when there is none. A store that
    // cannot be read answers Invalid.
    // onTurn: the check of a turn taken (takeLoginTurn) and waited for: the
    // password is verified and counted as while unlocked.
    LoginCheck checkLogin(const QString& userName, const QString& password, const QDateTime& now, int32_t* userID,
                          LoginDetail* detail = nullptr, bool onTurn = false);
    // A name locked at this workstation that is tried again and again (from
    // the kStormTries-th try refused as locked on, faster than a person
    // retries) still has its password checked, one try every
    // kTurnSpacingMs (across the programs of the workstation): the lock
    // keeps guesses as slow as its first length, and such a storm cannot
    // keep the account's owner out. The try's turn begins at the time
    // returned (ms since 1970, UTC; at least kTurnDelayMs from now), taken
    // for it; 0 (the try is refused as locked) before the storm, or when
    // the turns already taken reach past kMaxTurnWaitMs. A log-on of the
    // name ends the storm.
    static constexpr int32_t kStormTries = 5;
    static constexpr qint64 kTurnDelayMs = 2000;
    static constexpr qint64 kTurnSpacingMs = 30 * 1000;
    static constexpr qint64 kMaxTurnWaitMs = 60 * 1000;
    qint64 takeLoginTurn(const QString& userName, const QDateTime& now);
    // The account's failures summed over the workstations and its latest
    // lock at any of them.
    std::optional<LoginState> getLoginState(int32_t userID);
    bool clearLoginFailures(int32_t userID);

    // Functional groups. add sets the record's ID.
    bool addFunctionalGroup(clsAdminAccFunctionalGroup& group);
    bool modifyFunctionalGroup(const clsAdminAccFunctionalGroup& group);
    // Deletes the group with its memberships and its card-source and
    // location permissions, in one transaction. This and the two modify
    // ...WithUsers/...WithGroups calls are refused when they would leave no
    // user who may set up the company.
    bool deleteFunctionalGroup(int32_t groupID);
    bool isFunctionalGroupPresent(const QString& name);
    // withContents: the roles are read (else the groups grant nothing).
    std::optional<QList<AdminAccFunctionalGroupPtr>> getAllFunctionalGroups(bool withContents);
    AdminAccFunctionalGroupPtr getFunctionalGroupFromName(const QString& name);
    AdminAccFunctionalGroupPtr getFunctionalGroupFromID(int32_t groupID);

    // Memberships, each row read into a membership record (its group and
    // user hold only their IDs), in ID order.
    std::optional<QList<AdminAccMembershipPtr>> getMemberships();
    // Writes the membership's row (its group's and user's IDs); sets its ID.
    bool addMembership(clsAdminAccMembership& membership);
    bool addMembership(int32_t groupID, int32_t userID);
    bool deleteMembership(int32_t groupID, int32_t userID);
    // Replace all memberships of the user (group) by the list, in one
    // transaction: on failure the old memberships stay.
    bool modifyMembershipsForUser(int32_t userID, const QList<int32_t>& groupIDs);
    bool modifyMembershipsForFunctionalGroup(int32_t groupID, const QList<int32_t>& userIDs);
    std::optional<QList<AdminAccFunctionalGroupPtr>> getFunctionalGroupsForUserID(int32_t userID);
    std::optional<QList<AdminAccAccountPtr>> getUsersForFunctionalGroupID(int32_t groupID);

    // Adds a user with its memberships, or rewrites a user and its
    // memberships, in one transaction.
    bool addUserWithGroups(clsAdminAccUser& user, const QList<int32_t>& groupIDs);
    bool modifyUserWithGroups(clsAdminAccUser& user, const QList<int32_t>& groupIDs);
    // Adds or rewrites a group with its members, in one transaction.
    bool addFunctionalGroupWithUsers(clsAdminAccFunctionalGroup& group, const QList<int32_t>& userIDs);
    bool modifyFunctionalGroupWithUsers(const clsAdminAccFunctionalGroup& group, const QList<int32_t>& userIDs);

    // Permissions of groups on a card source or a location; kEveryGroup
    // grants every group. set... replaces the card source's (location's)
    // rows in one transaction.
    bool setCardSourcePermissions(int32_t cardSourceID, const QList<int32_t>& groupIDs);
    bool setLocationPermissions(int32_t locationID, const QList<int32_t>& groupIDs);
    std::optional<QList<int32_t>> getFunctionalGroupIDsForCardSource(int32_t cardSourceID);
    std::optional<QList<int32_t>> getFunctionalGroupIDsForLocation(int32_t locationID);

    // The union of the roles of the user's groups that the card source
    // permits; nothing allowed when there are none; nullopt on a read error.
    std::optional<clsAdminAccRoles> getRolesForUserIDAndCardSourceID(int32_t userID, int32_t cardSourceID);

    // Accounts in the built-in administrators' sense: users with the
    // company-setup role through one of their groups. Used to refuse
    // deleting the last of them.
    std::optional<int> countAdministrators();

    // The last failed add or change of a user or group was refused because
    // another account already has that name (found when it was written, as
    // when another station added it after the dialog's own check).
    bool lastFailureWasNameTaken() const { return !m_nameTaken.isEmpty() && m_nameTaken == lastError(); }

private:
    // False (with the refusal) when the record would change the built-in
    // account's names or, given groupIDs, its groups.
    bool keepsBuiltInUser(const clsAdminAccUser& user, const QList<int32_t>* groupIDs);
    // The signed-in user may rewrite this account: one who manages the
    // accounts, or the account's own user changing only its password. Else
    // false with the refusal.
    bool mayChangeUser(const clsAdminAccUser& user);
    // The stored user (group) is built in; *refusal is then text with its name.
    bool isBuiltInUser(int32_t userID, QString* refusal, const char* text);
    bool isBuiltInGroup(int32_t groupID, QString* refusal, const char* text);
    bool setPermissions(const QString& table, const QString& keyColumn, int32_t key, const QList<int32_t>& groupIDs);
    std::optional<QList<int32_t>> readGroupIDs(const QString& table, const QString& keyColumn, int32_t key);
    bool writeUser(clsAdminAccUser& user, bool adding);
    // Refuses a name another account holds: false, and the refusal stands
    // as the taken name's.
    bool takenName(const QString& refusal);
    bool writeGroup(clsAdminAccFunctionalGroup& group, bool adding);
    AdminAccAccountPtr hashClearPassword(AdminAccAccountPtr user);
    bool keepingAnAdministrator(const std::function<bool()>& work);
    // Replaces the memberships of the user (keyColumn UserID) or of the
    // group (FunctionalGroupID) by ones with the others.
    bool replaceMemberships(const QString& keyColumn, int32_t key, const QList<int32_t>& others);
    // The row of a membership from its column pairs; newID is its ID.
    bool insertMembership(const clsAdminAccMembership& membership, int32_t& newID);
    AdminAccAccountPtr findUser(const QString& condition, const QVariant& value, bool withGroups);

    // The users with the company-setup role through one of their groups.
    std::optional<QSet<int32_t>> companySetupUsers();
    // The failure row of a name at this workstation: the account's, or for
    // a name with no account the digest's.
    std::optional<LoginState> readFailures(int32_t userID, const QString& nameKey);
    bool writeFailures(int32_t userID, const QString& nameKey, const LoginState& state);
    // The account may set up the company and every other such account is
    // locked at this workstation.
    bool isLastFreeSetupAccount(int32_t userID, const QDateTime& now);

    // The refusal text of the last taken name; it stands while it is the last error.
    QString m_nameTaken;
    QString m_workstation;
};

using AdminDBIAccPtr = std::shared_ptr<clsAdminDBIAcc>;
