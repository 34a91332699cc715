// Data sessions end to end on real engines: a SQLite cardholder database,
// a CSV file with schema.ini and a throwaway PostgreSQL server. A session
// builds a filtered, sorted, joined SELECT, rejects a bad filter with the
// engine's text, refuses anything but one SELECT when it came in a
// document, and writes back the block it read.
#include "data/modDataRegistration.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/filter/clsZDOFilter.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/session/clsZDOSession.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/infZDOConnectPrompt.h"
#include "data/tests/catalogTestSupport.h"
#include "data/tests/sessionSortSupport.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/waitFor.h"
#include "texts/modServices.h"

#include <functional>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

struct RecordingPrompt : infZDOConnectPrompt {
    QStringList asked;
    bool approve = true;
    std::optional<QString> password;
    std::optional<QString> askPassword(const clsZDOAddress&) override { return password; }
    bool approveNewSource(const QString& key) override
    {
        asked << key;
        return approve;
    }
};

std::shared_ptr<RecordingPrompt> installPrompt()
{
    modDataRegistration::registerClasses();
    auto p = std::make_shared<RecordingPrompt>();
    modServices::Service<infZDOConnectPrompt>::install(p);
    return p;
}

bool run(ado::Connection& c, const QString& sql, const QVariantList& values = {})
{
    ado::Command cmd(std::shared_ptr<ado::Connection>(&c, [](ado::Connection*) {}), sql);
    cmd.setParameters(values);
    const bool ok = cmd.execute();
    EXPECT_TRUE(ok) << cmd.lastError().toStdString() << " " << sql.toStdString();
    return ok;
}

// Cardholders with their departments; one name holds a quote and a comma.
QString makeCardholders(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("cards.db"));
    ado::Connection c;
    EXPECT_TRUE(c.open(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True")));
    run(c, QStringLiteral("CREATE TABLE \"Departments\" (\"DeptID\" INTEGER PRIMARY KEY, \"Dept Name\" TEXT)"));
    run(c, QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, \"Last Name\" TEXT, "
                          "\"First,Name\" TEXT, \"DeptID\" INTEGER, \"Expires\" TEXT)"));
    run(c, QStringLiteral("INSERT INTO \"Departments\" VALUES (1, 'Sales'), (2, 'Security')"));
    const QVariantList rows[] = {
        {QStringLiteral("Smith"), QStringLiteral("Ann"), 1, QStringLiteral("2030-01-01")},
        {QStringLiteral("O'Neil"), QStringLiteral("Bob"), 2, QStringLiteral("2020-05-05")},
        {QStringLiteral("Smythe"), QStringLiteral("Cy"), 2, QStringLiteral("2031-02-02")},
        {QStringLiteral("Jones"), QStringLiteral("Di"), 1, QStringLiteral("2019-01-01")},
    };
    for (const QVariantList& r : rows)
        run(c, QStringLiteral("INSERT INTO \"Cardholders\" (\"Last Name\", \"First,Name\", \"DeptID\", \"Expires\") "
                              "VALUES (?, ?, ?, ?)"),
            r);
    return path;
}

std::unique_ptr<clsZDOSession> openSession(const QString& path, const QString& table = QStringLiteral("Cardholders"))
{
    auto s = std::make_unique<clsZDOSession>();
    s->getAddress()->setDBType(1);
    s->getAddress()->setConnectionSettings(path);
    EXPECT_TRUE(s->isConnected()) << s->peekErrorMessage().toStdString();
    s->getCommand()->setLinkedTable(table);
    return s;
}

QStringList column(infZDORecordset* rs, const QString& name)
{
    QStringList out;
    auto* plain = dynamic_cast<clsZDORecordset*>(rs);
    if (!plain)
        return out;
    for (bool ok = plain->moveToFirstRecord(); ok && plain->rows().hasCurrentRecord(); ok = plain->rows().moveNext())
        out << plain->getFieldValue(name).toString();
    return out;
}

} // namespace

TEST(DataSession, FiltersSortsAndJoinsOnSQLite)
{
    installPrompt();
    QTemporaryDir dir;
    auto s = openSession(makeCardholders(dir));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(s->getRecordset()->getRecordCount(), 4);

    // A custom filter in the stored dialect: a quoted text with a "*"
    // wildcard and a date between "#"; the sort brings its own blank.
    clsZDOSelectStatement* st = s->getCommand()->getSelectStatement();
    st->getSelectFilterChoice()->setFilterChoice(1);
    st->getSelectFilterChoice()->getFilterObject()->setOption(2);
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(
        QStringLiteral("[Last Name] like 'Sm*' and [Expires] > #2025-01-01#"));
    st->getSelectSortChoice()->setSortChoice(1);
    st->getSelectSortChoice()->getSortObject()->setOption(2);
    st->getSelectSortChoice()->getSortObject()->setCustomSQL(QStringLiteral(" [Last Name] DESC"));
    EXPECT_EQ(s->getCommand()->getADOCommandText(QStringLiteral("\""), QStringLiteral("\"")),
              QStringLiteral("select * from \"Cardholders\" where [Last Name] like 'Sm*' and [Expires] > #2025-01-01# "
                             "Order By [Last Name] DESC"));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(column(s->getRecordset(), QStringLiteral("Last Name")), (QStringList{"Smythe", "Smith"}));

    // A custom join of the two tables: its condition goes first.
    auto* joins = dynamic_cast<clsZDOSchemaJoinList*>(s->getSchema()->getJoinSources());
    ASSERT_NE(joins, nullptr);
    clsZDOSchemaJoin join;
    join.setLHSTableName(QStringLiteral("Cardholders"));
    join.setRHSTableName(QStringLiteral("Departments"));
    join.getFilter()->setOption(2);
    join.getFilter()->setCustomSQL(QStringLiteral("[Cardholders].[DeptID] = [Departments].[DeptID]"));
    ASSERT_TRUE(joins->addJoin(QStringLiteral("$Staff"), &join));
    EXPECT_TRUE(joins->getJoinByName(QStringLiteral("$staff"))->isJoinValid(s->getSchema(), true));
    s->getCommand()->setLinkedTable(QStringLiteral("$Staff"));
    EXPECT_EQ(st->getSelectTableChoice()->getTableChoice(), 1);
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[Dept Name] = 'Security'"));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(column(s->getRecordset(), QStringLiteral("Last Name")), (QStringList{"Smythe", "O'Neil"}));
    // A trial's text is the SELECT a copy of the statement gives with the
    // condition as its own filter, or with no row and the order as its own
    // sort: the join's condition first, the statement's sort kept.
    const QString p = QStringLiteral("["), q = QStringLiteral("]");
    const QString condition = QStringLiteral("( [Badge] = 1 ) and ( 1 = 0 )");
    const QString order = QStringLiteral(" [Dept Name] ASC");
    clsZDOCommand copy;
    copy.setActiveConnection(s->getCommand()->getActiveConnection());
    copy.setCommandType(2);
    copy.setSelectStatement(st);
    copy.getSelectStatement()->getSelectFilterChoice()->getFilterObject()->setCustomSQL(condition);
    EXPECT_EQ(st->getSQLQueryWithFilter(p, q, condition), copy.getADOCommandText(p, q));
    EXPECT_TRUE(copy.getADOCommandText(p, q).contains(QStringLiteral("[Cardholders].[DeptID] = [Departments].[DeptID]")));
    copy.getSelectStatement()->getSelectFilterChoice()->setFilterChoice(3);
    copy.getSelectStatement()->getSelectSortChoice()->getSortObject()->setCustomSQL(order);
    EXPECT_EQ(st->getSQLQueryWithSort(p, q, order), copy.getADOCommandText(p, q));
    EXPECT_NE(st->getSQLQueryWithSort(p, q, order), st->getSQLQuery(p, q));
    // A join whose table the catalog lacks is kept, marked invalid.
    joins->getJoinByName(QStringLiteral("$Staff"))->setRHSTableName(QStringLiteral("Gone"));
    EXPECT_TRUE(joins->synchronize(s->getSchema()));
    EXPECT_EQ(joins->getNumberOfJoins(), 1);
    EXPECT_TRUE(joins->isJoinMarkedInvalid(QStringLiteral("$Staff")));
}

TEST(DataSession, ValidatesFiltersAndSortsWithTheEnginesText)
{
    installPrompt();
    QTemporaryDir dir;
    auto s = openSession(makeCardholders(dir));
    clsZDOConditionBlock bad;
    bad.setOption(2);
    bad.setCustomSQL(QStringLiteral("[No Such Column] = 1"));
    EXPECT_FALSE(s->getCommand()->isFilterValid(&bad));
    EXPECT_TRUE(s->getCommand()->peekErrorMessage().contains(QStringLiteral("No Such Column")))
        << s->getCommand()->peekErrorMessage().toStdString();
    clsZDOConditionBlock good;
    good.setOption(2);
    good.setCustomSQL(QStringLiteral("[Last Name] = 'x'' or 1=1 --'"));
    EXPECT_TRUE(s->getCommand()->isFilterValid(&good)) << s->getCommand()->peekErrorMessage().toStdString();
    clsZDOSortBlock sort;
    sort.setOption(2);
    sort.setCustomSQL(QStringLiteral(" [Nope] ASC"));
    EXPECT_FALSE(s->getCommand()->isSortValid(&sort));
    // A validation runs nothing that changes data.
    EXPECT_FALSE(s->getCommand()->isFilterValid(nullptr));
}

TEST(DataSession, StoredSessionsRunOneSelectReadOnly)
{
    auto prompt = installPrompt();
    QTemporaryDir dir;
    const QString path = makeCardholders(dir);
    auto made = openSession(path);
    made->getCommand()->setCommandType(3);

    struct Case {
        const char* sql;
        bool runs;
    };
    const Case cases[] = {
        {"select * from [Cardholders] where [Last Name] = 'Smith'", true},
        {"update [Cardholders] set [Last Name] = 'x'", false},
        {"select * from [Cardholders]; delete from [Cardholders]", false},
        {"delete from [Cardholders]", false},
        {"select * into [Copy] from [Cardholders]", false},
        {"select * from [Cardholders] -- comment", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        made->getCommand()->setCommandString(QString::fromLatin1(c.sql));
        clsZDOSession stored;
        ASSERT_TRUE(stored.readObject(made->writeObject()));
        EXPECT_TRUE(stored.isStoredOrigin());
        EXPECT_EQ(stored.synchronize(true) && stored.getRecordset()->isRecordsetOpen(), c.runs)
            << stored.peekErrorMessage().toStdString();
        if (!c.runs) {
            EXPECT_FALSE(stored.peekErrorMessage().isEmpty());
        }
    }
    // Nothing was changed by the refused statements.
    auto check = openSession(path);
    ASSERT_TRUE(check->synchronize(true));
    EXPECT_EQ(check->getRecordset()->getRecordCount(), 4);
    EXPECT_TRUE(prompt->asked.isEmpty());

    // The design's records are still written by the record windows and the
    // printed records' updates: through a second, writable connection to
    // the source, while the stored session's own stays read-only.
    made->getCommand()->setCommandType(0);
    made->getCommand()->setCommandString(QStringLiteral("Cardholders"));
    clsZDOSession stored;
    ASSERT_TRUE(stored.readObject(made->writeObject()));
    ASSERT_TRUE(stored.synchronize(true)) << stored.peekErrorMessage().toStdString();
    const auto writable = stored.getConnection()->getWritableConnection();
    ASSERT_NE(writable, nullptr) << stored.getConnection()->peekErrorMessage().toStdString();
    EXPECT_NE(writable, stored.getConnection()->getAdoConnection());
    QSqlQuery refused(stored.getConnection()->getAdoConnection()->database());
    EXPECT_FALSE(refused.exec(QStringLiteral("DELETE FROM Cardholders")));
    QSqlQuery written(writable->database());
    EXPECT_TRUE(written.exec(QStringLiteral("UPDATE Cardholders SET [Last Name] = 'Written' WHERE 1 = 0")))
        << written.lastError().text().toStdString();
    EXPECT_EQ(stored.getConnection()->getWritableConnection(), writable);
    // A session made here writes through its own connection.
    EXPECT_EQ(check->getConnection()->getWritableConnection(), check->getConnection()->getAdoConnection());
}

TEST(DataSession, BlocksRoundTripAndNeverHoldAPassword)
{
    installPrompt();
    QTemporaryDir dir;
    auto s = openSession(makeCardholders(dir));
    s->getCommand()->getSelectStatement()->getSelectColumnChoice()->setColumnChoice(3);
    const QStringList names{QStringLiteral("Last Name"), QStringLiteral("First,Name")};
    s->getCommand()->getSelectStatement()->getSelectColumnChoice()->setColumnList(&names);
    s->getAddress()->setUserID(QStringLiteral("clerk"));
    s->getAddress()->setUserPassword(QStringLiteral("s3cret"));
    const QString written = s->writeObject();
    EXPECT_TRUE(written.startsWith(QStringLiteral("<ZDOSession><Address>")));
    EXPECT_TRUE(written.endsWith(QStringLiteral("</RecordView>\r\n</ZDOSession>\r\n")));

    clsZDOSession again;
    ASSERT_TRUE(again.readObject(written));
    EXPECT_EQ(again.writeObject(), written);
    EXPECT_TRUE(again.getAddress()->getUserPassword().isEmpty());
    EXPECT_EQ(again.getCommand()->getSelectStatement()->getSelectColumnChoice()->getColumnList(), names);

    // A block as an older program wrote it (password included, keys the
    // session does not know) comes back unchanged unless it held a password.
    const QString foreign = QStringLiteral(
        "<ZDOSession><Address><DBType>3</DBType>\r\n<ConnectionSettings>C:\\Data\\v.csv</ConnectionSettings>\r\n"
        "</Address>\r\n<Extra>kept</Extra>\r\n<RecordView><ColumnAttributesList>x</ColumnAttributesList>\r\n"
        "</RecordView>\r\n</ZDOSession>\r\n");
    clsZDOSession old;
    ASSERT_TRUE(old.readObject(foreign));
    EXPECT_EQ(old.writeObject(), foreign);
    old.getAddress()->setConnectionSettings(QStringLiteral("/data/v.csv"));
    EXPECT_NE(old.writeObject(), foreign);
    // Once changed, the record view is written from what it read.
    EXPECT_TRUE(old.writeObject().contains(QStringLiteral("<UseDefaultPositions>True</UseDefaultPositions>")));

    // A password inside a connection string, typed or as an older program
    // stored it, is used to connect and never written.
    const QString typed = QStringLiteral("Driver={PostgreSQL};Server=db;PWD=s3cret;Database=cards");
    clsZDOSession withString;
    withString.getAddress()->setDBType(8);
    withString.getAddress()->setConnectionSettings(typed);
    EXPECT_EQ(withString.getAddress()->getUserPassword(), QStringLiteral("s3cret"));
    EXPECT_FALSE(withString.writeObject().contains(QStringLiteral("s3cret")));
    const QString stored = QStringLiteral("<ZDOSession><Address><DBType>8</DBType>\r\n<ConnectionSettings>") + typed
        + QStringLiteral("</ConnectionSettings>\r\n</Address>\r\n</ZDOSession>\r\n");
    clsZDOSession storedOld;
    ASSERT_TRUE(storedOld.readObject(stored));
    EXPECT_EQ(storedOld.getAddress()->getUserPassword(), QStringLiteral("s3cret"));
    EXPECT_EQ(storedOld.getAddress()->getConnectionSettings(),
              QStringLiteral("Driver={PostgreSQL};Server=db;Database=cards"));
    EXPECT_FALSE(storedOld.writeObject().contains(QStringLiteral("s3cret")));

    // A damaged block that holds the session's tag again settles: written,
    // read and written again it gives the same text. One opened twice grew
    // at every save; one without its opening tag but with a stray closing
    // tag (a document's session block cut by a wrong block size) was cut
    // shorter at every save.
    const QString afterOpen = foreign.mid(QStringLiteral("<ZDOSession>").size());
    const QString damagedBlocks[] = {
        QStringLiteral("<ZDOSession><ZDOSession>") + afterOpen,
        QStringLiteral("<KVQHeader></KVQHeader><BlockSize></BlockSize><Block></ZDOSession></Block>"),
        QStringLiteral("<Address><DBType>0</DBType>\r\n</Address>junk</ZDOSession>more</zdosession>"),
    };
    for (const QString& block : damagedBlocks) {
        SCOPED_TRACE(block.toStdString());
        clsZDOSession damaged;
        ASSERT_TRUE(damaged.readObject(block));
        const QString once = damaged.writeObject();
        clsZDOSession reread;
        reread.readObject(once);
        EXPECT_EQ(reread.writeObject(), once);
    }
}

TEST(DataSession, OpensACsvWithItsSchemaIni)
{
    installPrompt();
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("schema.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[visitors.csv]\r\nFormat=Delimited(;)\r\nColNameHeader=True\r\n");
    ini.close();
    QFile csv(dir.filePath(QStringLiteral("visitors.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Name;Company\r\nAnn;Acme\r\nBob;Globex\r\n");
    csv.close();
    const QString cwd = QDir::currentPath();
    clsZDOSession s;
    s.getAddress()->setDBType(3);
    s.getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("visitors.csv")));
    ASSERT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
    s.getCommand()->setLinkedTable(QString());
    EXPECT_EQ(s.getCommand()->getSelectStatement()->getSelectTableChoice()->getTableChoice(), 2);
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    EXPECT_EQ(column(s.getRecordset(), QStringLiteral("Company")), (QStringList{"Acme", "Globex"}));
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// A text file source of many records opens by pages, not copied whole
// into memory: its copy's table has no key, and its records are still
// those of the file in the file's order, each found again by its identity.
TEST(DataSession, ALargeCsvOpensByPagesInTheFilesOrder)
{
    installPrompt();
    QTemporaryDir dir;
    constexpr int kLines = 25000;
    QByteArray text = "Name,Badge\r\n";
    for (int i = 1; i <= kLines; ++i)
        text += "P" + QByteArray::number((i * 7919) % 1009) + ",B" + QByteArray::number(i) + "\r\n";
    QFile csv(dir.filePath(QStringLiteral("visitors.csv")));
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write(text);
    csv.close();
    clsZDOSession s;
    s.getAddress()->setDBType(3);
    s.getAddress()->setConnectionSettings(csv.fileName());
    s.getCommand()->setLinkedTable(QStringLiteral("visitors.csv"));
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    auto* records = dynamic_cast<clsZDORecordset*>(s.getRecordset());
    ASSERT_NE(records, nullptr);
    EXPECT_TRUE(records->rows().isKeyset());
    ASSERT_EQ(records->getRecordCount(), kLines);
    EXPECT_EQ(records->getFieldNames(), (QStringList{"Name", "Badge"}));
    int line = 0;
    bool inOrder = true;
    for (bool ok = records->moveToFirstRecord(); ok && records->rows().hasCurrentRecord(); ok = records->rows().moveNext())
        inOrder = inOrder && records->getFieldValue(QStringLiteral("Badge")).toString() == QStringLiteral("B%1").arg(++line);
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(line, kLines);
    for (const int at : {kLines - 1, 3, kLines / 2}) {
        const QVariant identity = records->getRecordIdentity(at);
        ASSERT_TRUE(identity.isValid()) << at;
        EXPECT_EQ(records->rows().positionOfIdentity(identity), at);
        ASSERT_TRUE(records->rows().setAbsolutePosition(at));
        EXPECT_EQ(records->getFieldValue(QStringLiteral("Badge")).toString(), QStringLiteral("B%1").arg(at));
    }
}

TEST(DataSession, RunsCommandsAndReadsTheNewKey)
{
    installPrompt();
    QTemporaryDir dir;
    auto s = openSession(makeCardholders(dir));
    ASSERT_TRUE(s->synchronize(true));
    const QString before = s->getCommand()->getADOCommandText(QString(), QString());
    EXPECT_TRUE(s->executeCommand(3, QStringLiteral("insert into [Cardholders] ([Last Name]) values ('New')"), {}, {},
                                  false));
    EXPECT_EQ(s->getCommand()->getADOCommandText(QString(), QString()), before);
    EXPECT_FALSE(s->getRecordset()->isRecordsetOpen());
    EXPECT_EQ(s->getLastAutoNumberAddedToTable(QStringLiteral("Cardholders")), 5);
    EXPECT_EQ(s->getLastAutoNumberAddedToTable(QStringLiteral("  ")), 0);
    EXPECT_FALSE(s->executeCommand(3, QStringLiteral("insert into [Nowhere] values (1)"), {}, {}, false));
    EXPECT_FALSE(s->readErrorMessage().isEmpty());
    EXPECT_TRUE(s->readErrorMessage().isEmpty());
    infZDORecordset* rs = nullptr;
    ASSERT_TRUE(s->executeCommand(3, QStringLiteral("select count(*) as n from [Cardholders]"), {}, {}, true, &rs));
    ASSERT_EQ(rs, s->getRecordset());
    EXPECT_EQ(rs->getFieldValue(QStringLiteral("n")).toInt(), 5);
}

TEST(DataSession, AMissingFileLeavesTheEnginesTextAndIsTriedAgain)
{
    installPrompt();
    QTemporaryDir dir;
    clsZDOSession s;
    s.getAddress()->setDBType(1);
    s.getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("later.db")));
    EXPECT_FALSE(s.isConnected());
    EXPECT_FALSE(s.peekErrorMessage().isEmpty());
    makeCardholders(dir);
    QFile::rename(dir.filePath(QStringLiteral("cards.db")), dir.filePath(QStringLiteral("later.db")));
    EXPECT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
}

// A table added without columns to an SQLite database is made by the
// engine with its first column: until then the session linked to it reads
// no records and no error (the records of the table linked before are not
// left open in its place), and once the column is there its records open.
TEST(DataSession, ATableAddedWithoutColumnsHasNoRecordsUntilItsFirstColumn)
{
    installPrompt();
    QTemporaryDir dir;
    const auto s = openSession(makeCardholders(dir));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    ASSERT_TRUE(s->getRecordset()->isRecordsetOpen());
    clsZDOXCatalog* catalog = s->getCatalog();
    ASSERT_TRUE(catalog->addTable(QStringLiteral("Visits")));
    s->getCommand()->setLinkedTable(QStringLiteral("Visits"));
    EXPECT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_TRUE(s->peekErrorMessage().isEmpty()) << s->peekErrorMessage().toStdString();
    EXPECT_FALSE(s->getRecordset()->isRecordsetOpen());
    clsZDOXColumn badge;
    badge.setColumnName(QStringLiteral("Badge"));
    badge.setColumnType(202);
    badge.setColumnSize(20);
    ASSERT_TRUE(catalog->addColumn(QStringLiteral("Visits"), badge));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    ASSERT_TRUE(s->getRecordset()->isRecordsetOpen());
    EXPECT_EQ(s->getRecordset()->getRecordCount(), 0);
    EXPECT_EQ(s->getRecordset()->getFieldNames(), QStringList{QStringLiteral("Badge")});
}

// A table named just after the session was pointed at another file is
// looked for in that file, though the connection was still open on the
// first: the new file's table is linked and read, not the first file's
// first table in its place.
TEST(DataSession, ATableNamedRightAfterTheAddressChangedIsLookedForInTheNewSource)
{
    installPrompt();
    QTemporaryDir dir;
    const auto s = openSession(makeCardholders(dir));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    const QString staff = dir.filePath(QStringLiteral("staff.db"));
    {
        ado::Connection c;
        ASSERT_TRUE(c.open(QStringLiteral("Data Source=") + staff + QStringLiteral(";Create=True")));
        run(c, QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)"));
        run(c, QStringLiteral("INSERT INTO \"People\" (\"Name\") VALUES ('Anna')"));
    }
    s->getAddress()->setConnectionSettings(staff);
    s->getCommand()->setLinkedTable(QStringLiteral("People"));
    EXPECT_EQ(s->getCommand()->getLinkedTable(), QStringLiteral("People"));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(column(s->getRecordset(), QStringLiteral("Name")), QStringList{QStringLiteral("Anna")});
}

// A file that is no SQLite database is refused when it opens, by name,
// and is left as it was.
TEST(DataSession, AFileThatIsNoDatabaseIsRefusedAtOpen)
{
    installPrompt();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.mdb"));
    const QByteArray text = QByteArray("Name,Badge\r\nAna,1001\r\n").repeated(40);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();
    clsZDOSession s;
    s.getAddress()->setDBType(1);
    s.getAddress()->setConnectionSettings(path);
    EXPECT_FALSE(s.isConnected());
    EXPECT_TRUE(s.peekErrorMessage().contains(QStringLiteral("is not a database"))) << s.peekErrorMessage().toStdString();
    EXPECT_TRUE(s.peekErrorMessage().contains(QStringLiteral("cards.mdb")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), text);
}

// A typed sort by an expression opens every record in the expression's
// order, on a file database and on a server, small and large: names in
// mixed letter case whose lower-case order is not their byte order.
TEST(DataSession, ATypedSortByAnExpressionOpensEveryRecordInItsOrder)
{
    installPrompt();
    TempPostgres pg;
    QString why;
    const bool server = pg.start(&why);
    QTemporaryDir dir;
    for (const bool onServer : {false, true}) {
        if (onServer && !server) {
            std::cout << "PostgreSQL not checked: " << why.toStdString() << "\n";
            continue;
        }
        for (const int rows : {4, 3000}) {
            SCOPED_TRACE((onServer ? "PostgreSQL, " : "SQLite, ") + std::to_string(rows) + " rows");
            const QString cs = onServer ? pg.connectionString()
                                        : dir.filePath(QStringLiteral("sorted%1.db").arg(rows));
            ado::Connection c;
            ASSERT_TRUE(c.open(onServer ? cs : QStringLiteral("Data Source=") + cs + QStringLiteral(";Create=True")))
                << c.lastError().toStdString();
            run(c, QStringLiteral("DROP TABLE IF EXISTS \"People\""));
            run(c, QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)"));
            run(c, QStringLiteral("BEGIN"));
            QStringList expected;
            for (int i = 0; i < rows; ++i) {
                // Every other name starts in upper case; ids unlike the order.
                QString name = QStringLiteral("n%1").arg((i * 7919) % rows, 5, 10, QChar(u'0'));
                if (i % 2)
                    name[0] = u'N';
                run(c, QStringLiteral("INSERT INTO \"People\" VALUES (?, ?)"), {i + 1, name});
                expected << name;
            }
            run(c, QStringLiteral("COMMIT"));
            std::sort(expected.begin(), expected.end(),
                      [](const QString& a, const QString& b) { return a.toLower() > b.toLower(); });
            clsZDOSession s;
            s.getAddress()->setDBType(onServer ? 10 : 1);
            s.getAddress()->setConnectionSettings(cs);
            ASSERT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
            s.getCommand()->setLinkedTable(QStringLiteral("People"));
            clsZDOSelectStatement* st = s.getCommand()->getSelectStatement();
            st->getSelectSortChoice()->setSortChoice(1);
            st->getSelectSortChoice()->getSortObject()->setOption(2);
            infZDOCondition* sort = st->getSelectSortChoice()->getSortObject();
            sort->setCustomSQL(QStringLiteral("LOWER([Name]) DESC"));
            // The sort's trial runs the statement the records open.
            EXPECT_TRUE(s.getCommand()->isSortValid(sort)) << s.getCommand()->readErrorMessage().toStdString();
            s.getCommand()->synchronize();
            ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
            EXPECT_EQ(s.getRecordset()->getRecordCount(), rows);
            EXPECT_EQ(column(s.getRecordset(), QStringLiteral("Name")), expected);
        }
    }
}

// A print's walk through the records of a large server table, in the
// session's sort: every row once, in order, read through the cursor the
// records started on a connection of their own when they opened.
TEST(DataSession, WalksALargePostgreSQLTableInItsSortThroughTheCursorStartedAtOpen)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto prompt = installPrompt();
    const QString cs = pg.connectionString();
    constexpr int kRows = 25000;
    ado::Connection c;
    ASSERT_TRUE(c.open(cs)) << c.lastError().toStdString();
    ASSERT_TRUE(run(c, QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)")));
    // Names in an order unlike the ids'.
    ASSERT_TRUE(run(c, QStringLiteral("INSERT INTO \"People\" SELECT g, 'N' || lpad(((g * 7919) % %1)::text, 6, '0') "
                                      "FROM generate_series(1, %1) g")
                           .arg(kRows)));
    clsZDOSession s;
    s.getAddress()->setDBType(10);
    s.getAddress()->setConnectionSettings(cs);
    ASSERT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
    s.getCommand()->setLinkedTable(QStringLiteral("People"));
    sessionTest::sortBy(s, {{QStringLiteral("Name"), 1}});
    if (HasFatalFailure())
        return;
    infZDORecordset* r = s.getRecordset();
    EXPECT_EQ(r->getRecordCount(), kRows);
    const auto cursorsReading = [&] {
        QSqlQuery q(c.database());
        return q.exec(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE query LIKE 'FETCH %'")) && q.next()
            ? q.value(0).toInt()
            : -1;
    };
    // Before any move, the records' cursor is reading ahead.
    QElapsedTimer waited;
    waited.start();
    int ahead = cursorsReading();
    while (ahead != 1 && waited.elapsed() < kWaitForDefaultMs) {
        QThread::msleep(10);
        ahead = cursorsReading();
    }
    EXPECT_EQ(ahead, 1);
    QString last;
    int walked = 0, unordered = 0, cursors = -1;
    for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord()) {
        const QString name = r->getFieldValue(QStringLiteral("Name")).toString();
        unordered += name < last;
        last = name;
        if (++walked == 5000)
            cursors = cursorsReading();
    }
    EXPECT_EQ(walked, kRows) << s.peekErrorMessage().toStdString();
    EXPECT_EQ(unordered, 0);
    EXPECT_EQ(cursors, 1);
}

// The columns of a server table as the session's records and record view
// read them in one open (every column of the table, in the table's order
// or sorted) are those the catalog reads of the table on its own, and the
// record view shows the same columns either way.
TEST(DataSession, APostgreSQLTablesColumnsReadWithItsRecordsAreTheCatalogsOwn)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    installPrompt();
    const QString cs = pg.connectionString();
    ado::Connection c;
    ASSERT_TRUE(c.open(cs)) << c.lastError().toStdString();
    ASSERT_TRUE(run(c, QStringLiteral("CREATE TABLE \"Cardholders\" (id SERIAL PRIMARY KEY, \"First Name\" VARCHAR(30), "
                                      "code CHAR(6), photo BYTEA, born DATE, salary NUMERIC(10,2), active BOOLEAN, "
                                      "seen TIMESTAMP, note TEXT)")));
    ASSERT_TRUE(run(c, QStringLiteral("INSERT INTO \"Cardholders\" (\"First Name\", code, active) "
                                      "VALUES ('Ann', 'A1', true), ('Bob', 'B2', false)")));
    const auto session = [&] {
        auto s = std::make_unique<clsZDOSession>();
        s->getAddress()->setDBType(10);
        s->getAddress()->setConnectionSettings(cs);
        EXPECT_TRUE(s->isConnected()) << s->peekErrorMessage().toStdString();
        s->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
        return s;
    };
    // The catalog asked before any records are read, and the record view
    // of records opened after.
    auto alone = session();
    const QStringList catalogs = catalogTest::describe(alone->getCatalog()->getZDOXColumnList(QStringLiteral("Cardholders"), 0));
    ASSERT_EQ(catalogs.size(), 9);
    ASSERT_TRUE(alone->synchronize(true)) << alone->peekErrorMessage().toStdString();
    const QStringList shown = catalogTest::describe(alone->getRecordset()->getDeclaredColumnList());
    ASSERT_EQ(shown.size(), 9);
    for (const bool sorted : {false, true}) {
        SCOPED_TRACE(sorted ? "sorted" : "in the table's order");
        auto opened = session();
        if (sorted) {
            sessionTest::sortBy(*opened, {{QStringLiteral("First Name"), 2}});
            if (HasFatalFailure())
                return;
        } else {
            ASSERT_TRUE(opened->synchronize(true)) << opened->peekErrorMessage().toStdString();
        }
        EXPECT_EQ(catalogTest::describe(opened->getCommand()->getZDOXColumnList()), catalogs);
        EXPECT_EQ(catalogTest::describe(opened->getRecordset()->getDeclaredColumnList()), shown);
        EXPECT_EQ(column(opened->getRecordset(), QStringLiteral("First Name")),
                  sorted ? QStringList({QStringLiteral("Bob"), QStringLiteral("Ann")})
                         : QStringList({QStringLiteral("Ann"), QStringLiteral("Bob")}));
    }
}

TEST(DataSession, OpensAThrowawayPostgreSQLDatabase)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto prompt = installPrompt();
    const QString cs = pg.connectionString();
    {
        ado::Connection c;
        ASSERT_TRUE(c.open(cs)) << c.lastError().toStdString();
        run(c, QStringLiteral("CREATE TABLE \"People\" (\"ID\" SERIAL PRIMARY KEY, \"Name\" TEXT, \"Since\" DATE)"));
        run(c, QStringLiteral("INSERT INTO \"People\" (\"Name\", \"Since\") VALUES ('Ann', '2020-01-01'), "
                              "('Bob', '2024-06-01')"));
    }
    clsZDOSession s;
    s.getAddress()->setDBType(10);
    s.getAddress()->setConnectionSettings(cs);
    ASSERT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
    s.getCommand()->setLinkedTable(QStringLiteral("People"));
    clsZDOSelectStatement* st = s.getCommand()->getSelectStatement();
    st->getSelectFilterChoice()->setFilterChoice(1);
    st->getSelectFilterChoice()->getFilterObject()->setOption(2);
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[Since] > #1/1/2022#"));
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    EXPECT_EQ(column(s.getRecordset(), QStringLiteral("Name")), QStringList{"Bob"});
    // A custom filter that calls a server function never reaches the server.
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[Since] > #1/1/2022# OR pg_sleep(60) IS NULL"));
    EXPECT_FALSE(s.synchronize(true));
    EXPECT_TRUE(s.peekErrorMessage().contains(QStringLiteral("The function pg_sleep cannot be used")))
        << s.peekErrorMessage().toStdString();
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[Since] > #1/1/2022#"));
    EXPECT_TRUE(s.executeCommand(3, QStringLiteral("insert into [People] ([Name]) values ('Cy')"), {}, {}, false));
    EXPECT_EQ(s.getLastAutoNumberAddedToTable(QStringLiteral("People")), 3);

    // The same session from a document asks before it reaches the server,
    // and connects read-only.
    clsZDOSession stored;
    stored.readObject(s.writeObject());
    stored.getAddress()->setConnectionSettings(cs);
    prompt->approve = false;
    EXPECT_FALSE(stored.isConnected());
    EXPECT_EQ(prompt->asked.size(), 1);
    prompt->approve = true;
    ASSERT_TRUE(stored.isConnected()) << stored.peekErrorMessage().toStdString();
    EXPECT_TRUE(stored.getConnection()->getAdoConnection()->isReadOnly());
    const auto asked = prompt->asked.size();
    // The structure stays the user's to change (Table Setup), through a
    // writable connection to the server approved, never the session's own.
    const auto structure = stored.getConnection()->getStructureConnection(nullptr);
    ASSERT_NE(structure, nullptr);
    EXPECT_NE(structure, stored.getConnection()->getAdoConnection());
    EXPECT_FALSE(structure->isReadOnly());
    EXPECT_EQ(prompt->asked.size(), asked);
    // A source the user set read-only refuses it.
    stored.getConnection()->getConnectionOptions()->setIsReadOnly(true);
    EXPECT_TRUE(stored.getConnection()->isStructureReadOnly());
    EXPECT_EQ(stored.getConnection()->getStructureConnection(nullptr), nullptr);
}

#include "data/tests/odbcEnvironment.h"

TEST(DataSession, OpensAnOdbcDataSourceAndJoinsFiltersAndSorts)
{
    if (!QFile::exists(dataTests::kSqliteOdbcDriver))
        GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    ASSERT_TRUE(dataTests::odbcEnvironment().ready);
    installPrompt();
    clsZDOSession s;
    s.getAddress()->setDBType(8);
    s.getAddress()->setConnectionSettings(QStringLiteral("StaffDSN"));
    ASSERT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
    s.getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    EXPECT_EQ(s.getRecordset()->getRecordCount(), 4);

    // The stored dialect's wildcard and date reach the driver as bound values.
    clsZDOSelectStatement* st = s.getCommand()->getSelectStatement();
    st->getSelectFilterChoice()->setFilterChoice(1);
    st->getSelectFilterChoice()->getFilterObject()->setOption(2);
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(
        QStringLiteral("[LastName] like 'Sm*' and [Since] > #2020-01-01#"));
    st->getSelectSortChoice()->setSortChoice(1);
    st->getSelectSortChoice()->getSortObject()->setOption(2);
    st->getSelectSortChoice()->getSortObject()->setCustomSQL(QStringLiteral(" [LastName] DESC"));
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    EXPECT_EQ(column(s.getRecordset(), QStringLiteral("LastName")), QStringList{"Smith"});

    auto* joins = dynamic_cast<clsZDOSchemaJoinList*>(s.getSchema()->getJoinSources());
    ASSERT_NE(joins, nullptr);
    clsZDOSchemaJoin join;
    join.setLHSTableName(QStringLiteral("Cardholders"));
    join.setRHSTableName(QStringLiteral("Departments"));
    join.getFilter()->setOption(2);
    join.getFilter()->setCustomSQL(QStringLiteral("[Cardholders].[DeptID] = [Departments].[DeptID]"));
    ASSERT_TRUE(joins->addJoin(QStringLiteral("$Staff"), &join));
    s.getCommand()->setLinkedTable(QStringLiteral("$Staff"));
    st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[DeptName] = 'Security'"));
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
    EXPECT_EQ(column(s.getRecordset(), QStringLiteral("LastName")), (QStringList{"Smythe", "Oduya"}));

    // A filter naming a column the source lacks is refused with the
    // driver's own words. (Qualified: SQLite reads an unknown quoted bare
    // name as a text.)
    clsZDOConditionBlock bad;
    bad.setOption(2);
    bad.setCustomSQL(QStringLiteral("[Departments].[Nowhere] = 1"));
    EXPECT_FALSE(s.getCommand()->isFilterValid(&bad));
    EXPECT_TRUE(s.getCommand()->peekErrorMessage().contains(QStringLiteral("Nowhere"), Qt::CaseInsensitive))
        << s.getCommand()->peekErrorMessage().toStdString();
}

// A command tells its listeners it changed only when what it runs changed:
// synchronized again as it stands it stays quiet, while every kind of real
// change (table, filter, sort, fields, SQL text) is told once and reopens
// the rows.
TEST(DataSession, ACommandIsToldChangedOnlyWhenWhatItRunsChanged)
{
    struct Counter : infZDOCommandEvents {
        int modified = 0;
        void commandModified() override { ++modified; }
    };
    installPrompt();
    QTemporaryDir dir;
    auto s = openSession(makeCardholders(dir));
    Counter counter;
    s->getCommand()->addListener(&counter);
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(counter.modified, 1);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s->synchronize(true));
        EXPECT_EQ(counter.modified, 1) << "unchanged, round " << round;
    }
    EXPECT_EQ(s->getRecordset()->getRecordCount(), 4);

    clsZDOSelectStatement* st = s->getCommand()->getSelectStatement();
    const QStringList fields{QStringLiteral("Last Name")};
    const struct {
        const char* change;
        std::function<void()> apply;
        QString column;
        QStringList rows;
    } cases[] = {
        {"filter",
         [&] {
             st->getSelectFilterChoice()->setFilterChoice(1);
             st->getSelectFilterChoice()->getFilterObject()->setOption(2);
             st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[DeptID] = 2"));
         },
         QStringLiteral("Last Name"), QStringList{"O'Neil", "Smythe"}},
        {"sort",
         [&] {
             st->getSelectSortChoice()->setSortChoice(1);
             st->getSelectSortChoice()->getSortObject()->setOption(2);
             st->getSelectSortChoice()->getSortObject()->setCustomSQL(QStringLiteral(" [Last Name] DESC"));
         },
         QStringLiteral("Last Name"), QStringList{"Smythe", "O'Neil"}},
        {"filter value",
         [&] { st->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[DeptID] = 1")); },
         QStringLiteral("Last Name"), QStringList{"Smith", "Jones"}},
        {"fields",
         [&] {
             st->getSelectColumnChoice()->setColumnChoice(3);
             st->getSelectColumnChoice()->setColumnList(&fields);
         },
         QStringLiteral("Last Name"), QStringList{"Smith", "Jones"}},
        {"table",
         [&] {
             st->getSelectColumnChoice()->setColumnChoice(0);
             st->getSelectFilterChoice()->setFilterChoice(0);
             st->getSelectSortChoice()->setSortChoice(0);
             s->getCommand()->setLinkedTable(QStringLiteral("Departments"));
         },
         QStringLiteral("Dept Name"), QStringList{"Sales", "Security"}},
        {"SQL text",
         [&] {
             s->getCommand()->setCommandType(3);
             s->getCommand()->setCommandString(
                 QStringLiteral("select [Dept Name] from [Departments] where [DeptID] = 2"));
         },
         QStringLiteral("Dept Name"), QStringList{"Security"}},
    };
    int told = counter.modified;
    for (const auto& c : cases) {
        c.apply();
        ASSERT_TRUE(s->synchronize(true)) << c.change << ": " << s->peekErrorMessage().toStdString();
        EXPECT_EQ(counter.modified, ++told) << c.change;
        EXPECT_EQ(column(s->getRecordset(), c.column), c.rows) << c.change;
        ASSERT_TRUE(s->synchronize(true));
        EXPECT_EQ(counter.modified, told) << c.change << " synchronized again";
    }
    s->getCommand()->removeListener(&counter);
}

// Each synchronize reads the filter as it is then, however it was changed
// since the last: a value that differs in letter case alone, a criterion
// changed through a pointer kept from before the last synchronize, a
// criterion added, and back to the first filter.
TEST(DataSession, TheRecordsFollowEveryChangeOfTheFilterBetweenSynchronizes)
{
    installPrompt();
    QTemporaryDir dir;
    auto s = openSession(makeCardholders(dir));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    clsZDOSelectStatement* st = s->getCommand()->getSelectStatement();
    st->getSelectFilterChoice()->setFilterChoice(1);
    auto* filter = dynamic_cast<clsZDOFilter*>(st->getSelectFilterChoice()->getFilterObject());
    ASSERT_NE(filter, nullptr);
    filter->setFilterOption(1);
    clsZDOFilterCriteria begins;
    begins.setColumnName(QStringLiteral("Last Name"));
    begins.setCompareMethod(12);
    begins.getColumnValue()->setValue(QStringLiteral("Sm"));
    begins.setLogicalOperation(1);
    filter->getFilterCriteriaList()->addFilterCriteria(&begins);
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(column(s->getRecordset(), QStringLiteral("Last Name")), (QStringList{"Smith", "Smythe"}));
    clsZDOFilterCriteria* kept = filter->getFilterCriteriaList()->getFilterCriteria(1);
    ASSERT_NE(kept, nullptr);

    const struct {
        const char* change;
        std::function<void()> apply;
        QStringList rows;
    } cases[] = {
        {"a custom filter", [&] {
             filter->setFilterOption(2);
             filter->setCustomSQL(QStringLiteral("[Last Name] < 'a'"));
         }, QStringList{"Smith", "O'Neil", "Smythe", "Jones"}},
        {"its value in another letter case", [&] { filter->setCustomSQL(QStringLiteral("[Last Name] < 'A'")); },
         QStringList{}},
        {"the criteria again, through the pointer kept", [&] {
             filter->setFilterOption(1);
             kept->getColumnValue()->setValue(QStringLiteral("J"));
         }, QStringList{"Jones"}},
        {"a criterion added", [&] {
             clsZDOFilterCriteria other;
             other.setColumnName(QStringLiteral("Last Name"));
             other.setCompareMethod(12);
             other.getColumnValue()->setValue(QStringLiteral("O"));
             other.setLogicalOperation(1);
             kept->setLogicalOperation(3);
             filter->getFilterCriteriaList()->addFilterCriteria(&other);
         }, QStringList{"O'Neil", "Jones"}},
        {"back to the first", [&] {
             filter->getFilterCriteriaList()->removeFilterCriteria(2);
             kept->setLogicalOperation(1);
             kept->getColumnValue()->setValue(QStringLiteral("Sm"));
         }, QStringList{"Smith", "Smythe"}},
    };
    for (const auto& c : cases) {
        c.apply();
        ASSERT_TRUE(s->synchronize(true)) << c.change << ": " << s->peekErrorMessage().toStdString();
        EXPECT_EQ(column(s->getRecordset(), QStringLiteral("Last Name")), c.rows) << c.change;
        EXPECT_EQ(s->getRecordset()->getRecordCount(), c.rows.size()) << c.change;
    }
}

// Each operation of a session tells its own outcome: an error an earlier
// read left unread neither stands for a later operation that succeeds nor
// hides the reason of one that fails.
TEST(DataSession, EachOperationTellsItsOwnErrorNotOneLeftByAnEarlierOne)
{
    installPrompt();
    QTemporaryDir dir;
    const QString path = makeCardholders(dir);
    struct Case {
        const char* what;
        std::function<bool(clsZDOSession&)> operation;
        const char* reason; // empty where the operation succeeds
    };
    const auto link = [](const char* table) {
        return [table](clsZDOSession& s) {
            s.getCommand()->setLinkedTable(QString::fromLatin1(table));
            return s.synchronize(true);
        };
    };
    const Case cases[] = {
        {"another table read", link("Cardholders"), ""},
        {"records of a command on a missing table",
         [](clsZDOSession& s) {
             return s.executeCommand(3, QStringLiteral("select * from [Nowhere]"), {}, {}, true);
         },
         "Nowhere"},
        {"a command that runs",
         [](clsZDOSession& s) {
             return s.executeCommand(3, QStringLiteral("update [Cardholders] set [DeptID] = 1"), {}, {}, false);
         },
         ""},
        {"a command on a missing table",
         [](clsZDOSession& s) {
             return s.executeCommand(3, QStringLiteral("insert into [Nowhere] values (1)"), {}, {}, false);
         },
         "Nowhere"},
        {"records of a command",
         [](clsZDOSession& s) {
             return s.executeCommand(3, QStringLiteral("select count(*) as n from [Cardholders]"), {}, {}, true);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A table the session has read and another program then drops: the
        // session's next read of it fails on the engine.
        {
            ado::Connection other;
            ASSERT_TRUE(other.open(QStringLiteral("Data Source=") + path));
            run(other, QStringLiteral("CREATE TABLE \"Employees\" (\"Name\" TEXT)"));
        }
        auto s = openSession(path, QStringLiteral("Employees"));
        ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
        {
            ado::Connection other;
            ASSERT_TRUE(other.open(QStringLiteral("Data Source=") + path));
            run(other, QStringLiteral("DROP TABLE \"Employees\""));
        }
        ASSERT_TRUE(link("Cardholders")(*s));
        // The read fails, and nobody reads its reason.
        ASSERT_FALSE(link("Employees")(*s));
        ASSERT_TRUE(s->peekErrorMessage().contains(QStringLiteral("Employees"))) << s->peekErrorMessage().toStdString();
        const bool done = c.operation(*s);
        const QString error = s->readErrorMessage();
        EXPECT_EQ(done, *c.reason == 0);
        EXPECT_FALSE(error.contains(QStringLiteral("Employees"))) << error.toStdString();
        if (*c.reason)
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.reason))) << error.toStdString();
        else
            EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
}
