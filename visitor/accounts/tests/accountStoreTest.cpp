// The account store on both engines: users and their stored passwords,
// groups with their roles, memberships, permissions and the roles of a user
// for a cardholder group.
#include "core/container/modPasswordDigest.h"
#include "shell/databases/modPasswordHash.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/accounts/clsStoreLoginAccounts.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <functional>

using storetest::CompanyStoreTest;

namespace {

// The full name is derived from the user name, so "clerk" gets "clerk Full". Without a password
// argument the account is one without a password, which an empty password then opens. The ID is
// not set here: the add fills it in, and the tests read it from the same object afterwards.
clsAdminAccUser makeUser(const QString& name, const QString& password = QString())
{
    clsAdminAccUser user;
    user.setUserName(name);
    user.setFullName(name + QStringLiteral(" Full"));
    user.setPassword(password);
    return user;
}

// The loop only grants, so the group holds exactly the listed roles as long as a new group starts
// with none. An empty list gives a group without roles, used below where only the name matters.
clsAdminAccFunctionalGroup makeGroup(const QString& name, std::initializer_list<Role> allowed)
{
    clsAdminAccFunctionalGroup group;
    group.setName(name);
    for (Role role : allowed)
        group.getRoles().setAllowed(role, true);
    return group;
}

} // namespace

// Adds nothing to the fixture. It gives these tests a suite name of their own, under which the
// next line runs each of them once per engine.
class AccountStore : public CompanyStoreTest {};
STORE_TEST_ENGINES(AccountStore);

// Adding a user writes back into the object passed in: the new ID, and the hash in place of the
// typed password. The test then goes through the name rule for adding, for renaming and for log-on
// checks.
TEST_P(AccountStore, UsersAreUniqueWithoutRegardToCaseAndKeepOnlyHashedPasswords)
{
    clsAdminDBIAcc& acc = *desk->acc;
    // The apostrophe matters as much as the capitals: the name has to get through the statements
    // unchanged for the later look-ups to find it.
    clsAdminAccUser anna = makeUser(QStringLiteral("Anna O'Neil"), QStringLiteral("s3cret"));
    ASSERT_TRUE(acc.addUser(anna)) << acc.lastError().toStdString();
    // ID 1 belongs to the seeded Administrator, so the first user added must get a higher one.
    EXPECT_GT(anna.getUserID(), 1);
    EXPECT_TRUE(modPasswordHash::isHashForm(anna.getPassword()));
    // Reads the column directly, past the store, so a hash in the object cannot hide plain text in
    // the table.
    EXPECT_TRUE(modPasswordHash::isHashForm(
        desk->scalar(QStringLiteral(R"(SELECT "Password" FROM accUser WHERE ID = ?)"), {anna.getUserID()}).toString()));

    clsAdminAccUser again = makeUser(QStringLiteral("ANNA o'neil"));
    EXPECT_FALSE(acc.addUser(again));
    EXPECT_TRUE(acc.lastError().contains(QStringLiteral("already exists"))) << acc.lastError().toStdString();
    EXPECT_TRUE(acc.lastFailureWasNameTaken());
    // A refused add leaves the ID at 0, so the caller's object cannot be mistaken for a stored
    // user.
    EXPECT_EQ(again.getUserID(), 0);
    // Another refusal is not taken for a name that exists.
    clsAdminAccUser gone = makeUser(QStringLiteral("gone"));
    // No row has this ID, so the change fails for a reason other than the name. The name-taken
    // answer is still set from the add refused above and has to be reset by this failure; a stale
    // one would tell the user to pick another name for no reason.
    gone.setUserID(987654);
    EXPECT_FALSE(acc.modifyUser(gone));
    EXPECT_FALSE(acc.lastFailureWasNameTaken()) << acc.lastError().toStdString();

    // A rename onto another user's name is refused; a change of case alone passes.
    clsAdminAccUser bob = makeUser(QStringLiteral("bob"));
    ASSERT_TRUE(acc.addUser(bob));
    bob.setUserName(QStringLiteral("anna o'neil"));
    EXPECT_FALSE(acc.modifyUser(bob));
    // The stored row is still "bob", as the rename before was refused. The check for names in use
    // must leave out the user's own row, or this change from "bob" to "Bob" would clash with
    // itself.
    bob.setUserName(QStringLiteral("Bob"));
    EXPECT_TRUE(acc.modifyUser(bob)) << acc.lastError().toStdString();

    // Names match in any case, passwords only as typed. Bob has no password, so the empty one is
    // right and "x" is wrong. "nobody" with an empty password must fail all the same: a missing
    // account is not an account without a password.
    struct Case {
        const char* name;
        const char* password;
        bool verifies;
    } cases[] = {
        {"anna o'neil", "s3cret", true}, {"Anna O'Neil", "S3CRET", false}, {"Anna O'Neil", "", false},
        {"bob", "", true},               {"bob", "x", false},              {"nobody", "", false},
    };
    for (const Case& c : cases) {
        // The std::string in the middle makes this a concatenation; two plain char pointers could
        // not be added.
        SCOPED_TRACE(c.name + std::string("/") + c.password);
        EXPECT_EQ(acc.verifyUserPassword(QString::fromUtf8(c.name), QString::fromUtf8(c.password)), c.verifies);
    }
}

// Names beyond A to Z (which SQLite's lower() leaves as they are) are one
// name in any case too, for log-ons, look-ups and the names taken.
TEST_P(AccountStore, NamesWithAccentedLettersAreOneNameInAnyCase)
{
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccUser elodie = makeUser(QStringLiteral("Élodie Ångström"), QStringLiteral("pw"));
    ASSERT_TRUE(acc.addUser(elodie)) << acc.lastError().toStdString();
    // The second argument leaves the roles unloaded; only the ID is compared here.
    const AdminAccAccountPtr found = acc.getUserFromName(QStringLiteral("élodie ångström"), false);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getUserID(), elodie.getUserID());
    EXPECT_TRUE(acc.verifyUserPassword(QStringLiteral("ÉLODIE ÅNGSTRÖM"), QStringLiteral("pw")));

    clsAdminAccUser shouted = makeUser(QStringLiteral("ÉLODIE ÅNGSTRÖM"));
    EXPECT_FALSE(acc.addUser(shouted));
    EXPECT_TRUE(acc.lastFailureWasNameTaken()) << acc.lastError().toStdString();
    // An unrelated name gets in first and is then renamed onto the taken one, so the clash is
    // tested for a change as well as for an add.
    clsAdminAccUser other = makeUser(QStringLiteral("José"));
    ASSERT_TRUE(acc.addUser(other));
    other.setUserName(QStringLiteral("élodie ÅNGSTRÖM"));
    EXPECT_FALSE(acc.modifyUser(other));
    EXPECT_TRUE(acc.lastFailureWasNameTaken()) << acc.lastError().toStdString();
    // Its own name in another case is no clash.
    elodie.setUserName(QStringLiteral("élodie ångström"));
    EXPECT_TRUE(acc.modifyUser(elodie)) << acc.lastError().toStdString();

    clsAdminAccFunctionalGroup desk1 = makeGroup(QStringLiteral("Accueil Été"), {Role::TrackPeople});
    ASSERT_TRUE(acc.addFunctionalGroup(desk1)) << acc.lastError().toStdString();
    // Three paths compare group names: this presence check, the look-up below and the add at the
    // end. They must agree, or a name reported as free could be refused on adding, or be added
    // twice.
    EXPECT_TRUE(acc.isFunctionalGroupPresent(QStringLiteral("ACCUEIL ÉTÉ")));
    const AdminAccFunctionalGroupPtr group = acc.getFunctionalGroupFromName(QStringLiteral("accueil été"));
    ASSERT_TRUE(group);
    EXPECT_EQ(group->getID(), desk1.getID());
    // The look-up by name brings the group's roles along, not just its ID and name.
    EXPECT_TRUE(group->getRoles().isAllowed(Role::TrackPeople));
    clsAdminAccFunctionalGroup again = makeGroup(QStringLiteral("ACCUEIL ÉTÉ"), {});
    EXPECT_FALSE(acc.addFunctionalGroup(again));
    EXPECT_TRUE(acc.lastFailureWasNameTaken()) << acc.lastError().toStdString();
}

TEST_P(AccountStore, APasswordStoredAsTypedIsHashedWhenTheAccountIsFirstRead)
{
    clsAdminDBIAcc& acc = *desk->acc;
    // Written straight into the table because the store would hash the password on its way in.
    // This is the only way here to get a password stored as typed.
    ASSERT_TRUE(desk->run(QStringLiteral(R"(UPDATE accUser SET "Password" = 'Plain' WHERE UserName = 'Administrator')")));
    const QString stored = QStringLiteral(R"(SELECT "Password" FROM accUser WHERE ID = 1)");
    // The password is wrong by one capital, and the check fails. Reading the account for it is
    // still enough to have the stored text replaced by a hash, which the next line finds, so the
    // replacement does not wait for a successful log-on.
    EXPECT_FALSE(acc.verifyUserPassword(QStringLiteral("Administrator"), QStringLiteral("plain")));
    EXPECT_TRUE(modPasswordHash::isHashForm(desk->scalar(stored).toString())) << desk->scalar(stored).toString().toStdString();
    // The hash was made from the stored text "Plain", not from the "plain" typed in the failed
    // check, so the owner's password still works after the replacement.
    EXPECT_TRUE(acc.verifyUserPassword(QStringLiteral("administrator"), QStringLiteral("Plain")));
    // A trailing space counts as part of the password; nothing is trimmed before the comparison.
    EXPECT_FALSE(acc.verifyUserPassword(QStringLiteral("administrator"), QStringLiteral("Plain ")));
}

// The answer has three values: false while the Administrator is the only user and has no password,
// true once there is a password or another user, and no value when the users cannot be read.
TEST_P(AccountStore, SetupStateFollowsTheUsersAndFailsClosed)
{
    clsAdminDBIAcc& acc = *desk->acc;
    EXPECT_EQ(acc.isUserAccountsSetupDone(), std::optional<bool>(false));
    ASSERT_TRUE(desk->run(QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE ID = 1)"),
                          {modPasswordHash::hashPassword(QStringLiteral("pw"))}));
    EXPECT_EQ(acc.isUserAccountsSetupDone(), std::optional<bool>(true));
    // Takes the password away again, so that the second user alone has to turn the answer to true.
    // That user has no password either; being there is enough.
    ASSERT_TRUE(desk->run(QStringLiteral(R"(UPDATE accUser SET "Password" = '' WHERE ID = 1)")));
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"));
    ASSERT_TRUE(acc.addUser(clerk));
    EXPECT_EQ(acc.isUserAccountsSetupDone(), std::optional<bool>(true));

    // Memberships refer to users by ID, so their table goes before the users' table.
    ASSERT_TRUE(desk->run(QStringLiteral("DROP TABLE accFunctionalGroupMembership")));
    ASSERT_TRUE(desk->run(QStringLiteral("DROP TABLE accUser")));
    // An unreadable table must not give false: that would look like a new company file still
    // waiting for its first user.
    EXPECT_EQ(acc.isUserAccountsSetupDone(), std::nullopt);
    // The clerk has no password, so before the table was dropped this very call would have
    // succeeded. A failed read has to count as a refusal, with the reason left in the last error.
    EXPECT_FALSE(acc.verifyUserPassword(QStringLiteral("clerk"), QString()));
    EXPECT_FALSE(acc.lastError().isEmpty());
}

TEST_P(AccountStore, AUserHasTheUnionOfItsGroupsRolesAndNoneWithoutGroups)
{
    clsAdminDBIAcc& acc = *desk->acc;
    // Built without the helper, so that no role is touched at all: a group stored with its
    // defaults has to come back allowing nothing.
    clsAdminAccFunctionalGroup empty;
    empty.setName(QStringLiteral("New group"));
    ASSERT_TRUE(acc.addFunctionalGroup(empty)) << acc.lastError().toStdString();
    EXPECT_TRUE(acc.getFunctionalGroupFromID(empty.getID())->getRoles().allowsNothing());

    clsAdminAccFunctionalGroup printers = makeGroup(QStringLiteral("Printers"), {Role::Print});
    clsAdminAccFunctionalGroup editors = makeGroup(QStringLiteral("Editors"), {Role::Modify, Role::TrackPeople});
    ASSERT_TRUE(acc.addFunctionalGroup(printers));
    ASSERT_TRUE(acc.addFunctionalGroup(editors));
    // The clash is on the name alone, in capitals, and although this group's roles differ from the
    // first one's. As with users, the refused group keeps ID 0.
    clsAdminAccFunctionalGroup twin = makeGroup(QStringLiteral("PRINTERS"), {});
    EXPECT_FALSE(acc.addFunctionalGroup(twin));
    EXPECT_TRUE(acc.lastFailureWasNameTaken());
    EXPECT_EQ(twin.getID(), 0);

    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"));
    // The editors' group is passed twice on purpose. The double entry must neither make the add
    // fail nor give a second membership, so the loaded list has two groups, not three.
    ASSERT_TRUE(acc.addUserWithGroups(clerk, {printers.getID(), editors.getID(), editors.getID()}));
    const AdminAccAccountPtr loaded = acc.getUserFromName(QStringLiteral("CLERK"), true);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->getFunctionalGroupList().size(), 2);
    const clsAdminAccRoles& roles = loaded->getRoles();
    // Goes through the whole role table rather than the three granted roles, so a role too many
    // fails the test just as a missing one does.
    for (const RoleRow& row : kRoleTable) {
        SCOPED_TRACE(QString::fromUtf16(row.key).toStdString());
        const bool expected = row.role == Role::Print || row.role == Role::Modify || row.role == Role::TrackPeople;
        EXPECT_EQ(roles.isAllowed(row.role), expected);
    }
    // An account read without its roles allows nothing, even though its groups grant three. Code
    // that forgets to ask for the roles therefore refuses too much instead of allowing too much.
    EXPECT_TRUE(acc.getUserFromName(QStringLiteral("clerk"), false)->getRoles().allowsNothing());

    // The seeded administrators' group grants everything.
    const AdminAccAccountPtr admin = acc.getUserFromID(1, true);
    ASSERT_TRUE(admin);
    EXPECT_TRUE(admin->getRoles().allowsEverything());
}

TEST_P(AccountStore, DeletingUsersAndGroupsTakesTheirMembershipsAndPermissions)
{
    clsAdminDBIAcc& acc = *desk->acc;
    // The permissions set below refer to this card source and the location by ID 1, so these must
    // be the first rows in their tables.
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')")));
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')")));
    clsAdminAccFunctionalGroup desk1 = makeGroup(QStringLiteral("Desk"), {Role::Print});
    ASSERT_TRUE(acc.addFunctionalGroup(desk1));
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"));
    // The second membership, in the administrators' group, outlives the deletion of the desk
    // group. Without it the clerk would have no membership left for the later user deletion to
    // remove.
    ASSERT_TRUE(acc.addUserWithGroups(clerk, {desk1.getID(), 1}));
    ASSERT_TRUE(acc.setCardSourcePermissions(1, {desk1.getID()}));
    // The entry for every group is stored beside the named group as a row of its own; it does not
    // replace the named one.
    ASSERT_TRUE(acc.setLocationPermissions(1, {desk1.getID(), clsAdminDBIAcc::kEveryGroup}));

    ASSERT_TRUE(acc.deleteFunctionalGroup(desk1.getID())) << acc.lastError().toStdString();
    // The table name is put in as text because a statement parameter can only stand for a value;
    // the group ID stays a parameter.
    const QString count = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FunctionalGroupID = ?");
    for (const char* table : {"accFunctionalGroupMembership", "accCardSourcePermission", "accLocationPermission"})
        EXPECT_EQ(desk->scalar(count.arg(QLatin1String(table)), {desk1.getID()}).toInt(), 0) << table;
    // Only the deleted group's row is gone. The entry for every group belongs to no single group
    // and has to survive, or the location would be closed to everybody else.
    EXPECT_EQ(*acc.getFunctionalGroupIDsForLocation(1), QList<int32_t>{clsAdminDBIAcc::kEveryGroup});

    ASSERT_TRUE(acc.deleteUser(clerk.getUserID()));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM accFunctionalGroupMembership WHERE UserID = ?"),
                           {clerk.getUserID()})
                  .toInt(),
              0);
}

// The second argument of the account deletion is the user who asks for it. The rules are tried
// from the outside: who asks, and whether somebody who may set up the company would remain.
TEST_P(AccountStore, NobodyDeletesThemselvesOrTheLastUserWhoMaySetUpTheCompany)
{
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccUser second = makeUser(QStringLiteral("second admin"));
    ASSERT_TRUE(acc.addUserWithGroups(second, {1}));
    EXPECT_FALSE(acc.deleteUserAccount(second.getUserID(), second.getUserID()));
    EXPECT_TRUE(acc.lastError().contains(QStringLiteral("own account")));
    // The same account can be deleted when the Administrator asks, since the Administrator remains
    // and may still set up the company.
    ASSERT_TRUE(acc.deleteUserAccount(second.getUserID(), 1)) << acc.lastError().toStdString();

    // The asking user is 0, which is not the account to be deleted, so this refusal cannot come
    // from the rule about one's own account.
    EXPECT_FALSE(acc.deleteUserAccount(1, 0));
    clsAdminAccUser admin = *acc.getUserFromID(1, false);
    // An empty list would take the account out of its only group and leave nobody with the company
    // setup role. The calls that follow try for the same end by deleting the group and by taking
    // the role from it.
    EXPECT_FALSE(acc.modifyUserWithGroups(admin, {}));
    EXPECT_FALSE(acc.deleteFunctionalGroup(1));
    clsAdminAccFunctionalGroup group = *acc.getFunctionalGroupFromID(1);
    group.getRoles().setAllowed(Role::CompanySetup, false);
    EXPECT_FALSE(acc.modifyFunctionalGroupWithUsers(group, {1}));
    EXPECT_FALSE(acc.lastError().isEmpty());
    // Read afresh with roles after all the refusals: none of them may have been carried out in
    // part.
    EXPECT_TRUE(acc.getUserFromID(1, true)->getRoles().allowsEverything());
}

// Another administrator may not delete the built-in account, change its
// names or groups, nor change, empty or delete the built-in group; its
// password may change, and ordinary members come and go.
TEST_P(AccountStore, TheBuiltInAccountAndGroupAreKeptWhateverAnotherAdministratorAsks)
{
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccUser second = makeUser(QStringLiteral("second admin"));
    // With a second administrator in place, somebody could still set up the company after each
    // change below. The refusals must therefore come from the built-in rule and not from the rule
    // about the last such user.
    ASSERT_TRUE(acc.addUserWithGroups(second, {1}));
    clsAdminAccFunctionalGroup desk1 = makeGroup(QStringLiteral("Desk"), {Role::Print});
    ASSERT_TRUE(acc.addFunctionalGroup(desk1));
    // Each call reads a fresh copy from the store. A case can alter its copy freely without the
    // next case starting from a changed name or stripped roles.
    const auto admin = [&acc] { return *acc.getUserFromID(1, false); };
    const auto admins = [&acc] { return *acc.getFunctionalGroupFromID(1); };

    // Each change is a function, so it runs inside the loop and not while the table is being
    // built. The refusal is only the beginning of the expected message, which lets some cases
    // leave out the quoted name at its end.
    struct Case {
        const char* what;
        std::function<bool()> change;
        const char* refusal;
    } cases[] = {
        {"delete the account", [&] { return acc.deleteUserAccount(1, second.getUserID()); },
         "Cannot delete Built-in-User \"Administrator\"."},
        {"rename the account", [&] { clsAdminAccUser u = admin(); u.setUserName(QStringLiteral("boss"));
                                     return acc.modifyUser(u); }, "Cannot modify Built-in-User"},
        {"change its full name", [&] { clsAdminAccUser u = admin(); u.setFullName(QStringLiteral("Boss"));
                                       return acc.modifyUserWithGroups(u, {1}); }, "Cannot modify Built-in-User"},
        {"move it to another group", [&] { clsAdminAccUser u = admin();
                                           return acc.modifyUserWithGroups(u, {desk1.getID()}); }, "Cannot modify Built-in-User"},
        {"add it to a group", [&] { return acc.modifyMembershipsForUser(1, {1, desk1.getID()}); }, "Cannot modify Built-in-User"},
        {"take it out of its group", [&] { return acc.deleteMembership(1, 1); }, "Cannot modify Built-in-User"},
        {"strip the group's roles", [&] { clsAdminAccFunctionalGroup g = admins(); g.getRoles().denyAll();
                                          return acc.modifyFunctionalGroup(g); },
         "Cannot modify Built-in-Functional Group \"Administrators\"."},
        {"rename the group", [&] { clsAdminAccFunctionalGroup g = admins(); g.setName(QStringLiteral("Staff"));
                                   return acc.modifyFunctionalGroupWithUsers(g, {1, second.getUserID()}); },
         "Cannot modify Built-in-Functional Group"},
        {"replace its members", [&] { return acc.modifyMembershipsForFunctionalGroup(1, {second.getUserID()}); },
         "Cannot modify Built-in-Functional Group"},
        {"delete the group", [&] { return acc.deleteFunctionalGroup(1); },
         "Cannot remove Built-in-Functional Group \"Administrators\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(c.change());
        EXPECT_TRUE(acc.lastError().startsWith(QString::fromUtf8(c.refusal))) << acc.lastError().toStdString();
    }
    // Checked once after all the cases: name, roles, both members and the built-in mark are as
    // before, so no refused change left a trace.
    EXPECT_EQ(admin().getUserName(), QStringLiteral("Administrator"));
    EXPECT_TRUE(acc.getUserFromID(1, true)->getRoles().allowsEverything());
    EXPECT_EQ(acc.getUsersForFunctionalGroupID(1)->size(), 2);
    EXPECT_TRUE(admins().getIsBuiltIn());

    // What stays allowed: the built-in account's password, ordinary members
    // leaving the group; and no group is made built in by what it is given.
    clsAdminAccUser withPassword = admin();
    // Everything else in the copy is as stored, and the group list passed below is the present
    // one. The password is thus the only difference, and that one is let through for the built-in
    // account.
    withPassword.setPassword(QStringLiteral("new secret"));
    EXPECT_TRUE(acc.modifyUserWithGroups(withPassword, {1})) << acc.lastError().toStdString();
    EXPECT_TRUE(acc.verifyUserPassword(QStringLiteral("Administrator"), QStringLiteral("new secret")));
    EXPECT_TRUE(acc.modifyMembershipsForUser(second.getUserID(), {desk1.getID()})) << acc.lastError().toStdString();
    // The mark in the object handed over is not taken into the store. If it were, the group would
    // read back as built in and the deletion at the end would be refused.
    desk1.setIsBuiltIn(true);
    ASSERT_TRUE(acc.modifyFunctionalGroup(desk1)) << acc.lastError().toStdString();
    EXPECT_FALSE(acc.getFunctionalGroupFromID(desk1.getID())->getIsBuiltIn());
    EXPECT_TRUE(acc.deleteFunctionalGroup(desk1.getID())) << acc.lastError().toStdString();
}

// A name without an account, an account without a password and a wrong
// password all cost the same key derivation.
TEST_P(AccountStore, EveryLogOnCheckDoesTheSameKeyDerivation)
{
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"), QStringLiteral("right"));
    ASSERT_TRUE(acc.addUser(clerk));
    clsAdminAccUser open = makeUser(QStringLiteral("open"));
    ASSERT_TRUE(acc.addUser(open));
    // The time is passed into each check, so the result does not depend on the clock of the
    // machine running the test.
    const QDateTime now(QDate(2026, 12, 1), QTime(9, 0));
    const struct Case {
        const char* what;
        const char* name;
        const char* password;
        clsAdminDBIAcc::LoginCheck result;
    } cases[] = {
        {"wrong password", "clerk", "wrong", clsAdminDBIAcc::LoginCheck::Invalid},
        {"unknown name", "nobody", "wrong", clsAdminDBIAcc::LoginCheck::Invalid},
        {"no password", "open", "", clsAdminDBIAcc::LoginCheck::Valid},
        {"right password", "clerk", "right", clsAdminDBIAcc::LoginCheck::Valid},
    };
    // Empty until the first case has run. From then on each case must cost exactly what the one
    // before it did, which makes all four equal.
    std::optional<quint64> rounds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The counter keeps running across derivations, so only the difference between before and
        // after tells what one check cost.
        const quint64 before = modPasswordDigest::roundsDerived();
        int32_t id = -1;
        EXPECT_EQ(acc.checkLogin(QString::fromUtf8(c.name), QString::fromUtf8(c.password), now, &id), c.result);
        const quint64 spent = modPasswordDigest::roundsDerived() - before;
        // Without this lower bound, checks that all derived nothing would count as equal too.
        EXPECT_GE(spent, quint64(modPasswordHash::kDefaultIterations));
        if (rounds) {
            EXPECT_EQ(spent, *rounds);
        }
        rounds = spent;
        const quint64 plain = modPasswordDigest::roundsDerived();
        acc.verifyUserPassword(QString::fromUtf8(c.name), QString::fromUtf8(c.password));
        // The plain password check must cost the same as the log-on check. A cheaper answer for
        // some names would let the response time tell which accounts exist or have no password.
        EXPECT_EQ(modPasswordDigest::roundsDerived() - plain, spent);
    }
}

// The lock-out lives in the company file: a second desk (another store on
// the same database) finds it, the right password does not pass while it
// holds, further attempts do not lengthen it, and clearing it lets the
// user in at once.
TEST_P(AccountStore, FailedLogOnsLockTheAccountInTheCompanyFileUntilClearedOrOver)
{
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"), QStringLiteral("right"));
    ASSERT_TRUE(acc.addUser(clerk));
    const int32_t id = clerk.getUserID();
    QDateTime now(QDate(2026, 12, 1), QTime(9, 0));
    int32_t seen = 0;
    using Check = clsAdminDBIAcc::LoginCheck;
    // The allowed number of failures passes without any lock; the check is made after each of
    // them, not only after the last. The failure that follows the loop is the one that begins the
    // lock.
    for (int i = 1; i <= clsAdminDBIAcc::kFreeFailures; ++i) {
        EXPECT_EQ(acc.checkLogin(QStringLiteral("clerk"), QStringLiteral("wrong"), now, &seen), Check::Invalid);
        EXPECT_FALSE(acc.getLoginState(id)->isLocked(now));
    }
    EXPECT_EQ(seen, id);
    EXPECT_EQ(acc.checkLogin(QStringLiteral("clerk"), QStringLiteral("wrong"), now, &seen), Check::Invalid);
    const clsAdminDBIAcc::LoginState locked = *acc.getLoginState(id);
    EXPECT_EQ(locked.failures, clsAdminDBIAcc::kFreeFailures + 1);
    // The lock is counted from the time passed to the failing check, so the end can be given to
    // the millisecond.
    EXPECT_EQ(locked.lockedUntilMs, now.toMSecsSinceEpoch() + clsAdminDBIAcc::kFirstLockMs);

    clsAdminDBIAcc other;
    // The second store borrows the fixture's database holder and does not own it. Neither store is
    // given a workstation name, so both count as the same workstation and share the lock. The
    // query is taken away again before the store goes out of scope.
    other.setOwnerQuery([h = desk->holder.get()] { return h; });
    EXPECT_EQ(other.checkLogin(QStringLiteral("CLERK"), QStringLiteral("right"), now.addSecs(10), &seen), Check::Locked);
    EXPECT_EQ(other.checkLogin(QStringLiteral("clerk"), QStringLiteral("wrong"), now.addSecs(20), &seen), Check::Locked);
    // The right and the wrong attempt made during the lock were both turned away without being
    // counted, so the end of the lock has not moved.
    EXPECT_EQ(acc.getLoginState(id)->lockedUntilMs, locked.lockedUntilMs);
    other.setOwnerQuery(nullptr);

    // After the lock another failure locks for twice as long.
    now = now.addMSecs(clsAdminDBIAcc::kFirstLockMs);
    // The time is now exactly the end of the lock, and the answer is Invalid rather than Locked:
    // the lock covers the time before its end, not the end itself.
    EXPECT_EQ(acc.checkLogin(QStringLiteral("clerk"), QStringLiteral("wrong"), now, &seen), Check::Invalid);
    EXPECT_EQ(acc.getLoginState(id)->lockedUntilMs, now.toMSecsSinceEpoch() + 2 * clsAdminDBIAcc::kFirstLockMs);
    // The doubling stops at a longest lock, however many failures there have been.
    EXPECT_EQ(clsAdminDBIAcc::lockDelayMs(40), clsAdminDBIAcc::kMaxLockMs);

    ASSERT_TRUE(acc.clearLoginFailures(id));
    EXPECT_EQ(acc.getLoginState(id)->failures, 0);
    // The time has not moved since the failure that began the second lock, so only the clearing
    // can have let the clerk in.
    EXPECT_EQ(acc.checkLogin(QStringLiteral("clerk"), QStringLiteral("right"), now, &seen), Check::Valid);
    // An ID without an account is reported as a failure instead of passing as nothing to clear.
    EXPECT_FALSE(acc.clearLoginFailures(999));
}

// Failures lock a name at the workstation they came from only: a storm at
// one login window keeps the account open at the others. A name with no
// account locks as an account does (kept under a short digest, never as
// typed), and the last free account that may set up the company is never
// locked for longer than the first lock, while another free one lets its
// lock grow.
TEST_P(AccountStore, FailuresLockANameAtTheirWorkstationOnlyAndTheLastSetupAccountBriefly)
{
    clsAdminDBIAcc& acc = *desk->acc;
    // The failures are recorded under this name. The second store below takes another one, which
    // makes it a different workstation on the same company file.
    acc.setWorkstation(QStringLiteral("desk-1"));
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"), QStringLiteral("right"));
    ASSERT_TRUE(acc.addUser(clerk));
    clsAdminAccUser admin = *acc.getUserFromID(1, false);
    admin.setPassword(QStringLiteral("admin-pw"));
    ASSERT_TRUE(acc.modifyUser(admin)) << acc.lastError().toStdString();
    clsAdminDBIAcc other;
    other.setOwnerQuery([h = desk->holder.get()] { return h; });
    other.setWorkstation(QStringLiteral("desk-2"));
    QDateTime now(QDate(2026, 12, 1), QTime(9, 0));
    using Check = clsAdminDBIAcc::LoginCheck;
    int32_t id = 0;
    clsAdminDBIAcc::LoginDetail detail;

    // The second name has no account and stands for a password typed into the wrong box. It runs
    // through the same steps with the same expectations, so the answers do not tell an existing
    // name from an unknown one.
    for (const char* name : {"clerk", "s3cret-typed-as-name"}) {
        SCOPED_TRACE(name);
        const QString typed = QString::fromUtf8(name);
        for (int i = 1; i <= clsAdminDBIAcc::kFreeFailures + 1; ++i) {
            EXPECT_EQ(acc.checkLogin(typed, QStringLiteral("wrong"), now, &id, &detail), Check::Invalid);
            // True only for the attempt that begins the lock, which is the first one past the free
            // failures.
            EXPECT_EQ(detail.lockStarted, i > clsAdminDBIAcc::kFreeFailures);
        }
        EXPECT_EQ(detail.lockedUntilMs, now.toMSecsSinceEpoch() + clsAdminDBIAcc::kFirstLockMs);
        // Five seconds into the lock even the clerk's right password gives Locked, and the end
        // reported is still the one set when the lock began.
        EXPECT_EQ(acc.checkLogin(typed, QStringLiteral("right"), now.addSecs(5), &id, &detail), Check::Locked);
        EXPECT_EQ(detail.lockedUntilMs, now.toMSecsSinceEpoch() + clsAdminDBIAcc::kFirstLockMs);
    }
    // The detail is left over from the last attempt in the loop, the one for the name without an
    // account. Hence no user ID, and no name either: the typed text is not handed back.
    EXPECT_EQ(detail.userID, 0);
    EXPECT_TRUE(detail.accountName.isEmpty());
    // The other desk lets the clerk in, and its good log-on leaves the
    // first desk's lock as it is.
    EXPECT_EQ(other.checkLogin(QStringLiteral("Clerk"), QStringLiteral("right"), now.addSecs(5), &id, &detail), Check::Valid);
    // The account's name as stored, not the "Clerk" that was typed.
    EXPECT_EQ(detail.accountName, QStringLiteral("clerk"));
    EXPECT_EQ(acc.checkLogin(QStringLiteral("clerk"), QStringLiteral("right"), now.addSecs(6), &id), Check::Locked);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM accLogonFailure WHERE NameKey LIKE '%s3cret%'")).toInt(), 0);
    // All failures for the unknown name at this workstation share one row, kept under user ID 0.
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM accLogonFailure WHERE UserID = 0")).toInt(), 1);

    // The Administrator is the only account that may set up the company.
    const auto storm = [&](int failures) {
        // The longest lock begun during this run, or 0 if none began.
        qint64 longest = 0;
        for (int i = 0; i < failures; ++i) {
            acc.checkLogin(QStringLiteral("administrator"), QStringLiteral("guess"), now, &id, &detail);
            if (detail.lockStarted) {
                longest = std::max(longest, detail.lockedUntilMs - now.toMSecsSinceEpoch());
                // Moves the shared time to the end of the new lock, so the next guess is checked
                // and counted instead of being turned away as locked.
                now = QDateTime::fromMSecsSinceEpoch(detail.lockedUntilMs);
            }
        }
        return longest;
    };
    // Twelve failures go well past the free ones, and with the usual doubling the later locks
    // would be longer and longer. That the longest is still the first length shows the limit for
    // the last account able to set up the company.
    EXPECT_EQ(storm(12), clsAdminDBIAcc::kFirstLockMs);
    EXPECT_EQ(other.checkLogin(QStringLiteral("Administrator"), QStringLiteral("admin-pw"), now, &id), Check::Valid);
    // With a second such account free here, the Administrator's lock grows.
    clsAdminAccUser boss = makeUser(QStringLiteral("boss"), QStringLiteral("b"));
    // Group 1 carries the company setup role, so the Administrator is no longer the only one who
    // holds it.
    ASSERT_TRUE(acc.addUserWithGroups(boss, {1}));
    // One more guess is enough: the failures of the first run still count, so the next lock is at
    // once a long one.
    EXPECT_GT(storm(1), clsAdminDBIAcc::kFirstLockMs);
    other.setOwnerQuery(nullptr);

    // An administrator's clearing frees the account at every workstation.
    ASSERT_TRUE(acc.clearLoginFailures(clerk.getUserID()));
    EXPECT_EQ(acc.checkLogin(QStringLiteral("clerk"), QStringLiteral("right"), now, &id), Check::Valid);
}

TEST_P(AccountStore, AFailedMembershipChangeKeepsTheOldMemberships)
{
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"));
    ASSERT_TRUE(acc.addUserWithGroups(clerk, {1}));
    // Group 999 does not exist: the reference refuses it, and the whole
    // change is undone.
    EXPECT_FALSE(acc.modifyMembershipsForUser(clerk.getUserID(), {999}));
    // The old membership has to be still there after the refusal, so removing the old rows and
    // adding the new ones must stand or fall together.
    EXPECT_EQ(acc.getFunctionalGroupsForUserID(clerk.getUserID())->size(), 1);
    // Here the name changes in the same call as the groups. The bad group must undo the new name
    // too, although nothing is wrong with the name itself.
    clerk.setUserName(QStringLiteral("clerk2"));
    EXPECT_FALSE(acc.modifyUserWithGroups(clerk, {999}));
    EXPECT_TRUE(acc.isUsernamePresent(QStringLiteral("clerk")));
    EXPECT_FALSE(acc.isUsernamePresent(QStringLiteral("clerk2")));
}

TEST_P(AccountStore, RolesForACardSourceComeFromTheUsersPermittedGroupsOnly)
{
    clsAdminDBIAcc& acc = *desk->acc;
    // Three card sources in this order, to be found under the IDs 1, 2 and 3. The third gets no
    // permissions at all.
    for (const char* name : {"Visitors", "Staff", "Contractors"})
        ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resCardSource (Name) VALUES (?)"), {QString::fromUtf8(name)}));
    // Each group grants one role of its own, so the roles that come out tell exactly which groups
    // were counted.
    clsAdminAccFunctionalGroup printers = makeGroup(QStringLiteral("Printers"), {Role::Print});
    clsAdminAccFunctionalGroup adders = makeGroup(QStringLiteral("Adders"), {Role::Add});
    clsAdminAccFunctionalGroup others = makeGroup(QStringLiteral("Others"), {Role::Delete});
    for (auto* g : {&printers, &adders, &others})
        ASSERT_TRUE(acc.addFunctionalGroup(*g));
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"));
    clsAdminAccUser loner = makeUser(QStringLiteral("loner"));
    ASSERT_TRUE(acc.addUserWithGroups(clerk, {printers.getID(), adders.getID()}));
    ASSERT_TRUE(acc.addUser(loner));
    // The clerk belongs to Printers and Adders, and this source permits Printers and Others. Only
    // Printers is in both, so the result is Print: Add lacks the permission, and Delete lacks the
    // membership.
    ASSERT_TRUE(acc.setCardSourcePermissions(1, {printers.getID(), others.getID()}));
    ASSERT_TRUE(acc.setCardSourcePermissions(2, {clsAdminDBIAcc::kEveryGroup}));

    // Permission for every group means each group the user is in, so the clerk gets Print and Add
    // for source 2, while a user in no group gets nothing there. No permission rows means nobody,
    // not everybody.
    struct Case {
        const char* what;
        int32_t user;
        int32_t cardSource;
        std::vector<Role> allowed;
    } cases[] = {
        {"named groups", clerk.getUserID(), 1, {Role::Print}},
        {"every group", clerk.getUserID(), 2, {Role::Print, Role::Add}},
        {"no permission rows", clerk.getUserID(), 3, {}},
        {"user in no group", loner.getUserID(), 2, {}},
        {"unknown card source", clerk.getUserID(), 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto roles = acc.getRolesForUserIDAndCardSourceID(c.user, c.cardSource);
        // Having no roles is a proper answer and still has a value; the optional is empty only for
        // a failure. The last three cases must therefore pass this check and then compare as
        // allowing nothing.
        ASSERT_TRUE(roles);
        clsAdminAccRoles expected;
        for (Role r : c.allowed)
            expected.setAllowed(r, true);
        EXPECT_TRUE(*roles == expected);
    }
}

// Someone at a desk's only workstation typing wrong passwords for the
// Administrator as fast as the login takes them: each lock is still
// written to the security log and the guesses checked stay as few as the
// locks allowed, but the Administrator, at the same workstation in the
// middle of it, logs on after a short wait instead of finding the account
// locked; another workstation is not slowed at all.
TEST_P(AccountStore, AStormOfWrongPasswordsAtOneWorkstationKeepsTheOwnerOutOfNoAccount)
{
    std::shared_ptr<clsAdminDBIAcc> acc = desk->acc;
    acc->setWorkstation(QStringLiteral("desk-1"));
    clsAdminAccUser admin = *acc->getUserFromID(1, false);
    admin.setPassword(QStringLiteral("admin-pw"));
    ASSERT_TRUE(acc->modifyUser(admin)) << acc->lastError().toStdString();
    std::shared_ptr<clsAdminDBILog> log = desk->log;
    clsStoreLoginAccounts login([acc] { return acc; }, [log] { return log; });
    QDateTime now(QDate(2026, 12, 1), QTime(9, 0));
    // Clock and waiter share one variable: a wait asked for by the login moves the time forward
    // without sleeping. Half an hour of attempts thus runs as fast as the checks themselves.
    login.setClock([&now] { return now; });
    login.setWaiter([&now](int ms) { now = now.addMSecs(ms); });
    const auto storm = [&](int seconds) {
        const QDateTime end = now.addSecs(seconds);
        while (now < end) {
            EXPECT_FALSE(login.checkLogOn(QStringLiteral("Administrator"), QStringLiteral("guess")).valid);
            // Two hundred milliseconds between guesses, on top of any wait the login imposes. One
            // run of 600 seconds therefore holds at most 3000 guesses.
            now = now.addMSecs(200);
        }
    };
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        storm(600);
        // The owner, at a login of their own on the same workstation,
        // retrying a few times as a person does.
        clsStoreLoginAccounts own([acc] { return acc; }, [log] { return log; });
        own.setClock([&now] { return now; });
        own.setWaiter([&now](int ms) { now = now.addMSecs(ms); });
        const QDateTime asked = now;
        bool in = false;
        // The first success ends the loop, and a second passes after each try. The right password
        // may be turned away a few times, but it has to get in within this number of tries.
        for (int i = 0; i < clsAdminDBIAcc::kStormTries + 1 && !in; ++i) {
            in = own.checkLogOn(QStringLiteral("Administrator"), QStringLiteral("admin-pw")).valid;
            now = now.addSecs(1);
        }
        EXPECT_TRUE(in) << "the storm kept the owner out";
        // The time measured includes both the waits of the login and the seconds between tries, so
        // it is the whole delay the owner sees.
        EXPECT_LE(asked.msecsTo(now), clsAdminDBIAcc::kMaxTurnWaitMs + clsStoreLoginAccounts::kMaxDelayMs);
    }

    // The limit is far above what can have been written: 1800 seconds at five guesses a second are
    // at most 9000 attempts. A smaller limit could cut off entries and make the counts below too
    // low.
    const auto entries = log->getSecurityLog(100000);
    ASSERT_TRUE(entries) << log->lastError().toStdString();
    int checked = 0, locks = 0;
    for (const auto& entry : *entries) {
        // The comparison adds 1 for a match and 0 otherwise. An attempt turned away by a lock is
        // not a checked guess, so this counts only passwords really compared.
        checked += entry.event == clsAdminDBILog::SecurityEvent::FailedLogon;
        locks += entry.event == clsAdminDBILog::SecurityEvent::Locked;
    }
    // Thirty minutes of storm: no more guesses checked than one a turn
    // (and the free ones after each log-on of the owner).
    const int turns = int(30 * 60 * 1000 / clsAdminDBIAcc::kTurnSpacingMs);
    // The allowance on top is for the three rounds, as each log-on of the owner gives the storm
    // its free failures back.
    EXPECT_LE(checked, turns + 3 * (clsAdminDBIAcc::kFreeFailures + 2));
    EXPECT_GE(locks, turns / 2);
    // The other workstation was never held.
    clsAdminDBIAcc other;
    other.setOwnerQuery([h = desk->holder.get()] { return h; });
    other.setWorkstation(QStringLiteral("desk-2"));
    // Another minute of guesses at the first workstation, so that its failures are fresh when the
    // second one tries. The log was counted before this and is not affected.
    storm(60);
    int32_t id = 0;
    // A single call with no retry and no wait: the other workstation must let the Administrator in
    // at the first attempt.
    EXPECT_EQ(other.checkLogin(QStringLiteral("Administrator"), QStringLiteral("admin-pw"), now, &id),
              clsAdminDBIAcc::LoginCheck::Valid);
    other.setOwnerQuery(nullptr);
}

TEST_P(AccountStore, LoginWaitsLongerAfterEachFailureAndLetsNobodyInWhenUnreadable)
{
    std::shared_ptr<clsAdminDBIAcc> acc = desk->acc;
    clsAdminAccUser clerk = makeUser(QStringLiteral("clerk"), QStringLiteral("right"));
    ASSERT_TRUE(acc->addUserWithGroups(clerk, {1}));
    std::shared_ptr<clsAdminDBILog> log = desk->log;
    clsStoreLoginAccounts login([acc] { return acc; }, [log] { return log; });
    QList<int> waits;
    // Only records the waits. The time stays where it is, so all the failures below happen at the
    // same moment.
    login.setWaiter([&waits](int ms) { waits.append(ms); });
    QDateTime now(QDate(2026, 12, 1), QTime(9, 0));
    login.setClock([&now] { return now; });
    EXPECT_EQ(login.getSetupState(), infLoginAccounts::SetupState::SetUp);
    // Five failures, four of them the clerk's. The unknown name in between is there for the log
    // check further down.
    for (const char* name : {"clerk", "pw-in-the-name-box", "clerk", "clerk", "clerk"})
        EXPECT_FALSE(login.isValidPassword(QString::fromLatin1(name), QStringLiteral("wrong")));
    EXPECT_EQ(waits, (QList<int>{1000, 2000}));
    // The clerk's fourth failure locked the account for a while.
    now = now.addMSecs(clsAdminDBIAcc::kFirstLockMs + 1);
    EXPECT_TRUE(login.isValidPassword(QStringLiteral("CLERK"), QStringLiteral("right")));
    // The successful log-on was made to wait as well, so the delay comes before the password is
    // checked. Only after the success does the next delay go back to 0.
    EXPECT_EQ(waits.size(), 3);
    EXPECT_EQ(login.nextDelay(), 0);
    const AdminAccUserPtr account = login.getUserAccount(QStringLiteral("clerk"));
    ASSERT_TRUE(std::dynamic_pointer_cast<clsAdminAccAccount>(account));
    EXPECT_TRUE(std::dynamic_pointer_cast<clsAdminAccAccount>(account)->getRoles().allowsEverything());

    // Every failure is in the security log, and the lock the fourth began:
    // under the account's name as stored, or no name when the typed one
    // matched no account.
    const auto entries = log->getSecurityLog(10);
    ASSERT_TRUE(entries) << log->lastError().toStdString();
    // Five failures and one lock; the log-on that succeeded has added nothing to this log.
    ASSERT_EQ(entries->size(), 6);
    // The newest entry comes first, and the lock is written after the failure that caused it. So 0
    // is the lock, 1 to 3 are the clerk's later failures, 4 is the unknown name and 5 the clerk's
    // first failure.
    EXPECT_EQ(entries->at(0).event, clsAdminDBILog::SecurityEvent::Locked);
    // The comment of a lock entry holds the time the lock ends. The start is written out again
    // here because the shared time has been moved on since.
    EXPECT_EQ(QDateTime::fromString(entries->at(0).comments, Qt::ISODate),
              QDateTime(QDate(2026, 12, 1), QTime(9, 0)).addMSecs(clsAdminDBIAcc::kFirstLockMs));
    EXPECT_EQ(entries->at(0).userID, clerk.getUserID());
    EXPECT_EQ(entries->at(1).event, clsAdminDBILog::SecurityEvent::FailedLogon);
    EXPECT_EQ(entries->at(4).userName, QString());
    EXPECT_EQ(entries->at(4).userID, 0);
    for (const auto& entry : *entries) {
        EXPECT_FALSE(entry.userName.contains(QStringLiteral("pw-in")));
        if (entry.userID != 0) {
            EXPECT_EQ(entry.userName, QStringLiteral("clerk"));
        }
    }

    // The user's row is still readable at this point and only the groups are not. The account must
    // then not be handed out at all, rather than come back without its roles.
    ASSERT_TRUE(desk->run(QStringLiteral("DROP TABLE accFunctionalGroupMembership")));
    EXPECT_FALSE(login.getUserAccount(QStringLiteral("clerk")));
    ASSERT_TRUE(desk->run(QStringLiteral("DROP TABLE accUser")));
    EXPECT_EQ(login.getSetupState(), infLoginAccounts::SetupState::Unreadable);
    // The password was right until the table went. When the account cannot be read, the answer is
    // a refusal.
    EXPECT_FALSE(login.isValidPassword(QStringLiteral("clerk"), QStringLiteral("right")));
}
