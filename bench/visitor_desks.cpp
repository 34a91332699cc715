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
#include "bench/benchAnchor.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsDBSession.h"
#include "testsupport/tempPostgres.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/store/modCompanySchema.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlQuery>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kDesks = 8;
constexpr int kVisits = 10000;
constexpr int kCardholdersPerDesk = 50;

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
        entry.comments = QString::number(visitNo);
        if (!desk.log->addPersonLogEntry(entry))
            return desk.log->lastError();
    }
    return QString();
}

QString scalar(Desk& desk, const QString& sql)
{
    QSqlQuery q(desk.session->connection()->database());
    if (!q.exec(sql) || !q.next())
        return QStringLiteral("?");
    return q.value(0).toString();
}

void BM_EightDesksCheckInAndOut(benchmark::State& state)
{
    QString why;
    const QString cs = company(&why);
    if (cs.isEmpty()) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        std::atomic<int> next{0};
        std::vector<QString> errors(kDesks);
        std::vector<std::thread> desks;
        const auto start = std::chrono::steady_clock::now();
        for (int d = 0; d < kDesks; ++d)
            desks.emplace_back([&, d] {
                Desk desk;
                if (!desk.open(cs)) {
                    errors[d] = desk.session->readErrorMessage();
                    return;
                }
                // The desks draw the visits from one counter until all are done.
                for (int v = next++; v < kVisits; v = next++) {
                    errors[d] = visit(desk, d, v);
                    if (!errors[d].isEmpty())
                        return;
                }
            });
        for (std::thread& t : desks)
            t.join();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        for (const QString& e : errors)
            if (!e.isEmpty()) {
                state.SkipWithError(("a desk failed: " + e).toStdString().c_str());
                return;
            }
        const double perSecond = kVisits / seconds;
        state.counters["visits_per_second"] = perSecond;
        std::printf("eight desks: %d visits in %.2f s, %.0f visits a second (at least 500 wanted)\n", kVisits, seconds,
                    perSecond);

        // The log: one check-in and one check-out per visit, no row lost or
        // doubled, nobody inside.
        Desk check;
        if (!check.open(cs)) {
            state.SkipWithError("the log cannot be read");
            return;
        }
        const QString rows = scalar(check, QStringLiteral("SELECT COUNT(*) FROM logPerson"));
        const QString visitRows = scalar(
            check, QStringLiteral("SELECT COUNT(*) FROM (SELECT Comments FROM logPerson GROUP BY Comments "
                                  "HAVING SUM(CASE WHEN ActionID = 4 THEN 1 ELSE 0 END) = 1 "
                                  "AND SUM(CASE WHEN ActionID = 5 THEN 1 ELSE 0 END) = 1 AND COUNT(*) = 2) v"));
        const QString inside = scalar(check, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE FlagID <> 0"));
        std::printf("log rows %s (want %d), visits with one check-in and one check-out %s (want %d), inside %s\n",
                    qPrintable(rows), 2 * kVisits, qPrintable(visitRows), kVisits, qPrintable(inside));
        if (rows != QString::number(2 * kVisits) || visitRows != QString::number(kVisits) || inside != QStringLiteral("0")) {
            state.SkipWithError("the log lost or doubled rows");
            return;
        }
        state.counters["log_rows_ok"] = 1;
        // The next run starts from an empty log.
        check.session->execute(QStringLiteral("DELETE FROM logPerson"));
    }
}

BENCHMARK(BM_EightDesksCheckInAndOut)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv) { return benchAnchor::runSpecified(&argc, argv); }

