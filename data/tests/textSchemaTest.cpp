// schema.ini: what is written reads back, the text driver's value forms,
// column entries, and the character set kept in both directions.
#include "data/sources/clsTextSchema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString writeIni(const QTemporaryDir& dir, const QByteArray& text)
{
    QFile f(dir.filePath(QStringLiteral("schema.ini")));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    return dir.filePath(QStringLiteral("people.csv"));
}

// Latin-1 turns each byte into one character and the file is opened without text translation, so
// the tests can match the exact bytes written, CR LF included.
QString readIni(const QTemporaryDir& dir)
{
    QFile f(dir.filePath(QStringLiteral("schema.ini")));
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll());
}

} // namespace

TEST(TextSchema, DefaultsWithoutASection)
{
    QTemporaryDir dir;
    clsTextSchema s;
    // Set to something other than the default first, so that the 0 expected below shows that
    // readSchema resets the object even when there is no schema.ini.
    s.setTextFormatType(3);
    s.readSchema(dir.filePath(QStringLiteral("people.csv")));
    EXPECT_EQ(s.getTextFormatType(), 0);
    EXPECT_EQ(s.getDelimiterCharacter(), QStringLiteral(","));
    EXPECT_FALSE(s.getColumnHeadersPresent());
    EXPECT_EQ(s.getTextIdentifier(), QStringLiteral("\""));
    EXPECT_EQ(s.getCharacterSet(), 1);
    EXPECT_EQ(s.getMaxScanRows(), 25.0f);
    EXPECT_EQ(s.getColumnList()->getNumberOfColumns(), 0);
}

TEST(TextSchema, ValueFormsOfTheDriver)
{
    // The lines follow the section header; the other fields are what the getters must then return.
    // Character sets are 0 for ANSI, 1 for OEM, 2 for Unicode and 3 for a numbered code page.
    struct Case {
        const char* lines;
        int32_t format;
        const char* delimiter;
        const char* qualifier;
        int32_t charset;
    };
    // Each case sets a single key, so its other expected values are the defaults: format 0, a
    // comma, a double quote and OEM. A delimited format without a character gives a blank, not the
    // default comma.
    const Case cases[] = {
        {"Format=tabdelimited\r\n", 1, ",", "\"", 1},
        {"Format=Delimited(|)\r\n", 2, "|", "\"", 1},
        {"Format=Delimited()\r\n", 2, " ", "\"", 1},
        // ")" as the delimiter is written Delimited()) and reads back.
        {"Format=Delimited())\r\n", 2, ")", "\"", 1},
        {"Format=\r\n", 2, " ", "\"", 1},
        {"ColNameHeader=True\r\n", 0, ",", "\"", 1},
        {"TextDelimiter=\r\n", 0, ",", "None", 1},
        {"TextDelimiter=NONE\r\n", 0, ",", "None", 1},
        {"CharacterSet=ansi\r\n", 0, ",", "\"", 0},
        {"CharacterSet=Unicode\r\n", 0, ",", "\"", 2},
        {"CharacterSet=1252\r\n", 0, ",", "\"", 3},
        // A number that rounds to no code page is damage, read as OEM, so
        // that what is written back reads the same.
        {"CharacterSet=000000.50\r\n", 0, ",", "\"", 1},
        {"CharacterSet=0\r\n", 0, ",", "\"", 1},
        {"CharacterSet=65536\r\n", 0, ",", "\"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        QTemporaryDir dir;
        // The section is found whatever the case of its name.
        const QString file = writeIni(dir, QByteArray("[PEOPLE.CSV]\r\n") + c.lines);
        clsTextSchema s;
        s.readSchema(file);
        EXPECT_EQ(s.getTextFormatType(), c.format);
        EXPECT_EQ(s.getDelimiterCharacter(), QString::fromLatin1(c.delimiter));
        EXPECT_EQ(s.getTextIdentifier(), QString::fromLatin1(c.qualifier));
        EXPECT_EQ(s.getCharacterSet(), c.charset);
    }
}

TEST(TextSchema, ColumnEntries)
{
    QTemporaryDir dir;
    // Columns come out in the order of the lines, not of their numbers: Col2 is first, so Age
    // leads. The blank in "First Name" becomes an underscore, which makes first_name a duplicate
    // that is dropped, case aside. Of the two Col7 lines the first counts. The unclosed quote of
    // Col8 and the key without a number give no column.
    const QString file = writeIni(dir, "[people.csv]\r\nCol2=Age Long\r\nCol1=\"First Name\" Text Width 30\r\n"
                                       "col7=Notes\r\nCOL7=Other Text\r\nCol3=first_name Text\r\nCol4=Start date\r\n"
                                       "Col5=city text width 20\r\nCol6=Zip Text 20\r\nCol8=\"Broken Text\r\n"
                                       "Colx=Ignored Text\r\n");
    clsTextSchema s;
    s.readSchema(file);
    const clsZDOXColumnList* cols = s.getColumnList();
    ASSERT_EQ(cols->getColumnNames(),
              (QStringList{"Age", "First_Name", "Notes", "Start", "city", "Zip"}));
    struct Expect {
        const char* name;
        int32_t type;
        int32_t size;
    };
    // A length counts only after the word Width: city gets 20, while "Zip Text 20" falls back to
    // 255 as Notes does.
    for (const Expect& e : {Expect{"Age", 3, 10}, Expect{"First_Name", 202, 30}, Expect{"Notes", 202, 255},
                            Expect{"Start", 7, 50}, Expect{"city", 202, 20}, Expect{"Zip", 202, 255}}) {
        SCOPED_TRACE(e.name);
        const clsZDOXColumn* c = cols->getColumn(QString::fromLatin1(e.name));
        // Must be an ASSERT, as the next lines use the pointer.
        ASSERT_TRUE(c);
        EXPECT_EQ(c->getColumnType(), e.type);
        EXPECT_EQ(c->getColumnSize(), e.size);
    }
    EXPECT_EQ(s.getColumnEntry(cols->getColumn(QStringLiteral("Age"))), QStringLiteral("Age Long"));
    // The entry is built from the type and not from the text read: "date" came in as type 7 and
    // goes out as DateTime.
    EXPECT_EQ(s.getColumnEntry(cols->getColumn(QStringLiteral("Start"))), QStringLiteral("Start DateTime"));
    clsZDOXColumn spaced;
    spaced.setColumnName(QStringLiteral("Last Name"));
    spaced.setColumnType(202);
    // A text column of size 0 is written with width 1, the smallest allowed here, and a name with
    // a blank is put in quotes.
    spaced.setColumnSize(0);
    EXPECT_EQ(s.getColumnEntry(&spaced), QStringLiteral("\"Last Name\" Text Width 1"));
}

TEST(TextSchema, WrittenSchemaReadsBack)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("people.csv"));
    // Another file's section and an old key of this one: the first stays,
    // the second goes.
    writeIni(dir, "[other.txt]\r\nFormat=TabDelimited\r\n\r\n[people.csv]\r\nCol9=Old Text\r\n");
    clsTextSchema s;
    s.setColumnHeadersPresent(true);
    s.setTextFormatType(2);
    s.setDelimiterCharacter(QStringLiteral(";"));
    // An empty qualifier is written as None and reads back as the word "None", so this setting
    // does not return in the form it was given.
    s.setTextIdentifier(QString());
    s.setCharacterSet(3);
    s.setCharacterSetCodePage(QStringLiteral("65001"));
    s.setMaxScanRows(8);
    // The double quotes around the points become apostrophes in the file and double quotes again
    // on reading; both forms are checked below.
    s.setDateTimeFormat(QStringLiteral("dd\".\"MM\".\"yyyy"));
    s.setCurrencySymbol(QStringLiteral(" kr"));
    s.setNumberDecimalSymbol(QStringLiteral(","));
    s.setCurrencyThousandSymbol(QString());
    s.setCurrencyNegativeFormat(8);
    clsZDOXColumn c;
    c.setColumnName(QStringLiteral("Name"));
    c.setColumnType(202);
    c.setColumnSize(40);
    s.getColumnList()->addColumn(&c);
    // The same object is changed and added again, which works only because addColumn stores a
    // copy. Its size is still 40, but a Long entry carries no width.
    c.setColumnName(QStringLiteral("Age"));
    c.setColumnType(3);
    s.getColumnList()->addColumn(&c);
    s.writeSchema(file);

    const QString ini = readIni(dir);
    EXPECT_TRUE(ini.contains(QLatin1String("[other.txt]\r\nFormat=TabDelimited")));
    EXPECT_FALSE(ini.contains(QLatin1String("Col9")));
    // One string across three lines pins the order of the keys and the line ends as well as the
    // values.
    EXPECT_TRUE(ini.contains(QLatin1String("Format=Delimited(;)\r\nTextDelimiter=None\r\nCharacterSet=65001\r\n")));
    EXPECT_TRUE(ini.contains(QLatin1String("DateTimeFormat=dd'.'MM'.'yyyy")));
    // The quotes keep the leading blank of the symbol.
    EXPECT_TRUE(ini.contains(QLatin1String("CurrencySymbol=\" kr\"")));
    EXPECT_TRUE(ini.contains(QLatin1String("Col1=Name Text Width 40\r\nCol2=Age Long")));
    EXPECT_FALSE(ini.contains(QLatin1String("FixedFormat")));

    clsTextSchema back;
    back.readSchema(file);
    EXPECT_TRUE(back.getColumnHeadersPresent());
    EXPECT_EQ(back.getTextFormatType(), 2);
    EXPECT_EQ(back.getDelimiterCharacter(), QStringLiteral(";"));
    EXPECT_EQ(back.getTextIdentifier(), QStringLiteral("None"));
    EXPECT_EQ(back.getCharacterSet(), 3);
    EXPECT_EQ(back.getCharacterSetCodePage(), QStringLiteral("65001"));
    EXPECT_EQ(back.getMaxScanRows(), 8.0f);
    EXPECT_EQ(back.getDateTimeFormat(), QStringLiteral("dd\".\"MM\".\"yyyy"));
    EXPECT_EQ(back.getCurrencySymbol(), QStringLiteral(" kr"));
    EXPECT_EQ(back.getNumberDecimalSymbol(), QStringLiteral(","));
    // A symbol emptied on purpose has to stay empty after the round trip.
    EXPECT_EQ(back.getCurrencyThousandSymbol(), QString());
    EXPECT_EQ(back.getCurrencyNegativeFormat(), 8);
    EXPECT_EQ(back.getColumnList()->getColumnNames(), (QStringList{"Name", "Age"}));

    // Unicode survives too; a fixed-length schema without columns writes
    // the default column and no text qualifier.
    back.setCharacterSet(2);
    back.setTextFormatType(3);
    back.getColumnList()->clearColumns();
    back.writeSchema(file);
    const QString fixed = readIni(dir);
    EXPECT_TRUE(fixed.contains(QLatin1String("Format=FixedLength\r\nFixedFormat=RaggedEdge\r\nCharacterSet=UNICODE")));
    EXPECT_TRUE(fixed.contains(QLatin1String("Col1=F1 Memo Width 30000")));
    // Only the text after the people.csv header is searched, so keys of a section before it do not
    // count.
    EXPECT_FALSE(fixed.section(QStringLiteral("[people.csv]"), 1).contains(QLatin1String("TextDelimiter")));
    clsTextSchema again;
    again.readSchema(file);
    EXPECT_EQ(again.getCharacterSet(), 2);
    ASSERT_EQ(again.getColumnList()->getNumberOfColumns(), 1);
    // Column indexes start at 1.
    EXPECT_EQ(again.getColumnList()->getColumnAtIndex(1)->getColumnSize(), 30000);
}

TEST(TextSchema, CopiesAreIndependentAndMissingFoldersWriteNothing)
{
    clsTextSchema a;
    clsZDOXColumn c;
    c.setColumnName(QStringLiteral("Name"));
    a.getColumnList()->addColumn(&c);
    clsTextSchema b(a);
    // getColumnAtIndex hands out the stored column itself, so a copy sharing its columns would
    // rename the one in a too.
    b.getColumnList()->getColumnAtIndex(1)->setColumnName(QStringLiteral("Other"));
    EXPECT_EQ(a.getColumnList()->getColumnAtIndex(1)->getColumnName(), QStringLiteral("Name"));
    // An empty delimiter turns into a blank, in line with Delimited() when read.
    b.setDelimiterCharacter(QString());
    EXPECT_EQ(b.getDelimiterCharacter(), QStringLiteral(" "));

    QTemporaryDir dir;
    // The folder does not exist, and writing must leave no schema.ini behind there.
    a.writeSchema(dir.filePath(QStringLiteral("missing/people.csv")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/schema.ini"))));
}
