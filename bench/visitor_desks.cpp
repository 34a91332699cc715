// Eight desks on one PostgreSQL company (a server started here) check in
// and out 10,000 visits together, each desk on its own connection and
// thread, through the person log's store as a desk writes it: the open
// check-in is read, the check-in written, then the check-out. Each desk
// serves its own cardholders, so every visit must succeed. Reports the
// visits per second of all desks together and then checks the log: every
// visit has exactly one check-in and one check-out row, and nobody is
// left inside. The server is set up as a company runs it: every commit
// flushed to disk before it is acknowledged (fsync and synchronous_commit
// on), the desks reaching it over TCP on localhost; the time is the wall
// clock around all desks' work, the server's included. A desk that fails,
// or a log that lost or doubled rows, ends the program with an error.
//
// Anchor: eight plain desks doing the same visits on the same server, each
// on its own thread and its own Qt SQL connection, nothing of ours: per
// visit the open check-in read by one SELECT of the log's columns, the
// check-in inserted (RETURNING its ID) in a transaction, and the check-out
// in another (the open check-in's flag cleared, the check-out inserted).
// Each side checks in and out 10,000 visits of its own cardholders, in
// four batches; the sides take turns batch by batch, the first swapped,
// and each side's log must come out whole. Target: 1.3x.
#include "bench/benchAnchor.h"
#include "platform/ado/adoConnectionString.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsDBSession.h"
#include "testsupport/tempPostgres.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/store/modCompanySchema.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

constexpr int kDesks = 8;
constexpr int kVisits = 10000;
constexpr int kCardholdersPerDesk = 50;
constexpr int kBatches = 4;

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_visitor_desks";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

// One desk's view of the company: its own session and log store.
struct Desk {
    std::shared_ptr<clsAdminDB> holder = std::make_shared<clsAdminDB>();
    std::shared_ptr<clsAdminDBILog> log = std::make_shared<clsAdminDBILog>();
    DBSessionPtr session = std::make_shared<clsDBSession>();

    bool open(const QString& cs)
    {
        session->setConnectionString(cs);
        if (!session->synchronize())
            return false;
        holder->setZDOSession(session);
        clsAdminDB* h = holder.get();
        log->setOwnerQuery([h] { return h; });
        return true;
    }
};

// The company's connection string, with its tables created; empty with
// the reason in why.
QString company(QString* why)
{
    app();
    static TempPostgres server(TempPostgres::Setup::AsDeployed);
    static QString cs;
    static QString failure;
    if (cs.isEmpty() && failure.isEmpty()) {
        if (!server.start(&failure)) {
            *why = failure;
            return QString();
        }
        auto admin = std::make_shared<ado::Connection>();
        if (!admin->open(server.connectionString())
            || !QSqlQuery(admin->database()).exec(QStringLiteral("CREATE DATABASE desks"))) {
            *why = failure = QStringLiteral("the company database could not be made");
            return QString();
        }
        const QString address =
            server.connectionString().replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=desks"));
        auto session = std::make_shared<clsDBSession>();
        session->setConnectionString(address);
        if (!session->synchronize() || !modCompanySchema::createCompanyTables(*session, &failure)
            || !session->execute(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')"))
            || !session->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')"))) {
            if (failure.isEmpty())
                failure = session->readErrorMessage();
        } else {
            cs = address;
        }
    }
    *why = failure;
    return cs;
}

// One visit: not inside yet, checked in, checked out. The visit number
// goes into the comments, so each row can be traced to its visit.
QString visit(Desk& desk, int deskNo, int visitNo)
{
    const QString holder = QStringLiteral("D%1-%2").arg(deskNo).arg(visitNo % kCardholdersPerDesk);
    const auto open = desk.log->getCurrentCheckIn(1, holder);
    if (!open)
        return desk.log->lastError();
    if (open->id != 0)
        return QStringLiteral("%1 is still inside").arg(holder);
    for (LogAction action : {LogAction::CheckIn, LogAction::CheckOut}) {
        clsAdminLogPerson entry;
        entry.action = action;
        entry.result = LogResult::Succeeded;
        entry.dateOfEvent = QDateTime::currentDateTime();
        entry.userID = 1;
        entry.locationID = 1;
        entry.cardSourceID = 1;
        entry.cardHolderID = holder;
        entry.comments = QStringLiteral("o%1").arg(visitNo);
        if (!desk.log->addPersonLogEntry(entry))
            return desk.log->lastError();
    }
    return QString();
}

// The anchor's desk: a connection of its own to the company, its three
// statements prepared once.
struct PlainDesk {
    QString name;
    QSqlDatabase db;
    QSqlQuery open, checkIn, close;

    bool start(const QString& cs, int deskNo)
    {
        ado::ConnectionString parsed;
        ado::ConnectionString::parse(cs, parsed);
        name = QStringLiteral("plainDesk%1").arg(deskNo);
        db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(parsed.value(QStringLiteral("Host")));
        db.setPort(parsed.value(QStringLiteral("Port")).toInt());
        db.setUserName(parsed.value(QStringLiteral("User ID")).isEmpty() ? QStringLiteral("postgres")
                                                                         : parsed.value(QStringLiteral("User ID")));
        db.setPassword(parsed.value(QStringLiteral("Password")));
        db.setDatabaseName(parsed.value(QStringLiteral("Database")));
        if (!db.open())
            return false;
        open = QSqlQuery(db);
        checkIn = QSqlQuery(db);
        close = QSqlQuery(db);
        return open.prepare(QStringLiteral("SELECT ID, ActionID, ResultID, DateOfEvent, UserID, LocationID, "
                                           "CardSourceID, CardHolderID, RF1, RF2, RF3, RF4, RF5, RF6, RF7, RF8, "
                                           "Comments, FlagID FROM logPerson WHERE CardSourceID = ? AND "
                                           "CardHolderID = ? AND FlagID = ?"))
            && checkIn.prepare(QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, "
                                              "LocationID, CardSourceID, CardHolderID, RF1, RF2, RF3, RF4, RF5, RF6, "
                                              "RF7, RF8, Comments, FlagID) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                              "?, ?, ?, ?, ?, ?) RETURNING ID"))
            && close.prepare(QStringLiteral("UPDATE logPerson SET FlagID = 0 WHERE CardSourceID = ? AND "
                                            "CardHolderID = ? AND FlagID <> 0"));
    }
    void end()
    {
        open = checkIn = close = QSqlQuery();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    bool insert(int action, const QString& holder, int visitNo, int flag)
    {
        const QVariantList values{action, 1, QDateTime::currentDateTime(), 1, 1, 1, holder};
        for (int i = 0; i < values.size(); ++i)
            checkIn.bindValue(i, values[i]);
        for (int i = 0; i < 8; ++i)
            checkIn.bindValue(7 + i, QString());
        checkIn.bindValue(15, QStringLiteral("a%1").arg(visitNo));
        checkIn.bindValue(16, flag);
        const bool ok = checkIn.exec() && checkIn.next() && checkIn.value(0).toInt() > 0;
        checkIn.finish();
        return ok;
    }

    // One visit, as ours: not inside yet, checked in, checked out.
    QString visit(int deskNo, int visitNo)
    {
        const QString holder = QStringLiteral("A%1-%2").arg(deskNo).arg(visitNo % kCardholdersPerDesk);
        open.bindValue(0, 1);
        open.bindValue(1, holder);
        open.bindValue(2, 1);
        if (!open.exec())
            return open.lastError().text();
        const bool inside = open.next();
        open.finish();
        if (inside)
            return QStringLiteral("%1 is still inside").arg(holder);
        if (!db.transaction() || !insert(int(LogAction::CheckIn), holder, visitNo, 1) || !db.commit())
            return QStringLiteral("check-in: ") + checkIn.lastError().text();
        close.bindValue(0, 1);
        close.bindValue(1, holder);
        if (!db.transaction() || !close.exec() || !insert(int(LogAction::CheckOut), holder, visitNo, 0) || !db.commit())
            return QStringLiteral("check-out: ") + checkIn.lastError().text();
        return QString();
    }
};

// Visits [first, first + count) by eight desks of a side together, drawing
// them from one counter; the desks' errors.
template <class Open, class Visit>
std::vector<QString> runDesks(int first, int count, Open&& openDesk, Visit&& visitOne)
{
    std::atomic<int> next{first};
    std::vector<QString> errors(kDesks);
    std::vector<std::thread> desks;
    for (int d = 0; d < kDesks; ++d)
        desks.emplace_back([&, d] {
            auto desk = openDesk(d, errors[d]);
            if (!errors[d].isEmpty())
                return;
            for (int v = next++; v < first + count; v = next++) {
                errors[d] = visitOne(desk, d, v);
                if (!errors[d].isEmpty())
                    break;
            }
            if constexpr (std::is_same_v<std::decay_t<decltype(*desk)>, PlainDesk>)
                desk->end();
        });
    for (std::thread& t : desks)
        t.join();
    return errors;
}

QString scalar(Desk& desk, const QString& sql)
{
    QSqlQuery q(desk.session->connection()->database());
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("?");
    return q.value(0).toString();
}

// A side's log: one check-in and one check-out per visit of its own
// comments' mark, nothing lost or doubled, nobody inside.
bool wholeLog(Desk& check, const QString& mark, const QString& holders)
{
    const QString rows = scalar(check, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE CardHolderID LIKE '%1%'").arg(holders));
    const QString visitRows = scalar(
        check, QStringLiteral("SELECT COUNT(*) FROM (SELECT Comments FROM logPerson WHERE Comments LIKE '%1%' "
                              "GROUP BY Comments HAVING SUM(CASE WHEN ActionID = 4 THEN 1 ELSE 0 END) = 1 "
                              "AND SUM(CASE WHEN ActionID = 5 THEN 1 ELSE 0 END) = 1 AND COUNT(*) = 2) v")
                   .arg(mark));
    const QString inside = scalar(
        check, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE FlagID <> 0 AND CardHolderID LIKE '%1%'").arg(holders));
    std::printf("%s: log rows %s (want %d), visits with one check-in and one check-out %s (want %d), inside %s\n",
                mark == u"o" ? "ours" : "anchor", qPrintable(rows), 2 * kVisits, qPrintable(visitRows), kVisits,
                qPrintable(inside));
    return rows == QString::number(2 * kVisits) && visitRows == QString::number(kVisits) && inside == u"0";
}

void BM_EightDesksCheckInAndOut(benchmark::State& state)
{
    QString why;
    const QString cs = company(&why);
    if (cs.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    // Rounds of the whole run, each from an empty log: one round's spread
    // (a fifth between two rounds on a shared machine) is larger than the
    // margin the target leaves, so the ratio is of the rounds' sums, with
    // the median of their own ratios beside it.
    std::vector<double> ours, anchor;
    for (auto _ : state) {
        std::vector<QString> errors;
        const auto keep = [&errors](const std::vector<QString>& found) {
            for (const QString& e : found)
                if (!e.isEmpty())
                    errors.push_back(e);
        };
        benchAnchor::Interleaved sides;
        sides.clock = benchAnchor::Clock::Wall;
        constexpr int kPerBatch = kVisits / kBatches;
        for (int b = 0; b < kBatches; ++b)
            sides.batch(
                size_t(b), 1,
                [&](size_t) {
                    keep(runDesks(
                        b * kPerBatch, kPerBatch,
                        [&](int, QString& error) {
                            auto desk = std::make_unique<Desk>();
                            if (!desk->open(cs))
                                error = desk->session->readErrorMessage();
                            return desk;
                        },
                        [](std::unique_ptr<Desk>& desk, int d, int v) { return visit(*desk, d, v); }));
                },
                [&](size_t) {
                    keep(runDesks(
                        b * kPerBatch, kPerBatch,
                        [&](int d, QString& error) {
                            auto desk = std::make_unique<PlainDesk>();
                            if (!desk->start(cs, d))
                                error = desk->db.lastError().text();
                            return desk;
                        },
                        [](std::unique_ptr<PlainDesk>& desk, int d, int v) { return desk->visit(d, v); }));
                });
        state.SetIterationTime(sides.ours);
        if (!errors.empty()) {
            state.SkipWithError(("a desk failed: " + errors.front()).toStdString().c_str());
            return;
        }
        const double perSecond = kVisits / sides.ours;
        ours.push_back(sides.ours);
        anchor.push_back(sides.anchor);
        std::printf("eight desks: %d visits in %.2f s, %.0f visits a second (at least 500 wanted); plain desks "
                    "%.0f a second, ours / plain = %.2f\n",
                    kVisits, sides.ours, perSecond, kVisits / sides.anchor, sides.ours / sides.anchor);

        Desk check;
        if (!check.open(cs)) {
            state.SkipWithError("the log cannot be read");
            return;
        }
        const bool whole = wholeLog(check, QStringLiteral("o"), QStringLiteral("D"));
        if (!whole) {
            state.SkipWithError("the log lost or doubled rows");
            return;
        }
        if (!benchAnchor::sameOutput(state, wholeLog(check, QStringLiteral("a"), QStringLiteral("A")),
                                     "the plain desks' log is not whole"))
            return;
        state.counters["log_rows_ok"] = 1;
        // The next run starts from an empty log.
        check.session->execute(QStringLiteral("DELETE FROM logPerson"));
    }
    double oursSum = 0, anchorSum = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
        oursSum += ours[i];
        anchorSum += anchor[i];
    }
    if (ours.empty())
        return;
    state.counters["visits_per_second"] = double(kVisits) * double(ours.size()) / oursSum;
    state.counters["anchor_visits_per_second"] = double(kVisits) * double(anchor.size()) / anchorSum;
    benchAnchor::setRatio(state, "plain_desks", oursSum, anchorSum);
    benchAnchor::setMedianRatio(state, "plain_desks", ours, anchor);
    benchAnchor::setTarget(state, "plain_desks", 1.3);
    benchAnchor::setTarget(state, "plain_desks_median", 1.3);
}

BENCHMARK(BM_EightDesksCheckInAndOut)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

} // namespace

int main(int argc, char** argv) { return benchAnchor::runSpecified(&argc, argv); }

