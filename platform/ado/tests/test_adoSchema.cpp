#include "adoTestDatabase.h"

#include "platform/ado/adoSchema.h"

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
