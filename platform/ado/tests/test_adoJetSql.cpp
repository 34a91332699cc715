// The stored dialect's SQL as one engine gets it: quoted names and texts
// (a doubled quote inside standing for itself), LIKE patterns, True and
// False, and the read-only SELECT check.
#include "platform/ado/adoDialect.h"
#include "platform/ado/adoJetSql.h"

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

} // namespace
