// The record list over 1,000,000 SQLite cardholders sorted by name (a text
// column, sorted without regard to case as a header click sorts it), 50
// rows a page, on tables as users make them: with an ordinary index on the
// name, which does not give that order, and with none. No index serves the
// order, so the keyed table lists the order's keys once (clsKeyedTable);
// the pages near page 1, page 10,000 (the middle, a first jump: never
// shown before) and the last page are then read through it, and pages
// shown before are read again.
//
// Anchor: the same pages read by a plain query over a sorted key list made
// once by the anchor itself (a temporary table of the ids in the order,
// numbered), joined to the table by id, every column of every row read
// once, through a statement prepared once; its own connection to the same
// file, through Qt SQL, nothing of our data layer. Both sides make their
// list before the timing, each checks the other's pages once, and the two
// sides take turns on the same batch of pages in one process
// (benchAnchor::runInterleaved). The same people on a PostgreSQL server,
// sorted by name (a header click too) and in key order, are measured after
// them.
#include "benchAnchor.h"
#include "benchIdle.h"
#include "benchPeople.h"
#include "data/recordpages/clsKeyedTable.h"
#include "platform/ado/adoConnectionString.h"
#include "testsupport/tempPostgres.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kRows = 1000000;
constexpr int kPageSize = 50;
constexpr size_t kPages = 24;
constexpr size_t kBatch = 4;

// The people of a file with an ordinary index on the name (kind 0) or none
// (kind 1), and the anchor's connection to the same file, its key list made.
struct People {
    std::shared_ptr<ado::Connection> connection;
    QString anchorName;
};

People made[2];

const People& people(int kind)
{
    People& p = made[kind];
    if (!p.connection) {
        p.connection = benchPeople::makePeople(QStringLiteral("listed%1.db").arg(kind), kRows,
                                               kind == 0 ? QStringLiteral("CREATE INDEX people_name ON people (name)")
                                                         : QString());
        p.anchorName = QStringLiteral("listedAnchor%1").arg(kind);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), p.anchorName);
        db.setDatabaseName(p.connection->database().databaseName());
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TEMP TABLE order_keys AS SELECT id FROM people ORDER BY name COLLATE NOCASE, id"));
    }
    return p;
}

// The rows of a page read by the anchor's statement for the places (from,
// to] of its list, every column of every row once; their number, -1 when
// the statement failed.
int readPlaces(QSqlQuery& q, int page, QList<qlonglong>* ids)
{
    q.bindValue(0, page * kPageSize);
    q.bindValue(1, (page + 1) * kPageSize);
    if (!q.exec())
        return -1;
    int n = 0;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < 4; ++c)
            row << q.value(c);
        if (ids)
            *ids << row.at(0).toLongLong();
        benchmark::DoNotOptimize(row);
        ++n;
    }
    q.finish();
    return n;
}

// The anchor's page: the rows at the places (first, first + 50] of its list.
std::map<QString, QSqlQuery> prepared;

int anchorPage(const QString& connection, int page, QList<qlonglong>* ids = nullptr)
{
    auto it = prepared.find(connection);
    if (it == prepared.end()) {
        QSqlQuery q(QSqlDatabase::database(connection));
        q.setForwardOnly(true);
        q.prepare(QStringLiteral("SELECT p.id, p.name, p.badge, p.visits FROM order_keys k JOIN people p ON p.id = k.id "
                                 "WHERE k.rowid > ? AND k.rowid <= ? ORDER BY k.rowid"));
        it = prepared.emplace(connection, q).first;
    }
    return readPlaces(it->second, page, ids);
}

std::unique_ptr<clsKeyedTable> tables[2];

// The ids of a page of the people by name, in either direction, read by
// the ordered query with a limit and an offset on the anchor's connection,
// every column of every row.
QList<qlonglong> orderedQueryPage(const People& p, bool descending, int page)
{
    QSqlQuery q(QSqlDatabase::database(p.anchorName));
    q.setForwardOnly(true);
    QList<qlonglong> ids;
    if (q.exec(QStringLiteral("SELECT id, name, badge, visits FROM people ORDER BY name COLLATE NOCASE%1, id%1 LIMIT %2 OFFSET %3")
                   .arg(descending ? QStringLiteral(" DESC") : QString())
                   .arg(kPageSize)
                   .arg(page * kPageSize)))
        while (q.next()) {
            ids << q.value(0).toLongLong();
            for (int c = 1; c < 4; ++c)
                benchmark::DoNotOptimize(q.value(c));
        }
    return ids;
}

QList<qlonglong> keysOf(const QList<clsKeyedTable::Row>& rows)
{
    QList<qlonglong> ids;
    for (const clsKeyedTable::Row& row : rows)
        ids << row.key.toLongLong();
    return ids;
}

// A header click: the order chosen (by name, then the other way round) and
// its first page of 50 shown, on the table with an ordinary index on the
// name and with none. Anchor: the same first page read by the ordered
// query with a limit through Qt SQL on its own connection to the file,
// every column of every row, the rows of both sides compared. Target:
// within 1.5x of it. Each click is a new order, so nothing of the one
// before serves it.
//
// And the page after the first, asked straight after a header click (the
// user paging on at once; the click and its first page untimed): the
// order's keys are then being listed on a thread of their own
// (clsKeyedTable), and the page is read from the ordered query. Anchor:
// the same page read by the ordered query with a limit and an offset, as
// above. Target: within 1.5x of it.
//
// The anchor reads while no list is being written: before the click in
// every other round, after the list is written to its end in the others
// (the wait for it untimed), so that the competition of the list's thread
// for the processors and the memory counts against our side alone. Twelve
// rounds; beside the ratio of the sums, the median of the rounds' own
// ratios, both held to the target.
// The ratio of the rounds' sums and the median of their own ratios, both
// held to 1.5x; our side's sum.
double roundRatios(benchmark::State& state, const std::string& name, const std::vector<double>& ours,
                   const std::vector<double>& anchor)
{
    double oursSum = 0, anchorSum = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        oursSum += ours[i];
        anchorSum += anchor[i];
    }
    benchAnchor::setRatio(state, name, oursSum, anchorSum);
    benchAnchor::setMedianRatio(state, name, ours, anchor);
    benchAnchor::setTarget(state, name, 1.5);
    benchAnchor::setTarget(state, name + "_median", 1.5);
    return oursSum;
}

template <class Anchor>
void headerClickRounds(benchmark::State& state, clsKeyedTable& t, int pageShown, Anchor&& anchorPage)
{
    std::vector<double> ours, anchor;
    bool same = true;
    bool descending = false;
    for (auto _ : state) {
        descending = !descending;
        QList<qlonglong> ids;
        const auto anchorSide = [&] {
            const double start = benchAnchor::wallNow();
            ids = anchorPage(descending, pageShown);
            anchor.push_back(benchAnchor::wallNow() - start);
        };
        const bool anchorFirst = ours.size() % 2 == 1;
        if (anchorFirst)
            anchorSide();
        double start = benchAnchor::wallNow();
        t.setSort(QStringLiteral("name"), descending);
        if (pageShown > 0) {
            benchmark::DoNotOptimize(t.page(0, kPageSize));
            start = benchAnchor::wallNow();
        }
        const QList<clsKeyedTable::Row> page = t.page(pageShown, kPageSize);
        ours.push_back(benchAnchor::wallNow() - start);
        state.SetIterationTime(ours.back());
        while (t.orderListingPending())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!anchorFirst)
            anchorSide();
        same = same && ids.size() == kPageSize && keysOf(page) == ids;
    }
    benchAnchor::sameOutput(state, same, "the keyed table and the ordered query show different pages");
    roundRatios(state, "ordered_query", ours, anchor);
}

void headerClick(benchmark::State& state, int pageShown)
{
    const int kind = int(state.range(0));
    const People& p = people(kind);
    clsKeyedTable t(p.connection, QStringLiteral("people"));
    t.open();
    t.rowCount();
    headerClickRounds(state, t, pageShown,
                      [&](bool descending, int page) { return orderedQueryPage(p, descending, page); });
}

void BM_HeaderClickFirstPage(benchmark::State& state) { headerClick(state, 0); }
BENCHMARK(BM_HeaderClickFirstPage)->Arg(0)->Arg(1)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_HeaderClickNextPage(benchmark::State& state) { headerClick(state, 1); }
BENCHMARK(BM_HeaderClickNextPage)->Arg(0)->Arg(1)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

// End, or a far jump, straight after a header click: the order by name
// chosen (then the other way round), its first page shown and the last
// page (End) or the middle page asked at once, the two timed together, on
// files of 62,500, 250,000 and 1,000,000 people with an ordinary index on
// the name and with none. Anchor: the same click and jump through a key
// list made once, by Qt SQL on a connection of its own to the file: the
// first page by the ordered query with a limit, the order's ids written to
// a temporary table, numbered, and the page read from it joined to the
// people, every column of every row; the two sides' pages compared. The
// anchor reads while no list of ours is being written; the sides take
// turns going first. Target: within 1.5x of it at every size, and the cost
// per row (us_per_row) flat from the smallest size to the largest.
struct SizedPeople {
    std::shared_ptr<ado::Connection> connection;
    QString anchorName;
};
std::map<std::pair<int, int>, SizedPeople> sized;

const SizedPeople& sizedPeople(int kind, int rows)
{
    SizedPeople& p = sized[{kind, rows}];
    if (!p.connection) {
        if (rows == kRows) {
            p.connection = people(kind).connection;
        } else {
            p.connection = benchPeople::makePeople(QStringLiteral("clicked%1_%2.db").arg(kind).arg(rows), rows,
                                                   kind == 0 ? QStringLiteral("CREATE INDEX people_name ON people (name)")
                                                             : QString());
        }
        p.anchorName = QStringLiteral("clickedAnchor%1_%2").arg(kind).arg(rows);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), p.anchorName);
        db.setDatabaseName(p.connection->database().databaseName());
        db.open();
    }
    return p;
}

QList<qlonglong> anchorClickAndJump(const SizedPeople& p, bool descending, int page)
{
    QSqlDatabase db = QSqlDatabase::database(p.anchorName);
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (q.exec(QStringLiteral("SELECT id, name, badge, visits FROM people ORDER BY name COLLATE NOCASE%1, id%1 LIMIT %2")
                   .arg(direction)
                   .arg(kPageSize + 1)))
        while (q.next())
            for (int c = 0; c < 4; ++c)
                benchmark::DoNotOptimize(q.value(c));
    q.finish();
    q.exec(QStringLiteral("CREATE TEMP TABLE click_keys AS SELECT id FROM people ORDER BY name COLLATE NOCASE%1, id%1")
               .arg(direction));
    QList<qlonglong> ids;
    q.prepare(QStringLiteral("SELECT p.id, p.name, p.badge, p.visits FROM click_keys k JOIN people p ON p.id = k.id "
                             "WHERE k.rowid > ? AND k.rowid <= ? ORDER BY k.rowid"));
    q.bindValue(0, page * kPageSize);
    q.bindValue(1, (page + 1) * kPageSize);
    if (q.exec())
        while (q.next()) {
            ids << q.value(0).toLongLong();
            for (int c = 1; c < 4; ++c)
                benchmark::DoNotOptimize(q.value(c));
        }
    q.finish();
    return ids;
}

void dropAnchorKeys(const SizedPeople& p)
{
    QSqlQuery q(QSqlDatabase::database(p.anchorName));
    q.exec(QStringLiteral("DROP TABLE IF EXISTS temp.click_keys"));
}

template <class Anchor, class After>
void clickAndJumpRounds(benchmark::State& state, clsKeyedTable& t, int rows, Anchor&& anchorSide, After&& afterAnchor)
{
    const bool toEnd = state.range(1) == 0;
    std::vector<double> ours, anchor;
    bool same = true;
    bool descending = false;
    const int pages = (rows + kPageSize - 1) / kPageSize;
    const int page = toEnd ? pages - 1 : pages / 2;
    for (auto _ : state) {
        descending = !descending;
        QList<qlonglong> ids;
        const auto anchorRound = [&] {
            const double start = benchAnchor::wallNow();
            ids = anchorSide(descending, page);
            anchor.push_back(benchAnchor::wallNow() - start);
            afterAnchor();
        };
        const bool anchorFirst = ours.size() % 2 == 1;
        if (anchorFirst)
            anchorRound();
        const double start = benchAnchor::wallNow();
        t.setSort(QStringLiteral("name"), descending);
        benchmark::DoNotOptimize(t.page(0, kPageSize));
        const QList<clsKeyedTable::Row> shown = t.page(page, kPageSize);
        ours.push_back(benchAnchor::wallNow() - start);
        state.SetIterationTime(ours.back());
        while (t.orderListingPending())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!anchorFirst)
            anchorRound();
        const int expected = toEnd ? rows - page * kPageSize : kPageSize;
        same = same && ids.size() == expected && keysOf(shown) == ids;
    }
    benchAnchor::sameOutput(state, same, "the keyed table and the key list made once show different pages");
    const double oursSum = roundRatios(state, "key_list_once", ours, anchor);
    state.counters["us_per_row"] = 1e6 * oursSum / double(ours.size()) / rows;
}

void BM_HeaderClickFarJump(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const int rows = int(state.range(2));
    const SizedPeople& p = sizedPeople(kind, rows);
    clsKeyedTable t(p.connection, QStringLiteral("people"));
    t.open();
    t.rowCount();
    clickAndJumpRounds(
        state, t, rows, [&](bool descending, int page) { return anchorClickAndJump(p, descending, page); },
        [&] { dropAnchorKeys(p); });
}
// Index kind (0 ordinary, 1 none), jump (0 End, 1 the middle page), rows.
BENCHMARK(BM_HeaderClickFarJump)
    ->ArgsProduct({{0, 1}, {0, 1}, {62500, 250000, 1000000}})
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ListedOrderPage(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const People& p = people(kind);
    if (!tables[kind]) {
        tables[kind] = std::make_unique<clsKeyedTable>(p.connection, QStringLiteral("people"));
        tables[kind]->open();
        tables[kind]->setSort(QStringLiteral("name"), false);
        // The list is begun by the first page past the first read, as the
        // list window's, and made on a thread of its own meanwhile.
        tables[kind]->page(0, kPageSize);
        tables[kind]->page(1, kPageSize);
        while (tables[kind]->orderListingPending())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    clsKeyedTable& t = *tables[kind];
    const int pages = t.pageCount(kPageSize);
    const int region = int(state.range(1));
    const int first = region == 0 ? 1 : region == 1 ? 10000 : pages - int(kPages);
    std::vector<int> pageAt;
    for (size_t i = 0; i < kPages; ++i)
        pageAt.push_back(first + int(i));
    // The same rows on both sides, checked once for every page; pages of
    // the middle are then read for the first time in the timing.
    for (size_t i = 0; i < kPages && region != 1; ++i) {
        QList<qlonglong> ours, anchor;
        for (const clsKeyedTable::Row& row : t.page(pageAt[i], kPageSize))
            ours << row.key.toLongLong();
        anchorPage(p.anchorName, pageAt[i], &anchor);
        if (ours != anchor || ours.size() != kPageSize) {
            state.SkipWithError("the two sides read different pages");
            return;
        }
    }
    benchAnchor::runInterleaved(
        state, "keys_listed_once", kPages, kBatch, region == 1,
        [&](size_t i) { benchmark::DoNotOptimize(t.page(pageAt[i], kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(anchorPage(p.anchorName, pageAt[i])); });
    benchAnchor::setTarget(state, "keys_listed_once", 1.5);
    if (region == 1)
        for (size_t i = 0; i < kPages; ++i) {
            QList<qlonglong> ours, anchor;
            for (const clsKeyedTable::Row& row : t.page(pageAt[i], kPageSize))
                ours << row.key.toLongLong();
            anchorPage(p.anchorName, pageAt[i], &anchor);
            if (ours != anchor)
                state.SkipWithError("the two sides read different pages");
        }
    std::printf("%s, pages from %d: the keyed table / a query over keys listed once = %.2f\n",
                kind == 0 ? "ordinary index on the name" : "no index", first,
                state.counters["x_keys_listed_once"].value);
}
// Index kind (0 ordinary, 1 none) by region (0 near page 1, 1 a first jump
// to the middle, 2 the last pages).
// The first jumps in one round: a second would read the same pages again.
BENCHMARK(BM_ListedOrderPage)
    ->ArgsProduct({{0, 1}, {0, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ListedOrderPage)
    ->ArgsProduct({{0, 1}, {1}})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same people on a PostgreSQL server the benchmark starts, in two
// tables: people with an ordinary index on the name (the order folds the
// name to lower case, which it does not serve), people_unindexed with
// none. The anchor's key list of each is a temporary table of the ids
// numbered in the order, indexed by number, on a connection of its own.
// Timed by the wall clock: the server does the work of both sides.
struct PgPeople {
    std::unique_ptr<TempPostgres> server;
    std::shared_ptr<ado::Connection> connection;
    std::unique_ptr<clsKeyedTable> tables[2];
    bool ok = false;
};

PgPeople pgMade;

const char* const kPgTables[2] = {"people", "people_unindexed"};

PgPeople& pgPeople()
{
    PgPeople& p = pgMade;
    if (p.server)
        return p;
    p.server = std::make_unique<TempPostgres>(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!p.server->start(&why)) {
        std::fprintf(stderr, "the PostgreSQL server did not start: %s\n", qPrintable(why));
        return p;
    }
    ado::ConnectionString parsed;
    ado::ConnectionString::parse(p.server->connectionString(), parsed);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("listedPgAnchor"));
    db.setHostName(parsed.value(QStringLiteral("Host")));
    db.setPort(parsed.value(QStringLiteral("Port")).toInt());
    db.setUserName(QStringLiteral("postgres"));
    db.setDatabaseName(QStringLiteral("postgres"));
    if (!db.open())
        return p;
    QSqlQuery q(db);
    p.ok = q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(40), badge VARCHAR(20), "
                                 "visits INTEGER)"))
        && q.exec(QStringLiteral("INSERT INTO people SELECT g, (ARRAY['Adams', 'baker', 'Clarke', 'DAVIES', 'Evans', "
                                 "'fisher', 'Green', 'Hughes', 'ito', 'Jones', 'khan', 'Lewis', 'Morgan', "
                                 "'nguyen'])[(g::bigint * 7919 % %1) % 14 + 1] || ' ' || (g::bigint * 7919 % %1) / 14, "
                                 "'B' || g, g % 13 FROM generate_series(1, %1) AS g")
                      .arg(kRows))
        && q.exec(QStringLiteral("CREATE TABLE people_unindexed AS SELECT * FROM people"))
        && q.exec(QStringLiteral("ALTER TABLE people_unindexed ADD PRIMARY KEY (id)"))
        && q.exec(QStringLiteral("CREATE INDEX people_name ON people (name)")) && q.exec(QStringLiteral("ANALYZE people"))
        && q.exec(QStringLiteral("ANALYZE people_unindexed"));
    for (int kind = 0; kind < 2 && p.ok; ++kind)
        p.ok = q.exec(QStringLiteral("CREATE TEMP TABLE order_keys%1 AS SELECT ROW_NUMBER() OVER (ORDER BY LOWER(name), id) "
                                     "AS pos, id FROM %2")
                          .arg(kind)
                          .arg(QLatin1String(kPgTables[kind])))
            && q.exec(QStringLiteral("CREATE INDEX order_keys%1_pos ON order_keys%1 (pos)").arg(kind))
            && q.exec(QStringLiteral("ANALYZE order_keys%1").arg(kind));
    if (!p.ok)
        std::fprintf(stderr, "the people were not made: %s\n", qPrintable(q.lastError().text()));
    p.connection = std::make_shared<ado::Connection>();
    p.ok = p.ok && p.connection->open(p.server->connectionString());
    for (int kind = 0; kind < 2 && p.ok; ++kind) {
        auto& t = p.tables[kind];
        t = std::make_unique<clsKeyedTable>(p.connection, QLatin1String(kPgTables[kind]));
        p.ok = t->open();
        t->setSort(QStringLiteral("name"), false);
        // The list is made by the first page read, as the list window's.
        p.ok = p.ok && !t->page(0, kPageSize).isEmpty();
    }
    return p;
}

std::unique_ptr<QSqlQuery> pgPrepared[2];

int pgAnchorPage(int kind, int page, QList<qlonglong>* ids = nullptr)
{
    auto& q = pgPrepared[kind];
    if (!q) {
        q = std::make_unique<QSqlQuery>(QSqlDatabase::database(QStringLiteral("listedPgAnchor")));
        q->setForwardOnly(true);
        q->prepare(QStringLiteral("SELECT p.id, p.name, p.badge, p.visits FROM order_keys%1 k JOIN %2 p ON p.id = k.id "
                                  "WHERE k.pos > ? AND k.pos <= ? ORDER BY k.pos")
                       .arg(kind)
                       .arg(QLatin1String(kPgTables[kind])));
    }
    return readPlaces(*q, page, ids);
}

// The pages of a region read by both sides, checked to be the same; false
// (the benchmark stopped) when they are not.
bool pgSamePages(benchmark::State& state, int kind, int first)
{
    for (size_t i = 0; i < kPages; ++i) {
        QList<qlonglong> ours, anchor;
        for (const clsKeyedTable::Row& row : pgMade.tables[kind]->page(first + int(i), kPageSize))
            ours << row.key.toLongLong();
        pgAnchorPage(kind, first + int(i), &anchor);
        if (ours != anchor || ours.size() != kPageSize) {
            state.SkipWithError("the two sides read different pages");
            return false;
        }
    }
    return true;
}

// As BM_ListedOrderPage: the pages about page 10,000 are read for the first
// time in the timing (a first jump), checked after it; those of the other
// regions are checked before it and timed as pages shown before.
void BM_PgListedOrderPage(benchmark::State& state)
{
    PgPeople& p = pgPeople();
    if (!p.ok) {
        state.SkipWithError("the server's people were not made");
        return;
    }
    const int kind = int(state.range(0));
    clsKeyedTable& t = *p.tables[kind];
    const int pages = t.pageCount(kPageSize);
    const int region = int(state.range(1));
    const int first = region == 0 ? 1 : region == 1 ? 10000 : pages - int(kPages);
    if (region != 1 && !pgSamePages(state, kind, first))
        return;
    benchAnchor::runInterleaved(
        state, "keys_listed_once", kPages, kBatch, region == 1,
        [&](size_t i) { benchmark::DoNotOptimize(t.page(first + int(i), kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(pgAnchorPage(kind, first + int(i))); }, benchAnchor::Clock::Wall);
    benchAnchor::setTarget(state, "keys_listed_once", 1.5);
    if (region == 1)
        pgSamePages(state, kind, first);
    std::printf("PostgreSQL, %s, pages from %d: the keyed table / a query over keys listed once = %.2f\n",
                kind == 0 ? "ordinary index on the name" : "no index", first, state.counters["x_keys_listed_once"].value);
}
// Index kind (0 ordinary, 1 none) by region, as BM_ListedOrderPage.
BENCHMARK(BM_PgListedOrderPage)->ArgsProduct({{0, 1}, {0, 2}})->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PgListedOrderPage)->ArgsProduct({{0, 1}, {1}})->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The same server's people in key order, as the record list shows a table
// unsorted: pages near page 1 and the last pages shown before (read once
// and checked before the timing), and first jumps about page 10,000, 24
// pages 97 apart, none near a page read before. Against the keyset query
// from the page's first key (the ids are 1, 2, ...) on the anchor's
// connection, every column of every row, timed by the wall clock. The
// table samples its keys once, on the event loop after the first jump far
// from every page read (one pass over the keys on the server, stepping
// through the key's index from one sampled key to the next, in steps);
// that jump is made and the sampling run to its end before the timing, and
// BM_PgKeyOrderFirstFarJump times the jump alone.
std::unique_ptr<clsKeyedTable> pgKeyOrder;
std::unique_ptr<QSqlQuery> pgKeysetPrepared;

clsKeyedTable* pgKeyOrderTable()
{
    PgPeople& p = pgPeople();
    if (!p.ok)
        return nullptr;
    if (!pgKeyOrder) {
        pgKeyOrder = std::make_unique<clsKeyedTable>(p.connection, QStringLiteral("people"));
        if (!pgKeyOrder->open())
            return nullptr;
    }
    return pgKeyOrder.get();
}

// The keyset query's page from its first key; the ids, when asked.
int pgKeysetPage(int page, QList<qlonglong>* ids = nullptr)
{
    if (!pgKeysetPrepared) {
        pgKeysetPrepared = std::make_unique<QSqlQuery>(QSqlDatabase::database(QStringLiteral("listedPgAnchor")));
        pgKeysetPrepared->setForwardOnly(true);
        pgKeysetPrepared->prepare(QStringLiteral("SELECT id, name, badge, visits FROM people WHERE id >= ? ORDER BY id LIMIT ?"));
    }
    QSqlQuery& q = *pgKeysetPrepared;
    q.bindValue(0, qlonglong(page) * kPageSize + 1);
    q.bindValue(1, kPageSize);
    if (!q.exec())
        return -1;
    int n = 0;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < 4; ++c)
            row << q.value(c);
        if (ids)
            *ids << row.at(0).toLongLong();
        benchmark::DoNotOptimize(row);
        ++n;
    }
    q.finish();
    return n;
}

bool pgSameKeyOrderPages(benchmark::State& state, clsKeyedTable& t, const std::vector<int>& pages)
{
    for (const int page : pages) {
        QList<qlonglong> ours, anchor;
        for (const clsKeyedTable::Row& row : t.page(page, kPageSize))
            ours << row.key.toLongLong();
        pgKeysetPage(page, &anchor);
        if (ours != anchor || ours.size() != kPageSize) {
            state.SkipWithError("the two sides read different pages");
            return false;
        }
    }
    return true;
}

void BM_PgKeyOrderPage(benchmark::State& state)
{
    clsKeyedTable* t = pgKeyOrderTable();
    if (!t) {
        state.SkipWithError("the server's people were not made");
        return;
    }
    const int region = int(state.range(0));
    const int pages = t->pageCount(kPageSize);
    std::vector<int> at;
    for (size_t i = 0; i < kPages; ++i)
        at.push_back(region == 0 ? 1 + int(i) : region == 1 ? 10048 + 97 * int(i) : pages - int(kPages) + int(i));
    if (region == 1) {
        // The keys sampled, as after the first jump anywhere far and a
        // moment looking at its page.
        if (t->page(5000, kPageSize).size() != kPageSize) {
            state.SkipWithError("the jump that sets the sampling going read no page");
            return;
        }
        benchIdle::runWhile([&] { return t->orderSamplingPending(); });
        if (t->orderSamplingPending()) {
            state.SkipWithError("the sampling did not end");
            return;
        }
    } else if (!pgSameKeyOrderPages(state, *t, at)) {
        return;
    }
    benchAnchor::runInterleaved(
        state, "keyset_query", kPages, kBatch, region == 1,
        [&](size_t i) { benchmark::DoNotOptimize(t->page(at[i], kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(pgKeysetPage(at[i])); }, benchAnchor::Clock::Wall);
    benchAnchor::setTarget(state, "keyset_query", 1.5);
    if (region == 1)
        pgSameKeyOrderPages(state, *t, at);
}
// Regions: 0 near page 1 and 2 the last pages, shown before; 1 first jumps
// about page 10,000 (one round: a second would read them again).
BENCHMARK(BM_PgKeyOrderPage)->Arg(0)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PgKeyOrderPage)->Arg(1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The first jump far from every page read after the table is read again
// (refresh(), its count read again as opening reads it): the server counts
// the keys off to the page, and the one pass over the keys that samples
// them follows on the event loop; against the keyset query reading the
// same page as a floor (handed the page's first key). The sampling's steps
// are reported beside it (sampling_ms, longest_step_ms: the wall time until
// it is done, the longest time one step held the event loop).
void BM_PgKeyOrderFirstFarJump(benchmark::State& state)
{
    clsKeyedTable* t = pgKeyOrderTable();
    if (!t) {
        state.SkipWithError("the server's people were not made");
        return;
    }
    const int page = 5000 - 1;
    double ours = 0, anchor = 0, sampling = 0, longest = 0;
    for (auto _ : state) {
        t->refresh();
        t->rowCount();
        double start = benchAnchor::wallNow();
        benchmark::DoNotOptimize(t->page(page, kPageSize));
        const double spent = benchAnchor::wallNow() - start;
        start = benchAnchor::wallNow();
        benchmark::DoNotOptimize(pgKeysetPage(page));
        anchor += benchAnchor::wallNow() - start;
        ours += spent;
        state.SetIterationTime(spent);
        const benchIdle::Steps steps = benchIdle::runWhile([&] { return t->orderSamplingPending(); });
        sampling += steps.seconds;
        longest = std::max(longest, steps.longest);
    }
    benchAnchor::setRatio(state, "keyset_query_floor", ours, anchor);
    state.counters["sampling_ms"] = 1e3 * sampling / double(state.iterations());
    state.counters["longest_step_ms"] = 1e3 * longest;
    pgSameKeyOrderPages(state, *t, {page});
}
BENCHMARK(BM_PgKeyOrderFirstFarJump)->Iterations(3)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A header click on the server's people, as BM_HeaderClickNextPage on the
// file's: the order by name chosen (then the other way round) and its
// first page shown, untimed, and the page after it asked straight away,
// timed; the order's keys are then being listed on a connection and a
// thread of their own (clsKeyedTable), and the page is read from the
// ordered query. Anchor: the same page by the plain ordered query with a
// limit and an offset through the client library itself (a connection of
// its own, nothing of Qt's or ours), every column of every row, the two
// sides' rows compared, read while no list is being written, in rounds as
// on the file (headerClickRounds), timed by the wall clock. Target: within
// 1.5x of it, by the sums and by the median of the rounds.
PGconn* pgAnchor = nullptr;

PGconn* pgAnchorConnection()
{
    if (!pgAnchor && pgMade.server) {
        ado::ConnectionString parsed;
        ado::ConnectionString::parse(pgMade.server->connectionString(), parsed);
        const QByteArray host = parsed.value(QStringLiteral("Host")).toUtf8();
        const QByteArray port = parsed.value(QStringLiteral("Port")).toUtf8();
        const char* keywords[] = {"host", "port", "user", "dbname", nullptr};
        const char* values[] = {host.constData(), port.constData(), "postgres", "postgres", nullptr};
        pgAnchor = PQconnectdbParams(keywords, values, 0);
        if (PQstatus(pgAnchor) != CONNECTION_OK) {
            std::fprintf(stderr, "the anchor's connection did not open: %s\n", PQerrorMessage(pgAnchor));
            PQfinish(pgAnchor);
            pgAnchor = nullptr;
        }
    }
    return pgAnchor;
}

QList<qlonglong> pgOrderedQueryPage(PGconn* conn, int kind, bool descending, int page)
{
    const QByteArray sql = QStringLiteral("SELECT id, name, badge, visits FROM %1 ORDER BY LOWER(name)%2, id%2 LIMIT %3 OFFSET %4")
                               .arg(QLatin1String(kPgTables[kind]), descending ? QStringLiteral(" DESC") : QString())
                               .arg(kPageSize)
                               .arg(page * kPageSize)
                               .toUtf8();
    QList<qlonglong> ids;
    PGresult* result = PQexec(conn, sql.constData());
    if (PQresultStatus(result) == PGRES_TUPLES_OK)
        for (int r = 0; r < PQntuples(result); ++r) {
            ids << QByteArray(PQgetvalue(result, r, 0)).toLongLong();
            for (int c = 1; c < 4; ++c)
                benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(result, r, c), PQgetlength(result, r, c)));
        }
    PQclear(result);
    return ids;
}

// The server's table of the benchmark's index kind (its first argument),
// open, and the anchor's connection; null, the benchmark skipped with the
// reason, when either is missing.
std::unique_ptr<clsKeyedTable> pgClickedTable(benchmark::State& state, PGconn*& anchorConnection)
{
    PgPeople& p = pgPeople();
    anchorConnection = p.ok ? pgAnchorConnection() : nullptr;
    if (!anchorConnection) {
        state.SkipWithError("the server's people were not made");
        return nullptr;
    }
    auto t = std::make_unique<clsKeyedTable>(p.connection, QLatin1String(kPgTables[int(state.range(0))]));
    if (!t->open()) {
        state.SkipWithError("the table did not open");
        return nullptr;
    }
    return t;
}

void BM_PgHeaderClickNextPage(benchmark::State& state)
{
    PGconn* anchorConnection = nullptr;
    const std::unique_ptr<clsKeyedTable> table = pgClickedTable(state, anchorConnection);
    if (!table)
        return;
    clsKeyedTable& t = *table;
    const int kind = int(state.range(0));
    headerClickRounds(state, t, 1, [&](bool descending, int page) {
        return pgOrderedQueryPage(anchorConnection, kind, descending, page);
    });
}
BENCHMARK(BM_PgHeaderClickNextPage)->Arg(0)->Arg(1)->Iterations(12)->UseManualTime()->Unit(benchmark::kMillisecond);

// End, or a far jump, straight after a header click on the server's
// 1,000,000 people, as BM_HeaderClickFarJump on the file's. Anchor: the
// same click and jump through the client library on a connection of its
// own: the first page by the ordered query with a limit, the order's ids
// read once into the client's memory, and the page's rows read by those
// ids, every column of every row, put in the list's order.
QList<qlonglong> pgAnchorClickAndJump(PGconn* conn, int kind, bool descending, int page)
{
    const QString direction = descending ? QStringLiteral(" DESC") : QString();
    const QLatin1String table(kPgTables[kind]);
    PGresult* first = PQexec(conn, QStringLiteral("SELECT id, name, badge, visits FROM %1 ORDER BY LOWER(name)%2, id%2 LIMIT %3")
                                       .arg(table, direction)
                                       .arg(kPageSize + 1)
                                       .toUtf8()
                                       .constData());
    if (PQresultStatus(first) == PGRES_TUPLES_OK)
        for (int r = 0; r < PQntuples(first); ++r)
            for (int c = 0; c < 4; ++c)
                benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(first, r, c), PQgetlength(first, r, c)));
    PQclear(first);
    std::vector<qlonglong> keys;
    PGresult* listed = PQexec(
        conn, QStringLiteral("SELECT id FROM %1 ORDER BY LOWER(name)%2, id%2").arg(table, direction).toUtf8().constData());
    if (PQresultStatus(listed) == PGRES_TUPLES_OK) {
        keys.reserve(size_t(PQntuples(listed)));
        for (int r = 0; r < PQntuples(listed); ++r)
            keys.push_back(QByteArray(PQgetvalue(listed, r, 0)).toLongLong());
    }
    PQclear(listed);
    QStringList wanted;
    std::map<qlonglong, int> placeOf;
    for (size_t i = size_t(page) * kPageSize; i < keys.size() && i < size_t(page + 1) * kPageSize; ++i) {
        wanted << QString::number(keys[i]);
        placeOf[keys[i]] = int(wanted.size() - 1);
    }
    QList<qlonglong> ids(wanted.size());
    PGresult* rows = PQexec(conn, QStringLiteral("SELECT id, name, badge, visits FROM %1 WHERE id IN (%2)")
                                      .arg(table, wanted.join(u','))
                                      .toUtf8()
                                      .constData());
    if (PQresultStatus(rows) == PGRES_TUPLES_OK)
        for (int r = 0; r < PQntuples(rows); ++r) {
            const qlonglong id = QByteArray(PQgetvalue(rows, r, 0)).toLongLong();
            if (const auto at = placeOf.find(id); at != placeOf.end())
                ids[at->second] = id;
            for (int c = 1; c < 4; ++c)
                benchmark::DoNotOptimize(QString::fromUtf8(PQgetvalue(rows, r, c), PQgetlength(rows, r, c)));
        }
    PQclear(rows);
    return ids;
}

void BM_PgHeaderClickFarJump(benchmark::State& state)
{
    PGconn* anchorConnection = nullptr;
    const std::unique_ptr<clsKeyedTable> table = pgClickedTable(state, anchorConnection);
    if (!table)
        return;
    clsKeyedTable& t = *table;
    const int kind = int(state.range(0));
    const int rows = t.rowCount();
    clickAndJumpRounds(
        state, t, rows,
        [&](bool descending, int page) { return pgAnchorClickAndJump(anchorConnection, kind, descending, page); }, [] {});
}
// Index kind (0 ordinary, 1 none), jump (0 End, 1 the middle page).
BENCHMARK(BM_PgHeaderClickFarJump)
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->Iterations(6)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Every fixture holding a connection is let go here, before main returns:
// left to the destructors of statics, some ran after Qt SQL's own list of
// connections was gone and closing their connection crashed the program.
void releaseFixtures()
{
    for (auto& t : tables)
        t.reset();
    prepared.clear();
    for (auto& q : pgPrepared)
        q.reset();
    for (auto& [size, p] : sized) {
        p.connection.reset();
        QSqlDatabase::removeDatabase(p.anchorName);
    }
    sized.clear();
    for (People& p : made) {
        p.connection.reset();
        if (!p.anchorName.isEmpty())
            QSqlDatabase::removeDatabase(p.anchorName);
    }
    for (auto& t : pgMade.tables)
        t.reset();
    pgKeyOrder.reset();
    pgKeysetPrepared.reset();
    if (pgAnchor)
        PQfinish(pgAnchor);
    pgAnchor = nullptr;
    pgMade.connection.reset();
    if (QSqlDatabase::contains(QStringLiteral("listedPgAnchor")))
        QSqlDatabase::removeDatabase(QStringLiteral("listedPgAnchor"));
    pgMade.server.reset();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int rc = benchAnchor::runSpecified(&argc, argv);
    releaseFixtures();
    return rc;
}
