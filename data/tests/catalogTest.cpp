// The catalog and schema over real sources: an SQLite file (tables, views,
// keys, edits with their events) and the file sources read into memory (a
// CSV described by schema.ini, a dBASE table, an Excel workbook).
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/infZDOSchemaEvents.h"
#include "data/sources/clsTextSchema.h"
#include "data/sources/clsZDOSourceConnection.h"
#include "data/sources/modZDOFileImport.h"
#include "data/sources/modZDOSourceOpen.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/runtime/rtVariant.h"
#include "data/tests/catalogTestSupport.h"
#include "data/tests/dataTestPrint.h"
#include "testsupport/builtLanguage.h"
#include "testsupport/tempPostgres.h"
#include "texts/clsRecordingMessageBox.h"

#include "core/collections/clsBoxList.h"
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <shapefil.h>

using catalogTest::describe;
using catalogTest::tableNames;

namespace {

void run(const QString& path, const QStringList& statements)
{
    ado::Connection c;
    ASSERT_TRUE(c.open(QStringLiteral("Data Source=\"%1\";Create=True").arg(path))) << c.lastError().toStdString();
    for (const QString& sql : statements) {
        ado::Command cmd(std::shared_ptr<ado::Connection>(&c, [](ado::Connection*) {}), sql);
        ASSERT_TRUE(cmd.execute()) << sql.toStdString() << cmd.lastError().toStdString();
    }
}

struct Opened {
    clsZDOSourceConnection connection;
    clsZDOXCatalog* catalog() { return connection.getSchema()->getCatalog(); }
};

std::unique_ptr<Opened> openSource(int32_t type, const QString& settings)
{
    auto o = std::make_unique<Opened>();
    clsZDOAddress a;
    a.setDBType(type);
    a.setConnectionSettings(settings);
    o->connection.setAddress(a);
    EXPECT_TRUE(o->connection.open()) << o->connection.lastError().toStdString();
    EXPECT_EQ(o->catalog()->peekErrorMessage(), QString());
    return o;
}

// Records what the schema passes up to its connection.
struct EventLog : infZDOSchemaEvents {
    clsZDOSourceConnection* owner = nullptr;
    QStringList events;
    infZDOConnection* eveGetActiveConnection() override { return owner; }
    void eveModified() override { events << QStringLiteral("modified"); }
    void eveError(const QString& m) override { events << QStringLiteral("error ") + m; }
    void eveFree() override { events << QStringLiteral("free"); }
    void eveTableAdded(const QString& t) override { events << QStringLiteral("added ") + t; }
    void eveTableRenamed(const QString& a, const QString& b) override { events << QStringLiteral("renamed %1 %2").arg(a, b); }
    void eveTableDeleted(const QString& t) override { events << QStringLiteral("deleted ") + t; }
    void eveColumnAdded(const QString& t, const QString& c) override { events << QStringLiteral("column added %1.%2").arg(t, c); }
    void eveColumnRenamed(const QString& t, const QString& a, const QString& b) override
    {
        events << QStringLiteral("column renamed %1.%2 %3").arg(t, a, b);
    }
    void eveColumnDeleted(const QString& t, const QString& c) override { events << QStringLiteral("column deleted %1.%2").arg(t, c); }
};

class SQLiteCatalog : public ::testing::Test {
protected:
    void SetUp() override
    {
        path = dir.filePath(QStringLiteral("cards.db"));
        run(path, {QStringLiteral("CREATE TABLE Departments (Code VARCHAR(8) PRIMARY KEY, Title TEXT NOT NULL)"),
                   QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY AUTOINCREMENT, \"First Name\" "
                                  "VARCHAR(30), Photo BLOB, Born DATE, Salary NUMERIC, Active BOOLEAN, Dept VARCHAR(8) "
                                  "REFERENCES Departments(Code), Tag UUID)"),
                   QStringLiteral("CREATE VIEW Active AS SELECT ID, \"First Name\" FROM Cardholders WHERE Active")});
        source = openSource(1, path);
    }

    QTemporaryDir dir;
    QString path;
    std::unique_ptr<Opened> source;
};

} // namespace

TEST_F(SQLiteCatalog, ListsTablesViewsColumnsAndKeys)
{
    clsZDOXCatalog* catalog = source->catalog();
    EXPECT_EQ(tableNames(catalog), (QStringList{"Departments:0", "Cardholders:0", "Active:1"}));
    EXPECT_EQ(source->connection.getSchema()->getIdentifierPrefix(), QStringLiteral("\""));
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("Cardholders"), 0)),
              (QStringList{"ID 3/0 k1 auto", "First Name 202/30 k0", "Photo 205/0 k0", "Born 133/0 k0",
                           "Salary 131/0 k0", "Active 11/0 k0", "Dept 202/8 k2", "Tag -1/0 k0"}));
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("Active"), 1)),
              (QStringList{"ID 3/0 k0", "First Name 202/30 k0"}));
    // The same table in another case gives the cached list itself.
    const auto first = catalog->getZDOXColumnList(QStringLiteral("Departments"), 0);
    EXPECT_EQ(catalog->getZDOXColumnList(QStringLiteral("DEPARTMENTS"), 0), first);
    EXPECT_NE(catalog->getZDOXColumnList(QStringLiteral("Departments"), 1), first);
    EXPECT_EQ(catalog->getZDOXColumnList(QStringLiteral("Departments"), 3), nullptr);

    clsZDOSchema* schema = source->connection.getSchema();
    EXPECT_EQ(schema->getTableTypeCategory(QStringLiteral("active")), 1);
    EXPECT_EQ(schema->getTableTypeCategory(QStringLiteral("   ")), 0);
    EXPECT_TRUE(schema->doesTableExist(QStringLiteral("cardholders")));
    EXPECT_FALSE(schema->isTableAJoin(QStringLiteral("$")));
    const auto prefixed = schema->getZDOXColumnList(QStringLiteral("Departments"), true);
    EXPECT_EQ(prefixed->getColumnNames(), (QStringList{"Departments.Code", "Departments.Title"}));
    EXPECT_EQ(first->getColumnNames(), (QStringList{"Code", "Title"}));

    clsBoxList box = catalog->listTableNames(QStringLiteral("departments"), true);
    ASSERT_EQ(box.count(), 3);
    EXPECT_EQ(box.entries()[2].text, QStringLiteral("View: Active"));
    EXPECT_EQ(box.currentText(), QStringLiteral("Table: Departments"));
    EXPECT_EQ(box.entries()[2].data.toInt(), 1);
    box = schema->listTablesForCategory(1, QString());
    EXPECT_EQ(box.count(), 1);
    EXPECT_EQ(box.currentText(), QStringLiteral("Active"));
}

TEST_F(SQLiteCatalog, EditsBecomeStatementsAndRaiseTheirEvents)
{
    EventLog log;
    log.owner = &source->connection;
    clsZDOSchema* schema = source->connection.getSchema();
    schema->setEventSink(&log);
    clsZDOXCatalog* catalog = schema->getCatalog();

    clsZDOXColumnList cols;
    clsZDOXColumn id;
    id.setColumnName(QStringLiteral("VisitID"));
    id.setColumnType(3);
    id.setIsAutoNumber(true);
    id.setKeyType(1);
    cols.addColumn(&id);
    clsZDOXColumn name;
    name.setColumnName(QStringLiteral("Visitor Name"));
    name.setColumnType(202);
    name.setColumnSize(40);
    cols.addColumn(&name);
    ASSERT_TRUE(catalog->addTable(QStringLiteral("  Visits  "), cols));
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("Visits"), 0)),
              (QStringList{"VisitID 3/0 k1 auto", "Visitor Name 202/40 k0"}));

    // A table announced without columns is made with its first column.
    ASSERT_TRUE(catalog->addTable(QStringLiteral("Badges")));
    EXPECT_TRUE(tableNames(catalog).contains(QStringLiteral("Badges:0")));
    clsZDOXColumn number;
    number.setColumnName(QStringLiteral("Number"));
    number.setColumnType(2);
    ASSERT_TRUE(catalog->addColumn(QStringLiteral("Badges"), number));
    EXPECT_EQ(number.getColumnType(), 2);
    clsZDOXColumn note;
    note.setColumnName(QStringLiteral("Note"));
    note.setColumnType(203);
    ASSERT_TRUE(catalog->addColumn(QStringLiteral("Badges"), note));
    ASSERT_TRUE(catalog->editColumn(QStringLiteral("Note"), QStringLiteral("Remark"), QStringLiteral("Badges")));
    ASSERT_TRUE(catalog->deleteColumn(QStringLiteral("Remark"), QStringLiteral("Badges")));
    ASSERT_TRUE(catalog->editTable(QStringLiteral("Badges"), QStringLiteral("Passes")));
    ASSERT_TRUE(catalog->deleteTable(QStringLiteral("Passes")));
    EXPECT_FALSE(catalog->editColumn(QStringLiteral("a"), QStringLiteral("b"), QString()));
    EXPECT_FALSE(catalog->addTable(QStringLiteral("   ")));
    EXPECT_EQ(log.events,
              (QStringList{"free", "added Visits", "free", "added Badges", "free", "column added Badges.Number", "free",
                           "column added Badges.Note", "free", "column renamed Badges.Note Remark", "free",
                           "column deleted Badges.Remark", "free", "renamed Badges Passes", "free", "deleted Passes"}));

    // A failed edit reports the engine's message and keeps the caches.
    log.events.clear();
    const auto before = catalog->getZDOXTableList();
    EXPECT_FALSE(catalog->editTable(QStringLiteral("Missing"), QStringLiteral("Other")));
    ASSERT_EQ(log.events.size(), 2);
    EXPECT_EQ(log.events[0], QStringLiteral("free"));
    EXPECT_TRUE(log.events[1].startsWith(QLatin1String("error ")));
    EXPECT_FALSE(catalog->peekErrorMessage().isEmpty());
    EXPECT_EQ(catalog->getZDOXTableList(), before);
    EXPECT_FALSE(catalog->readErrorMessage().isEmpty());
    EXPECT_TRUE(catalog->readErrorMessage().isEmpty());
    schema->setEventSink(&source->connection);
}

TEST_F(SQLiteCatalog, SynchronisingTwiceRaisesModifiedOnce)
{
    EventLog log;
    log.owner = &source->connection;
    clsZDOSchema schema;
    schema.setEventSink(&log);
    EXPECT_TRUE(schema.synchronize());
    EXPECT_TRUE(schema.synchronize());
    EXPECT_EQ(log.events, (QStringList{"modified"}));
    clsZDOSchema copy;
    copy.readObject(schema.writeObject());
    EXPECT_EQ(copy.getIdentifierPrefix(), QString());
    clsZDOSchema unowned;
    EXPECT_FALSE(unowned.synchronize());
    EXPECT_FALSE(unowned.getCatalog()->containsTables());
    EXPECT_FALSE(unowned.getCatalog()->addTable(QStringLiteral("X")));
}

TEST(FileSourceCatalog, CsvDescribedBySchemaIni)
{
    QTemporaryDir dir;
    QFile csv(dir.filePath(QStringLiteral("people.csv")));
    csv.open(QIODevice::WriteOnly);
    csv.write("Name;Age;Joined\r\n\"Smith; John\";42;05.03.2024\r\n\"O\"\"Hara\";;01.01.2020\r\n");
    csv.close();
    QFile ini(dir.filePath(QStringLiteral("schema.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[people.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\nDateTimeFormat=dd.MM.yyyy\r\n"
              "Col1=Name Text Width 30\r\nCol2=Age Long\r\nCol3=Joined DateTime\r\n");
    ini.close();
    auto source = openSource(3, csv.fileName());
    clsZDOXCatalog* catalog = source->catalog();
    EXPECT_EQ(tableNames(catalog), (QStringList{"people.csv:0"}));
    EXPECT_EQ(describe(catalog->getZDOXColumnList(QStringLiteral("people.csv"), 0)),
              (QStringList{"Name 203/0 k0", "Age 3/0 k0", "Joined 135/0 k0"}));
    ado::Command cmd(source->connection.getAdoConnection(), QStringLiteral("SELECT Name, Age, Joined FROM \"people.csv\""));
    ado::QueryResult r;
    ASSERT_TRUE(cmd.executeQuery(r));
    ASSERT_EQ(r.rows.size(), 2);
    EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("Smith; John"));
    EXPECT_EQ(r.rows[0][1].toInt(), 42);
    EXPECT_EQ(r.rows[1][0].toString(), QStringLiteral("O\"Hara"));
    EXPECT_TRUE(r.rows[1][1].isNull() || r.rows[1][1].userType() != QMetaType::Int);
    EXPECT_TRUE(r.rows[0][2].toString().startsWith(QLatin1String("2024-03-05")));
    // The structure of a file read into memory is not edited.
    EXPECT_FALSE(catalog->addTable(QStringLiteral("Other")));
}

TEST(FileSourceCatalog, DbaseTable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("PEOPLE.dbf"));
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
    ASSERT_TRUE(h);
    DBFAddField(h, "NAME", FTString, 20, 0);
    DBFAddField(h, "AGE", FTInteger, 3, 0);
    DBFAddField(h, "ACTIVE", FTLogical, 1, 0);
    DBFWriteStringAttribute(h, 0, 0, "Ana");
    DBFWriteIntegerAttribute(h, 0, 1, 31);
    DBFWriteLogicalAttribute(h, 0, 2, 'T');
    DBFWriteStringAttribute(h, 1, 0, "Bo");
    DBFWriteNULLAttribute(h, 1, 1);
    DBFWriteLogicalAttribute(h, 1, 2, 'F');
    DBFClose(h);
    auto source = openSource(4, QStringLiteral("2\t") + path);
    EXPECT_EQ(tableNames(source->catalog()), (QStringList{"PEOPLE:0"}));
    EXPECT_EQ(describe(source->catalog()->getZDOXColumnList(QStringLiteral("PEOPLE"), 0)),
              (QStringList{"NAME 202/20 k0", "AGE 3/0 k0", "ACTIVE 11/0 k0"}));
    ado::Command cmd(source->connection.getAdoConnection(), QStringLiteral("SELECT NAME, AGE FROM PEOPLE WHERE ACTIVE"));
    ado::QueryResult r;
    ASSERT_TRUE(cmd.executeQuery(r));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("Ana"));
    EXPECT_EQ(r.rows[0][1].toInt(), 31);

    // A name over 8 characters is refused with the dBASE advice.
    const QString longName = dir.filePath(QStringLiteral("CARDHOLDR.dbf"));
    ASSERT_TRUE(QFile::copy(path, longName));
    auto refused = openSource(4, longName);
    EXPECT_TRUE(tableNames(refused->catalog()).isEmpty());
    EXPECT_TRUE(refused->catalog()->peekErrorMessage().contains(QLatin1String("CARDHOLDR")));
}

namespace {

// A table of an ID, a character field and a memo field, with the version
// byte of the dBASE or FoxPro kind that owns the memo file beside it.
QString writeMemoTable(const QString& dir, const char* name, quint8 version, const char* firstPointer)
{
    const QString path = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".dbf"));
    DBFHandle h = DBFCreateEx(QFile::encodeName(path).constData(), "LDID/87");
    DBFAddField(h, "ID", FTInteger, 3, 0);
    DBFAddField(h, "NAME", FTString, 10, 0);
    DBFAddNativeFieldType(h, "NOTES", 'M', 10, 0);
    DBFWriteIntegerAttribute(h, 0, 0, 1);
    DBFWriteStringAttribute(h, 0, 1, "  Ana");
    DBFWriteStringAttribute(h, 0, 2, firstPointer);
    DBFWriteIntegerAttribute(h, 1, 0, 2);
    DBFWriteStringAttribute(h, 1, 1, "Bo");
    DBFWriteStringAttribute(h, 1, 2, "");
    DBFClose(h);
    QFile f(path);
    f.open(QIODevice::ReadWrite);
    f.write(reinterpret_cast<const char*>(&version), 1);
    return path;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray block(QByteArray head, int size)
{
    head.resize(size, '\0');
    return head;
}

QByteArray be32(quint32 v)
{
    const char b[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(b, 4);
}

QByteArray le32(quint32 v)
{
    const char b[] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    return QByteArray(b, 4);
}

// Where a file source is read: an in-memory SQLite database, as the
// programs read it, and the PostgreSQL server when one is given.
std::vector<std::shared_ptr<ado::Connection>> importTargets(TempPostgres* server)
{
    std::vector<std::shared_ptr<ado::Connection>> targets{std::make_shared<ado::Connection>()};
    EXPECT_TRUE(targets[0]->open(QStringLiteral("Data Source=:memory:")));
    if (server) {
        targets.push_back(std::make_shared<ado::Connection>());
        EXPECT_TRUE(targets[1]->open(server->connectionString())) << targets[1]->lastError().toStdString();
    }
    return targets;
}

QList<QVariantList> readBack(ado::Connection& c, const QString& table)
{
    ado::QueryResult r;
    ado::Command cmd(std::shared_ptr<ado::Connection>(&c, [](ado::Connection*) {}),
                     QStringLiteral("SELECT \"NAME\", \"NOTES\" FROM \"%1\" ORDER BY \"ID\"").arg(table));
    EXPECT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString();
    return r.rows;
}

} // namespace

// Memo fields read their text from the memo file of each kind; character
// fields keep the blanks they begin with. Read into SQLite and, the same
// rows, into PostgreSQL.
TEST(FileSourceCatalog, DbaseMemosAndLeadingBlanks)
{
    QTemporaryDir dir;
    struct Case {
        const char* table;
        quint8 version;
        const char* pointer;
        const char* memoName;
        QByteArray memo;
    };
    const Case cases[] = {
        {"THREE", 0x83, "1", "THREE.DBT", block(le32(3), 512) + block("First note\r\nline two\x1A\x1A", 512)},
        {"FOUR", 0x8B, "1", "four.dbt",
         block(le32(2) + QByteArray(16, '\0') + QByteArray("\x00\x02", 2), 512) + QByteArray("\xFF\xFF\x08\x00", 4)
             + le32(8 + 10) + "First note"},
        {"FOX", 0xF5, "8", "FOX.fpt",
         block(be32(9) + QByteArray("\x00\x00\x00\x40", 4), 512) + be32(1) + be32(10) + "First note"},
    };
    TempPostgres pg;
    QString why;
    const bool withServer = pg.start(&why);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.table);
        const QString path = writeMemoTable(dir.path(), k.table, k.version, k.pointer);
        writeFile(dir.filePath(QString::fromLatin1(k.memoName)), k.memo);
        for (const auto& target : importTargets(withServer ? &pg : nullptr)) {
            QString error;
            ASSERT_TRUE(modZDOFileImport::importDbfFile(path, *target, &error)) << error.toStdString();
            const QList<QVariantList> rows = readBack(*target, QString::fromLatin1(k.table));
            ASSERT_EQ(rows.size(), 2);
            EXPECT_EQ(rows[0][0].toString(), QStringLiteral("  Ana"));
            EXPECT_TRUE(rows[0][1].toString().startsWith(QLatin1String("First note"))) << rows[0][1].toString().toStdString();
            EXPECT_EQ(rows[1][0].toString(), QStringLiteral("Bo"));
            EXPECT_TRUE(rt::isNull(rows[1][1]));
        }
    }
    EXPECT_TRUE(withServer) << why.toStdString();
}

// A header whose counts the file cannot hold, a memo that points past its
// file and a missing memo file are refused by name at once.
TEST(FileSourceCatalog, DamagedDbaseFilesAreRefused)
{
    QTemporaryDir dir;
    const QString many = writeMemoTable(dir.path(), "MANY", 0x83, "");
    {
        QFile f(many);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(4);
        f.write(le32(2147483647));
    }
    const QString past = writeMemoTable(dir.path(), "PAST", 0x83, "40");
    writeFile(dir.filePath(QStringLiteral("PAST.dbt")), block(le32(2), 512) + block("x\x1A", 512));
    const QString lost = writeMemoTable(dir.path(), "LOST", 0xF5, "8");
    struct Case {
        QString path;
        const char* words;
        const char* names;
    };
    // Two fields of one name would shift every later value a column on.
    const QString twice = dir.filePath(QStringLiteral("TWICE.dbf"));
    {
        DBFHandle h = DBFCreateEx(QFile::encodeName(twice).constData(), "LDID/87");
        ASSERT_TRUE(h);
        DBFAddField(h, "NAME", FTString, 20, 0);
        DBFAddField(h, "name", FTInteger, 3, 0);
        DBFWriteStringAttribute(h, 0, 0, "Ana");
        DBFWriteIntegerAttribute(h, 0, 1, 31);
        DBFClose(h);
    }
    const Case cases[] = {{many, "is damaged", "MANY.dbf"},
                          {past, "is damaged", "PAST.dbt"},
                          {lost, "cannot be read", "LOST.fpt"},
                          {twice, "is damaged", "TWICE.dbf"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.names);
        ado::Connection c;
        ASSERT_TRUE(c.open(QStringLiteral("Data Source=:memory:")));
        QString error;
        EXPECT_FALSE(modZDOFileImport::importDbfFile(k.path, c, &error));
        EXPECT_TRUE(error.contains(QLatin1String(k.words))) << error.toStdString();
        EXPECT_TRUE(error.contains(QLatin1String(k.names))) << error.toStdString();
    }
}

namespace {

QStringList firstColumn(ado::Connection& c, const QString& sql)
{
    ado::QueryResult r;
    ado::Command cmd(std::shared_ptr<ado::Connection>(&c, [](ado::Connection*) {}), sql);
    EXPECT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString() << " " << sql.toStdString();
    QStringList out;
    for (const QVariantList& row : r.rows)
        out << (rt::isNull(row.value(0)) ? QStringLiteral("null") : row.value(0).toString());
    return out;
}

// The rows of the query, each its values joined by "|" ("null" for NULL),
// with the result's column names in *names and its types in *types.
QStringList rowTexts(ado::Connection& c, const QString& sql, QStringList* names = nullptr,
                     QList<int>* types = nullptr)
{
    ado::QueryResult r;
    ado::Command cmd(std::shared_ptr<ado::Connection>(&c, [](ado::Connection*) {}), sql);
    EXPECT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString() << " " << sql.toStdString();
    for (const ado::FieldInfo& f : r.fields)
        if (names)
            *names << f.name;
    QStringList rows;
    for (const QVariantList& row : r.rows) {
        QStringList cells;
        for (const QVariant& v : row) {
            cells << (rt::isNull(v) ? QStringLiteral("null") : v.toString());
            if (types && rows.isEmpty())
                *types << v.typeId();
        }
        rows << cells.join(u'|');
    }
    return rows;
}

} // namespace

// Fields that schema.ini gives no column entry take the type of the values
// in the first MaxScanRows rows (every row for 0), so numbers sort and
// filter as numbers; a value past the scanned rows that does not fit its
// column's type reads as null. Read into SQLite and into PostgreSQL.
TEST(FileSourceCatalog, CsvFieldsWithoutEntriesTakeTheTypeOfTheirRows)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.csv"));
    writeFile(path, "Name,Badge,Score,Since,Code\r\nAna,9,1.5,2024-03-05,7\r\nBo,100,2,2020-01-01,8\r\n"
                    "Cy,10,-3.25,2019-06-30,X1\r\nDi,,,,\r\n");
    TempPostgres pg;
    QString why;
    const bool withServer = pg.start(&why);
    struct Case {
        const char* scanRows;
        QStringList types;
        QStringList codes;
    };
    const Case cases[] = {
        {"2", {"Name 203/0 k0", "Badge 3/0 k0", "Score 5/0 k0", "Since 135/0 k0", "Code 3/0 k0"}, {"7", "8", "null", "null"}},
        {"0", {"Name 203/0 k0", "Badge 3/0 k0", "Score 5/0 k0", "Since 135/0 k0", "Code 203/0 k0"}, {"7", "8", "X1", "null"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scanRows);
        writeFile(dir.filePath(QStringLiteral("schema.ini")),
                  QByteArray("[cards.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nMaxScanRows=") + k.scanRows
                      + "\r\n");
        auto source = openSource(3, path);
        EXPECT_EQ(describe(source->catalog()->getZDOXColumnList(QStringLiteral("cards.csv"), 0)), k.types);
        for (const auto& target : importTargets(withServer ? &pg : nullptr)) {
            QString error;
            ASSERT_TRUE(modZDOFileImport::importTextFile(path, *target, &error)) << error.toStdString();
            EXPECT_EQ(firstColumn(*target, QStringLiteral("SELECT \"Name\" FROM \"cards.csv\" WHERE \"Badge\" IS NOT NULL "
                                                          "ORDER BY \"Badge\"")),
                      (QStringList{"Ana", "Cy", "Bo"}));
            EXPECT_EQ(firstColumn(*target, QStringLiteral("SELECT \"Name\" FROM \"cards.csv\" WHERE \"Score\" > 1.25 "
                                                          "ORDER BY \"Name\"")),
                      (QStringList{"Ana", "Bo"}));
            EXPECT_EQ(firstColumn(*target, QStringLiteral("SELECT \"Code\" FROM \"cards.csv\" ORDER BY \"Name\"")), k.codes);
            ado::Command(target, QStringLiteral("DROP TABLE \"cards.csv\"")).execute();
        }
    }
    EXPECT_TRUE(withServer) << why.toStdString();
}

// Auto Scan types the fields from the records the import types them from
// and reads no further: a field that appears only after the first
// MaxScanRows records is not listed (every record is read for 0).
TEST(FileSourceCatalog, CsvScanReadsOnlyTheRecordsItTypesFrom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.csv"));
    writeFile(path, "Name,Badge\r\nAna,9\r\nBo,100\r\nCy,X1,late\r\n");
    struct Case {
        const char* scanRows;
        QStringList names;
        int32_t badgeType;
    };
    const Case cases[] = {
        {"2", {"Name", "Badge"}, 3},
        {"0", {"Name", "Badge", "F3"}, 202},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.scanRows);
        writeFile(dir.filePath(QStringLiteral("schema.ini")),
                  QByteArray("[cards.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nMaxScanRows=") + k.scanRows
                      + "\r\n");
        clsZDOXColumnList found;
        QString error;
        ASSERT_TRUE(modZDOFileImport::scanTextFileColumns(path, found, &error)) << error.toStdString();
        QStringList names;
        for (int32_t i = 1; i <= found.getNumberOfColumns(); ++i)
            names << found.getColumnAtIndex(i)->getColumnName();
        EXPECT_EQ(names, k.names);
        EXPECT_EQ(found.getColumnAtIndex(2)->getColumnType(), k.badgeType);
    }
}

// Past the records it types the fields from, a record with more fields
// than any before adds text columns at the end (twice here, the second
// time two at once), a quoted field holding the delimiter or a doubled
// quote counting once; the values of every record are kept, the records
// before holding NULL in the added columns.
TEST(FileSourceCatalog, CsvImportCountsTheFieldsOfTheRecordsPastThoseItTypesFrom)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.csv"));
    writeFile(path, "Name,Badge\r\nAna,9\r\nBo,100\r\nCy,X1,late\r\n\"Di, \"\"Jr\"\"\",7,\"a,b\"\r\nEd,8\r\n"
                    "Fa,1,,\"x,y\",12\r\n");
    writeFile(dir.filePath(QStringLiteral("schema.ini")),
              "[cards.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nMaxScanRows=2\r\n");
    ado::Connection c;
    ASSERT_TRUE(c.open(QStringLiteral("Data Source=:memory:")));
    QString error;
    ASSERT_TRUE(modZDOFileImport::importTextFile(path, c, &error)) << error.toStdString();
    QStringList names;
    const QStringList rows = rowTexts(c, QStringLiteral("SELECT * FROM \"cards.csv\" ORDER BY \"Name\""), &names);
    EXPECT_EQ(names, (QStringList{"Name", "Badge", "F3", "F4", "F5"}));
    EXPECT_EQ(rows, (QStringList{"Ana|9|null|null|null", "Bo|100|null|null|null", "Cy|null|late|null|null",
                                 "Di, \"Jr\"|7|a,b|null|null", "Ed|8|null|null|null", "Fa|1|null|x,y|12"}));
}

// A schema.ini of thousands of column entries is read whole; a file of
// more columns than the engine holds is refused with its words.
TEST(FileSourceCatalog, ManyColumnEntriesAreReadAndTooManyRefused)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.csv"));
    QByteArray ini("[wide.csv]\r\nColNameHeader=False\r\nFormat=CSVDelimited\r\n");
    for (int i = 1; i <= 10000; ++i)
        ini += "Col" + QByteArray::number(i) + "=F" + QByteArray::number(i) + " Long\r\n";
    ini += "col7=Again Text\r\nCol10001=f1 Text\r\n";
    writeFile(dir.filePath(QStringLiteral("schema.ini")), ini);
    writeFile(path, "1,2,3\r\n");
    clsTextSchema schema;
    schema.readSchema(path);
    ASSERT_EQ(schema.getColumnList()->getNumberOfColumns(), 10000);
    EXPECT_EQ(schema.getColumnList()->getColumnAtIndex(7)->getColumnName(), QStringLiteral("F7"));
    EXPECT_EQ(schema.getColumnList()->getColumnAtIndex(10000)->getColumnName(), QStringLiteral("F10000"));
    ado::Connection c;
    ASSERT_TRUE(c.open(QStringLiteral("Data Source=:memory:")));
    QString error;
    EXPECT_FALSE(modZDOFileImport::importTextFile(path, c, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FileSourceCatalog, ExcelWorkbook)
{
    const QString fixture = QStringLiteral(QUILLORY_DATA_FIXTURES "/people.xls");
    auto source = openSource(2, QStringLiteral("5\t") + fixture);
    EXPECT_EQ(tableNames(source->catalog()), (QStringList{"People$:0"}));
    EXPECT_EQ(describe(source->catalog()->getZDOXColumnList(QStringLiteral("People$"), 0)),
              (QStringList{"Name 203/0 k0", "Badge 5/0 k0", "Issued 135/0 k0"}));
    ado::Command cmd(source->connection.getAdoConnection(),
                     QStringLiteral("SELECT Name FROM \"People$\" WHERE Badge = 1003"));
    ado::QueryResult r;
    ASSERT_TRUE(cmd.executeQuery(r));
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0][0].toString(), QStringLiteral("Zoë Ødegård"));
}

// A workbook's date and time cells are kept as a text file's are: a cell
// at midnight as its date alone, one with a time as date and time.
TEST(FileSourceCatalog, WorkbookDateCellsAreStoredInTheFormFiltersCompare)
{
    QByteArray sheets;
    {
        QDataStream out(&sheets, QIODevice::WriteOnly);
        out.setVersion(QDataStream::Qt_6_0);
        out << true << QStringLiteral("Visits") << quint32(4) << quint16(2);
        const auto text = [&](const char* t) { out << quint8(3) << QString::fromLatin1(t); };
        const auto stamp = [&](const char* t) { out << quint8(5) << QString::fromLatin1(t); };
        text("Name");
        text("When");
        text("Ann");
        stamp("2024-03-01 00:00:00");
        text("Cy");
        stamp("2024-03-01 10:30:00");
        text("Di");
        out << quint8(4) << QStringLiteral("2024-03-02");
        out << false;
    }
    ado::Connection target;
    ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
    QString error;
    ASSERT_TRUE(modZDOFileImport::importDecodedSheets(sheets, QStringLiteral("visits.xls"), target, &error))
        << error.toStdString();
    EXPECT_EQ(firstColumn(target, QStringLiteral("SELECT \"When\" || ' ' || typeof(\"When\") FROM \"Visits$\"")),
              (QStringList{"2024-03-01 text", "2024-03-01 10:30:00 text", "2024-03-02 text"}));
}

// Workbooks on which FreeXL reads out of bounds, and one cut short: each
// is reported as damaged and the program reading them goes on.
TEST(FileSourceCatalog, DamagedWorkbooksAreReportedNotOpened)
{
    QTemporaryDir dir;
    const QString cut = dir.filePath(QStringLiteral("cut.xls"));
    {
        QFile whole(QStringLiteral(QUILLORY_DATA_FIXTURES "/people.xls"));
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.read(1100));
    }
    for (const QString& path : {QStringLiteral(QUILLORY_DATA_FIXTURES "/damaged-sheet-a.xls"),
                                QStringLiteral(QUILLORY_DATA_FIXTURES "/damaged-sheet-b.xls"), cut}) {
        SCOPED_TRACE(path.toStdString());
        clsZDOSourceConnection c;
        clsZDOAddress a;
        a.setDBType(2);
        a.setConnectionSettings(QStringLiteral("5\t") + path);
        c.setAddress(a);
        EXPECT_FALSE(c.open());
        EXPECT_TRUE(c.lastError().contains(QFileInfo(path).fileName())) << c.lastError().toStdString();
    }
}

TEST(FileSourceCatalog, MissingAndEmptyFilesAreErrors)
{
    modMessageBox::recorder().clear();
    QTemporaryDir dir;
    clsZDOSourceConnection c;
    clsZDOAddress a;
    a.setDBType(3);
    a.setConnectionSettings(dir.filePath(QStringLiteral("none.csv")));
    c.setAddress(a);
    EXPECT_FALSE(c.open());
    EXPECT_TRUE(c.lastError().contains(QLatin1String("none.csv")));

    QFile empty(dir.filePath(QStringLiteral("empty.csv")));
    empty.open(QIODevice::WriteOnly);
    empty.close();
    a.setConnectionSettings(empty.fileName());
    c.setAddress(a);
    EXPECT_FALSE(c.open());
    EXPECT_TRUE(c.lastError().contains(QLatin1String("holds no table"))) << c.lastError().toStdString();
}

TEST(FileSourceCatalog, WindowsPathsAreMappedByRule)
{
    modZDOSourceOpen::setPathMappings({{QStringLiteral("C:\\Cards"), QStringLiteral("/srv/cards")},
                                       {QStringLiteral("C:\\"), QStringLiteral("/mnt/c")}});
    EXPECT_EQ(modZDOSourceOpen::mapPath(QStringLiteral("c:\\cards\\people.csv")), QStringLiteral("/srv/cards/people.csv"));
    EXPECT_EQ(modZDOSourceOpen::mapPath(QStringLiteral("C:\\Other\\a.mdb")), QStringLiteral("/mnt/c/Other/a.mdb"));
    EXPECT_EQ(modZDOSourceOpen::mapPath(QStringLiteral("/home/a.db")), QStringLiteral("/home/a.db"));
    modZDOSourceOpen::setPathMappings({});
}

TEST(FileSourceCatalog, DamagedAccessFileIsReportedNotOpened)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.mdb"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2048, '\x7f'));
    f.close();
    EXPECT_TRUE(modZDOSourceOpen::isJetFile(path));
    clsZDOSourceConnection c;
    clsZDOAddress a;
    a.setDBType(1);
    a.setConnectionSettings(path);
    c.setAddress(a);
    EXPECT_FALSE(c.open());
    EXPECT_TRUE(c.lastError().contains(QLatin1String("old.mdb"))) << c.lastError().toStdString();
}

// Date and time cells of a DateTime column are stored in one form, the
// date alone at midnight and the date and time otherwise (the form a date
// in a filter is compared in), whatever form the cell has and whichever
// DateTimeFormat the file names:
// date-only ISO text (read by its own quick path), the file's own format,
// date and time, a format whose day comes before its month on ISO-looking
// text, impossible dates and blanks. Each row: format, cell, stored text
// and its SQLite type, the same for a second row of the same text.
TEST(FileSourceCatalog, CsvDateCellsAreStoredInTheFormFiltersCompare)
{
    struct Case {
        const char* format;
        const char* cell;
        const char* stored;
    };
    const Case cases[] = {
        {"M/d/yyyy", "2024-03-05", "2024-03-05 text"},
        {"M/d/yyyy", " 2024-12-31 ", "2024-12-31 text"},
        {"M/d/yyyy", "3/5/2024", "2024-03-05 text"},
        {"M/d/yyyy", "2024-03-05 13:45:10", "2024-03-05 13:45:10 text"},
        {"M/d/yyyy", "2024-03-05T13:45", "2024-03-05 13:45:00 text"},
        {"M/d/yyyy", "2024-02-30", "null"},
        {"M/d/yyyy", "2024-3-5", "null"},
        {"M/d/yyyy", "12/31/1999 23:59:59", "1999-12-31 23:59:59 text"},
        {"M/d/yyyy h:mm", "12/31/1999 23:59", "1999-12-31 23:59:00 text"},
        {"M/d/yyyy", "", "null"},
        {"yyyy-MM-dd", "2024-03-05", "2024-03-05 text"},
        {"yyyy-dd-MM", "2024-03-05", "2024-05-03 text"},
        {"yyyy-d-M", "2024-03-05", "2024-05-03 text"},
        {"dd.MM.yyyy", "05.03.2024", "2024-03-05 text"},
        {"dd.MM.yyyy", "2024-03-05", "2024-03-05 text"},
        {"dd.MM.yyyy", "0001-01-01", "0001-01-01 text"},
        {"dd.MM.yyyy", "9999-12-31", "9999-12-31 text"},
        {"dd.MM.yyyy", "2024/03/05", "2024-03-05 text"},
        {"dd.MM.yyyy", "not a date", "null"},
        {"'20'yy-dd-MM", "2024-03-05", "1924-05-03 text"},
        {"HH:mm dd.MM.yyyy", "2024-03-05", "2024-03-05 text"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dates.csv"));
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.format) + " | " + k.cell);
        writeFile(path, QByteArray("Name,Since\r\nAna,") + k.cell + "\r\nBo," + k.cell + "\r\n");
        writeFile(dir.filePath(QStringLiteral("schema.ini")),
                  QByteArray("[dates.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nDateTimeFormat=") + k.format
                      + "\r\nCol1=Name Text Width 30\r\nCol2=Since DateTime\r\n");
        ado::Connection target;
        ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
        QString error;
        ASSERT_TRUE(modZDOFileImport::importTextFile(path, target, &error)) << error.toStdString();
        EXPECT_EQ(firstColumn(target, QStringLiteral("SELECT CASE WHEN \"Since\" IS NULL THEN NULL ELSE \"Since\" || ' ' "
                                                     "|| typeof(\"Since\") END FROM \"dates.csv\""))
                      .join(u'|')
                      .toStdString(),
                  std::string(k.stored) + "|" + k.stored);
    }
}

// A declared date column whose cells the file's pattern cannot read: they
// are stored empty as before, and the import tells the first of them once
// (record, column, text and the pattern), however many there are, on a
// delimited file (cells bound where they lie) and a fixed-length one (rows
// of values). A file whose dates all read tells nothing.
TEST(FileSourceCatalog, DateCellsThePatternCannotReadAreToldOnceByTheirFirstRecord)
{
    struct Case {
        const char* format;
        const char* columns;
        const char* records;
        const char* told;
        const char* stored;
    };
    const Case cases[] = {
        {"CSVDelimited", "Col1=Name Text Width 5\r\nCol2=Since DateTime\r\n",
         "Name,Since\r\nAna,12/25/1961\r\nBo,25/12/1961\r\nCy,25/12/1961\r\nDu,2/31/1961\r\n",
         "Record 2: \"Since\" holds \"25/12/1961\", which cannot be read as a date in the form M/d/yyyy. "
         "It is shown without a date.",
         "1961-12-25|null|null|null"},
        {"FixedLength", "Col1=Name Text Width 5\r\nCol2=Since DateTime Width 10\r\n",
         "Ana  3/5/2024\r\nBo   2/31/1961\r\n",
         "Record 2: \"Since\" holds \"2/31/1961\", which cannot be read as a date in the form M/d/yyyy. "
         "It is shown without a date.",
         "2024-03-05|null"},
        {"CSVDelimited", "Col1=Name Text Width 5\r\nCol2=Since DateTime\r\n",
         "Name,Since\r\nAna,12/25/1961\r\nBo,\r\n", "", "1961-12-25|null"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dates.csv"));
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.format) + " | " + k.records);
        const bool header = QByteArray(k.format) != "FixedLength";
        writeFile(path, k.records);
        writeFile(dir.filePath(QStringLiteral("schema.ini")),
                  QByteArray("[dates.csv]\r\nColNameHeader=") + (header ? "True" : "False") + "\r\nFormat="
                      + k.format + "\r\nDateTimeFormat=M/d/yyyy\r\n" + k.columns);
        ado::Connection target;
        ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
        QString error;
        QString notice;
        ASSERT_TRUE(modZDOFileImport::importTextFileWithNotice(path, target, &error, &notice)) << error.toStdString();
        EXPECT_EQ(notice.toStdString(), k.told);
        EXPECT_EQ(firstColumn(target, QStringLiteral("SELECT CASE WHEN \"Since\" IS NULL THEN 'null' ELSE \"Since\" END "
                                                     "FROM \"dates.csv\""))
                      .join(u'|')
                      .toStdString(),
                  k.stored);
    }
    // Told in the user's language.
    const testfakes::BuiltLanguage french(1);
    writeFile(path, cases[0].records);
    writeFile(dir.filePath(QStringLiteral("schema.ini")),
              QByteArray("[dates.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nDateTimeFormat=M/d/yyyy\r\n")
                  + cases[0].columns);
    ado::Connection target;
    ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
    QString notice;
    ASSERT_TRUE(modZDOFileImport::importTextFileWithNotice(path, target, nullptr, &notice));
    EXPECT_EQ(notice.toStdString(), "Enregistrement 2 : « Since » contient « 25/12/1961 », qui ne peut pas être lu "
                                    "comme une date sous la forme M/d/yyyy. Il est affiché sans date.");
}

// Number and text cells are stored with the type and value they always
// had, whichever way the cell is read: a plain whole number, a signed or
// padded one, one too long to be exact, a decimal, "-0", blanks; a text
// with the delimiter, doubled qualifiers or qualifiers inside it. Each row:
// the column's type in the schema.ini, the cell as the file holds it, and
// the stored value with its SQLite type.
TEST(FileSourceCatalog, CsvNumberAndTextCellsAreStoredAsTheyAlwaysWere)
{
    struct Case {
        const char* type;
        const char* cell;
        const char* stored;
    };
    const Case cases[] = {
        {"Long", "42", "42 integer"},
        {"Long", "-7", "-7 integer"},
        {"Long", "007", "7 integer"},
        {"Long", " 12 ", "12 integer"},
        {"Long", "+5", "5 integer"},
        {"Long", "-0", "0 integer"},
        {"Long", "x1", "null"},
        {"Long", "", "null"},
        {"Double", "3", "3.0 real"},
        {"Double", "-0", "0.0 real"},
        {"Double", "2.5", "2.5 real"},
        {"Double", "1234567890123456", "1.23456789012346e+15 real"},
        {"Double", "1e3", "1000.0 real"},
        {"Text", "Ana", "Ana text"},
        {"Text", "\"Lee, Ana\"", "Lee, Ana text"},
        {"Text", "\"say \"\"hi\"\"\"", "say \"hi\" text"},
        {"Text", "O\"Neil", "O\"Neil text"},
        {"Text", "\"\"", "null"},
        {"Text", "", "null"},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cells.csv"));
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.type) + " | " + k.cell);
        writeFile(path, QByteArray("Name,Cell\r\nAna,") + k.cell + "\r\nBo," + k.cell + "\r\n");
        writeFile(dir.filePath(QStringLiteral("schema.ini")),
                  QByteArray("[cells.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\n"
                             "Col1=Name Text Width 30\r\nCol2=Cell ")
                      + k.type + "\r\n");
        ado::Connection target;
        ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
        QString error;
        ASSERT_TRUE(modZDOFileImport::importTextFile(path, target, &error)) << error.toStdString();
        EXPECT_EQ(firstColumn(target, QStringLiteral("SELECT CASE WHEN \"Cell\" IS NULL THEN NULL ELSE \"Cell\" || ' ' "
                                                     "|| typeof(\"Cell\") END FROM \"cells.csv\""))
                      .join(u'|')
                      .toStdString(),
                  std::string(k.stored) + "|" + k.stored);
    }
}

// A text file is read in pieces of 256 KiB: a record whose doubled
// qualifier, CR LF, quoted line break, closing qualifier or two-byte
// character is cut by a piece's end, or whose first fields end before the
// cut, reads as the same record, and so do the records after it.
TEST(FileSourceCatalog, CsvRecordsCutByTheReadersPiecesReadWhole)
{
    constexpr qsizetype kPiece = 256 * 1024;
    struct Case {
        const char* name;
        QByteArray before; // the record's bytes up to the cut
        QByteArray after;  // its bytes from the cut on
        QString a;
        qint64 b;
    };
    const Case cases[] = {
        {"doubled qualifier", "\"a\"", "\"b\",2\r\n", QStringLiteral("a\"b"), 2},
        {"CR LF", "c,3\r", "\nz,9\r\n", QStringLiteral("c"), 3},
        {"quoted line break", "\"d\r", "\ne\",4\r\n", QStringLiteral("d\r\ne"), 4},
        {"closing qualifier", "\"f\"", ",6\r\n", QStringLiteral("f"), 6},
        {"two-byte character", "\xC3", "\xA9,5\r\n", QStringLiteral("\u00e9"), 5},
        // The record after as long as a piece: the piece the fields were
        // cut from is gone when the record ends.
        {"fields before the cut", "g,", "7\r\nz,9" + QByteArray(kPiece, ' ') + "\r\n", QStringLiteral("g"), 7},
        {"quoted field before the cut", "\"h \"\"i\"\"\",", "8\r\nz,9" + QByteArray(kPiece, ' ') + "\r\n",
         QStringLiteral("h \"i\""), 8},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.csv"));
    writeFile(dir.filePath(QStringLiteral("schema.ini")),
              "[cut.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nCharacterSet=65001\r\n");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A byte-order mark, the header, one padding record, then the
        // record cut at the piece's end and one more.
        const QByteArray head = "\xEF\xBB\xBF" "A,B\r\n";
        const QByteArray padEnd = ",1\r\n";
        const qsizetype pad = kPiece - head.size() - padEnd.size() - k.before.size();
        QByteArray bytes = head + QByteArray(pad, 'x') + padEnd + k.before;
        ASSERT_EQ(bytes.size(), kPiece);
        bytes += k.after;
        if (!k.after.contains("z,9"))
            bytes += "z,9\r\n";
        writeFile(path, bytes);
        ado::Connection target;
        ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
        QString error;
        ASSERT_TRUE(modZDOFileImport::importTextFile(path, target, &error)) << error.toStdString();
        ado::QueryResult r;
        ado::Command cmd(std::shared_ptr<ado::Connection>(&target, [](ado::Connection*) {}),
                         QStringLiteral("SELECT \"A\", \"B\" FROM \"cut.csv\""));
        ASSERT_TRUE(cmd.executeQuery(r)) << cmd.lastError().toStdString();
        ASSERT_EQ(r.rows.size(), 3);
        EXPECT_EQ(r.rows[0][0].toString(), QString(pad, u'x'));
        EXPECT_EQ(r.rows[1][0].toString(), k.a);
        EXPECT_EQ(r.rows[1][1].toLongLong(), k.b);
        EXPECT_EQ(r.rows[2][0].toString(), QStringLiteral("z"));
        EXPECT_EQ(r.rows[2][1].toLongLong(), 9);
    }
}

// Records of every width, one after another: each is stored with its own
// fields only, none of them left over from a longer or wider record before
// it, and empty or missing fields are NULL.
TEST(FileSourceCatalog, CsvRecordsOfChangingWidthsKeepOnlyTheirOwnFields)
{
    QTemporaryDir dir;
    writeFile(dir.filePath(QStringLiteral("schema.ini")),
              "[widths.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\n"
              "Col1=A Text Width 50\r\nCol2=B Text Width 50\r\nCol3=C Text Width 50\r\n");
    const QString path = dir.filePath(QStringLiteral("widths.csv"));
    writeFile(path, "A,B,C\r\n"
                    "a long first value,bb,cc\r\n"
                    "x,,\r\n"
                    ",y\r\n"
                    "\"q, r\",z,a value longer than any before it\r\n"
                    "s\r\n"
                    "t,u,v\r\n");
    ado::Connection target;
    ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
    QString error;
    ASSERT_TRUE(modZDOFileImport::importTextFile(path, target, &error)) << error.toStdString();
    EXPECT_EQ(firstColumn(target, QStringLiteral("SELECT coalesce(\"A\", '-') || '|' || coalesce(\"B\", '-') || '|' "
                                                 "|| coalesce(\"C\", '-') FROM \"widths.csv\" ORDER BY rowid"))
                  .join(u';')
                  .toStdString(),
              "a long first value|bb|cc;x|-|-;-|y|-;q, r|z|a value longer than any before it;s|-|-;t|u|v");
}

// Many records, written several to a statement: every one is stored, in
// the file's order, with its own values, whether the rows fill the
// statements exactly or leave some over, and across a record with one more
// field than those before (the rows before it written before the column is
// added). A record of many fields goes one to a statement. Each case: the
// number of fields, of records, and the record that adds the field.
TEST(FileSourceCatalog, CsvRecordsWrittenSeveralAtOnceKeepTheirOrderAndValues)
{
    struct Case {
        int fields;
        int records;
        int widening;
    };
    const Case cases[] = {{3, 100, 50}, {3, 64, 33}, {600, 5, 3}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.csv"));
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.fields) + " fields, " + std::to_string(k.records) + " records");
        writeFile(dir.filePath(QStringLiteral("schema.ini")),
                  "[many.csv]\r\nColNameHeader=False\r\nFormat=CSVDelimited\r\nMaxScanRows=2\r\n");
        QByteArray text;
        QStringList expected;
        for (int i = 1; i <= k.records; ++i) {
            QStringList cells{QString::number(i)};
            text += QByteArray::number(i);
            for (int c = 1; c < k.fields; ++c) {
                text += ",\"r" + QByteArray::number(i) + " \"\"" + QByteArray::number(c) + "\"\"\"";
                cells << QStringLiteral("r%1 \"%2\"").arg(i).arg(c);
            }
            if (i == k.widening)
                text += ",late";
            cells << (i == k.widening ? QStringLiteral("late") : QStringLiteral("null"));
            text += "\r\n";
            expected << cells.join(u'|');
        }
        writeFile(path, text);
        ado::Connection target;
        ASSERT_TRUE(target.open(QStringLiteral("Data Source=:temporary:")));
        QString error;
        ASSERT_TRUE(modZDOFileImport::importTextFile(path, target, &error)) << error.toStdString();
        QStringList names;
        QList<int> types;
        EXPECT_EQ(rowTexts(target, QStringLiteral("SELECT * FROM \"many.csv\" ORDER BY rowid"), &names, &types),
                  expected);
        ASSERT_EQ(names.size(), k.fields + 1);
        EXPECT_EQ(names.back(), QStringLiteral("F%1").arg(k.fields + 1));
        EXPECT_EQ(types.value(0), QMetaType::LongLong);
    }
}

// A database that fills up part way through a file's rows (the rows are
// written several at a time) fails the import with the engine's words,
// and keeps none of the rows.
TEST(FileSourceCatalog, CsvImportIntoAFullDatabaseFailsAndKeepsNoRow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.csv"));
    QByteArray text = "Name,Note\r\n";
    for (int i = 0; i < 5000; ++i)
        text += "Ana" + QByteArray::number(i) + ",\"a note long enough to fill pages, " + QByteArray::number(i) + "\"\r\n";
    writeFile(path, text);
    ado::Connection target;
    ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
    ado::Command limit(std::shared_ptr<ado::Connection>(&target, [](ado::Connection*) {}),
                       QStringLiteral("PRAGMA max_page_count = 40"));
    ASSERT_TRUE(limit.execute()) << limit.lastError().toStdString();
    QString error;
    EXPECT_FALSE(modZDOFileImport::importTextFile(path, target, &error));
    EXPECT_TRUE(error.contains(QLatin1String("full"))) << error.toStdString();
    EXPECT_EQ(firstColumn(target, QStringLiteral("SELECT count(*) FROM \"full.csv\"")), QStringList{"0"});
}

// A text file's characters are stored as they are, whichever character
// set it is written in: Windows-1252 (the default), Latin-1 by its code
// page, UTF-8 and UTF-16 of either byte order behind their byte-order
// marks; characters of one, two and three UTF-8 bytes in one field.
TEST(FileSourceCatalog, CsvTextsOfEveryCharacterSetAreStoredAsTheirCharacters)
{
    const QString name = QStringLiteral("Zo\u00eb");
    const QString wide = QStringLiteral("\u20ac 5 \u0939 \u201cq\u201d");
    const auto utf16 = [](const QString& t, QStringConverter::Encoding e) {
        return QByteArray(QStringEncoder(e, QStringEncoder::Flag::WriteBom).encode(t));
    };
    const QString text = QStringLiteral("Name,Note\r\n") + name + u',' + wide + QStringLiteral("\r\n");
    struct Case {
        const char* name;
        const char* characterSet;
        QByteArray bytes;
        QString note;
    };
    const Case cases[] = {
        {"Windows-1252", "", "Name,Note\r\nZo\xEB,\x80 5 \x93q\x94\r\n", QStringLiteral("\u20ac 5 \u201cq\u201d")},
        {"Latin-1", "CharacterSet=28591\r\n", "Name,Note\r\nZo\xEB,\xA3 5\r\n", QStringLiteral("\u00a3 5")},
        {"UTF-8", "", "\xEF\xBB\xBF" + text.toUtf8(), wide},
        {"UTF-16LE", "", utf16(text, QStringConverter::Utf16LE), wide},
        {"UTF-16BE", "", utf16(text, QStringConverter::Utf16BE), wide},
    };
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sets.csv"));
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        writeFile(dir.filePath(QStringLiteral("schema.ini")),
                  QByteArray("[sets.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\n") + k.characterSet);
        writeFile(path, k.bytes);
        ado::Connection target;
        ASSERT_TRUE(target.open(QStringLiteral("Data Source=:memory:")));
        QString error;
        ASSERT_TRUE(modZDOFileImport::importTextFile(path, target, &error)) << error.toStdString();
        EXPECT_EQ(rowTexts(target, QStringLiteral("SELECT \"Name\", \"Note\" FROM \"sets.csv\"")),
                  QStringList{name + u'|' + k.note});
    }
}
