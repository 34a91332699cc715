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
// (benchAnchor::runInterleaved).
#include "benchAnchor.h"
#include "benchPeople.h"
#include "data/recordpages/clsKeyedTable.h"
#include "platform/ado/adoConnectionString.h"
#include "testsupport/tempPostgres.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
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

void BM_ListedOrderPage(benchmark::State& state)
{
    const int kind = int(state.range(0));
    const People& p = people(kind);
    if (!tables[kind]) {
        tables[kind] = std::make_unique<clsKeyedTable>(p.connection, QStringLiteral("people"));
        tables[kind]->open();
        tables[kind]->setSort(QStringLiteral("name"), false);
        // The list is made by the first page read, as the list window's.
        tables[kind]->page(0, kPageSize);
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
BENCHMARK(BM_ListedOrderPage)
    ->ArgsProduct({{0, 1}, {0, 1, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same people on a PostgreSQL server the benchmark starts, with an
// ordinary index on the name (the order folds the name to lower case,
// which it does not serve). The anchor's key list is a temporary table of
// the ids numbered in the order, indexed by number, on a connection of its
// own. Timed by the wall clock: the server does the work of both sides.
struct PgPeople {
    std::unique_ptr<TempPostgres> server;
    std::shared_ptr<ado::Connection> connection;
    std::unique_ptr<clsKeyedTable> table;
    bool ok = false;
};

PgPeople pgMade;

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
        && q.exec(QStringLiteral("CREATE INDEX people_name ON people (name)")) && q.exec(QStringLiteral("ANALYZE people"))
        && q.exec(QStringLiteral("CREATE TEMP TABLE order_keys AS SELECT ROW_NUMBER() OVER (ORDER BY LOWER(name), id) "
                                 "AS pos, id FROM people"))
        && q.exec(QStringLiteral("CREATE INDEX order_keys_pos ON order_keys (pos)"))
        && q.exec(QStringLiteral("ANALYZE order_keys"));
    if (!p.ok)
        std::fprintf(stderr, "the people were not made: %s\n", qPrintable(q.lastError().text()));
    p.connection = std::make_shared<ado::Connection>();
    p.ok = p.ok && p.connection->open(p.server->connectionString());
    p.table = std::make_unique<clsKeyedTable>(p.connection, QStringLiteral("people"));
    p.ok = p.ok && p.table->open();
    p.table->setSort(QStringLiteral("name"), false);
    p.ok = p.ok && !p.table->page(0, kPageSize).isEmpty();
    return p;
}

std::unique_ptr<QSqlQuery> pgPrepared;

int pgAnchorPage(int page, QList<qlonglong>* ids = nullptr)
{
    if (!pgPrepared) {
        pgPrepared = std::make_unique<QSqlQuery>(QSqlDatabase::database(QStringLiteral("listedPgAnchor")));
        pgPrepared->setForwardOnly(true);
        pgPrepared->prepare(QStringLiteral("SELECT p.id, p.name, p.badge, p.visits FROM order_keys k JOIN people p ON p.id = k.id "
                                           "WHERE k.pos > ? AND k.pos <= ? ORDER BY k.pos"));
    }
    return readPlaces(*pgPrepared, page, ids);
}

void BM_PgListedOrderPage(benchmark::State& state)
{
    PgPeople& p = pgPeople();
    if (!p.ok) {
        state.SkipWithError("the server's people were not made");
        return;
    }
    clsKeyedTable& t = *p.table;
    const int pages = t.pageCount(kPageSize);
    const int region = int(state.range(0));
    const int first = region == 0 ? 1 : region == 1 ? 10000 : pages - int(kPages);
    for (size_t i = 0; i < kPages; ++i) {
        QList<qlonglong> ours, anchor;
        for (const clsKeyedTable::Row& row : t.page(first + int(i), kPageSize))
            ours << row.key.toLongLong();
        pgAnchorPage(first + int(i), &anchor);
        if (ours != anchor || ours.size() != kPageSize) {
            state.SkipWithError("the two sides read different pages");
            return;
        }
    }
    benchAnchor::runInterleaved(
        state, "keys_listed_once", kPages, kBatch, false,
        [&](size_t i) { benchmark::DoNotOptimize(t.page(first + int(i), kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(pgAnchorPage(first + int(i))); }, benchAnchor::Clock::Wall);
    benchAnchor::setTarget(state, "keys_listed_once", 1.5);
    std::printf("PostgreSQL, ordinary index on the name, pages from %d: the keyed table / a query over keys listed "
                "once = %.2f\n",
                first, state.counters["x_keys_listed_once"].value);
}
BENCHMARK(BM_PgListedOrderPage)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every fixture holding a connection is let go here, before main returns:
// left to the destructors of statics, some ran after Qt SQL's own list of
// connections was gone and closing their connection crashed the program.
void releaseFixtures()
{
    for (auto& t : tables)
        t.reset();
    prepared.clear();
    pgPrepared.reset();
    for (People& p : made) {
        p.connection.reset();
        if (!p.anchorName.isEmpty())
            QSqlDatabase::removeDatabase(p.anchorName);
    }
    pgMade.table.reset();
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
