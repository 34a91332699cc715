// The walk's cursor on PostgreSQL: a connection of its own that runs as the
// desk's does, one snapshot for the count and the rows, and a clear state
// for each way it cannot serve.
#include "platform/ado/adoPgCursor.h"

#include "platform/ado/tests/adoTestDatabase.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/thawLater.h"

#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

QVariant scalarOn(const std::shared_ptr<ado::Connection>& c, const QString& sql)
{
    ado::Command cmd(c, sql);
    ado::QueryResult r;
    EXPECT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString();
    return r.rows.isEmpty() ? QVariant() : r.rows.first().value(0);
}

// Runs the body over a server reached through its Unix socket, then over
// TCP (as a company server is reached).
void onEachSocket(const std::function<void(TempPostgres&)>& body)
{
    for (const bool overTcp : {false, true}) {
        SCOPED_TRACE(overTcp ? "over TCP" : "through the Unix socket");
        auto pg = overTcp ? std::make_unique<TempPostgres>(TempPostgres::Setup::AsDeployed)
                          : std::make_unique<TempPostgres>();
        QString why;
        if (!pg->start(&why))
            GTEST_SKIP() << why.toStdString();
        body(*pg);
    }
}

} // namespace

// The cursor's connection has the settings of the connection it was made
// for (date style, encoding, statement limit, a read-only desk's read-only
// transactions), and reads in a repeatable-read transaction.
TEST(AdoPgCursor, ItsConnectionRunsAsTheDesksDoes)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    // The encoding by its own name (the driver asks for it by an alias).
    const QStringList settings{QStringLiteral("current_setting('DateStyle')"), QStringLiteral("pg_client_encoding()::text"),
                               QStringLiteral("current_setting('statement_timeout')"),
                               QStringLiteral("current_setting('transaction_read_only')")};
    for (const QString& extra : {QString(), QStringLiteral(";Mode=Read;Statement Timeout=7")}) {
        SCOPED_TRACE(extra.toStdString());
        auto desk = openOn(pg.connectionString() + extra);
        QStringList expected;
        for (const QString& s : settings)
            expected << scalarOn(desk, QStringLiteral("SELECT ") + s).toString();
        const QString select = settings.join(QStringLiteral(", "));
        auto cursor = ado::PgCursor::start(desk->serverParameters(),
                                           QStringLiteral("SELECT %1, current_setting('transaction_isolation')")
                                               .arg(select),
                                           QString(), QString());
        QString error;
        ASSERT_EQ(cursor->ready(&error), ado::PgCursor::State::Ready) << error.toStdString();
        ASSERT_TRUE(cursor->next()) << cursor->error().toStdString();
        for (int i = 0; i < settings.size(); ++i)
            EXPECT_EQ(cursor->value(i).toString(), expected.at(i)) << settings.at(i).toStdString();
        EXPECT_EQ(cursor->value(int(settings.size())).toString(), QStringLiteral("repeatable read"));
        EXPECT_FALSE(cursor->next());
        EXPECT_TRUE(cursor->error().isEmpty());
    }
}

// The rows are counted in the cursor's own snapshot unless the caller
// counted them in that same snapshot; every batch is read, in order; and
// a cursor that cannot serve says why.
TEST(AdoPgCursor, CountsInItsSnapshotAndReadsEveryBatch)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto desk = openOn(pg.connectionString());
    execAll(desk, {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, amount NUMERIC)"),
                   QStringLiteral("INSERT INTO t SELECT g, g FROM generate_series(1, 2500) AS g")});
    const QString count = QStringLiteral("SELECT COUNT(*) FROM t");
    for (const bool countedBefore : {false, true}) {
        SCOPED_TRACE(countedBefore ? "counted before" : "not counted");
        const QString counted = countedBefore
            ? scalarOn(desk, QStringLiteral("SELECT txid_current_snapshot()::text")).toString()
            : QString();
        auto cursor = ado::PgCursor::start(desk->serverParameters(), QStringLiteral("SELECT id FROM t ORDER BY id DESC"),
                                           count, counted);
        ASSERT_EQ(cursor->ready(), ado::PgCursor::State::Ready);
        ASSERT_FALSE(cursor->snapshot().isEmpty());
        // Counted again only where the snapshot is not the one the caller
        // counted in (another transaction may have ended between the two).
        EXPECT_EQ(cursor->count(), countedBefore && cursor->snapshot() == counted ? -1 : 2500);
        int expected = 2500;
        while (cursor->next()) {
            ASSERT_EQ(cursor->value(0).toInt(), expected);
            --expected;
        }
        EXPECT_EQ(expected, 0);
        EXPECT_TRUE(cursor->error().isEmpty());
    }

    QString error;
    auto refused = ado::PgCursor::start(desk->serverParameters(), QStringLiteral("SELECT nothing FROM t"), count, {});
    EXPECT_EQ(refused->ready(&error), ado::PgCursor::State::Refused);
    EXPECT_TRUE(error.contains(QStringLiteral("nothing"))) << error.toStdString();
    EXPECT_FALSE(refused->next());

    // A decimal is not a kind the cursor converts: the driver reads it. The
    // cursor lets its connection go at once, while it is still held.
    auto decimals = ado::PgCursor::start(desk->serverParameters(), QStringLiteral("SELECT id, amount FROM t"), count, {});
    EXPECT_EQ(decimals->ready(), ado::PgCursor::State::Unconverted);
    EXPECT_FALSE(decimals->next());
    const QString others = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                          "AND backend_type = 'client backend' AND pid <> pg_backend_pid()");
    QElapsedTimer waited;
    waited.start();
    int left = scalarOn(desk, others).toInt();
    while (left != 0 && waited.elapsed() < 60000) {
        QThread::msleep(10);
        left = scalarOn(desk, others).toInt();
    }
    EXPECT_EQ(left, 0);

    auto parameters = desk->serverParameters();
    for (auto& [keyword, value] : parameters)
        if (keyword == "dbname")
            value = "no_such_database";
    auto nowhere = ado::PgCursor::start(parameters, QStringLiteral("SELECT id FROM t"), count, {});
    EXPECT_EQ(nowhere->ready(&error), ado::PgCursor::State::NotOpened);
    EXPECT_TRUE(error.contains(QStringLiteral("no_such_database"))) << error.toStdString();
}

// A cursor ended while its statement waits on another desk's lock (a
// change of the table's columns in progress) ends at once: the statement
// is cancelled, not waited for, even with no statement time-out.
TEST(AdoPgCursor, EndingItCancelsAStatementWaitingOnALock)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto desk = openOn(pg.connectionString() + QStringLiteral(";Statement Timeout=0"));
    auto holder = openOn(pg.connectionString());
    // The server's activity seen from outside a transaction: inside one it
    // is read once.
    auto watcher = openOn(pg.connectionString());
    execAll(holder, {QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)")});
    ASSERT_TRUE(holder->beginTransaction());
    execAll(holder, {QStringLiteral("LOCK TABLE t IN ACCESS EXCLUSIVE MODE")});
    const QString waiting = QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                                           "AND wait_event_type = 'Lock' AND query LIKE '%DECLARE %'");
    const auto waitFor = [&](int n) {
        QElapsedTimer waited;
        waited.start();
        int now = scalarOn(watcher, waiting).toInt();
        while (now != n && waited.elapsed() < 60000) {
            QThread::msleep(10);
            now = scalarOn(watcher, waiting).toInt();
        }
        return now;
    };
    auto cursor = ado::PgCursor::start(desk->serverParameters(), QStringLiteral("SELECT id FROM t"), {}, {});
    ASSERT_EQ(waitFor(1), 1);
    cursor.reset();
    // Gone while the lock is still held.
    EXPECT_EQ(waitFor(0), 0);
    EXPECT_TRUE(holder->rollbackTransaction());
}

// A walk whose batches keep coming from a server that answers is one wait
// after another, each short: it is never taken for one long wait and cut
// past the statement limit and the round-trip bound (2 s each here), over
// TCP as through the Unix socket, however long the walk goes on.
TEST(AdoPgCursor, ALongWalkOnAServerThatAnswersIsNeverCut)
{
    onEachSocket([](TempPostgres& pg) {
        auto desk = openOn(pg.connectionString() + QStringLiteral(";Statement Timeout=2;Round Trip Timeout=2"));
        // Rows streamed as they are made (a join of two short series), each
        // batch fetched well within the statement limit, on a loaded
        // machine too.
        auto cursor = ado::PgCursor::start(
            desk->serverParameters(),
            QStringLiteral("SELECT a * 1000 + b FROM generate_series(1, 100000) AS a, generate_series(1, 1000) AS b"),
            {}, {});
        QString error;
        ASSERT_EQ(cursor->ready(&error), ado::PgCursor::State::Ready) << error.toStdString();
        // Read for well past both limits together.
        QElapsedTimer clock;
        clock.start();
        int64_t read = 0;
        bool more = true;
        while (clock.elapsed() < 7000 && (more = cursor->next()))
            ++read;
        EXPECT_TRUE(more) << read << " rows read: " << cursor->error().toStdString();
        EXPECT_TRUE(cursor->error().isEmpty()) << cursor->error().toStdString();
    });
}

// A server that freezes under a walk (SIGSTOP: its sockets stay open and
// the kernel still takes what is sent), over TCP and through its Unix
// socket: the walk's wait for the next rows ends within the round-trip
// bound of the connection it was made for, as a failure that says why,
// instead of lasting as long as the freeze; and ending a cursor whose
// worker waits on the frozen server does not wait on it either.
TEST(AdoPgCursor, AWalkOnAFrozenServerEndsWithinItsBound)
{
    onEachSocket([](TempPostgres& pg) {
        auto desk = openOn(pg.connectionString() + QStringLiteral(";Round Trip Timeout=2"));
        constexpr int kRows = 3000000;
        auto cursor = ado::PgCursor::start(desk->serverParameters(),
                                           QStringLiteral("SELECT g FROM generate_series(1, %1) AS g").arg(kRows), {}, {});
        QString error;
        ASSERT_EQ(cursor->ready(&error), ado::PgCursor::State::Ready) << error.toStdString();
        ASSERT_TRUE(cursor->next()) << cursor->error().toStdString();
        ASSERT_TRUE(pg.freeze());
        QElapsedTimer clock;
        clock.start();
        int read = 1;
        {
            const ThawLater watchdog(pg, 60000);
            while (cursor->next())
                ++read;
        }
        // The bound (2 s) and the server's question (1 s), with room for a
        // loaded machine.
        EXPECT_LT(clock.elapsed(), 30000);
        EXPECT_LT(read, kRows);
        EXPECT_FALSE(cursor->error().isEmpty());
        pg.thaw();

        // A worker waiting on the server's first rows (each takes a tenth
        // of a second) as the server freezes.
        auto slow = ado::PgCursor::start(
            desk->serverParameters(),
            QStringLiteral("SELECT g FROM generate_series(1, 100) AS g WHERE pg_sleep(0.1) IS NOT NULL"), {}, {});
        ASSERT_EQ(slow->ready(&error), ado::PgCursor::State::Ready) << error.toStdString();
        ASSERT_TRUE(pg.freeze());
        clock.restart();
        {
            const ThawLater watchdog(pg, 60000);
            slow.reset();
        }
        // Well before the thaw: a reset that waited on the server would end
        // only then; a busy machine needs room for the rest.
        EXPECT_LT(clock.elapsed(), 30000);
        pg.thaw();
    });
}
