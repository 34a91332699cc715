// The arithmetic of serial texts in every number system: sums and
// differences with carries and borrows, conversions both ways, the range
// offset and the wrap, in tables of cases.
#include "fields/kinds/modSerializedData.h"

#include <gtest/gtest.h>
#include <random>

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

// Decimal serial numbers are counted in integers for speed; the integer
// term must be the text arithmetic's, text for text, whatever the range,
// start, step, direction and wrap.
TEST(SerialArithmetic, IntegerDecimalTermsAreTheTextTerms)
{
    const QString digits = msd::getSymbols(0);
    const auto same = [&](const QString& min, const QString& max, const QString& start, int64_t offset,
                          int32_t direction) {
        SCOPED_TRACE(QString("%1..%2 from %3 by %4 dir %5")
                         .arg(min, max, start)
                         .arg(offset)
                         .arg(direction)
                         .toStdString());
        const auto fast = msd::decimalSequenceTerm(min, max, start, offset, direction);
        ASSERT_TRUE(fast.has_value());
        EXPECT_EQ(*fast, msd::sequenceTerm(0, digits, min, max, start, offset, direction));
    };
    struct Case {
        const char* min;
        const char* max;
        const char* start;
        int64_t offset;
        int32_t direction;
    };
    const Case cases[] = {
        {"1", "1000000", "1", 0, 0},           {"1", "10", "9", 3, 0},         // wraps past max
        {"1", "10", "2", 3, 1},                {"1", "10", "2", -3, 0},        // wraps below min, down
        {"10", "1", "5", 7, 0},                {"0005", "012", "007", 9, 1},   // max before min, zeros
        {"0", "0", "0", 0, 0},                 {"0", "0", "00", 5, 1},         // one-value range
        {"100", "200", "50", 1, 1},            {"100", "200", "50", 1, 0},     // start below the range
        {"100", "200", "500", 0, 0},           {"100", "200", "500", 150, 1},  // start above it
        {"100", "200", "5", 250, 1},           {"1", "999999", "990000", 29997, 0},
        {"0", "999999999999999999", "999999999999999999", 4611686014132420609LL, 0},
        {"0", "999999999999999999", "0", -4611686014132420609LL, 0},
        {"7", "7", "3", 1, 2},
    };
    for (const Case& c : cases)
        same(s(c.min), s(c.max), s(c.start), c.offset, c.direction);

    // A sweep over small ranges, where every kind of wrap is frequent, and
    // wide ones, starts in and out of the range, both directions, steps of
    // either sign.
    std::mt19937_64 random(86);
    const auto number = [&](int64_t below) {
        const auto v = static_cast<int64_t>(random() % static_cast<uint64_t>(below));
        QString t = QString::number(v);
        if (random() % 8 == 0)
            t.prepend(QStringLiteral("00"));
        return t;
    };
    const int64_t bounds[] = {3, 20, 1000, 1000000000LL, 1000000000000000000LL};
    for (int round = 0; round < 20000; ++round) {
        const int64_t bound = bounds[random() % std::size(bounds)];
        const int64_t position = static_cast<int64_t>(random() % 4000) - 100;
        const int64_t step = static_cast<int64_t>(random() % 2001) - 1000;
        same(number(bound), number(bound), number(bound), position * step, static_cast<int32_t>(random() % 3));
    }

    // Other texts are left to the text arithmetic.
    for (const char* other : {"", "-5", "1e3", " 5", "1234567890123456789", "A"})
        EXPECT_FALSE(msd::decimalSequenceTerm(s(other), s("10"), s("1"), 1, 0).has_value()) << other;
}

} // namespace
