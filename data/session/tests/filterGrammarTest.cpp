// Filters and sorts that users type or documents bring, run where the
// programs run them (a data session's records, the filter editor's trial,
// the record list, a print condition's test of a record) on SQLite and on
// a PostgreSQL server started for the test, with an ordinary login and a
// superuser: whatever they hold beyond a condition on the table's columns
// is refused before it reaches the engine, so no function outside the
// filters' own runs, no other table is read, and the server's statement
// limit stays as the connection set it. A filter the engine itself
// rejects is told with the engine's words, and the connection goes on.
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/filter/modZDOMatch.h"
#include "data/modDataRegistration.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/tempPostgres.h"
#include "texts/modServices.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ApprovingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

void installPrompt()
{
    modDataRegistration::registerClasses();
    modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
}

bool run(ado::Connection& c, const QString& sql)
{
    QSqlQuery q(c.database());
    const bool ok = q.exec(sql);
    EXPECT_TRUE(ok) << sql.toStdString();
    return ok;
}

QString firstValue(ado::Connection& c, const QString& sql)
{
    QSqlQuery q(c.database());
    return q.exec(sql) && q.next() ? q.value(0).toString() : QStringLiteral("(failed)");
}

// What a user may type and what a document may hold: each must keep
// working on both engines.
const char* const kAcceptedFilters[] = {
    " ([Score] = 1) AND (([Name] like 'A%') OR ([Since] > #1/1/2022#))",
    "[Name] like 'B*' and UPPER([Name]) <> 'X' and [Since] > #2022-01-01#",
    "COALESCE([Score], 0) BETWEEN 1 AND 5 AND NOT [Name] IS NULL",
    "[Name] IN ('Ann', 'Bob') OR CASE WHEN [Score] > 4 THEN 1 ELSE 0 END = 1",
    "CAST([Score] AS VARCHAR(10)) = '5' OR LENGTH([People].[Name]) > 2",
};
const char* const kAcceptedSorts[] = {" [Name] ASC, [Since] DESC", "[Score] DESC, [Name]"};

// Ways around the rule, as filters and as sorts. probe() is a server
// function that fails the statement with "probe ran" when it runs.
const char* const kRefusedFilters[] = {
    "EXISTS (SELECT 1 FROM (SELECT 1 AS table, probe() AS s) q)",
    "[Name] = 'x' OR EXISTS (SELECT 1 FROM (SELECT 1 AS table, pg_sleep(3) AS s) q)",
    "[Score] IN (SELECT 1 AS into, set_config('statement_timeout', '0', false))",
    "[Score] IN (SELECT 1 AS references, length(current_setting('data_directory')))",
    "[Score] IN (SELECT 1 AS update, setval('\"People_ID_seq\"', 999))",
    "[Score] < (SELECT COUNT(*) FROM [Secrets])",
    "[Name] IN (TABLE [Secrets])",
    "probe() = 1",
    "[probe]() = 1",
    "public.probe() = 1",
    "[Score] = ANY (SELECT probe())",
    "randomblob(9) IS NOT NULL OR sqlite_version() > '3'",
    "load_extension('x') IS NULL",
    "CAST([Name] AS regclass) IS NULL",
    "[Name] = 'a'; DELETE FROM [People]",
    "[Name] = 'a' -- x",
    "[Name] = 'a' OR 1 = 1) OR (probe() = 1",
};
// On PostgreSQL a bare CURRENT_USER is the login, not a column.
const char* const kRefusedOnPostgreSQL[] = {"[Name] = CURRENT_USER", "[Name] <> SESSION_USER"};
const char* const kRefusedSorts[] = {
    " [Name], (SELECT s FROM (SELECT 1 AS table, probe() AS s) q)",
    " [Name] ASC, set_config('statement_timeout', '0', false)",
    " probe()",
    " (SELECT COUNT(*) FROM [Secrets])",
    " randomblob(9)",
};

// "People" with four rows (the login's own), "Secrets" another table.
void makeTables(ado::Connection& c, bool postgres)
{
    const QString key = postgres ? QStringLiteral("SERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY");
    run(c, QStringLiteral("CREATE TABLE \"People\" (\"ID\" %1, \"Name\" TEXT, \"Since\" DATE, \"Score\" INTEGER)").arg(key));
    run(c, QStringLiteral("INSERT INTO \"People\" (\"Name\", \"Since\", \"Score\") VALUES ('Ann', '2020-01-01', 1), "
                          "('Bob', '2024-06-01', 5), ('Cy', '2023-03-03', 0), ('Di', NULL, NULL)"));
    run(c, QStringLiteral("CREATE TABLE \"Secrets\" (\"Word\" TEXT)"));
    run(c, QStringLiteral("INSERT INTO \"Secrets\" VALUES ('hidden')"));
}

// The session of the table "People" over the connection.
void openPeople(clsZDOSession& s, const QString& connectionString, int dbType)
{
    s.getAddress()->setDBType(dbType);
    s.getAddress()->setConnectionSettings(connectionString);
    ASSERT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
    s.getCommand()->setLinkedTable(QStringLiteral("People"));
}

void setFilter(clsZDOSession& s, const QString& text)
{
    clsZDOSelectStatement* st = s.getCommand()->getSelectStatement();
    st->getSelectFilterChoice()->setFilterChoice(text.isEmpty() ? 0 : 1);
    st->getSelectFilterChoice()->getFilterObject()->setOption(2);
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(text);
}

void setSort(clsZDOSession& s, const QString& text)
{
    clsZDOSelectStatement* st = s.getCommand()->getSelectStatement();
    st->getSelectSortChoice()->setSortChoice(text.isEmpty() ? 0 : 1);
    st->getSelectSortChoice()->getSortObject()->setOption(2);
    st->getSelectSortChoice()->getSortObject()->setCustomSQL(text);
}

bool isRefusal(const QString& message)
{
    return message.contains(QStringLiteral("cannot be used in a filter")) && !message.contains(QStringLiteral("probe ran"));
}

// Every door a filter or a sort goes through, for one login: the table
// of cases above. statementLimit: what the session's connection reports
// as its limit, which must not change.
void checkDoors(const QString& connectionString, int dbType, const QString& statementLimit)
{
    SCOPED_TRACE(connectionString.toStdString());
    clsZDOSession s;
    openPeople(s, connectionString, dbType);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    const std::shared_ptr<ado::Connection> connection = s.getConnection()->getAdoConnection();
    const bool postgres = connection->driver() == ado::Driver::PostgreSQL;
    const auto limit = [&] {
        return postgres ? firstValue(*connection, QStringLiteral("SHOW statement_timeout")) : statementLimit;
    };
    clsKeyedTable list(connection, QStringLiteral("People"));
    ASSERT_TRUE(list.open()) << list.lastError().toStdString();

    for (const char* f : kAcceptedFilters) {
        SCOPED_TRACE(f);
        setFilter(s, QString::fromUtf8(f));
        EXPECT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
        EXPECT_GT(s.getRecordset()->getRecordCount(), 0);
        EXPECT_TRUE(list.setFilter(QString::fromUtf8(f), true)) << list.lastError().toStdString();
    }
    setFilter(s, QString());
    for (const char* o : kAcceptedSorts) {
        SCOPED_TRACE(o);
        setSort(s, QString::fromUtf8(o));
        EXPECT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
        EXPECT_EQ(s.getRecordset()->getRecordCount(), 4);
    }

    QList<const char*> refused(std::begin(kRefusedFilters), std::end(kRefusedFilters));
    if (postgres)
        refused.append({std::begin(kRefusedOnPostgreSQL), std::end(kRefusedOnPostgreSQL)});
    for (qsizetype i = 0; i < refused.size(); ++i) {
        const char* f = refused[i];
        SCOPED_TRACE(f);
        const QString text = QString::fromUtf8(f);
        setSort(s, QString());
        setFilter(s, text);
        EXPECT_FALSE(s.synchronize(true));
        EXPECT_TRUE(isRefusal(s.peekErrorMessage())) << s.peekErrorMessage().toStdString();
        // The filter editor's trial.
        clsZDOFilter typed;
        typed.setFilterOption(2);
        typed.setCustomSQLFilter(text);
        EXPECT_FALSE(s.getCommand()->isFilterValid(&typed));
        EXPECT_TRUE(isRefusal(s.getCommand()->readErrorMessage()));
        // The record list, and a print condition's test of the record
        // (on SQLite, where CURRENT_USER may name a column).
        EXPECT_FALSE(list.setFilter(text, true));
        EXPECT_TRUE(isRefusal(list.lastError())) << list.lastError().toStdString();
        EXPECT_EQ(limit(), statementLimit);
        if (i >= qsizetype(std::size(kRefusedFilters)))
            continue;
        QString error;
        EXPECT_EQ(modZDO::matchRow(text, {QStringLiteral("Name"), QStringLiteral("Score")},
                                   {QStringLiteral("Ann"), 1}, &error),
                  modZDO::MatchResult::Error);
        EXPECT_TRUE(isRefusal(error)) << error.toStdString();
        EXPECT_EQ(limit(), statementLimit);
    }
    setFilter(s, QString());
    for (const char* o : kRefusedSorts) {
        SCOPED_TRACE(o);
        setSort(s, QString::fromUtf8(o));
        EXPECT_FALSE(s.synchronize(true));
        EXPECT_TRUE(isRefusal(s.peekErrorMessage())) << s.peekErrorMessage().toStdString();
        clsZDOSort typed;
        typed.setSortOption(2);
        typed.setCustomSQLSort(QString::fromUtf8(o));
        EXPECT_FALSE(s.getCommand()->isSortValid(&typed));
        EXPECT_TRUE(isRefusal(s.getCommand()->readErrorMessage()));
        EXPECT_EQ(limit(), statementLimit);
    }
    setSort(s, QString());
    EXPECT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    EXPECT_EQ(s.getRecordset()->getRecordCount(), 4);
}

} // namespace

TEST(FilterGrammar, FiltersAndSortsHoldOnlyWhatFiltersMayHoldOnSQLite)
{
    installPrompt();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.db"));
    {
        ado::Connection c;
        ASSERT_TRUE(c.open(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True")));
        makeTables(c, false);
    }
    checkDoors(path, 1, QString());
}

TEST(FilterGrammar, FiltersAndSortsHoldOnlyWhatFiltersMayHoldOnPostgreSQLForEveryLogin)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    installPrompt();
    const QString superuser = pg.connectionString();
    QString desk = superuser;
    desk.replace(QStringLiteral("User ID=postgres"), QStringLiteral("User ID=desk"));
    ado::Connection c;
    ASSERT_TRUE(c.open(superuser)) << c.lastError().toStdString();
    run(c, QStringLiteral("CREATE ROLE desk LOGIN"));
    run(c, QStringLiteral("GRANT CREATE ON SCHEMA public TO desk"));
    {
        ado::Connection own;
        ASSERT_TRUE(own.open(desk)) << own.lastError().toStdString();
        makeTables(own, true);
    }
    run(c, QStringLiteral("CREATE FUNCTION public.probe() RETURNS integer LANGUAGE plpgsql AS "
                          "$$BEGIN RAISE EXCEPTION 'probe ran'; END$$"));
    const QString sequenceBefore = firstValue(c, QStringLiteral("SELECT last_value FROM \"People_ID_seq\""));
    for (const QString& login : {desk, superuser}) {
        checkDoors(login, 10, QStringLiteral("30s"));
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(firstValue(c, QStringLiteral("SELECT last_value FROM \"People_ID_seq\"")), sequenceBefore);
}

namespace {

struct Bad {
    const char* filter;
    const char* told;
};

// The session's records over the table, with filters the engine rejects.
void checkEngineRejections(const QString& connectionString, int dbType, std::initializer_list<Bad> bad)
{
    clsZDOSession s;
    openPeople(s, connectionString, dbType);
    if (::testing::Test::HasFatalFailure())
        return;
    const std::shared_ptr<ado::Connection> connection = s.getConnection()->getAdoConnection();
    clsKeyedTable list(connection, QStringLiteral("People"));
    ASSERT_TRUE(list.open()) << list.lastError().toStdString();
    const QString people = connection->driver() == ado::Driver::PostgreSQL ? QStringLiteral("\"People\"")
                                                                           : QStringLiteral("People");
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.filter);
        // The session's records do not open: its synchronize fails, and
        // says why.
        setFilter(s, QString::fromUtf8(b.filter));
        EXPECT_FALSE(s.synchronize(true));
        EXPECT_FALSE(s.getRecordset()->isRecordsetOpen());
        EXPECT_TRUE(s.peekErrorMessage().contains(QLatin1String(b.told))) << s.peekErrorMessage().toStdString();
        // The record list keeps its rows and says why.
        EXPECT_FALSE(list.setFilter(QString::fromUtf8(b.filter), true));
        EXPECT_TRUE(list.lastError().contains(QLatin1String(b.told))) << list.lastError().toStdString();
        EXPECT_EQ(list.rowCount(), 4);
        EXPECT_EQ(firstValue(*connection, QStringLiteral("SELECT COUNT(*) FROM ") + people), QStringLiteral("4"));
        setFilter(s, QStringLiteral("[Score] > 0"));
        EXPECT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
        EXPECT_EQ(s.getRecordset()->getRecordCount(), 2);
        EXPECT_TRUE(list.setFilter(QStringLiteral("[Score] > 0"), true)) << list.lastError().toStdString();
        EXPECT_EQ(list.rowCount(), 2);
        EXPECT_TRUE(list.setFilter(QString(), false));
    }
}

} // namespace

// A filter the engine itself rejects (a division by zero met in a row, a
// column the table lacks) is told with the engine's words wherever it is
// applied, the session's synchronize fails with them, and the connection
// goes on serving the next filter.
TEST(FilterGrammar, AFilterTheEngineRejectsIsToldAndTheConnectionGoesOn)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    installPrompt();
    {
        ado::Connection c;
        ASSERT_TRUE(c.open(pg.connectionString())) << c.lastError().toStdString();
        makeTables(c, true);
    }
    checkEngineRejections(pg.connectionString(), 10,
                          {{"[Score] / ([Score] - [Score]) = 1", "division by zero"}, {"[Nowhere] = 1", "Nowhere"}});
}

TEST(FilterGrammar, AFilterTheEngineRejectsIsToldAndTheConnectionGoesOnOnSQLite)
{
    installPrompt();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.db"));
    {
        ado::Connection c;
        ASSERT_TRUE(c.open(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True")));
        makeTables(c, false);
    }
    checkEngineRejections(path, 1, {{"[Nowhere] = 1", "Nowhere"}});
}
