// Minimum and maximum, parity, rounding down and remainders.
#include "core/helpers/modMath.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace modMath;

TEST(MathMinMax, PicksTheRightOperand)
{
    EXPECT_EQ(getMaxLong(3, 3), 3);
    EXPECT_EQ(getMaxLong(-5, 2), 2);
    EXPECT_EQ(getMinLong(-5, 2), -5);
    EXPECT_EQ(getMinLong(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(getMinDouble(-0.5, 2), -0.5);
    EXPECT_EQ(getMaxDouble(-0.5, 2), 2);
    EXPECT_EQ(getMaxSingle(1.5f, -1.0f), 1.5f);
    // Ties give the second operand of the maximum and minimum.
    EXPECT_TRUE(std::signbit(getMaxDouble(0.0, -0.0)));
    EXPECT_TRUE(std::signbit(getMinDouble(0.0, -0.0)));
}

TEST(MathRounding, RoundedDownAndWholePart)
{
    struct Case {
        double x;
        int32_t expected;
    } cases[] = {
        {2.7, 2}, {3.0, 2}, {3.5, 3}, {4.0, 4}, {4.5, 4}, {-0.2, -1}, {0.0, 0},
        {1e12, 0}, {-1e12, 0}, {std::nan(""), 0}, {2147483647.5, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getRoundedDown(c.x), c.expected) << c.x;
    EXPECT_EQ(getWholePart(7.9), 7);
    EXPECT_EQ(getWholePart(-7.9), -7);
    EXPECT_EQ(getWholePart(0.00001), 0);
    EXPECT_EQ(getWholePart(1234.5678), 1234);
    EXPECT_EQ(getWholePart(1e20), 1e20);
}

TEST(MathRemainder, HasTheSignOfTheDividend)
{
    QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        double dividend, divisor, expected;
    } cases[] = {
        {1000, 900, 100}, {1799, 900, 899}, {1800, 929, 871}, {-1000, 900, -100},
        {900, 900, 0},    {5, 0, 5},        {0, 0, 0},        {1e308, 1e-308, 1e308},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getRemainder(c.dividend, c.divisor), c.expected) << c.dividend << " % " << c.divisor;
    EXPECT_NEAR(getRemainder(1234.5678, 929), 305.5678, 1e-9);
    QLocale::setDefault(saved);
}

TEST(MathParity, ReadsTheValueAsTheRuntimeWritesIt)
{
    struct Case {
        QVariant value;
        bool expected;
    } cases[] = {
        {rt::Null(), false},   {QString("0"), true},  {QString("7"), false}, {QString("8"), true},
        {QString(""), true},   {QVariant(), true},    {QString("12ab"), true}, {QString(" 1 3"), false},
        {2.5, true},           {3.5, true},           {-3, false},           {QString("2.6"), false},
        {QString("1e12"), false}, {QVariantList{2}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isEven(c.value), c.expected) << c.value.toString().toStdString();
    EXPECT_FALSE(rt::hasError());
}
