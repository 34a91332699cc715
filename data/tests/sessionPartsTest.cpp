// Command parameters, print quantities, the options holder and its
// dialog, the export of records and the new-database and field-source
// checks.
#include "data/catalog/clsZDOParameterList.h"
#include "data/session/clsZDOOptions.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/infZDOQuantitySource.h"
#include "data/session/modZDOExport.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOSourceConnection.h"
#include "data/sources/modZDODBTypeOleODBC.h"
#include "data/tests/dataTestPrint.h"
#include "data/modDataRegistration.h"
#include "data/select/modZDOSQL.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecordset.h"
#include "platform/runtime/rtVariant.h"
#include "texts/clsRecordingMessageBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Without a value argument setParameterValue is not called at all. The tests below use this to get
// parameters that still lack a value, as opposed to ones holding 0 or an empty text.
clsZDOParameter param(const char* name, int32_t type, const QVariant& value = QVariant())
{
    clsZDOParameter p;
    p.setParameterName(QString::fromLatin1(name));
    p.setType(type);
    if (value.isValid())
        p.setParameterValue(value);
    return p;
}

// Answers with the same values whichever column is asked for, and reading succeeds without
// exception. A test therefore sets up values to fit the column it selects; the column list decides
// only whether that column is found and of what type it is.
struct FakeQuantitySource : infZDOQuantitySource {
    ZDOXColumnListPtr columns = std::make_shared<clsZDOXColumnList>();
    QList<QVariant> values;
    ZDOXColumnListPtr getZDOXColumnList() override { return columns; }
    bool readColumnValues(const QString&, QList<QVariant>& out) override
    {
        out = values;
        return true;
    }
    QString readErrorMessage() override { return QString(); }
};

// An export: UTF-8 behind its byte-order mark.
QString readFile(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    return QString::fromUtf8(bytes.mid(3));
}

// Reads the bytes as they are. readFile would not do for a database file, since it expects a
// byte-order mark and cuts off the first three bytes.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(CommandParameters, ListsCompareSynchroniseAndRoundTrip)
{
    modDataRegistration::registerClasses();
    clsZDOParameterList list;
    clsZDOParameter card = param("CardID", 3);
    EXPECT_TRUE(list.addParameter(&card));
    clsZDOParameter upper = param("CARDID", 202);
    // Names are compared without regard to case, so CARDID is a duplicate of CardID and is
    // refused, although its type differs.
    EXPECT_FALSE(list.addParameter(&upper));
    EXPECT_FALSE(list.removeParameter(QStringLiteral("missing")));

    clsZDOParameterList a, b;
    // The address passed is that of the loop's own copy, which ends with each turn, so the list
    // must not depend on that object afterwards.
    for (auto p : {param("A", 3, 5), param("B", 202)})
        a.addParameter(&p);
    for (auto p : {param("B", 202), param("A", 3, 5)})
        b.addParameter(&p);
    // The order of the parameters does not count: A, B equals B, A. The value does: setting "a",
    // found as A despite its case, from 5 to 6 makes the lists differ.
    EXPECT_TRUE(a.isSameAs(&b));
    b.setParameterValue(QStringLiteral("a"), 6);
    EXPECT_FALSE(a.isSameAs(&b));
    clsZDOParameterList empty, empty2;
    EXPECT_FALSE(a.isSameAs(&empty));
    EXPECT_TRUE(empty.isSameAs(&empty2));

    clsZDOParameterList mine, theirs;
    auto a5 = param("A", 3, 5);
    mine.addParameter(&a5);
    for (auto p : {param("B", 3), param("A", 3)})
        theirs.addParameter(&p);
    // The list takes the parameters and the order of the other one but keeps the values it already
    // had: {A=5} synchronized with {B, A} becomes {B, A=5}. Indexes count from 1, so A is then at
    // 2.
    mine.synchronize(&theirs);
    ASSERT_EQ(mine.getNumberOfParameters(), 2);
    EXPECT_EQ(mine.getParameterAtIndex(1)->getParameterName(), QStringLiteral("B"));
    EXPECT_EQ(mine.getParameterAtIndex(2)->getParameterValue().toInt(), 5);

    clsZDOParameterList dummies;
    // Three parameters without a value and one with: type 3 gets the placeholder 0, types 202 and
    // 7 get ";", and K keeps its own 7.
    for (auto p : {param("N", 3), param("T", 202), param("D", 7), param("K", 3, 7)})
        dummies.addParameter(&p);
    // A trial reads the values with placeholders and leaves the list as it was.
    EXPECT_EQ(dummies.getValuesWithDummies(),
              (QVariantList{0, QStringLiteral(";"), QStringLiteral(";"), dummies.getParameter(QStringLiteral("K"))->getParameterValue()}));
    EXPECT_TRUE(dummies.getParameter(QStringLiteral("N"))->getParameterValue().isNull());
    // Unlike the trial above, this writes the placeholders into the parameters themselves. K
    // already has a value and must not be overwritten.
    dummies.setDummyValues();
    EXPECT_EQ(dummies.getParameter(QStringLiteral("N"))->getParameterValue().toInt(), 0);
    EXPECT_EQ(dummies.getParameter(QStringLiteral("T"))->getParameterValue().toString(), QStringLiteral(";"));
    EXPECT_EQ(dummies.getParameter(QStringLiteral("D"))->getParameterValue().toString(), QStringLiteral(";"));
    EXPECT_EQ(dummies.getParameter(QStringLiteral("K"))->getParameterValue().toInt(), 7);

    clsZDOParameterList read;
    ASSERT_TRUE(read.readObject(dummies.writeObject()));
    ASSERT_EQ(read.getNumberOfParameters(), 4);
    // Values are stored as text and stay text when read: the number 7 comes back as the string
    // "7", so code that reads a stored list has to convert by the parameter's type.
    EXPECT_EQ(read.getParameter(QStringLiteral("K"))->getParameterValue(), QVariant(QStringLiteral("7")));

    clsZDOParameter p;
    // Numbers out of range are limited and not refused: a precision of 300 becomes 255 and, below,
    // -5 becomes 0. A scale of 12.6 is rounded to 13. The precision is stored under the key
    // Precesion, spelled like that.
    p.readObject(QStringLiteral("<Parameter>\r\n<Precesion>300</Precesion>\r\n<NumericScale>12.6</NumericScale>\r\n"
                                "<Value>15</Value>\r\n</Parameter>\r\n"));
    EXPECT_EQ(p.getPrecision(), 255);
    EXPECT_EQ(p.getNumericScale(), 13);
    EXPECT_EQ(p.getParameterValue(), QVariant(QStringLiteral("15")));
    p.readObject(QStringLiteral("<Parameter>\r\n<Precesion>-5</Precesion>\r\n</Parameter>\r\n"));
    EXPECT_EQ(p.getPrecision(), 0);
    // The second block has no Value key, so the 15 read from the first one must be gone, not left
    // over.
    EXPECT_FALSE(p.getParameterValue().isValid());
}

TEST(QuotedNames, EachPartQuotedAndTheClosingQuoteDoubled)
{
    struct Case {
        const char* name;
        const char* prefix;
        const char* suffix;
        const char* quoted;
    };
    // The name is split at its dots and the closing quote doubled inside each part: "a]b.c]]"
    // gives a]b and c]], hence [a]]b] and [c]]]]]. Empty parts are quoted too, so "a..b." has
    // four. Without quotes an empty first part is dropped, dot included. A closing quote of two
    // characters is doubled as a unit: of "a||b|" only the || becomes ||||. An empty name gets no
    // quotes.
    const Case cases[] = {
        {"people", "[", "]", "[people]"},
        {"people.visits", "[", "]", "[people].[visits]"},
        {"a]b.c]]", "[", "]", "[a]]b].[c]]]]]"},
        {"x\"y", "\"", "\"", "\"x\"\"y\""},
        {"a..b.", "`", "`", "`a`.``.`b`.``"},
        {"sch.t.col", "", "", "sch.t.col"},
        {".a", "", "", "a"},
        {"a||b|", "|", "||", "|a||||b|||"},
        {"", "[", "]", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modZDOSQL::getQuotedName(QString::fromUtf8(c.name), QString::fromUtf8(c.prefix), QString::fromUtf8(c.suffix))
                      .toStdString(),
                  std::string(c.quoted))
            << c.name;
    EXPECT_EQ(modZDOSQL::getQuotedNameList({QStringLiteral("t.a"), QStringLiteral("b]")}, QStringLiteral("["),
                                           QStringLiteral("]")),
              QStringLiteral("[t].[a], [b]]]"));
}

// A column whose own name holds a dot is put back as one identifier in the
// text written with getQuotedName; other names, names inside a longer one
// and text literals stay.
TEST(QuotedNames, DottedColumnNamesOfTheSourceAreOneIdentifier)
{
    // A source column is a pair of table and column name. The table stays empty where the names
    // are not qualified, as in this list; the joined list below gives a table for each column, one
    // of them with a dot of its own.
    const QList<modZDOSQL::SourceColumn> single{{QString(), QStringLiteral("E.Mail")}, {QString(), QStringLiteral("Name")},
                                                {QString(), QStringLiteral("Tel. No.")}};
    const QList<modZDOSQL::SourceColumn> joined{{QStringLiteral("Cards"), QStringLiteral("E.Mail")},
                                                {QStringLiteral("people.csv"), QStringLiteral("Name")}};
    struct Case {
        const QList<modZDOSQL::SourceColumn>* columns;
        const char* prefix;
        const char* suffix;
        const char* text;
        const char* result;
    };
    // "Tel. No." was split by the quoting into Tel, " No" and an empty part, so [Tel].[ No].[]
    // must become one name again. [E].[Mail] is left alone between single quotes and where a
    // further part stands before or behind it. With the joined columns it counts only behind its
    // table: [Cards].[E].[Mail] is joined, a bare [E].[Mail] is not, and the dotted table
    // people.csv becomes one identifier as well.
    const Case cases[] = {
        {&single, "[", "]", " ([E].[Mail] = 'a') AND ([Name] = 'b')", " ([E.Mail] = 'a') AND ([Name] = 'b')"},
        {&single, "[", "]", " [Tel].[ No].[] ASC", " [Tel. No.] ASC"},
        {&single, "[", "]", " ([Name] = '[E].[Mail]')", " ([Name] = '[E].[Mail]')"},
        {&single, "[", "]", " ([X].[E].[Mail] = 1) OR ([E].[Mail].[Y] = 2)", " ([X].[E].[Mail] = 1) OR ([E].[Mail].[Y] = 2)"},
        {&single, "\"", "\"", " (\"E\".\"Mail\" like 'x''s')", " (\"E.Mail\" like 'x''s')"},
        {&joined, "[", "]", " ([Cards].[E].[Mail] = [people].[csv].[Name])", " ([Cards].[E.Mail] = [people.csv].[Name])"},
        {&joined, "[", "]", " ([E].[Mail] = 1)", " ([E].[Mail] = 1)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modZDOSQL::joinDottedColumnNames(QString::fromUtf8(c.text), *c.columns, QString::fromUtf8(c.prefix),
                                                   QString::fromUtf8(c.suffix))
                      .toStdString(),
                  std::string(c.result));
}

TEST(PrintQuantity, LabelsPerRecord)
{
    clsZDOQuantity q;
    // Records and labels count from 1. Record 1 takes labels 1 and 2, record 2 takes none, and
    // record 3 takes labels 3 to 5.
    q.setQuantities({2, 0, 3});
    EXPECT_EQ(q.getTotalQuantity(), 5);
    // The sum over the first records: 2 + 0 for two of them. A count beyond the end gives the
    // total, and 0 gives 0.
    EXPECT_EQ(q.getQuantityUpto(2), 2);
    EXPECT_EQ(q.getQuantityUpto(9), 5);
    EXPECT_EQ(q.getQuantityUpto(0), 0);
    struct Case {
        int64_t label;
        int32_t record;
    };
    // Label 3 skips record 2, which has quantity 0. Label 0 gives the first record, and label 6,
    // past the total of 5, gives 4, one behind the last record, which a caller can tell from a
    // real one.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 3}, Case{5, 3}, Case{6, 4}})
        EXPECT_EQ(q.getRecordIndex(c.label), c.record) << c.label;
    // A record number outside 1 to 3 has quantity 0 and is not an error.
    EXPECT_EQ(q.getQuantity(0), 0);
    EXPECT_EQ(q.getQuantity(4), 0);
    clsZDOQuantity none;
    EXPECT_EQ(none.getRecordIndex(1), 1);

    struct Value {
        QVariant in;
        int32_t out;
    };
    // Text is read with its blanks trimmed and 2.5 gives 2. Negative numbers, text that is no
    // number and Null give 0, and a number too large for 32 bits stops at 2147483647 instead of
    // wrapping round.
    for (const Value& v : {Value{3, 3}, Value{QStringLiteral(" 4 "), 4}, Value{2.5, 2}, Value{-3, 0},
                           Value{QStringLiteral("two"), 0}, Value{rt::Null(), 0}, Value{QStringLiteral("1e12"), 2147483647}})
        EXPECT_EQ(clsZDOQuantity::quantityOf(v.in), v.out) << v.in.toString().toStdString();
}

TEST(PrintQuantity, UnreadableValueDoesNotShiftLaterRecords)
{
    FakeQuantitySource source;
    clsZDOXColumn c;
    c.setColumnName(QStringLiteral("Copies"));
    c.setColumnType(202);
    source.columns->addColumn(&c);
    c.setColumnName(QStringLiteral("Photo"));
    c.setColumnType(205);
    source.columns->addColumn(&c);
    // "n/a" must count as 0 and keep its place. Were it dropped, the quantities would be {2, 3}
    // and label 3 would fall to record 2 instead of record 3.
    source.values = {QStringLiteral("2"), QStringLiteral("n/a"), QStringLiteral("3")};
    clsZDOQuantity q;
    // Written in lower case on purpose: the column is found as Copies regardless of case.
    q.setQuantityColumn(QStringLiteral("copies"));
    q.setApplyToPrinting(true);
    ASSERT_TRUE(q.synchronize(&source));
    EXPECT_EQ(q.getQuantities(), (QList<int32_t>{2, 0, 3}));
    EXPECT_EQ(q.getRecordIndex(3), 3);

    // A binary column switches the flag off and keeps the quantities.
    q.setQuantityColumn(QStringLiteral("Photo"));
    ASSERT_TRUE(q.synchronize(&source));
    EXPECT_FALSE(q.getApplyToPrinting());
    EXPECT_EQ(q.getNumOfQuantities(), 3);

    q.setQuantityColumn(QStringLiteral("People.Copies"));
    // In a qualified name, table and column are matched without regard to case and only the
    // renamed part changes: People.Copies becomes People.Count here and Staff.Count after the
    // table's rename.
    q.renameColumn(QStringLiteral("people"), QStringLiteral("copies"), QStringLiteral("Count"));
    EXPECT_EQ(q.getQuantityColumn(), QStringLiteral("People.Count"));
    q.renameTable(QStringLiteral("PEOPLE"), QStringLiteral("Staff"));
    EXPECT_EQ(q.getQuantityColumn(), QStringLiteral("Staff.Count"));

    clsZDOQuantity old;
    old.readObject(QStringLiteral("<Quantity>\r\n<QuantityField>Copies</QuantityField>\r\n<ApplyToPrinting>True</ApplyToPrinting>\r\n</Quantity>"));
    EXPECT_EQ(old.getQuantityColumn(), QStringLiteral("Copies"));
    EXPECT_TRUE(old.getApplyToPrinting());
    clsZDOQuantity again;
    // The block above names the column under QuantityField. Whatever writeObject makes of it,
    // reading that text has to give the same column again.
    again.readObject(old.writeObject());
    EXPECT_EQ(again.getQuantityColumn(), QStringLiteral("Copies"));
}

// A stored block is read whole: a key it lacks takes its default, not the
// value the object held before; an empty block changes nothing.
TEST(DatabaseOptions, RecordsetBlockKeysMissingTakeTheirDefaults)
{
    clsZDORecordsetOptions o;
    // Lock type, cursor, image format and the fetch flag are set to values other than their
    // defaults, so the short block read below shows for each whether it was really reset.
    o.setCacheSize(40);
    // The angle brackets would be taken for a tag if they were written unescaped into the stored
    // block.
    o.setSortOnColumnName(QStringLiteral("Last<Name>"));
    o.setLockType(1);
    o.setCursorLocation(2);
    o.setCursorType(0);
    o.setImageFormat(0);
    o.setOptimizeDataFetch(false);
    clsZDORecordsetOptions copy;
    ASSERT_TRUE(copy.readObject(o.writeObject()));
    EXPECT_TRUE(copy.isSameAs(&o));
    EXPECT_EQ(copy.getSortOnColumnName(), QStringLiteral("Last<Name>"));

    o.readObject(QString());
    EXPECT_EQ(o.getCacheSize(), 40);
    // Only the cache size is given. The sort column must become empty, lock type, cursor location
    // and cursor type 3, the image format 2 and the fetch flag true, although the object held
    // other values just before.
    ASSERT_TRUE(o.readObject(QStringLiteral("<CacheSize>7</CacheSize>")));
    EXPECT_EQ(o.getCacheSize(), 7);
    EXPECT_TRUE(o.getSortOnColumnName().isEmpty());
    EXPECT_EQ(o.getLockType(), 3);
    EXPECT_EQ(o.getCursorLocation(), 3);
    EXPECT_EQ(o.getCursorType(), 3);
    EXPECT_EQ(o.getImageFormat(), 2);
    EXPECT_TRUE(o.getOptimizeDataFetch());
}

TEST(RecordExport, CsvAndTabFilesAsSpreadsheetsReadThem)
{
    QTemporaryDir dir;
    // A column is given as source name, heading and type. The first heading differs from its name
    // and holds quotes, to show that the heading is what gets written, and escaped.
    const QList<modZDOExport::Column> columns = {{QStringLiteral("Name"), QStringLiteral("Full \"Name\""), 202},
                                                 {QStringLiteral("Age"), QStringLiteral("Age"), 3},
                                                 {QStringLiteral("Photo"), QStringLiteral("Photo"), 205}};
    // One case per row: a separator and quotes inside a text, a text that looks like a formula, an
    // empty text beside a missing value, a line break inside a text, and a row shorter than the
    // columns.
    const QList<QVariantList> rows = {{QStringLiteral("Smith, \"Jo\""), 42, QByteArray("x")},
                                      {QStringLiteral("=HYPERLINK(\"x\")"), rt::Null(), rt::Null()},
                                      {QString(), -5, QVariant()},
                                      {QStringLiteral("Zoë\r\nline"), 1, QVariant()},
                                      {QStringLiteral("Short")}};
    QString sep, quote;
    const QString csv = dir.filePath(QStringLiteral("out.CSV"));
    // The file name decides the punctuation, whatever the case of its extension: out.CSV gets a
    // comma, the name without an extension below gets a tab.
    modZDOExport::choosePunctuation(csv, sep, quote);
    EXPECT_EQ(sep, QStringLiteral(","));
    QFile old(csv);
    old.open(QIODevice::WriteOnly);
    // Longer than the export, so a file that was overwritten without being cut short would still
    // end in these x characters and fail the comparison.
    old.write(QByteArray(5000, 'x'));
    old.close();
    ASSERT_TRUE(modZDOExport::exportRows(csv, columns, rows, sep, quote, true, nullptr));
    // Texts are quoted with inner quotes doubled, numbers are not. The apostrophe before = keeps a
    // spreadsheet from running the text as a formula; the number -5 gets none. Null and absent
    // values leave the field empty, while an empty text is written as "". The short row is filled
    // up with separators, and no line end follows the last row.
    EXPECT_EQ(readFile(csv), QStringLiteral("\"Full \"\"Name\"\"\",\"Age\",\"Photo\"\r\n"
                                            "\"Smith, \"\"Jo\"\"\",42,\"Binary Data\"\r\n"
                                            "\"'=HYPERLINK(\"\"x\"\")\",,\r\n"
                                            "\"\",-5,\r\n"
                                            "\"Zoë\r\nline\",1,\r\n"
                                            "\"Short\",,"));

    const QString txt = dir.filePath(QStringLiteral("out"));
    modZDOExport::choosePunctuation(txt, sep, quote);
    EXPECT_EQ(sep, QStringLiteral("\t"));
    // Exports the first row and the last two, without headings. In this form nothing encloses a
    // field, so the line break inside "Zoë line" becomes one space; kept, it would split the
    // record in two. The quotes around Jo stay single.
    ASSERT_TRUE(modZDOExport::exportRows(txt, columns, rows.mid(0, 1) + rows.mid(3), sep, quote, false, nullptr));
    EXPECT_EQ(readFile(txt), QStringLiteral("Smith, \"Jo\"\t42\tBinary Data\r\nZoë line\t1\t\r\nShort\t\t"));
    // The folder does not exist. The export has to report this and not create it.
    EXPECT_FALSE(modZDOExport::exportRows(dir.filePath(QStringLiteral("missing/x.csv")), columns, rows, sep, quote,
                                          true, nullptr));
}

TEST(RecordExport, FromARecordset)
{
    QTemporaryDir dir;
    auto c = std::make_shared<ado::Connection>();
    // An in-memory SQLite database belongs to the connection that opened it, so creating, filling
    // and reading the table must go through this same connection.
    ASSERT_TRUE(c->open(QStringLiteral("Data Source=:memory:")));
    ado::Command(c, QStringLiteral("CREATE TABLE t (Name TEXT, Age INTEGER)")).execute();
    ado::Command(c, QStringLiteral("INSERT INTO t VALUES ('Ana', 31), ('Bo', NULL)")).execute();
    ado::Recordset rs;
    ASSERT_TRUE(rs.open(c, QStringLiteral("SELECT * FROM t ORDER BY Name")));
    const QString path = dir.filePath(QStringLiteral("t.csv"));
    // The NULL age of Bo must come out of the recordset as an empty field, not as 0 or a word.
    ASSERT_TRUE(modZDOExport::exportRecordset(path, {{QStringLiteral("Name"), QStringLiteral("Name"), 202},
                                                     {QStringLiteral("Age"), QStringLiteral("Age"), 3}},
                                              rs, QStringLiteral(","), QStringLiteral("\""), true, nullptr));
    EXPECT_EQ(readFile(path), QStringLiteral("\"Name\",\"Age\"\r\n\"Ana\",31\r\n\"Bo\","));
}

TEST(DataSessionUtilities, NewDatabaseAndFieldSourceChecks)
{
    modMessageBox::recorder().clear();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.mdb"));
    EXPECT_EQ(modZDOMisc::createNewDatabaseAt(path), path);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::Append));
    // Marks the end of the file. If the second call kept the existing database, the marker would
    // still be there; its absence shows that the file was replaced.
    old.write("marker");
    old.close();
    EXPECT_EQ(modZDOMisc::createNewDatabaseAt(path), path);
    EXPECT_FALSE(readBytes(path).endsWith("marker"));

    clsZDOSourceConnection source;
    source.setAddress(*modZDOMisc::getAccessDatabaseAddress(path));
    ASSERT_TRUE(source.open()) << source.lastError().toStdString();
    // A database without tables cannot serve a field.
    EXPECT_EQ(modZDOMisc::getDBFieldSourceError(&source, source.getSchema(), QString(), 0),
              QStringLiteral("The file %1 holds no table.").arg(path));
    ado::Command(source.getAdoConnection(), QStringLiteral("CREATE TABLE Dates (Born DATE, Count INTEGER)")).execute();
    // The table was created past the catalog, so without this step the checks below would judge by
    // the state before it.
    source.getSchema()->getCatalog()->synchronize();
    EXPECT_EQ(modZDOMisc::getDBFieldSourceError(&source, source.getSchema(), QStringLiteral("Dates"), 0), QString());
    // With 1 as last argument the table that just passed is refused with a message about a
    // picture: Dates has only a date and an integer column.
    EXPECT_TRUE(modZDOMisc::getDBFieldSourceError(&source, source.getSchema(), QStringLiteral("Dates"), 1)
                    .contains(QLatin1String("picture")));
    EXPECT_EQ(modZDOMisc::getLinkedTableError(&source, source.getSchema(), QStringLiteral("Dates"), false), QString());
    EXPECT_FALSE(modZDOMisc::getLinkedTableError(&source, source.getSchema(), QStringLiteral("Gone"), false).isEmpty());
    // The last argument decides whether a missing table is tolerated: Gone is an error with false
    // and none with true.
    EXPECT_EQ(modZDOMisc::getLinkedTableError(&source, source.getSchema(), QStringLiteral("Gone"), true), QString());
    source.close();
    // A closed connection is reported even with true, which excuses only a missing table.
    EXPECT_FALSE(modZDOMisc::getLinkedTableError(&source, source.getSchema(), QStringLiteral("Dates"), true).isEmpty());
    QFile::remove(path);
    // With the file gone, the message has to name its path so that the user can see which database
    // is meant.
    EXPECT_TRUE(modZDOMisc::getDBFieldSourceError(&source, source.getSchema(), QString(), 0).contains(path));
}

TEST(ConnectionStringDialog, PasswordCaseIsAChange)
{
    using modZDODBTypeOleODBC::isSameConnectionString;
    // Keys and ordinary values are compared without regard to case, so ana and ANA are the same
    // user here. The password below is the exception: a change of one letter's case counts as a
    // different string.
    EXPECT_TRUE(isSameConnectionString(QStringLiteral("DSN=Cards;UID=ana"), QStringLiteral("dsn=CARDS;uid=ANA")));
    EXPECT_FALSE(isSameConnectionString(QStringLiteral("DSN=Cards;PWD=secret"), QStringLiteral("DSN=Cards;PWD=Secret")));
    EXPECT_FALSE(isSameConnectionString(QStringLiteral("DSN=Cards"), QStringLiteral("DSN=Cards;UID=x")));
}
