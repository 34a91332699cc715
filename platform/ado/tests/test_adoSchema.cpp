#include "adoTestDatabase.h"

#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "platform/runtime/rtVariant.h"
#include "testsupport/tempPostgres.h"

#include <QSqlField>
#include <QSqlRecord>

#include <optional>

TEST(AdoSchema, ListsTablesViewsAndColumns)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE a (id INTEGER PRIMARY KEY, name VARCHAR(40) NOT NULL, photo BLOB)"),
                        QStringLiteral("CREATE TABLE b (x TEXT, y TEXT, PRIMARY KEY (y, x))"),
                        QStringLiteral("CREATE TABLE c (id INTEGER PRIMARY KEY AUTOINCREMENT)"),
                        QStringLiteral("CREATE VIEW v AS SELECT name FROM a")});
    auto c = db.connect();
    QStringList t = ado::tables(*c);
    t.sort();
    EXPECT_EQ(t, QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
    EXPECT_EQ(ado::views(*c), QStringList({QStringLiteral("v")}));

    QList<ado::ColumnInfo> cols;
    ASSERT_TRUE(ado::columns(*c, QStringLiteral("A"), cols));
    struct Case {
        const char* name;
        const char* type;
        bool nullable, key, autoIncrement;
    };
    const Case expected[] = {
        {"id", "INTEGER", true, true, true},
        {"name", "VARCHAR(40)", false, false, false},
        {"photo", "BLOB", true, false, false},
    };
    ASSERT_EQ(cols.size(), qsizetype(std::size(expected)));
    for (int i = 0; i < cols.size(); ++i) {
        EXPECT_EQ(cols[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(cols[i].typeName, QString::fromLatin1(expected[i].type));
        EXPECT_EQ(cols[i].nullable, expected[i].nullable) << expected[i].name;
        EXPECT_EQ(cols[i].primaryKey, expected[i].key) << expected[i].name;
        EXPECT_EQ(cols[i].autoIncrement, expected[i].autoIncrement) << expected[i].name;
    }
    EXPECT_EQ(ado::primaryKey(*c, QStringLiteral("b")), QStringList({QStringLiteral("y"), QStringLiteral("x")}));
    EXPECT_TRUE(ado::primaryKey(*c, QStringLiteral("v")).isEmpty());
    ASSERT_TRUE(ado::columns(*c, QStringLiteral("v"), cols));
    EXPECT_EQ(cols.size(), 1);

    EXPECT_FALSE(ado::columns(*c, QStringLiteral("nosuch"), cols));
    EXPECT_TRUE(cols.isEmpty());
    // A name made to look like SQL is only ever a name.
    EXPECT_FALSE(ado::columns(*c, QStringLiteral("a') UNION SELECT 1,2,3,4,5,6 --"), cols));

    c->close();
    EXPECT_TRUE(ado::tables(*c).isEmpty());
    EXPECT_FALSE(ado::columns(*c, QStringLiteral("a"), cols));
}

TEST(AdoSchema, RowidAliasSkipsHiddenNamesAndTablesWithoutOne)
{
    AdoTestDatabase db({QStringLiteral("CREATE TABLE plain (v)"),
                        QStringLiteral("CREATE TABLE shadow (rowid, v)"),
                        QStringLiteral("CREATE TABLE shadow3 (rowid, _rowid_, oid)"),
                        QStringLiteral("CREATE TABLE wr (k PRIMARY KEY) WITHOUT ROWID"),
                        QStringLiteral("CREATE VIEW vw AS SELECT v FROM plain")});
    auto c = db.connect();
    struct Case {
        const char* table;
        const char* alias;
    };
    const Case cases[] = {{"plain", "rowid"}, {"PLAIN", "rowid"}, {"shadow", "_rowid_"},
                          {"shadow3", ""}, {"wr", ""}, {"vw", ""}, {"nosuch", ""}};
    for (const Case& k : cases)
        EXPECT_EQ(ado::rowidAlias(*c, QString::fromLatin1(k.table)), QString::fromLatin1(k.alias)) << k.table;
}

// A server's primary and foreign keys by the table's exact name in the
// schema in use: the key's columns in the key's order, not the table's; a
// name in capitals as it was quoted; nothing for a table of that name in
// another schema, a table without a key or a view.
TEST(AdoSchema, KeysOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    const auto c = openOn(pg.connectionString());
    execAll(c, {"CREATE TABLE pair (x TEXT, y INTEGER, z TEXT, PRIMARY KEY (z, x))",
                 "CREATE TABLE \"Visitors\" (\"Badge\" TEXT PRIMARY KEY, name TEXT)",
                 "CREATE TABLE bare (v TEXT)", "CREATE VIEW seen AS SELECT x FROM pair",
                 "CREATE SCHEMA other", "CREATE TABLE other.bare (k INTEGER PRIMARY KEY)",
                 "CREATE TABLE other.pair (y INTEGER PRIMARY KEY)",
                 "CREATE TABLE visit (n INTEGER PRIMARY KEY, px TEXT, pz TEXT, badge TEXT, "
                 "CONSTRAINT b_pair FOREIGN KEY (pz, px) REFERENCES pair (z, x), "
                 "CONSTRAINT a_badge FOREIGN KEY (badge) REFERENCES \"Visitors\")",
                 "CREATE TABLE other.visit (m INTEGER, CONSTRAINT a_badge FOREIGN KEY (m) REFERENCES other.bare)"});
    EXPECT_EQ(ado::primaryKey(*c, QStringLiteral("pair")), QStringList({QStringLiteral("z"), QStringLiteral("x")}));
    EXPECT_EQ(ado::primaryKey(*c, QStringLiteral("Visitors")), QStringList{QStringLiteral("Badge")});
    EXPECT_TRUE(ado::primaryKey(*c, QStringLiteral("visitors")).isEmpty());
    EXPECT_TRUE(ado::primaryKey(*c, QStringLiteral("bare")).isEmpty());
    EXPECT_TRUE(ado::primaryKey(*c, QStringLiteral("seen")).isEmpty());
    EXPECT_TRUE(ado::primaryKey(*c, QStringLiteral("nothing")).isEmpty());
    // The server's estimate of a table's rows comes with its key: none
    // before the table is first analysed.
    qint64 estimate = 0;
    ado::primaryKey(*c, QStringLiteral("pair"), &estimate);
    EXPECT_EQ(estimate, -1);
    execAll(c, {"INSERT INTO \"Visitors\" SELECT 'B' || g, 'n' FROM generate_series(1, 250) AS g",
                "ANALYZE \"Visitors\""});
    ado::primaryKey(*c, QStringLiteral("Visitors"), &estimate);
    EXPECT_EQ(estimate, 250);
    // Foreign keys by their names, each key's columns in its order.
    EXPECT_EQ(ado::foreignKeyColumns(*c, QStringLiteral("visit")),
              QStringList({QStringLiteral("badge"), QStringLiteral("pz"), QStringLiteral("px")}));
    EXPECT_TRUE(ado::foreignKeyColumns(*c, QStringLiteral("pair")).isEmpty());
}

// A server table's columns as the information schema's columns view gives
// them, over columns of many kinds: numbered, identity, defaults, texts of
// a length, domains (one of them over an array), enumerations, arrays,
// generated columns, bit strings, and a column dropped.
TEST(AdoSchema, ColumnsOnPostgreSQLAreTheInformationSchemas)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    const auto c = openOn(pg.connectionString());
    execAll(c,
            {"CREATE DOMAIN shortname AS VARCHAR(12) NOT NULL", "CREATE DOMAIN idlist AS INTEGER[]",
             "CREATE TYPE mood AS ENUM ('calm', 'busy')",
             "CREATE TABLE kinds (id SERIAL PRIMARY KEY, ident BIGINT GENERATED ALWAYS AS IDENTITY, "
             "n2 SMALLINT NOT NULL DEFAULT 3, v VARCHAR(20), gone TEXT, ch CHAR(4), t TEXT, num NUMERIC(12, 3), f REAL, "
             "d DATE, ts TIMESTAMP(3), tstz TIMESTAMPTZ, tm TIME, b BOOLEAN DEFAULT true, pic BYTEA, arr INTEGER[], "
             "dom shortname, ids idlist, m mood, j JSONB, u UUID, g INTEGER GENERATED ALWAYS AS (n2 * 2) STORED, "
             "bits BIT(3), vb VARBIT(5), iv INTERVAL)",
             "ALTER TABLE kinds DROP COLUMN gone"});
    ado::Command view(c, QStringLiteral("SELECT column_name, data_type, character_maximum_length, is_nullable, "
                                        "column_default, is_identity FROM information_schema.columns "
                                        "WHERE table_schema = current_schema() AND table_name = 'kinds' "
                                        "ORDER BY ordinal_position"));
    ado::QueryResult expected;
    ASSERT_TRUE(view.executeQuery(expected)) << view.lastError().toStdString();
    QList<ado::ColumnInfo> cols;
    ASSERT_TRUE(ado::columns(*c, QStringLiteral("kinds"), cols));
    ASSERT_EQ(cols.size(), expected.rows.size());
    ASSERT_EQ(cols.size(), 24);
    for (int i = 0; i < cols.size(); ++i) {
        const QList<QVariant>& row = expected.rows.at(i);
        SCOPED_TRACE(row.at(0).toString().toStdString());
        EXPECT_EQ(cols[i].name, row.at(0).toString());
        EXPECT_EQ(cols[i].typeName, row.at(1).toString());
        EXPECT_EQ(cols[i].length, rt::isNull(row.at(2)) ? -1 : row.at(2).toInt());
        EXPECT_EQ(cols[i].nullable, row.at(3).toString() == QLatin1String("YES"));
        EXPECT_EQ(cols[i].autoIncrement, row.at(4).toString().startsWith(QLatin1String("nextval("))
                                             || row.at(5).toString() == QLatin1String("YES"));
        EXPECT_EQ(cols[i].primaryKey, i == 0);
        // Typed as the driver's own record of the table types it.
        EXPECT_EQ(cols[i].type, c->database().record(QStringLiteral("kinds")).field(cols[i].name).metaType());
    }
    // A name kept as it was written, quotes and all, is found as it is,
    // inside a scope and outside one.
    execAll(c, {QStringLiteral("CREATE TABLE \"O'Neil \"\"badge\"\" \u00f6\" (nr INTEGER PRIMARY KEY, x TEXT)")});
    const QString odd = QStringLiteral("O'Neil \"badge\" \u00f6");
    for (const bool scoped : {false, true}) {
        SCOPED_TRACE(scoped);
        std::optional<ado::SchemaReadScope> scope;
        if (scoped)
            scope.emplace(c.get());
        ASSERT_TRUE(ado::columns(*c, odd, cols));
        ASSERT_EQ(cols.size(), 2);
        EXPECT_TRUE(cols[0].primaryKey);
        EXPECT_EQ(ado::primaryKey(*c, odd), QStringList{QStringLiteral("nr")});
    }
    EXPECT_FALSE(ado::columns(*c, QStringLiteral("O'Neil"), cols));
}

// On SQLite a scope starts from what the connection's last scope read
// while the schema stands: a change of the schema by another connection,
// or by this one, shows in the next scope, and a connection opened again
// on another file reads that file's schema.
TEST(AdoSchema, SQLiteScopesKeepWhatTheyReadOnlyWhileTheSchemaStands)
{
    AdoTestDatabase first({QStringLiteral("CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT)")});
    AdoTestDatabase second({QStringLiteral("CREATE TABLE t (k TEXT PRIMARY KEY, x TEXT, y TEXT, z TEXT)")});
    auto mine = first.connect();
    auto other = first.connect();
    const auto columnCount = [&] {
        const ado::SchemaReadScope scope(mine.get());
        QList<ado::ColumnInfo> cols;
        return ado::columns(*mine, QStringLiteral("t"), cols) ? int(cols.size()) : -1;
    };
    const auto key = [&] {
        const ado::SchemaReadScope scope(mine.get());
        return ado::primaryKey(*mine, QStringLiteral("t"));
    };
    const auto run = [](const std::shared_ptr<ado::Connection>& c, const char* sql) {
        ado::Command cmd(c, QString::fromLatin1(sql));
        EXPECT_TRUE(cmd.execute()) << cmd.lastError().toStdString();
    };
    EXPECT_EQ(columnCount(), 2);
    EXPECT_EQ(key(), QStringList{QStringLiteral("a")});
    run(other, "ALTER TABLE t ADD COLUMN c TEXT");
    EXPECT_EQ(columnCount(), 3);
    {
        // A scope reads the schema when first asked: a change made before
        // then by another connection shows in it.
        const ado::SchemaReadScope scope(mine.get());
        run(other, "ALTER TABLE t ADD COLUMN c2 TEXT");
        QList<ado::ColumnInfo> cols;
        ASSERT_TRUE(ado::columns(*mine, QStringLiteral("t"), cols));
        EXPECT_EQ(cols.size(), 4);
    }
    run(other, "ALTER TABLE t DROP COLUMN c2");
    EXPECT_FALSE(ado::tables(*mine).contains(QStringLiteral("u")));
    run(mine, "CREATE TABLE u (k INTEGER)");
    {
        const ado::SchemaReadScope scope(mine.get());
        EXPECT_TRUE(ado::tables(*mine).contains(QStringLiteral("u")));
    }
    run(other, "DROP TABLE u");
    {
        const ado::SchemaReadScope scope(mine.get());
        EXPECT_FALSE(ado::tables(*mine).contains(QStringLiteral("u")));
    }
    ASSERT_TRUE(mine->open(QStringLiteral("Data Source=\"%1\"").arg(second.path)));
    EXPECT_EQ(columnCount(), 4);
    EXPECT_EQ(key(), QStringList{QStringLiteral("k")});
}

// Within a scope a server's tables and views are read in one statement:
// each list is the driver's own, in its order, and a table or view is
// found by its name with or without the lists.
TEST(AdoSchema, TablesAndViewsOnPostgreSQLInOneReadAreTheDrivers)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    const auto c = openOn(pg.connectionString());
    execAll(c, {"CREATE TABLE pair (x TEXT)", "CREATE TABLE \"Visitors\" (b TEXT)", "CREATE VIEW seen AS SELECT x FROM pair",
                 "CREATE SCHEMA other", "CREATE TABLE other.bare (k INTEGER)", "CREATE VIEW other.looked AS SELECT k FROM other.bare",
                 "CREATE TABLE \"Inventory\" (n INTEGER)", "CREATE TABLE pg_kept (n INTEGER)",
                 "CREATE MATERIALIZED VIEW counted AS SELECT count(*) FROM pair", "CREATE SEQUENCE numbers"});
    const QStringList tables = c->database().tables(QSql::Tables), views = c->database().tables(QSql::Views);
    ASSERT_TRUE(tables.contains(QStringLiteral("other.bare")));
    ASSERT_TRUE(views.contains(QStringLiteral("seen")));
    const auto found = [&](const char* name) { return ado::hasTableOrView(*c, QString::fromUtf8(name)); };
    for (const bool scoped : {true, false}) {
        SCOPED_TRACE(scoped ? "in a scope" : "without one");
        std::optional<ado::SchemaReadScope> scope;
        if (scoped)
            scope.emplace(c.get());
        EXPECT_EQ(ado::views(*c), views);
        EXPECT_EQ(ado::tables(*c), tables);
        for (const char* name : {"pair", "PAIR", "Visitors", "visitors", "seen", "other.bare", "other.looked"})
            EXPECT_TRUE(found(name)) << name;
        for (const char* name : {"", "pai", "bare", "numbers", "counted", "other.pair"})
            EXPECT_FALSE(found(name)) << name;
    }
}

// Within a scope a server's schema is read once: a column another desk
// adds meanwhile shows once the scope has ended, or as soon as a statement
// runs on the connection itself; tables and keys alike.
TEST(AdoSchema, SchemaReadScopeKeepsWhatItReadUntilAStatementRuns)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    const auto mine = openOn(pg.connectionString()), other = openOn(pg.connectionString());
    const auto run = [](const std::shared_ptr<ado::Connection>& c, const char* sql) {
        execAll(c, {QString::fromLatin1(sql)});
    };
    const auto columnCount = [&] {
        QList<ado::ColumnInfo> cols;
        return ado::columns(*mine, QStringLiteral("t"), cols) ? int(cols.size()) : -1;
    };
    run(other, "CREATE TABLE t (a INTEGER, b TEXT)");
    {
        const ado::SchemaReadScope scope(mine.get());
        EXPECT_EQ(columnCount(), 2);
        EXPECT_TRUE(ado::primaryKey(*mine, QStringLiteral("t")).isEmpty());
        EXPECT_FALSE(ado::tables(*mine).contains(QStringLiteral("u")));
        run(other, "ALTER TABLE t ADD COLUMN c TEXT");
        run(other, "ALTER TABLE t ADD PRIMARY KEY (a)");
        run(other, "CREATE TABLE u (k INTEGER)");
        EXPECT_EQ(columnCount(), 2);
        EXPECT_TRUE(ado::primaryKey(*mine, QStringLiteral("t")).isEmpty());
        EXPECT_FALSE(ado::tables(*mine).contains(QStringLiteral("u")));
        {
            // A scope within it keeps what the outer one read.
            const ado::SchemaReadScope inner(mine.get());
            EXPECT_EQ(columnCount(), 2);
        }
        EXPECT_EQ(columnCount(), 2);
        run(mine, "CREATE TABLE v (k INTEGER)");
        EXPECT_EQ(columnCount(), 3);
        EXPECT_EQ(ado::primaryKey(*mine, QStringLiteral("t")), QStringList{QStringLiteral("a")});
        EXPECT_TRUE(ado::tables(*mine).contains(QStringLiteral("u")));
        run(other, "ALTER TABLE t ADD COLUMN d TEXT");
        EXPECT_EQ(columnCount(), 3);
    }
    EXPECT_EQ(columnCount(), 4);
    // A table's two kinds of key are kept from one read: keys another desk
    // adds meanwhile show in neither until the scope ends.
    run(other, "CREATE TABLE r (k INTEGER PRIMARY KEY)");
    run(other, "CREATE TABLE w (a INTEGER, f INTEGER)");
    {
        const ado::SchemaReadScope scope(mine.get());
        EXPECT_TRUE(ado::primaryKey(*mine, QStringLiteral("w")).isEmpty());
        run(other, "ALTER TABLE w ADD PRIMARY KEY (a), ADD FOREIGN KEY (f) REFERENCES r (k)");
        EXPECT_TRUE(ado::foreignKeyColumns(*mine, QStringLiteral("w")).isEmpty());
        EXPECT_TRUE(ado::primaryKey(*mine, QStringLiteral("w")).isEmpty());
    }
    EXPECT_EQ(ado::primaryKey(*mine, QStringLiteral("w")), QStringList{QStringLiteral("a")});
    EXPECT_EQ(ado::foreignKeyColumns(*mine, QStringLiteral("w")), QStringList{QStringLiteral("f")});
    // A scope of another connection keeps nothing of this one.
    const ado::SchemaReadScope elsewhere(other.get());
    run(other, "ALTER TABLE t ADD COLUMN e TEXT");
    EXPECT_EQ(columnCount(), 5);
}
