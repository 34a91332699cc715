/*
 * Runs commands against real databases and checks what they store, return and report. Most tests
 * fill a temporary SQLite file through AdoTestDatabase, write on one connection and often check
 * through scalar(), which opens a fresh connection and so sees what reached the file. Two tests
 * start a PostgreSQL server of their own and are skipped when it can't start. The later tests use
 * a second connection to change or lock the file while the first one goes on reading.
 */
#include "adoTestDatabase.h"

#include "platform/ado/adoCommand.h"
#include "platform/ado/adoDialect.h"
#include "platform/runtime/rtVariant.h"
#include "testsupport/tempPostgres.h"

// Inserts each text as a parameter and finds it again in two ways, by its new id and by comparing
// the column with the same text bound again. A text spliced into the SQL would break the statement
// or change its meaning.
TEST(AdoCommand, BoundTextIsStoredLiterallyWhateverItHolds)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT)")});
    auto c = db.connect();
    // The samples cover both kinds of quote, a text that would close the VALUES list and drop the
    // table, a condition that is true for each row, a second statement, and characters outside
    // Latin-1 next to a backslash and the LIKE wildcards.
    const QString texts[] = {
        QStringLiteral("O'Brien"),
        QStringLiteral("say \"hi\""),
        QStringLiteral("x'); DROP TABLE t; --"),
        QStringLiteral("1 OR 1=1"),
        QStringLiteral("; DELETE FROM t"),
        QStringLiteral("Zoë ☃ \\ %_"),
    };
    for (const QString& s : texts) {
        ado::Command ins(c, QStringLiteral("INSERT INTO t (s) VALUES (?)"));
        ins.addParameter(s);
        ASSERT_TRUE(ins.execute()) << ins.lastError().toStdString();
        EXPECT_EQ(ins.rowsAffected(), 1);
        const QVariant id = ins.lastInsertId();
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT s FROM t WHERE id = ?"), {id}).toString(), s);
        // The samples all differ, so exactly one row may match; more would mean that the text
        // acted as a condition.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t WHERE s = ?"), {s}).toInt(), 1) << s.toStdString();
    }
    // All six rows are still there, so neither the DROP nor the DELETE held in the samples was
    // carried out.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), int(std::size(texts)));
}

// Column v has no declared type, so SQLite converts nothing on the way in and a number, a text or
// a blob reads back as the kind that was bound. Column n holds the case's index, which puts the
// rows back in the order of the cases.
TEST(AdoCommand, ValuesRoundTripWithNullDistinctFromEmptyText)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (n INTEGER, v)")});
    auto c = db.connect();
    struct Case {
        QVariant in;
        QVariant out; // what reads back; invalid means Null
    };
    // The length is given because the bytes hold a zero; without it the array would end after the
    // "a".
    const QByteArray blob("a\0b", 3);
    // The integer is 1099511627776, too large for 32 bits, so a value cut down to an int on either
    // way would show.
    const Case cases[] = {
        {rt::Null(), QVariant()},
        {rt::Empty(), QVariant()},
        {QString(), QString::fromLatin1("")}, // a text, even without characters, is not Null
        {QString::fromLatin1(""), QString::fromLatin1("")},
        {qlonglong(1) << 40, qlonglong(1) << 40},
        {2.5, 2.5},
        {blob, blob},
    };
    for (int i = 0; i < int(std::size(cases)); ++i) {
        ado::Command ins(c, QStringLiteral("INSERT INTO t VALUES (:n, :v)"));
        // A name is accepted without its colon here and with it on the next line.
        ins.setParameter(QStringLiteral("n"), i);
        ins.setParameter(QStringLiteral(":v"), cases[i].in);
        ASSERT_TRUE(ins.execute()) << ins.lastError().toStdString();
    }
    ado::Command sel(c, QStringLiteral("SELECT v FROM t ORDER BY n"));
    ado::QueryResult r;
    ASSERT_TRUE(sel.executeQuery(r));
    ASSERT_EQ(r.rows.size(), qsizetype(std::size(cases)));
    ASSERT_EQ(r.fields.size(), 1);
    EXPECT_EQ(r.fields[0].name, QStringLiteral("v"));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const QVariant got = r.rows[i][0];
        // An invalid QVariant stands for Null in the table of cases, so it is tested with
        // rt::isNull and not compared as a value.
        if (!cases[i].out.isValid()) {
            EXPECT_TRUE(rt::isNull(got)) << i;
        } else {
            EXPECT_FALSE(rt::isNull(got)) << i;
            EXPECT_EQ(got, cases[i].out) << i;
        }
    }
    // Counted by the engine itself: only the rows bound from rt::Null() and rt::Empty() are NULL,
    // while the two empty texts are not.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t WHERE v IS NULL")).toInt(), 2);
}

// A refused command returns false with a number and a message and leaves the data alone. The
// number tells who refused: errProvider where the engine or its driver did, errArguments where the
// command can't be put together, errNotOpen where there is no open connection.
TEST(AdoCommand, FailuresComeBackAsFalse)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER)")});
    auto c = db.connect();
    struct Case {
        const char* sql;
        int positional;
        bool named;
        int32_t number;
    };
    // The third and fourth cases give no value and two values for a single placeholder. The fifth
    // mixes a positional with a named value and the sixth has only blanks for a statement; these
    // two give errArguments.
    const Case cases[] = {
        {"SELEC a FROM t", 0, false, ado::errProvider},
        {"SELECT a FROM missing", 0, false, ado::errProvider},
        {"INSERT INTO t VALUES (?)", 0, false, ado::errProvider},
        {"INSERT INTO t VALUES (?)", 2, false, ado::errProvider},
        {"INSERT INTO t VALUES (?)", 1, true, ado::errArguments},
        {"  ", 0, false, ado::errArguments},
        {"DELETE FROM t; DROP TABLE t", 0, false, ado::errProvider}, // one statement at a time
    };
    for (const Case& k : cases) {
        ado::Command cmd(c, QString::fromLatin1(k.sql));
        for (int i = 0; i < k.positional; ++i)
            cmd.addParameter(i);
        if (k.named)
            cmd.setParameter(QStringLiteral("x"), 1);
        EXPECT_FALSE(cmd.execute()) << k.sql;
        EXPECT_EQ(cmd.lastErrorNumber(), k.number) << k.sql;
        EXPECT_FALSE(cmd.lastError().isEmpty()) << k.sql;
    }
    // The count can be read at all only because the table survived the DROP in the last case, and
    // 0 shows that none of the refused inserts left a row.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT COUNT(*) FROM t")).toInt(), 0);

    ado::Command noConnection(nullptr, QStringLiteral("SELECT 1"));
    EXPECT_FALSE(noConnection.execute());
    EXPECT_EQ(noConnection.lastErrorNumber(), ado::errNotOpen);
    // A connection that was open and then closed must give the same number as a null one.
    c->close();
    ado::Command closed(c, QStringLiteral("SELECT 1"));
    EXPECT_FALSE(closed.execute());
    EXPECT_EQ(closed.lastErrorNumber(), ado::errNotOpen);
}

TEST(AdoCommand, RowsAffectedCountsChangedRows)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (a INTEGER)"),
                        QStringLiteral("INSERT INTO t VALUES (1), (2), (3)")});
    ado::Command cmd(db.connect(), QStringLiteral("UPDATE t SET a = a + 10 WHERE a >= ?"));
    // Of the values 1, 2 and 3, two are at least 2, so the expected count differs from both the
    // size of the table and a single row.
    cmd.addParameter(2);
    ASSERT_TRUE(cmd.execute());
    EXPECT_EQ(cmd.rowsAffected(), 2);
}

// A name stays one identifier because the closing quote character inside it is doubled: with
// square brackets, a]b c becomes [a]]b c]. The ODBC cases set their own quote characters; the
// others leave them null and test what the driver starts with.
TEST(AdoDialect, QuotesIdentifiersSoAnyNameStaysOneName)
{
    struct Case {
        ado::Driver driver;
        const char* open;
        const char* close;
        const char* name;
        const char* quoted;
    };
    const Case cases[] = {
        {ado::Driver::SQLite, nullptr, nullptr, "Name", "\"Name\""},
        {ado::Driver::PostgreSQL, nullptr, nullptr, "a\"b", "\"a\"\"b\""},
        {ado::Driver::ODBC, "[", "]", "a]b c", "[a]]b c]"},
        {ado::Driver::ODBC, "`", "`", "x`y", "`x``y`"},
    };
    for (const Case& c : cases) {
        ado::Dialect d(c.driver);
        if (c.open)
            d.setQuotes(QString::fromLatin1(c.open), QString::fromLatin1(c.close));
        EXPECT_EQ(d.quote(QString::fromLatin1(c.name)), QString::fromLatin1(c.quoted)) << c.name;
    }
    ado::Dialect d(ado::Driver::SQLite);
    EXPECT_EQ(d.quoteQualified({QStringLiteral("main"), QStringLiteral("t")}), QStringLiteral("\"main\".\"t\""));
    // In SQL a comparison with NULL is never true, so a null value needs IS NULL. That form has no
    // placeholder, so a caller must bind a value only for the other one.
    EXPECT_EQ(d.equalsCondition(QStringLiteral("c"), true), QStringLiteral("\"c\" IS NULL"));
    EXPECT_EQ(d.equalsCondition(QStringLiteral("c"), false), QStringLiteral("\"c\" = ?"));
}

// Writes inside a transaction on a PostgreSQL server: no statement may ask
// the server for a new id in a way that fails and aborts the transaction.
TEST(AdoCommand, StatementsInAPostgreSQLTransactionLeaveItUsable)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(pg.connectionString())) << c->lastError().toStdString();
    // Each statement must succeed and report no new id, even the insert into the table with a
    // SERIAL column. Once a statement has failed inside a transaction, PostgreSQL refuses the
    // following ones until a rollback, so a hidden query that failed would make the next call of
    // run fail.
    const auto run = [&](const QString& sql, const QVariantList& params = {}) {
        ado::Command cmd(c, sql);
        cmd.setParameters(params);
        EXPECT_TRUE(cmd.execute()) << sql.toStdString() << ": " << cmd.lastError().toStdString();
        EXPECT_FALSE(cmd.lastInsertId().isValid()) << sql.toStdString();
    };
    run(QStringLiteral("CREATE TABLE plain (name TEXT PRIMARY KEY, n INTEGER)"));
    run(QStringLiteral("CREATE TABLE counted (id SERIAL PRIMARY KEY, name TEXT)"));
    ASSERT_TRUE(c->beginTransaction());
    run(QStringLiteral("INSERT INTO plain VALUES (?, ?)"), {QStringLiteral("a"), 1});
    run(QStringLiteral("UPDATE plain SET n = n + 1"));
    run(QStringLiteral("INSERT INTO counted (name) VALUES ('x')"));
    // After a sequence was used, an insert into a table without one must not
    // be given that sequence's value as its id.
    run(QStringLiteral("INSERT INTO plain VALUES ('b', 5)"));
    ASSERT_TRUE(c->commitTransaction()) << c->lastError().toStdString();

    // Row a starts at 1 and the update makes it 2; row b is added afterwards with 5. That gives
    // two rows with a sum of 7, and a lost statement would change one of the two figures.
    ado::Command sum(c, QStringLiteral("SELECT COUNT(*), SUM(n) FROM plain"));
    ado::QueryResult r;
    ASSERT_TRUE(sum.executeQuery(r)) << sum.lastError().toStdString();
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows.first().value(0).toInt(), 2);
    EXPECT_EQ(r.rows.first().value(1).toInt(), 7);
}

TEST(AdoCommand, OnlyAnInsertGivesANewRowId)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT)")});
    auto c = db.connect();
    // The leading blanks and the lower-case keyword must not keep the statement from being taken
    // for an insert.
    ado::Command ins(c, QStringLiteral("  insert INTO t (s) VALUES ('a')"));
    ASSERT_TRUE(ins.execute());
    EXPECT_EQ(ins.lastInsertId().toInt(), 1);
    // An update after it changes no row's identity: no stale id from the insert.
    ado::Command upd(c, QStringLiteral("UPDATE t SET s = 'b'"));
    ASSERT_TRUE(upd.execute());
    EXPECT_FALSE(upd.lastInsertId().isValid());
}

// A statement may hold a PostgreSQL connection only so long: 30 seconds
// unless the connection string sets another, after which the server
// cancels it and the command fails.
TEST(AdoCommand, APostgreSQLStatementIsCancelledAfterTheTimeout)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(pg.connectionString())) << c->lastError().toStdString();
    ado::Command show(c, QStringLiteral("SHOW statement_timeout"));
    ado::QueryResult rows;
    ASSERT_TRUE(show.executeQuery(rows)) << show.lastError().toStdString();
    // The server itself is asked, which shows that the limit was set for the session. PostgreSQL
    // writes 30 seconds as 30s.
    EXPECT_EQ(rows.rows.value(0).value(0).toString(), QStringLiteral("30s"));

    // The same Connection is opened again with a limit of one second, well below the five seconds
    // the statement sleeps, so it can end only by being cancelled or by the limit being ignored.
    ASSERT_TRUE(c->open(pg.connectionString() + QStringLiteral(";Statement Timeout=1"))) << c->lastError().toStdString();
    ado::Command slow(c, QStringLiteral("SELECT pg_sleep(5)"));
    ado::QueryResult ignored;
    EXPECT_FALSE(slow.executeQuery(ignored));
    EXPECT_TRUE(slow.lastError().contains(QStringLiteral("statement timeout"))) << slow.lastError().toStdString();

    // A limit that isn't a number makes the open fail; it is not replaced by the default.
    EXPECT_FALSE(c->open(pg.connectionString() + QStringLiteral(";Statement Timeout=soon")));
}

// The columns SQLite pads as fixed-length texts, told from the declared
// type as the engine's grammar allows it to be written.
TEST(AdoCommand, FixedLengthTextsAreToldFromTheDeclaredType)
{
    struct Case {
        const char* declared;
        bool fixed;
    };
    // Letter case and extra blanks make no difference, but a plain length in parentheses is
    // required, so CHAR alone and CHAR(-4) are not fixed. VARYING, a stray word after CHAR and
    // NATIONALCHAR written as one word rule a type out as well.
    const Case cases[] = {{"CHAR(4)", true},           {"char (5)", true},
                          {"NCHAR( 2 )", true},        {"NATIONAL CHARACTER(3)", true},
                          {"national  nchar(3)", true}, {"Character(10)", true},
                          {"VARCHAR(4)", false},       {"CHAR", false},
                          {"CHARACTER VARYING(4)", false}, {"NATIONALCHAR(3)", false},
                          {"CHAR X(4)", false},        {"CHAR(-4)", false},
                          {"TEXT", false}};
    QString columns;
    // Builds a list such as "c0 CHAR(4), c1 char (5)", one column for each case. SELECT * gives
    // columns in the order they were declared, so field i belongs to case i.
    for (qsizetype i = 0; i < qsizetype(std::size(cases)); ++i)
        columns += QStringLiteral("%1c%2 %3").arg(i ? QStringLiteral(", ") : QString()).arg(i).arg(
            QString::fromLatin1(cases[i].declared));
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (%1)").arg(columns)});
    auto c = db.connect();
    ado::Command query(c, QStringLiteral("SELECT * FROM t"));
    ado::QueryResult r;
    // The table has no rows, so the fields have to come from the statement and not from fetched
    // values.
    ASSERT_TRUE(query.executeQuery(r)) << query.lastError().toStdString();
    ASSERT_EQ(r.fields.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < r.fields.size(); ++i)
        EXPECT_EQ(r.fields[i].fixedLength, cases[i].fixed) << cases[i].declared;
}

// Only a statement that starts with the word INSERT or REPLACE asks for the
// new row's id.
TEST(AdoCommand, InsertIsToldByTheStatementsFirstWord)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT)"),
                        QStringLiteral("CREATE TABLE inserted (id INTEGER PRIMARY KEY, s TEXT)")});
    auto c = db.connect();
    // The table named inserted is the trap: a search for the word anywhere in the statement would
    // take the final UPDATE for an insert. The first case puts a line break and a tab before its
    // keyword.
    const struct {
        const char* sql;
        bool insert;
    } cases[] = {{"\n\tREPLACE INTO t (id, s) VALUES (7, 'a')", true},
                 {"Insert into t (s) VALUES ('b')", true},
                 {"INSERT INTO inserted (s) VALUES ('c')", true},
                 {"UPDATE inserted SET s = 'd'", false}};
    for (const auto& k : cases) {
        ado::Command cmd(c, QString::fromLatin1(k.sql));
        ASSERT_TRUE(cmd.execute()) << k.sql << ": " << cmd.lastError().toStdString();
        EXPECT_EQ(cmd.lastInsertId().isValid(), k.insert) << k.sql;
    }
}

// A read run again on a connection is not compiled again, and still gives
// what the database holds at that moment: with other values, after its
// table changed shape, after the connection was opened again; and while it
// is kept it holds no lock that would keep another desk from writing.
TEST(AdoCommand, AReadRunAgainGivesTheDatabaseAsItNowIs)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT)"),
                        QStringLiteral("INSERT INTO t (id, s) VALUES (1, 'a'), (2, 'b'), (3, 'c')")});
    auto c = db.connect();
    // Makes a new Command for each call, so whatever is reused between two reads of the same text
    // is held by the connection and not by the command.
    const auto read = [&](const QString& sql, const QVariantList& values) {
        ado::Command cmd(c, sql);
        cmd.setParameters(values);
        ado::QueryResult r;
        EXPECT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString();
        return r;
    };
    // The same text runs with two values: from 2 on there are two rows, and from 3 on the first
    // row is c. A value left over from the first run would give b.
    const QString byID = QStringLiteral("SELECT * FROM t WHERE id >= ? ORDER BY id");
    EXPECT_EQ(read(byID, {2}).rows.size(), 2);
    EXPECT_EQ(read(byID, {3}).rows.value(0).value(1).toString(), QStringLiteral("c"));
    {
        ado::Command named(c, QStringLiteral("SELECT s FROM t WHERE id = :id"));
        // Here one Command is run three times. Going back to 1 after 2 shows that each run uses
        // the value set last; the expected letter is computed from the id, 1 giving a and 2 giving
        // b.
        for (int id : {1, 2, 1}) {
            named.setParameter(QStringLiteral("id"), id);
            ado::QueryResult r;
            ASSERT_TRUE(named.executeQuery(r));
            EXPECT_EQ(r.rows.value(0).value(0).toString(), QString(QChar(u'a' + id - 1)));
        }
    }

    // Another connection writes, and changes the table's shape, while the
    // read is kept.
    auto other = db.connect();
    // Without a busy wait the writer fails at once if the first connection still holds a lock,
    // where a wait could hide a lock that is released late.
    ASSERT_TRUE(ado::Command(other, QStringLiteral("PRAGMA busy_timeout = 0")).execute());
    ASSERT_TRUE(other->beginWriteTransaction()) << other->lastError().toStdString();
    ado::Command insert(other, QStringLiteral("INSERT INTO t (id, s) VALUES (4, 'd')"));
    ASSERT_TRUE(insert.execute()) << insert.lastError().toStdString();
    // SQLite adds a NOT NULL column to a table with rows only when it has a default other than
    // NULL, and rows already stored then read as that default, here 7.
    ado::Command alter(other, QStringLiteral("ALTER TABLE t ADD COLUMN n INTEGER NOT NULL DEFAULT 7"));
    ASSERT_TRUE(alter.execute()) << alter.lastError().toStdString();
    ASSERT_TRUE(other->commitTransaction()) << other->lastError().toStdString();
    // The same text as before now has to give the rows 3 and 4 with three columns. A statement
    // kept with its old shape would still report two.
    const ado::QueryResult after = read(byID, {3});
    ASSERT_EQ(after.rows.size(), 2);
    ASSERT_EQ(after.fields.size(), 3);
    EXPECT_EQ(after.fields[2].name, QStringLiteral("n"));
    EXPECT_EQ(after.rows[1].value(2).toInt(), 7);

    // A failing read is not kept: the next run reports its own result.
    ado::Command missing(c, QStringLiteral("SELECT * FROM gone WHERE id = ?"));
    missing.addParameter(1);
    ado::QueryResult none;
    EXPECT_FALSE(missing.executeQuery(none));

    // The string is taken before the close and used to open the same object again. Statements
    // prepared on the closed connection can't be used any more, so the read has to be prepared
    // anew, and it finds the row written by the other connection.
    const QString text = c->connectionString();
    c->close();
    ASSERT_TRUE(c->open(text));
    EXPECT_EQ(read(byID, {4}).rows.value(0).value(1).toString(), QStringLiteral("d"));
}

// A read of a file another connection holds locked is refused after the
// connection's own wait, which it keeps afterwards (a read and a probe
// alike); once the lock is gone the same reads give the rows.
TEST(AdoCommand, AReadOfALockedFileIsRefusedAfterTheConnectionsOwnWaitWhichStays)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY)"),
                        QStringLiteral("INSERT INTO t (id) VALUES (1)")});
    auto c = db.connect();
    // A wait of 40 ms keeps the refusals short, and it is an unusual enough figure to show later
    // whether the setting was replaced.
    ASSERT_TRUE(ado::Command(c, QStringLiteral("PRAGMA busy_timeout = 40")).execute());
    const auto wait = [&] {
        ado::Command timeout(c, QStringLiteral("PRAGMA busy_timeout"));
        ado::QueryResult r;
        EXPECT_TRUE(timeout.executeQuery(r)) << timeout.lastError().toStdString();
        return r.rows.value(0).value(0).toInt();
    };
    auto other = db.connect();
    // An exclusive transaction keeps readers out too; one that only reserves the right to write
    // would let the read below succeed.
    ASSERT_TRUE(ado::Command(other, QStringLiteral("BEGIN EXCLUSIVE")).execute());
    ado::Command read(c, QStringLiteral("SELECT id FROM t WHERE id >= ?"));
    read.addParameter(1);
    ado::QueryResult rows;
    EXPECT_FALSE(read.executeQuery(rows));
    EXPECT_TRUE(read.lastError().contains(QStringLiteral("locked"))) << read.lastError().toStdString();
    EXPECT_EQ(wait(), 40);
    // The probe is checked apart from the read because it could change the wait on its own path;
    // the setting is read again after it.
    EXPECT_FALSE(read.probe());
    EXPECT_EQ(wait(), 40);

    ASSERT_TRUE(ado::Command(other, QStringLiteral("COMMIT")).execute());
    // The same Command that was refused runs again with its bound value still in place, so a
    // refusal must leave it usable.
    ASSERT_TRUE(read.executeQuery(rows)) << read.lastError().toStdString();
    EXPECT_EQ(rows.rows.size(), 1);
    EXPECT_TRUE(read.probe()) << read.lastError().toStdString();
    EXPECT_EQ(wait(), 40);
}

// A probe (the engine's answer to the first fetch alone) accepts and
// refuses what a read of the same statement does, with the same words; a
// column another connection has added since is found by both.
TEST(AdoCommand, AProbeAnswersAsAReadOfTheSameStatement)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY, s TEXT)"),
                        QStringLiteral("INSERT INTO t (id, s) VALUES (1, 'a'), (2, 'b')")});
    auto c = db.connect();
    struct Case {
        const char* sql;
        QVariantList values;
        bool ok;
    };
    // The refused cases cover an unknown column or table, bad syntax, too few and too many values,
    // and a second statement. The last two look wrong but are accepted, since SQLite turns a text
    // that is no number into 0: abs('x') is 0, and 1 + 'a' is 1. The condition 1 = 0 shows that a
    // statement without rows is still a good one.
    const Case cases[] = {
        {"SELECT * FROM t WHERE id >= ?", {1}, true},
        {"SELECT * FROM t WHERE (s = ?) AND (1 = 0)", {QStringLiteral("a")}, true},
        {"  select s from t  ", {}, true},
        {"SELECT nope FROM t", {}, false},
        {"SELECT * FROM missing WHERE id = ?", {1}, false},
        {"SELECT * FRM t", {}, false},
        {"SELECT * FROM t WHERE id = ? AND s = ?", {1}, false},
        {"SELECT * FROM t WHERE id = ?", {1, 2}, false},
        {"SELECT * FROM t; SELECT 1", {}, false},
        {"SELECT abs(?) FROM t", {QStringLiteral("x")}, true},
        {"SELECT * FROM t WHERE id = 1 + (SELECT s FROM t)", {}, true},
    };
    for (const Case& k : cases) {
        const QString sql = QString::fromLatin1(k.sql);
        ado::Command read(c, sql);
        read.setParameters(k.values);
        ado::QueryResult rows;
        // The read and the probe are separate commands with the same text and values, so neither
        // can show the other's error.
        const bool readOk = read.executeQuery(rows);
        ado::Command probe(c, sql);
        probe.setParameters(k.values);
        EXPECT_EQ(probe.probe(), k.ok) << k.sql;
        EXPECT_EQ(readOk, k.ok) << k.sql;
        // Compared for accepted statements as well, so a probe that succeeds may not leave a
        // message that the read doesn't.
        EXPECT_EQ(probe.lastError(), read.lastError()) << k.sql;
        EXPECT_EQ(probe.lastErrorNumber(), read.lastErrorNumber()) << k.sql;
    }

    // The new column is made and filled on another connection, with 10 for id 1 and 20 for id 2.
    // The first connection has already read the table in its old shape and must notice the change
    // by itself.
    auto other = db.connect();
    ASSERT_TRUE(ado::Command(other, QStringLiteral("ALTER TABLE t ADD COLUMN n INTEGER")).execute());
    ASSERT_TRUE(ado::Command(other, QStringLiteral("UPDATE t SET n = id * 10")).execute());
    ado::Command probe(c, QStringLiteral("SELECT n FROM t WHERE n > ?"));
    probe.addParameter(5);
    EXPECT_TRUE(probe.probe()) << probe.lastError().toStdString();
    ado::Command read(c, QStringLiteral("SELECT * FROM t WHERE n > ? ORDER BY id"));
    // Only 20 is above 15, so one row is left, and its three values show that SELECT * takes in
    // the added column.
    read.addParameter(15);
    ado::QueryResult rows;
    ASSERT_TRUE(read.executeQuery(rows)) << read.lastError().toStdString();
    ASSERT_EQ(rows.rows.size(), 1);
    EXPECT_EQ(rows.rows.value(0).size(), 3);
    EXPECT_EQ(rows.rows.value(0).value(2).toInt(), 20);
}
