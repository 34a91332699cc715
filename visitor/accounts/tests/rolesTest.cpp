// The roles block and the group and user records that carry it: only
// "True" allows, so a missing or damaged block denies.
#include "core/container/modCompressedString.h"
#include "visitor/accounts/clsAdminAccAccount.h"

#include <gtest/gtest.h>

// Every case starts from a record that allows everything, so a denied result shows that reading
// the block took the right away, not that it was never there.
TEST(Roles, OnlyTrueAllowsARole)
{
    // Spaces and letter case around the word do not matter, so " true " allows, but "1" and "yes"
    // do not. The last case has no item at all, which must deny just as a wrong value does.
    struct Case {
        const char* item;
        bool allowed;
    } cases[] = {
        {"<AllowAdd>True</AllowAdd>", true},   {"<AllowAdd> true </AllowAdd>", true}, {"<AllowAdd>FALSE</AllowAdd>", false},
        {"<AllowAdd>0</AllowAdd>", false},     {"<AllowAdd>1</AllowAdd>", false},     {"<AllowAdd></AllowAdd>", false},
        {"<AllowAdd>yes</AllowAdd>", false},   {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        clsAdminAccRoles roles;
        roles.allowAll();
        roles.readObject(QStringLiteral("<Roles>") + QString::fromUtf8(c.item) + QStringLiteral("</Roles>"));
        EXPECT_EQ(roles.isAllowed(Role::Add), c.allowed);
        // No case names Print, so this checks on each pass that a role missing from the block
        // loses the right allowAll gave it.
        EXPECT_FALSE(roles.isAllowed(Role::Print));
    }
    clsAdminAccRoles fresh;
    EXPECT_TRUE(fresh.allowsNothing());
    fresh.allowAll();
    // A read that fails must still clear the record: the caller is left with no rights instead of
    // the ones held before.
    EXPECT_FALSE(fresh.readObject(QStringLiteral("no block")));
    EXPECT_TRUE(fresh.allowsNothing());
}

TEST(Roles, WrittenBlocksReadBackAndSummaryFollowsTheProgram)
{
    clsAdminAccRoles roles;
    roles.setAllowed(Role::Add, true);
    roles.setAllowed(Role::Print, true);
    roles.setAllowed(Role::ManageWatchList, true);
    roles.setAllowed(Role::ManagePersonalAlerts, true);
    clsAdminAccRoles back;
    ASSERT_TRUE(back.readObject(roles.writeObject()));
    EXPECT_TRUE(back == roles);
    // The summary has its own order: the watch list was allowed before the alerts but comes after
    // them in the text. Passing false leaves out both of these manage roles and keeps the rest.
    EXPECT_EQ(roles.getSummary(true), QStringLiteral("add records, print, manage alerts, manage watch list"));
    EXPECT_EQ(roles.getSummary(false), QStringLiteral("add records, print"));
    EXPECT_EQ(clsAdminAccRoles().getSummary(true), QString());

    roles.allowAll();
    roles.denyDatabaseModification();
    EXPECT_FALSE(roles.isAllowed(Role::Add) || roles.isAllowed(Role::Modify) || roles.isAllowed(Role::Delete));
    EXPECT_TRUE(roles.isAllowed(Role::ConfigureLocalSettings));
}

TEST(Roles, AGroupsContentKeepsItsRolesAndADamagedOneGrantsNothing)
{
    clsAdminAccFunctionalGroup group;
    group.setID(4);
    group.setName(QStringLiteral("Reception <front>"));
    group.setDescription(QStringLiteral("Desk & door"));
    group.getRoles().setAllowed(Role::TrackPeople, true);

    // The reader gets an ID and a name that differ from the written group's, to show that the
    // content bytes replace neither. Only the description and the roles are taken from them.
    clsAdminAccFunctionalGroup read;
    read.setID(9);
    read.setName(QStringLiteral("Row name"));
    ASSERT_TRUE(read.readContentBytes(group.contentBytes()));
    EXPECT_EQ(read.getID(), 9);
    EXPECT_EQ(read.getName(), QStringLiteral("Row name"));
    EXPECT_EQ(read.getDescription(), QStringLiteral("Desk & door"));
    EXPECT_TRUE(read.getRoles() == group.getRoles());

    // The reader still holds TrackPeople from the good read above, so the cut block has a right to
    // take away.
    QByteArray damaged = group.contentBytes();
    damaged.truncate(damaged.size() / 2);
    EXPECT_FALSE(read.readContentBytes(damaged));
    EXPECT_TRUE(read.getRoles().allowsNothing());
    // A block without its roles, as plain text the way the seed stores it.
    EXPECT_TRUE(read.readContentBytes(QByteArrayLiteral("<FunctionalGroup><GroupName>x</GroupName></FunctionalGroup>")));
    EXPECT_TRUE(read.getRoles().allowsNothing());
}

TEST(Roles, AnAccountCopiesItsGroupsDeeplyAndHasNoRightsWithoutThem)
{
    clsAdminAccAccount account;
    EXPECT_TRUE(account.getRoles().allowsNothing());
    auto a = std::make_shared<clsAdminAccFunctionalGroup>();
    a->getRoles().setAllowed(Role::Print, true);
    auto b = std::make_shared<clsAdminAccFunctionalGroup>();
    b->getRoles().setAllowed(Role::Design, true);
    account.setUserName(QStringLiteral("clerk"));
    // The null entry between the two groups must be skipped, and the account's rights are the
    // union of what the others allow: Print from the first, Design from the second.
    account.setFunctionalGroupList({a, nullptr, b});
    EXPECT_TRUE(account.getRoles().isAllowed(Role::Print) && account.getRoles().isAllowed(Role::Design));
    // Changing the caller's group after it was handed over must not widen the account's rights.
    a->getRoles().setAllowed(Role::Delete, true);
    EXPECT_FALSE(account.getRoles().isAllowed(Role::Delete));

    clsAdminAccAccount copy;
    copy.assignObject(&account);
    copy.getFunctionalGroupList().first()->getRoles().denyAll();
    EXPECT_TRUE(account.getRoles().isAllowed(Role::Print));

    clsAdminAccAccount back;
    ASSERT_TRUE(back.readObject(account.writeObject()));
    EXPECT_EQ(back.getUserName(), QStringLiteral("clerk"));
    EXPECT_TRUE(back.getRoles() == account.getRoles());
    // Assigning a null user empties the rights just read back, Print and Design, instead of
    // leaving them in place.
    back.assignObject(static_cast<const clsAdminAccUser*>(nullptr));
    EXPECT_TRUE(back.getRoles().allowsNothing());
}
