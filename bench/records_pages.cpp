// The record list over 1,000,000 SQLite cardholders, 50 rows a page,
// through the keyed table a record editor reads, in two orders: by key,
// and by the visits column (a number, ties by key), whose ordinary index
// serves that order. Pages near page 1, about page 10,000 (the middle) and
// the last pages, each a page of its own, shown before (the table's count
// and page starts kept as the editor keeps them while it shows the table)
// and as a first jump (a page never read, none read near it); each against
// its anchor, the same page read by the keyset query of the same order
// from its start alone (the key, or the visits and key of its first row,
// found before the timing) through Qt SQL, every column of every row, the
// rows of both sides compared. And finding a record by a swiped ID against
// an indexed SELECT of that ID. Target: every page within 1.5x of the
// keyset query. The rows are sampled once for an order, on the event loop
// after the first jump far from every page read (in the untimed check of
// the pages about page 10,000, the event loop then run until the sampling
// is done, as a user looks at the page shown); BM_RecordPageFirstFarJump
// times that first jump alone, against a plain reader counting the rows off
// to the page, and reports the sampling's steps after it.
//
// The order by a text column (folded to one case, which an ordinary index
// does not give) is measured in records_listed.cpp.
#include "benchAnchor.h"
#include "benchIdle.h"
#include "benchPeople.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <map>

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
    q.exec(QStringLiteral("CREATE INDEX people_visits ON people (visits)"));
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

// The orders the list is read in.
enum Order { ByKey = 0, ByVisits = 1 };

clsKeyedTable& table(int order)
{
    // Kept to the end of the process: destroyed among the static objects,
    // after Qt's SQL connections are gone, it would crash the exit.
    static clsKeyedTable* tables[2] = {};
    clsKeyedTable*& t = tables[order];
    if (!t) {
        t = new clsKeyedTable(connection(), QStringLiteral("people"));
        t->open();
        if (order == ByVisits)
            t->setSort(QStringLiteral("visits"), false);
    }
    return *t;
}

// Where a page starts in the order: its first row's key and visits.
struct PageStart {
    qlonglong id = 0;
    int visits = 0;
};

// The starts of the pages, found before the timing: in key order the ids
// are 1, 2, ...; by visits, the row at the page's place in that order.
std::vector<PageStart> startsOf(int order, const std::vector<int>& pages)
{
    std::vector<PageStart> starts;
    QSqlQuery q(connection()->database());
    q.prepare(QStringLiteral("SELECT id, visits FROM people ORDER BY visits, id LIMIT 1 OFFSET ?"));
    for (int page : pages) {
        if (order == ByKey) {
            starts.push_back({qlonglong(page) * kPageSize + 1, 0});
            continue;
        }
        q.bindValue(0, qlonglong(page) * kPageSize);
        PageStart s;
        if (q.exec() && q.next())
            s = {q.value(0).toLongLong(), q.value(1).toInt()};
        q.finish();
        starts.push_back(s);
    }
    return starts;
}

// The page's rows read by the keyset query of the order alone, from its
// start, every column of every row once, through statements prepared once
// (as the keyed table keeps its own); the rows, key first. By visits, the
// query SQLite seeks to the start with through the index: the rows of the
// start's visits from its key on, then, where the page goes on, those of
// greater visits (a single range "visits >= v AND (visits > v OR id >= k)"
// steps over every row of v before k).
QList<QVariantList> anchorPage(int order, const PageStart& start)
{
    // Kept to the end of the process, as the tables are.
    static QSqlQuery* statements[3] = {};
    const auto prepared = [](int at, const QString& sql) {
        if (!statements[at]) {
            statements[at] = new QSqlQuery(connection()->database());
            statements[at]->setForwardOnly(true);
            statements[at]->prepare(sql);
        }
        return statements[at];
    };
    QList<QVariantList> rows;
    const auto read = [&](QSqlQuery& q) {
        if (!q.exec())
            return;
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < 4; ++c)
                row << q.value(c);
            rows << row;
        }
        q.finish();
    };
    if (order == ByKey) {
        QSqlQuery& q = *prepared(0, QStringLiteral("SELECT id, name, badge, visits FROM people WHERE id >= ? ORDER BY id LIMIT ?"));
        q.bindValue(0, start.id);
        q.bindValue(1, kPageSize);
        read(q);
        return rows;
    }
    QSqlQuery& ties = *prepared(1, QStringLiteral("SELECT id, name, badge, visits FROM people WHERE visits = ? AND id >= ? "
                                                  "ORDER BY visits, id LIMIT ?"));
    ties.bindValue(0, start.visits);
    ties.bindValue(1, start.id);
    ties.bindValue(2, kPageSize);
    read(ties);
    if (rows.size() < kPageSize) {
        QSqlQuery& after = *prepared(2, QStringLiteral("SELECT id, name, badge, visits FROM people WHERE visits > ? "
                                                       "ORDER BY visits, id LIMIT ?"));
        after.bindValue(0, start.visits);
        after.bindValue(1, kPageSize - int(rows.size()));
        read(after);
    }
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

// The order's rows sampled, as after a user's first far jump and a moment
// looking at its page: a jump far from the pages the benchmarks read (none
// of theirs lies within 64 pages of it), then the event loop run until the
// sampling it set going is done.
bool sampled(benchmark::State& state, clsKeyedTable& t)
{
    if (t.page(5000 - 1, kPageSize).size() != kPageSize) {
        state.SkipWithError("the jump that sets the sampling going read no page");
        return false;
    }
    benchIdle::runWhile([&] { return t.orderSamplingPending(); });
    if (t.orderSamplingPending()) {
        state.SkipWithError("the sampling did not end");
        return false;
    }
    return true;
}

// Every page of the set read by both sides, checked to be the same rows.
bool checkPages(benchmark::State& state, int order, const std::vector<int>& pages, const std::vector<PageStart>& starts)
{
    clsKeyedTable& t = table(order);
    for (size_t i = 0; i < pages.size(); ++i)
        if (!benchAnchor::sameOutput(state, sameRows(asRows(t.page(pages[i], kPageSize)), anchorPage(order, starts[i])),
                                     "the keyed table and the keyset query read different rows"))
            return false;
    return true;
}

// Pages shown before: 24 neighbouring pages of the region, each read once
// before the timing (and checked against the anchor), then read again by
// both sides in turns, a batch of 4 at a time. Arguments: the order, the
// region.
void BM_RecordPage(benchmark::State& state)
{
    const int order = int(state.range(0));
    clsKeyedTable& t = table(order);
    const std::vector<int> pages = regionPages(t, int(state.range(1)), 1);
    const std::vector<PageStart> starts = startsOf(order, pages);
    if (!checkPages(state, order, pages, starts))
        return;
    benchAnchor::runInterleaved(
        state, "keyset_query", kPages, kBatch, false,
        [&](size_t i) { benchmark::DoNotOptimize(t.page(pages[i], kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(anchorPage(order, starts[i])); });
    benchAnchor::setTarget(state, "keyset_query", 1.5);
}
BENCHMARK(BM_RecordPage)->ArgsProduct({{ByKey, ByVisits}, {0, 1, 2}})->Unit(benchmark::kMicrosecond)->UseManualTime();

// First jumps: 24 pages of the region never read before, 97 apart (so none
// lies near a page read before it, whose start the table would keep), each
// read once by both sides in turns, a batch of 4 at a time; the rows are
// checked after the timing (the anchor's starts are found before it).
void BM_RecordPageFirstJump(benchmark::State& state)
{
    const int order = int(state.range(0));
    clsKeyedTable& t = table(order);
    std::vector<int> pages = regionPages(t, int(state.range(1)), 97);
    // Clear of the pages the repeated benchmark reads.
    for (int& page : pages)
        page += state.range(1) == 2 ? -48 : 48;
    const std::vector<PageStart> starts = startsOf(order, pages);
    if (!sampled(state, t))
        return;
    benchAnchor::runInterleaved(
        state, "keyset_query", kPages, kBatch, true, [&](size_t i) { benchmark::DoNotOptimize(t.page(pages[i], kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(anchorPage(order, starts[i])); });
    benchAnchor::setTarget(state, "keyset_query", 1.5);
    checkPages(state, order, pages, starts);
}
BENCHMARK(BM_RecordPageFirstJump)
    ->ArgsProduct({{ByKey, ByVisits}, {0, 1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime();

// The first jump far from every page read after the table is read again
// (refresh(), its count read again as opening reads it), as a user's first
// jump to a far page is: its page is counted off, and the one pass over the
// order that samples it (clsKeyedTable) follows on the event loop, in
// steps, after the page is shown; every first jump after it is the case
// above. Anchor: a plain reader jumping to the same page with no start
// known, the ordered query counting the rows off to it (LIMIT and OFFSET)
// through Qt SQL, every column of every row, the rows of both sides
// compared. Target: within 1.5x of it, as every first jump. The sampling's
// steps after the jump are reported beside it, with no target: the wall
// time until it is done (sampling_ms) and the longest time the event loop
// was held by one step (longest_step_ms). Argument: the order.
QList<QVariantList> offsetPage(int order, int page)
{
    QSqlQuery q(connection()->database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id, name, badge, visits FROM people ORDER BY %1 LIMIT ? OFFSET ?")
                  .arg(order == ByKey ? QStringLiteral("id") : QStringLiteral("visits, id")));
    q.addBindValue(kPageSize);
    q.addBindValue(qlonglong(page) * kPageSize);
    QList<QVariantList> rows;
    if (q.exec())
        while (q.next())
            rows << QVariantList{q.value(0), q.value(1), q.value(2), q.value(3)};
    return rows;
}

void BM_RecordPageFirstFarJump(benchmark::State& state)
{
    const int order = int(state.range(0));
    clsKeyedTable& t = table(order);
    const int page = 5000 - 1;
    double ours = 0, anchor = 0, sampling = 0, longest = 0;
    bool same = true;
    for (auto _ : state) {
        t.refresh();
        t.rowCount();
        double start = benchAnchor::cpuNow();
        const QList<clsKeyedTable::Row> read = t.page(page, kPageSize);
        const double spent = benchAnchor::secondsSince(start);
        start = benchAnchor::cpuNow();
        const QList<QVariantList> counted = offsetPage(order, page);
        anchor += benchAnchor::secondsSince(start);
        ours += spent;
        same = same && sameRows(asRows(read), counted);
        state.SetIterationTime(spent);
        const benchIdle::Steps steps = benchIdle::runWhile([&] { return t.orderSamplingPending(); });
        sampling += steps.seconds;
        longest = std::max(longest, steps.longest);
    }
    benchAnchor::sameOutput(state, same, "the keyed table and the counted-off query read different rows");
    benchAnchor::setRatio(state, "offset_query", ours, anchor);
    benchAnchor::setTarget(state, "offset_query", 1.5);
    state.counters["sampling_ms"] = 1e3 * sampling / double(state.iterations());
    state.counters["longest_step_ms"] = 1e3 * longest;
}
BENCHMARK(BM_RecordPageFirstFarJump)->Arg(ByKey)->Arg(ByVisits)->Iterations(5)->Unit(benchmark::kMicrosecond)->UseManualTime();

void BM_FindSwipedId(benchmark::State& state)
{
    clsKeyedTable& t = table(ByKey);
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

// The sampling after a first far jump runs on the event loop, as in the
// programs.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return benchAnchor::runSpecified(&argc, argv);
}
