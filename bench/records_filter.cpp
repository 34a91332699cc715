// Ok in Select Filter on a custom filter (visits >= n) over 100,000
// records, on an SQLite file and on a PostgreSQL server started here, each
// Ok on another threshold: the editor's checks,
// the command's read-only trial and the record list's rules, then the
// choice written. Anchor: the trial query, the filter's SELECT that can
// return no row ("... AND (1 = 0)"), run alone through Qt SQL over the same
// table with the same threshold, interleaved with the dialog in one run.
// The PostgreSQL server runs as a company runs it (fsync and
// synchronous_commit on, reached over TCP on localhost), and its runs are
// timed by the wall clock, since the server's work is the most of both
// sides; the SQLite runs, all on this thread, in CPU time. A refused Ok or
// a failed anchor query ends the program with an error.
#include "bench/benchAnchor.h"
#include "bench/benchProgram.h"
#include "data/command/clsZDOCommand.h"
#include "data/filter/clsZDOFilter.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/select/clsZDOSelectChoices.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "platform/ado/adoConnectionString.h"
#include "records/clsRecordsWindow.h"
#include "records/query/dOZFilter.h"
#include "records/query/jCriteriaGrid.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/modRecordsQuery.h"
#include "testsupport/tempPostgres.h"

#include <QPushButton>
#include <QSqlError>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <memory>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int kRecords = 100000;
constexpr int kThresholds = 990;

QString makeSqliteDatabase(const QString& folder)
{
    const QString path = folder + QStringLiteral("/people.db");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("benchFilter"));
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name TEXT, visits INTEGER)"));
        db.transaction();
        q.prepare(QStringLiteral("INSERT INTO people VALUES (?, ?, ?)"));
        for (int id = 1; id <= kRecords; ++id) {
            q.addBindValue(id);
            q.addBindValue(QStringLiteral("Person %1").arg(id));
            q.addBindValue(id % 1000);
            q.exec();
        }
        db.commit();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchFilter"));
    return path;
}

// The same table in a database "bench" of the server; the connection
// string of our data layer for it, empty when it could not be made.
QString makePostgresDatabase(const TempPostgres& server, QString* why)
{
    const QString cs = server.connectionString();
    ado::ConnectionString parsed;
    ado::ConnectionString::parse(cs, parsed);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("benchFilter"));
        db.setHostName(parsed.value(QStringLiteral("Host")));
        db.setPort(parsed.value(QStringLiteral("Port")).toInt());
        db.setUserName(QStringLiteral("postgres"));
        db.setDatabaseName(QStringLiteral("postgres"));
        if (db.open()) {
            QSqlQuery(db).exec(QStringLiteral("CREATE DATABASE bench"));
            db.close();
        }
        db.setDatabaseName(QStringLiteral("bench"));
        if (!db.open()) {
            *why = db.lastError().text();
        } else {
            QSqlQuery q(db);
            const bool made
                = q.exec(QStringLiteral("CREATE TABLE people (id INTEGER PRIMARY KEY, name VARCHAR(40), visits INTEGER)"))
                && q.exec(QStringLiteral("INSERT INTO people SELECT g, 'Person ' || g, g % 1000 "
                                         "FROM generate_series(1, %1) AS g")
                              .arg(kRecords))
                && q.exec(QStringLiteral("ANALYZE people"));
            if (!made)
                *why = q.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("benchFilter"));
    return why->isEmpty() ? QString(cs).replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=bench"))
                          : QString();
}

} // namespace

namespace {

// The records window's session over the table, and Select Filter open on a
// custom filter of one criterion, made once per engine for both runs and
// kept until the process ends (the dialog cannot outlive the application
// object); the server's first Ok makes one for each of its rounds.
struct Setup {
    clsZDOSession session;
    std::shared_ptr<clsKeyedTable> table;
    frmZDOSelectFilterChoice* dialog = nullptr;
    QSqlDatabase anchor;
};

// The session on connection (our data layer's connection string), the
// dialog over it, and the anchor's connection made by anchorAddress, a
// connection of its own for each `round`.
Setup* openSetup(const QString& connection, const QString& anchorDriver,
                 const std::function<void(QSqlDatabase&)>& anchorAddress, int round = 0)
{
    auto* s = new Setup;
    clsZDOAddress address;
    address.setDBType(10);
    address.setConnectionSettings(connection);
    s->session.setAddress(&address);
    s->session.synchronize(false);
    s->session.getCommand()->setLinkedTable(QStringLiteral("people"));
    s->table = clsRecordsWindow::sessionTable(&s->session);
    if (!s->table)
        return nullptr;
    clsZDOFilterCriteria criterion;
    criterion.setColumnName(QStringLiteral("visits"));
    criterion.setCompareMethod(5);
    clsZDOColumnValue value;
    value.setValue(QStringLiteral("0"));
    criterion.setColumnValue(&value);
    criterion.setLogicalOperation(1);
    clsZDOFilter filter;
    filter.setFilterOption(1);
    filter.getFilterCriteriaList()->addFilterCriteria(&criterion);
    clsZDOSelectFilterChoice choice;
    choice.setObject(&filter);
    choice.setFilterChoice(1);
    s->dialog = new frmZDOSelectFilterChoice;
    s->dialog->setUIData(s->session.getCommand(), &choice, false);
    s->dialog->dOZFilter1->setTrial(modRecordsQuery::tableTrial(s->session.getCommand(), s->table.get()));
    s->anchor = QSqlDatabase::addDatabase(anchorDriver, QStringLiteral("benchFilterAnchor_%1_%2").arg(anchorDriver).arg(round));
    anchorAddress(s->anchor);
    s->anchor.open();
    return s;
}

Setup* sqliteSetup(QString* why)
{
    static QTemporaryDir dir;
    static Setup* made = [] {
        const QString path = makeSqliteDatabase(dir.path());
        return openSetup(QStringLiteral("Provider=SQLite;Data Source=") + path, QStringLiteral("QSQLITE"),
                         [path](QSqlDatabase& db) { db.setDatabaseName(path); });
    }();
    if (!made)
        *why = QStringLiteral("the table did not open");
    return made;
}

// The server's table, made once: our data layer's connection string for
// it, empty (with why) when the server or the table could not be made.
QString postgresDatabase(QString* why)
{
    // The server is stopped when the process ends; Qt's SQL connections
    // are gone by then.
    static TempPostgres server(TempPostgres::Setup::AsDeployed);
    static QString failure;
    static const QString cs = server.start(&failure) ? makePostgresDatabase(server, &failure) : QString();
    *why = failure;
    return cs;
}

// A new session, dialog and anchor connection on the server's table, as
// the records window and a plain program open them, for that round.
Setup* newPostgresSetup(QString* why, int round)
{
    const QString cs = postgresDatabase(why);
    if (cs.isEmpty())
        return nullptr;
    ado::ConnectionString parsed;
    ado::ConnectionString::parse(cs, parsed);
    const QString host = parsed.value(QStringLiteral("Host"));
    const int port = parsed.value(QStringLiteral("Port")).toInt();
    Setup* s = openSetup(
        cs, QStringLiteral("QPSQL"),
        [host, port](QSqlDatabase& db) {
            db.setHostName(host);
            db.setPort(port);
            db.setDatabaseName(QStringLiteral("bench"));
            db.setUserName(QStringLiteral("postgres"));
        },
        round);
    if (!s)
        *why = QStringLiteral("the table did not open");
    return s;
}

Setup* postgresSetup(QString* why)
{
    static QString failure;
    static Setup* made = newPostgresSetup(&failure, 0);
    *why = failure;
    return made;
}

// The threshold of input i: the value cell of the criterion, as the grid's
// editor leaves it, then Ok.
bool okOnThreshold(Setup& s, size_t i)
{
    const QString value = QString::number(i + 1);
    s.dialog->dOZFilter1->msgFilterCriteria->setCell(0, 3, value, value);
    s.dialog->cmdOK->click();
    return s.dialog->getExitStatus();
}

bool anchorOnThreshold(Setup& s, size_t i)
{
    // The filter's text, with the threshold the user typed in it, sent as
    // it stands, as the trial sends it: a text new at each Ok has no
    // statement to keep, so SQLite compiles it and the server parses and
    // plans it (one round trip, the simple query) on both sides.
    QSqlQuery q(s.anchor);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT * FROM people WHERE ( visits >= %1 ) and ( 1 = 0 )").arg(i + 1)))
        return false;
    benchmark::DoNotOptimize(q.next());
    return true;
}

void selectFilterOk(benchmark::State& state, Setup* (*setupOf)(QString*), bool first, benchAnchor::Clock clock)
{
    QString why;
    Setup* s = setupOf(&why);
    if (!s) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    bool ok = true, anchorOk = true;
    benchAnchor::runInterleaved(
        state, "trial_query", kThresholds, 10, first, [&](size_t i) { ok = okOnThreshold(*s, i) && ok; },
        [&](size_t i) { anchorOk = anchorOnThreshold(*s, i) && anchorOk; }, clock);
    benchAnchor::setTarget(state, "trial_query", 1.3);
    if (!ok || !anchorOk) {
        state.SkipWithError(ok ? "the anchor's query failed" : "Ok did not accept the filter");
        return;
    }
    std::printf("%s: Ok in Select Filter / the trial query alone = %.2f\n", first ? "first" : "again",
                state.counters["x_trial_query"].value);
}

// The first Ok on the server, in rounds: a round against a server moves
// by more than the target's margin (1.40x in one run, 1.14x in the next,
// of 1.3x), so the ratio is of the rounds' sums, with the median of their
// own ratios beside it. Each round is a first Ok: a new session and dialog
// (the records window opened again) and a new anchor connection, each
// going once over every threshold.
constexpr int kFirstRoundsOnServer = 15;

void selectFilterOkFirstOnServer(benchmark::State& state)
{
    std::vector<double> ours, anchor;
    bool ok = true, anchorOk = true;
    int round = 0;
    for (auto _ : state) {
        QString why;
        Setup* s = newPostgresSetup(&why, ++round);
        if (!s) {
            state.SkipWithError(why.toStdString().c_str());
            return;
        }
        benchAnchor::Interleaved sides;
        sides.clock = benchAnchor::Clock::Wall;
        for (size_t b = 0; b < kThresholds; b += 10)
            sides.batch(b, 10, [&](size_t i) { ok = okOnThreshold(*s, i) && ok; },
                        [&](size_t i) { anchorOk = anchorOnThreshold(*s, i) && anchorOk; });
        state.SetIterationTime(sides.ours);
        ours.push_back(sides.ours);
        anchor.push_back(sides.anchor);
        std::printf("first, round %d: Ok in Select Filter / the trial query alone = %.2f\n", round,
                    sides.anchor > 0 ? sides.ours / sides.anchor : 0.0);
    }
    if (!ok || !anchorOk) {
        state.SkipWithError(ok ? "the anchor's query failed" : "Ok did not accept the filter");
        return;
    }
    double oursSum = 0, anchorSum = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        oursSum += ours[i];
        anchorSum += anchor[i];
    }
    state.SetItemsProcessed(static_cast<int64_t>(ours.size()) * kThresholds);
    benchAnchor::setRatio(state, "trial_query", oursSum, anchorSum);
    benchAnchor::setMedianRatio(state, "trial_query", ours, anchor);
    benchAnchor::setTarget(state, "trial_query", 1.3);
    benchAnchor::setTarget(state, "trial_query_median", 1.3);
    std::printf("first: Ok in Select Filter / the trial query alone = %.2f over %zu rounds (median %.2f)\n",
                state.counters["x_trial_query"].value, ours.size(), state.counters["x_trial_query_median"].value);
}

const bool registered = (benchAnchor::registerFirstAndRepeated(
                             "SelectFilterOk", "100k_rows",
                             [](benchmark::State& state, bool first) { selectFilterOk(state, sqliteSetup, first, benchAnchor::Clock::Cpu); }),
                         benchmark::RegisterBenchmark("SelectFilterOkFirst/100k_rows_postgres", selectFilterOkFirstOnServer)
                             ->Iterations(kFirstRoundsOnServer)
                             ->UseManualTime(),
                         benchmark::RegisterBenchmark("SelectFilterOk/100k_rows_postgres", [](benchmark::State& state) {
                             selectFilterOk(state, postgresSetup, false, benchAnchor::Clock::Wall);
                         })->UseManualTime(),
                         true);

} // namespace

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
