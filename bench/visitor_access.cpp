// The visitor store's access decision at a check-in (is the cardholder in
// already, then the deny and allow rules of the group and the person) in a
// company of 100 access rules, 100,000 cardholders and 1,000,000 log rows,
// on an SQLite company file and on a PostgreSQL server started here;
// anchor: the same five queries run alone through Qt SQL, reading every
// value. The swipe at the desk: that decision, granted, and the check-in's
// log entry written as the desk writes it (in its own transaction); anchor:
// the same five queries and the same insert in a transaction, alone. The
// denying rules ran out in 2021, so they are read and weighed but every
// cardholder is let in and each side runs every query. And the login check
// of one of 500 users; anchor: one indexed lookup of the stored password
// plus one PBKDF2 verification. Both sides run interleaved in the same
// loop, each on its own cardholder or user, the first swapped from one
// iteration to the next. The PostgreSQL server runs as a company runs it:
// fsync and synchronous_commit on, reached over TCP on localhost; its
// benchmarks are timed by the wall clock (the server's work counts), the
// SQLite ones in CPU time (all on this thread). A failed query or a refused
// login ends the program with an error.
#include "bench/benchAnchor.h"

#include "platform/ado/adoConnection.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/modPasswordHash.h"
#include "testsupport/tempPostgres.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/databases/clsAdminAccUser.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/clsAdminLogPerson.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/modAdminResAccessRule.h"
#include "visitor/store/modCompanySchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace {

constexpr int kCardholders = 100000;
constexpr int kLogRows = 1000000;
constexpr int kRules = 100;
constexpr int kUsers = 500;

// One company database with the store's parts on it, and a plain Qt SQL
// connection to the same database for the anchor.
struct Company {
    std::shared_ptr<clsAdminDB> holder = std::make_shared<clsAdminDB>();
    std::shared_ptr<clsAdminDBIRes> res = std::make_shared<clsAdminDBIRes>();
    std::shared_ptr<clsAdminDBILog> log = std::make_shared<clsAdminDBILog>();
    std::shared_ptr<clsAdminDBIAcc> acc = std::make_shared<clsAdminDBIAcc>();
    QSqlDatabase plain;
    QString error;

    bool open(const DBSessionPtr& session, const QString& plainDriver, const std::function<void(QSqlDatabase&)>& address)
    {
        if (!session->synchronize() || !modCompanySchema::createCompanyTables(*session, &error))
            return false;
        holder->setZDOSession(session);
        clsAdminDB* h = holder.get();
        res->setOwnerQuery([h] { return h; });
        log->setOwnerQuery([h] { return h; });
        acc->setOwnerQuery([h] { return h; });
        // The bench writes its company itself, with nobody signed in.
        res->setWriteCheck(clsCompanyStore::WriteCheck::Unchecked);
        acc->setWriteCheck(clsCompanyStore::WriteCheck::Unchecked);
        if (!fill(session))
            return false;
        plain = QSqlDatabase::addDatabase(plainDriver, QStringLiteral("anchor_") + plainDriver);
        address(plain);
        return plain.open();
    }

    bool fill(const DBSessionPtr& session)
    {
        const bool pg = session->connection()->driver() == ado::Driver::PostgreSQL;
        if (!session->execute(QStringLiteral("INSERT INTO resCardSource (Name) VALUES ('Visitors')"))
            || !session->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')")))
            return fail(session);
        // Group-wide and personal rules, denying and allowing.
        for (int i = 0; i < kRules; ++i) {
            clsAdminResAccessRule rule;
            rule.name = QStringLiteral("Rule %1").arg(i);
            rule.allowAccess = i % 2 == 0;
            rule.startOption = clsAdminResAccessRule::StartSpecificDate;
            rule.startDate = QDate(2020, 1, 1);
            // The denying rules are over: read and weighed, they let the
            // decision go on to the allowing ones.
            rule.neverExpires = rule.allowAccess;
            rule.endDate = QDate(2021, 1, 1);
            clsAdminResScope scope;
            scope.setCardSourceID(1);
            scope.setLocationID(i % 3 == 0 ? 0 : 1);
            if (i >= 4)
                scope.setCardHolderID(QStringLiteral("C%1").arg(i * 997 % kCardholders));
            if (!res->addAccessRule(rule, {scope})) {
                error = res->lastError();
                return false;
            }
        }
        const QString rows =
            pg ? QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID, FlagID) "
                                "SELECT 5, 1, TIMESTAMP '2026-01-01' + i * INTERVAL '1 second', 1, 'C' || (i % %1), 0 "
                                "FROM generate_series(1, %2) AS i")
               : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %2) "
                                "INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID, FlagID) "
                                "SELECT 5, 1, '2026-01-01T00:00:00', 1, 'C' || (i % %1), 0 FROM n");
        if (!session->execute(rows.arg(kCardholders).arg(kLogRows)))
            return fail(session);
        if (pg && !session->execute(QStringLiteral("ANALYZE")))
            return fail(session);
        for (int i = 0; i < kUsers; ++i) {
            clsAdminAccUser user;
            user.setUserName(QStringLiteral("user%1").arg(i));
            user.setPassword(QStringLiteral("pass%1").arg(i));
            if (!acc->addUser(user)) {
                error = acc->lastError();
                return false;
            }
        }
        return true;
    }

    bool fail(const DBSessionPtr& session)
    {
        error = session->readErrorMessage();
        return false;
    }

    // The anchor's statements, each prepared once on its connection and
    // run again with new values, as the desk keeps its own.
    std::map<QString, QSqlQuery> kept;

    QSqlQuery* keptStatement(const QString& sql)
    {
        auto it = kept.find(sql);
        if (it == kept.end()) {
            QSqlQuery q(plain);
            q.setForwardOnly(true);
            if (!q.prepare(sql))
                return nullptr;
            it = kept.emplace(sql, std::move(q)).first;
        }
        return &it->second;
    }

    // The decision's queries, alone: the open check-in, the group's and the
    // person's deny rules, whether allow rules exist, the allow rules.
    bool anchorDecision(const QString& holderID)
    {
        const bool sqlite = plain.driverName() == QLatin1String("QSQLITE");
        const QVariant no = sqlite ? QVariant(0) : QVariant(false);
        const QVariant yes = sqlite ? QVariant(1) : QVariant(true);
        const auto run = [this](const QString& sql, const QVariantList& values) {
            QSqlQuery* q = keptStatement(sql);
            if (!q)
                return false;
            for (int i = 0; i < values.size(); ++i)
                q->bindValue(i, values.at(i));
            if (!q->exec())
                return false;
            const int columns = q->record().count();
            while (q->next())
                for (int c = 0; c < columns; ++c)
                    benchmark::DoNotOptimize(q->value(c));
            q->finish();
            return true;
        };
        return run(QStringLiteral("SELECT ID, ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, CardHolderID, "
                           "RF1, RF2, RF3, RF4, RF5, RF6, RF7, RF8, Comments, FlagID FROM logPerson "
                           "WHERE CardSourceID = ? AND CardHolderID = ? AND FlagID = ?"),
            {1, holderID, 1})
            && runRules(run, holderID, no, yes);
    }

    template <class Run>
    static bool runRules(const Run& run, const QString& holderID, const QVariant& no, const QVariant& yes)
    {
        const QString rules = QStringLiteral("SELECT r.ID, r.Contents FROM resAccessRule r WHERE r.AllowAccess = ? AND EXISTS "
                                             "(SELECT 1 FROM resAccessRuleScope s WHERE s.AccessRuleID = r.ID AND s.CardSourceID = ? "
                                             "AND %1 AND (s.LocationID = 0 OR s.LocationID = ?)) ORDER BY r.ID");
        return run(rules.arg(QStringLiteral("s.CardHolderID IS NULL")), {no, 1, 1})
            && run(rules.arg(QStringLiteral("s.CardHolderID = ?")), {no, 1, holderID, 1})
            && run(QStringLiteral("SELECT COUNT(*) FROM resAccessRule r INNER JOIN resAccessRuleScope s ON s.AccessRuleID = r.ID "
                           "WHERE r.AllowAccess = ? AND s.CardSourceID = ? AND (s.CardHolderID IS NULL OR s.CardHolderID = ?)"),
            {yes, 1, holderID})
            && run(rules.arg(QStringLiteral("(s.CardHolderID IS NULL OR s.CardHolderID = ?)")), {yes, 1, holderID, 1});
    }

    // The check-in's log entry alone: one insert in its own transaction.
    bool anchorLogInsert(const QString& holderID, const QDateTime& when)
    {
        const bool sqlite = plain.driverName() == QLatin1String("QSQLITE");
        if (!plain.transaction())
            return false;
        QSqlQuery* kept = keptStatement(
            QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, UserID, LocationID, CardSourceID, "
                           "CardHolderID, RF1, RF2, RF3, RF4, RF5, RF6, RF7, RF8, Comments, FlagID) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
            + (sqlite ? QString() : QStringLiteral(" RETURNING ID")));
        if (!kept) {
            plain.rollback();
            return false;
        }
        QSqlQuery& q = *kept;
        // Empty report fields and comments are stored as empty texts, as
        // the desk stores them.
        const QString none = QStringLiteral("");
        const QVariantList values{6, 1, sqlite ? QVariant(when.toString(Qt::ISODateWithMs)) : QVariant(when), 1, 1, 1,
                                  holderID, none, none, none, none, none, none, none, none, none, 0};
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        if (!q.exec()) {
            plain.rollback();
            return false;
        }
        const QVariant id = sqlite ? q.lastInsertId() : (q.next() ? q.value(0) : QVariant());
        q.finish();
        return plain.commit() && id.isValid();
    }

    bool anchorLogin(const QString& user, const QString& password)
    {
        QSqlQuery* q = keptStatement(QStringLiteral(R"(SELECT "Password" FROM accUser WHERE lower(UserName) = lower(?))"));
        if (!q)
            return false;
        q->bindValue(0, user);
        const bool found = q->exec() && q->next();
        const QString stored = found ? q->value(0).toString() : QString();
        q->finish();
        return found && modPasswordHash::verifyPassword(password, stored);
    }
};

QCoreApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_visitor_access";
    static char* argv[] = {name, nullptr};
    static QCoreApplication a(argc, argv);
    return a;
}

Company* sqliteCompany(QString* why)
{
    app();
    static QTemporaryDir dir;
    // Kept to the end of the process: Qt's SQL connections are gone by the
    // time static objects are destroyed.
    static Company* company = nullptr;
    static QString failure;
    if (!company && failure.isEmpty()) {
        const QString path = dir.filePath(QStringLiteral("company.kvn"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.close();
        auto session = std::make_shared<clsDBSession>();
        session->setFilePath(path);
        auto c = std::make_unique<Company>();
        if (c->open(session, QStringLiteral("QSQLITE"), [path](QSqlDatabase& db) { db.setDatabaseName(path); }))
            company = c.release();
        else
            failure = c->error;
    }
    *why = failure;
    return company;
}

Company* postgresCompany(QString* why)
{
    app();
    static TempPostgres server(TempPostgres::Setup::AsDeployed);
    // Kept to the end of the process: Qt's SQL connections are gone by the
    // time static objects are destroyed.
    static Company* company = nullptr;
    static QString failure;
    if (!company && failure.isEmpty()) {
        if (!server.start(&failure)) {
            *why = failure;
            return nullptr;
        }
        auto admin = std::make_shared<ado::Connection>();
        if (!admin->open(server.connectionString())
            || !QSqlQuery(admin->database()).exec(QStringLiteral("CREATE DATABASE bench"))) {
            *why = failure = QStringLiteral("the company database could not be made");
            return nullptr;
        }
        const QString cs = server.connectionString().replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=bench"));
        auto session = std::make_shared<clsDBSession>();
        session->setConnectionString(cs);
        auto c = std::make_unique<Company>();
        ado::ConnectionString parsed;
        ado::ConnectionString::parse(cs, parsed);
        const QString host = parsed.value(QStringLiteral("Host"));
        const int port = parsed.value(QStringLiteral("Port")).toInt();
        if (c->open(session, QStringLiteral("QPSQL"), [host, port](QSqlDatabase& db) {
                db.setHostName(host);
                db.setPort(port);
                db.setDatabaseName(QStringLiteral("bench"));
                db.setUserName(QStringLiteral("postgres"));
            }))
            company = c.release();
        else
            failure = c->error;
    }
    *why = failure;
    return company;
}

// The access decision at a check-in; with logEntry, the swipe at the desk
// (check-out not recorded, its default): the decision and, granted, the
// "Check In Only" entry in the log, against the same queries and insert.
// Each iteration runs both sides, each on its own cardholder, the side that
// goes first swapped from one iteration to the next. On PostgreSQL the work
// is the server's as much as ours, so both sides are timed by the wall
// clock; on SQLite it all runs on this thread, timed in CPU time.
void checkIn(benchmark::State& state, Company* (*companyOf)(QString*), bool logEntry, benchAnchor::Clock clock)
{
    QString why;
    Company* c = companyOf(&why);
    if (!c) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    const QDateTime now(QDate(2026, 3, 4), QTime(10, 0));
    double ours = 0;
    double anchor = 0;
    int n = 0;
    int granted = 0;
    bool failed = false;
    for (auto _ : state) {
        // Distinct cardholders for both sides, some with personal rules.
        const QString mine = QStringLiteral("C%1").arg(n * 997 % kCardholders);
        const QString theirs = QStringLiteral("C%1").arg((n * 997 + 499) % kCardholders);
        const auto oursSide = [&] {
            const double start = benchAnchor::now(clock);
            const auto open = c->log->getCurrentCheckIn(1, mine);
            failed |= !open;
            modAdminResAccessRule::CheckInRequest request;
            request.cardSourceID = 1;
            request.cardHolderID = mine;
            request.locationID = 1;
            const auto decision = modAdminResAccessRule::decideCheckIn(*c->res, request, now);
            benchmark::DoNotOptimize(decision);
            if (logEntry) {
                clsAdminLogPerson entry;
                entry.action = decision.granted ? LogAction::CheckInOnly : LogAction::CheckIn;
                entry.result = decision.granted ? LogResult::Succeeded : LogResult::Failed;
                entry.dateOfEvent = now;
                entry.userID = 1;
                entry.locationID = 1;
                entry.cardSourceID = 1;
                entry.cardHolderID = mine;
                if (c->log->inTransaction([&] { return c->log->addPersonLogEntry(entry); }) && decision.granted)
                    ++granted;
            }
            const double seconds = benchAnchor::now(clock) - start;
            ours += seconds;
            return seconds;
        };
        const auto anchorSide = [&] {
            const double start = benchAnchor::now(clock);
            failed |= !c->anchorDecision(theirs);
            if (logEntry)
                failed |= !c->anchorLogInsert(theirs, now);
            anchor += benchAnchor::now(clock) - start;
        };
        state.SetIterationTime(benchAnchor::inTurn(static_cast<size_t>(n), oursSide, anchorSide));
        ++n;
        if (failed)
            break;
    }
    if (failed) {
        state.SkipWithError("a query failed");
        return;
    }
    if (logEntry && granted != n) {
        state.SkipWithError("a swipe was not granted and logged");
        return;
    }
    benchAnchor::setRatio(state, logEntry ? "qtsql_queries_and_insert" : "qtsql_queries", ours, anchor);
    benchAnchor::setTarget(state, logEntry ? "qtsql_queries_and_insert" : "qtsql_queries", 1.3);
}

// The login check: all on this thread (SQLite and the hash), in CPU time,
// both sides in each iteration, the first swapped between iterations.
void login(benchmark::State& state)
{
    QString why;
    Company* c = sqliteCompany(&why);
    if (!c) {
        state.SkipWithError(why.toStdString().c_str());
        return;
    }
    double ours = 0;
    double anchor = 0;
    int n = 0;
    bool failed = false;
    for (auto _ : state) {
        const int mine = n * 7 % kUsers;
        const int theirs = (n * 7 + 250) % kUsers;
        const auto oursSide = [&] {
            const double start = benchAnchor::cpuNow();
            failed |= !c->acc->verifyUserPassword(QStringLiteral("USER%1").arg(mine), QStringLiteral("pass%1").arg(mine));
            const double seconds = benchAnchor::secondsSince(start);
            ours += seconds;
            return seconds;
        };
        const auto anchorSide = [&] {
            const double start = benchAnchor::cpuNow();
            failed |= !c->anchorLogin(QStringLiteral("USER%1").arg(theirs), QStringLiteral("pass%1").arg(theirs));
            anchor += benchAnchor::secondsSince(start);
        };
        state.SetIterationTime(benchAnchor::inTurn(static_cast<size_t>(n), oursSide, anchorSide));
        ++n;
        if (failed)
            break;
    }
    if (failed) {
        state.SkipWithError("a login of a known user and password was refused");
        return;
    }
    benchAnchor::setRatio(state, "lookup_plus_pbkdf2", ours, anchor);
    benchAnchor::setTarget(state, "lookup_plus_pbkdf2", 1.3);
}

using benchAnchor::Clock;
void BM_AccessDecisionSQLite(benchmark::State& state) { checkIn(state, sqliteCompany, false, Clock::Cpu); }
void BM_AccessDecisionPostgreSQL(benchmark::State& state) { checkIn(state, postgresCompany, false, Clock::Wall); }
void BM_LoginOf500Users(benchmark::State& state) { login(state); }
void BM_SwipeToAccessGrantedSQLite(benchmark::State& state) { checkIn(state, sqliteCompany, true, Clock::Cpu); }
void BM_SwipeToAccessGrantedPostgreSQL(benchmark::State& state) { checkIn(state, postgresCompany, true, Clock::Wall); }

BENCHMARK(BM_AccessDecisionSQLite)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseManualTime();
BENCHMARK(BM_AccessDecisionPostgreSQL)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseManualTime();
BENCHMARK(BM_SwipeToAccessGrantedSQLite)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseManualTime();
BENCHMARK(BM_SwipeToAccessGrantedPostgreSQL)->Unit(benchmark::kMicrosecond)->MinTime(1.0)->UseManualTime();
BENCHMARK(BM_LoginOf500Users)->Unit(benchmark::kMillisecond)->Iterations(40)->UseManualTime();

} // namespace

int main(int argc, char** argv) { return benchAnchor::runSpecified(&argc, argv); }
