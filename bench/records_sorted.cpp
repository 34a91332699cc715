// The record list over SQLite cardholders sorted by name (a text column,
// sorted without regard to case as a header click sorts it), read page
// after page, and the data session's records sorted by name walked one
// after the other, on files as users make them: an ordinary index on the
// name, which does not give the list's order (so the keyed table lists the
// order's keys once). The pages of the list near page 1, a first jump to
// its middle and pages shown before are measured against a query over a
// key list made once in records_listed.cpp (BM_ListedOrderPage).
//
// Growth/sorted_paging and Growth/sorted_walk read the whole sorted list of
// 62,500, 250,000 and 1,000,000 people, page after page through the keyed
// table and record by record through the data session, each beside its
// anchor at the same sizes (Growth/sorted_paging_keys_listed_once,
// Growth/sorted_walk_plain_query); Growth/sorted_paging_unindexed pages
// through files without the index, beside the same anchor over them
// (Growth/sorted_paging_unindexed_keys_listed_once), and BM_SortedWalk times the walk and
// its anchor in turns in one process; see below. Growth/pg_sorted_walk and
// Growth/pg_page_jump measure the memory of the walk and of a jump far
// down the list over the same people on a PostgreSQL server, beside a
// plain forward-only query, and BM_PgSortedWalk times that walk against
// the query in turns; see there.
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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kPageSize = 50;

// A file of `rows` people with an ordinary index on the name, as a user
// makes it, or (indexed false) none.
std::shared_ptr<ado::Connection> makePeople(const QString& name, int rows, bool indexed = true)
{
    return benchPeople::makePeople(name, rows, indexed ? QStringLiteral("CREATE INDEX people_name ON people (name)") : QString());
}

// Growth over 62,500, 250,000 and 1,000,000 people (1x, 4x and 16x), each
// file its own and each size in a child process of its own (benchGrowth.h).
// The file of a size, made by the parent once.
QString peopleFileOf(int64_t rows, bool indexed)
{
    static QMap<QString, QString> made;
    const QString name = QStringLiteral("growth%1%2.db").arg(rows).arg(indexed ? QString() : QStringLiteral("_unindexed"));
    if (!made.contains(name)) {
        const auto c = makePeople(name, int(rows), indexed);
        made.insert(name, QFileInfo(c->database().databaseName()).absoluteFilePath());
        c->close();
    }
    return made.value(name);
}

QString peopleFile(int64_t rows) { return peopleFileOf(rows, true); }
QString unindexedPeopleFile(int64_t rows) { return peopleFileOf(rows, false); }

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

// The anchor of the paging: the order's keys listed once by the anchor
// itself (a temporary table of the ids in the order, numbered by its
// rowid), then the same pages read by a plain query over that list joined
// to the table by id, every column of every row read once, through one
// statement prepared once; its own connection to the file, through Qt SQL.
// The list is made inside the measure, as the keyed table lists the
// order's keys at its first page.
bool pageThroughKeysListedOnce(const QString& file, int64_t rows)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=") + file))
        return false;
    const QSqlDatabase db = c->database();
    QSqlQuery list(db);
    if (!list.exec(QStringLiteral("CREATE TEMP TABLE order_keys AS SELECT id FROM people "
                                  "ORDER BY name COLLATE NOCASE, id")))
        return false;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT p.id, p.name, p.badge, p.visits FROM order_keys k JOIN people p ON p.id = k.id "
                                  "WHERE k.rowid > ? AND k.rowid <= ? ORDER BY k.rowid")))
        return false;
    int64_t read = 0;
    for (qlonglong from = 0;; from += kPageSize) {
        q.bindValue(0, from);
        q.bindValue(1, from + kPageSize);
        if (!q.exec())
            return false;
        int n = 0;
        while (q.next()) {
            QVariantList row;
            for (int column = 0; column < 4; ++column)
                row << q.value(column);
            benchmark::DoNotOptimize(row);
            ++n;
        }
        q.finish();
        read += n;
        if (n < kPageSize)
            break;
    }
    return read == rows;
}

// The sorted walk: the data session's records sorted by name visited one
// after the other, one field read from each, as a print job walks them.
// Below 20,000 records the keys are read at once; above, the recordset
// keeps them in a store of their own and holds only the rows around the
// cursor (ado::Recordset), so its memory is that of a few pages. Walking
// forward, it has the rows' values written beside their keys by the
// store's connection, in the order the query gives, and reads them back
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
// read from each (kept in badges where given); true when all `rows` were
// visited.
bool walkSession(clsZDOSession& s, int64_t rows, QStringList* badges = nullptr)
{
    infZDORecordset* r = s.getRecordset();
    int64_t n = 0;
    for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord()) {
        const QVariant badge = r->getFieldValue(QStringLiteral("badge"));
        benchmark::DoNotOptimize(badge);
        if (badges)
            badges->append(badge.toString());
        ++n;
    }
    return n == rows;
}

bool walkSortedInto(const QString& file, int64_t rows, QStringList* badges)
{
    modDataRegistration::registerClasses();
    clsZDOSession s;
    return openSortedSession(s, 1, file) && walkSession(s, rows, badges);
}

bool walkSorted(const QString& file, int64_t rows) { return walkSortedInto(file, rows, nullptr); }

// The anchor of the walk: the query the session runs for it (every column,
// ordered by name as the sort names it) read forward only through Qt SQL
// on a connection opened as the session opens its own, the same field read
// from every row. Both sides read the same rows in the same order from the
// same file, through the same engine and driver, each in the order the
// index on the name gives (the walk on a connection of the store's own
// that reads the query once, in order, writing the rows' values into a
// file of their own, read back a page at a time, and their keys into the
// store on the store's thread); the walk also keeps what it
// needs to move back, find a record again and count (its keys, in the
// store), and checks before each range of rows that the file is
// unchanged, which the forward query does not.
bool walkByQueryInto(const QString& file, int64_t rows, QStringList* badges)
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
        const QVariant v = q.value(badge);
        benchmark::DoNotOptimize(v);
        if (badges)
            badges->append(v.toString());
        ++n;
    }
    return n == rows;
}

bool walkByQuery(const QString& file, int64_t rows) { return walkByQueryInto(file, rows, nullptr); }

// The paging read, on the pages near the start, the middle and the end of
// the list, the rows the anchor's list gives there, in its order.
bool pagesAreTheListsOwn(const QString& file, int64_t rows)
{
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=") + file))
        return false;
    clsKeyedTable t(c, QStringLiteral("people"));
    if (!t.open())
        return false;
    t.setSort(QStringLiteral("name"), false);
    QSqlQuery q(c->database());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT id FROM people ORDER BY name COLLATE NOCASE, id LIMIT ? OFFSET ?"));
    const int pages = t.pageCount(kPageSize);
    for (const int page : {0, 1, pages / 2, pages - 2, pages - 1}) {
        QList<qlonglong> ours, anchor;
        for (const clsKeyedTable::Row& row : t.page(page, kPageSize))
            ours << row.key.toLongLong();
        q.bindValue(0, kPageSize);
        q.bindValue(1, page * kPageSize);
        if (!q.exec())
            return false;
        while (q.next())
            anchor << q.value(0).toLongLong();
        q.finish();
        if (ours.isEmpty() || ours != anchor)
            return false;
    }
    return rows == t.rowCount();
}

const bool growthRegistered =
    (benchGrowth::add("sorted_paging", 62500, "row", {peopleFile, pageThroughSorted, pagesAreTheListsOwn}),
     benchGrowth::add("sorted_paging_keys_listed_once", 62500, "row", {peopleFile, pageThroughKeysListedOnce, {}}),
     benchGrowth::add("sorted_paging_unindexed", 62500, "row", {unindexedPeopleFile, pageThroughSorted, pagesAreTheListsOwn}),
     benchGrowth::add("sorted_paging_unindexed_keys_listed_once", 62500, "row",
                      {unindexedPeopleFile, pageThroughKeysListedOnce, {}}),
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
// analysed, the connection made and the cursor declared from the start of
// the open where this process opened the same query on a table estimated
// large before, and while the session's own connection is made where the
// last connection opened so walked it: every round after the first here
// has the server find its rows from then on; else while the rows are
// counted), a thousand rows a fetch,
// up to four fetches sent before the first one's rows are taken in, and those
// fetched on that thread while the walk reads these, each row's values
// made only when they are read, and
// writes only their keys into the store (a page's keys as one list,
// on the store's own thread), checking before each page (pages that grow
// from 1,000 rows to 8,000 as the walk goes on) that the server's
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
// forward-only reader must). Both outputs are checked against the
// anchor's, outside the measure (the walk's badges, every one in order,
// after the rounds). Our side also keeps what it needs to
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
                // Vacuumed, as a table in use has been by the server's own
                // vacuuming: the rows just written have their visibility
                // set here, not by whichever side reads them first, and no
                // vacuum of the new rows starts during the rounds.
                && q.exec(QStringLiteral("VACUUM ANALYZE people"));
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

bool pgWalkSortedInto(const QString& cs, int64_t rows, QStringList* badges)
{
    modDataRegistration::registerClasses();
    clsZDOSession s;
    return openSortedSession(s, 10, cs) && walkSession(s, rows, badges);
}

bool pgWalkSorted(const QString& cs, int64_t rows) { return pgWalkSortedInto(cs, rows, nullptr); }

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

bool pgWalkByQueryInto(const QString& input, int64_t rows, QStringList* badges)
{
    return readPlainQuery(input, [badges](const QVariant& v) {
               benchmark::DoNotOptimize(v);
               if (badges)
                   badges->append(v.toString());
               return true;
           })
        == rows;
}

bool pgWalkByQuery(const QString& input, int64_t rows) { return pgWalkByQueryInto(input, rows, nullptr); }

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

// Each round's time of either side, for x_<anchor>_median: the median of
// the rounds' own ratios (the two sides of a round run back to back). A
// burst of the machine's or the server's other work that slows one round
// moves the ratio of the sums (x_<anchor>) but hardly the median.
struct Rounds {
    std::vector<double> ours, anchor;

    template <class F>
    static void timed(std::vector<double>& into, F&& f)
    {
        const double start = benchAnchor::wallNow();
        f();
        into.push_back(benchAnchor::wallNow() - start);
    }

    void setMedian(benchmark::State& state, const std::string& anchorName) const
    {
        benchAnchor::setMedianRatio(state, anchorName, ours, anchor);
    }
};

// Both walks hold to 1.3x of their query, by the sums and by the median.
void setWalkTargets(benchmark::State& state, const Rounds& rounds)
{
    rounds.setMedian(state, "plain_forward_query");
    benchAnchor::setTarget(state, "plain_forward_query", 1.3);
    benchAnchor::setTarget(state, "plain_forward_query_median", 1.3);
}

// After the rounds, outside the measure: a walk of either side once more,
// each row's badge kept; the walk is to give the anchor's badges, in the
// anchor's order, or the benchmark fails.
template <class Ours, class Anchor>
void checkSameWalk(benchmark::State& state, Ours&& ours, Anchor&& anchor)
{
    QStringList walked, queried;
    const bool read = ours(&walked) && anchor(&queried);
    benchAnchor::sameOutput(state, read && walked == queried,
                            "the walk did not give the plain query's rows in its order");
}

// The walk and its anchor over the same file in turns, the side that goes
// first swapped from one iteration to the next (wall clock: the walk's keys
// are written by a connection of its own).
void BM_SortedWalk(benchmark::State& state)
{
    const int64_t rows = state.range(0);
    const QString file = peopleFile(rows);
    bool ok = true;
    Rounds rounds;
    benchAnchor::runPaired(
        state, "plain_forward_query",
        [&](size_t) { Rounds::timed(rounds.ours, [&] { ok = walkSorted(file, rows) && ok; }); },
        [&](size_t) { Rounds::timed(rounds.anchor, [&] { ok = walkByQuery(file, rows) && ok; }); },
        benchAnchor::Clock::Wall);
    setWalkTargets(state, rounds);
    if (!ok)
        state.SkipWithError("a side did not read every row");
    checkSameWalk(
        state, [&](QStringList* badges) { return walkSortedInto(file, rows, badges); },
        [&](QStringList* badges) { return walkByQueryInto(file, rows, badges); });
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
    Rounds rounds;
    benchAnchor::runPaired(
        state, "plain_forward_query",
        [&](size_t) { Rounds::timed(rounds.ours, [&] { ok = pgWalkSorted(cs, rows) && ok; }); },
        [&](size_t) { Rounds::timed(rounds.anchor, [&] { ok = pgWalkByQuery(plain, rows) && ok; }); },
        benchAnchor::Clock::Wall);
    setWalkTargets(state, rounds);
    if (!ok)
        state.SkipWithError("a side did not read every row");
    checkSameWalk(
        state, [&](QStringList* badges) { return pgWalkSortedInto(cs, rows, badges); },
        [&](QStringList* badges) { return pgWalkByQueryInto(plain, rows, badges); });
    state.SetItemsProcessed(state.iterations() * rows);
}
// The smaller table in 32 rounds: either side's round takes 36-45 ms or
// 55-70 ms, by which processors run the server's process and the reader
// (on the virtual machines measured, two processors pass a cache line
// between them in 130 ns or in 460 ns, and which pairs are near changes
// as the machine runs), a speed that holds for a second or so; 16 rounds
// could fall in one slow stretch of one side, and the ratio moved from
// 1.04 to 1.44 between runs of one build.
BENCHMARK(BM_PgSortedWalk)->Arg(62500)->Iterations(32)->UseManualTime()->Unit(benchmark::kMillisecond);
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
