// The record list over 1,000,000 SQLite cardholders: showing page 1, page
// 10,000 and the last page (50 rows each) through the keyed table a
// record editor reads, each against its anchor, the same keyset query run
// alone through Qt SQL; and finding a record by a swiped ID against an
// indexed SELECT of that ID. The table's count and page start keys are
// kept as the editor keeps them while it shows the table.
#include "benchAnchor.h"
#include "benchPeople.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 1000000;
constexpr int kPageSize = 50;

std::shared_ptr<ado::Connection> connection()
{
    static std::shared_ptr<ado::Connection> c;
    if (c)
        return c;
    c = benchPeople::openNewFile(QStringLiteral("people.db"));
    QSqlQuery q(c->database());
    q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, badge TEXT, visits INTEGER)"));
    q.exec(QStringLiteral("CREATE UNIQUE INDEX people_badge ON people (badge)"));
    c->beginTransaction();
    q.prepare(QStringLiteral("INSERT INTO people (name, badge, visits) VALUES (?, ?, ?)"));
    for (int i = 1; i <= kRows; ++i) {
        q.bindValue(0, QStringLiteral("Person %1").arg(i));
        q.bindValue(1, QStringLiteral("B%1").arg(i));
        q.bindValue(2, i % 13);
        q.exec();
    }
    c->commitTransaction();
    return c;
}

clsKeyedTable& table()
{
    // Kept to the end of the process: destroyed among the static objects,
    // after Qt's SQL connections are gone, it would crash the exit.
    static clsKeyedTable* t = new clsKeyedTable(connection(), QStringLiteral("people"));
    if (!t->isOpen())
        t->open();
    return *t;
}

// The page's rows read by the keyset query alone, from its start key.
int anchorPage(int64_t startKey)
{
    QSqlQuery q(connection()->database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, name, badge, visits FROM people WHERE id >= ? ORDER BY id LIMIT ?"));
    q.addBindValue(qlonglong(startKey));
    q.addBindValue(kPageSize + 1);
    q.exec();
    int n = 0;
    while (q.next())
        n += q.value(1).toString().size() > 0;
    return n;
}

void BM_RecordPage(benchmark::State& state)
{
    clsKeyedTable& t = table();
    const int pages = t.pageCount(kPageSize);
    const int page = state.range(0) == 0 ? 0 : state.range(0) == 1 ? 10000 - 1 : pages - 1;
    t.page(page, kPageSize); // the editor has shown the table once
    const int64_t startKey = int64_t(page) * kPageSize + 1;
    // Both sides in each iteration, the first swapped between iterations.
    benchAnchor::runPaired(
        state, "keyset_query", [&](size_t) { benchmark::DoNotOptimize(t.page(page, kPageSize)); },
        [&](size_t) { benchmark::DoNotOptimize(anchorPage(startKey)); });
}
BENCHMARK(BM_RecordPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_FindSwipedId(benchmark::State& state)
{
    clsKeyedTable& t = table();
    // Both sides in each iteration on badges of their own, the first
    // swapped between iterations.
    benchAnchor::runPaired(
        state, "indexed_select",
        [&](size_t i) {
            benchmark::DoNotOptimize(
                t.findEqual(QStringLiteral("badge"), QStringLiteral("B%1").arg(1 + (2 * i * 7919) % kRows)));
        },
        [&](size_t i) {
            QSqlQuery q(connection()->database());
            q.prepare(QStringLiteral("SELECT id FROM people WHERE badge = ? LIMIT 1"));
            q.addBindValue(QStringLiteral("B%1").arg(1 + ((2 * i + 1) * 7919) % kRows));
            q.exec();
            benchmark::DoNotOptimize(q.next());
        });
}
BENCHMARK(BM_FindSwipedId)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
