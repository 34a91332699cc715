// The record list over 1,000,000 SQLite cardholders sorted by name (a text
// column, sorted without regard to case as a header click sorts it), 50
// rows a page: pages near page 1, page 1,000 and the last page read
// through the keyed table the record editor reads, against the keyset
// query alone run through Qt SQL.
//
// Why the anchor is fair: both sides read the same page from the same
// start, the (name, id) pair of the page's first row, through one indexed
// range read of 51 rows (the 51st names the next page's start), with every
// column of every row read once, through a statement prepared once for the
// order and run again for each page (the keyed table keeps its statements
// so; the anchor keeps its own, one per connection). The
// keyed table knows a page's start once the list has shown that page or
// the page before it, as a user paging through the list has; those pages
// are shown once before the timing, as the editor shows them while the
// user pages. The anchor is handed the same starts, found beforehand. A
// first jump to a page never shown counts the rows off once and is not
// what is compared here. Each side reads a run of distinct pages near the
// page named, and the two sides take turns on the same batch of pages in
// one process (benchAnchor::runInterleaved), so neither finds only warm
// pages the other left.
//
// Growth/sorted_paging and Growth/sorted_walk read the whole sorted list of
// 62,500, 250,000 and 1,000,000 people, page after page through the keyed
// table and record by record through the data session, each beside its
// anchor at the same sizes (Growth/sorted_paging_keyset_query,
// Growth/sorted_walk_plain_query), and BM_SortedWalk times the walk and
// its anchor in turns in one process; see below. Growth/pg_sorted_walk and
// Growth/pg_page_jump measure the memory of the walk and of a jump far
// down the list over the same people on a PostgreSQL server, beside a
// plain forward-only query; see there.
#include "benchAnchor.h"
#include "benchGrowth.h"
#include "benchPeople.h"
#include "data/filter/clsZDOSort.h"
#include "data/modDataRegistration.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "platform/ado/adoConnectionString.h"
#include "testsupport/tempPostgres.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

constexpr int kRows = 1000000;
constexpr int kPageSize = 50;
// Distinct pages read near each page named, in batches.
constexpr size_t kPages = 24;
constexpr size_t kBatch = 4;

// A file of `rows` people with the index a table sorted by name has,
// one that gives the order without regard to case: both sides read
// through it.
std::shared_ptr<ado::Connection> makePeople(const QString& name, int rows)
{
    return benchPeople::makePeople(name, rows, QStringLiteral("CREATE INDEX people_name ON people (name COLLATE NOCASE)"));
}

std::shared_ptr<ado::Connection> connection()
{
    static const std::shared_ptr<ado::Connection> c = makePeople(QStringLiteral("people.db"), kRows);
    return c;
}

clsKeyedTable& table()
{
    static clsKeyedTable t(connection(), QStringLiteral("people"));
    if (!t.isOpen()) {
        t.open();
        t.setSort(QStringLiteral("name"), false);
    }
    return t;
}

struct Start {
    QString name;
    qlonglong id = 0;
};

// The page's rows read by the keyset query alone on db, from its start
// (the first page without one); the ids of the page's rows into ids and the
// start of the page after it into next, when asked. The rows read (the
// page's and the next page's first), -1 when the query failed.
// The two statements (from a start, and the first page) of each
// connection, prepared once, by connection name.
QMap<QString, QSqlQuery>& preparedPages()
{
    static QMap<QString, QSqlQuery> prepared;
    return prepared;
}

int keysetPage(const QSqlDatabase& db, const Start* start, QList<qlonglong>* ids = nullptr, Start* next = nullptr)
{
    QMap<QString, QSqlQuery>& prepared = preparedPages();
    const QString name = db.connectionName() + (start ? QStringLiteral("/from") : QStringLiteral("/first"));
    if (!prepared.contains(name)) {
        QSqlQuery made(db);
        made.setForwardOnly(true);
        // The start's name seeks through the index; the id orders the rows
        // of that one name.
        made.prepare(QStringLiteral("SELECT id, name, badge, visits FROM people %1ORDER BY name COLLATE NOCASE, id LIMIT ?")
                         .arg(start ? QStringLiteral("WHERE name COLLATE NOCASE >= ? AND (name COLLATE NOCASE > ? OR id >= ?) ")
                                    : QString()));
        prepared.insert(name, made);
    }
    QSqlQuery& q = prepared[name];
    int at = 0;
    if (start) {
        q.bindValue(at++, start->name);
        q.bindValue(at++, start->name);
        q.bindValue(at++, start->id);
    }
    q.bindValue(at, kPageSize + 1);
    if (!q.exec())
        return -1;
    int n = 0;
    while (q.next()) {
        QVariantList row;
        for (int c = 0; c < 4; ++c)
            row << q.value(c);
        if (ids && ids->size() < kPageSize)
            *ids << row.at(0).toLongLong();
        if (++n > kPageSize && next)
            *next = {row.at(1).toString(), row.at(0).toLongLong()};
        benchmark::DoNotOptimize(row);
    }
    q.finish();
    return n;
}

int anchorPage(const Start& start, QList<qlonglong>* ids = nullptr)
{
    return keysetPage(connection()->database(), &start, ids);
}

void BM_SortedRecordPage(benchmark::State& state)
{
    clsKeyedTable& t = table();
    const int pages = t.pageCount(kPageSize);
    // 0-based: from page 1, from page 1,000, and up to the last page.
    const int first = state.range(0) == 0 ? 0 : state.range(0) == 1 ? 1000 - 1 : pages - int(kPages);
    const int name = int(t.columns().indexOf(QStringLiteral("name")));
    std::vector<int> pageAt;
    std::vector<Start> starts;
    for (size_t i = 0; i < kPages; ++i) {
        const int page = first + int(i);
        // The list has shown the page once: its start is known.
        const QList<clsKeyedTable::Row> rows = t.page(page, kPageSize);
        if (rows.isEmpty()) {
            state.SkipWithError("page not read");
            return;
        }
        pageAt.push_back(page);
        starts.push_back({rows.first().values.at(name).toString(), rows.first().key.toLongLong()});
    }
    // The same rows on both sides, checked once for every page.
    for (size_t i = 0; i < kPages; ++i) {
        QList<qlonglong> ours, anchor;
        for (const clsKeyedTable::Row& row : t.page(pageAt[i], kPageSize))
            ours << row.key.toLongLong();
        anchorPage(starts[i], &anchor);
        if (ours != anchor) {
            state.SkipWithError("the two sides read different pages");
            return;
        }
    }
    benchAnchor::runInterleaved(
        state, "keyset_query", kPages, kBatch, false,
        [&](size_t i) { benchmark::DoNotOptimize(t.page(pageAt[i], kPageSize)); },
        [&](size_t i) { benchmark::DoNotOptimize(anchorPage(starts[i])); });
}
BENCHMARK(BM_SortedRecordPage)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Growth over 62,500, 250,000 and 1,000,000 people (1x, 4x and 16x), each
// file its own and each size in a child process of its own (benchGrowth.h).
// The file of a size, made by the parent once.
QString peopleFile(int64_t rows)
{
    static QMap<int64_t, QString> made;
    if (!made.contains(rows)) {
        const QString name = QStringLiteral("growth%1.db").arg(rows);
        const auto c = makePeople(name, int(rows));
        made.insert(rows, QFileInfo(c->database().databaseName()).absoluteFilePath());
        c->close();
    }
    return made.value(rows);
}

// Paging: the record list sorted by name read page after page, 50 rows a
// page, from the first to the last, as a user paging through the whole
// list does; every row of every page read once.
bool pageThroughSorted(const QString& file, int64_t rows)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=") + file))
        return false;
    clsKeyedTable t(c, QStringLiteral("people"));
    if (!t.open())
        return false;
    t.setSort(QStringLiteral("name"), false);
    const int pages = t.pageCount(kPageSize);
    int64_t read = 0;
    for (int p = 0; p < pages; ++p)
        for (const clsKeyedTable::Row& row : t.page(p, kPageSize)) {
            benchmark::DoNotOptimize(row.values);
            ++read;
        }
    return read == rows;
}

// The anchor of the paging: the same pages read by the keyset query alone
// (anchorPage's), each from the (name, id) start the page before it found
// in its 51st row, as the keyed table reads them; every column of every row
// read once, a statement prepared per page.
bool pageThroughByQuery(const QString& file, int64_t rows)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=") + file))
        return false;
    int64_t read = 0;
    std::optional<Start> start;
    for (;;) {
        Start next;
        const int n = keysetPage(c->database(), start ? &*start : nullptr, nullptr, &next);
        if (n < 0)
            return false;
        read += std::min(n, kPageSize);
        if (n <= kPageSize)
            break;
        start = next;
    }
    preparedPages().clear();
    return read == rows;
}

// The sorted walk: the data session's records sorted by name visited one
// after the other, one field read from each, as a print job walks them.
// Below 20,000 records the keys are read at once; above, the recordset
// keeps them in a store of their own and holds only the rows around the
// cursor (ado::Recordset), so its memory is that of a few pages. Walking
// forward, it has the rows' values written beside their keys, sorted by
// the store's connection in temporary files, and reads them back in order
// while nothing changes the file; a change sends it to the file again, a
// range of rows at a time by key (the walk here changes nothing, as an
// export does not; a print that counts labels into the file reads by key
// from its first count on).
// The data session over the people of a file (dbType 1) or a server's
// database (dbType 10), sorted by name as a print job's sort names it (the
// data classes registered before the session is made); false when the
// sort could not be set.
bool sortByName(clsZDOSession& s, int dbType, const QString& settings)
{
    s.getAddress()->setDBType(dbType);
    s.getAddress()->setConnectionSettings(settings);
    s.getCommand()->setLinkedTable(QStringLiteral("people"));
    auto* st = s.getCommand()->getSelectStatement();
    st->getSelectSortChoice()->setSortChoice(1);
    auto* sort = dynamic_cast<clsZDOSort*>(st->getSelectSortChoice()->getSortObject());
    if (!sort)
        return false;
    sort->setSortOption(1);
    clsZDOSortCriteria byName;
    byName.setColumnName(QStringLiteral("name"));
    byName.setSortOrder(1);
    sort->getSortCriteriaList()->addSortCriteria(&byName);
    return true;
}

// The same, opened.
bool openSortedSession(clsZDOSession& s, int dbType, const QString& settings)
{
    return sortByName(s, dbType, settings) && s.synchronize(true);
}

// Every record of the open session visited one after the other, one field
// read from each; true when all `rows` were visited.
bool walkSession(clsZDOSession& s, int64_t rows)
{
    infZDORecordset* r = s.getRecordset();
    int64_t n = 0;
    for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord()) {
        benchmark::DoNotOptimize(r->getFieldValue(QStringLiteral("badge")));
        ++n;
    }
    return n == rows;
}

bool walkSorted(const QString& file, int64_t rows)
{
    modDataRegistration::registerClasses();
    clsZDOSession s;
    return openSortedSession(s, 1, file) && walkSession(s, rows);
}

// The anchor of the walk: the query the session runs for it (every column,
// ordered by name as the sort names it) read forward only through Qt SQL
// on a connection opened as the session opens its own, the same field read
// from every row. Both sides read the same rows in the same order from the
// same file, through the same engine and driver, each sorting once (the
// anchor in memory, the walk in temporary files, on a connection of the
// store's own that reads the query once, in order, writing the rows'
// values into a file of their own, read back a page at a time, and their
// keys into the store on the store's thread); the walk also keeps what it
// needs to move back, find a record again and count (its keys, in the
// store), and checks before each range of rows that the file is
// unchanged, which the forward query does not.
bool walkByQuery(const QString& file, int64_t rows)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=") + file))
        return false;
    QSqlQuery q(c->database());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM \"people\" ORDER BY \"name\" ASC")))
        return false;
    const int badge = q.record().indexOf(QStringLiteral("badge"));
    int64_t n = 0;
    while (q.next()) {
        benchmark::DoNotOptimize(q.value(badge));
        ++n;
    }
    return n == rows;
}

const bool growthRegistered =
    (benchGrowth::add("sorted_paging", 62500, "row", {peopleFile, pageThroughSorted, {}}),
     benchGrowth::add("sorted_paging_keyset_query", 62500, "row", {peopleFile, pageThroughByQuery, {}}),
     benchGrowth::add("sorted_walk", 62500, "row", {peopleFile, walkSorted, {}}),
     benchGrowth::add("sorted_walk_plain_query", 62500, "row", {peopleFile, walkByQuery, {}}), true);

// The same people on a PostgreSQL server started here (as a company runs
// it: fsync and synchronous_commit on, reached over TCP on localhost), a
// database of their own for each size: Growth/pg_sorted_walk and
// Growth/pg_page_jump measure the memory our side adds (the child's peak
// over its resident memory before the job; the server is a process of its
// own) for 62,500, 250,000 and 1,000,000 people, each beside its anchor at
// the same sizes (Growth/pg_sorted_walk_plain_query,
// Growth/pg_page_jump_plain_query).
//
// Above 20,000 records the recordset keeps a server's keys (here the whole
// number id) in a store of its own, a SQLite file. The walk, a walk
// forward from the first page, takes its rows straight from one cursor
// over the session's query, on a connection of the recordset's own that a
// thread of the cursor's opens while the recordset is still being opened
// (as soon as the table's columns are known, where the server's estimate
// of its rows says it is large, as it does here once the table was
// analysed, the connection made from the start of the open where this
// process opened the same query on a table estimated large before, as
// every round after the first here does; else while the rows are
// counted), a thousand rows a fetch,
// the next fetch sent before the last one's rows are taken in, and those
// fetched on that thread while the walk reads these, each row's values
// made only when they are read, and
// writes only their keys into the store (a page's keys as one list,
// on the store's own thread), checking before each page that the server's
// snapshot (txid_current_snapshot) is still the one the cursor reads in,
// that is, that no transaction has ended since; it does not here,
// so the walk reads the server's rows once, as the anchor does. The jump
// stores the keys only, read from a forward-only query a batch at a time,
// and reads the page it lands on from the server by key, through one
// statement prepared once whose one parameter is the page's keys as an
// array. What either holds in memory is that of a few pages whatever the
// number of rows, so x_peak_vs_1x is to stay near 1 as the anchor's does.
// What the walk does on top of the anchor's read: it opens the recordset
// (the table's columns and keys, the first page, the COUNT of the rows)
// and a second connection with its cursor, keeps each row's key in the
// store, asks the snapshot once a page, and makes each row a record of
// the session; like the anchor, it makes a value of the badge alone.
//
// Why the anchor is fair: it is what a program that reads the same rows in
// the same order needs at the least, the session's own query (every
// column, ordered by name as the sort names it, its text taken from the
// session's command before the measure, as the session that composes it
// opens a connection and reads the table list, which a plain query has no
// need of) read forward only through Qt SQL on a connection of
// its own (Qt's PostgreSQL driver reads a forward-only result row by row,
// not whole), the same field read from each row it needs, and the same
// output: every row's badge for the walk, the 50 badges of the page from
// the place jumped to for the jump (read forward from the first row, as a
// forward-only reader must). The jump's output is checked against the
// anchor's, outside the measure. Our side also keeps what it needs to
// move back, jump again and count (the keys, in the store, and the count).
QString pgConnectionString(int64_t rows)
{
    // The server is stopped when the parent ends, after every child.
    static TempPostgres server(TempPostgres::Setup::AsDeployed);
    static QString failure;
    static const bool started = server.start(&failure);
    if (!started) {
        std::fprintf(stderr, "the PostgreSQL server did not start: %s\n", qPrintable(failure));
        return QString();
    }
    static QMap<int64_t, QString> made;
    if (made.contains(rows))
        return made.value(rows);
    const QString cs = server.connectionString();
    ado::ConnectionString parsed;
    ado::ConnectionString::parse(cs, parsed);
    const QString name = QStringLiteral("people%1").arg(rows);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pgPeople"));
        db.setHostName(parsed.value(QStringLiteral("Host")));
        db.setPort(parsed.value(QStringLiteral("Port")).toInt());
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE ") + name);
            db.close();
        }
        db.setDatabaseName(name);
        if (db.open()) {
            // The SQLite files' people: names that repeat their surnames and
            // mix case, in an order unlike the ids'.
            QSqlQuery q(db);
            ok = q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(40), "
                                       "badge VARCHAR(20), visits INTEGER)"))
                && q.exec(QStringLiteral(
                              "INSERT INTO people SELECT g, (ARRAY['Adams', 'baker', 'Clarke', 'DAVIES', 'Evans', "
                              "'fisher', 'Green', 'Hughes', 'ito', 'Jones', 'khan', 'Lewis', 'Morgan', "
                              "'nguyen'])[(g::bigint * 7919 % %1) % 14 + 1] || ' ' || (g::bigint * 7919 % %1) / 14, "
                              "'B' || g, g % 13 FROM generate_series(1, %1) AS g")
                              .arg(rows))
                && q.exec(QStringLiteral("CREATE INDEX people_name ON people (name)"))
                && q.exec(QStringLiteral("ANALYZE people"));
            if (!ok)
                std::fprintf(stderr, "the people were not made: %s\n", qPrintable(q.lastError().text()));
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pgPeople"));
    if (!ok)
        return QString();
    made.insert(rows, QString(cs).replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=") + name));
    return made.value(rows);
}

bool pgWalkSorted(const QString& cs, int64_t rows)
{
    modDataRegistration::registerClasses();
    clsZDOSession s;
    return openSortedSession(s, 10, cs) && walkSession(s, rows);
}

// The session's query for the sort, as the anchor runs it: composed once,
// before either side is timed (the session that composes it opens a
// connection and reads the table list, which a plain query has no need of).
QString sortedQueryText(const QString& cs)
{
    modDataRegistration::registerClasses();
    clsZDOSession s;
    if (!sortByName(s, 10, cs))
        return QString();
    return s.getCommand()->getADOCommandText(QStringLiteral("\""), QStringLiteral("\""));
}

// The anchors' input: the connection string and, on the next line, the
// query they run; empty when either was not made.
QString plainInputOf(const QString& cs)
{
    const QString sql = cs.isEmpty() ? QString() : sortedQueryText(cs);
    return sql.isEmpty() ? QString() : cs + u'\n' + sql;
}

QString plainQueryInput(int64_t rows) { return plainInputOf(pgConnectionString(rows)); }

// The rows of the anchor's query (input as plainQueryInput gives it) read
// forward through Qt SQL on a connection of its own; each row's badge
// handed to take, until it gives false. The rows read, -1 when the query
// failed.
int64_t readPlainQuery(const QString& input, const std::function<bool(const QVariant&)>& take)
{
    const QString cs = input.section(u'\n', 0, 0);
    const QString sql = input.section(u'\n', 1);
    int64_t n = -1;
    {
        ado::ConnectionString parsed;
        ado::ConnectionString::parse(cs, parsed);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pgPlain"));
        db.setHostName(parsed.value(QStringLiteral("Host")));
        db.setPort(parsed.value(QStringLiteral("Port")).toInt());
        db.setUserName(parsed.value(QStringLiteral("User ID")));
        db.setDatabaseName(parsed.value(QStringLiteral("Database")));
        if (!sql.isEmpty() && db.open()) {
            QSqlQuery q(db);
            q.setForwardOnly(true);
            if (q.exec(sql)) {
                const int badge = q.record().indexOf(QStringLiteral("badge"));
                n = 0;
                while (q.next()) {
                    ++n;
                    if (!take(q.value(badge)))
                        break;
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pgPlain"));
    return n;
}

bool pgWalkByQuery(const QString& input, int64_t rows)
{
    return readPlainQuery(input, [](const QVariant& v) {
               benchmark::DoNotOptimize(v);
               return true;
           })
        == rows;
}

// The jump: the sorted records' place three quarters down the list made
// current, as the record list's scroll bar or Go To makes it, and the 50
// records from there read; their badges are kept for the check.
int64_t jumpPlace(int64_t rows) { return rows * 3 / 4 + 1; }
QStringList& jumpedBadges()
{
    static QStringList badges;
    return badges;
}

bool pgPageJump(const QString& cs, int64_t rows)
{
    modDataRegistration::registerClasses();
    clsZDOSession s;
    if (!openSortedSession(s, 10, cs))
        return false;
    infZDORecordset* r = s.getRecordset();
    if (!r->setAbsolutePosition(int32_t(jumpPlace(rows))))
        return false;
    QStringList& badges = jumpedBadges();
    for (int i = 0; i < kPageSize && r->isPointingToValidRecord(); ++i) {
        badges << r->getFieldValue(QStringLiteral("badge")).toString();
        r->moveToNextRecord();
    }
    return badges.size() == kPageSize;
}

bool pgPageJumpByQuery(const QString& input, int64_t rows)
{
    const int64_t from = jumpPlace(rows);
    QStringList& badges = jumpedBadges();
    int64_t at = 0;
    readPlainQuery(input, [&](const QVariant& v) {
        if (++at >= from)
            badges << v.toString();
        return badges.size() < kPageSize;
    });
    return badges.size() == kPageSize;
}

// The jump read the page the plain query reads there.
bool pgPageJumpIsThePlainQuerys(const QString& cs, int64_t rows)
{
    const QStringList jumped = jumpedBadges();
    jumpedBadges().clear();
    const QString plain = plainInputOf(cs);
    return !plain.isEmpty() && pgPageJumpByQuery(plain, rows) && jumpedBadges() == jumped;
}

const bool pgGrowthRegistered =
    (benchGrowth::add("pg_sorted_walk", 62500, "row", {pgConnectionString, pgWalkSorted, {}}),
     benchGrowth::add("pg_sorted_walk_plain_query", 62500, "row", {plainQueryInput, pgWalkByQuery, {}}),
     benchGrowth::add("pg_page_jump", 62500, "row", {pgConnectionString, pgPageJump, pgPageJumpIsThePlainQuerys}),
     benchGrowth::add("pg_page_jump_plain_query", 62500, "row", {plainQueryInput, pgPageJumpByQuery, {}}), true);

// The walk and its anchor over the same file in turns, the side that goes
// first swapped from one iteration to the next (wall clock: the walk's keys
// are written by a connection of its own).
void BM_SortedWalk(benchmark::State& state)
{
    const int64_t rows = state.range(0);
    const QString file = peopleFile(rows);
    bool ok = true;
    benchAnchor::runPaired(
        state, "plain_forward_query", [&](size_t) { ok = walkSorted(file, rows) && ok; },
        [&](size_t) { ok = walkByQuery(file, rows) && ok; }, benchAnchor::Clock::Wall);
    if (!ok)
        state.SkipWithError("a side did not read every row");
    state.SetItemsProcessed(state.iterations() * rows);
}
// The smaller table in more rounds: a round of it is short enough for the
// machine's other work to move one round's figure by a third.
BENCHMARK(BM_SortedWalk)->Arg(62500)->Iterations(16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortedWalk)->Arg(1000000)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

// The walk on PostgreSQL and its anchor (pgWalkByQuery, the same plain
// forward-only query through Qt SQL) over the same server's people in
// turns, the side that goes first swapped from one round to the next, by
// the wall clock: the server does most of the anchor's work, and the walk
// reads its rows on a thread of its own. Each round of either side opens
// its own connections, as a print or an export does.
void BM_PgSortedWalk(benchmark::State& state)
{
    const int64_t rows = state.range(0);
    const QString cs = pgConnectionString(rows);
    if (cs.isEmpty()) {
        state.SkipWithError("the PostgreSQL server or its people were not made");
        return;
    }
    const QString plain = plainInputOf(cs);
    if (plain.isEmpty()) {
        state.SkipWithError("the session's query was not made");
        return;
    }
    bool ok = true;
    benchAnchor::runPaired(
        state, "plain_forward_query", [&](size_t) { ok = pgWalkSorted(cs, rows) && ok; },
        [&](size_t) { ok = pgWalkByQuery(plain, rows) && ok; }, benchAnchor::Clock::Wall);
    if (!ok)
        state.SkipWithError("a side did not read every row");
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_PgSortedWalk)->Arg(62500)->Iterations(16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PgSortedWalk)->Arg(1000000)->Iterations(4)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (const auto child = benchGrowth::runChild())
        return *child;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
