// What the windows ask around a data session: the recordset helpers, the
// schema dump, linking a new session to the default database, the report
// and the export of records.
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDOConnectPrompt.h"
#include "core/helpers/modLocale.h"
#include "data/session/modZDOExport.h"
#include "data/session/modZDOMisc.h"
#include "data/session/modZDOSchemaDump.h"
#include "data/tests/dataTestPrint.h"
#include "data/types/modADORecordset.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecordset.h"
#include "shell/filedialogs/tests/fileDialogDriver.h"
#include "shell/tests/modalDriver.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/fakeShellServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modServices.h"

#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Stands in for the window that would ask the user: it hands over no password and agrees to each
// new source, so a session can be opened with nobody at the screen.
struct AllowingPrompt : infZDOConnectPrompt {
    std::optional<QString> askPassword(const clsZDOAddress&) override { return std::nullopt; }
    bool approveNewSource(const QString&) override { return true; }
};

// Called first in the tests that open a session. The recorder is shared by the tests, and they
// count its messages and read them by index, so one left over from an earlier test would shift
// both.
void setUpData()
{
    modDataRegistration::registerClasses();
    modServices::Service<infZDOConnectPrompt>::install(std::make_shared<AllowingPrompt>());
    modMessageBox::recorder().clear();
}

// Makes the database file with two tables and hands back the open connection; callers that only
// need the file may drop it. The People rows carry the edge cases: Ana's note holds quotes, the
// second name starts with an equals sign, and its age and note are NULL. Empty has no rows at all.
// The checks are EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
// value.
std::shared_ptr<ado::Connection> people(const QString& path)
{
    auto c = std::make_shared<ado::Connection>();
    EXPECT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(path)));
    for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Age INTEGER, Note TEXT)",
                            "INSERT INTO People VALUES (1, 'Ana', 31, 'says \"hi\"'), (2, '=1+1', NULL, NULL)",
                            "CREATE TABLE Empty (X INTEGER)"})
        EXPECT_TRUE(ado::Command(c, QString::fromLatin1(sql)).execute()) << sql;
    return c;
}

// Opened without the Text flag, so the \r\n line ends reach the comparisons unchanged. A file that
// cannot be opened reads as an empty text, which then fails against the expected contents.
QString readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(ADORecordsetHelpers, NeutralAnswersMovesAndValues)
{
    QTemporaryDir dir;
    const auto c = people(dir.filePath(QStringLiteral("p.db")));
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM People ORDER BY ID")));
    using namespace modADORecordset;
    EXPECT_TRUE(hasRecords(&rs));
    // Positions count from 1; 0 is kept for "on no record", as seen below past the end and on the
    // empty table.
    EXPECT_EQ(getAbsolutePosition(&rs), 1);
    // A name qualified with its table finds the field by the part after the dot; with nothing
    // after the dot there is no field.
    EXPECT_EQ(rsGetFieldValue(&rs, QStringLiteral("People.Name")).toString(), QStringLiteral("Ana"));
    EXPECT_FALSE(getADOFieldByName(&rs, QStringLiteral("People.")).has_value());
    EXPECT_TRUE(moveNext(&rs));
    // Blank values: 0 for a number, "" for a text.
    EXPECT_EQ(rsGetFieldValue(&rs, QStringLiteral("Age")), QVariant(int16_t(0)));
    EXPECT_EQ(rsGetFieldValue(&rs, QStringLiteral("Note")), QVariant(QString()));
    // An unknown field gives an invalid QVariant, which sets it apart from a blank value in a
    // field that exists.
    EXPECT_EQ(rsGetFieldValue(&rs, QStringLiteral("Nowhere")), QVariant());
    // Stepping from the last record to the end still counts as a move and answers true. Only the
    // next step, taken from the end, answers false.
    EXPECT_TRUE(moveNext(&rs));
    EXPECT_TRUE(isEOF(&rs));
    EXPECT_FALSE(moveNext(&rs));
    EXPECT_FALSE(isOnValidRecord(&rs));
    EXPECT_EQ(getAbsolutePosition(&rs), 0);
    EXPECT_TRUE(moveFirst(&rs));
    EXPECT_TRUE(setAbsolutePosition(&rs, 2));
    EXPECT_EQ(rsGetFieldValue(&rs, QStringLiteral("ID")).toInt(), 2);
    // The list for category 7 holds the four columns in the order of the table, numbers and texts
    // alike.
    EXPECT_EQ(getColumnListForColumnCategory(&rs, 7)->getColumnNames(),
              (QStringList{"ID", "Name", "Age", "Note"}));

    ado::Recordset empty;
    ASSERT_TRUE(empty.open(c, QStringLiteral("SELECT * FROM Empty")));
    EXPECT_FALSE(hasRecords(&empty));
    EXPECT_FALSE(isOnValidRecord(&empty));
    EXPECT_EQ(getAbsolutePosition(&empty), 0);
    // X exists here and is a number, but there is no record to read, so the answer is an invalid
    // value and not the 0 a blank number gives.
    EXPECT_EQ(rsGetFieldValue(&empty, QStringLiteral("X")), QVariant());
    EXPECT_FALSE(setAbsolutePosition(&empty, 1));

    // A null recordset is not at its end and has no records either, so isEOF alone cannot tell a
    // caller that there is a record to read.
    EXPECT_FALSE(isEOF(nullptr));
    EXPECT_FALSE(hasRecords(nullptr));
    EXPECT_FALSE(moveFirst(nullptr));
    EXPECT_FALSE(getADOFieldByName(nullptr, QStringLiteral("X")).has_value());
    // A null recordset still gets a list, one without columns, so callers can count or walk it
    // without a null check of their own.
    ASSERT_NE(getColumnListForColumnCategory(nullptr, 8), nullptr);
    EXPECT_EQ(getColumnListForColumnCategory(nullptr, 8)->getNumberOfColumns(), 0);
    EXPECT_FALSE(hasUpdatableField(nullptr));

    ado::Recordset editable;
    // Opened as a table and not through a SELECT text, as the update checks below need a recordset
    // that can be edited.
    ASSERT_TRUE(editable.openTable(c, QStringLiteral("People")));
    EXPECT_TRUE(supportsUpdate(&editable));
    EXPECT_TRUE(hasUpdatableField(&editable));
    EXPECT_TRUE(isFieldUpdatable(&editable, QStringLiteral("Name")));
    // The new name is set but not saved. Cancelling must both end the edit and bring the stored
    // "Ana" back on the same record.
    ASSERT_TRUE(editable.setValue(QStringLiteral("Name"), QStringLiteral("Changed")));
    cancelPendingUpdate(&editable);
    EXPECT_EQ(editable.editMode(), ado::EditMode::None);
    EXPECT_EQ(editable.value(QStringLiteral("Name")).toString(), QStringLiteral("Ana"));
    closeRecordset(&editable);
    EXPECT_FALSE(isOpen(&editable));
}

// Fixed-length texts come back without the engine's padding; texts of
// variable length keep their blanks. Read whole (no key) and by key.
struct FixedCase {
    // In lower case because PostgreSQL folds unquoted names to it; one list of cases then serves
    // both engines.
    const char* field;
    // Whether the recordset must report the column as fixed length, which decides if its texts are
    // trimmed.
    bool fixed;
    // The text rsGetFieldValue must give, after any trimming.
    QString expected;
};

// For fixed columns the blanks at both ends go and the inner ones stay: " c d" followed by padding
// becomes "c d". The other two columns hold texts with a blank at each end, to show that nothing
// is taken from them.
const QList<FixedCase> kFixedCases = {{"fixed", true, QStringLiteral("ab")},
                                      {"spaced", true, QStringLiteral("c d")},
                                      {"free", false, QStringLiteral(" ab ")},
                                      {"plain", false, QStringLiteral(" x ")}};

// Expects a table with one record that has the columns of kFixedCases. An ASSERT that fails in
// here leaves only this helper, not the test that called it.
void expectFixedTextsTrimmed(const std::shared_ptr<ado::Connection>& c, const QString& table)
{
    // The first round names no update table and the second names the table itself, so both ways of
    // reading must give the same texts.
    for (const QString& updateTable : {QString(), table}) {
        ado::Recordset rs;
        ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM ") + table, {}, updateTable)) << rs.lastError().toStdString();
        for (const FixedCase& k : kFixedCases) {
            const int at = rs.fieldIndex(QString::fromLatin1(k.field));
            // Has to stop the helper, since the next line uses the index to fetch the field.
            ASSERT_GE(at, 0) << k.field;
            // Checked apart from the text, so that a failure shows whether the column was taken
            // for the wrong kind or its text trimmed wrongly.
            EXPECT_EQ(rs.field(at).fixedLength, k.fixed) << k.field;
            EXPECT_EQ(modADORecordset::rsGetFieldValue(&rs, QString::fromLatin1(k.field)).toString(), k.expected)
                << k.field << " " << updateTable.toStdString();
        }
    }
}

TEST(ADORecordsetHelpers, FixedLengthTextsLoseTheirPaddingOnSQLite)
{
    QTemporaryDir dir;
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(dir.filePath(QStringLiteral("f.db")))));
    // The blanks in "NCHAR ( 8 )" are deliberate input: the declared type must be recognised as
    // fixed length with them too.
    for (const char* sql :
         {"CREATE TABLE Codes (ID INTEGER PRIMARY KEY, fixed CHAR(6), spaced NCHAR ( 8 ), free VARCHAR(6), plain TEXT)",
          // SQLite keeps what it is given: the padding and NULs are stored.
          "INSERT INTO Codes VALUES (1, '  ab' || char(0) || char(0), ' c d    ', ' ab ', ' x ')"})
        ASSERT_TRUE(ado::Command(c, QString::fromLatin1(sql)).execute()) << sql;
    expectFixedTextsTrimmed(c, QStringLiteral("Codes"));
}

TEST(ADORecordsetHelpers, FixedLengthTextsLoseTheirPaddingOnPostgreSQL)
{
    TempPostgres pg;
    QString why;
    // Without a server that can be started the test is reported as skipped, with the reason, and
    // not as failed.
    if (!pg.start(&why))
        GTEST_SKIP() << why.toStdString();
    auto c = std::make_shared<ado::Connection>();
    ASSERT_TRUE(c->open(pg.connectionString())) << c->lastError().toStdString();
    // Here the engine pads by itself: 'ab' in a CHAR(6) comes back with four blanks after it, so
    // the INSERT gives the texts without padding.
    for (const char* sql : {"CREATE TABLE codes (id SERIAL PRIMARY KEY, fixed CHAR(6), spaced CHARACTER(8), "
                            "free VARCHAR(6), plain TEXT)",
                            "INSERT INTO codes (fixed, spaced, free, plain) VALUES ('ab', ' c d', ' ab ', ' x ')"})
        ASSERT_TRUE(ado::Command(c, QString::fromLatin1(sql)).execute()) << sql;
    expectFixedTextsTrimmed(c, QStringLiteral("codes"));
}

TEST(SchemaDump, RowsetsOfAnOpenSession)
{
    setUpData();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.db"));
    // The returned connection is dropped at once; only the file is wanted, and the session opens
    // it on its own.
    people(path);
    clsZDOSession s;
    s.getAddress()->setDBType(1);
    s.getAddress()->setConnectionSettings(path);
    // The session has been given only its address, with no separate call to open it, and must be
    // connected by the time it is asked.
    ASSERT_TRUE(s.isConnected()) << s.peekErrorMessage().toStdString();
    const QStringList columns = s.getConnection()->writeConnectionSchemaToDebugWindow(modZDOSchemaDump::adSchemaColumns);
    // At least one heading line and five column lines: four for People and one for Empty.
    ASSERT_GE(columns.size(), 6);
    EXPECT_TRUE(columns[0].startsWith(QStringLiteral("TABLE_NAME\tCOLUMN_NAME")));
    // Fields are separated by tabs. Age is the third column, hence the 3, and the tab at the end
    // stands before an empty last field.
    EXPECT_TRUE(columns.contains(QStringLiteral("People\tAge\t3\tTrue\tInteger\t"))) << columns.join(u'|').toStdString();
    EXPECT_TRUE(s.getConnection()
                    ->writeConnectionSchemaToDebugWindow(modZDOSchemaDump::adSchemaPrimaryKeys)
                    .contains(QStringLiteral("People\tID\t1")));
    // The two dumps above must pass without a message; this also makes the count of one below
    // belong to the unsupported schema alone.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    // A schema number that is not supported gives an empty list, without even a heading, and one
    // message to the user.
    EXPECT_TRUE(s.getConnection()->writeConnectionSchemaToDebugWindow(31).isEmpty());
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().shown()[0].text, QStringLiteral("Schema not supported."));
}

TEST(DataSessionUtilities, LinkingANewSessionToTheDefaultDatabase)
{
    setUpData();
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("p.db"));
    people(db);
    clsZDOSession linked;
    linked.getAddress()->setDBType(1);
    linked.getAddress()->setConnectionSettings(db);
    linked.getCommand()->setLinkedTable(QStringLiteral("People"));
    // Address and table are set beforehand and the file exists, so linking must keep both and open
    // the recordset, with no synchronize call from here.
    modZDOMisc::linkSessionToDefaultDatabase(&linked);
    EXPECT_EQ(linked.getAddress()->getConnectionSettings(), db);
    EXPECT_EQ(linked.getCommand()->getLinkedTable(), QStringLiteral("People"));
    EXPECT_TRUE(linked.getRecordset()->isRecordsetOpen());

    // No user here: the session ends on the sample database's address,
    // on its first table once it is linked (the shipped sample database)
    // and on none without it.
    clsZDOSession lost;
    lost.getAddress()->setDBType(1);
    // This file is never created, so the session cannot be linked to the address it was given.
    lost.getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("gone.db")));
    lost.getCommand()->setLinkedTable(QStringLiteral("People"));
    modZDOMisc::linkSessionToDefaultDatabase(&lost);
    EXPECT_EQ(lost.getAddress()->getConnectionSettings(),
              modZDOMisc::getSampleDatabaseAddress()->getConnectionSettings());
    // Compares two conditions instead of fixing one result: the table name is empty exactly when
    // the session is not linked. That holds with or without the sample database on the machine.
    EXPECT_EQ(lost.getCommand()->getLinkedTable().isEmpty(), !lost.isLinked());
    // Null must be accepted quietly; the test passes this point if the call returns.
    modZDOMisc::linkSessionToDefaultDatabase(nullptr);
}

TEST(DataSessionUtilities, ExportOfASessionsRecords)
{
    setUpData();
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("p.db"));
    const auto c = people(db);
    clsZDOSession s;
    s.getAddress()->setDBType(1);
    s.getAddress()->setConnectionSettings(db);
    s.getCommand()->setLinkedTable(QStringLiteral("People"));
    // Loads the records first, as the exports below write what the session holds.
    ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();

    // The extension is in capitals on purpose: it must choose the comma form just as "csv" does.
    const QString csv = dir.filePath(QStringLiteral("log.CSV"));
    ASSERT_TRUE(modZDOMisc::exportRecordsToPath(&s, csv));
    // Texts are quoted and their inner quotes doubled, numbers stay bare. A NULL number becomes
    // nothing and a NULL text an empty pair of quotes. The name =1+1 gets an apostrophe in front
    // so that a spreadsheet takes it as text, not as a formula. No line break follows the last
    // record.
    EXPECT_EQ(readFile(csv), QStringLiteral("\"ID\",\"Name\",\"Age\",\"Note\"\r\n1,\"Ana\",31,\"says \"\"hi\"\"\"\r\n"
                                            "2,\"'=1+1\",,\"\""));
    // A name without an extension gives the tab form: no quotes are added and those in the note
    // stay single, while the apostrophe before =1+1 is still written. The second record ends in
    // two tabs because its age and note are both blank.
    const QString txt = dir.filePath(QStringLiteral("log"));
    ASSERT_TRUE(modZDOMisc::exportRecordsToPath(&s, txt));
    EXPECT_EQ(readFile(txt), QStringLiteral("ID\tName\tAge\tNote\r\n1\tAna\t31\tsays \"hi\"\r\n2\t'=1+1\t\t"));
    // The columns as the record list shows them: in its order, without the
    // ones it hides, under their captions.
    {
        clsZDORecordView view;
        // The view has to take over the recordset's columns first, since the changes below look
        // them up by name.
        ASSERT_TRUE(view.synchronize(s.getRecordset()->getZDOXColumnList().get()));
        // Positions count from 1, so Note moves to the front. With Name hidden and Note renamed,
        // the order ID, Name, Age, Note becomes Remark, ID, Age.
        ASSERT_TRUE(view.repositionColumnByName(QStringLiteral("Note"), 1));
        view.getColumnAttributes(QStringLiteral("Name"))->setIsVisible(false);
        view.getColumnAttributes(QStringLiteral("Note"))->setCaption(QStringLiteral("Remark"));
        s.setRecordView(&view);
        const QString shown = dir.filePath(QStringLiteral("shown.csv"));
        ASSERT_TRUE(modZDOMisc::exportRecordsToPath(&s, shown));
        EXPECT_EQ(readFile(shown),
                  QStringLiteral("\"Remark\",\"ID\",\"Age\"\r\n\"says \"\"hi\"\"\",1,31\r\n\"\",2,"));
    }
    // None of the successful exports may have shown a message, and the counts of 1 and 2 below
    // rely on that.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    // With no session the answer comes before any file dialog; none is prepared here to be
    // answered.
    EXPECT_FALSE(modZDOMisc::exportRecordsToFile(nullptr));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().shown()[0].text, QStringLiteral("There are no records to save."));
    // A table without records writes nothing and says so.
    {
        clsZDOSession none;
        none.getAddress()->setDBType(1);
        none.getAddress()->setConnectionSettings(db);
        none.getCommand()->setLinkedTable(QStringLiteral("Empty"));
        ASSERT_TRUE(none.synchronize(true)) << none.peekErrorMessage().toStdString();
        const QString empty = dir.filePath(QStringLiteral("empty.csv"));
        EXPECT_FALSE(modZDOMisc::exportRecordsToPath(&none, empty));
        EXPECT_FALSE(QFile::exists(empty));
        // The recorder still holds the message from the null session, so this one is the second,
        // at index 1.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 2u);
        EXPECT_EQ(modMessageBox::recorder().shown()[1].text, QStringLiteral("There are no records to save."));
    }
}

// Dates and times are written as the regional settings write them: the year
// whole, the time without a time zone after it (a PostgreSQL or ODBC source
// gives them as dates, not texts).
TEST(DataSessionUtilities, ExportedDatesKeepTheirYearAndNoTimeZone)
{
    // The abbreviation depends on the machine and can be empty. Every text contains the empty
    // text, so the check below looks for it only when there is one.
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    const struct {
        QVariant value;
        int32_t type;
        // A part of the text that does not depend on the regional settings. The hour is left out
        // because 14:30:15 may be written with 14 or with 2, and 9:05:07 with or without a leading
        // zero.
        const char* has;
    } cases[] = {{QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)), 135, "2024"},
                 {QDateTime(QDate(2024, 3, 5), QTime(14, 30, 15)), 135, ":30:15"},
                 {QDate(1999, 12, 31), 133, "1999"},
                 {QTime(9, 5, 7), 134, ":05:07"}};
    for (const auto& c : cases) {
        // A tab between cells and no quote character, as in the tab form of the export.
        const QString text = modZDOExport::cellText(c.value, c.type, QStringLiteral("\t"), QString());
        SCOPED_TRACE(text.toStdString());
        EXPECT_TRUE(text.contains(QLatin1String(c.has)));
        EXPECT_FALSE(!zone.isEmpty() && text.contains(zone));
        EXPECT_FALSE(text.contains(QStringLiteral("UTC")));
    }
}

// A date column whose engine gives its values as the text it keeps (SQLite)
// is written as the regional settings of the language in use write a date:
// the short date and the long time, a date at midnight as the date alone,
// without quotes; a text column that only looks like a date, a blank date
// and a date column's text that is no date are written as they are.
TEST(DataSessionUtilities, DatesKeptAsTextAreExportedInTheRegionalForms)
{
    // The default locale belongs to the whole process, so it is kept here and put back at the end.
    // The checks in between are all EXPECT, which do not leave the test early.
    const QLocale kept;
    const QDateTime when(QDate(2027, 1, 3), QTime(2, 11, 33));
    // One language writes the month first and the other the day first. 3 January has different
    // numbers for the two, so a swapped or fixed format cannot pass in both rounds.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France)}) {
        QLocale::setDefault(locale);
        SCOPED_TRACE(locale.name().toStdString());
        // Built with the same helpers for the locale in use, so the expectation follows the locale
        // data of the machine instead of a text written out here.
        const QString timed = modLocale::shortDate(locale, when.date()) + u' ' + modLocale::longTime(locale, when.time());
        const QString day = modLocale::shortDate(locale, when.date());
        // Each case pairs a value with its column type, because the type decides the form. The
        // same text 2027-01-03 02:11:33 becomes a regional date under 135 but stays as it is, in
        // quotes, under 202. The fraction .250 is dropped, so that case gives the same text as the
        // one without it.
        const struct {
            QVariant value;
            int32_t type;
            QString written;
        } cases[] = {{QStringLiteral("2027-01-03 02:11:33"), 135, timed},
                     {QStringLiteral("2027-01-03T02:11:33.250"), 7, timed},
                     {QStringLiteral("2027-01-03"), 135, day},
                     {QStringLiteral("2027-01-03 00:00:00"), 135, day},
                     {QStringLiteral("2027-01-03"), 133, day},
                     {QStringLiteral("02:11:33"), 134, modLocale::longTime(locale, when.time())},
                     {when, 135, timed},
                     {QString(), 135, QString()},
                     {QVariant(), 135, QString()},
                     {QStringLiteral("soon"), 135, QStringLiteral("soon")},
                     {QStringLiteral("2027-01-03 02:11:33"), 202, QStringLiteral("\"2027-01-03 02:11:33\"")}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.value.toString().toStdString());
            // The quote character is passed for every case, yet only the text column's value may
            // come back with it.
            EXPECT_EQ(modZDOExport::cellText(c.value, c.type, QStringLiteral(","), QStringLiteral("\"")), c.written);
        }
    }
    QLocale::setDefault(kept);
}

// A session's export writes a date column in the regional forms of the
// language in use on either engine: SQLite hands its dates over as the text
// it keeps, PostgreSQL as dates. A text column holding the same text is
// written as it is, in quotes; a blank date as nothing.
TEST(DataSessionUtilities, ASessionsDatesAreExportedInTheRegionalFormsOnBothEngines)
{
    setUpData();
    TempPostgres pg;
    QString why;
    // Only remembered here, so that the SQLite round runs whether or not a server could be
    // started.
    const bool server = pg.start(&why);
    QTemporaryDir dir;
    const QLocale kept;
    for (const bool onServer : {false, true}) {
        // Moves on instead of using GTEST_SKIP, which would mark the whole test as skipped
        // although the SQLite round has been checked.
        if (onServer && !server) {
            std::cout << "PostgreSQL not checked: " << why.toStdString() << "\n";
            continue;
        }
        const QString cs = onServer ? pg.connectionString() : dir.filePath(QStringLiteral("dates.db"));
        {
            // The block drops this connection before the session opens the same database.
            auto c = std::make_shared<ado::Connection>();
            // SQLite needs the path wrapped in a connection string that creates the file; the
            // session below is given the bare path.
            ASSERT_TRUE(c->open(onServer ? cs : QStringLiteral("Data Source=") + cs + QStringLiteral(";Create=True")))
                << c->lastError().toStdString();
            // PostgreSQL has no type called DATETIME. The names in the statements are quoted so
            // that it keeps their capitals, and "Visits" can be found under that name.
            const QString stamp = onServer ? QStringLiteral("TIMESTAMP") : QStringLiteral("DATETIME");
            for (const QString& sql :
                 {QStringLiteral("CREATE TABLE \"Visits\" (\"ID\" INTEGER PRIMARY KEY, \"DateOfEvent\" %1, \"Said\" TEXT)")
                      .arg(stamp),
                  QStringLiteral("INSERT INTO \"Visits\" VALUES (1, '2027-01-03 02:11:33', '2027-01-03 02:11:33')"),
                  QStringLiteral("INSERT INTO \"Visits\" VALUES (2, '2027-01-04 00:00:00', 'x')"),
                  QStringLiteral("INSERT INTO \"Visits\" VALUES (3, NULL, NULL)")})
                ASSERT_TRUE(ado::Command(c, sql).execute()) << sql.toStdString();
        }
        clsZDOSession s;
        // The address type goes with the settings: 10 for the PostgreSQL connection string, 1 for
        // the SQLite file.
        s.getAddress()->setDBType(onServer ? 10 : 1);
        s.getAddress()->setConnectionSettings(cs);
        s.getCommand()->setLinkedTable(QStringLiteral("Visits"));
        // Done once, before the languages change. Both exports then use the same loaded session,
        // so the form of a date must be chosen when it is written, not when it is read.
        ASSERT_TRUE(s.synchronize(true)) << s.peekErrorMessage().toStdString();
        for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::French, QLocale::France)}) {
            SCOPED_TRACE((onServer ? "PostgreSQL, " : "SQLite, ") + locale.name().toStdString());
            QLocale::setDefault(locale);
            // The same file is used in every round, so each export must replace what the one
            // before it wrote.
            const QString csv = dir.filePath(QStringLiteral("visits.csv"));
            ASSERT_TRUE(modZDOMisc::exportRecordsToPath(&s, csv));
            const QString timed = modLocale::shortDate(locale, QDate(2027, 1, 3)) + u' '
                + modLocale::longTime(locale, QTime(2, 11, 33));
            // The second record is at midnight and shows the date alone. The third has a blank
            // date, which leaves nothing between its commas, and a blank text, which leaves an
            // empty pair of quotes.
            EXPECT_EQ(readFile(csv).toStdString(),
                      QStringLiteral("\"ID\",\"DateOfEvent\",\"Said\"\r\n1,%1,\"2027-01-03 02:11:33\"\r\n"
                                     "2,%2,\"x\"\r\n3,,\"\"")
                          .arg(timed, modLocale::shortDate(locale, QDate(2027, 1, 4)))
                          .toStdString());
        }
    }
    QLocale::setDefault(kept);
}

TEST(DataSessionUtilities, ExportThroughTheSaveDialog)
{
    setUpData();
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("p.db"));
    people(db);
    clsZDOSession session;
    session.getAddress()->setDBType(1);
    session.getAddress()->setConnectionSettings(db);
    session.getCommand()->setLinkedTable(QStringLiteral("People"));
    ASSERT_TRUE(session.synchronize(true)) << session.peekErrorMessage().toStdString();

    QString title;
    // Has to be arranged before the export starts, because that call does not return until the
    // dialog has been answered. The title is filled in while the dialog is up and is checked
    // afterwards.
    typeNameInNextFileDialog(QStringLiteral("visits"), &title);
    // The dialog opens in the workstation's working folder.
    testfakes::shellHost().workingDirectory = dir.path();
    EXPECT_TRUE(modZDOMisc::exportRecordsToFile(&session));
    EXPECT_EQ(title, QStringLiteral("Save As..."));
    // The typed name was "visits" without an extension; the file must get .csv added and be
    // written in the comma form.
    EXPECT_TRUE(readFile(dir.filePath(QStringLiteral("visits.csv"))).startsWith(QStringLiteral("\"ID\",\"Name\"")));
    // No message is expected. Going through them one by one puts the text of an unexpected one
    // into the test report, where a count would not.
    for (const auto& shown : modMessageBox::recorder().shown())
        ADD_FAILURE() << shown.text.toStdString();
    // The working folder set above is a temporary one that goes away with this test, so the fakes
    // are installed anew for the tests that follow.
    testfakes::installShellFakes();
}
