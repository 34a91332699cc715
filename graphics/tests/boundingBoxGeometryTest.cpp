/*
 * Checks the geometry of clsBoundingBox: hit tests, characteristic points, ellipse radii and
 * conversions between user units and pixels. The expected numbers rest on inclusive cells, where a
 * box at 0 with width 10 ends at 9, and on halves that round to the even number. Most tests are
 * tables of cases run in a loop, with the input streamed into the failure message so that a
 * failing row can be found. The device test takes its page from milsAt300().
 */
#include "core/helpers/clsScaleSurface.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsPoint.h"
#include "graphics/clsPreciseRect.h"
#include "graphics/modLineClip.h"

#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// A 300 dpi page whose user scale is in mils: 1000 units are 300 pixels.
clsScaleSurface milsAt300()
{
    // 2550 by 3300 pixels at 300 dpi is 8.5 by 11 inches, so the scale runs to 8500 by 11000 mils.
    clsScaleSurface s(2550, 3300, 300, 300);
    modMeasurements::setScaleToMils(&s);
    return s;
}

} // namespace

TEST(BoundingBoxHitTests, PointsAndRegionCoverTheInclusiveCells)
{
    const clsBoundingBox box(0, 0, 10, 10);
    struct Case {
        int32_t x, y;
        bool inside;
    };
    // Column 9 is the last one inside and 10 is already outside; the region has to agree with the
    // point test on both sides of that edge.
    for (const Case& c : {Case{0, 0, true}, Case{9, 9, true}, Case{10, 0, false}, Case{0, 10, false}, Case{-1, 5, false}}) {
        EXPECT_EQ(box.isPointInsideBoundingBox(c.x, c.y), c.inside) << c.x << "," << c.y;
        EXPECT_EQ(box.getWin32Region().containsPixel(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
    EXPECT_EQ(box.getWin32Region().boundingRect(), QRect(0, 0, 10, 10));
    // Top kMax plus height 1 doesn't fit in 32 bits, so the region must come back invalid and not
    // wrapped to a negative edge.
    EXPECT_FALSE(clsBoundingBox(0, kMax, 1, 1).getWin32Region().isValid());
}

TEST(BoundingBoxHitTests, SegmentsReachingIntoTheBox)
{
    const clsBoundingBox box(10, 10, 11, 11); // cells 10 to 20
    struct Case {
        int32_t x1, y1, x2, y2;
        bool inside;
    };
    // On the falling diagonals x + y is constant, which makes near misses easy to check: the
    // corner (10, 10) has the sum 20, so a line of sum 19 misses and 20 touches; the corner (20,
    // 20) has 40, so 41 misses. The kMin to kMax rows have coordinate differences of 2^32 - 1,
    // which overflow 32-bit arithmetic.
    const Case cases[] = {
        {0, 0, 30, 30, true},    // crosses diagonally
        {0, 15, 5, 15, false},   // stops short
        {0, 15, 10, 15, true},   // ends on the left edge
        {12, 12, 13, 13, true},  // wholly inside
        {0, 9, 30, 9, false},    // passes above
        {0, 19, 19, 0, false},   // passes the corner (10, 10) outside
        {0, 20, 20, 0, true},    // exactly through the corner (10, 10)
        {0, 30, 30, 0, true},    // through the middle
        {0, 41, 41, 0, false},   // beyond the far corner
        {0, 40, 40, 0, true},    // exactly through the corner (20, 20)
        {15, 15, 15, 15, true},  // a single point inside
        {kMin, kMin, kMax, kMax, true},
        {kMin, kMax, kMin, kMin, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(box.isLineInsideBoundingBox(c.x1, c.y1, c.x2, c.y2), c.inside)
            << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2;
    EXPECT_FALSE(modLineClip::segmentTouchesRect(5, 5, 4, 4, 0, 0, 10, 10)); // inverted rectangle
}

TEST(BoundingBoxPoints, CornersCentreAndAnchors)
{
    // The corners run clockwise from the top left, and getPoint() counts from 1. Right is 1 + 3 -
    // 1 = 3 and bottom is 2 + 4 - 1 = 5.
    const auto corners = clsBoundingBox(1, 2, 3, 4).getControlPoints();
    ASSERT_EQ(corners->getNumberOfPoints(), 4);
    const clsPoint expected[] = {{1, 2}, {3, 2}, {3, 5}, {1, 5}};
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(*corners->getPoint(i + 1), expected[i]) << i;

    // Cells 0 to 9 have their middle at 4.5, which rounds to 4; cells 1 to 10 have it at 5.5,
    // which rounds to 6. Plain rounding up or truncation would fail one of the two.
    EXPECT_EQ(*clsBoundingBox(0, 0, 10, 10).getCenterPoint(), clsPoint(4, 4));
    EXPECT_EQ(*clsBoundingBox(1, 1, 10, 10).getCenterPoint(), clsPoint(6, 6));

    // The nine anchors go row by row from the top left. In cells 0 to 3 the middle 1.5 rounds to
    // 2, so the middle anchors lie nearer to the right and bottom ones.
    const auto a = clsBoundingBox(0, 0, 4, 4).getAnchorPoints();
    const clsPoint anchors[] = {{0, 0}, {2, 0}, {3, 0}, {0, 2}, {2, 2}, {3, 2}, {0, 3}, {2, 3}, {3, 3}};
    for (size_t i = 0; i < 9; ++i)
        EXPECT_EQ(*a[i], anchors[i]) << "anchor " << i + 1;
}

TEST(BoundingBoxPoints, ReferencePointFollowsTheRotation)
{
    const clsBoundingBox box(0, 0, 101, 51);
    struct Case {
        int32_t angle, h, v;
        clsPoint expected;
    };
    // For h and v, 0, 1 and 2 pick the near edge, the middle and the far edge. The top-left
    // reference moves counter-clockwise with the angle: bottom left at 90, bottom right at 180,
    // top right at 270. An h of 3 gives (0, 0) even though v = 2 alone would be valid.
    const Case cases[] = {
        {0, 0, 0, {0, 0}},     {0, 2, 2, {100, 50}}, {0, 1, 1, {50, 25}},  {90, 0, 0, {0, 50}},
        {180, 0, 0, {100, 50}}, {270, 0, 0, {100, 0}}, {45, 0, 0, {100, 0}}, {90, 2, 0, {0, 0}},
        {0, 3, 2, {0, 0}},     {0, -1, 0, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(*box.getRefPoint(c.angle, c.h, c.v), c.expected) << c.angle << " " << c.h << " " << c.v;
}

TEST(BoundingBoxEllipse, RadiiCurvatureAndArcPoints)
{
    // The radius is half of width - 1: 10 / 2 = 5, then 9 / 2 = 4.5 rounded to 4. Width -9 gives
    // -10 / 2, and the sign is dropped.
    EXPECT_EQ(clsBoundingBox(0, 0, 11, 11).getRadiusX(), 5);
    EXPECT_EQ(clsBoundingBox(0, 0, 10, 10).getRadiusX(), 4);
    EXPECT_EQ(clsBoundingBox(0, 0, -9, 10).getRadiusX(), 5);

    const clsBoundingBox box(0, 0, 201, 101);
    struct Curve {
        double angle, radius;
    };
    // The half axes are 100 and 50. At 45 degrees the distance to the ellipse is 100 * 50 /
    // sqrt(100² * 0.5 + 50² * 0.5) = 63.2456. The angle 44.6 gives the same value because it is
    // rounded to whole degrees first, and 450 counts as 90.
    for (const Curve& c : {Curve{0, 100}, Curve{90, 50}, Curve{450, 50}, Curve{-90, 50}, Curve{45, 63.2456}, Curve{44.6, 63.2456}})
        EXPECT_NEAR(box.getRadiusOfCurvature(c.angle), c.radius, 1e-4) << c.angle;

    struct Arc {
        int32_t angle, direction;
        clsPoint expected;
    };
    // Direction 0 measures the angle upwards, so 90 is the top (100, 0); direction 1 mirrors it to
    // the bottom. Direction 2 keeps the x of the angle but answers y = 0.
    const Arc arcs[] = {
        {90, 0, {100, 0}}, {90, 1, {100, 100}}, {0, 0, {200, 50}}, {180, 0, {0, 50}},
        {270, 0, {100, 100}}, {-90, 0, {100, 100}}, {450, 1, {100, 100}}, {0, 2, {200, 0}},
    };
    for (const Arc& a : arcs)
        EXPECT_EQ(*box.getArcPoint(a.angle, a.direction), a.expected) << a.angle << " " << a.direction;

    const clsBoundingBox thin(0, 0, 1, 50); // no width: the arc collapses on the centre
    EXPECT_EQ(thin.getRadiusOfCurvature(30), 0.0);
    EXPECT_EQ(*thin.getArcPoint(30, 0), *thin.getCenterPoint());
    EXPECT_EQ(*thin.getArcPoint(30, 1), *thin.getCenterPoint());
}

TEST(BoundingBoxDevice, PixelScreenAndUnitConversions)
{
    // The mathematical rectangle joins the centres of the outer pixels: it starts half a unit in
    // and is one unit smaller than the box each way.
    const clsPreciseRect r = *clsBoundingBox(10, 20, 100, 50).getMathematicalRect();
    EXPECT_EQ(r.getLeft(), 10.5);
    EXPECT_EQ(r.getTop(), 20.5);
    EXPECT_EQ(r.getWidth(), 99.0);
    EXPECT_EQ(r.getHeight(), 49.0);

    const clsScaleSurface page = milsAt300();
    // Mils 1000..1999 land on pixels 300..600 (1999.5 mils is 599.85).
    EXPECT_EQ(*clsBoundingBox(1000, 2000, 1000, 10).getBoxInPixels(&page), clsBoundingBox(300, 600, 301, 4));
    // Two edges that land on the same pixel give a width of 1.
    EXPECT_EQ(clsBoundingBox(1000, 0, 2, 1).getBoxInPixels(&page)->getWidth(), 1);
    // Without a surface the answer is the same box a default constructor makes, not a null
    // pointer.
    EXPECT_EQ(*clsBoundingBox(5, 5, 5, 5).getBoxInPixels(nullptr), clsBoundingBox(0, 0, 1, 1));
    EXPECT_EQ(*clsBoundingBox(1000, 2000, 1000, 10).getScreenAbsoluteBox(&page), clsBoundingBox(300, 600, 301, 4));
    // The optional point is added to the pixel position after conversion: 300 + 40 and 600 - 5.
    // The size stays as it is.
    EXPECT_EQ(*clsBoundingBox(1000, 2000, 1000, 10).getScreenAbsoluteBox(&page, QPoint(40, -5)),
              clsBoundingBox(340, 595, 301, 4));

    const clsRegion pixels = clsBoundingBox(1000, 2000, 1000, 10).getWin32RegionInPixels(&page);
    // A QRect made from two points includes both, so the region ends at 599 and 602, one pixel
    // before the box above, which ends at 600 and 603.
    EXPECT_EQ(pixels.boundingRect(), QRect(QPoint(300, 600), QPoint(599, 602))); // right and bottom not extended

    clsBoundingBox device;
    clsScaleSurface user(100, 100, 96, 96);
    user.setScaleLeft(-2.5);
    user.setScaleTop(3.5);
    user.setScaleWidth(640.4);
    user.setScaleHeight(480.5);
    // Halves go to the even number: -2.5 to -2, 3.5 to 4 and 480.5 to 480. Reading from null below
    // still returns true and leaves these bounds in place.
    EXPECT_TRUE(device.readDeviceBounds(&user));
    EXPECT_EQ(device, clsBoundingBox(-2, 4, 640, 480));
    EXPECT_TRUE(device.readDeviceBounds(nullptr));
    EXPECT_EQ(device, clsBoundingBox(-2, 4, 640, 480));

    // Position and size are each multiplied by the unit ratio, 1000 mils to the inch, with no
    // inclusive-edge correction as in the pixel conversion.
    EXPECT_EQ(*clsBoundingBox(1, 2, 3, 4).getBoxInMeasuringUnits(modMeasurements::unitInches, modMeasurements::unitMils),
              clsBoundingBox(1000, 2000, 3000, 4000));
    EXPECT_EQ(*clsBoundingBox(1, 2, 3, 4).getBoxInMeasuringUnits(modMeasurements::unitCentimeters,
                                                                 modMeasurements::unitCentimeters),
              clsBoundingBox(1, 2, 3, 4));
    // 1000 mils are one inch, or 1440 twips, and 500 mils are 720.
    EXPECT_EQ(*clsBoundingBox(0, 0, 1000, 500).getBoxInMeasuringUnits(modMeasurements::unitMils,
                                                                      modMeasurements::unitTwips),
              clsBoundingBox(0, 0, 1440, 720));
}
