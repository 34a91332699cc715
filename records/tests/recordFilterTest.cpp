// The record list's filter and order on SQLite and on PostgreSQL: criteria
// and typed conditions keep only their rows in every read, several sort
// columns order the pages, and no typed condition can change the database
// or read another table.
#include "data/tests/odbcEnvironment.h"
#include "records/tests/recordTestSupport.h"

using recordTests::exec;
using recordTests::PeopleDatabase;
using recordTests::scalar;

namespace {

class RecordFilter : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        QString why;
        if (!db.open(GetParam(), 40, &why)) {
            if (db.skipped)
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
        // What a company file holds beside its cardholders.
        exec(db.desk, QStringLiteral("DROP TABLE IF EXISTS accounts"));
        exec(db.desk, QStringLiteral("CREATE TABLE accounts (id INTEGER PRIMARY KEY, secret VARCHAR(20))"));
        exec(db.desk, QStringLiteral("INSERT INTO accounts (id, secret) VALUES (1, 'Person 0003')"));
        table = std::make_unique<clsKeyedTable>(db.desk, QStringLiteral("people"));
        ASSERT_TRUE(table->open()) << table->lastError().toStdString();
    }

    QList<qlonglong> allKeys()
    {
        QList<qlonglong> keys;
        for (const auto& r : table->page(0, 1000))
            keys << r.key.toLongLong();
        return keys;
    }

    QList<qlonglong> expectedKeys(const QString& where, const QString& orderBy = QStringLiteral("id"))
    {
        QList<qlonglong> keys;
        QSqlQuery q(db.other->database());
        q.exec(QStringLiteral("SELECT id FROM people WHERE %1 ORDER BY %2").arg(where, orderBy));
        while (q.next())
            keys << q.value(0).toLongLong();
        return keys;
    }

    PeopleDatabase db;
    std::unique_ptr<clsKeyedTable> table;
};

TEST_P(RecordFilter, EveryReadKeepsToTheFilterInTheOrderGiven)
{
    ASSERT_TRUE(table->setFilter(QStringLiteral("[visits] >= 3 AND [name] LIKE 'Person 00*'"), false))
        << table->lastError().toStdString();
    table->setOrder({{QStringLiteral("visits"), true}, {QStringLiteral("name"), false}});
    const QList<qlonglong> expected = expectedKeys(QStringLiteral("visits >= 3 AND name LIKE 'Person 00%'"),
                                                   QStringLiteral("visits DESC, name, id DESC"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(table->rowCount(), expected.size());
    // Pages of 4, visited out of order.
    QList<qlonglong> paged;
    const int32_t pages = table->pageCount(4);
    for (int32_t p = pages - 1; p >= 0; --p) {
        QList<qlonglong> keys;
        for (const auto& r : table->page(p, 4))
            keys << r.key.toLongLong();
        paged = keys + paged;
    }
    EXPECT_EQ(paged, expected);
    for (int32_t i : {0, int32_t(expected.size()) / 2, int32_t(expected.size()) - 1})
        EXPECT_EQ(table->positionOfKey(expected[i]), i);
    // A row outside the filter is not found, by value or by text.
    const qlonglong outside = expectedKeys(QStringLiteral("visits < 3")).first();
    EXPECT_FALSE(table->findEqual(QStringLiteral("id"), outside).isValid());
    EXPECT_EQ(table->findText(QStringLiteral("Person"), QString(), QVariant(), true).toLongLong(), expected.first());

    ASSERT_TRUE(table->setFilter(QString(), false));
    EXPECT_EQ(table->rowCount(), 40);
}

// An order that names the key column keeps its direction: by the key
// descending the pages run from the highest key down, whether read in turn,
// out of order or by position; columns after the key order nothing.
TEST_P(RecordFilter, AnOrderByTheKeyKeepsItsDirection)
{
    struct Case {
        QList<std::pair<QString, bool>> order;
        const char* expected;
    };
    const Case cases[] = {
        {{{QStringLiteral("id"), true}}, "id DESC"},
        {{{QStringLiteral("id"), true}, {QStringLiteral("name"), false}}, "id DESC"},
        {{{QStringLiteral("id"), false}}, "id"},
        {{{QStringLiteral("visits"), false}, {QStringLiteral("id"), true}}, "visits, id DESC"},
        {{{QStringLiteral("visits"), true}, {QStringLiteral("id"), true}}, "visits DESC, id DESC"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        table->setOrder(c.order);
        const QList<qlonglong> expected = expectedKeys(QStringLiteral("1 = 1"), QString::fromLatin1(c.expected));
        ASSERT_EQ(expected.size(), 40);
        QList<qlonglong> forward;
        for (int32_t p = 0; p < table->pageCount(6); ++p)
            for (const auto& r : table->page(p, 6))
                forward << r.key.toLongLong();
        EXPECT_EQ(forward, expected);
        table->refresh();
        QList<qlonglong> backward;
        for (int32_t p = table->pageCount(6) - 1; p >= 0; --p) {
            QList<qlonglong> keys;
            for (const auto& r : table->page(p, 6))
                keys << r.key.toLongLong();
            backward = keys + backward;
        }
        EXPECT_EQ(backward, expected);
        table->refresh();
        ASSERT_EQ(table->page(4, 6).size(), 6);
        EXPECT_EQ(table->page(4, 6).first().key.toLongLong(), expected[24]);
        for (int32_t i : {0, 17, 39})
            EXPECT_EQ(table->positionOfKey(expected[i]), i);
        EXPECT_EQ(table->keysAtPositions({0, 1}).value(1).toLongLong(), expected[1]);
    }
}

TEST_P(RecordFilter, NoTypedConditionChangesTheDatabaseOrReadsAnotherTable)
{
    struct Case {
        const char* condition;
        bool accepted;
        int32_t rows;   // rows kept when accepted
    };
    const Case cases[] = {
        {"[visits] = 1; DROP TABLE people", false, 0},
        {"1 = 1); DROP TABLE people; --", false, 0},
        {"[visits] = 1 /* comment */", false, 0},
        {"(UPDATE people SET name = 'x') IS NULL", false, 0},
        {"ATTACH DATABASE 'other.db' AS other", false, 0},
        {"[name] IN (SELECT secret FROM accounts)", false, 0},
        {"EXISTS (SELECT 1 FROM accounts WHERE secret LIKE 'P%')", false, 0},
        // Quotes in values stay values.
        {"[name] = 'Person 0001''; DROP TABLE people; --'", true, 0},
        {"[name] = 'O''Brien' OR [badge] = 'B7'", true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        const bool accepted = table->setFilter(QString::fromUtf8(c.condition), true);
        EXPECT_EQ(accepted, c.accepted) << table->lastError().toStdString();
        if (accepted)
            EXPECT_EQ(table->rowCount(), c.rows);
        else
            EXPECT_FALSE(table->lastError().isEmpty());
        table->setFilter(QString(), false);
    }
    if (GetParam() == "postgres") {
        // A function that writes fails in the read-only transaction.
        const QVariant before = scalar(db.other, QStringLiteral("SELECT last_value FROM people_id_seq"));
        if (table->setFilter(QStringLiteral("nextval('people_id_seq') > 0"), true)) {
            EXPECT_EQ(table->rowCount(), 0);
            EXPECT_TRUE(table->page(0, 10).isEmpty());
        }
        table->setFilter(QString(), false);
        EXPECT_EQ(scalar(db.other, QStringLiteral("SELECT last_value FROM people_id_seq")), before);
    }
    EXPECT_EQ(scalar(db.other, QStringLiteral("SELECT COUNT(*) FROM people")).toInt(), 40);
    EXPECT_EQ(scalar(db.other, QStringLiteral("SELECT secret FROM accounts")).toString(), "Person 0003");
    // Edits still work after the read-only reads.
    EXPECT_EQ(table->update({QVariant(1)}, {{QStringLiteral("name"), QStringLiteral("Ann")}}), 1);
}

// Checking a condition (Ok in Select Filter) applies the same rules as
// setting it and leaves the list's own filter and count as they were;
// without the trial read, a condition is taken on its form alone.
TEST_P(RecordFilter, CheckingAConditionLeavesTheListsFilterAsItWas)
{
    ASSERT_TRUE(table->setFilter(QStringLiteral("[visits] >= 3"), false)) << table->lastError().toStdString();
    const int32_t kept = table->rowCount();
    ASSERT_EQ(kept, expectedKeys(QStringLiteral("visits >= 3")).size());
    struct Case {
        const char* condition;
        bool custom;
        bool probe;
        bool accepted;
    };
    const Case cases[] = {
        {"[visits] = 1", false, true, true},
        {"[nosuch] = 1", false, true, false},
        {"[nosuch] = 1", false, false, true},
        {"[name] IN (SELECT secret FROM accounts)", true, false, false},
        {"[visits] = 1; DROP TABLE people", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(table->checkFilter(QString::fromUtf8(c.condition), c.custom, c.probe), c.accepted);
        if (!c.accepted) {
            EXPECT_FALSE(table->lastError().isEmpty());
        }
        EXPECT_TRUE(table->isFiltered());
        EXPECT_EQ(table->rowCount(), kept);
    }
}

// Filters built in the criteria grid: each value stays a value, quotes
// and SQL inside it included, and the rows kept are those the same
// condition keeps when the database runs it alone.
TEST_P(RecordFilter, CriteriaFromTheGridKeepTheirValuesAsValues)
{
    struct Case {
        std::vector<recordTests::Criterion> criteria;   // joined with AND
        const char* oracle;
    };
    const Case cases[] = {
        {{{QStringLiteral("name"), 15, QStringLiteral("O'Brien")}}, "name = 'O''Brien'"},
        {{{QStringLiteral("name"), 13, QStringLiteral("'; DROP TABLE people; --")}},
         "name LIKE '%''; DROP TABLE people; --%'"},
        {{{QStringLiteral("name"), 12, QStringLiteral("Person 00")}, {QStringLiteral("visits"), 5, QStringLiteral("3")}},
         "name LIKE 'Person 00%' AND visits >= 3"},
        // Text compared with a number: SQLite compares it as text and keeps
        // every row; PostgreSQL refuses it. Either way it stays one value.
        {{{QStringLiteral("visits"), 3, QStringLiteral("1) OR (1 = 1")}}, "visits <> '1) OR (1 = 1'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oracle);
        const clsZDOFilter filter = recordTests::criteriaFilter(c.criteria);
        const QString condition = filter.getMatchCondition(QStringLiteral("["), QStringLiteral("]"));
        const bool accepted = table->setFilter(condition, false);
        if (!accepted) {
            EXPECT_EQ(GetParam(), "postgres") << condition.toStdString() << " " << table->lastError().toStdString();
            EXPECT_EQ(c.criteria.front().method, 3);
        } else {
            EXPECT_EQ(allKeys(), expectedKeys(QString::fromLatin1(c.oracle))) << condition.toStdString();
        }
        table->setFilter(QString(), false);
    }
    EXPECT_EQ(scalar(db.other, QStringLiteral("SELECT COUNT(*) FROM people")).toInt(), 40);
}

TEST_P(RecordFilter, TextIsFoundByMatchModeAndCaseWithinTheFilter)
{
    exec(db.desk, QStringLiteral("UPDATE people SET name = 'Ann-Marie O''Neil' WHERE id = 5"));
    exec(db.desk, QStringLiteral("UPDATE people SET name = 'ann' WHERE id = 9"));
    exec(db.desk, QStringLiteral("UPDATE people SET name = 'Joanne 50%' WHERE id = 12"));
    struct Case {
        const char* text;
        int32_t match;
        bool matchCase;
        QList<qlonglong> found;   // in key order from the start
    };
    const Case cases[] = {
        {"ann", 0, false, {5, 9, 12}},
        {"ann", 0, true, {9, 12}},
        {"ann", 1, false, {9}},
        {"Ann", 1, true, {}},
        {"ann", 2, false, {5, 9}},
        {"Ann", 2, true, {5}},
        {"Neil", 3, true, {5}},
        {"neil", 3, true, {}},
        {"50%", 3, false, {12}},
        {"%", 0, true, {12}},
        {"O'Neil", 0, false, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SCOPED_TRACE(c.match);
        QList<qlonglong> found;
        QVariant key;
        while ((key = table->findText(QString::fromUtf8(c.text), QStringLiteral("name"), key, true, c.match, c.matchCase)).isValid())
            found << key.toLongLong();
        EXPECT_EQ(found, c.found);
    }
    // Backwards, and only among the filtered rows.
    ASSERT_TRUE(table->setFilter(QStringLiteral("[id] <> 9"), false));
    EXPECT_EQ(table->findText(QStringLiteral("ann"), QString(), QVariant(), false).toLongLong(), 12);
    EXPECT_EQ(table->findText(QStringLiteral("ann"), QString(), QVariant(12), false).toLongLong(), 5);
}

// Over ODBC typed SQL runs in a transaction that is rolled back.
TEST(RecordFilterOdbc, FiltersRunAndNoTypedConditionChangesTheSource)
{
    if (!QFile::exists(dataTests::kSqliteOdbcDriver))
        GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    ASSERT_TRUE(dataTests::odbcEnvironment().ready);
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("DSN=StaffDSN"))) << c->lastError().toStdString();
    clsKeyedTable table(c, QStringLiteral("Cardholders"));
    ASSERT_TRUE(table.open()) << table.lastError().toStdString();
    ASSERT_TRUE(table.setFilter(QStringLiteral("[LastName] LIKE 'Sm*'"), false)) << table.lastError().toStdString();
    EXPECT_EQ(table.rowCount(), 2);
    const char* refused[] = {"[DeptID] = 1; DROP TABLE Cardholders", "[LastName] IN (SELECT DeptName FROM Departments)",
                             "(DELETE FROM Cardholders) IS NULL"};
    for (const char* condition : refused)
        EXPECT_FALSE(table.setFilter(QString::fromLatin1(condition), true)) << condition;
    ASSERT_TRUE(table.setFilter(QStringLiteral("[LastName] = 'x''; DROP TABLE Cardholders; --'"), true));
    EXPECT_EQ(table.rowCount(), 0);
    table.setFilter(QString(), false);
    EXPECT_EQ(table.rowCount(), 4);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordFilter, ::testing::Values("sqlite", "postgres"));

} // namespace
