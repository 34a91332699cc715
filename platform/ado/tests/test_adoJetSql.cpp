// The stored dialect's SQL as one engine gets it: quoted names and texts
// (a doubled quote inside standing for itself), LIKE patterns, True and
// False, and the read-only SELECT check.
#include "platform/ado/adoDialect.h"
#include "platform/ado/adoJetSql.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char* text;
    const char* sql;         // on SQLite
    QVariantList values;
    bool readOnlySelect;
};

TEST(AdoJetSql, TranslatesNamesTextsAndKeywords)
{
    const ado::Dialect sqlite(ado::Driver::SQLite);
    const Case cases[] = {
        {"select [Last]]Name] from [people] where [id] = 1", "select `Last]Name` from `people` where `id` = 1", {},
         true},
        // Double quotes name a column where the engine quotes names so.
        {"SELECT * FROM t WHERE a = 'O''Neil' AND b = \"x\"\"y\"", "SELECT * FROM t WHERE a = ? AND b = `x\"y`",
         {QStringLiteral("O'Neil")}, true},
        // A pattern only after LIKE, in any case; a text after another word
        // stays a plain value.
        {"select * from t where a Like 'S*' and b = 'S*'", "select * from t where a Like ? ESCAPE '\\' and b = ?",
         {QStringLiteral("S%"), QStringLiteral("S*")}, true},
        {"select * from t where a like [b] and c = 'S*'", "select * from t where a like `b` and c = ?",
         {QStringLiteral("S*")}, true},
        {"select * from t where f = True or g = false", "select * from t where f = -1 or g = 0", {}, true},
        {"select 'x' into Copy from t", "select ? into Copy from t", {QStringLiteral("x")}, false},
        {"update t set a = 1", "update t set a = 1", {}, false},
        // Words beyond ASCII are names, kept as typed.
        {"sélect * from t", "sélect * from t", {}, false},
        {"select * from [Ünïcode] where [Größe] = 'ß'", "select * from `Ünïcode` where `Größe` = ?",
         {QStringLiteral("ß")}, true},
    };
    for (const Case& c : cases) {
        ado::EngineStatement out;
        QString error;
        ASSERT_TRUE(ado::translateJetSql(QString::fromUtf8(c.text), sqlite, out, &error))
            << c.text << ": " << error.toStdString();
        EXPECT_EQ(out.sql.toStdString(), std::string(c.sql)) << c.text;
        EXPECT_EQ(out.values, c.values) << c.text << " " << out.values.size();
        EXPECT_EQ(out.isReadOnlySelect(), c.readOnlySelect) << c.text;
    }
    ado::EngineStatement pg;
    QString error;
    ASSERT_TRUE(ado::translateJetSql(QStringLiteral("select * from t where f = TRUE"), ado::Dialect(ado::Driver::PostgreSQL),
                                     pg, &error));
    EXPECT_EQ(pg.sql, QStringLiteral("select * from t where f = TRUE"));
}

// The same text translated again, one after another, gives what its own
// values and engine give: a value of another type or null-ness, or other
// quotes, is never answered with an earlier translation.
TEST(AdoJetSql, ATextTranslatedAgainTakesItsOwnValuesAndQuotes)
{
    const QString text = QStringLiteral("select [a] from t where b = ?");
    ado::Dialect odbc(ado::Driver::ODBC);
    odbc.setQuotes(QStringLiteral("["), QStringLiteral("]"));
    struct Turn {
        ado::Dialect dialect;
        QVariant value;
        const char* sql;
    };
    const Turn turns[] = {
        {ado::Dialect(ado::Driver::SQLite), QVariant(1), "select `a` from t where b = ?"},
        {ado::Dialect(ado::Driver::SQLite), QVariant(qlonglong(1)), "select `a` from t where b = ?"},
        {ado::Dialect(ado::Driver::SQLite), QVariant(QString()), "select `a` from t where b = ?"},
        {ado::Dialect(ado::Driver::SQLite), QVariant(QStringLiteral("")), "select `a` from t where b = ?"},
        {ado::Dialect(ado::Driver::SQLite), QVariant(QStringLiteral("x")), "select `a` from t where b = ?"},
        {ado::Dialect(ado::Driver::PostgreSQL), QVariant(QStringLiteral("x")), "select \"a\" from t where b = ?"},
        {ado::Dialect(ado::Driver::ODBC), QVariant(QStringLiteral("x")), "select \"a\" from t where b = ?"},
        {odbc, QVariant(QStringLiteral("x")), "select [a] from t where b = ?"},
        {ado::Dialect(ado::Driver::SQLite), QVariant(1), "select `a` from t where b = ?"},
    };
    for (int round = 0; round < 2; ++round)
        for (const Turn& t : turns) {
            SCOPED_TRACE(t.sql);
            ado::EngineStatement out;
            QString error;
            ASSERT_TRUE(ado::translateJetSql(text, t.dialect, out, &error, {t.value})) << error.toStdString();
            EXPECT_EQ(out.sql.toStdString(), std::string(t.sql));
            ASSERT_EQ(out.values.size(), 1);
            EXPECT_EQ(out.values.first().metaType(), t.value.metaType());
            EXPECT_EQ(out.values.first().isNull(), t.value.isNull());
            EXPECT_EQ(out.values.first(), t.value);
        }
}

TEST(AdoJetSql, UnclosedQuotesAreRefused)
{
    const ado::Dialect sqlite(ado::Driver::SQLite);
    for (const char* text : {"select * from [people", "select * from [a]]", "select * from t where a = 'x", "select 'a''"}) {
        ado::EngineStatement out;
        QString error;
        EXPECT_FALSE(ado::translateJetSql(QString::fromUtf8(text), sqlite, out, &error)) << text;
        EXPECT_TRUE(error.contains(QStringLiteral("not closed"))) << text << ": " << error.toStdString();
    }
}

// A filter or query typed by a user reaches PostgreSQL only with the text,
// number, date and counting functions: a server function (one that sleeps,
// reads files, or reaches other servers) is refused by name, however it is
// written, and names before a column list are not taken for calls (in a
// statement that is no query, right after INTO, TABLE, REFERENCES or
// UPDATE).
TEST(AdoJetSql, OnPostgreSQLOnlyTheFiltersFunctionsMayBeCalled)
{
    const ado::Dialect pg(ado::Driver::PostgreSQL);
    struct Call {
        const char* text;
        const char* refused; // nullptr: translated
    };
    const Call calls[] = {
        {"select * from t where UPPER([Name]) like 'A*' and LENGTH(Code) > 2", nullptr},
        {"select count(*), max(x) from t where cast(a as varchar(10)) in ('1', '2')", nullptr},
        {"insert into Visitors (Name) values ('Ada')", nullptr},
        {"select * from t where substring(a from 1 for 2) = 'AB' and coalesce(b, 0) = 0", nullptr},
        {"select * from t where a = 1 and pg_sleep(30) is not null", "pg_sleep"},
        {"select * from t where b in (select pg_read_file ('/etc/passwd'))", "pg_read_file"},
        {"select * from t where pg_catalog.pg_sleep(1) is null", "pg_sleep"},
        {"select * from t where \"pg_sleep\"(1) is null", "pg_sleep"},
        {"select * from t where [lo_import]('/etc/hosts') > 0", "lo_import"},
        {"select * from t, dblink('host=x', 'select 1') as d(a int)", "dblink"},
        // A word after which a table's name may stand is no way around it
        // in a query, nor once anything else came between.
        {"select * from t where exists (select 1 from (select 1 as table, pg_sleep(3) as s) q)", "pg_sleep"},
        {"select 1 as into, set_config('statement_timeout', '0', false)", "set_config"},
        {"select * from t where a in (select 1 as update, setval('s', 9))", "setval"},
        {"select * from t where a in (select 1 AS references, current_setting('data_directory'))", "current_setting"},
        {"select * from t where exists (select 1 from (table x) q, pg_read_file('/etc/passwd'))", "pg_read_file"},
        {"insert into [public].[Visitors] ([Name]) values ('Ada')", nullptr},
        {"insert into Visitors ([Name]) select pg_sleep(1)", "pg_sleep"},
        {"create table x (a int references y (a))", nullptr},
    };
    for (const Call& c : calls) {
        SCOPED_TRACE(c.text);
        ado::EngineStatement out;
        QString error;
        const bool translated = ado::translateJetSql(QString::fromUtf8(c.text), pg, out, &error);
        if (!c.refused) {
            EXPECT_TRUE(translated) << error.toStdString();
            continue;
        }
        EXPECT_FALSE(translated);
        EXPECT_EQ(out.refusedFunction, QString::fromLatin1(c.refused));
    }
    // SQLite has no server functions: its own date functions stay usable.
    ado::EngineStatement out;
    QString error;
    EXPECT_TRUE(ado::translateJetSql(QStringLiteral("select * from t where date(d) = '2026-01-01'"),
                                     ado::Dialect(ado::Driver::SQLite), out, &error))
        << error.toStdString();
}

} // namespace

// Dates and times in the forms a user types are read; a text without a
// digit and a separator is none.
TEST(AdoJetSql, ParsesTypedDatesAndTimes)
{
    EXPECT_EQ(ado::parseJetDate(QStringLiteral(" 2024-01-31 ")), QVariant(QDate(2024, 1, 31)));
    EXPECT_EQ(ado::parseJetDate(QStringLiteral("1/31/2024")), QVariant(QDate(2024, 1, 31)));
    EXPECT_EQ(ado::parseJetDate(QStringLiteral("1/31/24")), QVariant(QDate(2024, 1, 31)));
    EXPECT_EQ(ado::parseJetDate(QStringLiteral("2024-01-31 08:05:09")), QVariant(QDateTime(QDate(2024, 1, 31), QTime(8, 5, 9))));
    EXPECT_EQ(ado::parseJetDate(QStringLiteral("1:05 PM")), QVariant(QTime(13, 5)));
    for (const char* none : {"", "Last812345", "Smith", "2024", "x-y/z:w", "31.01.2024"})
        EXPECT_FALSE(ado::parseJetDate(QString::fromLatin1(none)).isValid()) << none;
}
