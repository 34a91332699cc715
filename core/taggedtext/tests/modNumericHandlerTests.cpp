// Key filters, image placement, angles, digit-string division, empty values
// and the helper library's digit routines.
#include "core/taggedtext/infKvqObject.h"
#include "core/helpers/modNumericHandler.h"
#include "core/tests/qtPrinters.h"
#include "platform/runtime/rtVariant.h"

#include <QObject>
#include <QStringList>
#include <gtest/gtest.h>

using namespace modNumericHandler;

// The integer filter must accept a subset of what the numeric filter accepts: digits, 8 and 45
// pass both, while the separators pass only the numeric one.
TEST(NumericKeys, IntegerAndNumericFilters)
{
    // 47 and 58 lie just outside the digit range 48 to 57, 189 lies between two accepted keys, and
    // -48 catches a filter that drops the sign.
    struct Case {
        int16_t key;
        bool integer, numeric;
    } cases[] = {
        {48, true, true},   {57, true, true},    {8, true, true},     {45, true, true},
        {46, false, true},  {44, false, true},   {110, false, true},  {190, false, true},
        {188, false, true}, {65, false, false},  {47, false, false},  {58, false, false},
        {13, false, false}, {189, false, false}, {-48, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isIntegerKey(c.key), c.integer) << c.key;
        EXPECT_EQ(isNumericKey(c.key), c.numeric) << c.key;
    }
}

// Offsets and size come from two separate functions and have to agree: in each row the size is the
// area minus twice the offset. For a 200x100 area and a 50x50 image, enlarging scales by 2 to
// 100x100 at x = 50; without it the image stays 50x50 at 75, 25.
TEST(NumericPlacement, CentresOrScalesTheImage)
{
    // In the last row the scaled width is 1 and the offset 99 / 2 = 49, so the fitted width
    // becomes 100 - 98 = 2.
    struct Case {
        int32_t aw, ah, iw, ih;
        bool noEnlarge;
        int32_t x, y, w, h;
    } cases[] = {
        {200, 100, 50, 50, true, 75, 25, 50, 50},
        {200, 100, 50, 50, false, 50, 0, 100, 100},
        {200, 100, 400, 100, true, 0, 25, 200, 50},
        {100, 100, 100, 100, true, 0, 0, 100, 100},
        {100, 100, 100, 100, false, 0, 0, 100, 100},
        {101, 100, 50, 50, true, 25, 25, 51, 50},  // whole-number halves truncate
        {3, 100, 1, 1000, false, 1, 0, 1, 100},    // offset reaching half the area steps back
        {100, 1, 1, 1, false, 49, 0, 2, 1},
    };
    for (const auto& c : cases) {
        // No row expects -7, so an output that a function fails to write shows up.
        int32_t x = -7, y = -7, w = -7, h = -7;
        EXPECT_TRUE(getCenteringOffsets(c.aw, c.ah, c.iw, c.ih, x, y, c.noEnlarge));
        EXPECT_TRUE(getFittedSize(c.aw, c.ah, c.iw, c.ih, w, h, c.noEnlarge));
        EXPECT_EQ((std::array{x, y, w, h}), (std::array{c.x, c.y, c.w, c.h}))
            << c.aw << "x" << c.ah << " " << c.iw << "x" << c.ih << " " << c.noEnlarge;
    }
}

TEST(NumericPlacement, RefusesEmptySizesAndLeavesTheOutputs)
{
    // Each row spoils one of the four sizes, so every argument's own check is exercised, with zero
    // and once with a negative number.
    const int32_t sizes[][4] = {{0, 100, 50, 50}, {200, 0, 50, 50}, {200, 100, 0, 50}, {200, 100, 50, -1}};
    for (const auto& s : sizes) {
        // Both calls share these two variables, so a write by either function before it refuses is
        // noticed below.
        int32_t a = 11, b = 12;
        EXPECT_FALSE(getCenteringOffsets(s[0], s[1], s[2], s[3], a, b, true));
        EXPECT_FALSE(getFittedSize(s[0], s[1], s[2], s[3], a, b, false));
        EXPECT_EQ(a, 11);
        EXPECT_EQ(b, 12);
    }
}

// 360 itself stays 360, while other whole turns such as 720 and -360 become 0; code that compares
// angles has to expect both forms.
TEST(NumericAngle, NormalisesIntoOneTurn)
{
    // INT32_MIN leaves -128 after whole turns, hence 360 - 128 = 232. It cannot be negated in 32
    // bits, so a version that flips the sign first would fail here.
    struct Case {
        int32_t in, out;
    } cases[] = {
        {0, 0}, {360, 360}, {-360, 0}, {-1, 359}, {725, 5}, {370, 10}, {-90, 270}, {720, 0},
        {INT32_MIN, 232}, {INT32_MAX, 127},
    };
    for (const auto& c : cases)
        EXPECT_EQ(normalizeAngle(c.in), c.out) << c.in;
}

// Leading zeros are dropped from the results, and a true zero is "0". The empty text therefore
// marks refused input: a non-digit, a sign, an empty dividend or a divisor of zero.
TEST(NumericDigitStrings, DividesWholeNumbersOfAnyLength)
{
    struct Case {
        QString dividend, divisor, quotient, remainder;
    } cases[] = {
        {"123456", "900", "137", "156"},
        {"0", "900", "0", "0"},
        {"899", "900", "0", "899"},
        {"900", "900", "1", "0"},
        {"000123", "0900", "0", "123"},
        {"1000000000000000000000000", "1000000000000000000001", "999", "999999999999999999001"},
        // 10^44 + 7, longer than any machine integer.
        {"100000000000000000000000000000000000000000007", "900",
         "111111111111111111111111111111111111111111", "107"},
        {"12a", "900", "", ""},
        {"", "900", "", ""},
        {"5", "0", "", ""},
        {"5", "000", "", ""},
        {"-5", "2", "", ""},
    };
    for (const auto& c : cases) {
        // Refused input must clear the remainder as well, so this text may not survive any row.
        QString remainder = "unchanged";
        EXPECT_EQ(divideDigitStrings(c.dividend, c.divisor, remainder), c.quotient) << c.dividend.toStdString();
        EXPECT_EQ(remainder, c.remainder) << c.dividend.toStdString();
    }
}

namespace {
// A concrete infKvqObject, so that the table can hold a shared pointer that is not null.
struct SomeObject : infKvqObject {
    QString className() const override { return "clsSome"; }
};
} // namespace

// The two checks differ for scalars and live objects: 0, false and " " are values but hold no
// elements, so only isArrayEmpty is true for them. For containers the count decides, not the
// content: a list with one empty string is not empty.
TEST(NumericEmpty, EmptyValuesAndArrays)
{
    // Declared before the table because a row keeps its bare address.
    QObject object;
    struct Case {
        const char* what;
        QVariant value;
        bool emptyValue, emptyArray;
    } cases[] = {
        {"Empty", QVariant(), true, true},
        {"Null", rt::Null(), true, true},
        {"empty text", QString(""), true, true},
        {"blank", QString(" "), false, true},
        {"zero", 0, false, true},
        {"false", false, false, true},
        {"double", 0.0, false, true},
        {"empty list", QVariantList{}, true, true},
        {"list", QVariantList{0}, false, false},
        {"empty string list", QStringList{}, true, true},
        {"string list", QStringList{""}, false, false},
        {"empty bytes", QByteArray(), true, true},
        {"bytes", QByteArray(1, '\0'), false, false},
        {"no object", QVariant::fromValue<QObject*>(nullptr), true, true},
        {"object", QVariant::fromValue<QObject*>(&object), false, true},
        {"null pointer", QVariant::fromValue(nullptr), true, true},
        {"no shared object", QVariant::fromValue(KvqObjectPtr()), true, true},
        {"shared object", QVariant::fromValue(KvqObjectPtr(std::make_shared<SomeObject>())), false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isEmptyValue(c.value), c.emptyValue) << c.what;
        EXPECT_EQ(isArrayEmpty(c.value), c.emptyArray) << c.what;
    }
}

// For 50 to 10 within 0 to 40 the start is cut to 40 and the ends are then swapped, giving 10 to
// 40. A range wholly below the minimum collapses to 0, 0.
TEST(NumericRange, ClampsThenOrders)
{
    struct Case {
        int32_t start, end, min, max, outStart, outEnd;
    } cases[] = {
        {50, 10, 0, 40, 10, 40}, {-5, 5, 0, 40, 0, 5}, {5, 50, 0, 40, 5, 40}, {30, 20, 0, 40, 20, 30},
        {-9, -8, 0, 40, 0, 0},
    };
    for (const auto& c : cases) {
        // clampRange works in place, so copies keep the inputs for the failure text.
        int32_t s = c.start, e = c.end;
        clampRange(s, e, c.min, c.max);
        EXPECT_EQ(s, c.outStart) << c.start << "," << c.end;
        EXPECT_EQ(e, c.outEnd) << c.start << "," << c.end;
    }
}

TEST(NumericLibrary, DigitRoutinesOnTexts)
{
    EXPECT_TRUE(areAllCharactersDigits("0123456789"));
    EXPECT_FALSE(areAllCharactersDigits("12a"));
    // U+0662 is a digit in Unicode but not in ASCII, so a check built on QChar::isDigit would
    // wrongly accept it.
    EXPECT_FALSE(areAllCharactersDigits(QString::fromUtf8("1\u0662")));
    EXPECT_EQ(getLongFromString("2"), 2);
    EXPECT_EQ(getLongFromString("135"), 135);
    // Too large for 32 bits gives 0, the same as a text that is no number, so callers can't tell
    // either from a real zero.
    EXPECT_EQ(getLongFromString("99999999999"), 0);
    EXPECT_EQ(getLongFromString("x"), 0);
    EXPECT_EQ(getTotalSum("1234"), 10);
    EXPECT_EQ(getTotalSum(""), 0);
    // Counting stops at the first non-digit, so the 3 after the letters is left out.
    EXPECT_EQ(getNumberOfDigitsAtStart("12AB3"), 2);
    EXPECT_EQ(getNumberOfDigitsAtStart("AB3"), 0);
    EXPECT_EQ(getMin3(3, -1.5, 2), -1.5);
    EXPECT_EQ(getMax3(3, -1.5, 7), 7);
    EXPECT_EQ(getLongFromDouble(42), 42);
    EXPECT_EQ(getLongFromDouble(-7), -7);
    EXPECT_EQ(getLongFromDouble(3e10), 0);
}
