// End and far jumps straight after a header click on a large table sorted
// in an order no index serves: the order's keys are listed from the first
// page on, beside it, and the pages asked meanwhile, at either end, in the
// middle, partial or whole, are the plain ordered query's, on a SQLite
// file and on a PostgreSQL server.
#include "records/tests/recordTestSupport.h"

#include "testsupport/waitFor.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using recordTests::exec;
using recordTests::PeopleDatabase;

namespace {

class KeyedTableJumps : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        QString why;
        if (!db.open(GetParam(), 0, &why)) {
            if (db.skipped)
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
        // Names that repeat in both cases, in an order unlike the keys',
        // NULLs among them; one row more than a whole number of pages.
        const QString insert = QStringLiteral(
            "INSERT INTO people (name, badge, visits) SELECT CASE WHEN i % 23 = 0 THEN NULL WHEN i % 2 = 0 "
            "THEN 'lee ' || (i * 7919 % 60001) ELSE 'Lee ' || (i * 7919 % 60001) END, 'B' || i, i % 7 ");
        exec(db.desk, GetParam() == "postgres"
                          ? insert + QStringLiteral("FROM generate_series(1, %1) AS n(i)").arg(kRows)
                          : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                                    .arg(kRows)
                                + insert + QStringLiteral("FROM n"));
        if (GetParam() == "postgres")
            exec(db.desk, QStringLiteral("ANALYZE people"));
        table = std::make_unique<clsKeyedTable>(db.desk, QStringLiteral("people"));
        ASSERT_TRUE(table->open()) << table->lastError().toStdString();
    }

    QList<QVariant> expectedKeys(const QString& orderBy, int32_t page)
    {
        QList<QVariant> keys;
        QSqlQuery q(db.desk->database());
        q.exec(QStringLiteral("SELECT id FROM people ORDER BY %1 LIMIT %2 OFFSET %3").arg(orderBy).arg(kSize).arg(page * kSize));
        while (q.next())
            keys << q.value(0).toLongLong();
        return keys;
    }

    static QList<QVariant> keysOf(const QList<clsKeyedTable::Row>& rows)
    {
        QList<QVariant> keys;
        for (const auto& r : rows)
            keys << r.key.toLongLong();
        return keys;
    }

    static constexpr int32_t kRows = 60001;
    static constexpr int32_t kSize = 25;
    PeopleDatabase db;
    std::unique_ptr<clsKeyedTable> table;
};

TEST_P(KeyedTableJumps, EndAndFarJumpsRightAfterAHeaderClickAreTheOrderedQuerysPages)
{
    const QString name = table->sortExpression(QStringLiteral("name"));
    const int32_t last = (kRows + kSize - 1) / kSize - 1;
    for (const bool descending : {false, true}) {
        const QString orderBy = descending ? name + QStringLiteral(" DESC, id DESC") : name + QStringLiteral(", id");
        SCOPED_TRACE(orderBy.toStdString());
        // The click's first page starts the list; End (the last page, of
        // one row), the pages before it and a far page in the middle follow
        // at once, whether the list is still being written or not.
        table->setSort(QStringLiteral("name"), descending);
        ASSERT_EQ(keysOf(table->page(0, kSize)), expectedKeys(orderBy, 0));
        for (const int32_t page : {last, last - 1, last - 40, last / 2, 1, last - 2})
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(orderBy, page)) << page;
        ASSERT_EQ(table->page(last, kSize).size(), 1);
        WAIT_FOR_TRUE(!table->orderListingPending());
        for (const int32_t page : {last, last / 3, 2})
            ASSERT_EQ(keysOf(table->page(page, kSize)), expectedKeys(orderBy, page)) << page;
        EXPECT_TRUE(table->lastError().isEmpty()) << table->lastError().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KeyedTableJumps, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
