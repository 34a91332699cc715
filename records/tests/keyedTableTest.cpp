// Pages read by key against the plain ordered query, finds with bound
// values, and writes by key, on SQLite and on PostgreSQL.
#include "records/tests/recordTestSupport.h"

#include "data/tests/odbcEnvironment.h"
#include "platform/ado/adoRecordset.h"
#include "platform/ado/adoSchema.h"
#include "testsupport/thawLater.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"
#include "testsupport/waitFor.h"

#include <QElapsedTimer>
#include <map>

using recordTests::exec;
using recordTests::PeopleDatabase;
using recordTests::scalar;

namespace {

class KeyedTable : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        QString why;
        if (!db.open(GetParam(), 103, &why)) {
            if (db.skipped)
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
        table = std::make_unique<clsKeyedTable>(db.desk, QStringLiteral("people"));
        ASSERT_TRUE(table->open()) << table->lastError().toStdString();
    }

    // The keys of a page as the plain ordered query gives them, of the rows
    // the where clause (empty: all) keeps.
    QList<QVariant> expectedKeys(const QString& orderBy, int32_t page, int32_t size, const QString& where = QString())
    {
        QList<QVariant> keys;
        QSqlQuery q(db.desk->database());
        q.exec(QStringLiteral("SELECT id FROM people %1 ORDER BY %2 LIMIT %3 OFFSET %4")
                   .arg(where, orderBy)
                   .arg(size)
                   .arg(page * size));
        while (q.next())
            keys << q.value(0).toLongLong();
        return keys;
    }

    // Runs "INSERT ... SELECT ..." (without its FROM) over i = 1..count.
    void insertNumbered(const QString& insertSelect, int count)
    {
        exec(db.desk, GetParam() == "postgres"
                          ? insertSelect + QStringLiteral("FROM generate_series(1, %1) AS n(i)").arg(count)
                          : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                                    .arg(count)
                                + insertSelect + QStringLiteral("FROM n"));
    }

    // An order of the large-table jumps: the table's sort and filter, and
    // the where and order by clauses of the plain query that gives the same.
    struct OrderCase {
        bool descending;
        QString filter;
        QString where;
        QString orderBy;
    };

    static QList<QVariant> keysOf(const QList<clsKeyedTable::Row>& rows)
    {
        QList<QVariant> keys;
        for (const auto& r : rows)
            keys << r.key.toLongLong();
        return keys;
    }

    PeopleDatabase db;
    std::unique_ptr<clsKeyedTable> table;
};

TEST_P(KeyedTable, PagesInAnyOrderOfVisitMatchTheOrderedQuery)
{
    struct Case {
        QString sortColumn;
        bool descending;
        QString orderBy;
    };
    const Case cases[] = {
        {QString(), false, QStringLiteral("id")},
        {QString(), true, QStringLiteral("id DESC")},
        {QStringLiteral("visits"), false, QStringLiteral("visits, id")},
        {QStringLiteral("name"), true, QStringLiteral("name DESC, id DESC")},
    };
    // Jumps, the last page first, then neighbours both ways.
    const int32_t visits[] = {10, 0, 5, 4, 6, 9, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderBy.toStdString());
        table->setSort(c.sortColumn, c.descending);
        EXPECT_EQ(table->pageCount(10), 11);
        for (int32_t page : visits) {
            SCOPED_TRACE(page);
            EXPECT_EQ(keysOf(table->page(page, 10)), expectedKeys(c.orderBy, page, 10));
        }
        EXPECT_TRUE(table->page(11, 10).isEmpty());
        // Every row's position agrees with where its page put it.
        const auto rows = table->page(4, 10);
        for (int i = 0; i < rows.size(); ++i)
            EXPECT_EQ(table->positionOfKey(rows[i].key), 40 + i);
    }
}

// Paging through many pages keeps the starts of a few of them only: pages
// far behind, whose starts were let go, are found again from a start kept
// before them, in every order, repeated values and NULLs among them.
TEST_P(KeyedTable, PagesLongLeftBehindAreFoundAgain)
{
    ASSERT_TRUE(db.desk->beginTransaction());
    for (int i = 0; i < 800; ++i)
        exec(db.desk, QStringLiteral("INSERT INTO people (name, badge, visits) VALUES (?, ?, ?)"),
             {i % 9 == 0 ? QVariant() : QVariant(QStringLiteral("r%1").arg(i % 40)), QStringLiteral("B%1").arg(i), i % 6});
    ASSERT_TRUE(db.desk->commitTransaction());
    table->refresh();
    struct Case {
        QString sortColumn;
        bool descending;
        QString orderBy;
    };
    const bool pg = GetParam() == "postgres";
    const QString nulls = pg ? QStringLiteral(" NULLS LAST") : QString();
    const Case cases[] = {
        {QString(), false, QStringLiteral("id")},
        {QStringLiteral("visits"), true, QStringLiteral("visits DESC, id DESC")},
        {QStringLiteral("name"), false, table->sortExpression(QStringLiteral("name")) + nulls + QStringLiteral(", id")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderBy.toStdString());
        table->setSort(c.sortColumn, c.descending);
        const int32_t pages = table->pageCount(1);
        ASSERT_GT(pages, 600);
        for (int32_t page = 0; page < pages; ++page)
            ASSERT_EQ(keysOf(table->page(page, 1)), expectedKeys(c.orderBy, page, 1)) << page;
        for (int32_t page : {5, 130, 64, 300, 1, 299, 600})
            EXPECT_EQ(keysOf(table->page(page, 1)), expectedKeys(c.orderBy, page, 1)) << page;
    }
}

// A page read keeps only where the next page starts: the values it hands
// out (photos among them) are the caller's alone, not kept by the table
// while the user browses on.
TEST_P(KeyedTable, APageReadKeepsNoneOfItsValues)
{
    const qsizetype name = table->columns().indexOf(QStringLiteral("name"));
    ASSERT_GE(name, 0);
    for (const int32_t page : {0, 1, 2, 50}) {
        QList<clsKeyedTable::Row> rows = table->page(page, 1);
        ASSERT_EQ(rows.size(), 1);
        QString value = rows.first().values.at(name).toString();
        ASSERT_FALSE(value.isEmpty());
        rows.clear();
        EXPECT_TRUE(value.isDetached()) << "page " << page;
    }
}

TEST_P(KeyedTable, NullsInTheSortColumnKeepTheirPlace)
{
    exec(db.desk, QStringLiteral("UPDATE people SET badge = NULL WHERE id % 10 = 3"));
    table->refresh();
    const bool pg = GetParam() == "postgres";
    table->setSort(QStringLiteral("badge"), false);
    const auto rows = table->page(0, 200);
    ASSERT_EQ(rows.size(), 103);
    for (int i = 0; i < rows.size(); ++i)
        ASSERT_EQ(table->positionOfKey(rows[i].key), i) << "row " << i << (pg ? " pg" : " sqlite");
}

TEST_P(KeyedTable, FindsUseTheValueAsDataNeverAsSql)
{
    exec(db.desk, QStringLiteral("UPDATE people SET badge = ?, name = ? WHERE id = 50"),
         {QStringLiteral("X' OR '1'='1"), QStringLiteral("Ann 100%_sure")});
    table->refresh();
    EXPECT_EQ(table->findEqual(QStringLiteral("badge"), QStringLiteral("X' OR '1'='1")).toLongLong(), 50);
    EXPECT_FALSE(table->findEqual(QStringLiteral("badge"), QStringLiteral("' OR 1=1 --")).isValid());
    EXPECT_FALSE(table->findEqual(QStringLiteral("no such column"), QStringLiteral("B1")).isValid());
    // LIKE's wildcards in the text are plain characters.
    EXPECT_EQ(table->findText(QStringLiteral("100%_s"), QString(), QVariant(), true).toLongLong(), 50);
    EXPECT_FALSE(table->findText(QStringLiteral("1_0%"), QStringLiteral("name"), QVariant(), true).isValid());
    // Forward and backward from a record, case ignored.
    EXPECT_EQ(table->findText(QStringLiteral("person 001"), QStringLiteral("name"), QVariant(10LL), true).toLongLong(), 11);
    EXPECT_EQ(table->findText(QStringLiteral("person 001"), QStringLiteral("name"), QVariant(15LL), false).toLongLong(), 14);
    EXPECT_FALSE(table->findText(QStringLiteral("person 001"), QStringLiteral("name"), QVariant(19LL), true).isValid());
    // In another order the next match is the next one in that order.
    table->setSort(QStringLiteral("name"), true);
    EXPECT_EQ(table->findText(QStringLiteral("person 001"), QStringLiteral("name"), QVariant(15LL), true).toLongLong(), 14);
    EXPECT_EQ(table->findText(QStringLiteral("person 001"), QString(), QVariant(), false).toLongLong(), 10);
}

// A filter whose text functions would build a huge text for every row
// (here 16 million characters, then 64 billion) is refused before it
// reaches the engine, saying so in the user's language, and the filter
// before it stays; a replacement of the usual kind filters.
TEST_P(KeyedTable, AFilterThatWouldBuildAHugeTextForEveryRowIsRefusedBeforeItRuns)
{
    ASSERT_TRUE(table->setFilter(QStringLiteral("[visits] <> 2"), false)) << table->lastError().toStdString();
    const int32_t kept = table->rowCount();
    ASSERT_GT(kept, 0);
    const QString refused = modCatalogue::text(modZDOTexts::key::conditionBuildsTooLong,
                                               {QStringLiteral("REPLACE"), QStringLiteral("100000")});
    for (const QString& huge :
         {QStringLiteral("LENGTH(REPLACE(LPAD('a', 4000, 'a'), 'a', LPAD('b', 4000, 'b'))) > 0"),
          QStringLiteral("LENGTH(REPLACE(REPLACE(LPAD('a', 4000, 'a'), 'a', LPAD('b', 4000, 'b')), 'b', "
                         "LPAD('c', 4000, 'c'))) > 0")}) {
        SCOPED_TRACE(huge.toStdString());
        for (const bool custom : {false, true}) {
            EXPECT_FALSE(table->setFilter(huge, custom));
            EXPECT_EQ(table->lastError(), refused);
            EXPECT_EQ(table->rowCount(), kept);
        }
    }
    ASSERT_TRUE(table->setFilter(QStringLiteral("REPLACE([badge], 'B', 'Badge ') = 'Badge 17'"), false))
        << table->lastError().toStdString();
    EXPECT_EQ(table->rowCount(), 1);
}

TEST_P(KeyedTable, WritesActOnTheKeysGivenWhateverAnotherDeskDid)
{
    // Another desk deletes and inserts rows after this desk read its page.
    const auto before = table->page(0, 10);
    exec(db.other, QStringLiteral("DELETE FROM people WHERE id IN (1, 2)"));
    exec(db.other, QStringLiteral("INSERT INTO people (name) VALUES ('Late'), ('Later')"));
    const QList<QVariant> chosen{before[4].key, before[7].key, QVariant(2LL)};
    EXPECT_EQ(table->update(chosen, {{QStringLiteral("badge"), QStringLiteral("NEW")}}), 2);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE badge = 'NEW'")).toInt(), 2);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT MIN(id) + MAX(id) FROM people WHERE badge = 'NEW'")).toInt(), 5 + 8);

    EXPECT_EQ(table->remove({before[4].key, before[7].key}), 2);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people")).toInt(), 103 - 2 + 2 - 2);
    EXPECT_FALSE(scalar(db.desk, QStringLiteral("SELECT id FROM people WHERE id IN (5, 8)")).isValid());

    // The new row's key comes back from the insert, not from a position.
    const QVariant key = table->insert({{QStringLiteral("name"), QStringLiteral("Zed")}});
    ASSERT_TRUE(key.isValid()) << table->lastError().toStdString();
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT name FROM people WHERE id = ?"), {key}).toString(), "Zed");
    EXPECT_EQ(table->rowCount(), 102);
}

TEST_P(KeyedTable, AFailedWriteOfSeveralRecordsWritesNone)
{
    const auto rows = table->page(0, 3);
    // A text too long for PostgreSQL's column, a value of the wrong type for
    // SQLite's strict check: the second record fails.
    if (GetParam() == "sqlite") {
        exec(db.desk, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON people WHEN NEW.id = 2 "
                                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else {
        exec(db.desk, QStringLiteral("ALTER TABLE people ADD CONSTRAINT short_badge CHECK (id <> 2 OR badge IS NULL OR badge <> 'X')"));
    }
    EXPECT_EQ(table->update({rows[0].key, rows[1].key, rows[2].key}, {{QStringLiteral("badge"), QStringLiteral("X")}}), -1);
    EXPECT_FALSE(table->lastError().isEmpty());
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE badge = 'X'")).toInt(), 0);
}

// A large table in an order no index of its serves (its text column has an
// ordinary index, which does not give the order without regard to case;
// its number column none): every page, jumped to or neighbouring, and
// every position agree with the plain ordered query. The order's keys are
// listed once: a row another desk deletes afterwards is left out of its
// page until the list is read again, and a row added through the table
// takes its place in the order at once.
TEST_P(KeyedTable, ALargeTableInAnOrderNoIndexServesPagesAsTheOrderedQuery)
{
    const bool pg = GetParam() == "postgres";
    const QString rows = QStringLiteral(
        "INSERT INTO people (name, badge, visits) SELECT CASE WHEN i % 17 = 0 THEN NULL WHEN i % 2 = 0 "
        "THEN 'alpha ' || (i * 7919 % 10500) ELSE 'Alpha ' || (i * 7919 % 10500) END, 'B' || i, i % 5 ");
    insertNumbered(rows, 10500);
    exec(db.desk, QStringLiteral("CREATE INDEX people_name_plain ON people (name)"));
    table->refresh();
    const QString name = table->sortExpression(QStringLiteral("name"));
    struct Case {
        QString sortColumn;
        bool descending;
        QString orderBy;
    };
    const Case cases[] = {
        {QStringLiteral("name"), false, name + QStringLiteral(", id")},
        {QStringLiteral("name"), true, name + QStringLiteral(" DESC, id DESC")},
        {QStringLiteral("visits"), false, QStringLiteral("visits, id")},
    };
    constexpr int32_t kSize = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderBy.toStdString());
        table->setSort(c.sortColumn, c.descending);
        const int32_t pages = table->pageCount(kSize);
        ASSERT_EQ(pages, (10603 + kSize - 1) / kSize);
        // The first page, shown from the ordered query before the order's
        // keys are listed, and the pages read while they are being listed
        // are the same as once they are.
        for (int32_t page : {0, pages / 2, pages - 1, 1, 300, 299, 301, pages - 2, 0})
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(c.orderBy, page, kSize)) << page;
        WAIT_FOR_TRUE(!table->orderListingPending());
        for (int32_t page : {pages / 2 + 3, 7, pages - 1, 302, 0})
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(c.orderBy, page, kSize)) << page;
        const auto shown = table->page(300, kSize);
        for (int i = 0; i < shown.size(); ++i)
            EXPECT_EQ(table->positionOfKey(shown[i].key), 300 * kSize + i);
        QList<QVariant> picked;
        for (const QVariant& k : table->keysAtPositions({6000, 6001, 9000}))
            picked << k.toLongLong();
        EXPECT_EQ(picked, (expectedKeys(c.orderBy, 3000, 2) + expectedKeys(c.orderBy, 9000, 1)));
    }

    const QList<clsKeyedTable::Row> shown = table->page(300, kSize);
    exec(db.other, QStringLiteral("DELETE FROM people WHERE id = ?"), {shown.at(7).key});
    EXPECT_EQ(table->page(300, kSize).size(), kSize - 1);
    table->refresh();
    EXPECT_EQ(keysOf(table->page(300, kSize)), expectedKeys(QStringLiteral("visits, id"), 300, kSize));

    table->setSort(QStringLiteral("name"), false);
    ASSERT_FALSE(table->page(10, kSize).isEmpty());
    const QVariant added = table->insert({{QStringLiteral("name"), QStringLiteral("ALPHA 5000x")}});
    ASSERT_TRUE(added.isValid()) << table->lastError().toStdString();
    const int32_t before = scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE %1 < %2")
                                               .arg(name, pg ? QStringLiteral("LOWER('ALPHA 5000x')")
                                                             : QStringLiteral("'ALPHA 5000x'")))
                               .toInt()
        + (pg ? 0 : scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE name IS NULL")).toInt());
    EXPECT_EQ(table->positionOfKey(added), before);
    EXPECT_EQ(table->rowCount(), 10603 - 1 + 1);
}

// The keys of a large table's order (none of its indexes serves it),
// filtered by a bound value, are listed on a thread of their own while
// pages are read (on a server through a connection of their own): the
// pages while they are being listed and once they are are the ordered
// query's; a change of order while they are being listed drops that list
// (on a server its connection goes) and lists the new order's; and a table
// closed while its keys are being listed lets that go too.
TEST_P(KeyedTable, AnOrdersKeysAreListedBesideThePagesAndGoWithTheOrder)
{
    const bool pg = GetParam() == "postgres";
    const QString rows = QStringLiteral(
        "INSERT INTO people (name, badge, visits) SELECT CASE WHEN i % 3 = 0 THEN 'Kim ' ELSE 'kim ' END "
        "|| (i * 7919 % 150000), 'B' || i, i % 5 ");
    insertNumbered(rows, 150000);
    if (pg)
        exec(db.desk, QStringLiteral("ANALYZE people"));
    table->refresh();
    ASSERT_TRUE(table->setFilter(QStringLiteral("[visits] <> 2"), false)) << table->lastError().toStdString();
    const QString where = QStringLiteral("WHERE visits <> 2");
    const QString name = table->sortExpression(QStringLiteral("name"));
    // The sessions of the server's cursors (the query they last ran names
    // the cursor).
    const auto listingSessions = [&] {
        return scalar(db.other, QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                               "AND query LIKE '%quillory_walk%' AND pid <> pg_backend_pid()"))
            .toInt();
    };
    if (pg)
        WAIT_FOR_EQ(listingSessions(), 0);
    constexpr int32_t kSize = 25;
    // The pages each order should show, read before the table is given the
    // order: each read sorts the whole table, and read between the table's
    // pages they would leave its list the time to be written whole before
    // it is looked at (on a busy machine it was).
    using Pages = std::map<int32_t, QList<QVariant>>;
    const auto expectedPages = [&](const QString& orderBy, std::initializer_list<int32_t> pages) {
        Pages keys;
        for (const int32_t page : pages)
            keys[page] = expectedKeys(orderBy, page, kSize, where);
        return keys;
    };
    const auto samePages = [&](const Pages& expected, std::initializer_list<int32_t> pages) {
        for (const int32_t page : pages)
            ASSERT_EQ(keysOf(table->page(page, kSize)), expected.at(page)) << page;
    };

    const Pages ascending = expectedPages(name + QStringLiteral(", id"), {0, 1, 2, 3000});
    table->setSort(QStringLiteral("name"), false);
    samePages(ascending, {0, 1});
    ASSERT_TRUE(table->orderListingPending());
    samePages(ascending, {2, 3000, 1});

    // The other way round while the list is being written.
    const Pages descending = expectedPages(name + QStringLiteral(" DESC, id DESC"), {0, 1, 2, 3, 4000, 4799});
    table->setSort(QStringLiteral("name"), true);
    EXPECT_FALSE(table->orderListingPending());
    if (pg)
        WAIT_FOR_EQ(listingSessions(), 0);
    samePages(descending, {0, 1});
    ASSERT_TRUE(table->orderListingPending());
    samePages(descending, {4000, 2});
    WAIT_FOR_TRUE(!table->orderListingPending());
    samePages(descending, {4000, 2, 3, 0, 4799});
    const auto shown = table->page(1234, kSize);
    ASSERT_EQ(shown.size(), kSize);
    EXPECT_EQ(table->positionOfKey(shown.at(5).key), 1234 * kSize + 5);
    EXPECT_EQ(table->rowCount(), scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people ") + where).toInt());
    if (pg)
        WAIT_FOR_EQ(listingSessions(), 0);

    // Closed while the list is being written.
    table->setSort(QStringLiteral("name"), false);
    samePages(ascending, {0, 1});
    ASSERT_TRUE(table->orderListingPending());
    table.reset();
    if (pg)
        WAIT_FOR_EQ(listingSessions(), 0);
}

// In key order a large table's jumps count off from keys sampled once, on
// the event loop after the first far jump: the pages are the ordered
// query's, both ways and filtered, while the sampling has not run (each
// jump counted off by the engine) and once it has, and after rows are
// deleted and added through the table (the sample made anew) a jump to a
// page never read lands on the rows now there.
TEST_P(KeyedTable, ALargeTableInKeyOrderJumpsToThePagesOfTheOrderedQuery)
{
    const bool pg = GetParam() == "postgres";
    const QString rows = QStringLiteral("INSERT INTO people (name, badge, visits) SELECT 'Many ' || i, 'M' || i, i % 5 ");
    // More keys sampled (one every 32 rows) than the sampling reads in one
    // piece (512), so the walk goes on from where a piece stopped.
    insertNumbered(rows, 24000);
    // Keys with gaps: a page's keys are not its place.
    exec(db.desk, QStringLiteral("DELETE FROM people WHERE id % 7 = 3"));
    table->refresh();
    const OrderCase cases[] = {
        {false, QString(), QString(), QStringLiteral("id")},
        {true, QString(), QString(), QStringLiteral("id DESC")},
        {false, QStringLiteral("[visits] <> 2"), QStringLiteral("WHERE visits <> 2"), QStringLiteral("id")},
    };
    constexpr int32_t kSize = 25;
    const auto jumps = [&](const OrderCase& c) {
        const int32_t pages = table->pageCount(kSize);
        ASSERT_GT(pages, 300);
        for (int32_t page : {pages / 2, 3, pages - 2, 200, 90, 91, 89, 250, 1})
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(c.orderBy, page, kSize, c.where)) << page;
        // No event loop has run: the sampling set going by the first jump
        // is still to come (the filtered rows are too few to be sampled).
        if (c.filter.isEmpty())
            ASSERT_TRUE(table->orderSamplingPending());
        WAIT_FOR_TRUE(!table->orderSamplingPending());
        for (int32_t page : {pages / 2 + 13, 17, pages - 20, 230, 120, 121, 119, 280, 40})
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(c.orderBy, page, kSize, c.where)) << page;
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.orderBy.toStdString() + " " + c.where.toStdString());
        ASSERT_TRUE(table->setFilter(c.filter, false)) << table->lastError().toStdString();
        table->setSort(QString(), c.descending);
        jumps(c);
    }

    ASSERT_TRUE(table->setFilter(QString(), false));
    table->setSort(QString(), false);
    ASSERT_FALSE(table->page(200, kSize).isEmpty());
    // Rows of the first pages deleted, and rows added at the end, which in
    // descending order come first.
    QList<QVariant> gone;
    for (const auto& r : table->page(2, kSize) + table->page(5, kSize))
        gone << r.key;
    ASSERT_EQ(table->remove(gone), 2 * kSize);
    for (const OrderCase& c : {cases[0], cases[1]}) {
        SCOPED_TRACE(c.orderBy.toStdString());
        table->setSort(QString(), c.descending);
        jumps(c);
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(table->insert({{QStringLiteral("name"), QStringLiteral("Added %1").arg(i)}}).isValid())
                << table->lastError().toStdString();
        jumps(c);
    }
}

// Ordered by a column an index serves, a large table's jumps count off
// from rows sampled once over each side of the column's NULLs (first jumps
// on a list sorted anew before the sampling ran, the pages after once it
// has): pages never
// read, on either side of the NULLs and across them, are the ordered
// query's in both directions (NULLs first one way, last the other, as each
// engine sorts them), filtered, and after rows were deleted and added
// through the table.
TEST_P(KeyedTable, ALargeTableInAnOrderAnIndexServesJumpsToThePagesOfTheOrderedQuery)
{
    const bool pg = GetParam() == "postgres";
    const QString rows = QStringLiteral("INSERT INTO people (name, badge, visits) SELECT 'Many ' || i, 'M' || i, "
                                        "CASE WHEN i % 11 = 0 THEN NULL ELSE i * 7919 % 53 END ");
    insertNumbered(rows, 12000);
    exec(db.desk, QStringLiteral("CREATE INDEX people_visits ON people (visits)"));
    if (pg)
        exec(db.desk, QStringLiteral("ANALYZE people"));
    table->refresh();
    const OrderCase cases[] = {
        {false, QString(), QString(), QStringLiteral("visits, id")},
        {true, QString(), QString(), QStringLiteral("visits DESC, id DESC")},
        {false, QStringLiteral("[visits] <> 7 OR [visits] IS NULL"), QStringLiteral("WHERE visits <> 7 OR visits IS NULL"),
         QStringLiteral("visits, id")},
    };
    constexpr int32_t kSize = 25;
    const auto jumps = [&](const OrderCase& c) {
        const int32_t pages = table->pageCount(kSize);
        ASSERT_GT(pages, 300);
        // The pages about the place where the NULLs meet the values.
        const int32_t nulls =
            scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people %1").arg(c.where.isEmpty() ? QStringLiteral("WHERE visits IS NULL") : c.where + QStringLiteral(" AND visits IS NULL"))).toInt();
        const bool nullsFirst = pg == c.descending;
        const int32_t meet = (nullsFirst ? nulls : table->rowCount() - nulls) / kSize;
        // Each jump on a list sorted anew, so none is near a page read
        // before it; then pages read after another, far and near.
        for (int32_t page : {pages / 2, meet - 1, meet, meet + 1, 3, pages - 2, 200}) {
            table->setSort(QStringLiteral("visits"), c.descending);
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(c.orderBy, page, kSize, c.where)) << page;
        }
        WAIT_FOR_TRUE(!table->orderSamplingPending());
        for (int32_t page : {meet - 3, meet + 2, meet, 90, 91, 89, 250, 1, meet + 40})
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(c.orderBy, page, kSize, c.where)) << page;
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.orderBy.toStdString() + " " + c.where.toStdString());
        ASSERT_TRUE(table->setFilter(c.filter, false)) << table->lastError().toStdString();
        table->setSort(QStringLiteral("visits"), c.descending);
        jumps(c);
    }

    ASSERT_TRUE(table->setFilter(QString(), false));
    table->setSort(QStringLiteral("visits"), false);
    ASSERT_FALSE(table->page(200, kSize).isEmpty());
    QList<QVariant> gone;
    for (const auto& r : table->page(2, kSize) + table->page(300, kSize))
        gone << r.key;
    ASSERT_EQ(table->remove(gone), 2 * kSize);
    for (const OrderCase& c : {cases[0], cases[1]}) {
        SCOPED_TRACE(c.orderBy.toStdString());
        table->setSort(QStringLiteral("visits"), c.descending);
        jumps(c);
        for (int i = 0; i < 30; ++i)
            ASSERT_TRUE(table->insert({{QStringLiteral("visits"), i % 3 == 0 ? QVariant() : QVariant(i)}}).isValid())
                << table->lastError().toStdString();
        jumps(c);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KeyedTable, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

// A server that stops answering (SIGSTOP) while a large table's keys are
// being listed from it: a change of order does not wait on the server for
// the list it drops (whose connection's wait is bounded by 30 s here, far
// longer than the change may take), and once the server answers again the
// new order's pages are read.
TEST(KeyedTableOnAFrozenServer, AnOrderChangedWhileItsKeysAreListedDoesNotWaitOnTheServer)
{
    TempPostgres pg(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto desk = std::make_shared<ado::Connection>();
    ASSERT_TRUE(desk->open(pg.connectionString() + QStringLiteral(";Round Trip Timeout=30")))
        << desk->lastError().toStdString();
    exec(desk, QStringLiteral("CREATE TABLE people (id SERIAL PRIMARY KEY, name VARCHAR(40))"));
    exec(desk, QStringLiteral("INSERT INTO people (name) SELECT 'Kim ' || (i::bigint * 7919 % 300000) FROM generate_series(1, 300000) AS n(i)"));
    clsKeyedTable table(desk, QStringLiteral("people"));
    ASSERT_TRUE(table.open()) << table.lastError().toStdString();
    table.setSort(QStringLiteral("name"), false);
    ASSERT_EQ(table.page(0, 25).size(), 25);
    ASSERT_EQ(table.page(1, 25).size(), 25);
    ASSERT_TRUE(table.orderListingPending());
    ASSERT_TRUE(pg.freeze());
    QElapsedTimer clock;
    clock.start();
    {
        const ThawLater watchdog(pg, 60000);
        table.setSort(QStringLiteral("name"), true);
        // Well before the thaw, which a sort waiting on the server would
        // need, with room for a busy machine.
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_FALSE(table.orderListingPending());
    }
    pg.thaw();
    const QList<clsKeyedTable::Row> last = table.page(0, 25);
    ASSERT_EQ(last.size(), 25);
    EXPECT_EQ(last.first().values.at(1).toString(),
              scalar(desk, QStringLiteral("SELECT name FROM people ORDER BY LOWER(name) DESC, id DESC LIMIT 1")).toString());
}

TEST(KeyedTableSetup, ATableWithoutAKeyOrOnAReadOnlySourceRefusesWrites)
{
    QTemporaryDir dir;
    const QString file = recordTests::newSqliteFile(dir, QStringLiteral("t.db"));
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=") + file));
    exec(c, QStringLiteral("CREATE TABLE loose (name TEXT)"));
    exec(c, QStringLiteral("INSERT INTO loose VALUES ('a'), ('b')"));
    clsKeyedTable loose(c, QStringLiteral("loose"));
    ASSERT_TRUE(loose.open());
    EXPECT_FALSE(loose.keyIsColumn());
    EXPECT_EQ(loose.remove({loose.page(0, 5).at(1).key}), 1);
    EXPECT_EQ(loose.rowCount(), 1);

    clsKeyedTable missing(c, QStringLiteral("nothing here"));
    EXPECT_FALSE(missing.open());
    EXPECT_FALSE(missing.lastError().isEmpty());

    auto ro = std::make_shared<ado::Connection>();
    ASSERT_TRUE(ro->open(QStringLiteral("Data Source=") + file + QStringLiteral(";Mode=Read")));
    clsKeyedTable readOnly(ro, QStringLiteral("loose"));
    ASSERT_TRUE(readOnly.open());
    EXPECT_EQ(readOnly.remove({readOnly.page(0, 5).at(0).key}), -1);
    EXPECT_FALSE(readOnly.insert({{QStringLiteral("name"), QStringLiteral("c")}}).isValid());
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM loose")).toInt(), 1);
}

// A server table without a key: the list numbers its rows in one fixed
// order over all columns, reads them only, and names each row as the
// session's recordset names it, whatever order either reads them in.
class KeylessServerTable : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        QString location;
        if (GetParam() == "postgres") {
            QString why;
            TempPostgres* server = recordTests::sharedServer(&why);
            if (!server)
                GTEST_SKIP() << why.toStdString();
            location = server->connectionString();
        } else {
            if (!QFile::exists(dataTests::kSqliteOdbcDriver) || !dataTests::odbcEnvironment().ready)
                GTEST_SKIP() << "no SQLite ODBC driver";
            ASSERT_TRUE(dataTests::runAll(dataTests::odbcEnvironment().database,
                                          {QStringLiteral("DROP TABLE IF EXISTS loose")}));
            location = QStringLiteral("DSN=CardsDSN");
        }
        c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(location)) << c->lastError().toStdString();
        exec(c, QStringLiteral("DROP TABLE IF EXISTS loose"));
        exec(c, QStringLiteral("CREATE TABLE loose (name VARCHAR(20), badge VARCHAR(20))"));
        // Out of order, one name twice, a NULL badge, two rows alike.
        exec(c, QStringLiteral("INSERT INTO loose VALUES ('Cy', 'b3'), ('Al', 'b1'), ('Bo', NULL), ('Al', 'b0'), "
                               "('Di', 'b4'), ('Bo', 'b2'), ('Di', 'b4')"));
    }

    static QStringList names(const QList<clsKeyedTable::Row>& rows)
    {
        QStringList out;
        for (const auto& r : rows)
            out << r.values.value(0).toString() + u'/' + r.values.value(1).toString();
        return out;
    }

    // The session's way of reading: a query over the table, rows named by
    // their identity; identity text to the row's values.
    QHash<QString, QString> sessionIdentities(const QString& sql)
    {
        ado::Recordset rs;
        EXPECT_TRUE(rs.open(c, sql, {}, QString(), QStringLiteral("loose"))) << rs.lastError().toStdString();
        EXPECT_TRUE(rs.hasRowIdentity());
        QHash<QString, QString> out;
        for (int p = 1; p <= rs.recordCount(); ++p) {
            rs.setAbsolutePosition(p);
            out.insert(rs.rowIdentity(p).toString(),
                       rs.value(QStringLiteral("name")).toString() + u'/' + rs.value(QStringLiteral("badge")).toString());
        }
        return out;
    }

    std::shared_ptr<ado::Connection> c;
};

TEST_P(KeylessServerTable, PagesByPlaceReadOnlyAndNamesRowsAsTheSessionDoes)
{
    clsKeyedTable table(c, QStringLiteral("loose"));
    ASSERT_TRUE(table.open()) << table.lastError().toStdString();
    EXPECT_TRUE(table.isNamedByPlace());
    EXPECT_FALSE(table.keyIsColumn());
    EXPECT_TRUE(table.isReadOnly());
    EXPECT_EQ(table.columns(), (QStringList{QStringLiteral("name"), QStringLiteral("badge")}));
    EXPECT_EQ(table.rowCount(), 7);
    // Unsorted, in the fixed order; paged, the pages join up.
    const bool pg = GetParam() == "postgres";
    const QStringList fixed = pg ? QStringList{"Al/b0", "Al/b1", "Bo/b2", "Bo/", "Cy/b3", "Di/b4", "Di/b4"}
                                 : QStringList{"Al/b0", "Al/b1", "Bo/", "Bo/b2", "Cy/b3", "Di/b4", "Di/b4"};
    EXPECT_EQ(names(table.page(0, 3)) + names(table.page(1, 3)) + names(table.page(2, 3)), fixed);
    EXPECT_EQ(names(table.page(2, 3)) + names(table.page(0, 3)), fixed.mid(6) + fixed.mid(0, 3));

    // Every row's list key is the identity the session's recordset gives
    // the row with those values, read in another order.
    const QHash<QString, QString> session = sessionIdentities(QStringLiteral("SELECT * FROM loose ORDER BY badge DESC"));
    ASSERT_EQ(session.size(), 7);
    for (const auto& row : table.page(0, 10))
        EXPECT_EQ(session.value(row.key.toString()), names({row}).first()) << row.key.toString().toStdString();

    // Sorted by a column, the keys stay the rows' own; positions and keys
    // at positions agree.
    table.setSort(QStringLiteral("name"), true);
    const QList<clsKeyedTable::Row> sorted = table.page(0, 10);
    ASSERT_EQ(sorted.size(), 7);
    EXPECT_EQ(sorted.first().values.value(0).toString(), QStringLiteral("Di"));
    for (const auto& row : sorted)
        EXPECT_EQ(session.value(row.key.toString()), names({row}).first());
    EXPECT_EQ(table.positionsOfKeys({sorted[4].key, sorted[1].key}), (QList<int32_t>{4, 1}));
    EXPECT_EQ(table.keysAtPositions({1, 4}), (QList<QVariant>{sorted[1].key, sorted[4].key}));
    EXPECT_EQ(table.findText(QStringLiteral("cy"), QString(), QVariant(), true), sorted[2].key);

    // Under a filter, both number the filter's rows.
    table.setSort(QString(), false);
    ASSERT_TRUE(table.setFilter(QStringLiteral("[name] <> 'Al'"), false)) << table.lastError().toStdString();
    const QHash<QString, QString> filtered = sessionIdentities(QStringLiteral("SELECT * FROM loose WHERE name <> 'Al'"));
    const QList<clsKeyedTable::Row> shown = table.page(0, 10);
    ASSERT_EQ(shown.size(), 5);
    for (const auto& row : shown)
        EXPECT_EQ(filtered.value(row.key.toString()), names({row}).first());

    // Nothing is written through the numbers.
    EXPECT_EQ(table.update({shown.first().key}, {{QStringLiteral("badge"), QStringLiteral("X")}}), -1);
    EXPECT_EQ(table.remove({shown.first().key}), -1);
    EXPECT_FALSE(table.insert({{QStringLiteral("name"), QStringLiteral("Ed")}}).isValid());
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM loose")).toInt(), 7);
    EXPECT_EQ(scalar(c, QStringLiteral("SELECT COUNT(*) FROM loose WHERE badge = 'X'")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, KeylessServerTable, ::testing::Values("postgres", "odbc"),
                         [](const auto& info) { return info.param; });

} // namespace

namespace {

// A custom join's rows: paged, filtered by either table's columns and
// named as the session's recordset names them, read-only.
TEST(KeyedJoin, PagesFiltersAndNamesJoinedRowsAsTheSessionDoes)
{
    QTemporaryDir dir;
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=") + recordTests::newSqliteFile(dir, QStringLiteral("j.db"))));
    exec(c, QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)"));
    exec(c, QStringLiteral("CREATE TABLE Badges (BadgeID INTEGER PRIMARY KEY, PersonID INTEGER, Code TEXT)"));
    exec(c, QStringLiteral("INSERT INTO People VALUES (1, 'Ana'), (2, 'Bo'), (3, 'Cy'), (4, 'Di')"));
    exec(c, QStringLiteral("INSERT INTO Badges (PersonID, Code) VALUES (4, 'D9'), (1, 'A7'), (4, 'D0'), (2, 'B8')"));
    const QStringList tables{QStringLiteral("People"), QStringLiteral("Badges")};
    clsKeyedTable join(c, QStringLiteral("$Join1"));
    join.setJoin(QStringLiteral("SELECT * FROM [People], [Badges] WHERE ([People].[ID] = [Badges].[PersonID])"), tables);
    ASSERT_TRUE(join.open()) << join.lastError().toStdString();
    EXPECT_TRUE(join.isReadOnly());
    EXPECT_EQ(join.rowCount(), 4);
    join.setSort(QStringLiteral("Code"), false);
    QStringList codes;
    for (int page = 0; page < 2; ++page)
        for (const auto& row : join.page(page, 3))
            codes << row.values.value(join.columns().indexOf(QStringLiteral("Code"))).toString();
    EXPECT_EQ(codes, (QStringList{"A7", "B8", "D0", "D9"}));

    ASSERT_TRUE(join.setFilter(QStringLiteral("[People].[Name] = 'Di'"), false)) << join.lastError().toStdString();
    const QList<clsKeyedTable::Row> di = join.page(0, 10);
    ASSERT_EQ(di.size(), 2);
    ado::Recordset rs;
    rs.setPlaceNumbering(ado::placeNumberingOver(*c, tables));
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM \"People\", \"Badges\" WHERE (\"People\".\"ID\" = "
                                          "\"Badges\".\"PersonID\") AND (\"People\".\"Name\" = 'Di') ORDER BY \"Code\" DESC"),
                        {}, QString(), QStringLiteral("$Join1")));
    ASSERT_TRUE(rs.hasRowIdentity());
    ASSERT_EQ(rs.recordCount(), 2);
    for (int p = 1; p <= 2; ++p) {
        rs.setAbsolutePosition(p);
        const QVariant key = rs.rowIdentity(p);
        const auto row = std::find_if(di.begin(), di.end(), [&](const auto& r) { return r.key.toString() == key.toString(); });
        ASSERT_NE(row, di.end()) << key.toString().toStdString();
        EXPECT_EQ(row->values.value(join.columns().indexOf(QStringLiteral("Code"))), rs.value(QStringLiteral("Code")));
    }
    EXPECT_EQ(join.remove({di.first().key}), -1);
    EXPECT_FALSE(join.setFilter(QStringLiteral("[Name] IN (SELECT Code FROM Badges)"), true));
}

} // namespace
