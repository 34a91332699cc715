// The scope record: its tagged text (and a list of scopes read back through
// the object factory), the columns it writes, and reading it from a row.
#include "core/collections/clsArrayList.h"
#include "core/collections/clsTokenValuePairList.h"
#include "core/taggedtext/modClasses.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/company/modCompanyClasses.h"
#include "visitor/rules/clsAdminResScope.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// Fills the six fields through the setters in one call. The first five arguments are all int32_t,
// so two swapped ones still compile: the order is scope ID, rule, alert, location, card source,
// then the holder's text.
clsAdminResScope makeScope(int32_t id, int32_t rule, int32_t alert, int32_t location, int32_t group,
                           const QString& holder)
{
    clsAdminResScope scope;
    scope.setID(id);
    scope.setAccessRuleID(rule);
    scope.setAlertID(alert);
    scope.setLocationID(location);
    scope.setCardSourceID(group);
    scope.setCardHolderID(holder);
    return scope;
}

// Uses EXPECT, not ASSERT, so one run reports each field that differs. A field added to the scope
// has to be added here and in makeScope, or the tests below won't notice when it is lost.
void expectSame(const clsAdminResScope& a, const clsAdminResScope& b)
{
    EXPECT_EQ(a.getID(), b.getID());
    EXPECT_EQ(a.getAccessRuleID(), b.getAccessRuleID());
    EXPECT_EQ(a.getAlertID(), b.getAlertID());
    EXPECT_EQ(a.getLocationID(), b.getLocationID());
    EXPECT_EQ(a.getCardSourceID(), b.getCardSourceID());
    EXPECT_EQ(a.getCardHolderID(), b.getCardHolderID());
}

// An in-memory SQLite database of the test's own.
class ScopeRows : public ::testing::Test {
protected:
    // Qt keeps connections by name for the whole process, so a fresh UUID keeps two tests from
    // sharing one. The in-memory database lives as long as its connection. If it can't be opened,
    // the fatal ASSERT keeps the test body from running.
    void SetUp() override
    {
        m_name = QUuid::createUuid().toString();
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
    }
    // Runs after the test body has ended, when its local queries are gone. Qt wants no query left
    // on a connection that is being removed.
    void TearDown() override { QSqlDatabase::removeDatabase(m_name); }
    QSqlQuery select(const QString& sql)
    {
        // Finds the connection opened in SetUp by its name. The query comes back standing before
        // its first row, so a caller must call next() before reading. A failed statement is
        // reported with EXPECT because ASSERT can't be used in a function that returns a value.
        QSqlQuery q(QSqlDatabase::database(m_name));
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q;
    }
    QString m_name;
};

} // namespace

TEST(AdminResScope, ItsBlockKeepsEveryFieldAndAListOfScopesReadsBackThroughTheFactory)
{
    // Hard values on purpose: a zero rule, a negative card source, and a holder whose text
    // contains the characters that also delimit tags.
    const clsAdminResScope personal = makeScope(12, 0, 7, 3, -1, QStringLiteral("<A&B> \"7\""));
    const QString block = personal.writeObject();
    for (const char* key : {"ScopeID", "AccessRuleID", "AlertID", "LocationID", "CardSourceID", "CardHolderID"})
        EXPECT_TRUE(block.contains(QStringLiteral("<%1>").arg(QString::fromLatin1(key)))) << key;
    EXPECT_TRUE(block.startsWith(QStringLiteral("<AdminResScope>")));
    // Each field starts with a value other than the one in the block, so a field that readObject
    // skipped would show up, such as ID 1 in place of 12.
    clsAdminResScope read = makeScope(1, 2, 3, 4, 5, QStringLiteral("old"));
    ASSERT_TRUE(read.readObject(block));
    expectSame(read, personal);

    // One line end after each item, none between them; a block written
    // with a blank line after each item (as scopes once were) reads the same.
    const QString expected = QStringLiteral(
        "<AdminResScope><ScopeID>12</ScopeID>\r\n<AccessRuleID>0</AccessRuleID>\r\n<AlertID>7</AlertID>\r\n"
        "<LocationID>3</LocationID>\r\n<CardSourceID>-1</CardSourceID>\r\n"
        "<CardHolderID>%1</CardHolderID>\r\n</AdminResScope>\r\n");
    // Cuts the holder's stored text out of the block itself: first all that follows the opening
    // tag, then what stands before the closing one. The expected block can then be compared
    // exactly without fixing here how special characters are written.
    const QString holderText = block.section(QStringLiteral("<CardHolderID>"), 1).section(QStringLiteral("</CardHolderID>"), 0, 0);
    EXPECT_EQ(block, expected.arg(holderText));
    EXPECT_FALSE(block.contains(QStringLiteral("\r\n\r\n")));
    QString oldForm = block;
    // Three of the six items get the extra line end. The last item is one of them, so a blank line
    // also stands right before the block's closing tag.
    oldForm.replace(QStringLiteral("</CardSourceID>\r\n"), QStringLiteral("</CardSourceID>\r\n\r\n"));
    oldForm.replace(QStringLiteral("</ScopeID>\r\n"), QStringLiteral("</ScopeID>\r\n\r\n"));
    oldForm.replace(QStringLiteral("</CardHolderID>\r\n"), QStringLiteral("</CardHolderID>\r\n\r\n"));
    clsAdminResScope fromOld;
    ASSERT_TRUE(fromOld.readObject(oldForm));
    expectSame(fromOld, personal);

    // Keys missing from a block read as a new scope's values.
    ASSERT_TRUE(read.readObject(QStringLiteral("<AdminResScope>\r\n<LocationID>9</LocationID>\r\n</AdminResScope>")));
    // The scope still held 12, 7, 3, -1 and the holder's text from the earlier read, so these
    // zeros and the empty holder prove that missing keys reset their fields.
    expectSame(read, makeScope(0, 0, 0, 9, 0, QString()));
    EXPECT_FALSE(read.readObject(QStringLiteral("<Alert></Alert>")));

    clsAdminResScope copy;
    // The casts choose the overload: this one goes through the base class reference, the next one
    // through the pointer. A null pointer leaves the copy's values alone.
    ASSERT_TRUE(copy.assignObject(static_cast<const infPersistent&>(personal)));
    expectSame(copy, personal);
    copy.assignObject(static_cast<const clsAdminResScope*>(nullptr));
    expectSame(copy, personal);

    // Scopes kept in a list: the factory makes each item a scope again.
    modCompanyClasses::registerClasses();
    // The recorder outlives a single test, so it is emptied first. The check at the end then
    // speaks only of messages raised while this list was written and read.
    modMessageBox::recorder().clear();
    clsArrayList list;
    list.add(std::make_shared<clsAdminResScope>(personal));
    list.add(std::make_shared<clsAdminResScope>(makeScope(13, 4, 0, 0, 2, QString())));
    clsArrayList back;
    ASSERT_TRUE(back.readObject(list.writeObject()));
    ASSERT_EQ(back.getNumberOfItems(), 2);
    // List positions start at 1. The cast gives null if the factory made some other type, which is
    // why both pointers are checked before they are dereferenced.
    const auto first = std::dynamic_pointer_cast<clsAdminResScope>(back.getItem(1));
    const auto second = std::dynamic_pointer_cast<clsAdminResScope>(back.getItem(2));
    ASSERT_TRUE(first && second);
    expectSame(*first, personal);
    expectSame(*second, makeScope(13, 4, 0, 0, 2, QString()));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST(AdminResScope, ItsColumnsNameItsAlertOrElseItsRuleThenWhereAndForWhomItApplies)
{
    struct Case {
        const char* name;
        int32_t rule;
        int32_t alert;
        QStringList columns;
    };
    // The tail that each case shares. The comparison below is of whole lists, so the order of the
    // columns counts too.
    const QStringList where{QStringLiteral("LocationID"), QStringLiteral("CardSourceID"), QStringLiteral("CardHolderID")};
    const Case cases[] = {
        {"a rule's scope", 4, 0, QStringList{QStringLiteral("AccessRuleID")} + where},
        {"an alert's scope", 0, 6, QStringList{QStringLiteral("AlertID")} + where},
        {"both set: the alert wins", 4, 6, QStringList{QStringLiteral("AlertID")} + where},
        {"neither", 0, 0, where},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The scope has ID 99, yet no case expects an ID column: the pairs hold just the columns
        // after the key.
        const auto pairs = makeScope(99, c.rule, c.alert, 2, 5, QString()).infTable_getColumnValuePairs();
        ASSERT_TRUE(pairs);
        QStringList columns;
        // Pairs are numbered from 1, so the loop includes the count itself.
        for (int32_t i = 1; i <= pairs->getNumberOfTokenValuePairs(); ++i)
            columns.append(pairs->getTokenAtIndex(i));
        EXPECT_EQ(columns, c.columns);
        // Follows the same precedence as the columns: with rule 4 and alert 6 the value looked up
        // is AlertID, 6. With neither set there is no owner column to look up.
        if (c.alert)
            EXPECT_EQ(pairs->getValueForToken(QStringLiteral("AlertID")).toInt(), c.alert);
        else if (c.rule)
            EXPECT_EQ(pairs->getValueForToken(QStringLiteral("AccessRuleID")).toInt(), c.rule);
        EXPECT_EQ(pairs->getValueForToken(QStringLiteral("LocationID")).toInt(), 2);
        EXPECT_EQ(pairs->getValueForToken(QStringLiteral("CardSourceID")).toInt(), 5);
        // A null and an empty QString compare equal, so this accepts either. That the column is
        // present at all was checked by the list above.
        EXPECT_EQ(pairs->getValueForToken(QStringLiteral("CardHolderID")).toString(), QString());
    }
}

TEST_F(ScopeRows, ARowWithoutAColumnOrWithNullReadsZeroAndADamagedRowLeavesTheScopeAsItWas)
{
    // A rule scope's row has no AlertID; NULL numbers and cardholder read
    // as 0 and empty.
    QSqlQuery rows = select(QStringLiteral(
        "SELECT 5 AS ID, 8 AS AccessRuleID, 1 AS LocationID, 2 AS CardSourceID, '7' AS CardHolderID "
        "UNION ALL SELECT 6, 8, NULL, 2, NULL ORDER BY ID"));
    // Ones and "x" everywhere, so a zero or an empty text found later must have come from a row.
    clsAdminResScope scope = makeScope(1, 1, 1, 1, 1, QStringLiteral("x"));
    // No next() has been called, so the query stands on no row. This refusal and the one for a
    // null query must both leave the scope untouched.
    EXPECT_FALSE(scope.infTable_loadFromRS(&rows, true)) << "before the first row";
    EXPECT_FALSE(scope.infTable_loadFromRS(nullptr, true));
    expectSame(scope, makeScope(1, 1, 1, 1, 1, QStringLiteral("x")));
    ASSERT_TRUE(rows.next());
    ASSERT_TRUE(scope.infTable_loadFromRS(&rows, true));
    // AlertID goes from 1 to 0 although the row has no such column: a missing column resets its
    // field and doesn't keep the old value.
    expectSame(scope, makeScope(5, 8, 0, 1, 2, QStringLiteral("7")));
    ASSERT_TRUE(rows.next());
    ASSERT_TRUE(scope.infTable_loadFromRS(&rows, false));
    // The holder "7" taken from the first row must not survive the NULL in the second, and the
    // location falls from 1 to 0.
    expectSame(scope, makeScope(6, 8, 0, 0, 2, QString()));
    EXPECT_FALSE(rows.next());
    EXPECT_FALSE(scope.infTable_loadFromRS(&rows, true)) << "past the last row";

    // A number column holding text, or a number beyond 32 bits: refused
    // quietly, and nothing of the row is taken.
    modMessageBox::recorder().clear();
    // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give a believable 1. 1.5 is a number
    // but not a whole one, and is refused rather than rounded.
    for (const char* bad : {"'lobby'", "4294967297", "1.5"}) {
        SCOPED_TRACE(bad);
        // The value is put into the SQL as a literal, so 'lobby' keeps its quotes and arrives as
        // text while the other two arrive as numbers.
        QSqlQuery damaged = select(QStringLiteral("SELECT 9 AS ID, 8 AS AccessRuleID, %1 AS LocationID, 2 AS CardSourceID")
                                       .arg(QString::fromLatin1(bad)));
        ASSERT_TRUE(damaged.next());
        EXPECT_FALSE(scope.infTable_loadFromRS(&damaged, true));
        // ID 9 in the damaged row is good, yet the scope keeps 6: one bad column must stop the
        // whole row, not just its own field.
        expectSame(scope, makeScope(6, 8, 0, 0, 2, QString()));
    }
    // The reader of the rule or alert tells it, by its number.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
}
