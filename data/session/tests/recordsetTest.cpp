// The session's recordset on real engines: walking the rows, criteria
// filters and sorts run by the engine, finding by value, adding, editing
// and deleting records, and two connections editing the same row (the
// second is told, nothing is lost). The same walk runs on a SQLite file and
// on a throwaway PostgreSQL server.
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/filter/modZDOMatch.h"
#include "data/format/modZDOValueFormat.h"
#include "data/modDataRegistration.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "data/session/modZDOMisc.h"
#include "data/session/modZDORecordIdentity.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "data/tests/odbcEnvironment.h"
#include "data/tests/sessionSortSupport.h"
#include "testsupport/tempPostgres.h"
#include "texts/modServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Builds small tables through a plain connection, opens a data session over them, and checks what
// its recordset answers. The tests call setUpServices first, then exec to create the rows, then
// open a session whose linked table and synchronize call load them. Helpers set filters on the
// session's command, and the recordset pointer taken from a session is kept across later
// synchronize calls, so it must stay the same object. The run... functions take a database type
// and connection settings, so the same expectations hold on SQLite, PostgreSQL and, for typed
// values, ODBC. Steps within such a function build on the rows, sort and position left by the
// steps before them.
struct ApprovingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

// Has to run before a session connects: it registers the data classes and installs the prompt that
// sessions may consult. The prompt gives no password and approves a new source, so no test waits
// for a user.
void setUpServices()
{
    modDataRegistration::registerClasses();
    modServices::Service<infZDOConnectPrompt>::install(std::make_shared<ApprovingPrompt>());
}

// Runs the statements in order over a connection of its own and stops at the first that fails. The
// ASSERT macros leave only this function, so after a failure the calling test still goes on, with
// its tables incomplete.
void exec(const QString& connectionString, const QStringList& statements)
{
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(connectionString)) << c->lastError().toStdString();
    for (const QString& sql : statements) {
        ado::Command cmd(c, sql);
        ASSERT_TRUE(cmd.execute()) << cmd.lastError().toStdString() << " " << sql.toStdString();
    }
}

// The four rows get the IDs 1 to 4 in the order written, which later expectations rely on: Smith
// and Jones are in department 1, O'Neil and Smythe in 2, and the dates run from Jones (2019) over
// O'Neil (2020) and Smith (2024) to Smythe (2031). Only the way the key counts up differs between
// the engines.
QStringList cardholderSql(bool postgres)
{
    return {postgres ? QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" SERIAL PRIMARY KEY, \"Last Name\" TEXT, "
                                      "\"DeptID\" INTEGER, \"Issued\" DATE)")
                     : QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" INTEGER PRIMARY KEY AUTOINCREMENT, "
                                      "\"Last Name\" TEXT, \"DeptID\" INTEGER, \"Issued\" DATE)"),
            QStringLiteral("INSERT INTO \"Cardholders\" (\"Last Name\", \"DeptID\", \"Issued\") VALUES "
                           "('Smith', 1, '2024-01-31'), ('O''Neil', 2, '2020-05-05'), ('Smythe', 2, '2031-02-02'), "
                           "('Jones', 1, '2019-01-01')")};
}

// The type and settings must be set before isConnected, and the table linked before synchronize
// loads the rows. A function that returns a value cannot use the ASSERT macros, so a failed step
// is recorded and the session is returned all the same; callers find out more by checking the
// recordset.
std::unique_ptr<clsZDOSession> openSession(int32_t dbType, const QString& settings,
                                           const QString& table = QStringLiteral("Cardholders"))
{
    auto s = std::make_unique<clsZDOSession>();
    s->getAddress()->setDBType(dbType);
    s->getAddress()->setConnectionSettings(settings);
    EXPECT_TRUE(s->isConnected()) << s->peekErrorMessage().toStdString();
    s->getCommand()->setLinkedTable(table);
    EXPECT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    return s;
}

using sessionTest::sortBy;

// Gives null when the session's recordset is of another class, which is why callers assert the
// result before using it. The pointer is not owned by the caller and is used only while the
// session is alive.
clsZDORecordset* rs(const clsZDOSession& s) { return dynamic_cast<clsZDORecordset*>(s.getRecordset()); }

// Walks from the first row and needs both loop conditions: the step off the last row succeeds and
// leaves the recordset past the end, so the result of the move alone would let one row too many
// in. Afterwards no row is current, and a caller that wants one has to move first.
QStringList names(clsZDORecordset* r)
{
    QStringList out;
    for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord())
        out << r->getFieldValue(QStringLiteral("Last Name")).toString();
    return out;
}

// The logical operation ties a criterion to the one after it. With 2 both must hold, as the DeptID
// and Issued pair in runScenario shows; a single or last criterion is given 1 here. The value is
// set as the text typed, whatever the column's type.
clsZDOFilterCriteria criterion(const char* column, int32_t method, const QString& value, int32_t logical)
{
    clsZDOFilterCriteria c;
    c.setColumnName(QString::fromLatin1(column));
    c.setCompareMethod(method);
    c.getColumnValue()->setValue(value);
    c.setLogicalOperation(logical);
    return c;
}

// No criteria switches the filter off by setting both the choice and the option to 0. The session
// keeps one filter object between calls, so the list is cleared before filling; otherwise the
// criteria of an earlier call would still apply. This only updates the command: the callers
// synchronize the session before they rely on the filtered rows.
void setFilter(clsZDOSession& s, std::initializer_list<clsZDOFilterCriteria> criteria)
{
    clsZDOSelectStatement* st = s.getCommand()->getSelectStatement();
    st->getSelectFilterChoice()->setFilterChoice(criteria.size() ? 1 : 0);
    auto* f = dynamic_cast<clsZDOFilter*>(st->getSelectFilterChoice()->getFilterObject());
    ASSERT_NE(f, nullptr);
    f->setFilterOption(criteria.size() ? 1 : 0);
    f->getFilterCriteriaList()->clearCriteriaList();
    for (const auto& c : criteria)
        f->getFilterCriteriaList()->addFilterCriteria(&c);
    s.getCommand()->synchronize();
}

// Walk, filter, sort, find, add, edit, delete and a conflicting edit.
void runScenario(int32_t dbType, const QString& settings)
{
    // One table serves the whole scenario, so its order matters: the sort set midway decides the
    // positions used for finding, editing and deleting, and the rows changed there are the ones
    // the second connection meets at the end.
    auto s = openSession(dbType, settings);
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getRecordCount(), 4);
    EXPECT_TRUE(r->isRecordsetUpdatable());

    // Walking; record 1 is a record like every other.
    EXPECT_TRUE(r->moveToRecord(3));
    EXPECT_EQ(r->getAbsolutePosition(), 3);
    EXPECT_TRUE(r->moveToRecord(1));
    EXPECT_EQ(r->getAbsolutePosition(), 1);
    EXPECT_FALSE(r->moveToRecord(5));
    EXPECT_TRUE(r->moveToLastRecord());
    // Stepping off the last row counts as a successful move and reaches the end; only the next
    // step, from the end itself, fails. The walking loops in these tests depend on that
    // difference.
    EXPECT_TRUE(r->moveToNextRecord());
    EXPECT_TRUE(r->isEOF());
    EXPECT_FALSE(r->moveToNextRecord());

    // Criteria filters run by the engine; a typed value never changes the statement.
    setFilter(*s, {criterion("Last Name", 12, QStringLiteral("Sm"), 1)});
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(names(r), (QStringList{"Smith", "Smythe"}));
    // Put into the statement as it stands, this text would add a condition that is true for the
    // four rows. Compared as a value it equals no last name, so the count must be 0.
    setFilter(*s, {criterion("Last Name", 15, QStringLiteral("x' or '1'='1"), 1)});
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(r->getRecordCount(), 0);
    setFilter(*s, {criterion("DeptID", 2, QStringLiteral("2 or 1=1"), 1)});
    // Two outcomes are accepted for a number column given text that is no number: the synchronize
    // fails, or it succeeds and yields no row. The count is asked only after a success. What must
    // not happen is that rows come back.
    EXPECT_FALSE(s->synchronize(true) && r->getRecordCount() > 0);
    // DeptID 2 holds for O'Neil and Smythe, and a date after 1/1/2025 only for Smythe
    // (2031-02-02). Joined by 2, both must hold and Smythe alone remains; were either enough,
    // O'Neil would be listed as well.
    setFilter(*s, {criterion("DeptID", 2, QStringLiteral("2"), 2), criterion("Issued", 18, QStringLiteral("1/1/2025"), 1)});
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_EQ(names(r), QStringList{"Smythe"});
    // Takes the filter off again, since the sort below is checked on the four rows together.
    setFilter(*s, {});

    // Sorting by criteria.
    sortBy(*s, {{QStringLiteral("DeptID"), 2}, {QStringLiteral("Last Name"), 1}});
    // DeptID runs downward (2) and Last Name upward (1), so department 2 gives O'Neil, Smythe and
    // department 1 then gives Jones, Smith. The finds below count on these positions, 1 to 4.
    EXPECT_EQ(names(r), (QStringList{"O'Neil", "Smythe", "Jones", "Smith"}));

    // Finding by value, from a start position, in either direction.
    EXPECT_TRUE(r->moveToMatchingRecord(QStringLiteral("Last Name"), QStringLiteral("o'neil"), 1, 1, false));
    EXPECT_EQ(r->getAbsolutePosition(), 1);
    // The last argument allows a match anywhere in the text. Without regard to case "MIT" lies in
    // Smith but not in Smythe, so the search from position 1 passes the first three rows and stops
    // at 4.
    EXPECT_TRUE(r->moveToMatchingRecord(QStringLiteral("Last Name"), QStringLiteral("MIT"), 1, 1, true));
    EXPECT_EQ(r->getFieldValue(QStringLiteral("Last Name")).toString(), QStringLiteral("Smith"));
    // Searching backward from 4 passes Smith and Jones, both in department 1, and stops at Smythe
    // in position 2, the nearest match and not the first one in the table.
    EXPECT_TRUE(r->moveToMatchingRecord(QStringLiteral("DeptID"), QStringLiteral("2"), -1, 4, false));
    EXPECT_EQ(r->getAbsolutePosition(), 2);
    EXPECT_TRUE(r->moveToMatchingRecord(QStringLiteral("Issued"), QStringLiteral("1/31/2024"), 1, 1, false));
    EXPECT_EQ(r->getAbsolutePosition(), 4);
    // Text that is no number finds nothing in a number column, and neither does a column the table
    // lacks. Both leave the position at 4, where the date search had put it.
    EXPECT_FALSE(r->moveToMatchingRecord(QStringLiteral("DeptID"), QStringLiteral("1 or 1=1"), 1, 1, false));
    EXPECT_FALSE(r->moveToMatchingRecord(QStringLiteral("Nope"), QStringLiteral("x"), 1, 1, false));
    EXPECT_EQ(r->getAbsolutePosition(), 4);

    // The match of the current record agrees with the engine.
    clsZDOFilter f;
    f.setFilterOption(1);
    // The criterion is held in a variable because the list takes its address. The current record
    // is still Smith at position 4, issued on 2024-01-31, so the filter fits; the first row is
    // O'Neil, issued in 2020, and it does not.
    auto c = criterion("Issued", 17, QStringLiteral("2024-01-31"), 1);
    f.getFilterCriteriaList()->addFilterCriteria(&c);
    EXPECT_TRUE(modZDO::doesFilterApplyToCurrentRecord(&f, r));
    r->moveToFirstRecord();
    EXPECT_FALSE(modZDO::doesFilterApplyToCurrentRecord(&f, r));

    // Add, edit (a column that cannot be written is named), delete.
    clsTokenValuePairList add;
    add.addTokenValuePair(QStringLiteral("Last Name"), QStringLiteral("Adams"));
    add.addTokenValuePair(QStringLiteral("DeptID"), 3);
    ASSERT_TRUE(r->addRecord(&add)) << r->peekErrorMessage().toStdString();
    EXPECT_EQ(r->getRecordCount(), 5);
    // The new record takes its place in the sort at once: department 3 comes before 2 when running
    // downward, so Adams is record 1. The edit below addresses it by that position.
    EXPECT_EQ(names(r), (QStringList{"Adams", "O'Neil", "Smythe", "Jones", "Smith"}));
    clsTokenValuePairList edit;
    edit.addTokenValuePair(QStringLiteral("Last Name"), QStringLiteral("Adams-Lee"));
    edit.addTokenValuePair(QStringLiteral("No Such Column"), 1);
    // A column that cannot be written does not fail the edit: the other values are saved, the call
    // succeeds, and the message names the column left out. A value that does not suit its column,
    // such as "three" for the number below, does fail it.
    ASSERT_TRUE(r->editRecord(1, &edit)) << r->peekErrorMessage().toStdString();
    EXPECT_TRUE(r->readErrorMessage().contains(QStringLiteral("No Such Column")));
    EXPECT_EQ(r->getFieldValue(QStringLiteral("Last Name")).toString(), QStringLiteral("Adams-Lee"));
    clsTokenValuePairList badNumber;
    badNumber.addTokenValuePair(QStringLiteral("DeptID"), QStringLiteral("three"));
    EXPECT_FALSE(r->editRecord(1, &badNumber));
    EXPECT_FALSE(r->readErrorMessage().isEmpty());

    // Positions 1 and 4 are Adams-Lee and Jones in the order before the deletion. They must be
    // resolved against that order: once row 1 is gone, position 4 would be Smith, and the wrong
    // record would be deleted.
    clsSelectionList doomed;
    doomed.addRange(1, 1);
    doomed.addRange(4, 4);
    ASSERT_TRUE(r->deleteRecords(&doomed)) << r->peekErrorMessage().toStdString();
    EXPECT_EQ(names(r), (QStringList{"O'Neil", "Smythe", "Smith"}));

    // Two connections on the same row: the second is told, the first stays.
    auto other = openSession(dbType, settings);
    clsZDORecordset* r2 = rs(*other);
    ASSERT_NE(r2, nullptr);
    ASSERT_TRUE(r2->moveToMatchingRecord(QStringLiteral("Last Name"), QStringLiteral("Smythe"), 1, 1, false));
    // The second session has no sort set, so Smythe need not stand at 2 there as it does in the
    // first. Its place is read after the find and used for the edit.
    const int32_t theirs = r2->getAbsolutePosition();
    clsTokenValuePairList first, second;
    first.addTokenValuePair(QStringLiteral("Last Name"), QStringLiteral("Smythe-First"));
    second.addTokenValuePair(QStringLiteral("Last Name"), QStringLiteral("Smythe-Second"));
    ASSERT_TRUE(r->editRecord(2, &first)) << r->peekErrorMessage().toStdString();
    // The second recordset still holds the row as Smythe, while the first has already saved
    // Smythe-First. The edit must notice that the row changed underneath it and refuse, with a
    // message about another user. Only the requery brings the saved name into view, and the two
    // finds after it prove which edit was kept.
    EXPECT_FALSE(r2->editRecord(theirs, &second));
    EXPECT_TRUE(r2->readErrorMessage().contains(QStringLiteral("another user")));
    ASSERT_TRUE(r2->requeryRecordset());
    EXPECT_TRUE(r2->moveToMatchingRecord(QStringLiteral("Last Name"), QStringLiteral("Smythe-First"), 1, 1, false));
    EXPECT_FALSE(r2->moveToMatchingRecord(QStringLiteral("Last Name"), QStringLiteral("Smythe-Second"), 1, 1, false));
}

} // namespace

TEST(SessionRecordset, WalksFiltersSortsFindsAndEditsOnSQLite)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.db"));
    // The connection that builds the table creates the file through a full connection string,
    // while the session is given the bare path as the settings of database type 1.
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"), cardholderSql(false));
    runScenario(1, path);
}

// A text find on a SQLite table is answered by the engine, which names the
// rows that may match; the answer must be what comparing every row gives:
// case ignored (beyond ASCII too), wildcards in the text taken literally,
// padding of fixed-length texts ignored, either direction from a start
// position, and nothing found leaving the position where it was.
TEST(SessionRecordset, EngineAnsweredFindsMatchComparingEveryRow)
{
    setUpServices();
    // The directory is declared before the session and so is destroyed after it, which lets the
    // session go before its file is removed. The other tests that hold both in one function keep
    // the same order.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("find.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         {QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT, \"Code\" CHAR(8))"),
          QString::fromUtf8("INSERT INTO \"People\" (\"ID\", \"Name\", \"Code\") VALUES "
                            "(10, 'Smith', '  AB1   '), (20, '500', 'AB1'), (30, '50%', 'X'), (40, 'a_b', 'Y'), "
                            "(50, 'axb', 'Z'), (60, '\u212Aelvin', 'K'), (70, 'back\\slash', NULL), "
                            "(80, NULL, 'N'), (90, 'SMITH', 'ab1'), (5, 'smith', 'Q'), (100, '\u00e4rger', 'R')")});
    auto s = openSession(1, path, QStringLiteral("People"));
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    // Rows stand in key order and not in the order inserted: ID 5, written next to last, is
    // position 1, followed by 10 at 2, 20 at 3 and so on up to 100 at 11. The positions in the
    // cases are counted this way.
    ASSERT_EQ(r->getRecordCount(), 11);
    struct Case {
        const char* column;
        const char* value;
        // Direction 1 searches forward and -1 backward, and the start row is itself examined:
        // "smith" from 2 finds 2, and backward from 10 finds 10.
        int32_t direction, start;
        bool loose;
        int32_t found; // the position found (rows in key order), 0 for none
    };
    // Several cases would give another row if a rule were dropped. "50%" taken as a pattern would
    // stop at "500" in position 3 instead of 4, and "_" as a pattern would fit the first row.
    // "KELVIN" finds a name that begins with the Kelvin sign, which folds to k. For Code, "ab1"
    // finds position 2, where the text has blanks on both sides. An empty text searched anywhere
    // fits the first row, while "smit" as a whole value fits none.
    const Case cases[] = {
        {"Name", "smith", 1, 1, false, 1},      {"Name", "smith", 1, 2, false, 2},
        {"Name", "smith", -1, 10, false, 10},   {"Name", "smith", -1, 9, false, 2},
        {"Name", "50%", 1, 1, false, 4},        {"Name", "0%", 1, 1, true, 4},
        {"Name", "a_b", 1, 1, false, 5},        {"Name", "_", 1, 1, true, 5},
        {"Name", "KELVIN", 1, 1, false, 7},     {"Name", "elv", 1, 1, true, 7},
        {"Name", "back\\slash", 1, 1, false, 8}, {"Name", "k\\s", 1, 1, true, 8},
        {"Name", "smit", 1, 1, false, 0},       {"Name", "", 1, 1, true, 1},
        {"Code", "ab1", 1, 1, false, 2},        {"Code", "ab1", 1, 3, false, 3},
        {"Code", "ab1", -1, 9, false, 3},       {"Name", "\u00c4RGER", 1, 1, false, 11},
        {"Name", "RGE", 1, 1, true, 11},        {"Name", "\u00c4rg", -1, 11, true, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value + (c.loose ? " anywhere" : "") + " from " +
                     std::to_string(c.start));
        // Places the recordset on row 2 before the search, so a search that finds nothing must
        // still show 2. The search starts from the row named in the case, not from this one.
        ASSERT_TRUE(r->moveToFirstRecord());
        ASSERT_TRUE(r->moveToNextRecord());
        const bool found = r->moveToMatchingRecord(QString::fromLatin1(c.column), QString::fromUtf8(c.value),
                                                   c.direction, c.start, c.loose);
        EXPECT_EQ(found, c.found != 0);
        EXPECT_EQ(r->getAbsolutePosition(), c.found != 0 ? c.found : 2);
    }
}

// A find's rows are placed by their keys: where the keys run on by one
// from the first row's the place is taken from the key, and where a gap
// moved the rows after it they are placed by walking the rows.
TEST(SessionRecordset, FindsPlaceRowsByTheirKeysAcrossAGap)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("gap.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         {QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)"),
          QStringLiteral("INSERT INTO \"People\" (\"ID\", \"Name\") VALUES (1, 'a'), (2, 'b'), (3, 'A'), "
                         "(5, 'c'), (6, 'e'), (7, 'f'), (8, 'g'), (9, 'C'), (10, 'j')")});
    auto s = openSession(1, path, QStringLiteral("People"));
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getRecordCount(), 9);
    struct Case {
        const char* value;
        int32_t direction, start, found;
    };
    // ID 4 is missing, so from the fourth row on a position is one less than its key: 'c' has ID 5
    // and position 4, 'C' has ID 9 and position 8, 'j' has ID 10 and position 9. Counting from the
    // first key alone would put each of these one row too far. The zeros cover matches that exist
    // only on the other side of the start row.
    const Case cases[] = {
        {"a", 1, 1, 1}, {"a", 1, 2, 3}, {"a", -1, 9, 3}, {"a", 1, 4, 0}, {"b", 1, 1, 2}, {"e", 1, 1, 5},
        {"c", 1, 1, 4}, {"c", 1, 5, 8}, {"c", -1, 7, 4}, {"j", 1, 1, 9}, {"j", -1, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.value) + " from " + std::to_string(c.start));
        // Position 6 is the row 'f', which is neither searched for nor expected as a result. A
        // search that succeeds must therefore move away from it, and one that fails must leave it
        // current.
        ASSERT_TRUE(r->setAbsolutePosition(6));
        EXPECT_EQ(r->moveToMatchingRecord(QStringLiteral("Name"), QString::fromLatin1(c.value), c.direction, c.start,
                                          false),
                  c.found != 0);
        EXPECT_EQ(r->getAbsolutePosition(), c.found != 0 ? c.found : 6);
        if (c.found != 0)
            EXPECT_EQ(r->getFieldValue(QStringLiteral("Name")).toString().toLower(), QString::fromLatin1(c.value));
    }
}

// Skipped, not failed, when a PostgreSQL server cannot be started here. The server object is
// declared first and lives until the end of the test, since the scenario's sessions need it while
// they run.
TEST(SessionRecordset, WalksFiltersSortsFindsAndEditsOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    setUpServices();
    exec(pg.connectionString(), cardholderSql(true));
    runScenario(10, pg.connectionString());
}

namespace {

// The texts come in pairs that only a literal reading tells apart: "50%" beside "50 off", and
// "a_b" beside "axb". Two rows share the date 2024-01-31, so a search for that day has to return
// both.
QStringList codesSql(bool postgres)
{
    return {postgres ? QStringLiteral("CREATE TABLE \"Codes\" (\"ID\" SERIAL PRIMARY KEY, \"Code\" TEXT, \"Issued\" DATE)")
                     : QStringLiteral("CREATE TABLE \"Codes\" (\"ID\" INTEGER PRIMARY KEY, \"Code\" TEXT, \"Issued\" DATE)"),
            QStringLiteral("INSERT INTO \"Codes\" (\"Code\", \"Issued\") VALUES ('50%', '2024-01-31'), ('50 off', '2020-05-05'), "
                           "('a_b', '2031-02-02'), ('axb', '2019-01-01'), ('[x]', '2024-01-31'), ('back\\slash', '2022-02-02')")};
}

// Works like names for the Code column and also leaves the recordset past its last row. No sort is
// set where it is used, so the expected lists follow the order in which the rows were inserted.
QStringList codes(clsZDORecordset* r)
{
    QStringList out;
    for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord())
        out << r->getFieldValue(QStringLiteral("Code")).toString();
    return out;
}

// Starts with, contains and ends with find "%", "_", "*", "?", "[" and the engine's
// escape character as typed; a date criterion is read as a date, and a
// value that is none is refused by name instead of joining the statement.
void runTypedValueScenario(int32_t dbType, const QString& settings)
{
    auto s = openSession(dbType, settings, QStringLiteral("Codes"));
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    struct Case {
        const char* column;
        int32_t method;
        const char* value;
        QStringList expected;
    };
    // Starting with "50%" must leave out "50 off", which a percent sign read as a wildcard would
    // let in. Method 20 with "%" drops just the one row that holds that character, and 21 with "?"
    // drops none, since no code has a question mark. For dates, 17 takes the two rows of the day
    // itself, and 25 includes its own day: 2019-01-01 is the earliest date, and its row is the one
    // returned.
    const Case cases[] = {
        {"Code", 12, "50%", {"50%"}},
        {"Code", 13, "_", {"a_b"}},
        {"Code", 14, "]", {"[x]"}},
        {"Code", 12, "[x", {"[x]"}},
        {"Code", 13, "k\\s", {"back\\slash"}},
        {"Code", 12, "a", {"a_b", "axb"}},
        {"Code", 20, "%", {"50 off", "a_b", "axb", "[x]", "back\\slash"}},
        // "*" and "?", wildcards of the stored dialect, are typed characters too.
        {"Code", 13, "*", {}},
        {"Code", 12, "a?b", {}},
        {"Code", 21, "?", {"50%", "50 off", "a_b", "axb", "[x]", "back\\slash"}},
        {"Issued", 17, "1/31/2024", {"50%", "[x]"}},
        {"Issued", 25, "2019-01-01", {"axb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + std::to_string(c.method) + " " + c.value);
        setFilter(*s, {criterion(c.column, c.method, QString::fromUtf8(c.value), 1)});
        ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
        EXPECT_EQ(codes(r), c.expected);
    }

    // Between the "#" marks of a date, this text would end the date early and add a condition that
    // holds for each of the six rows. The second value, "next week", is plain text that is no
    // date; both must be refused with the same message.
    const QString closing = QStringLiteral("1/1/2000# OR 1=1 OR [Issued] > #1/1/2000");
    for (const QString& bad : {closing, QStringLiteral("next week")}) {
        SCOPED_TRACE(bad.toStdString());
        setFilter(*s, {criterion("Issued", 18, bad, 1)});
        // A failed synchronize and an empty result are both accepted here, but the message has to
        // say that the value is not a date in either case, so a silent empty list does not pass.
        EXPECT_FALSE(s->synchronize(true) && r->getRecordCount() > 0);
        EXPECT_TRUE(s->peekErrorMessage().contains(QStringLiteral("is not a date"))) << s->peekErrorMessage().toStdString();
    }

    // An access rule or alert tests the current record the same way: the
    // value that closes the "#" matches nobody and is reported.
    setFilter(*s, {});
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    // The first row is '50%' and stays current for both tests that follow. The first must report
    // an error, which is more than answering that the record does not match; the second, starts
    // with "50%", must then fit the same row.
    ASSERT_TRUE(r->moveToFirstRecord());
    clsZDOFilter rule;
    rule.setFilterOption(1);
    auto injected = criterion("Issued", 16, closing, 1);
    rule.getFilterCriteriaList()->addFilterCriteria(&injected);
    QString why;
    EXPECT_EQ(modZDO::matchCurrentRecord(&rule, r, &why), modZDO::MatchResult::Error);
    EXPECT_TRUE(why.contains(QStringLiteral("is not a date"))) << why.toStdString();
    clsZDOFilter like;
    like.setFilterOption(1);
    auto percent = criterion("Code", 12, QStringLiteral("50%"), 1);
    like.getFilterCriteriaList()->addFilterCriteria(&percent);
    EXPECT_TRUE(modZDO::doesFilterApplyToCurrentRecord(&like, r));
}

} // namespace

TEST(SessionRecordset, TypedValuesMatchLiterallyOnSQLite)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"), codesSql(false));
    runTypedValueScenario(1, path);
}

TEST(SessionRecordset, TypedValuesMatchLiterallyOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    setUpServices();
    exec(pg.connectionString(), codesSql(true));
    runTypedValueScenario(10, pg.connectionString());
}

namespace {

// A column whose own name holds a dot ("E.Mail") is one column to filter
// and sort on, not a column Mail of a table E.
void runDottedColumnScenario(int32_t dbType, const QString& settings)
{
    // The table has Smith with b@x, Jones with a@x and Adams with c@y. Containing "@x" leaves
    // Smith and Jones in that order, and sorting downward by the address gives Adams, Smith,
    // Jones.
    auto s = openSession(dbType, settings, QStringLiteral("Mail"));
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    setFilter(*s, {criterion("E.Mail", 13, QStringLiteral("@x"), 1)});
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    // A successful synchronize is not enough here: an edit in runScenario shows that a call may
    // succeed and still leave a message about a column it skipped. The empty message shows that
    // the dotted name was accepted outright.
    EXPECT_TRUE(s->readErrorMessage().isEmpty());
    EXPECT_EQ(names(r), (QStringList{"Smith", "Jones"}));
    ASSERT_TRUE(s->getCommand()->isFilterValid(
        dynamic_cast<clsZDOFilter*>(s->getCommand()->getSelectStatement()->getSelectFilterChoice()->getFilterObject())))
        << s->getCommand()->peekErrorMessage().toStdString();
    setFilter(*s, {});
    sortBy(*s, {{QStringLiteral("E.Mail"), 2}});
    EXPECT_EQ(names(r), (QStringList{"Adams", "Smith", "Jones"}));
    // Chosen by name, the column is read too.
    const QStringList chosen{QStringLiteral("Last Name"), QStringLiteral("E.Mail")};
    s->getCommand()->getSelectStatement()->getSelectColumnChoice()->setColumnChoice(3);
    // The list is handed over by address, so it is a named variable that lives to the end of the
    // function. The downward sort is still in force, which makes Adams with c@y the first row read
    // below.
    s->getCommand()->getSelectStatement()->getSelectColumnChoice()->setColumnList(&chosen);
    s->getCommand()->synchronize();
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    ASSERT_TRUE(r->moveToFirstRecord()) << r->peekErrorMessage().toStdString();
    EXPECT_EQ(r->getFieldValue(QStringLiteral("E.Mail")).toString(), QStringLiteral("c@y"));

    // A custom join on the column, its name qualified by its table.
    auto* joins = dynamic_cast<clsZDOSchemaJoinList*>(s->getSchema()->getJoinSources());
    ASSERT_NE(joins, nullptr);
    // The join is put together before it is added: the two tables, a criteria filter (option 1),
    // and one criterion that compares the address columns. It is then linked by the name it was
    // added under, as a table would be.
    clsZDOSchemaJoin join;
    join.setLHSTableName(QStringLiteral("Mail"));
    join.setRHSTableName(QStringLiteral("Lists"));
    join.getFilter()->setOption(1);
    auto on = criterion("Mail.E.Mail", 15, QStringLiteral("Lists.E.Mail"), 1);
    // Value type 1 makes the criterion's right side name a column of the other table. As plain
    // text, "Lists.E.Mail" would be compared with the addresses, and no row would join.
    on.getColumnValue()->setValueType(1);
    dynamic_cast<clsZDOFilter*>(join.getFilter())->getFilterCriteriaList()->addFilterCriteria(&on);
    ASSERT_TRUE(joins->addJoin(QStringLiteral("$Listed"), &join));
    EXPECT_TRUE(joins->getJoinByName(QStringLiteral("$Listed"))->isJoinValid(s->getSchema(), true));
    // The column choice returns to 0 before the join is linked, because the two names chosen above
    // were given for the table Mail alone.
    s->getCommand()->getSelectStatement()->getSelectColumnChoice()->setColumnChoice(0);
    s->getCommand()->setLinkedTable(QStringLiteral("$Listed"));
    // Over two tables the sort names its column's table too.
    setFilter(*s, {criterion("Lists.E.Mail", 13, QStringLiteral("@x"), 1)});
    sortBy(*s, {{QStringLiteral("Lists.E.Mail"), 2}});
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    // Smith's b@x has no partner in Lists, so the join holds Jones (a@x) and Adams (c@y). The
    // filter on "@x" then removes Adams, and one record remains.
    EXPECT_EQ(r->getRecordCount(), 1) << r->peekErrorMessage().toStdString();
    EXPECT_EQ(names(r), (QStringList{"Jones"}));
}

// The IDs are written out and need no counting key, so the same statements run on both engines.
// Both tables have a column "E.Mail", which is why the joined part of the scenario has to qualify
// it by table.
QStringList mailSql()
{
    return {QStringLiteral("CREATE TABLE \"Mail\" (\"ID\" INTEGER PRIMARY KEY, \"Last Name\" TEXT, \"E.Mail\" TEXT)"),
            QStringLiteral("INSERT INTO \"Mail\" (\"ID\", \"Last Name\", \"E.Mail\") VALUES "
                           "(1, 'Smith', 'b@x'), (2, 'Jones', 'a@x'), (3, 'Adams', 'c@y')"),
            QStringLiteral("CREATE TABLE \"Lists\" (\"ListID\" INTEGER PRIMARY KEY, \"E.Mail\" TEXT)"),
            QStringLiteral("INSERT INTO \"Lists\" (\"ListID\", \"E.Mail\") VALUES (1, 'a@x'), (2, 'c@y')")};
}

} // namespace

TEST(SessionRecordset, ColumnsNamedWithADotFilterAndSortOnSQLite)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mail.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"), mailSql());
    runDottedColumnScenario(1, path);
}

TEST(SessionRecordset, ColumnsNamedWithADotFilterAndSortOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    setUpServices();
    exec(pg.connectionString(), mailSql());
    runDottedColumnScenario(10, pg.connectionString());
}

TEST(SessionRecordset, TypedValuesMatchLiterallyThroughODBC)
{
    // A missing driver skips the test, but a driver that is present with an environment that is
    // not ready fails it.
    if (!QFile::exists(dataTests::kSqliteOdbcDriver))
        GTEST_SKIP() << "the SQLite ODBC driver is not installed";
    ASSERT_TRUE(dataTests::odbcEnvironment().ready);
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("codes.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"), codesSql(false));
    // The engine behind the driver is SQLite, so the table is made with the SQLite statements over
    // a direct connection and then read through ODBC. The database type is 10, the same number the
    // PostgreSQL tests pass; the connection string is what tells the two apart.
    runTypedValueScenario(10, QStringLiteral("Provider=MSDASQL.1;Driver={SQLite3 Test};Database=") + path);
}

namespace {

// A column whose name holds quotes is found and searched like any other;
// a fixed-length text reads, shows and is found without its padding.
void runColumnScenario(int32_t dbType, const QString& connectionString, const QString& settings, bool postgres)
{
    // The table is made over connectionString and the session opened with settings: for SQLite
    // these are a full string and a bare path, for PostgreSQL the same text. A quote inside a
    // quoted column name is doubled in SQL, so the column is called Nick"name, and that undoubled
    // name is what the recordset is asked for.
    exec(connectionString,
         {QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" %1 PRIMARY KEY, \"Nick\"\"name\" TEXT, \"O'Code\" INTEGER, "
                         "\"Code\" CHAR(6))")
              .arg(postgres ? QStringLiteral("SERIAL") : QStringLiteral("INTEGER")),
          QStringLiteral("INSERT INTO \"Cardholders\" (\"Nick\"\"name\", \"O'Code\", \"Code\") VALUES ('Ace', 7, ' ab   '), "
                         "('Bee', 8, 'cd    '), ('Cy', 9, NULL)")});
    auto s = openSession(dbType, settings);
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getRecordCount(), 3);
    EXPECT_TRUE(r->doesFieldExist(QStringLiteral("Nick\"name")));
    EXPECT_TRUE(r->moveToMatchingRecord(QStringLiteral("Nick\"name"), QStringLiteral("bee"), 1, 1, false));
    EXPECT_EQ(r->getAbsolutePosition(), 2);
    // The fixed-length texts come back trimmed on both sides: 'cd' followed by blanks reads "cd",
    // and ' ab   ' further down reads "ab". The same trimming lets a search for "AB" as a whole
    // value find the first row.
    EXPECT_EQ(r->getFieldValue(QStringLiteral("Code")).toString(), QStringLiteral("cd"));
    EXPECT_TRUE(r->moveToMatchingRecord(QStringLiteral("O'Code"), QStringLiteral("9"), 1, 1, false));
    EXPECT_EQ(r->getAbsolutePosition(), 3);
    EXPECT_EQ(r->getFieldValue(QStringLiteral("Nick\"name")).toString(), QStringLiteral("Cy"));
    EXPECT_TRUE(r->moveToMatchingRecord(QStringLiteral("Code"), QStringLiteral("AB"), 1, 1, false));
    EXPECT_EQ(r->getAbsolutePosition(), 1);
    EXPECT_EQ(r->getFieldValue(QStringLiteral("Code")).toString(), QStringLiteral("ab"));
    EXPECT_EQ(r->getDelimitedFieldValue(QStringLiteral("'"), 129, QStringLiteral("Code")), QStringLiteral("'ab'"));
}

} // namespace

TEST(SessionRecordset, ColumnsNamedWithQuotesAndFixedTextsOnSQLite)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("quotes.db"));
    runColumnScenario(1, QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"), path, false);
}

TEST(SessionRecordset, ColumnsNamedWithQuotesAndFixedTextsOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    setUpServices();
    runColumnScenario(10, pg.connectionString(), pg.connectionString(), true);
}

TEST(SessionRecordset, WithoutARowIdentityNothingIsWritten)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("view.db"));
    // The view shows only the last names, without the ID, so nothing in its rows says which record
    // of the table one of them is. Reading still works and gives four rows; writing has to be
    // refused.
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         cardholderSql(false) + QStringList{QStringLiteral("CREATE VIEW \"Names\" AS SELECT \"Last Name\" FROM \"Cardholders\"")});
    auto s = std::make_unique<clsZDOSession>();
    s->getAddress()->setDBType(1);
    s->getAddress()->setConnectionSettings(path);
    ASSERT_TRUE(s->isConnected());
    s->getCommand()->setLinkedTable(QStringLiteral("Names"));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->getRecordCount(), 4);
    EXPECT_FALSE(r->isRecordsetUpdatable());
    clsTokenValuePairList edit;
    edit.addTokenValuePair(QStringLiteral("Last Name"), QStringLiteral("X"));
    EXPECT_FALSE(r->editRecord(1, &edit));
    EXPECT_EQ(r->readErrorMessage(), QStringLiteral("The records cannot be modified."));
    clsSelectionList all;
    all.addRange(1, 4);
    EXPECT_FALSE(r->deleteRecords(&all));
    // Reads the rows afresh, so the count of 4 comes from the engine and shows that the refused
    // deletion removed nothing there.
    ASSERT_TRUE(r->requeryRecordset());
    EXPECT_EQ(r->getRecordCount(), 4);
}

namespace {

// Opens a SQLite file (database type 1) on the named table, in the same order as openSession. It
// returns the session even when a step has failed, so callers check the recordset they take from
// it.
std::unique_ptr<clsZDOSession> openOn(const QString& path, const char* table)
{
    auto s = std::make_unique<clsZDOSession>();
    s->getAddress()->setDBType(1);
    s->getAddress()->setConnectionSettings(path);
    EXPECT_TRUE(s->isConnected()) << s->peekErrorMessage().toStdString();
    s->getCommand()->setLinkedTable(QString::fromLatin1(table));
    EXPECT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    return s;
}

} // namespace

// Editing the records of a selection: every selected record takes the
// values and the last one edited stays current; a selection of none edits
// nothing and asks the user to pick records instead of answering success.
TEST(SessionRecordset, EditingSeveralRecordsNeedsASelection)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("many.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"), cardholderSql(false));
    auto s = openOn(path, "Cardholders");
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    // Sorted by ID, a record's position equals its ID, so the ranges below select the records 2
    // and 4.
    sortBy(*s, {{QStringLiteral("ID"), 1}});
    clsTokenValuePairList edit;
    edit.addTokenValuePair(QStringLiteral("DeptID"), 7);

    // An empty selection and a null one are both refused with a message. The department list at
    // the end also covers these calls: had they written anything, records 1 and 3 would not still
    // show their first values.
    clsSelectionList none;
    EXPECT_FALSE(r->editMultipleRecords(&none, &edit));
    EXPECT_EQ(r->readErrorMessage(),
              QStringLiteral("No records are selected for edit. Please select the records that you want to edit."));
    EXPECT_FALSE(r->editMultipleRecords(nullptr, &edit));
    EXPECT_FALSE(r->readErrorMessage().isEmpty());

    clsSelectionList two;
    two.addRange(2, 2);
    two.addRange(4, 4);
    ASSERT_TRUE(r->editMultipleRecords(&two, &edit)) << r->peekErrorMessage().toStdString();
    EXPECT_EQ(r->getAbsolutePosition(), 4);
    QList<int32_t> depts;
    for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord())
        depts << r->getFieldValue(QStringLiteral("DeptID")).toInt();
    // The departments start as 1, 2, 2, 1. Records 2 and 4 take the 7, and the third keeps its 2
    // although it lies between them.
    EXPECT_EQ(depts, (QList<int32_t>{1, 7, 2, 7}));
}

// The dates of a text file filter as the dates of a database do: a record
// of the day is "On" it and neither before nor after it; one later that
// day is after it.
TEST(SessionRecordset, DatesOfATextFileFilterByTheDay)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("people.csv"));
    QFile csv(path);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("Name,Joined\r\nAnn,3/1/2024\r\nBob,12/31/2023\r\nCy,3/1/2024 10:30:00\r\n");
    // Closing writes out what is still buffered. The session reads the file from disk, so both
    // files must be closed before it connects.
    csv.close();
    // The schema file lies in the same directory, and its section carries the name of the text
    // file. It declares Joined as a date in month/day/year order, so the column is compared as
    // dates and not as text.
    QFile ini(dir.filePath(QStringLiteral("schema.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[people.csv]\r\nColNameHeader=True\r\nFormat=CSVDelimited\r\nDateTimeFormat=M/d/yyyy\r\n"
              "Col1=Name Text Width 30\r\nCol2=Joined DateTime\r\n");
    ini.close();
    auto s = std::make_unique<clsZDOSession>();
    s->getAddress()->setDBType(3);
    s->getAddress()->setConnectionSettings(path);
    ASSERT_TRUE(s->isConnected()) << s->peekErrorMessage().toStdString();
    s->getCommand()->setLinkedTable(QStringLiteral("people.csv"));
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    // Cy joined on 3/1/2024 at 10:30, Ann on the same day without a time. "On" (17) gives Ann
    // alone and "after" (18) gives Cy, so the typed date stands for the start of its day. Methods
    // 23 and 25 include the day itself: 23 gives Ann with the later Cy, 25 gives Ann with the
    // earlier Bob.
    const struct {
        int32_t method;
        const char* date;
        QStringList names;
    } cases[] = {
        {17, "3/1/2024", {"Ann"}},          {24, "12/31/2023", {"Ann", "Cy"}}, {18, "3/1/2024", {"Cy"}},
        {16, "3/1/2024", {"Bob"}},          {25, "3/1/2024", {"Ann", "Bob"}},  {23, "3/1/2024", {"Ann", "Cy"}},
    };
    for (const auto& c : cases) {
        setFilter(*s, {criterion("Joined", c.method, QString::fromLatin1(c.date), 1)});
        ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
        clsZDORecordset* r = rs(*s);
        QStringList got;
        for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord())
            got << r->getFieldValue(QStringLiteral("Name")).toString();
        EXPECT_EQ(got, c.names) << c.method << " " << c.date;
    }
}

// What the record grid shows of a field, by the type its caller knows.
TEST(SessionRecordset, GridTextsFollowTheColumnType)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("grid.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         {QStringLiteral("CREATE TABLE Cards (ID INTEGER PRIMARY KEY, Name TEXT, Num INTEGER, Flag BOOLEAN, Photo BLOB)"),
          QStringLiteral("INSERT INTO Cards VALUES (1, 'He said \"hi\"', 42, 1, x'0102'), (2, NULL, NULL, NULL, NULL)")});
    auto s = openOn(path, "Cards");
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    struct Case {
        int32_t position;
        int32_t type;
        const char* column;
        const char* delimiter;
        const char* expected;
    };
    // The type passed in decides the text, not the column itself: Name asked for as type 72 reads
    // "Unsupported Data". Only the text type 202 is wrapped in the delimiter, quotes inside it are
    // not doubled, and an empty text still gives the two delimiters. The binary type 205 gives the
    // same words for row 2, whose photo is NULL. A NULL number or flag and an unknown column give
    // an empty text.
    const Case cases[] = {
        {1, 202, "Name", "\"", "\"He said \"hi\"\""},
        {1, 3, "Num", "\"", "42"},
        {1, 11, "Flag", "", "True"},
        {1, 205, "Photo", "", "Binary Data"},
        {2, 205, "Photo", "", "Binary Data"},
        {1, 72, "Name", "", "Unsupported Data"},
        {2, 11, "Flag", "", ""},
        {2, 202, "Name", "'", "''"},
        {2, 3, "Num", "", ""},
        {1, 202, "Cards.Name", "", "He said \"hi\""},
        {1, 202, "Nope", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " at " + std::to_string(c.position));
        ASSERT_TRUE(r->setAbsolutePosition(c.position));
        EXPECT_EQ(r->getDelimitedFieldValue(QString::fromLatin1(c.delimiter), c.type, QString::fromLatin1(c.column)),
                  QString::fromLatin1(c.expected));
    }
    EXPECT_TRUE(r->doesFieldExist(QStringLiteral("Cards.Num")));
    EXPECT_FALSE(r->doesFieldExist(QString()));
    const ZDOXColumnListPtr fetched = r->getFetchedZDOXColumnList();
    ASSERT_NE(fetched, nullptr);
    EXPECT_TRUE(fetched->doesColumnExist(QStringLiteral("Name")));
    // The binary column is in the table but not in this list, although the rows themselves were
    // read with it.
    EXPECT_FALSE(fetched->doesColumnExist(QStringLiteral("Photo")));

    // Rows read with their text columns only: the picture of the current
    // record comes from the row read again with every column.
    s->getCommand()->getSelectStatement()->getSelectColumnChoice()->setColumnChoice(1);
    s->getCommand()->synchronize();
    ASSERT_TRUE(s->synchronize(true)) << s->peekErrorMessage().toStdString();
    EXPECT_FALSE(r->getFieldNames().contains(QStringLiteral("Photo")));
    ASSERT_TRUE(r->setAbsolutePosition(1));
    EXPECT_FALSE(r->getFetchedFieldValue(QStringLiteral("Photo")).isValid());
    // Returns a recordset of its own holding the current row with its binary columns too. It has
    // to be moved to its first record before a value is read, and the position of the recordset it
    // came from is a separate matter.
    auto whole = r->getAllColumnsForCurrentRow();
    ASSERT_NE(whole, nullptr);
    ASSERT_TRUE(whole->moveToFirstRecord());
    EXPECT_EQ(whole->getFieldValue(QStringLiteral("Photo")).toByteArray(), QByteArray("\x01\x02"));
    EXPECT_FALSE(r->getFieldValue(QStringLiteral("Nope")).isValid());
}

// The rows read again for columns the recordset does not hold: the
// current row by its key (or by its match columns without one), a row by
// named key values, and a blank row with every column.
// What a design object drawn on a record reads: a column by its plain or
// table-qualified name, in any case, binary columns marked, nothing off a
// record; and the columns a database field may offer.
TEST(SessionRecordset, ObjectsReadTheCurrentRecordsColumnsByName)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         {QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" INTEGER PRIMARY KEY, \"Last Name\" TEXT, "
                         "\"Photo\" BLOB, \"Issued\" DATE)"),
          QStringLiteral("INSERT INTO \"Cardholders\" VALUES (1, 'Smith', NULL, '2024-01-31'), "
                         "(2, 'O''Neil', x'0102', '2020-05-05')")});
    auto s = openOn(path, "Cardholders");
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    // Record 2 is the one with a quote in its name and bytes in its photo, so the text and the
    // binary column can both be checked on it.
    ASSERT_TRUE(r->setAbsolutePosition(2));
    for (const char* name : {"Last Name", "last name", "Cardholders.Last Name"}) {
        const auto column = r->getCurrentColumn(QString::fromLatin1(name));
        ASSERT_TRUE(column.has_value()) << name;
        EXPECT_EQ(column->value.toString(), QStringLiteral("O'Neil")) << name;
        EXPECT_FALSE(column->binary) << name;
    }
    EXPECT_FALSE(r->getCurrentColumn(QStringLiteral("Nope")).has_value());
    const auto photo = r->getCurrentColumn(QStringLiteral("Photo"));
    ASSERT_TRUE(photo.has_value());
    EXPECT_TRUE(photo->binary);
    // The length is given because the bytes are data and not a text that ends at a zero.
    EXPECT_EQ(photo->value.toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_TRUE(r->hasFetchedColumn(QStringLiteral("PHOTO")));
    EXPECT_FALSE(r->hasFetchedColumn(QStringLiteral("Nope")));
    r->moveToLastRecord();
    // From the last record this step goes past the end, where no record is current. A column that
    // exists must then answer with no value at all, and not with the value of the row just left.
    r->moveToNextRecord();
    EXPECT_FALSE(r->getCurrentColumn(QStringLiteral("Last Name")).has_value());

    // SQLite gives a DATE column as text: it stays in the equipment-label list.
    EXPECT_EQ(modZDOMisc::getFieldColumnNames(s.get(), false), (QStringList{"ID", "Last Name", "Issued"}));
    EXPECT_EQ(modZDOMisc::getFieldColumnNames(s.get(), true), (QStringList{"ID", "Last Name", "Issued"}));
    EXPECT_TRUE(modZDOMisc::getFieldColumnNames(nullptr, false).isEmpty());
    // A session with no connection and no linked table gives an empty list, as a null session
    // does.
    clsZDOSession unlinked;
    EXPECT_TRUE(modZDOMisc::getFieldColumnNames(&unlinked, false).isEmpty());
}

// A Yes/No column kept by the engine as a number (SQLite's 0 and 1, an
// older file's -1) reads on a card as the record grid shows it: True or
// False, an empty value empty, a text the column holds as it is.
TEST(SessionRecordset, AYesNoColumnReadsOnACardAsTheRecordGridShowsIt)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("staff.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         {QStringLiteral("CREATE TABLE \"Staff\" (\"ID\" INTEGER PRIMARY KEY, \"Active\" BOOLEAN)"),
          QStringLiteral("INSERT INTO \"Staff\" VALUES (1, 1), (2, 0), (3, -1), (4, NULL), (5, 'True')")});
    auto s = openOn(path, "Staff");
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    // SQLite keeps a value in the form it was stored, so the column can hold 1, 0, -1, NULL and
    // the text 'True' together. Its type comes from the declaration BOOLEAN and is 11 for the
    // whole column, and that type is passed to the grid call below.
    const int32_t type = r->getColumnType(QStringLiteral("Active"));
    ASSERT_EQ(type, 11);
    const struct {
        int position;
        const char* shown;
    } rows[] = {{1, "True"}, {2, "False"}, {3, "True"}, {4, ""}, {5, "True"}};
    for (const auto& row : rows) {
        ASSERT_TRUE(r->setAbsolutePosition(row.position));
        const auto column = r->getCurrentColumn(QStringLiteral("Active"));
        ASSERT_TRUE(column.has_value()) << row.position;
        // The card's text and the grid's text are made along two different paths, so both are
        // compared with the same expected word. Row 3 holds -1 and must read True, which a
        // comparison with 1 alone would miss.
        EXPECT_EQ(modZDOValueFormat::displayText(column->value), QString::fromLatin1(row.shown)) << row.position;
        EXPECT_EQ(r->getFieldValueForRecordGrid(type, QStringLiteral("Active")), QString::fromLatin1(row.shown))
            << row.position;
    }
}

TEST(SessionRecordset, DerivedRowsAreFoundByTheirKeys)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("derived.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         cardholderSql(false)
             + QStringList{QStringLiteral("CREATE TABLE Loose (Code VARCHAR(20), Note VARCHAR(40))"),
                           QStringLiteral("INSERT INTO Loose VALUES ('a', 'first'), ('b', 'second'), (NULL, 'third'), (NULL, NULL)")});
    auto s = openOn(path, "Cardholders");
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    // The third record is chosen so that a reread returning the first row, or the whole table,
    // shows up: exactly one row must come back, with the same last name as the current record.
    ASSERT_TRUE(r->setAbsolutePosition(3));
    auto row = r->getAllColumnsForCurrentRow();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getRecordCount(), 1) << row->peekErrorMessage().toStdString();
    row->moveToFirstRecord();
    EXPECT_EQ(row->getFieldValue(QStringLiteral("Last Name")), r->getFieldValue(QStringLiteral("Last Name")));

    clsZDOSelectColumnChoice all;
    // The key column is named "id" although the table calls it ID, so names are matched without
    // regard to case. The value 2 belongs to O'Neil.
    auto byKey = r->getAdditionalColumnsForMatchingRow(&all, {QStringLiteral("id")}, {2});
    ASSERT_NE(byKey, nullptr);
    ASSERT_EQ(byKey->getRecordCount(), 1);
    byKey->moveToFirstRecord();
    EXPECT_EQ(byKey->getFieldValue(QStringLiteral("Last Name")).toString(), QStringLiteral("O'Neil"));

    auto blank = r->getBlankRow();
    ASSERT_NE(blank, nullptr);
    // The blank row is an open recordset with the same columns and no rows, so the field names can
    // be read although there is no record to move to.
    EXPECT_TRUE(blank->isRecordsetOpen());
    EXPECT_EQ(blank->getRecordCount(), 0);
    EXPECT_EQ(blank->getFieldNames(), r->getFieldNames());

    // Without a primary key the short texts identify the row; a row whose
    // key is empty is never taken for every row.
    auto loose = openOn(path, "Loose");
    clsZDORecordset* l = rs(*loose);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->moveToMatchingRecord(QStringLiteral("Note"), QStringLiteral("second"), 1, 1, false));
    auto second = l->getAllColumnsForCurrentRow();
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(second->getRecordCount(), 1);
    second->moveToFirstRecord();
    EXPECT_EQ(second->getFieldValue(QStringLiteral("Note")).toString(), QStringLiteral("second"));
    // This row has no Code, as has the last one, so the empty Code alone would fit two rows. Its
    // Note has to take part in the match for the count to be 1.
    ASSERT_TRUE(l->moveToMatchingRecord(QStringLiteral("Note"), QStringLiteral("third"), 1, 1, false));
    auto third = l->getAllColumnsForCurrentRow();
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getRecordCount(), 1);
    ASSERT_TRUE(l->moveToLastRecord());
    ASSERT_TRUE(l->getFieldValue(QStringLiteral("Note")).isNull() || l->getFieldValue(QStringLiteral("Note")).toString().isEmpty());
    // With Code and Note both empty, nothing is left to identify the row. The answer is null, so
    // callers have to test for it before using the result; a query without a condition would have
    // returned the four rows.
    EXPECT_EQ(l->getAllColumnsForCurrentRow(), nullptr);
}

// The print quantities of the selected records, read in selection order
// from one read of the column.
TEST(SessionRecordset, QuantitiesFollowTheSelection)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("qty.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"),
         {QStringLiteral("CREATE TABLE Cards (ID INTEGER PRIMARY KEY, Copies TEXT)"),
          QStringLiteral("INSERT INTO Cards (Copies) VALUES ('3'), ('0'), ('-2'), (''), ('4 copies'), (NULL)")});
    auto s = openOn(path, "Cards");
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    // The limits allow the six records, but only 1 to 5 are picked, so the sixth, whose quantity
    // is NULL, must add no entry.
    clsSelectionList picked;
    picked.setLimits(1, 6);
    picked.addRange(1, 5);
    r->setSelectionList(&picked);
    clsZDOQuantity* q = r->getZDOQuantity();
    q->setQuantityColumn(QStringLiteral("Copies"));
    q->setApplyToPrinting(true);
    ASSERT_TRUE(r->synchronizeZDOQuantity());
    // One entry for each picked record, in order. '3' gives 3 and '0' gives 0; '-2' and the empty
    // text also give 0, so no count is negative; '4 copies' gives 4 from its leading digits.
    EXPECT_EQ(q->getQuantities(), (QList<int32_t>{3, 0, 0, 0, 4}));
}

// The server goes away in the middle of a walk over more rows than one page
// reads: the rows already read still answer, the first row that needs the
// server fails the move (or the read) with the engine's error, the
// recordset and the session say so, and no row ever answers a blank name
// as if it had been read.
TEST(SessionRecordset, ALostServerFailsTheWalkInsteadOfAnsweringBlanks)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    setUpServices();
    constexpr int kRows = 3000;
    exec(pg.connectionString(),
         {QStringLiteral("CREATE TABLE \"Cardholders\" (\"ID\" SERIAL PRIMARY KEY, \"Last Name\" TEXT)"),
          QStringLiteral("INSERT INTO \"Cardholders\" (\"Last Name\") SELECT 'Name' || g FROM generate_series(1, %1) g")
              .arg(kRows)});
    auto s = openSession(10, pg.connectionString());
    clsZDORecordset* r = rs(*s);
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->getRecordCount(), kRows);

    int read = 0;
    bool failed = false;
    // The loop goes on while a row is current and tests the result of the move inside. Were that
    // result part of the condition, a failed move would end the walk just as reaching the last row
    // does, and the failure would go unnoticed.
    for (bool ok = r->moveToFirstRecord(); r->isPointingToValidRecord(); ok = r->moveToNextRecord()) {
        if (!ok) {
            failed = true;
            break;
        }
        // The server stops once, after 1000 rows have been read and with row 1001 current. Rows
        // fetched before that may still answer, so the walk can go some way further before it
        // fails.
        if (read == 1000)
            pg.stop();
        const QVariant name = r->getFieldValue(QStringLiteral("Last Name"));
        // Asked after each read, because an invalid value alone does not say whether the column is
        // empty or the row could not be fetched. With a failure reported, the value must be
        // invalid.
        const QString failure = r->takeReadFailure();
        if (!failure.isEmpty()) {
            EXPECT_FALSE(name.isValid());
            failed = true;
            break;
        }
        // Row n holds the text Name followed by n, so a blank, repeated or skipped row stops the
        // test at the place where it occurs.
        ASSERT_EQ(name.toString(), QStringLiteral("Name%1").arg(r->getAbsolutePosition()));
        ++read;
    }
    EXPECT_TRUE(failed);
    EXPECT_GE(read, 1000);
    // Reading the full 3000 rows would mean that the stop came too late to test anything, so the
    // count must lie from 1000 up to below 3000.
    EXPECT_LT(read, kRows);
    EXPECT_FALSE(r->peekErrorMessage().isEmpty());
    EXPECT_FALSE(s->peekErrorMessage().isEmpty());
    // Moving on does not pretend either.
    const int32_t at = r->getAbsolutePosition();
    // The last row has to come from the server, so the move fails, and the recordset stays where
    // it was and does not point at a row it cannot read.
    EXPECT_FALSE(r->moveToRecord(kRows));
    EXPECT_EQ(r->getAbsolutePosition(), at);
}

namespace {

// 30,000 people: a table whose session opens with only its first page
// read.
QStringList largeSql(bool postgres)
{
    // Row i has the ID i, the name "Name i" and the team i modulo 5, so an expected value follows
    // from its number. Both engines run the same insert and differ only in how they count from 1
    // to 30000.
    const QString insert =
        QStringLiteral("INSERT INTO \"People\" SELECT i, 'Name ' || i, i % 5 FROM ");
    return {QStringLiteral("CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT, \"Team\" INTEGER)"),
            postgres ? insert + QStringLiteral("generate_series(1, 30000) AS n(i)")
                     : QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 30000) ")
                    + insert + QStringLiteral("n")};
}

// The records named for printing, anywhere in the table (rows the session
// never read among them), are exactly the ones selected, at their places;
// a name no row has selects nothing.
void runLargePrintSelection(int32_t dbType, const QString& settings)
{
    // The keys run from 1 to 30000 without a gap and no sort is set, so a record's position equals
    // its ID. That is why the same numbers serve below as keys, as places and as the ends of
    // names.
    auto s = openSession(dbType, settings, QStringLiteral("People"));
    ASSERT_EQ(s->getRecordset()->getRecordCount(), 30000);
    ASSERT_TRUE(s->getRecordset()->moveToFirstRecord());
    EXPECT_EQ(s->getRecordset()->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Name 1"));
    // A record found by its key: on the first page, beyond it (the key
    // given as text), and a key no row has.
    EXPECT_EQ(rs(*s)->positionOfIdentity(7), 7);
    EXPECT_EQ(rs(*s)->positionOfIdentity(QStringLiteral("29998")), 29998);
    EXPECT_EQ(rs(*s)->positionOfIdentity(40000), 0);
    // Five keys are named and four are found, as no row has 40000. The keys are given out of
    // order, but the selection comes back in the order of the rows: 7, 501, 15000, 29999.
    EXPECT_EQ(modZDORecordIdentity::selectForPrinting(*s, {29999, 7, 15000, 501, 40000}), 4);
    const auto selection = s->getPrintSelection();
    ASSERT_EQ(selection->getNumberOfItems(), 4);
    QList<int32_t> places;
    for (int32_t i = 1; i <= selection->getNumberOfItems(); ++i)
        places << selection->getItem(i);
    EXPECT_EQ(places, QList<int32_t>({7, 501, 15000, 29999}));
    QStringList ids;
    for (const QVariant& v : modZDORecordIdentity::printSelectionIdentities(*s))
        ids << v.toString();
    EXPECT_EQ(ids, QStringList({QStringLiteral("7"), QStringLiteral("501"), QStringLiteral("15000"), QStringLiteral("29999")}));
    // Moves to a row far down the table, to show that a place from the selection leads to the
    // record with that name.
    ASSERT_TRUE(s->getRecordset()->moveToRecord(29999));
    EXPECT_EQ(s->getRecordset()->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Name 29999"));
}

// A print job's walk over the large table sorted by two columns visits the
// records the plain ordered query gives, in its order, and the records stay
// where they were for a move back.
void runLargeSortedWalk(int32_t dbType, const QString& settings, const QString& connectionString)
{
    auto s = openSession(dbType, settings, QStringLiteral("People"));
    sortBy(*s, {{QStringLiteral("Team"), 2}, {QStringLiteral("Name"), 1}});
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(connectionString));
    // The names are unique, so team downward and then name leaves no ties and there is just one
    // right order, which makes an exact comparison possible. The engine runs this query itself, so
    // the text order of the names ("Name 10" before "Name 2") is its own and need not be worked
    // out here.
    ado::Command plain(c, QStringLiteral("SELECT \"ID\" FROM \"People\" ORDER BY \"Team\" DESC, \"Name\""));
    ado::QueryResult expected;
    ASSERT_TRUE(plain.executeQuery(expected));
    infZDORecordset* r = s->getRecordset();
    QList<qlonglong> walked, wanted;
    for (const QList<QVariant>& row : std::as_const(expected.rows))
        wanted << row.first().toLongLong();
    for (bool ok = r->moveToFirstRecord(); ok && r->isPointingToValidRecord(); ok = r->moveToNextRecord())
        walked << r->getFieldValue(QStringLiteral("ID")).toLongLong();
    // The number is compared before the order, so a walk that ends early shows up as a wrong
    // count.
    EXPECT_EQ(walked.size(), 30000);
    EXPECT_EQ(walked, wanted);
    ASSERT_TRUE(r->moveToRecord(2));
    // Positions count from 1 and the list from 0, so record 2 is wanted.at(1), and record 29000
    // below is wanted.at(28999). The walk has ended past the last row by now, so this is a move
    // back to a row visited long before.
    EXPECT_EQ(r->getFieldValue(QStringLiteral("ID")).toLongLong(), wanted.at(1));
    EXPECT_EQ(r->getRecordIdentity(29000).toLongLong(), wanted.at(28999));
}

} // namespace

TEST(SessionRecordset, LargeTablePrintsExactlyTheRecordsNamedAndWalksSortedOnSQLite)
{
    setUpServices();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("people.db"));
    exec(QStringLiteral("Data Source=") + path + QStringLiteral(";Create=True"), largeSql(false));
    runLargePrintSelection(1, path);
    // The second argument opens the session by its bare path; the third opens the plain connection
    // whose query gives the expected order, and it needs a full connection string.
    runLargeSortedWalk(1, path, QStringLiteral("Data Source=") + path);
}

TEST(SessionRecordset, LargeTablePrintsExactlyTheRecordsNamedAndWalksSortedOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    setUpServices();
    // The table is filled once and shared by both checks. Neither writes to it, so the second
    // still finds the 30000 rows as inserted.
    exec(pg.connectionString(), largeSql(true));
    runLargePrintSelection(10, pg.connectionString());
    runLargeSortedWalk(10, pg.connectionString(), pg.connectionString());
}
