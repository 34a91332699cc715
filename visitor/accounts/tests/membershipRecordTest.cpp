// The membership record: its block with the nested group and user, what it
// shares and what it copies, its row, and the memberships the account
// store writes and reads through it on both engines.
#include "core/collections/clsArrayList.h"
#include "core/collections/clsTokenValuePairList.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/accounts/clsAdminAccMembership.h"
#include "visitor/company/modCompanyClasses.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace {

AdminAccAccountPtr user(int32_t id, const QString& name)
{
    auto u = std::make_shared<clsAdminAccAccount>();
    u->setUserID(id);
    u->setUserName(name);
    u->setFullName(name + QStringLiteral(" <Full>"));
    return u;
}

clsAdminAccFunctionalGroup group(int32_t id, const QString& name)
{
    clsAdminAccFunctionalGroup g;
    g.setID(id);
    g.setName(name);
    g.getRoles().setAllowed(Role::Print, true);
    return g;
}

} // namespace

TEST(AdminAccMembership, ItsBlockHoldsItsIDThenTheGroupAndTheUserWithoutGroups)
{
    clsAdminAccMembership m;
    m.setMembershipID(17);
    const clsAdminAccFunctionalGroup desk = group(4, QStringLiteral("Reception"));
    m.setFunctionalGroup(&desk);
    AdminAccAccountPtr anna = user(9, QStringLiteral("anna"));
    anna->setFunctionalGroupList({std::make_shared<clsAdminAccFunctionalGroup>(desk)});
    m.setUser(anna);

    const QString block = m.writeObject();
    EXPECT_TRUE(block.startsWith(QStringLiteral("<FunctionalGroupMembership><MembershipID>17</MembershipID>\r\n"
                                                "<FunctionalGroup>")))
        << block.toStdString();
    EXPECT_LT(block.indexOf(QStringLiteral("<FunctionalGroup>")), block.indexOf(QStringLiteral("<User>")));
    EXPECT_FALSE(block.contains(QStringLiteral("<ArrayList>"))) << "the user's block carries no group list";
    EXPECT_TRUE(block.endsWith(QStringLiteral("</FunctionalGroupMembership>\r\n")));

    clsAdminAccMembership read;
    ASSERT_TRUE(read.readObject(block));
    EXPECT_EQ(read.getMembershipID(), 17);
    EXPECT_EQ(read.getFunctionalGroup().getID(), 4);
    EXPECT_EQ(read.getFunctionalGroup().getName(), QStringLiteral("Reception"));
    EXPECT_TRUE(read.getFunctionalGroup().getRoles().isAllowed(Role::Print));
    EXPECT_EQ(read.getUser()->getUserID(), 9);
    EXPECT_EQ(read.getUser()->getFullName(), QStringLiteral("anna <Full>"));
    EXPECT_EQ(read.writeObject(), block);

    // Missing keys and blocks read as the records' own missing keys, not
    // as what was there before.
    ASSERT_TRUE(read.readObject(QStringLiteral("<FunctionalGroupMembership></FunctionalGroupMembership>")));
    EXPECT_EQ(read.getMembershipID(), 0);
    EXPECT_EQ(read.getFunctionalGroup().getID(), 0);
    EXPECT_TRUE(read.getFunctionalGroup().getName().isEmpty());
    // A user block without its number or built-in mark is the built-in
    // administrator's; its names are empty, not "Administrator".
    EXPECT_EQ(read.getUser()->getUserID(), 1);
    EXPECT_TRUE(read.getUser()->getIsBuiltIn());
    EXPECT_TRUE(read.getUser()->getFullName().isEmpty());
    ASSERT_TRUE(read.readObject(QStringLiteral("<FunctionalGroupMembership><MembershipID></MembershipID>"
                                               "</FunctionalGroupMembership>")));
    EXPECT_EQ(read.getMembershipID(), 0);
    EXPECT_FALSE(read.readObject(QStringLiteral("<FunctionalGroup></FunctionalGroup>")));
}

TEST(AdminAccMembership, ReadingItKeepsTheSharedUsersGroupsAndRights)
{
    // The user the membership shares with its caller keeps its groups and
    // rights when the membership reads a block whose user has no list.
    AdminAccAccountPtr anna = user(9, QStringLiteral("anna"));
    anna->setFunctionalGroupList({std::make_shared<clsAdminAccFunctionalGroup>(group(4, QStringLiteral("Reception")))});
    clsAdminAccMembership m;
    m.setUser(anna);
    ASSERT_TRUE(m.readObject(m.writeObject()));
    EXPECT_EQ(m.getUser(), anna);
    ASSERT_EQ(anna->getFunctionalGroupList().size(), 1);
    EXPECT_EQ(anna->getFunctionalGroupList().first()->getName(), QStringLiteral("Reception"));
    EXPECT_TRUE(anna->getRoles().isAllowed(Role::Print));

    // With its list the user takes the groups read, not those it had.
    clsAdminAccAccount other;
    other.readObject(QStringLiteral("<User><UserName>bob</UserName><ArrayList></ArrayList></User>"));
    EXPECT_EQ(other.getUserID(), 1);
    anna->readObject(other.writeObject());
    EXPECT_TRUE(anna->getFunctionalGroupList().isEmpty());
    EXPECT_TRUE(anna->getRoles().allowsNothing());
}

TEST(AdminAccMembership, TheUserIsSharedAndTheGroupCopied)
{
    clsAdminAccMembership m;
    clsAdminAccFunctionalGroup desk = group(4, QStringLiteral("Reception"));
    m.setFunctionalGroup(&desk);
    AdminAccAccountPtr anna = user(9, QStringLiteral("anna"));
    m.setUser(anna);
    // Changing the user after setUser changes what the membership writes;
    // changing the group after setFunctionalGroup does not.
    anna->setUserName(QStringLiteral("anna.b"));
    desk.setName(QStringLiteral("Back office"));
    EXPECT_TRUE(m.writeObject().contains(QStringLiteral("<UserName>anna.b</UserName>")));
    EXPECT_TRUE(m.writeObject().contains(QStringLiteral("<GroupName>Reception</GroupName>")));

    clsAdminAccMembership copy;
    copy.setMembershipID(3);
    copy.assignObject(static_cast<const clsAdminAccMembership*>(nullptr));
    EXPECT_EQ(copy.getMembershipID(), 3);
    ASSERT_TRUE(copy.assignObject(static_cast<const infPersistent&>(m)));
    EXPECT_EQ(copy.getUser(), anna);
    EXPECT_NE(&copy.getFunctionalGroup(), &m.getFunctionalGroup());
    EXPECT_EQ(copy.getFunctionalGroup().getName(), QStringLiteral("Reception"));

    // Nothing given: a new group, a new user.
    copy.setUser(nullptr);
    copy.setFunctionalGroup(nullptr);
    ASSERT_TRUE(copy.getUser());
    EXPECT_NE(copy.getUser(), anna);
    EXPECT_EQ(copy.getFunctionalGroup().getID(), 0);
    EXPECT_FALSE(copy.getFunctionalGroup().getRoles().isAllowed(Role::Print));

    // Kept in a list, it reads back through the factory as a membership.
    modCompanyClasses::registerClasses();
    modMessageBox::recorder().clear();
    clsArrayList list;
    list.add(std::make_shared<clsAdminAccMembership>(m));
    clsArrayList back;
    ASSERT_TRUE(back.readObject(list.writeObject()));
    const auto item = back.getItemAs<clsAdminAccMembership>(1);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->writeObject(), m.writeObject());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST(AdminAccMembership, ItsRowHoldsTheGroupAndTheUserIDs)
{
    clsAdminAccMembership m;
    m.setMembershipID(5);
    const clsAdminAccFunctionalGroup desk = group(4, QStringLiteral("Reception"));
    m.setFunctionalGroup(&desk);
    m.setUser(user(9, QStringLiteral("anna")));
    const auto pairs = m.infTable_getColumnValuePairs();
    ASSERT_TRUE(pairs);
    ASSERT_EQ(pairs->getNumberOfTokenValuePairs(), 2);
    EXPECT_EQ(pairs->getTokenAtIndex(1), QStringLiteral("FunctionalGroupID"));
    EXPECT_EQ(pairs->getValueAtIndex(1).toInt(), 4);
    EXPECT_EQ(pairs->getTokenAtIndex(2), QStringLiteral("UserID"));
    EXPECT_EQ(pairs->getValueAtIndex(2).toInt(), 9);

    const QString connection = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery rows(db);
        ASSERT_TRUE(rows.exec(QStringLiteral("SELECT 8 AS ID, 2 AS FunctionalGroupID, 3 AS UserID "
                                             "UNION ALL SELECT 9, 2, 'x' ORDER BY ID")));
        EXPECT_FALSE(m.infTable_loadFromRS(&rows, true)) << "before the first row";
        EXPECT_FALSE(m.infTable_loadFromRS(nullptr, true));
        ASSERT_TRUE(rows.next());
        ASSERT_TRUE(m.infTable_loadFromRS(&rows, false));
        EXPECT_EQ(m.getMembershipID(), 8);
        EXPECT_EQ(m.getFunctionalGroup().getID(), 2);
        EXPECT_EQ(m.getUser()->getUserID(), 3);
        // The other fields of the group and user stay.
        EXPECT_EQ(m.getFunctionalGroup().getName(), QStringLiteral("Reception"));
        EXPECT_EQ(m.getUser()->getUserName(), QStringLiteral("anna"));
        // A user ID that is no number: told by the membership's number, and nothing of the row taken.
        modMessageBox::recorder().clear();
        ASSERT_TRUE(rows.next());
        EXPECT_FALSE(m.infTable_loadFromRS(&rows, false));
        EXPECT_EQ(m.getMembershipID(), 8);
        EXPECT_EQ(m.getUser()->getUserID(), 3);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text.toStdString(),
                  "The membership 9 of a user in a functional group is damaged and cannot be read.");
    }
    QSqlDatabase::removeDatabase(connection);
}

class MembershipStore : public storetest::CompanyStoreTest {};
STORE_TEST_ENGINES(MembershipStore);

// The store writes a membership from the record's row and reads every row
// back as a record; the IDs it gives are the rows'.
TEST_P(MembershipStore, MembershipsAreWrittenAndReadAsRecords)
{
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccFunctionalGroup desk1 = group(0, QStringLiteral("Desk"));
    ASSERT_TRUE(acc.addFunctionalGroup(desk1)) << acc.lastError().toStdString();
    clsAdminAccUser clerk;
    clerk.setUserName(QStringLiteral("clerk"));
    ASSERT_TRUE(acc.addUser(clerk)) << acc.lastError().toStdString();

    clsAdminAccMembership m;
    m.setFunctionalGroup(&desk1);
    m.getUser()->setUserID(clerk.getUserID());
    ASSERT_TRUE(acc.addMembership(m)) << acc.lastError().toStdString();
    EXPECT_GT(m.getMembershipID(), 0);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT FunctionalGroupID FROM accFunctionalGroupMembership WHERE ID = ?"),
                           {m.getMembershipID()})
                  .toInt(),
              desk1.getID());

    // The user's memberships replaced: written through the record as well.
    ASSERT_TRUE(acc.modifyMembershipsForUser(clerk.getUserID(), {1, desk1.getID()})) << acc.lastError().toStdString();
    const auto all = acc.getMemberships();
    ASSERT_TRUE(all);
    QList<std::pair<int32_t, int32_t>> clerks;
    int32_t lastID = 0;
    for (const AdminAccMembershipPtr& row : *all) {
        EXPECT_GT(row->getMembershipID(), lastID) << "in ID order";
        lastID = row->getMembershipID();
        if (row->getUser()->getUserID() == clerk.getUserID())
            clerks.append({row->getFunctionalGroup().getID(), row->getUser()->getUserID()});
    }
    EXPECT_EQ(clerks, (QList<std::pair<int32_t, int32_t>>{{1, clerk.getUserID()}, {desk1.getID(), clerk.getUserID()}}));

    clsAdminAccMembership nobody;
    EXPECT_FALSE(acc.addMembership(nobody));
    EXPECT_EQ(nobody.getMembershipID(), 0);
}
