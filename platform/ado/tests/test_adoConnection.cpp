#include "adoTestDatabase.h"

#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoReadOnlyScope.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/runtime/rtError.h"
#include "testsupport/tempPostgres.h"

#include <QFile>
#include <QSqlDatabase>
#include <sqlite3.h>

#include <algorithm>

TEST(AdoConnection, OpensSQLiteFileAndReleasesItsQtConnection)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER)")});
    QString name;
    {
        auto a = db.connect();
        auto b = db.connect();
        name = a->connectionName();
        EXPECT_NE(name, b->connectionName());
        EXPECT_TRUE(a->isOpen());
        EXPECT_EQ(a->driver(), ado::Driver::SQLite);
        EXPECT_FALSE(a->isReadOnly());
        EXPECT_TRUE(QSqlDatabase::contains(name));
        a->close();
        EXPECT_FALSE(a->isOpen());
        EXPECT_FALSE(QSqlDatabase::contains(name));
        EXPECT_TRUE(b->isOpen());
        EXPECT_TRUE(a->open(QStringLiteral("Provider=SQLite;Data Source=") + db.path));
    }
    EXPECT_FALSE(QSqlDatabase::contains(name));
}

TEST(AdoConnection, FailuresComeBackAsFalseWithNumberAndMessage)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.db"));
    struct Case {
        QString text;
        int32_t number;
    };
    const Case cases[] = {
        {QStringLiteral("Data Source=") + missing, ado::errProvider},
        {QStringLiteral("Data Source=") + dir.filePath(QStringLiteral("no/such/dir.db")) + QStringLiteral(";Create=True"), ado::errProvider},
        {QStringLiteral("Provider=NoSuchEngine;Data Source=x.db"), ado::errProviderNotFound},
        {QString(), ado::errConnectionString},
        {QStringLiteral("Data Source=\"unclosed"), ado::errConnectionString},
        {QStringLiteral("Provider=PostgreSQL;Host=localhost;Port=70000"), ado::errConnectionString},
        {QStringLiteral("Provider=PostgreSQL;Host=localhost;SSL Mode=require host=evil"), ado::errConnectionString},
    };
    for (const Case& c : cases) {
        rt::clearError();
        ado::Connection conn;
        EXPECT_FALSE(conn.open(c.text)) << c.text.toStdString();
        EXPECT_EQ(conn.lastErrorNumber(), c.number) << c.text.toStdString();
        EXPECT_FALSE(conn.lastError().isEmpty());
        EXPECT_EQ(rt::errNumber(), c.number);
        EXPECT_FALSE(conn.isOpen());
        EXPECT_FALSE(QSqlDatabase::contains(conn.connectionName()));
    }
    EXPECT_FALSE(QFile::exists(missing)) << "a failed open must not create the file";
}

TEST(AdoConnection, CreatesAMissingFileOnlyWhenAsked)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.db"));
    ado::Connection conn;
    ASSERT_TRUE(conn.open(QStringLiteral("Data Source=%1;Create=True").arg(path))) << conn.lastError().toStdString();
    EXPECT_TRUE(QFile::exists(path));
}

TEST(AdoConnection, ReadOnlyConnectionRefusesWrites)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER)"), QStringLiteral("INSERT INTO t VALUES (1)")});
    for (const QString& option : {QStringLiteral(";Mode=Read"), QStringLiteral(";Read Only=True")}) {
        auto c = db.connect(option);
        EXPECT_TRUE(c->isReadOnly());
        ado::Command read(c, QStringLiteral("SELECT a FROM t"));
        ado::QueryResult r;
        EXPECT_TRUE(read.executeQuery(r));
        ado::Command write(c, QStringLiteral("INSERT INTO t VALUES (2)"));
        EXPECT_FALSE(write.execute());
        EXPECT_EQ(write.lastErrorNumber(), ado::errProvider);
    }
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
}

// A read-only scope for one statement leaves the connection's mode alone
// only for a single SELECT; anything else still runs where nothing can be
// written, and the connection writes again once the scope ends.
TEST(AdoConnection, AReadOnlyScopeForOneStatementSwitchesOnlyForWhatCouldWrite)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER)"), QStringLiteral("INSERT INTO t VALUES (1)")});
    auto c = db.connect();
    const auto queryOnly = [&] {
        ado::Command mode(c, QStringLiteral("PRAGMA query_only"));
        ado::QueryResult r;
        return mode.executeQuery(r) && !r.rows.isEmpty() && r.rows.first().value(0).toInt() != 0;
    };
    struct Case {
        const char* sql;
        bool switched;
    };
    const Case cases[] = {
        {"SELECT a FROM t WHERE a = 1", false},
        {"  /* the rows */ select a from t -- all\n", false},
        {"WITH x AS (SELECT a FROM t) SELECT * FROM x", false},
        {"DELETE FROM t", true},
        {"WITH x AS (SELECT 1) DELETE FROM t", true},
        {"SELECT a FROM t; DELETE FROM t", true},
        {"-- a note\nINSERT INTO t VALUES (2)", true},
        {"PRAGMA user_version = 7", true},
        {"SELECT a FROM no_such_table", true},
    };
    for (const Case& k : cases) {
        const QString sql = QString::fromLatin1(k.sql);
        SCOPED_TRACE(k.sql);
        {
            ado::ReadOnlyScope scope(*c, sql);
            ASSERT_TRUE(scope.ok());
            EXPECT_EQ(queryOnly(), k.switched);
            ado::Command run(c, sql);
            run.execute();
            ado::Command write(c, QStringLiteral("DELETE FROM t"));
            EXPECT_EQ(write.execute(), !k.switched);
        }
        EXPECT_FALSE(queryOnly());
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), k.switched ? 1 : 0);
        EXPECT_EQ(db.scalar(QStringLiteral("PRAGMA user_version")).toInt(), 0);
        ado::Command refill(c, QStringLiteral("INSERT INTO t SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM t)"));
        ASSERT_TRUE(refill.execute());
    }
}

// The first command on a new connection keeps the statements kept since
// it opened, unless another connection changed the schema meanwhile: they
// then go, and the command reads the table as it now is.
TEST(AdoConnection, StatementsKeptSinceTheOpenGoOnlyWhenTheSchemaChangedMeanwhile)
{
    for (const bool changed : {false, true}) {
        SCOPED_TRACE(changed ? "changed" : "unchanged");
        AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER, b TEXT)"), QStringLiteral("INSERT INTO t VALUES (1, 'x')")});
        auto c = db.connect();
        const QString sql = QStringLiteral("SELECT * FROM t");
        QList<QVariant> row;
        ASSERT_TRUE(ado::sqliteQueryFlat(*c, sql, {}, row));
        ASSERT_EQ(row.size(), 2);
        if (changed)
            execAll(db.connect(), {QStringLiteral("ALTER TABLE t ADD COLUMN n INTEGER DEFAULT 5")});
        ado::Command first(c, QStringLiteral("SELECT a FROM t"));
        ado::QueryResult r;
        ASSERT_TRUE(first.executeQuery(r));
        sqlite3_stmt* kept = c->takeStatement(sql);
        EXPECT_EQ(kept != nullptr, !changed);
        c->keepStatement(sql, kept);
        row.clear();
        ASSERT_TRUE(ado::sqliteQueryFlat(*c, sql, {}, row));
        EXPECT_EQ(row.size(), changed ? 3 : 2);
    }
}

// The page cache's size set again and again, by a statement kept for the
// next time, is each time the size asked for.
TEST(AdoConnection, TheCacheSizeSetAgainIsTheOneAskedFor)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER)")});
    auto c = db.connect();
    const auto size = [&] {
        ado::Command read(c, QStringLiteral("PRAGMA cache_size"));
        ado::QueryResult r;
        return read.executeQuery(r) && !r.rows.isEmpty() ? r.rows.first().value(0).toInt() : 0;
    };
    for (const int kib : {32768, 32768, 1024, 32768}) {
        ASSERT_TRUE(ado::sqliteSetCacheSize(*c, kib));
        EXPECT_EQ(size(), -kib);
    }
}

TEST(AdoConnection, PasswordIsNeverReportedBack)
{
    AdoTestDatabase db;
    ado::Connection sqlite;
    ASSERT_TRUE(sqlite.open(QStringLiteral("Data Source=%1;Jet OLEDB:Database Password=hunter2").arg(db.path)));
    EXPECT_FALSE(sqlite.connectionString().contains(QStringLiteral("hunter2")));

    // Nothing listens on port 1: the open fails fast, and neither the kept
    // string nor the error text carries the password.
    ado::Connection pg;
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
        EXPECT_FALSE(pg.open(QStringLiteral("Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=x;User ID=u;"
                                            "Password=hunter2;Connect Timeout=2")));
        EXPECT_FALSE(pg.connectionString().contains(QStringLiteral("hunter2")));
        EXPECT_TRUE(pg.connectionString().contains(QStringLiteral("User ID=u")));
        EXPECT_FALSE(pg.lastError().contains(QStringLiteral("hunter2")));
    }
}

TEST(AdoConnection, TransactionsCommitAndRollBack)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER)")});
    auto c = db.connect();
    auto insert = [&](int v) {
        ado::Command cmd(c, QStringLiteral("INSERT INTO t VALUES (?)"));
        cmd.addParameter(v);
        return cmd.execute();
    };
    EXPECT_FALSE(c->commitTransaction());
    EXPECT_EQ(c->lastErrorNumber(), ado::errArguments);

    ASSERT_TRUE(c->beginTransaction());
    EXPECT_FALSE(c->beginTransaction());
    EXPECT_TRUE(insert(1));
    EXPECT_TRUE(c->rollbackTransaction());
    EXPECT_FALSE(c->inTransaction());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);

    ASSERT_TRUE(c->beginTransaction());
    EXPECT_TRUE(insert(2));
    EXPECT_TRUE(c->commitTransaction());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT a FROM t")).toInt(), 2);

    // Closing with a transaction open drops its changes.
    ASSERT_TRUE(c->beginTransaction());
    EXPECT_TRUE(insert(3));
    c->close();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 1);
    EXPECT_FALSE(c->beginTransaction());
    EXPECT_EQ(c->lastErrorNumber(), ado::errNotOpen);
}

// A server set up as deployed flushes every commit and is reached over TCP
// on localhost; two of them run side by side, each on its own free port.
TEST(AdoConnection, AServerSetUpAsDeployedIsDurableAndReachedOverTcp)
{
    TempPostgres first(TempPostgres::Setup::AsDeployed);
    TempPostgres second(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!first.start(&why))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(second.start(&why)) << why.toStdString();
    EXPECT_NE(first.connectionString(), second.connectionString());
    for (TempPostgres* server : {&first, &second}) {
        auto c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(server->connectionString())) << c->lastError().toStdString();
        const auto value = [&](const QString& sql) {
            ado::Command cmd(c, sql);
            ado::QueryResult r;
            EXPECT_TRUE(cmd.executeQuery(r)) << sql.toStdString() << ": " << cmd.lastError().toStdString();
            return r.rows.isEmpty() ? QString() : r.rows.first().value(0).toString();
        };
        EXPECT_EQ(value(QStringLiteral("SHOW fsync")), QStringLiteral("on"));
        EXPECT_EQ(value(QStringLiteral("SHOW synchronous_commit")), QStringLiteral("on"));
        EXPECT_EQ(value(QStringLiteral("SHOW full_page_writes")), QStringLiteral("on"));
        // NULL over a Unix socket.
        EXPECT_EQ(value(QStringLiteral("SELECT host(inet_server_addr())")), QStringLiteral("127.0.0.1"));
    }
}

// A driver is told installed as Qt tells it, at the first question and at
// every later one; one that is missing stays missing.
TEST(AdoConnection, DriversAreToldInstalledAsQtTellsThem)
{
    for (int round = 0; round < 2; ++round) {
        for (const QString& name : {QStringLiteral("QSQLITE"), QStringLiteral("QPSQL"), QStringLiteral("QNOSUCHDRIVER")})
            EXPECT_EQ(ado::isDriverInstalled(name), QSqlDatabase::isDriverAvailable(name)) << name.toStdString();
    }
    EXPECT_TRUE(ado::isDriverInstalled(QStringLiteral("QSQLITE")));
}

// A LIKE of a bound pattern over a database without an index is compiled
// once, not again as it first runs; the same read goes through an index
// that serves its prefix once another connection made one and this one's
// next command read the schema, and on a connection opened on the file
// with the index; it finds the same rows all along.
TEST(AdoConnection, ABoundPrefixLikeIsCompiledOnceWithoutAnIndexAndReadsThroughOneThatServesIt)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT)"),
                        QStringLiteral("INSERT INTO t (name) VALUES ('Ann'), ('Bob'), ('anna'), ('Andy'), ('Cy')")});
    auto c = db.connect();
    const QString sql = QStringLiteral("SELECT id FROM t WHERE name LIKE ? ESCAPE '\\'");
    const auto run = [&](const QString& pattern) {
        QList<QVariant> ids;
        EXPECT_TRUE(ado::sqliteQueryFlat(*c, sql, {pattern}, ids));
        // In the order the plan reads them: an index gives its own.
        std::sort(ids.begin(), ids.end(), [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
        return ids;
    };
    // What the statement kept for the next run did on its runs since the
    // last look: how often it was compiled again, and whether it went over
    // the whole table.
    const auto kept = [&] {
        sqlite3_stmt* st = c->takeStatement(sql);
        EXPECT_NE(st, nullptr);
        const std::pair<int, int> counts{sqlite3_stmt_status(st, SQLITE_STMTSTATUS_REPREPARE, 1),
                                         sqlite3_stmt_status(st, SQLITE_STMTSTATUS_FULLSCAN_STEP, 1)};
        c->keepStatement(sql, st);
        return counts;
    };
    EXPECT_EQ(run(QStringLiteral("An%")), (QList<QVariant>{1, 3, 4}));
    EXPECT_EQ(run(QStringLiteral("b%")), (QList<QVariant>{2}));
    const auto [recompiled, scanned] = kept();
    EXPECT_EQ(recompiled, 0);
    EXPECT_GT(scanned, 0);

    execAll(db.connect(), {QStringLiteral("CREATE INDEX t_name ON t (name COLLATE NOCASE)")});
    ado::Command look(c, QStringLiteral("SELECT COUNT(*) FROM t"));
    ado::QueryResult counted;
    ASSERT_TRUE(look.executeQuery(counted)) << look.lastError().toStdString();
    for (const QString& pattern : {QStringLiteral("An%"), QStringLiteral("an%")}) {
        EXPECT_EQ(run(pattern), (QList<QVariant>{1, 3, 4})) << pattern.toStdString();
        EXPECT_EQ(kept().second, 0) << pattern.toStdString() << ": the index was not read";
    }
    // A connection opened on the file with the index plans with the value.
    c = db.connect();
    EXPECT_EQ(run(QStringLiteral("an%")), (QList<QVariant>{1, 3, 4}));
    EXPECT_EQ(kept().second, 0);
}
