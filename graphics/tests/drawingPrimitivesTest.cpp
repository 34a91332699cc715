/*
 * Draws with the modGraphics functions on small white images and compares pixels, return values
 * and the number of recorded message boxes. The images have 100 dots per inch, so coordinates in
 * mils divide by ten to give the pixels sampled. Many tests run a table of cases and draw inside
 * an inner scope, so that the target is gone before the image is saved or read. The Primitives
 * fixture clears the shared message recorder and the runtime error before a test and puts the
 * plain token text service back after it, since one test installs its own.
 */
#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/modClipRegion.h"
#include "graphics/modGraphics.h"
#include "graphics/modGraphicsRegions.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QImage>
#include "texts/modServices.h"

#include <gtest/gtest.h>

namespace {

// At 100 dpi ten mils are one pixel: a coordinate of 10k mils is pixel k.
constexpr int kDpi = 100;
constexpr int32_t kRed = 0x0000FF; // 0x00BBGGRR
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
const QRgb red = qRgb(255, 0, 0), green = qRgb(0, 255, 0), blue = qRgb(0, 0, 255), white = qRgb(255, 255, 255);

QImage card(int w = 80, int h = 80)
{
    QImage img(w, h, QImage::Format_RGB32);
    // The cast cuts 100 / 0.0254 down to 3937. At that density a card of 80 pixels spans about 800
    // mils.
    const int dpm = static_cast<int>(kDpi / 0.0254);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

// Saved for a look beside the test's other temporary files.
void keep(const QImage& img, const char* name)
{
    img.save(QDir(qEnvironmentVariable("QUILLORY_APPDATA")).filePath(QStringLiteral("%1.png").arg(name)));
}

int count(const QImage& img, QRgb c, QRect area = {})
{
    // The default QRect is null and stands for the whole image.
    if (area.isNull())
        area = img.rect();
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the area, so the loops
    // include them: 36 rows from 12 end at 47.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += img.pixel(x, y) == c ? 1 : 0;
    return n;
}

struct Primitives : ::testing::Test {
    void SetUp() override
    {
        // The recorder and the runtime error outlive a test. Without this the exact counts taken
        // from reports() would include messages of earlier tests.
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override
    {
        // The recording service of one test keeps a raw pointer to a local variable of that test,
        // so it must not stay installed once the test body has returned.
        modServices::Service<infTokenText>::install(std::make_shared<clsPlainTokenText>());
        modMessageBox::recorder().clear();
    }
    static size_t reports() { return modMessageBox::recorder().shown().size(); }
};

// One pixel in image coordinates and the exact colour expected there.
struct Sample {
    int x, y;
    QRgb colour;
};

} // namespace

TEST_F(Primitives, LinesAndDots)
{
    struct Case {
        const char* name;
        int32_t x1, y1, x2, y2, style, width, cap;
        // The expected return value. False does not mean that nothing was drawn, as the fallback
        // case shows.
        bool result;
        std::vector<Sample> samples;
    };
    // A width of 30 mils is 3 pixels, rows 19 to 21 around row 20. For the square caps 50 mils are
    // 5 pixels: the line from 10 to 50 grows by 2.5 at both ends, so column 8 is painted and
    // column 7 is not.
    const Case cases[] = {
        {"hairline", 100, 200, 500, 200, 0, 0, 256, true, {{30, 20, red}, {30, 21, white}, {30, 19, white}}},
        {"three pixels", 100, 200, 500, 200, 0, 30, 256, true, {{30, 19, red}, {30, 21, red}, {30, 22, white}}},
        // Square caps reach half the width beyond the ends.
        {"square caps", 100, 200, 500, 200, 0, 50, 256, true, {{8, 20, red}, {7, 20, white}, {52, 20, red}}},
        {"invisible", 100, 200, 500, 200, 5, 10, 256, true, {{30, 20, white}}},
        // A line of no length is a dot of its width, and it was drawn.
        {"dot", 300, 300, 300, 300, 0, 0, 256, true, {{30, 30, red}, {31, 30, white}, {30, 29, white}}},
        {"wide dot", 300, 300, 300, 300, 0, 50, 256, true,
         {{28, 28, red}, {32, 32, red}, {33, 30, white}, {27, 30, white}}},
        {"invisible dot", 300, 300, 300, 300, 5, 50, 256, true, {{30, 30, white}}},
        // An end cap the device context does not know: the target's Line method draws it.
        {"fallback", 100, 400, 500, 400, 0, 0, 3, false, {{30, 40, red}}},
    };
    for (const Case& c : cases) {
        QImage img = card();
        {
            clsDrawTarget target(&img);
            EXPECT_EQ(modGraphics::kvqDrawLine(&target, c.x1, c.y1, c.x2, c.y2, c.style, c.width, kRed, c.cap),
                      c.result)
                << c.name;
        }
        keep(img, c.name);
        for (const Sample& s : c.samples)
            EXPECT_EQ(img.pixel(s.x, s.y), s.colour) << c.name << " at " << s.x << "," << s.y;
    }
    QImage img = card();
    clsDrawTarget target(&img);
    modGraphics::kvqDrawLine(&target, 300, 300, 300, 300, 2, 0, kBlue, 256);
    EXPECT_EQ(target.fillStyle(), 0); // the dot leaves the properties as a filled rectangle sets them
    EXPECT_EQ(target.fillColor(), static_cast<gdi::ColorRef>(kBlue));
    EXPECT_EQ(target.drawStyle(), 2);
    EXPECT_EQ(reports(), 0u);
    // A null target gives false and exactly one message box; the counts before and after tie the
    // report to this call.
    EXPECT_FALSE(modGraphics::kvqDrawLine(nullptr, 0, 0, 10, 10, 0, 1, kRed, 256));
    EXPECT_EQ(reports(), 1u);
}

TEST_F(Primitives, RectanglesFillsAndHatches)
{
    // Corners 100..500 mils: pixels 10 to 49, the right and bottom edges outside.
    struct Case {
        const char* name;
        int32_t fillStyle, cornerWidth, cornerHeight;
        std::vector<Sample> samples;
        // Bounds for the green pixels in the square from 12 to 47. A solid fill needs all 1296,
        // while a hatch gets a range, so that the exact spacing of its lines does not matter:
        // horizontal may fill 2 to 18 rows' worth.
        int minGreenInside, maxGreenInside; // of the 36 x 36 pixels within the outline
    };
    const Case cases[] = {
        {"solid", 0, 0, 0, {{10, 10, red}, {49, 30, red}, {50, 30, white}, {11, 30, green}}, 36 * 36, 36 * 36},
        {"transparent", 1, 0, 0, {{10, 10, red}, {30, 30, white}}, 0, 0},
        {"horizontal", 2, 0, 0, {{10, 10, red}}, 36 * 2, 36 * 18},
        {"cross", 6, 0, 0, {{10, 10, red}}, 36 * 4, 36 * 35},
        {"diagonal cross", 7, 0, 0, {{10, 10, red}}, 36 * 2, 36 * 35},
        // Rounded corners cut the corner pixel; a corner of 0 keeps it.
        {"round", 0, 100, 100, {{10, 10, white}, {30, 10, red}, {30, 30, green}}, 36 * 30, 36 * 36},
        {"round without width", 0, 0, 100, {{10, 10, red}}, 36 * 36, 36 * 36},
    };
    for (const Case& c : cases) {
        QImage img = card();
        {
            clsDrawTarget target(&img);
            // The font transparency sets the background mode, and the gaps of a hatched brush
            // follow that mode too.
            target.setFontTransparent(true); // hatch gaps stay unpainted
            EXPECT_TRUE(modGraphics::kvqRoundRect(&target, 100, 100, 500, 500, 0, 0, kRed, c.fillStyle, kGreen,
                                                  c.cornerWidth, c.cornerHeight))
                << c.name;
        }
        keep(img, c.name);
        for (const Sample& s : c.samples)
            EXPECT_EQ(img.pixel(s.x, s.y), s.colour) << c.name << " at " << s.x << "," << s.y;
        // The square starts at 12, two pixels in from the corner at 10, which keeps it clear of
        // the thin outline.
        const int inside = count(img, green, QRect(12, 12, 36, 36));
        EXPECT_GE(inside, c.minGreenInside) << c.name;
        EXPECT_LE(inside, c.maxGreenInside) << c.name;
    }
    // Horizontal hatch: whole rows of the fill colour with whole rows of gaps.
    QImage img = card();
    {
        clsDrawTarget target(&img);
        // Line style 5 draws no outline, which leaves only the fill.
        modGraphics::kvqRectangle(&target, 100, 100, 500, 500, 5, 0, kRed, 2, kGreen);
    }
    int fullRows = 0, emptyRows = 0;
    for (int y = 12; y < 48; ++y) {
        const int n = count(img, green, QRect(12, y, 36, 1));
        // A comparison adds 1 or 0. A row that is partly green counts in neither sum, and the
        // total then falls short of 36.
        fullRows += n == 36;
        emptyRows += n == 0;
    }
    EXPECT_EQ(fullRows + emptyRows, 36);
    EXPECT_GT(fullRows, 0);
    EXPECT_GT(emptyRows, 0);
}

TEST_F(Primitives, EllipsesAndArcs)
{
    // A full turn from 0 to 360 gives a filled ellipse, while part of a turn gives only an arc and
    // the centre stays white. A box without width still returns true although nothing is painted.
    struct Case {
        const char* name;
        int32_t x2, start, end, direction;
        bool drawsSomething;
        std::vector<Sample> samples;
    };
    // Box 100..500 mils: centre pixel (30, 30), radius about 19.5 pixels.
    const Case cases[] = {
        {"full ellipse", 500, 0, 360, 0, true, {{30, 30, green}, {10, 30, red}, {11, 11, white}}},
        {"upper right", 500, 0, 90, 0, true, {{30, 30, white}}},
        {"lower right", 500, 0, 90, 1, true, {{30, 30, white}}},
        {"no width", 100, 0, 360, 0, false, {}},
    };
    for (const Case& c : cases) {
        QImage img = card();
        {
            clsDrawTarget target(&img);
            EXPECT_TRUE(modGraphics::kvqDrawEllipse(&target, 100, 100, c.x2, 500, 0, 0, kRed, 0, kGreen, c.start,
                                                    c.end, c.direction))
                << c.name;
        }
        keep(img, c.name);
        // One pixel that is no longer white is enough to count as drawn, whatever its colour.
        EXPECT_EQ(count(img, white) < img.width() * img.height(), c.drawsSomething) << c.name;
        for (const Sample& s : c.samples)
            EXPECT_EQ(img.pixel(s.x, s.y), s.colour) << c.name << " at " << s.x << "," << s.y;
    }
    // The quarters: only the red pixels of the one asked for.
    struct Quarter {
        // Starting from the right-hand side, 0 runs upwards and 1 downwards; rows grow down the
        // image.
        int32_t direction;
        // Row and column 30 belong to none of the areas, so arc ends that touch the axes do not
        // matter: the upper areas cover rows 8 to 29, the lower ones rows 31 to 52.
        QRect drawn, empty;
    };
    for (const Quarter& q : {Quarter{0, QRect(31, 8, 22, 22), QRect(8, 31, 45, 22)},
                             Quarter{1, QRect(31, 31, 22, 22), QRect(8, 8, 45, 22)}}) {
        QImage img = card();
        {
            clsDrawTarget target(&img);
            modGraphics::kvqDrawEllipse(&target, 100, 100, 500, 500, 0, 0, kRed, 0, kGreen, 0, 90, q.direction);
        }
        EXPECT_GT(count(img, red, q.drawn), 20) << q.direction;
        EXPECT_EQ(count(img, red, q.empty), 0) << q.direction;
        EXPECT_EQ(count(img, red, QRect(8, 8, 22, 45)), 0) << q.direction; // the left half
    }
}

TEST_F(Primitives, GhostOutlinesVanishWhenDrawnTwice)
{
    QImage img = card();
    img.fill(qRgb(200, 120, 40));
    const QImage before = img.copy();
    clsDrawTarget target(&img);
    gdi::Surface* dc = target.hdc();
    dc->selectPen({gdi::psSolid, 1, gdi::rgb(0, 0, 255), gdi::capRound});
    // The null brush leaves the inside alone, so only the outline changes pixels.
    dc->selectBrush({gdi::Brush::Null, 0, 0});
    // The result is the inverse of pixel XOR pen, so a second pass undoes the first. With this
    // blue pen the red channel of the fill goes from 200 to 55 and back to 200.
    dc->setRasterOp(gdi::r2NotXorPen);

    // The first call turns the negative width and height into positive ones in box itself. The
    // second call therefore starts from changed numbers and must still hit the same pixels.
    clsBoundingBox box(500, 500, -300, -300); // normalised in place
    ASSERT_TRUE(modGraphics::kvqDrawGhostRectangle(&target, dc, &box, 0, 0));
    EXPECT_GT(box.getWidth(), 0);
    EXPECT_GT(box.getHeight(), 0);
    EXPECT_NE(img, before);
    ASSERT_TRUE(modGraphics::kvqDrawGhostRectangle(&target, dc, &box, 0, 0));
    EXPECT_EQ(img, before);

    // The arc call gets the surface without a target to convert mils, so this box is in pixels.
    const clsBoundingBox pixels(10, 10, 41, 41);
    ASSERT_TRUE(modGraphics::kvqDrawGhostArc(dc, &pixels, 0, 90, 0));
    EXPECT_NE(img, before);
    ASSERT_TRUE(modGraphics::kvqDrawGhostArc(dc, &pixels, 0, 90, 0));
    EXPECT_EQ(img, before);

    // A null box returns false and adds one message for each of the two calls.
    EXPECT_FALSE(modGraphics::kvqDrawGhostArc(dc, nullptr, 0, 90, 0));
    EXPECT_FALSE(modGraphics::kvqDrawGhostRectangle(&target, dc, nullptr, 0, 0));
    EXPECT_EQ(reports(), 2u);
}

TEST_F(Primitives, TokenQuadrants)
{
    struct Case {
        double angle;
        int32_t quadrant;
    };
    // A quadrant spans 90 degrees around a right angle, and the boundary belongs to the span that
    // begins there: 44 is still 0, 45 is already 1, and 315 is back at 0. Angles outside one turn
    // count as their equal within it, 450 as 90 and -90 as 270.
    const Case cases[] = {{0, 0},    {44, 0},  {45, 1},   {100, 1}, {180, 2}, {224.4, 2}, {270, 3},
                          {314, 3},  {315, 0}, {359, 0},  {450, 1}, {-90, 3}, {-180, 2},  {-270, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(modGraphics::getTokenQuadrant(c.angle), c.quadrant) << c.angle;
}

TEST_F(Primitives, TokenBoxCentresTheTextTurnedToTheNearestRightAngle)
{
    // Holds the last call that reached the service. The starting angle and transparency differ
    // from what the first case expects, so a call that never arrives is noticed.
    struct Drawn {
        int32_t x = 0, y = 0, angle = -1;
        bool bold = false, transparent = true;
        QString font;
    } drawn;
    struct RecordingTokenText : infTokenText {
        // drawToken is const, so it records through this pointer into a variable outside the
        // object. That variable must outlive the calls.
        Drawn* drawn = nullptr;
        bool drawToken(clsDrawTarget* t, int32_t x, int32_t y, const modGraphics::TokenText& token,
                       int32_t angle) const override
        {
            *drawn = {x, y, angle, token.bold, t->fontTransparent(), token.fontName};
            return true;
        }
        bool measureToken(clsDrawTarget*, const modGraphics::TokenText&, int32_t& w, int32_t& h) const override
        {
            // A fixed size keeps the expected positions independent of the fonts installed.
            w = 200;
            h = 100;
            return true;
        }
    };
    auto recording = std::make_shared<RecordingTokenText>();
    recording->drawn = &drawn;
    modServices::Service<infTokenText>::install(recording);
    // Box 100..1099 by 200..799: W 1000, H 600; text 200 by 100.
    const clsBoundingBox box(100, 200, 1000, 600);
    struct Case {
        double angle;
        int32_t x, y, textAngle;
    };
    // The start corner turns with the text. The angle 100 is taken as 90, so the text runs upwards
    // with its length along the height: x is 100 + (1000 - 100) / 2 = 550 and y is 799 - (600 -
    // 200) / 2 = 599.
    const Case cases[] = {
        {0, 500, 450, 0},      // XMin + 400, YMin + 250
        {100, 550, 599, 90},   // XMin + 450, YMax - 200
        {180, 699, 549, 180},  // XMax - 400, YMax - 250
        {314, 649, 400, 270},  // XMax - 450, YMin + 200
        {315, 500, 450, 0},
    };
    QImage img = card(120, 120);
    clsDrawTarget target(&img);
    for (const Case& c : cases) {
        modGraphics::kvqDrawTokenBox(&target, &box, c.angle, QStringLiteral("Name"), kRed, false);
        EXPECT_EQ(drawn.x, c.x) << c.angle;
        EXPECT_EQ(drawn.y, c.y) << c.angle;
        EXPECT_EQ(drawn.angle, c.textAngle) << c.angle;
        EXPECT_TRUE(drawn.bold);
        EXPECT_EQ(drawn.font, QStringLiteral("Arial"));
        EXPECT_FALSE(drawn.transparent); // an opaque text background
        EXPECT_TRUE(target.fontTransparent()); // and put back
    }
    target.setFontTransparent(true);
    modGraphics::kvqDrawTokenBox(&target, &box, 0, QStringLiteral("Name"), kRed, true);
    EXPECT_TRUE(drawn.transparent);
    // The recording service paints no glyphs, so this pixel shows the bare fill although the
    // text's place, from pixel 50 across and 45 down, covers it.
    EXPECT_EQ(img.pixel(50, 50), qRgb(128, 255, 128)); // the light green box
    EXPECT_EQ(img.pixel(10, 20), qRgb(0, 0, 0));       // its black outline

    // 89.6 reaches the service as the whole angle 90, and the text is not bold here, unlike in the
    // box.
    modGraphics::kvqDrawTokenStr(&target, 100, 100, 89.6, QStringLiteral("Field"), kBlue);
    EXPECT_EQ(drawn.angle, 90);
    EXPECT_FALSE(drawn.bold);
    EXPECT_EQ(reports(), 0u);
}

TEST_F(Primitives, PlainTokenTextIsDrawnInItsColour)
{
    QImage img = card(200, 60);
    {
        clsDrawTarget target(&img);
        modGraphics::kvqDrawTokenStr(&target, 50, 50, 0, QStringLiteral("Token"), kBlue);
    }
    keep(img, "token");
    // Text edges are smoothed: count the pixels of the text's hue.
    auto bluish = [&](QRect area) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb p = img.pixel(x, y);
                // Smoothing blends blue with white, so red falls as coverage grows, and a pixel
                // counts once about half of it is covered. Plain white has red at 255 and does not
                // count.
                n += qBlue(p) > 128 && qRed(p) < 128 ? 1 : 0;
            }
        return n;
    };
    // The text starts at 50 mils, pixel 5, so its pixels must lie to the right of column 4 and
    // above row 30.
    EXPECT_GT(bluish(QRect(0, 0, 80, 30)), 5);
    EXPECT_EQ(bluish(QRect(0, 30, 200, 30)), 0);
    EXPECT_EQ(bluish(QRect(0, 0, 5, 30)), 0); // nothing left of the text's corner
}

TEST_F(Primitives, GradientShapesStayInsideTheShapeAndTheClip)
{
    QImage img = card();
    clsDrawTarget target(&img);
    gdi::Surface* dc = target.hdc();
    clsClipControl old;
    // This clip of columns 0 to 39 is in force before the gradient is drawn. The gradient has to
    // cut its own shape with it rather than replace it, and must leave an equal region behind.
    ASSERT_TRUE(old.setClipRegion(dc, clsRegion::rectangle(0, 0, 40, 80), clsRegion::rgnCopy));
    const std::optional<QRegion> before = modClipRegion::copyClipRegion(dc);

    // A rounded rectangle from pixel 10 to 59, cut by the old clip at column 40.
    modGraphics::kvqDrawGradientRect(&target, 100, 100, 599, 599, kRed, kBlue, 0, 200, 200);
    EXPECT_EQ(modClipRegion::copyClipRegion(dc), before);
    // The test's clip comes off while dc is still painting, before end() closes it.
    old.restoreClipRegion();
    dc->end();
    keep(img, "gradient rect");
    EXPECT_EQ(img.pixel(10, 10), white);      // the rounded corner
    EXPECT_NE(img.pixel(11, 30), white);      // inside, left: near colour 1
    EXPECT_GT(qRed(img.pixel(11, 30)), 200);
    EXPECT_NE(img.pixel(39, 30), white);
    EXPECT_EQ(img.pixel(41, 30), white);      // outside the old clip
    EXPECT_EQ(img.pixel(65, 30), white);      // outside the shape
    // The colour runs from red on the left to blue on the right, so column 39 holds less red than
    // column 11.
    EXPECT_LT(qRed(img.pixel(39, 30)), qRed(img.pixel(11, 30)));

    struct Case {
        const char* name;
        // As with the arcs, direction 0 puts the part from 0 to 90 degrees at the upper right and
        // 1 at the lower right of the centre.
        int32_t start, end, direction;
        // Above 0 the middle stays open: with 50 the centre is unpainted, while the points 25
        // pixels out, within the radius of 30, are painted.
        double inner;
        // Points, each with whether the gradient must have changed it from white.
        std::vector<std::pair<QPoint, bool>> painted;
    };
    // Ellipse from pixel 10 to 69: centre (40, 40), radius 30.
    const Case cases[] = {
        {"gradient ellipse", 0, 360, 0, 0.0, {{{40, 40}, true}, {{12, 12}, false}, {{15, 40}, true}}},
        {"gradient pie", 0, 90, 0, 0.0, {{{50, 30}, true}, {{30, 50}, false}, {{50, 50}, false}, {{30, 30}, false}}},
        {"gradient pie below", 0, 90, 1, 0.0, {{{50, 50}, true}, {{50, 30}, false}}},
        {"gradient ring", 0, 360, 0, 50.0, {{{40, 40}, false}, {{40, 15}, true}, {{65, 40}, true}}},
    };
    for (const Case& c : cases) {
        QImage e = card();
        {
            clsDrawTarget t(&e);
            modGraphics::kvqDrawGradientEllipse(&t, 100, 100, 699, 699, kRed, kBlue, 1, c.start, c.end, c.direction,
                                                c.inner);
            // No clip was set beforehand, so none may remain: the optional has to be empty, not a
            // region that happens to cover the image.
            EXPECT_FALSE(t.hdc()->clipRegion().has_value()) << c.name;
        }
        keep(e, c.name);
        for (const auto& [p, painted] : c.painted)
            EXPECT_EQ(e.pixel(p) != white, painted) << c.name << " at " << p.x() << "," << p.y();
    }

    EXPECT_EQ(reports(), 0u);
}

TEST_F(Primitives, RegionFillsAndShapeFillsShareTheirHatches)
{
    // The same corners in mils are filled once as a rectangle and once as a region. Equal images
    // mean that both ways agree on the edges, the hatch alignment and the gaps, for the solid and
    // the empty style as well.
    for (int32_t style = 0; style <= 7; ++style) {
        QImage shape = card(), region = card();
        {
            clsDrawTarget target(&shape);
            // Line style 5 keeps the red outline away, since the region fill has none to match it.
            modGraphics::kvqRectangle(&target, 100, 100, 500, 500, 5, 0, kRed, style, kGreen);
        }
        {
            clsDrawTarget target(&region);
            modGraphics::kvqFillRegion(&target, modGraphics::kvqCreateRectRgn(&target, 100, 100, 500, 500), style,
                                       kGreen);
        }
        EXPECT_EQ(shape, region) << style;
    }
}
