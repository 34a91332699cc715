/*
 * Checks reading and writing of ini files by comparing exact bytes on disk and values read back.
 * Tests either put raw bytes into a file and read them through the ini calls, or write through
 * those calls and inspect the raw result. A value's kind decides how its text is converted and how
 * many characters of it are read. Section and key names are matched without regard to case, and a
 * write must leave the rest of the file as it was. Message boxes go to a recorder, which is
 * cleared before each test.
 */
#include "core/files/modInitializationFile.h"
#include "platform/runtime/rtVariant.h"
#include "texts/clsRecordingMessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ini = modInitializationFile;

namespace {

// Fixture with one ini file path in a temporary folder; the file does not exist until a test
// writes it.
class IniFile : public ::testing::Test {
protected:
    void SetUp() override { modMessageBox::recorder().clear(); }

    void writeRaw(const QByteArray& bytes) const
    {
        QFile f(m_file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A missing file gives an empty array, the same as an empty file.
    QByteArray raw() const
    {
        QFile f(m_file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Copies the collection into a QStringList, which can be compared as a whole and keeps the
    // order of the names.
    static QStringList list(const rt::clsCollection<QString>& c)
    {
        QStringList out;
        for (const QString& s : c)
            out << s;
        return out;
    }

    QTemporaryDir m_dir;
    // Has to be declared after m_dir, since members are initialized in that order and the path is
    // taken from it.
    QString m_file = m_dir.path() + QStringLiteral("\\schema.ini").replace(QLatin1Char('\\'), QLatin1Char('/'));
};

} // namespace

TEST_F(IniFile, ReadsValuesByKind)
{
    writeRaw("; text file schemas\r\n"
             "[Visitors.txt]\r\n"
             "  colnameheader = True \r\n"
             "MaxScanRows=12abc\r\n"
             "Flag=1\r\n"
             "Odd=yes\r\n"
             "Empty=\r\n"
             "Quoted=\" lead\"\r\n"
             "Long=" + QByteArray(1100, 'x') + "\r\n"
             "LongNumber=123456789012345678901234\r\n"
             "[Other]\r\n"
             "Flag=0\r\n");
    struct Case {
        const char* key;
        QVariant defaultValue;
        int32_t kind;
        QVariant expected;
    };
    // Numbers are read up to the first character that does not fit, so "12abc" gives 12. An
    // unrecognized Boolean such as "yes" gives the default. Long values are cut to the buffer of
    // their kind: 1100 characters to 1024, and the 24 digit number to its first 20 digits. A key
    // that is present but empty gives an empty variant, not the default, and so does an unknown
    // kind.
    const Case cases[] = {
        {"ColNameHeader", false, ini::kindBoolean, true},
        {"Flag", false, ini::kindBoolean, true},
        {"Odd", false, ini::kindBoolean, false},
        {"Odd", true, ini::kindBoolean, true},
        {"Missing", false, ini::kindBoolean, false},
        {"MaxScanRows", 0, ini::kindNumber, 12.0},
        {"Missing", 25, ini::kindNumber, 25.0},
        {"Quoted", QString(), ini::kindText, QStringLiteral(" lead")},
        {"Long", QString(), ini::kindText, QString(1024, QLatin1Char('x'))},
        {"LongNumber", 0, ini::kindNumber, 12345678901234567890.0},
        {"Empty", QStringLiteral("dflt"), ini::kindText, QVariant()},
        {"Missing", QString(), ini::kindText, QVariant()},
        {"Missing", QStringLiteral(" dflt "), ini::kindText, QStringLiteral(" dflt ")},
        {"Flag", QStringLiteral("x"), 7, QVariant()},
    };
    for (const Case& c : cases) {
        // The section is asked for in a different letter case than the file has, so each found
        // value also proves the case-insensitive match.
        const QVariant v =
            ini::readIniTokenValue(QStringLiteral("visitors.TXT"), QString::fromUtf8(c.key), c.defaultValue, c.kind, m_file);
        EXPECT_EQ(v, c.expected) << c.key << " kind " << c.kind << " got " << qPrintable(v.toString()) << " " << v.typeName();
    }
    // The key Flag exists in both sections with opposite values, so a search running past its
    // section would be noticed.
    EXPECT_EQ(ini::readIniTokenValue(QStringLiteral("Other"), QStringLiteral("Flag"), true, ini::kindBoolean, m_file),
              QVariant(false));
    EXPECT_EQ(ini::readIniTokenValue(QStringLiteral("S"), QStringLiteral("K"), 3, ini::kindNumber,
                                     m_dir.path() + QStringLiteral("/none.ini")),
              QVariant(3.0));
    // Reading from a file that does not exist gives the default and must not create the file.
    EXPECT_FALSE(QFileInfo::exists(m_dir.path() + QStringLiteral("/none.ini")));
}

TEST_F(IniFile, WritesKeepOrderCommentsAndOtherSections)
{
    writeRaw("; keep me\r\n[A]\r\nOne=1\r\n\r\n[B]\r\nX=old\r\n");
    // The section is found in spite of its case, and the new key goes after the last entry, before
    // the blank line that separates the sections.
    ini::writeIniTokenValue(QStringLiteral("a"), QStringLiteral("two"), 2, ini::kindNumber, m_file);
    // The existing key keeps its spelling X although x was passed, and the value is put in quotes
    // to protect its outer blanks.
    ini::writeIniTokenValue(QStringLiteral("B"), QStringLiteral("x"), QStringLiteral(" padded "), ini::kindText, m_file);
    // A missing section is added at the end of the file, with a blank line before it.
    ini::writeIniTokenValue(QStringLiteral("C"), QStringLiteral("Flag"), true, ini::kindBoolean, m_file);
    EXPECT_EQ(raw(), QByteArray("; keep me\r\n[A]\r\nOne=1\r\ntwo=2\r\n\r\n[B]\r\nX=\" padded \"\r\n\r\n[C]\r\nFlag=True\r\n"));
    EXPECT_EQ(ini::readIniTokenValue(QStringLiteral("B"), QStringLiteral("X"), QString(), ini::kindText, m_file),
              QVariant(QStringLiteral(" padded ")));

    EXPECT_EQ(list(ini::getIniSectionNames(m_file)), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(list(ini::getIniKeyNames(QStringLiteral(" a "), m_file)), (QStringList{"One", "two"}));
    // A blank section name gives no keys instead of the keys of some section.
    EXPECT_TRUE(list(ini::getIniKeyNames(QStringLiteral("  "), m_file)).isEmpty());
    EXPECT_TRUE(list(ini::getIniKeyNames(QStringLiteral("Z"), m_file)).isEmpty());
    EXPECT_TRUE(ini::doesIniSectionExist(QStringLiteral(" c "), m_file));
    EXPECT_FALSE(ini::doesIniSectionExist(QStringLiteral(""), m_file));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(IniFile, ClearingASectionKeepsItsHeader)
{
    writeRaw("[A]\r\nOne=1\r\nTwo=2\r\n\r\n[B]\r\nX=1\r\n");
    ini::clearIniSection(QStringLiteral("A"), m_file);
    EXPECT_EQ(raw(), QByteArray("[A]\r\n\r\n[B]\r\nX=1\r\n"));
    // Clearing a section that does not exist must neither add it nor change the file.
    ini::clearIniSection(QStringLiteral("Missing"), m_file);
    EXPECT_EQ(raw(), QByteArray("[A]\r\n\r\n[B]\r\nX=1\r\n"));

    // Entries are separated by null characters and replace the whole section, which is why the old
    // key X is gone from the names.
    ini::writeIniSectionValue(QStringLiteral("B"), QStringLiteral("Col1=Name Text") + QChar(0) + QStringLiteral("Col2=Age Long"), m_file);
    EXPECT_EQ(list(ini::getIniKeyNames(QStringLiteral("B"), m_file)), (QStringList{"Col1", "Col2"}));
}

TEST_F(IniFile, NewFileAndTextOutsideTheCodePage)
{
    const QString fresh = m_dir.path() + QStringLiteral("/sub.ini");
    ini::writeIniTokenValue(QStringLiteral("S"), QStringLiteral("Name"), QStringLiteral("caf\u00e9"), ini::kindText, fresh);
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[S]\r\nName=caf\xe9\r\n"));
    f.close();

    const QString greek = QStringLiteral("\u03b1\u03b2\u03b3");
    // These letters have no place in the Western code page used above. They must still read back
    // unchanged, and the accented name stored earlier must survive the write.
    ini::writeIniTokenValue(QStringLiteral("S"), QStringLiteral("Greek"), greek, ini::kindText, fresh);
    EXPECT_EQ(ini::readIniTokenValue(QStringLiteral("S"), QStringLiteral("Greek"), QString(), ini::kindText, fresh),
              QVariant(greek));
    EXPECT_EQ(ini::readIniTokenValue(QStringLiteral("S"), QStringLiteral("Name"), QString(), ini::kindText, fresh),
              QVariant(QStringLiteral("caf\u00e9")));
}

// The reader trims blanks and tabs and takes one pair of enclosing quotes
// off, so every text the writer writes must read back as it was.
TEST_F(IniFile, EveryTextWrittenReadsBackAsItWas)
{
    // Covers blanks and tabs at either end, lone quotes, and texts that are themselves enclosed in
    // quotes. The last would lose a pair on reading unless the writer added another around them.
    const char* const texts[] = {"plain", " lead", "trail ", "\ttab", "tab\t", "'", "\"", "''", "\"\"",
                                 "'quoted'", "\"quoted\"", "''''''''''", "'mixed\"", "\" padded \""};
    for (const char* text : texts) {
        const QString value = QString::fromUtf8(text);
        ini::writeIniTokenValue(QStringLiteral("S"), QStringLiteral("K"), value, ini::kindText, m_file);
        EXPECT_EQ(
            ini::readIniTokenValue(QStringLiteral("S"), QStringLiteral("K"), QString(), ini::kindText, m_file).toString(),
            value)
            << text;
    }
    // Two different quote signs do not form an enclosing pair, so the reader takes nothing off and
    // the writer adds nothing.
    EXPECT_EQ(ini::getIniValueText(QStringLiteral("'mixed\""), ini::kindText), QStringLiteral("'mixed\""));
}

TEST_F(IniFile, ValueTextsAndBufferSizes)
{
    struct Case {
        QVariant value;
        int32_t kind;
        const char* text;
    };
    // As a Boolean the number -1 is True but 1 is False, so a count must not be passed as a flag.
    // An unknown kind is written like text, quotes included.
    const Case cases[] = {
        {42, ini::kindNumber, "42"},         {-7, ini::kindNumber, "-7"},
        {true, ini::kindBoolean, "True"},    {1, ini::kindBoolean, "False"},
        {-1, ini::kindBoolean, "True"},      {QStringLiteral(" x"), ini::kindText, "\" x\""},
        {QStringLiteral("x y"), ini::kindText, "x y"}, {QStringLiteral("x "), 9, "\"x \""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ini::getIniValueText(c.value, c.kind), QString::fromUtf8(c.text)) << c.text;
    // Each size is the longest text plus one: 1024 characters, 20 digits, or the five letters of
    // "False". An unknown kind leaves no room for any text.
    EXPECT_EQ(ini::getIniBufferSize(ini::kindText), 1025);
    EXPECT_EQ(ini::getIniBufferSize(ini::kindNumber), 21);
    EXPECT_EQ(ini::getIniBufferSize(ini::kindBoolean), 6);
    EXPECT_EQ(ini::getIniBufferSize(5), 1);

    // A value with no text form is reported and not written.
    ini::writeIniTokenValue(QStringLiteral("S"), QStringLiteral("K"), rt::Null(), ini::kindText, m_file);
    EXPECT_FALSE(QFileInfo::exists(m_file));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
}
