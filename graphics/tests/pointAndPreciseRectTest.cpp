/*
 * Tests clsPoint and clsPreciseRect where their arithmetic has edges: truncating division,
 * rounding half to even, results beyond int32_t, and null or missing input. Scaling and distance
 * run from tables; the text test writes a point, reads it back and then reads text that lacks its
 * fields.
 */
#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsPoint.h"
#include "graphics/clsPreciseRect.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

} // namespace

TEST(Point, ScalesByMethodAndSkipsCoordinatesThatCannotScale)
{
    // Method 1 divides by the ratio and 2 multiplies; ex and ey are the expected coordinates. kMin
    // / -1 would be 2147483648, one more than int32_t holds, so that x stays.
    struct Case {
        int32_t x, y, method, ratio, ex, ey;
    };
    const Case cases[] = {
        {-7, 9, 1, 2, -3, 4},     // division truncates toward zero
        {-7, 9, 2, 3, -21, 27},
        {-7, 9, 0, 3, -7, 9},     // unknown method
        {-7, 9, 1, 0, -7, 9},     // division by zero changes nothing
        {kMax, 5, 2, 2, kMax, 10}, // the overflowing coordinate stays, the other scales
        {kMin, 4, 1, -1, kMin, -4},
    };
    for (const Case& c : cases) {
        clsPoint p(c.x, c.y);
        p.scalePoint(c.method, c.ratio);
        EXPECT_EQ(p.getX(), c.ex) << c.x << " " << c.method << " " << c.ratio;
        EXPECT_EQ(p.getY(), c.ey) << c.y << " " << c.method << " " << c.ratio;
    }
}

TEST(Point, DistanceIsRoundedHalfToEvenAndZeroOnOverflow)
{
    struct Case {
        int32_t x, y, expected;
    };
    // The roots of 2 and 13, about 1.41 and 3.61, round to 1 and 4.
    const Case cases[] = {{3, 4, 5}, {1, 1, 1}, {2, 3, 4}, {-3, -4, 5}, {0, 0, 0}};
    const clsPoint origin;
    for (const Case& c : cases)
        EXPECT_EQ(origin.distanceFromPoint(clsPoint(c.x, c.y)), c.expected) << c.x << "," << c.y;
    // The distance would be 4294967295, beyond int32_t.
    EXPECT_EQ(clsPoint(kMin, 0).distanceFromPoint(clsPoint(kMax, 0)), 0);
    EXPECT_EQ(origin.distanceFromPoint(nullptr), 0);
}

TEST(Point, WritesXThenYAndReadsRoundedValues)
{
    const QString text = clsPoint(12, -5).writeObject();
    EXPECT_EQ(text, QStringLiteral("<Point><X>12</X>\r\n<Y>-5</Y>\r\n</Point>\r\n"));

    clsPoint back(99, 99);
    EXPECT_TRUE(back.readObject(text));
    EXPECT_EQ(back, clsPoint(12, -5));

    clsPoint halves;
    // The fields are found without a surrounding Point element; 2.5 goes down to 2 and 3.5 up to
    // 4, the even neighbours.
    halves.readObject(QStringLiteral("<X>2.5</X><Y>3.5</Y>"));
    EXPECT_EQ(halves, clsPoint(2, 4));

    // A failed read doesn't keep the old 7 and 8.
    clsPoint missing(7, 8);
    EXPECT_FALSE(missing.readObject(QStringLiteral("<Other>1</Other>")));
    EXPECT_EQ(missing, clsPoint(0, 0));
}

TEST(Point, AssignFromNothingResetsToOrigin)
{
    clsPoint p(3, 4);
    p.assignObject(nullptr);
    EXPECT_EQ(p, clsPoint(0, 0));
    p.assignObject(clsPoint(5, 6));
    EXPECT_EQ(p, clsPoint(5, 6));
    EXPECT_FALSE(p.assignObject(clsBoundingBox()));
}

TEST(PreciseRect, EdgesAreInclusiveAndTheBoxIsRoundedHalfToEven)
{
    const clsPreciseRect fresh;
    EXPECT_EQ(fresh.getRight(), 0.0);
    EXPECT_EQ(fresh.getBottom(), 0.0);

    // Right is left + width - 1, here 0.5 + 3.5 - 1 = 3. For the box each field is rounded by
    // itself: 0.5 to 0, 2.5 to 2, 3.5 to 4.
    const clsPreciseRect r(0.5, 2.5, 3.5, 10);
    EXPECT_EQ(r.getRight(), 3.0);
    EXPECT_EQ(r.getBottom(), 11.5);
    EXPECT_EQ(*r.getBoundingBox(), clsBoundingBox(0, 2, 4, 10));

    // One field out of range leaves the whole new box at its start values.
    EXPECT_EQ(*clsPreciseRect(1, 2, 3e10, 4).getBoundingBox(), clsBoundingBox(0, 0, 1, 1));
}

TEST(PreciseRect, AssignFromNothingKeepsTheRectangle)
{
    clsPreciseRect r(1, 2, 3, 4);
    // Unlike clsPoint, which goes back to the origin.
    r.assignObject(nullptr);
    EXPECT_EQ(r.getWidth(), 3.0);
    const clsPreciseRect other(-1.5, 0.25, 8, 9);
    r.assignObject(&other);
    EXPECT_EQ(r.getLeft(), -1.5);
    EXPECT_EQ(r.getTop(), 0.25);
    EXPECT_EQ(r.getHeight(), 9.0);
}
