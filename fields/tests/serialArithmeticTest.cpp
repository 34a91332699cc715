// The arithmetic of serial texts in every number system: sums and
// differences with carries and borrows, conversions both ways, the range
// offset and the wrap, in tables of cases.
#include "fields/kinds/modSerializedData.h"

#include <gtest/gtest.h>

namespace {

namespace msd = modSerializedData;

QString s(const char* t) { return QString::fromLatin1(t); }

struct SumCase {
    int32_t code;
    const char* a;
    const char* b;
    const char* sum;
    const char* difference;
};

TEST(SerialArithmetic, SumsAndDifferencesInEverySystem)
{
    const SumCase cases[] = {
        {0, "0099", "1", "100", "98"},
        {0, "100", "1", "101", "99"},
        {0, "5", "7", "12", "-2"},
        {0, "5", "5", "10", "0"},
        {0, "999999999999", "1", "1000000000000", "999999999998"},
        {0, "5", "-7", "-2", "12"},
        {1, "Z", "A", "AA", "Y"},
        {1, "AA", "A", "AB", "Z"},
        {1, "BA", "Z", "CA", "AA"},
        {1, "A", "A", "B", "-0-"},
        {1, "Q", "-0-", "Q", "Q"},
        {1, "A", "AA", "AB", "-Z"},
        {1, "ZZ", "A", "AAA", "ZY"},
        {2, "z", "a", "aa", "y"},
        {3, "1", "1", "10", "0"},
        {3, "1011", "1", "1100", "1010"},
        {3, "1000", "1", "1001", "111"},
        {4, "7", "1", "10", "6"},
        {4, "0777", "1", "1000", "776"},
        {5, "FF", "1", "100", "FE"},
        {5, "A", "6", "10", "4"},
        {6, "ff", "1", "100", "fe"},
        {7, "Z", "1", "10", "Y"},
        {7, "ZZ", "1", "100", "ZY"},
        {8, "zz", "1", "100", "zy"},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(QString("%1: %2 and %3").arg(c.code).arg(c.a, c.b).toStdString());
        const QString symbols = msd::getSymbols(c.code);
        EXPECT_EQ(msd::incrementText(c.code, symbols, s(c.a), s(c.b)), s(c.sum));
        EXPECT_EQ(msd::decrementText(c.code, symbols, s(c.a), s(c.b)), s(c.difference));
    }
    // A character outside the symbols counts as the first symbol.
    EXPECT_EQ(msd::incrementText(1, msd::getSymbols(1), s("A?"), s("A")), s("AB"));
    // The custom system (9) counts bijectively with the field's symbols.
    EXPECT_EQ(msd::incrementText(9, s("XYZ"), s("Z"), s("X")), s("XX"));
}

struct ConversionCase {
    int32_t code;
    int64_t value;
    const char* text;
};

TEST(SerialArithmetic, ConversionsBothWays)
{
    const ConversionCase cases[] = {
        {0, 0, "0"},          {0, 42, "42"},         {1, 0, "-0-"},        {1, 26, "Z"},
        {1, 27, "AA"},        {1, 702, "ZZ"},        {1, 703, "AAA"},      {2, 28, "ab"},
        {3, 5, "101"},        {3, 0, "0"},           {4, 8, "10"},         {5, 255, "FF"},
        {6, 4095, "fff"},     {7, 35, "Z"},          {7, 36, "10"},        {8, 1295, "zz"},
        {5, 4294967296, "100000000"},                {1, 8353082582, "ZZZZZZZ"},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(QString("%1: %2").arg(c.code).arg(c.value).toStdString());
        const QString symbols = msd::getSymbols(c.code);
        EXPECT_EQ(msd::decimalToText(c.code, symbols, QString::number(c.value)), s(c.text));
        EXPECT_EQ(msd::textToNumber(c.code, symbols, s(c.text)), c.value);
    }
    for (int32_t code = 0; code <= 8; ++code) {
        SCOPED_TRACE(code);
        const QString symbols = msd::getSymbols(code);
        EXPECT_EQ(msd::textToLong(code, symbols, msd::getMaximumText(code, symbols)), 2147483647);
    }
    EXPECT_EQ(msd::getMaximumText(9, s("AB")), msd::decimalToText(9, s("AB"), s("2147483647")));
    EXPECT_TRUE(msd::getSymbols(9).isEmpty());
    EXPECT_FALSE(msd::textToNumber(7, msd::getSymbols(7), s("ZZZZZZZZZZZZZZZZ")).has_value());
}

TEST(SerialArithmetic, ComparisonCountsLeadingZeros)
{
    const QString digits = msd::getSymbols(0);
    EXPECT_EQ(msd::compareText(digits, s("0007"), s("100")), 1);
    EXPECT_EQ(msd::compareText(digits, s("99"), s("100")), -1);
    EXPECT_EQ(msd::compareText(digits, s("42"), s("42")), 0);
    EXPECT_EQ(msd::getGreaterText(digits, s("-5"), s("3")), s("3"));
    EXPECT_EQ(msd::getGreaterText(digits, s("-5"), s("-3")), s("-3"));
    EXPECT_EQ(msd::getGreaterText(msd::getSymbols(7), s("abc"), s("ABC")), s("abc"));
}

struct RangeCase {
    int32_t code;
    const char* min;
    const char* max;
    const char* offset;
    const char* expected;
};

TEST(SerialArithmetic, OffsetsReducedToTheRange)
{
    const RangeCase cases[] = {
        {0, "1", "10", "10", "0"},
        {0, "1", "10", "3", "3"},
        {0, "1", "10", "23", "3"},
        {1, "A", "J", "10", "-0-"},
        {1, "A", "J", "12", "B"},
        // Beyond 32 bits the offset is still reduced exactly.
        {0, "1", "1000000", "4611686014132420609", "420609"},
        {0, "1", "99999999999", "4294967296", "4294967296"},
        {5, "1", "FF", "256", "1"},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(QString("%1: %2..%3 %4").arg(c.code).arg(c.min, c.max, c.offset).toStdString());
        const QString symbols = msd::getSymbols(c.code);
        EXPECT_EQ(msd::getOffsetInRange(c.code, symbols, s(c.min), s(c.max), s(c.offset)), s(c.expected));
    }
}

struct WrapCase {
    const char* min;
    const char* max;
    const char* term;
    int32_t direction;
    const char* expected;
};

TEST(SerialArithmetic, TermsWrapOnceIntoTheRange)
{
    const WrapCase cases[] = {
        {"1", "10", "12", 0, "2"}, {"1", "10", "10", 0, "10"}, {"1", "10", "11", 0, "1"},
        {"5", "10", "3", 1, "9"},  {"5", "10", "5", 1, "5"},   {"5", "10", "3", 0, "3"},
        {"1", "10", "12", 7, "12"},
    };
    const QString digits = msd::getSymbols(0);
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(QString("%1..%2 %3 %4").arg(c.min, c.max, c.term).arg(c.direction).toStdString());
        EXPECT_EQ(msd::wrapText(0, digits, s(c.min), s(c.max), s(c.term), c.direction), s(c.expected));
    }
}

} // namespace
