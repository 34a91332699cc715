// Shapes drawn on a card image, checked at sample pixels, and their hit
// tests.
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/clsLine.h"
#include "objects/shapes/clsRectangle.h"
#include "objects/shapes/tests/shapeTestSupport.h"

#include <gtest/gtest.h>

using namespace shapeTest;

namespace {

// Writes through d, the reference a shape hands out, so the shape's own pen changes at once.
void outline(infDesignObject& o, clsDrawProperties& d, gdi::ColorRef colour, double width, int32_t pattern = 0)
{
    d.setDrawColor(static_cast<int32_t>(colour));
    d.setDrawWidth(width);
    d.setDrawPattern(pattern);
    (void)o;
}

} // namespace

TEST(ShapeDrawing, RectangleCornersFillsHatchAndGradient)
{
    struct Probe {
        int x, y;
        gdi::ColorRef colour;
    };
    struct Case {
        const char* name;
        int32_t fillStyle, fillPattern, rdw;
        std::vector<Probe> probes;
    };
    // Box 500..2499 by 500..1499; outline red 20 mils wide.
    const Case cases[] = {
        {"solid square", 0, 0, 0, {{505, 505, kRed}, {1500, 1000, kGreen}, {495, 1000, kWhite}}},
        // The rounded corner leaves the box's corner pixel white.
        {"rounded", 0, 0, 600, {{520, 520, kWhite}, {1500, 1000, kGreen}, {1500, 505, kRed}}},
        {"transparent", 0, 1, 0, {{1500, 1000, kWhite}, {505, 1000, kRed}}},
        {"gradient", 1, 0, 0, {{560, 1000, kBlack}, {2440, 1000, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card card;
        clsRectangle r;
        r.reshape(500, 500, 2000, 1000);
        r.setRDW(c.rdw);
        r.setRDH(c.rdw);
        outline(r, r.getDrawProperties(), kRed, 20);
        r.getFillProperties().setFillColor(static_cast<int32_t>(kGreen));
        r.getFillProperties().setFillStyle(c.fillStyle);
        r.getFillProperties().setfillPattern(c.fillPattern);
        r.getFillProperties().getGradientProperties().setStartColor(static_cast<int32_t>(kBlack));
        r.getFillProperties().getGradientProperties().setEndColor(static_cast<int32_t>(kBlue));
        r.getFillProperties().getGradientProperties().setGradientType(0);
        r.draw(card.context);
        for (const Probe& p : c.probes) {
            // The tolerance of 40 per channel is for the gradient: x = 560 lies 60 of 2000 mils
            // into the box, so a linear blend from black has already gained about 3 percent of the
            // blue.
            const gdi::ColorRef got = card.at(p.x, p.y);
            EXPECT_NEAR(gdi::redOf(got), gdi::redOf(p.colour), 40) << p.x << "," << p.y;
            EXPECT_NEAR(gdi::greenOf(got), gdi::greenOf(p.colour), 40) << p.x << "," << p.y;
            EXPECT_NEAR(gdi::blueOf(got), gdi::blueOf(p.colour), 40) << p.x << "," << p.y;
        }
    }

    // A cross hatch paints lines in the fill colour with gaps showing white.
    Card card;
    clsRectangle r;
    r.reshape(500, 500, 2000, 1000);
    r.getFillProperties().setFillColor(static_cast<int32_t>(kGreen));
    r.getFillProperties().setfillPattern(6);
    r.draw(card.context);
    int green = 0, white = 0;
    const QImage& img = card.done();
    for (int x = 60; x < 240; ++x) {
        const gdi::ColorRef c = gdi::fromQRgb(img.pixel(x, 100));
        // Counts exact matches only, so a blended pixel adds to neither sum. The limits are low
        // against the 180 columns scanned, which leaves the exact spacing of the hatch open.
        green += c == kGreen;
        white += c == kWhite;
    }
    EXPECT_GT(green, 5);
    EXPECT_GT(white, 50);
}

// The draw must paint black and still leave the red and green in the object. Properties 0 and 1
// return the stored outline and fill colours here because the fill is not a gradient.
TEST(ShapeDrawing, BlackPanelDrawsBlackAndKeepsTheStoredColours)
{
    Card card;
    card.context.getDrawAttributes().setPrintPanel(2);
    clsRectangle r;
    r.reshape(100, 100, 1000, 1000);
    outline(r, r.getDrawProperties(), kRed, 20);
    r.getFillProperties().setFillColor(static_cast<int32_t>(kGreen));
    r.draw(card.context);
    EXPECT_EQ(card.at(600, 600), kBlack);
    EXPECT_EQ(r.getProperty(0).toInt(), int(kRed));
    EXPECT_EQ(r.getProperty(1).toInt(), int(kGreen));

    Card card2;
    card2.context.getDrawAttributes().setPrintPanel(2);
    clsEllipse e;
    e.reshape(100, 100, 1001, 1001);
    e.getFillProperties().setFillColor(static_cast<int32_t>(kGreen));
    e.draw(card2.context);
    EXPECT_EQ(card2.at(600, 600), kBlack);
    EXPECT_EQ(e.getProperty(1).toInt(), int(kGreen));
}

TEST(ShapeDrawing, EllipseArcsPiesAndRings)
{
    // Box 0..2000 both ways, centre (1000, 1000), radius 1000.
    const auto make = [](int start, int end, double percentage, int direction) {
        // Direction 0 runs counter-clockwise from the right-hand side and 1 clockwise. With y
        // growing downwards, 0 to 90 degrees is the upper right quarter for 0 and the lower right
        // one for 1.
        auto e = std::make_unique<clsEllipse>();
        e->reshape(0, 0, 2001, 2001);
        e->setArcStartAngle(start);
        e->setArcEndAngle(end);
        e->setInnerRadiusPercentage(percentage);
        e->setArcDirection(direction);
        e->getFillProperties().setFillColor(static_cast<int32_t>(kGreen));
        e->getFillProperties().setfillPattern(0);
        e->getDrawProperties().setDrawColor(static_cast<int32_t>(kRed));
        e->getDrawProperties().setDrawWidth(20);
        return e;
    };
    struct Probe {
        int x, y;
        gdi::ColorRef colour;
    };
    struct Case {
        const char* name;
        int start, end;
        double percentage;
        int direction;
        std::vector<Probe> probes;
    };
    // The inner percentage picks the form: 0 a pie, 100 an open arc, and 50 a ring whose hole has
    // radius 500. The arc probe (1707, 293) is the point at 45 degrees, 1000 + 707 and 1000 - 707.
    // In the ring, (1000, 250) is 750 from the centre and so in the band, and (1000, 500) is on
    // the inner outline. Equal angles mean a full turn.
    const Case cases[] = {
        {"ellipse", 0, 360, 0, 0, {{1000, 1000, kGreen}, {1000, 5, kRed}, {100, 100, kWhite}}},
        // Upper-right quarter wedge: filled there, radii drawn, empty below.
        {"wedge", 0, 90, 0, 0, {{1400, 600, kGreen}, {600, 1400, kWhite}, {1500, 1000, kRed}}},
        {"wedge clockwise", 0, 90, 0, 1, {{1400, 1400, kGreen}, {1400, 600, kWhite}}},
        // An open arc draws its line only, never a fill.
        {"arc", 0, 90, 100, 0, {{1400, 600, kWhite}, {1707, 293, kRed}, {293, 1707, kWhite}}},
        // A full ring: hollow centre, filled band, both outlines.
        {"ring", 10, 10, 50, 0, {{1000, 1000, kWhite}, {1000, 250, kGreen}, {1000, 500, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card card(2200, 2200);
        auto e = make(c.start, c.end, c.percentage, c.direction);
        e->draw(card.context);
        for (const Probe& p : c.probes) {
            const gdi::ColorRef got = card.at(p.x, p.y);
            EXPECT_EQ(got, p.colour) << p.x << "," << p.y << " got " << std::hex << got;
        }
    }

    // A gradient pie paints only inside its region; an arc draws no gradient.
    Card card(2200, 2200);
    auto pie = make(0, 90, 0, 0);
    // Start and end are both blue, so a probe inside the wedge is blue wherever it falls in the
    // blend, and white outside shows that the paint was clipped. The pattern checked last must
    // still be the 0 set before the draw.
    pie->getFillProperties().setFillStyle(1);
    pie->getFillProperties().getGradientProperties().setStartColor(static_cast<int32_t>(kBlue));
    pie->getFillProperties().getGradientProperties().setEndColor(static_cast<int32_t>(kBlue));
    pie->draw(card.context);
    EXPECT_EQ(card.at(1400, 600), kBlue);
    EXPECT_EQ(card.at(600, 1400), kWhite);
    EXPECT_EQ(pie->getFillProperties().getfillPattern(), 0);
}

TEST(ShapeHitTests, EllipseForms)
{
    clsEllipse full;
    full.reshape(0, 0, 2001, 2001);
    // Even with the unpainted pattern 1, the inside of a full ellipse counts as hit.
    full.getFillProperties().setfillPattern(1);
    EXPECT_TRUE(full.isPointOnObject(1000, 1000));

    clsEllipse arc;
    arc.reshape(0, 0, 2001, 2001);
    arc.setArcEndAngle(90);
    arc.setInnerRadiusPercentage(100);
    ASSERT_TRUE(arc.isArc());
    EXPECT_FALSE(arc.isPointOnObject(1000, 1000));
    EXPECT_TRUE(arc.isPointOnObject(1707, 293));
    EXPECT_TRUE(arc.isPointOnObject(1771, 229)); // 90 outside along the radius
    EXPECT_FALSE(arc.isPointOnObject(0, 1000));  // on the line, but at 180 degrees

    clsEllipse wedge;
    wedge.reshape(0, 0, 2001, 2001);
    wedge.setArcEndAngle(90);
    wedge.setArcDirection(1);
    EXPECT_TRUE(wedge.isPointOnObject(1300, 1300));
    EXPECT_FALSE(wedge.isPointOnObject(1300, 700));

    clsEllipse ring;
    ring.reshape(0, 0, 2001, 2001);
    ring.setInnerRadiusPercentage(50);
    EXPECT_TRUE(ring.isPie());
    EXPECT_FALSE(ring.isPointOnObject(1000, 1000));
    EXPECT_TRUE(ring.isPointOnObject(1000, 250));

    // An arc smaller than the band is hit anywhere near its line.
    clsEllipse small;
    // The centre is (50, 50) and the radius 50. (60, 40) is only about 14 from the centre, yet 36
    // from the line is near enough; the big arc's centre, 1000 from its line, is not. (20, 80)
    // fails by its angle of 225 degrees.
    small.reshape(0, 0, 101, 101);
    small.setArcEndAngle(90);
    small.setInnerRadiusPercentage(100);
    EXPECT_TRUE(small.isPointOnObject(80, 20));
    EXPECT_TRUE(small.isPointOnObject(60, 40));
    EXPECT_FALSE(small.isPointOnObject(20, 80));

    // This square covers 1700 to 1749 by 200 to 249. Its nearest corner, (1700, 249), is about
    // 1027 from the centre, so the selection is hit without touching the line.
    clsBoundingBox selection(1700, 200, 50, 50);
    EXPECT_TRUE(arc.isRectOnObject(&selection));
    EXPECT_FALSE(arc.isRectOnObject(nullptr));
}

TEST(ShapeHitTests, RectangleAndLine)
{
    clsRectangle r;
    // The box covers 100 to 499 and 100 to 399 with both ends included, so 499 is hit and 500 is
    // not. The corner box below shares the single point (499, 399) with it.
    r.reshape(100, 100, 400, 300);
    r.getFillProperties().setfillPattern(1);
    EXPECT_TRUE(r.isPointOnObject(499, 399));
    EXPECT_FALSE(r.isPointOnObject(500, 399));
    EXPECT_TRUE(r.isPointOnObject(300, 200));
    clsBoundingBox corner(499, 399, 10, 10);
    EXPECT_TRUE(r.isRectOnObject(&corner));
    EXPECT_FALSE(r.isRectOnObject(nullptr));
    // The right edge goes from 499 to -101, past the left edge at 100. The edges swap, and -101 to
    // 100 is 202 wide.
    r.modify(0, 0, -600, 0);
    EXPECT_EQ(r.getLeft(), -101);
    EXPECT_EQ(r.getWidth(), 202);
    // 101.5 rounds to the even 102 and 100.5 to the even 100, so the two neighbouring boxes show
    // both directions of the rounding.
    r.reshape(101, 100, 10, 10);
    EXPECT_EQ(r.getWin32Region().boundingRect().left(), 102);
    r.reshape(100, 100, 10, 10);
    EXPECT_EQ(r.getWin32Region().boundingRect().left(), 100);

    clsLine line;
    // The line runs from (0, 0) to (1000, 0), so the two distances may add up to 1020. (500, 100)
    // gives about 1019.8 and (500, 110) about 1023.9; (1010, 0) gives exactly 1020 and (1011, 0)
    // gives 1022.
    line.setX2(1000);
    struct Case {
        int x, y;
        bool on;
    };
    for (const Case& c : {Case{500, 100, true}, Case{1010, 0, true}, Case{500, 110, false}, Case{1011, 0, false}})
        EXPECT_EQ(line.isPointOnObject(c.x, c.y), c.on) << c.x << "," << c.y;
    // Both end points coincide, so the limit of 20 is twice the distance: 10 is still on the
    // object and 11 is not.
    clsLine dot;
    EXPECT_TRUE(dot.isPointOnObject(10, 0));
    EXPECT_FALSE(dot.isPointOnObject(11, 0));
    // Contains neither end point, so the hit has to come from the middle of the line.
    clsBoundingBox crossed(400, -50, 100, 100);
    EXPECT_TRUE(line.isRectOnObject(&crossed));

    // End point 1 is (1000, 0) and end point 2 is (0, 500). Resizing keeps the smaller coordinate
    // of each axis, so X1 becomes 0 + 501 - 1 = 500 and Y2 becomes 250.
    clsLine slanted;
    slanted.setX1(1000);
    slanted.setY2(500);
    EXPECT_EQ(*slanted.getBoundingBox(), clsBoundingBox(0, 0, 1001, 501));
    slanted.resize(501, 251);
    EXPECT_EQ(slanted.getX1(), 500);
    EXPECT_EQ(slanted.getY2(), 250);
    // 7.5 goes up to 8 and 4.5 down to 4, since halves round to even.
    clsLine scaled;
    scaled.setX1(5);
    scaled.setX2(3);
    scaled.rescale(1.5, 1.5);
    EXPECT_EQ(scaled.getX1(), 8);
    EXPECT_EQ(scaled.getX2(), 4);
}

// The box-shaped kinds share one geometry: moves past the 32-bit range are
// not made, crossing edges swap over, and rescaling rounds each value.
TEST(BoxGeometry, RectanglesAndEllipsesMoveChangeAndScaleAlike)
{
    clsRectangle rectangle;
    clsEllipse ellipse;
    for (clsBoxObject* box : std::initializer_list<clsBoxObject*>{&rectangle, &ellipse}) {
        SCOPED_TRACE(box->className().toStdString());
        box->reshape(100, 200, 400, 300);
        // The axes are handled separately: x would overflow and stays at 100, while y still moves
        // to 150.
        box->move(INT32_MAX, -50);
        EXPECT_EQ(*box->getBoundingBox(), clsBoundingBox(100, 150, 400, 300));
        // Left becomes 601 and right -2, so they swap to -2 to 601, a width of 604; the bottom
        // moves from 449 to 459.
        box->modify(501, 0, -501, 10);
        EXPECT_EQ(*box->getBoundingBox(), clsBoundingBox(-2, 150, 604, 310));
        // Position and size are scaled, not the edges: the height is 310 * 1.5 = 465, whereas the
        // bottom edge 459 would scale to 688.5 and round to a height of 464.
        box->rescale(0.5, 1.5);
        EXPECT_EQ(*box->getBoundingBox(), clsBoundingBox(-1, 225, 302, 465));
        box->resize(7, 9);
        EXPECT_EQ(box->getWidth(), 7);
        EXPECT_EQ(box->getHeight(), 9);
    }
}

TEST(ShapeProperties, GradientColoursAndEditability)
{
    clsRectangle r;
    r.getFillProperties().setFillStyle(1);
    r.getFillProperties().getGradientProperties().setStartColor(0x123456);
    EXPECT_EQ(r.getProperty(0).toInt(), 0x123456);
    const int32_t fill = r.getFillProperties().getFillColor();
    // With a gradient fill, id 1 means the end colour and the plain fill colour must stay as it
    // was. Setting the same value again returns false because nothing changes.
    EXPECT_TRUE(r.setProperty(1, 0x00FF00));
    EXPECT_EQ(r.getFillProperties().getGradientProperties().getEndColor(), 0x00FF00);
    EXPECT_EQ(r.getFillProperties().getFillColor(), fill);
    EXPECT_FALSE(r.setProperty(1, 0x00FF00));
    EXPECT_FALSE(r.isPropertyEditable(0));
    EXPECT_FALSE(r.isPropertyEditable(3));
    EXPECT_FALSE(r.setProperty(12, true));
    EXPECT_FALSE(r.getProperty(5).isValid());
    r.setRDW(-5);
    EXPECT_EQ(r.getRDW(), 0);

    clsLine l;
    EXPECT_FALSE(l.setProperty(1, 0));
    EXPECT_FALSE(l.getProperty(3).isValid());
    // A line's pen colour is editable, unlike id 0 of the rectangle above.
    EXPECT_TRUE(l.isPropertyEditable(0));
    EXPECT_FALSE(l.isPropertyEditable(3));

    clsEllipse e;
    // Angles wrap into one turn, so -90 becomes 270 and 720 becomes 0. The percentage is limited
    // instead: not-a-number becomes 0 and 150 becomes 100.
    e.setArcStartAngle(-90);
    EXPECT_EQ(e.getArcStartAngle(), 270);
    e.setArcEndAngle(720);
    EXPECT_EQ(e.getArcEndAngle(), 0);
    e.setInnerRadiusPercentage(std::nan(""));
    EXPECT_EQ(e.getInnerRadiusPercentage(), 0.0);
    e.setInnerRadiusPercentage(150);
    EXPECT_EQ(e.getInnerRadiusPercentage(), 100.0);
    // The centre is (1000, 500), and half of the half-axes 1000 and 500 gives 500 to 1500 by 250
    // to 750, hence the sizes 1001 and 501.
    clsBoundingBox box(0, 0, 2001, 1001);
    const auto inner = e.getInnerBoundingBox(box, 50);
    EXPECT_EQ(*inner, clsBoundingBox(500, 250, 1001, 501));
    EXPECT_EQ(box.getArcPoint(90, 0)->getY(), 0);
}
