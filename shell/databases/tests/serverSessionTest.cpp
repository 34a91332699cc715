// A session on a PostgreSQL server (one the test starts) through a stop of
// the server: the failure is told as an unreachable server in the user's
// words, the session connects again by itself once the server answers,
// and a transaction whose connection was dropped never goes on over a new
// connection (its later statements would be written one by one).
#include "testsupport/waitFor.h"
#include "shell/databases/clsDBSession.h"

#include "platform/ado/adoConnection.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/thawLater.h"

#include <QElapsedTimer>
#include <QTest>
#include <QSqlQuery>
#include <atomic>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

namespace {

struct ServerSession : ::testing::Test {
    void SetUp() override
    {
        QString why;
        if (!server.start(&why))
            GTEST_SKIP() << why.toStdString();
        session.setConnectionString(server.connectionString());
        ASSERT_TRUE(session.synchronize()) << session.peekErrorMessage().toStdString();
        ASSERT_TRUE(session.execute(QStringLiteral("CREATE TABLE visit (card TEXT)")));
    }

    QStringList cards()
    {
        ado::QueryResult rows;
        EXPECT_TRUE(session.executeQuery(QStringLiteral("SELECT card FROM visit ORDER BY card"), {}, rows))
            << session.peekErrorMessage().toStdString();
        QStringList out;
        for (const auto& row : rows.rows)
            out << row.value(0).toString();
        return out;
    }

    // The server stops (as in a crash) and starts again.
    void outage()
    {
        server.stop();
        QString why;
        ASSERT_TRUE(server.resume(&why)) << why.toStdString();
    }

    TempPostgres server{true};
    clsDBSession session;
};

TEST_F(ServerSession, AStoppedServerIsToldAsSuchAndTheSessionComesBackByItself)
{
    ASSERT_TRUE(session.execute(QStringLiteral("INSERT INTO visit VALUES ('1')")));
    server.stop();
    EXPECT_FALSE(session.execute(QStringLiteral("INSERT INTO visit VALUES ('2')")));
    EXPECT_TRUE(session.isUnreachable());
    const QString told = session.readErrorMessage();
    EXPECT_TRUE(told.startsWith(QStringLiteral("The database postgres cannot be reached: the server ")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(session.serverName())) << told.toStdString();
    EXPECT_EQ(session.unreachableMessage(), told);
    // While it is down every statement fails the same way, quickly.
    EXPECT_FALSE(session.execute(QStringLiteral("INSERT INTO visit VALUES ('3')")));
    EXPECT_TRUE(session.isUnreachable());
    session.readErrorMessage();

    QString why;
    ASSERT_TRUE(server.resume(&why)) << why.toStdString();
    // No synchronize by the caller: the next statements connect again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return session.execute(QStringLiteral("INSERT INTO visit VALUES ('4')")); }, kWaitForDefaultMs))
        << session.peekErrorMessage().toStdString();
    EXPECT_FALSE(session.isUnreachable());
    EXPECT_EQ(cards(), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
}

TEST_F(ServerSession, ATransactionWhoseConnectionWasDroppedIsNeverCarriedOnOverANewOne)
{
    const auto connection = session.connection();
    ASSERT_TRUE(connection->beginTransaction());
    ASSERT_TRUE(session.execute(QStringLiteral("INSERT INTO visit VALUES ('in transaction')")));
    outage();
    // The server answers again, but the transaction is gone with its
    // connection: the statements that belonged to it fail.
    EXPECT_FALSE(session.execute(QStringLiteral("INSERT INTO visit VALUES ('after the loss')")));
    EXPECT_FALSE(session.execute(QStringLiteral("INSERT INTO visit VALUES ('still in it')")));
    EXPECT_FALSE(connection->commitTransaction());
    connection->rollbackTransaction();
    EXPECT_FALSE(connection->inTransaction());
    // Once it is ended, the session connects again.
    EXPECT_TRUE(QTest::qWaitFor([this] { return session.execute(QStringLiteral("INSERT INTO visit VALUES ('next')")); }, kWaitForDefaultMs))
        << session.peekErrorMessage().toStdString();
    EXPECT_EQ(cards(), QStringList{QStringLiteral("next")});
}

// A database the server does not have, and a password it refuses, are
// told as what the server refused, naming it and the database (and the
// user), not as a server that does not answer.
TEST_F(ServerSession, ARefusalOfTheServerIsToldAsSuchAndNotAsAnOutage)
{
    ASSERT_TRUE(session.execute(QStringLiteral("CREATE ROLE clerk LOGIN PASSWORD 'Sesame-1'")));
    ASSERT_TRUE(session.execute(QStringLiteral("CHECKPOINT")));
    server.stop();
    ASSERT_TRUE(server.requirePasswords());
    QString why;
    ASSERT_TRUE(server.resume(&why)) << why.toStdString();
    const struct {
        const char* what;
        QString from, to, password, told;
    } cases[] = {
        {"no such database", QStringLiteral("Database=postgres"), QStringLiteral("Database=nosuch"), QString(),
         QStringLiteral("The database nosuch does not exist on the database server %1: ")},
        {"a wrong password", QStringLiteral("User ID=postgres"), QStringLiteral("User ID=clerk"), QStringLiteral("Sesame-2"),
         QStringLiteral("The database server %1 refused the user name clerk or its password for the database postgres: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        clsDBSession refused;
        refused.setConnectionString(server.connectionString().replace(c.from, c.to), c.password);
        EXPECT_FALSE(refused.synchronize());
        EXPECT_FALSE(refused.isUnreachable());
        const QString told = refused.readErrorMessage();
        EXPECT_TRUE(told.startsWith(c.told.arg(session.serverName()))) << told.toStdString();
        EXPECT_FALSE(told.contains(QLatin1String("Sesame")));
    }
}

// A server that stops answering without closing its connections (frozen
// with SIGSTOP, as a hung server or a network that drops without a reset):
// a statement, and a commit, end within the connection's round-trip bound
// as on a lost connection instead of waiting for as long as the freeze
// lasts; while it stays frozen the next statements are refused at once,
// not after a whole connect time-out; once it answers again the session
// connects by itself. The server is let go on however the test ends (the
// server's object thaws it as it stops).
void checkFrozenServer(TempPostgres& server)
{
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    clsDBSession session;
    session.setConnectionString(server.connectionString() + QStringLiteral(";Round Trip Timeout=2"));
    ASSERT_TRUE(session.synchronize()) << session.peekErrorMessage().toStdString();
    ASSERT_TRUE(session.execute(QStringLiteral("CREATE TABLE visit (card TEXT)")));

    const auto bounded = [&](const std::function<bool()>& step) {
        QElapsedTimer clock;
        clock.start();
        {
            const ThawLater watchdog(server, 60000);
            EXPECT_FALSE(step());
        }
        // The bound (2 s) and the server's question (1 s), with room for a
        // loaded machine; the freeze itself lasts as long as the test.
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_TRUE(session.isUnreachable()) << session.peekErrorMessage().toStdString();
        return clock.elapsed();
    };
    ASSERT_TRUE(server.freeze());
    bounded([&] { return session.execute(QStringLiteral("INSERT INTO visit VALUES ('1')")); });
    session.readErrorMessage();
    // Frozen still: refused at once, not after the connect time-out.
    EXPECT_LT(bounded([&] { return session.execute(QStringLiteral("INSERT INTO visit VALUES ('2')")); }), 5000);
    session.readErrorMessage();
    server.thaw();
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.execute(QStringLiteral("INSERT INTO visit VALUES ('3')")); }, kWaitForDefaultMs))
        << session.peekErrorMessage().toStdString();

    // A commit whose answer never comes.
    const auto connection = session.connection();
    ASSERT_TRUE(connection->beginTransaction());
    ASSERT_TRUE(session.execute(QStringLiteral("INSERT INTO visit VALUES ('4')")));
    ASSERT_TRUE(server.freeze());
    // As the company's store takes a commit's failure: noted on the session.
    bounded([&] {
        const bool committed = connection->commitTransaction();
        session.noteEngineFailure(connection->lastError());
        return committed;
    });
    connection->rollbackTransaction();
    server.thaw();
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.execute(QStringLiteral("INSERT INTO visit VALUES ('5')")); }, kWaitForDefaultMs))
        << session.peekErrorMessage().toStdString();
    // What reached the frozen server may have been kept ('1' and '4' were
    // sent before their connection was cut); what was refused at once was
    // never sent.
    ado::QueryResult rows;
    ASSERT_TRUE(session.executeQuery(QStringLiteral("SELECT card FROM visit WHERE card IN ('2', '3', '5') ORDER BY card"),
                                     {}, rows));
    ASSERT_EQ(rows.rows.size(), 2);
    EXPECT_EQ(rows.rows[0].value(0).toString(), QStringLiteral("3"));
    EXPECT_EQ(rows.rows[1].value(0).toString(), QStringLiteral("5"));
}

TEST(FrozenServer, ARoundTripToAFrozenServerEndsWithinItsBoundAsALostConnection)
{
    TempPostgres server(TempPostgres::Setup::AsDeployed);
    checkFrozenServer(server);
}

// The same with a server on this computer, reached through its Unix
// socket (no TCP figures to look at, no keepalives).
TEST(FrozenServer, ARoundTripToAFrozenLocalServerOverItsSocketEndsWithinItsBound)
{
    TempPostgres server;
    checkFrozenServer(server);
}

// A server that freezes after it has read a statement (SIGSTOP while the
// statement runs, or while it waits on a row another session holds), over
// TCP and through its Unix socket: the statement ends within the
// connection's round-trip bound as on a lost connection, never after the
// freeze (nor after the server's own statement limit, which cannot act).
TEST(FrozenServer, AStatementTheServerReadBeforeItFrozeEndsWithinItsBound)
{
    for (const bool overTcp : {false, true}) {
        SCOPED_TRACE(overTcp ? "over TCP" : "through the Unix socket");
        auto made = overTcp ? std::make_unique<TempPostgres>(TempPostgres::Setup::AsDeployed)
                            : std::make_unique<TempPostgres>();
        TempPostgres& server = *made;
        QString why;
        if (!server.start(&why))
            GTEST_SKIP() << why.toStdString();
        clsDBSession other;
        other.setConnectionString(server.connectionString());
        ASSERT_TRUE(other.synchronize()) << other.peekErrorMessage().toStdString();
        ASSERT_TRUE(other.execute(QStringLiteral("CREATE TABLE visit (card TEXT)")));
        ASSERT_TRUE(other.execute(QStringLiteral("INSERT INTO visit VALUES ('7')")));
        const struct {
            const char* name;
            QString statement;
            QString waits; // what pg_stat_activity shows of it once the server runs it
        } cases[] = {
            {"running", QStringLiteral("SELECT pg_sleep(25)"), QStringLiteral("PgSleep")},
            {"waiting on a row lock", QStringLiteral("UPDATE visit SET card = '8' WHERE card = '7'"),
             QStringLiteral("transactionid")},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            clsDBSession session;
            session.setConnectionString(server.connectionString() + QStringLiteral(";Round Trip Timeout=2"));
            ASSERT_TRUE(session.synchronize()) << session.peekErrorMessage().toStdString();
            // Another desk holds the row.
            const auto holder = other.connection();
            ASSERT_TRUE(holder->beginTransaction());
            ASSERT_TRUE(other.execute(QStringLiteral("UPDATE visit SET card = '7' WHERE card = '7'")));
            // Frozen once the statement runs on the server.
            std::atomic<bool> frozen{false};
            std::thread freezer([&] {
                ado::Connection look;
                if (!look.open(server.connectionString()))
                    return;
                const QString asked = QStringLiteral(
                    "SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event = '%1' AND pid <> pg_backend_pid()").arg(c.waits);
                QElapsedTimer clock;
                clock.start();
                while (clock.elapsed() < 20000) {
                    QSqlQuery q(look.database());
                    if (q.exec(asked) && q.next() && q.value(0).toInt() > 0) {
                        q.finish();
                        look.close();
                        frozen = server.freeze();
                        return;
                    }
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
                }
            });
            QElapsedTimer clock;
            clock.start();
            bool done = false;
            {
                const ThawLater watchdog(server, 45000);
                done = session.execute(c.statement);
                freezer.join();
            }
            const qint64 took = clock.elapsed();
            server.thaw();
            holder->rollbackTransaction();
            ASSERT_TRUE(frozen);
            EXPECT_FALSE(done);
            // The bound (2 s) and the server's question (1 s), with room for
            // a loaded machine; the statement limit is 30 s.
            EXPECT_LT(took, 15000);
            EXPECT_TRUE(session.isUnreachable()) << session.peekErrorMessage().toStdString();
            EXPECT_TRUE(QTest::qWaitFor([&] { return other.execute(QStringLiteral("SELECT 1")); }, kWaitForDefaultMs));
        }
    }
}

} // namespace
