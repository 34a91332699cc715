// The helper library's digit and number routines.
#include "platform/kvqlib/kvqNumeric.h"
#include "platform/kvqlib/kvqText.h"

#include <gtest/gtest.h>
#include <limits>

// The rows sit on both sides of the 32-bit limits: -2147483648 is read, 2147483648 is not. The
// long run of zeros shows that the value decides, not the number of digits.
TEST(KvqDigits, ReadsLeadingWholeNumbers)
{
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    } cases[] = {
        {"135", true, 135},          {"  +12x", true, 12},          {"-2147483648", true, INT32_MIN},
        {"2147483647", true, INT32_MAX}, {"2147483648", false, 0}, {"-2147483649", false, 0},
        {"", false, 0},              {"-", false, 0},               {"x1", false, 0},
        {"00000000000000000042", true, 42},
    };
    for (const auto& c : cases) {
        // No row expects -99, so finding it afterwards shows that a failed call left the variable
        // alone.
        int32_t out = -99;
        EXPECT_EQ(kvqlib::getLongFromString(c.text, out), c.ok) << c.text;
        EXPECT_EQ(out, c.ok ? c.value : -99) << c.text;
    }
}

TEST(KvqDigits, DigitClassesAndSums)
{
    // 0xB2 is a superscript two in Windows-1252 and must not count as a digit.
    EXPECT_EQ(kvqlib::filterNumbers("a1-2 3\xb2"), QByteArray("123"));
    EXPECT_FALSE(kvqlib::areAllCharacterDigits(""));
    EXPECT_TRUE(kvqlib::areAllCharacterDigits("0"));
    EXPECT_FALSE(kvqlib::areAllCharacterDigits("1 "));
    EXPECT_EQ(kvqlib::getNumberOfDigitsAtStart(""), 0);
    EXPECT_EQ(kvqlib::getNumberOfDigitsAtStart("999"), 3);
    int32_t sum = -1;
    EXPECT_TRUE(kvqlib::getTotalSum("9-9 x9", sum));
    // This is 9 + 9 + 9: the minus is skipped, not taken as a sign.
    EXPECT_EQ(sum, 27);
}

// Ties go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
TEST(KvqNumbers, DoublesToWholeNumbers)
{
    struct Case {
        double value;
        bool ok;
        int32_t out;
    } cases[] = {
        {2.5, true, 2}, {3.5, true, 4}, {-2.5, true, -2}, {2147483647.0, true, INT32_MAX},
        {2147483648.0, false, 0}, {-2147483649.0, false, 0}, {std::numeric_limits<double>::quiet_NaN(), false, 0},
    };
    for (const auto& c : cases) {
        int32_t out = -99;
        EXPECT_EQ(kvqlib::getLongFromDouble(c.value, out), c.ok) << c.value;
        EXPECT_EQ(out, c.ok ? c.out : -99) << c.value;
    }
}

TEST(KvqNumbers, FailedDivisionLeavesTheOutputs)
{
    QByteArray q = "q", r = "r";
    EXPECT_FALSE(kvqlib::divStr("10", "0", q, r));
    EXPECT_FALSE(kvqlib::divStr("1 0", "3", q, r));
    EXPECT_EQ(q, "q");
    EXPECT_EQ(r, "r");
    // Digit by digit the quotient is 0, 1, 4, 2; the leading zero is stripped and 6 is left over.
    EXPECT_TRUE(kvqlib::divStr("1000", "7", q, r));
    EXPECT_EQ(q, "142");
    EXPECT_EQ(r, "6");
}
