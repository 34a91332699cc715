// The record list over 1,000,000 SQLite cardholders in key order, 50 rows
// a page, through the keyed table a record editor reads: pages near page
// 1, about page 10,000 (the middle) and the last pages, each a page of its
// own, shown before (the table's count and page starts kept as the editor
// keeps them while it shows the table) and as a first jump (a page never
// read, none read near it);
// each against its anchor, the same page read by the keyset query from
// its start key alone through Qt SQL, every column of every row, the rows
// of both sides compared before the timing. And finding a record by a
// swiped ID against an indexed SELECT of that ID. Target: every page
// within 1.5x of the keyset query. The keys are sampled once, by the
// first jump far from every page read (in the untimed check of the pages
// about page 10,000); BM_RecordPageSampledOnce times that jump alone.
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

// The page's rows read by the keyset query alone, from its start key,
// every column of every row once, through a statement prepared once (as
// the keyed table keeps its own); the rows, key first.
QList<QVariantList> anchorPage(int64_t startKey)
{
    static QSqlQuery q = [] {
        QSqlQuery made(connection()->database());
        made.setForwardOnly(true);
        made.prepare(QStringLiteral("SELECT id, name, badge, visits FROM people WHERE id >= ? ORDER BY id LIMIT ?"));
        return made;
    }();
    q.bindValue(0, qlonglong(startKey));
    q.bindValue(1, kPageSize);
    QList<QVariantList> rows;
    if (!q.exec())
        return rows;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < 4; ++c)
            row << q.value(c);
        rows << row;
    }
    q.finish();
    return rows;
}

// Our page's rows as the anchor gives them: the key, then the values.
QList<QVariantList> asRows(const QList<clsKeyedTable::Row>& page)
{
    QList<QVariantList> rows;
    for (const clsKeyedTable::Row& row : page) {
        QVariantList values = row.values;
        if (!values.isEmpty() && values.first() == row.key)
            values.removeFirst();
        rows << (QVariantList{row.key} + values);
    }
    return rows;
}

bool sameRows(const QList<QVariantList>& ours, const QList<QVariantList>& anchor)
{
    if (ours.size() != anchor.size() || ours.size() != kPageSize)
        return false;
    for (qsizetype r = 0; r < ours.size(); ++r) {
        if (ours[r].size() != anchor[r].size())
            return false;
        for (qsizetype c = 0; c < ours[r].size(); ++c)
            if (ours[r][c].toString() != anchor[r][c].toString())
                return false;
    }
    return true;
}

constexpr size_t kPages = 24;
constexpr size_t kBatch = 4;

// The pages of a region: 0 near page 1, 1 about page 10,000 (the middle),
// 2 the last pages. Apart, by spread, so a jump to one never counts off
// from another's start.
std::vector<int> regionPages(clsKeyedTable& t, int region, int spread)
{
    const int pages = t.pageCount(kPageSize);
    const int first = region == 0 ? 1 : region == 1 ? 10000 - 1 : pages - 1 - int(kPages - 1) * spread;
    std::vector<int> at;
    for (size_t i = 0; i < kPages; ++i)
        at.push_back(first + int(i) * spread);
    return at;
}

// Every page of the set read by both sides, checked to be the same rows.
bool checkPages(benchmark::State& state, clsKeyedTable& t, const std::vector<int>& pages)
{
    for (int page : pages)
        if (!benchAnchor::sameOutput(state, sameRows(asRows(t.page(page, kPageSize)), anchorPage(int64_t(page) * kPageSize + 1)),
                                     "the keyed table and the keyset query read different rows"))
            return false;
    return true;
}

// Pages shown before: 24 neighbouring pages of the region, each read once
// before the timing (and checked against the anchor), then read again by
// both sides in turns, a batch of 4 at a time.
void BM_RecordPage(benchmark::State& state)
{
    clsKeyedTable& t = table();
    const std::vector<int> pages = regionPages(t, int(state.range(0)), 1);
    if (!checkPages(state, t, pages))
        return;
    benchAnchor::runInterleaved(
        state, "keyset_query", kPages, kBatch, false,
        [&](size_t i) { benchmark::DoNotOptimize(t.page(pages[i], kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(anchorPage(int64_t(pages[i]) * kPageSize + 1)); });
    benchAnchor::setTarget(state, "keyset_query", 1.5);
}
BENCHMARK(BM_RecordPage)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->UseManualTime();

// First jumps: 24 pages of the region never read before, 97 apart (so none
// lies near a page read before it, whose start the table would keep), each
// read once by both sides in turns, a batch of 4 at a time; the rows are
// checked after the timing.
void BM_RecordPageFirstJump(benchmark::State& state)
{
    clsKeyedTable& t = table();
    std::vector<int> pages = regionPages(t, int(state.range(0)), 97);
    // Clear of the pages the repeated benchmark reads.
    for (int& page : pages)
        page += state.range(0) == 2 ? -48 : 48;
    benchAnchor::runInterleaved(
        state, "keyset_query", kPages, kBatch, true, [&](size_t i) { benchmark::DoNotOptimize(t.page(pages[i], kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(anchorPage(int64_t(pages[i]) * kPageSize + 1)); });
    benchAnchor::setTarget(state, "keyset_query", 1.5);
    checkPages(state, t, pages);
}
BENCHMARK(BM_RecordPageFirstJump)->Arg(0)->Arg(1)->Arg(2)->Iterations(1)->Unit(benchmark::kMicrosecond)->UseManualTime();

// The first jump far from every page read after the table is read again
// (refresh(), its count read again as opening reads it): the one pass over
// the keys that samples them (clsKeyedTable) is paid here, once, and every
// first jump after it is the case above. Against the keyset query reading
// the same page as a floor (it is handed the page's start and samples
// nothing): the pass costs about what one jump to the last pages cost
// before the keys were sampled.
void BM_RecordPageSampledOnce(benchmark::State& state)
{
    clsKeyedTable& t = table();
    const int page = 5000 - 1;
    double ours = 0, anchor = 0;
    for (auto _ : state) {
        t.refresh();
        t.rowCount();
        double start = benchAnchor::cpuNow();
        benchmark::DoNotOptimize(t.page(page, kPageSize));
        const double spent = benchAnchor::secondsSince(start);
        start = benchAnchor::cpuNow();
        benchmark::DoNotOptimize(anchorPage(int64_t(page) * kPageSize + 1));
        anchor += benchAnchor::secondsSince(start);
        ours += spent;
        state.SetIterationTime(spent);
    }
    benchAnchor::setRatio(state, "keyset_query_floor", ours, anchor);
    checkPages(state, t, {page});
    t.refresh();
}
BENCHMARK(BM_RecordPageSampledOnce)->Iterations(5)->Unit(benchmark::kMicrosecond)->UseManualTime();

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
    benchAnchor::setTarget(state, "indexed_select", 1.3);
}
BENCHMARK(BM_FindSwipedId)->Unit(benchmark::kMicrosecond)->UseManualTime();

} // namespace
