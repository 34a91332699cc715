// Comparing, searching, cutting, filling and classifying texts.
#include "core/helpers/modString.h"
#include "core/tests/qtPrinters.h"

#include <functional>
#include <gtest/gtest.h>

using namespace modString;

namespace {

const QString kNul(1, QChar(0));

struct TextCase {
    const char* what;
    std::function<QString()> call;
    QString expected;
};

void checkTexts(const std::vector<TextCase>& cases)
{
    for (const auto& c : cases)
        EXPECT_EQ(c.call(), c.expected) << c.what;
}

} // namespace

TEST(StringCompare, EqualityHonoursTheCaseSwitch)
{
    struct Case {
        QString a, b;
        bool ignoreCase;
        bool expected;
    } cases[] = {
        {"Abc", "aBC", true, true},   {"Abc", "aBC", false, false}, {"", "", true, true},
        {"", "", false, true},        {"abc", "abd", true, false},  {"abc", "abc ", true, false},
        {QString(), "", false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(areStringsEqual(c.a, c.b, c.ignoreCase), c.expected) << c.a.toStdString() << "|" << c.b.toStdString();
}

TEST(StringCompare, FindIgnoringCase)
{
    struct Case {
        int32_t start;
        QString part, text;
        int32_t expected;
    } cases[] = {
        {1, "B", "abcb", 2},  {3, "b", "abcb", 4}, {-5, "C", "abc", 3}, {5, "b", "abcb", 0},
        {1, "x", "abc", 0},   {1, "", "abc", 0},   {1, "a", "", 0},     {1, "  ", "a  b", 0},
        {1, "a", "   ", 0},   {4, "b", "abcb", 4},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findTextIgnoringCase(c.start, c.part, c.text), c.expected)
            << c.start << " " << c.part.toStdString() << " in " << c.text.toStdString();
}

TEST(StringCompare, CountsDoNotOverlap)
{
    EXPECT_EQ(countOccurrences("aaaa", "aa"), 2);
    EXPECT_EQ(countOccurrences("aaa", "aa"), 1);
    EXPECT_EQ(countOccurrences("abAB", "ab"), 1);
    EXPECT_EQ(countOccurrences("", "a"), 0);
    EXPECT_EQ(countOccurrences("abc", ""), 0);
    EXPECT_EQ(countSpaces("a b  c"), 3);
}

TEST(StringCompare, TextBeforeAndAfterSeparator)
{
    checkTexts({
        {"before", [] { return getTextBefore("a=b=c", "="); }, "a"},
        {"after", [] { return getTextAfter("a=b=c", "="); }, "b=c"},
        {"before missing", [] { return getTextBefore("abc", "="); }, ""},
        {"after missing", [] { return getTextAfter("abc", "="); }, ""},
        {"before empty separator", [] { return getTextBefore("abc", ""); }, ""},
        {"after empty separator", [] { return getTextAfter("abc", ""); }, "abc"},
        {"after long separator", [] { return getTextAfter("key::value", "::"); }, "value"},
        {"separator is exact", [] { return getTextAfter("aXbxc", "x"); }, "c"},
    });
}

TEST(StringPattern, MatchesTheWholeText)
{
    struct Case {
        QString text, pattern;
        bool expected;
    } cases[] = {
        {"5", "[0-9]", true},      {"a", "[0-9]", false},     {"55", "[0-9]", false},
        {"A", "[!ABCD]", false},   {"E", "[!ABCD]", true},    {"", "[!ABCD]", false},
        {"abc", "a*", true},       {"abc", "*c", true},       {"abc", "*b", false},
        {"", "*", true},           {"abc", "a?c", true},      {"ac", "a?c", false},
        {"a1", "a#", true},        {"ax", "a#", false},       {"A", "a", false},
        {"aYb", "a[X-Z]b", true},  {"a-", "a[-x]", true},     {"a-", "a[x-]", true},
        {"*", "[*]", true},        {"x", "[*]", false},       {"?", "?", true},
        {"ab", "a[]b", true},      {"x", "[", false},         {"b", "[z-a]", false},
        {"a[b", "a[[]b", true},    {"abcabc", "*b?a*", true}, {"D", "[A-CE]", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isLike(c.text, c.pattern), c.expected) << c.text.toStdString() << " like " << c.pattern.toStdString();
}

// A backtracking matcher would not finish this one.
TEST(StringPattern, ManyStarsOnALongText)
{
    const QString text = QString(2000, QLatin1Char('a')) + QLatin1Char('b');
    EXPECT_FALSE(isLike(text, QString("*a").repeated(40) + QLatin1Char('c')));
    EXPECT_TRUE(isLike(text, QString("*a").repeated(40) + QLatin1Char('b')));
}

TEST(StringTrim, TrimmingAndCutting)
{
    checkTexts({
        {"white space", [] { return trimWhiteSpace(" \t\r\n ab c\n \t"); }, "ab c"},
        {"white space all", [] { return trimWhiteSpace("\r\n"); }, ""},
        {"at null", [] { return trimAtNull("ab" + kNul + "cd"); }, "ab"},
        {"at leading null", [] { return trimAtNull(kNul + "cd"); }, ""},
        {"no null", [] { return trimAtNull("abc"); }, "abc"},
        {"suffix ignoring case", [] { return removeSuffix("Report.TXT", ".txt"); }, "Report"},
        {"empty suffix", [] { return removeSuffix("Report.txt", ""); }, "Report.txt"},
        {"suffix longer", [] { return removeSuffix("txt", "Report.txt"); }, "txt"},
        {"suffix absent", [] { return removeSuffix("Report.doc", ".txt"); }, "Report.doc"},
        {"trailing repeated", [] { return removeTrailingText("a,b,,, ", ","); }, "a,b"},
        {"trailing only tail", [] { return removeTrailingText(",,,", ","); }, ""},
        {"trailing path", [] { return removeTrailingText(" C:\\Temp\\\\ ", "\\"); }, "C:\\Temp"},
        {"trailing empty tail", [] { return removeTrailingText("  ab  ", ""); }, "ab"},
        {"trailing multi-char tail", [] { return removeTrailingText("x--.--.", "--."); }, "x"},
        {"trailing blank only", [] { return removeTrailingText("   ", ","); }, ""},
        {"zeros all", [] { return removeLeadingZeros("000"); }, "0"},
        {"zeros inner kept", [] { return removeLeadingZeros("0100"); }, "100"},
        {"zeros leading", [] { return removeLeadingZeros("0012"); }, "12"},
        {"zeros single", [] { return removeLeadingZeros("0"); }, "0"},
        {"zeros empty", [] { return removeLeadingZeros(""); }, ""},
        {"digits", [] { return removeDigits("12/31/2020"); }, "//"},
        {"character", [] { return removeCharacter("a-b-c", "-"); }, "abc"},
        {"character exact", [] { return removeCharacter("aAa", "a"); }, "A"},
        {"character too long", [] { return removeCharacter("a-b", "-b"); }, "a-b"},
        {"character empty", [] { return removeCharacter("a-b", ""); }, "a-b"},
    });
}

TEST(StringFilter, KeepsAllowedCharactersSwitchingLetterCase)
{
    checkTexts({
        {"case switch", [] { return filterCharacters("ab-12", "ABC0123456789"); }, "AB12"},
        {"to small", [] { return filterCharacters("XyZ", "xyz"); }, "xyz"},
        {"empty set", [] { return filterCharacters("abc", ""); }, "abc"},
        {"digits only", [] { return filterCharacters("a1b2", "0123456789"); }, "12"},
        {"accented not switched", [] { return filterCharacters(QString::fromUtf8("é"), QString::fromUtf8("É")); }, ""},
        {"numbers", [] { return filterNumbers("ISBN 0-12-345678-9"); }, "0123456789"},
        {"numbers none", [] { return filterNumbers("abc"); }, ""},
        {"numbers outside the code page", [] { return filterNumbers(QString::fromUtf8("1\u0662\u4e2d2")); }, "12"},
        {"capitalize", [] { return capitalizeWords("new  york city"); }, "New  York City"},
        {"capitalize keeps capitals", [] { return capitalizeWords("NEW york"); }, "NEW York"},
        {"capitalize only after blank", [] { return capitalizeWords("a-b\tc d"); }, "A-b\tc D"},
        {"capitalize empty", [] { return capitalizeWords(""); }, ""},
    });
}

TEST(StringFill, PaddingAndRepeating)
{
    checkTexts({
        {"zeros before", [] { return padString("7", 0, 3, 0); }, "007"},
        {"blanks after", [] { return padString("7", 1, 3, 1); }, "7  "},
        {"other side is before", [] { return padString("7", 9, 3, 1); }, "  7"},
        {"cut when longer", [] { return padString("12345", 0, 3, 0); }, "123"},
        {"kind 2 only cuts", [] { return padString("12", 0, 5, 2); }, "12"},
        {"kind 2 cuts", [] { return padString("12345", 0, 2, 2); }, "12"},
        {"unknown kind", [] { return padString("12", 0, 5, 7); }, "12"},
        {"negative length", [] { return padString("12", 0, -1, 0); }, "12"},
        {"zero length", [] { return padString("12", 0, 0, 0); }, ""},
        {"pad with zeros", [] { return padWithZeros("12", 4); }, "0012"},
        {"null padded short", [] { return getNullPaddedString("abc", 6); }, "abc" + kNul + kNul + kNul},
        {"null padded long", [] { return getNullPaddedString("abcdef", 4); }, "abc" + kNul},
        {"null padded exact", [] { return getNullPaddedString("abcd", 4); }, "abc" + kNul},
        {"null padded zero", [] { return getNullPaddedString("abc", 0); }, ""},
        {"null padded negative", [] { return getNullPaddedString("abc", -3); }, ""},
        {"repeat", [] { return repeatString("ab", 3); }, "ababab"},
        {"repeat zero", [] { return repeatString("ab", 0); }, ""},
        {"repeat negative", [] { return repeatString("ab", -2); }, ""},
        {"repeat beyond 32 bits", [] { return repeatString("abcd", 0x40000000); }, ""},
        {"toggle 1", [] { return toggleBinaryDigit("1"); }, "0"},
        {"toggle 0", [] { return toggleBinaryDigit("0"); }, "1"},
        {"toggle empty", [] { return toggleBinaryDigit(""); }, "1"},
        {"toggle 11", [] { return toggleBinaryDigit("11"); }, "1"},
    });
}

TEST(StringClass, BlankAndCharacterClasses)
{
    struct Case {
        QString text;
        bool blank, alphanumeric, letters;
    } cases[] = {
        {"", true, true, true},
        {"   ", true, false, false},
        {"\t", true, false, false},
        {" \r\n ", true, false, false},
        {" \r ", true, false, false},
        {"\t\t", false, false, false},
        {"\n\r", false, false, false},
        {"x", false, true, true},
        {"Ab9", false, true, false},
        {"A-9", false, false, false},
        {"abZ", false, true, true},
        {"ab1", false, true, false},
        {QString::fromUtf8("é"), false, false, false},
        {QString::fromUtf8("\u0131"), false, false, false},
        {QString::fromUtf8("\u0661"), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isBlankText(c.text), c.blank) << c.text.toStdString();
        EXPECT_EQ(areAllCharactersAlphanumeric(c.text), c.alphanumeric) << c.text.toStdString();
        EXPECT_EQ(areAllCharactersLetters(c.text), c.letters) << c.text.toStdString();
    }
}

TEST(StringBoolean, TextsToBooleanFamily)
{
    struct Case {
        QString text;
        int32_t expected; // -1 true, 0 false, 1 the default
    } cases[] = {
        {" TRUE ", -1}, {"true", -1}, {"False", 0}, {"  fAlSe", 0}, {"yes", 1},
        {"", 1},        {"1", 1},     {"\ttrue", 1}, {".T.", 1},
    };
    for (const auto& c : cases) {
        const std::string what = c.text.toStdString();
        EXPECT_EQ(textToBoolean(c.text, false), c.expected == -1) << what;
        EXPECT_EQ(textToBoolean(c.text, true), c.expected != 0) << what;
        EXPECT_EQ(textToMinusOneZero(c.text, 7), c.expected == 1 ? 7 : c.expected) << what;
        EXPECT_EQ(textToOneZero(c.text, 7), c.expected == 1 ? 7 : -c.expected) << what;
        EXPECT_EQ(textToLogicalLiteral(c.text, "?"), c.expected == 1 ? "?" : c.expected == -1 ? ".T." : ".F.")
            << what;
    }
}

TEST(StringBoolean, ValuesToText)
{
    checkTexts({
        {"bool true", [] { return booleanToText(true); }, "True"},
        {"bool false", [] { return booleanToText(false); }, "False"},
        {"-1", [] { return minusOneZeroToText(-1); }, "True"},
        {"0 of -1/0", [] { return minusOneZeroToText(0); }, "False"},
        {"1 of -1/0", [] { return minusOneZeroToText(1); }, ""},
        {"1", [] { return oneZeroToText(1); }, "True"},
        {"0 of 1/0", [] { return oneZeroToText(0); }, "False"},
        {"-1 of 1/0", [] { return oneZeroToText(-1); }, ""},
        {".T.", [] { return logicalLiteralToText(".T."); }, "True"},
        {".F.", [] { return logicalLiteralToText(".F."); }, "False"},
        {"lower case literal", [] { return logicalLiteralToText(".t."); }, ""},
        {"untrimmed literal", [] { return logicalLiteralToText(" .T."); }, ""},
    });
}
