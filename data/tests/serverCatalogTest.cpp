// The catalog on a server database (a throwaway PostgreSQL server) and on
// an ODBC data source (the SQLite ODBC driver behind a DSN of a temporary
// odbc.ini).
#include "data/catalog/clsZDOXCatalog.h"
#include "data/sources/clsZDOSourceConnection.h"
#include "data/sources/modZDODBTypeOleODBC.h"
#include "data/tests/catalogTestSupport.h"
#include "data/tests/dataTestPrint.h"
#include "data/tests/odbcEnvironment.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/tempPostgres.h"

#include "core/collections/clsBoxList.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using catalogTest::describe;

namespace {

// Sorted so that the expected lists do not depend on the order in which the catalog gives its
// tables. The sort is case-sensitive, which is why "Cardholders" stands before "active_people" in
// them. An entry ends in :0 for a table and :1 for a view.
QStringList tableNames(clsZDOXCatalog* catalog)
{
    QStringList out = catalogTest::tableNames(catalog);
    out.sort();
    return out;
}

// A failed ASSERT in here returns from this helper only, not from the test that called it, so the
// test goes on and its later checks fail as well. The first failure reported, with the SQL text,
// is the one to read.
void exec(const std::shared_ptr<ado::Connection>& c, const QString& sql)
{
    ado::Command cmd(c, sql);
    ASSERT_TRUE(cmd.execute()) << sql.toStdString() << ": " << cmd.lastError().toStdString();
}

using dataTests::kSqliteOdbcDriver;
using dataTests::odbcEnvironment;

} // namespace

TEST(ServerCatalog, PostgreSQLTablesKeysAndANewTable)
{
    // Declared before the source connection and so destroyed after it: the connection goes while
    // its server still exists.
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << "PostgreSQL server cannot start here: " << why.toStdString();
    clsZDOSourceConnection source;
    clsZDOAddress a;
    a.setDBType(10);
    a.setConnectionSettings(server.connectionString());
    source.setAddress(a);
    ASSERT_TRUE(source.open()) << source.lastError().toStdString();
    const auto c = source.getAdoConnection();
    exec(c, QStringLiteral("CREATE TABLE departments (code VARCHAR(8) PRIMARY KEY, title TEXT NOT NULL)"));
    exec(c, QStringLiteral("CREATE TABLE \"Cardholders\" (id SERIAL PRIMARY KEY, \"First Name\" VARCHAR(30), photo BYTEA, "
                           "born DATE, salary NUMERIC(10,2), active BOOLEAN, dept VARCHAR(8) REFERENCES departments(code), "
                           "tag UUID, seen TIMESTAMP)"));
    exec(c, QStringLiteral("CREATE VIEW active_people AS SELECT id, \"First Name\" FROM \"Cardholders\" WHERE active"));
    clsZDOXCatalog* catalog = source.getSchema()->getCatalog();
    // The tables and the view were made over the ADO connection, past the catalog, so it is
    // synchronized before its lists are compared.
    catalog->synchronize();
    EXPECT_EQ(tableNames(catalog), (QStringList{"Cardholders:0", "active_people:1", "departments:0"}));
    // An entry reads name, type/size, k with the key type, and auto for an autonumber column.
    // VARCHAR(30) gives 202/30, the primary key k1, and dept, which references departments, k2.
    // The UUID column is expected as type -1.
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("Cardholders"), 0)),
              (QStringList{"id 3/0 k1 auto", "First Name 202/30 k0", "photo 205/0 k0", "born 133/0 k0", "salary 131/0 k0",
                           "active 11/0 k0", "dept 202/8 k2", "tag -1/0 k0", "seen 135/0 k0"}));

    clsZDOXColumnList cols;
    clsZDOXColumn id;
    id.setColumnName(QStringLiteral("VisitID"));
    id.setColumnType(3);
    // Autonumber and key type 1 together must come back as "k1 auto", the same description that
    // SERIAL PRIMARY KEY gave for Cardholders.
    id.setIsAutoNumber(true);
    id.setKeyType(1);
    cols.addColumn(&id);
    clsZDOXColumn when;
    when.setColumnName(QStringLiteral("Arrived"));
    when.setColumnType(135);
    cols.addColumn(&when);
    ASSERT_TRUE(catalog->addTable(QStringLiteral("Visits"), cols)) << catalog->peekErrorMessage().toStdString();
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("Visits"), 0)),
              (QStringList{"VisitID 3/0 k1 auto", "Arrived 135/0 k0"}));
    // PostgreSQL keeps a table announced without columns.
    ASSERT_TRUE(catalog->addTable(QStringLiteral("Empty One")));
    clsZDOXColumn code;
    code.setColumnName(QStringLiteral("Code"));
    code.setColumnType(202);
    code.setColumnSize(12);
    code.setKeyType(1);
    ASSERT_TRUE(catalog->addColumn(QStringLiteral("Empty One"), code));
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("Empty One"), 0)), (QStringList{"Code 202/12 k1"}));
    // The arguments are old column name, new column name and then the table, whereas addColumn
    // takes the table first.
    ASSERT_TRUE(catalog->editColumn(QStringLiteral("Code"), QStringLiteral("Key"), QStringLiteral("Empty One")));
    ASSERT_TRUE(catalog->editTable(QStringLiteral("Empty One"), QStringLiteral("Renamed")));
    // Both renames must leave type, size and key alone: the column is still 202/12 k1, now as Key
    // in Renamed.
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("Renamed"), 0)), (QStringList{"Key 202/12 k1"}));
    ASSERT_TRUE(catalog->deleteTable(QStringLiteral("Renamed")));
    // The table went with the call before, so deleting it again must report failure and leave a
    // message.
    EXPECT_FALSE(catalog->deleteTable(QStringLiteral("Renamed")));
    EXPECT_FALSE(catalog->peekErrorMessage().isEmpty());
}

TEST(ServerCatalog, OdbcDataSourceName)
{
    if (!QFile::exists(kSqliteOdbcDriver))
        GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    // Checked only after the driver was found: a machine without the driver skips the test, while
    // a set-up that fails with the driver present fails it.
    ASSERT_TRUE(odbcEnvironment().ready);

    // The second argument is the name to preselect. It is matched without regard to case, so
    // "payroll" selects "Payroll"; the unknown "none" below selects the first entry, index 0.
    clsBoxList box = modZDODBTypeOleODBC::listODBCDataSources(0, QStringLiteral("payroll"));
    EXPECT_GE(box.count(), 2);
    EXPECT_GE(box.texts().indexOf(QStringLiteral("CardsDSN")), 0);
    EXPECT_EQ(box.currentText(), QStringLiteral("Payroll"));
    box = modZDODBTypeOleODBC::listODBCDataSources(0, QStringLiteral("none"));
    EXPECT_EQ(box.currentIndex(), 0);

    clsZDOSourceConnection source;
    clsZDOAddress a;
    a.setDBType(8);
    // The settings are the bare data source name here, not a string of keys and values.
    a.setConnectionSettings(QStringLiteral("CardsDSN"));
    source.setAddress(a);
    ASSERT_TRUE(source.open()) << source.lastError().toStdString();
    clsZDOXCatalog* catalog = source.getSchema()->getCatalog();
    EXPECT_EQ(tableNames(catalog), (QStringList{"Cardholders:0"}));
    const QStringList cols = describe(catalog->getZDOXColumnList(QStringLiteral("Cardholders"), 0));
    // An ASSERT, because the lines below index cols[0] to cols[2]. They compare only the start of
    // each entry and leave open what the driver adds behind it.
    ASSERT_EQ(cols.size(), 3);
    EXPECT_TRUE(cols[0].startsWith(QLatin1String("ID 3/0 k1"))) << cols[0].toStdString();
    EXPECT_TRUE(cols[1].startsWith(QLatin1String("Name 202/30"))) << cols[1].toStdString();
    EXPECT_TRUE(cols[2].startsWith(QLatin1String("Photo 205"))) << cols[2].toStdString();
}

