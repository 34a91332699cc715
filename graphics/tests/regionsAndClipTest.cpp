/*
 * Tests clip regions from making to use: the kvq functions turn mils into device pixel regions,
 * clsRegion combines them, kvqFillRegion and kvqFrameRegion paint them, and clsClipControl puts
 * them in force on a gdi::Surface or as the mask of a QWindow. A clip control keeps the clip it
 * found and puts it back on restoreClipRegion, on a new setClipRegion or when it is destroyed, so
 * nested controls must let go innermost first. Painting is checked by reading pixels back from a
 * QImage, and error reports by counting recorded messages.
 */
#include "core/helpers/clsScaleSurface.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/modClipRegion.h"
#include "graphics/modGraphicsRegions.h"

#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <QImage>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

constexpr int32_t kRed = 0x0000FF; // 0x00BBGGRR

// A surface measured in mils, with a resolution for each axis so that a mix-up of the two shows.
clsScaleSurface milsAt(double dpiX, double dpiY)
{
    clsScaleSurface s(3000, 3000, dpiX, dpiY);
    modMeasurements::setScaleToMils(&s);
    return s;
}

QImage whiteImage(int size = 40)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int countColour(const QImage& image, QColor colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) == colour;
    return n;
}

// Starts each test with no recorded message and no pending error, so reports() counts the messages
// of the running test alone.
struct Regions : ::testing::Test {
    void SetUp() override
    {
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { modMessageBox::recorder().clear(); }
    static size_t reports() { return modMessageBox::recorder().shown().size(); }
};

using ClipControl = Regions;

} // namespace

TEST_F(Regions, MakersConvertToDevicePixels)
{
    const clsScaleSurface page = milsAt(300, 300);
    // 0..1000 mils: pixels 0 (0.5 mil) to 300 (1000.5 mils); the right edge lies outside.
    const clsRegion rect = modGraphics::kvqCreateRectRgn(&page, 0, 0, 1000, 500);
    EXPECT_EQ(rect.boundingRect(), QRect(0, 0, 300, 150));
    EXPECT_TRUE(rect.containsPixel(299, 149));
    EXPECT_FALSE(rect.containsPixel(300, 0));

    // The ellipse is centred on pixel (150,150) with a radius of 150; (5,5) is about 205 away, in
    // a corner of its bounding box.
    const clsRegion ellipse = modGraphics::kvqCreateEllipticRgn(&page, 0, 0, 1000, 1000);
    EXPECT_TRUE(ellipse.containsPixel(150, 150));
    EXPECT_FALSE(ellipse.containsPixel(5, 5));

    // A corner width of 0 leaves the corners square, even with a height of 200.
    EXPECT_EQ(modGraphics::kvqCreateRoundRectRgn(&page, 0, 0, 1000, 500, 0, 200),
              modGraphics::kvqCreateRectRgn(&page, 0, 0, 1000, 500));
    // Corners of 200 by 200 mils on a 300 by 600 dpi printer: 60 by 120
    // pixel ellipses, the height taken with the vertical resolution.
    const clsScaleSurface printer = milsAt(300, 600);
    // The corner ellipse has its centre at (30,60) and radii of 30 and 60. For (2,20) the squares
    // of 28/30 and 40/60 add up to about 1.3, over 1 and so outside; with a radius of 30 both
    // ways, 28 * 28 + 10 * 10 = 884 is below 900 and the pixel would be inside.
    const clsRegion round = modGraphics::kvqCreateRoundRectRgn(&printer, 0, 0, 1000, 1000, 200, 200);
    EXPECT_FALSE(round.containsPixel(2, 2));
    EXPECT_FALSE(round.containsPixel(2, 20)); // inside a 60 x 60 corner, outside 60 x 120
    EXPECT_TRUE(round.containsPixel(30, 60));

    // One point is too few and gives an invalid region without a message; two are enough, though
    // they enclose no area. Fill mode 3 is refused silently as well, whereas a null list is
    // reported.
    clsControlPoints one;
    one.addPoint(5, 5);
    EXPECT_FALSE(modGraphics::kvqCreatePolygonRgn(&page, &one, 1).isValid());
    one.addPoint(1000, 1000);
    EXPECT_TRUE(modGraphics::kvqCreatePolygonRgn(&page, &one, 1).isValid());
    EXPECT_FALSE(modGraphics::kvqCreatePolygonRgn(&page, &one, 3).isValid());
    EXPECT_EQ(reports(), 0u);
    EXPECT_FALSE(modGraphics::kvqCreatePolygonRgn(&page, nullptr, 1).isValid());
    EXPECT_EQ(reports(), 1u);
}

TEST_F(Regions, PolygonFillModes)
{
    // A pentagram: its centre is outside under alternate fill, inside under winding.
    QPolygon star;
    star << QPoint(50, 0) << QPoint(79, 90) << QPoint(2, 35) << QPoint(98, 35) << QPoint(21, 90);
    // The outline winds twice round the centre: an even count is outside for alternate fill, a
    // count other than zero is inside for winding.
    EXPECT_FALSE(clsRegion::polygon(star, clsRegion::fmAlternate).containsPixel(50, 45));
    EXPECT_TRUE(clsRegion::polygon(star, clsRegion::fmWinding).containsPixel(50, 45));
}

TEST_F(Regions, CombineModes)
{
    // The sample points tell the parts apart: x = 2 lies in a alone, 7 in both and 12 in b alone.
    const clsRegion a = clsRegion::rectangle(0, 0, 10, 10), b = clsRegion::rectangle(5, 0, 15, 10);
    struct Case {
        int32_t mode;
        bool at2, at7, at12;
    };
    // Modes 1 to 5 are and, or, exclusive or, a without b, and a copy of a.
    for (const Case& c : {Case{1, false, true, false}, Case{2, true, true, true}, Case{3, true, false, true},
                          Case{4, true, false, false}, Case{5, true, true, false}}) {
        const clsRegion r = clsRegion::combine(a, b, clsRegion::combineModeOf(c.mode));
        EXPECT_EQ(r.containsPixel(2, 5), c.at2) << c.mode;
        EXPECT_EQ(r.containsPixel(7, 5), c.at7) << c.mode;
        EXPECT_EQ(r.containsPixel(12, 5), c.at12) << c.mode;
    }
    // An unknown mode or an operand that is no region gives an invalid result, not an empty
    // region.
    EXPECT_FALSE(clsRegion::combine(a, b, clsRegion::combineModeOf(6)).isValid());
    EXPECT_FALSE(clsRegion::combine(a, clsRegion(), clsRegion::rgnAnd).isValid());
}

TEST_F(Regions, FillAndFramePaintTheirStyles)
{
    const clsRegion square = clsRegion::rectangle(10, 10, 30, 30);
    struct Case {
        int32_t style;
        bool result;
        int minRed, maxRed;
    };
    const Case cases[] = {
        {0, true, 400, 400},  // solid: every pixel of 20 x 20
        {1, true, 0, 0},      // transparent: nothing
        {6, true, 40, 399},   // cross hatch: lines with gaps
        {8, false, 0, 0},     // unknown style
    };
    for (const Case& c : cases) {
        QImage image = whiteImage();
        {
            clsDrawTarget target(&image); // in mils: the region is in device pixels whatever the scale
            EXPECT_EQ(modGraphics::kvqFillRegion(&target, square, c.style, kRed), c.result) << c.style;
        }
        const int red = countColour(image, QColor(255, 0, 0));
        EXPECT_GE(red, c.minRed) << c.style;
        EXPECT_LE(red, c.maxRed) << c.style;
        EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white)) << c.style;
    }
    EXPECT_EQ(reports(), 0u);
    // A solid fill needs a target and reports its absence; the transparent one paints nothing and
    // so succeeds without.
    EXPECT_FALSE(modGraphics::kvqFillRegion(nullptr, square, 0, kRed));
    EXPECT_EQ(reports(), 1u);
    EXPECT_TRUE(modGraphics::kvqFillRegion(nullptr, square, 1, kRed));

    // A frame of 2 by 3 pixels: 20 x 20 less the 16 x 14 inside.
    QImage image = whiteImage();
    {
        clsDrawTarget target(&image);
        target.setScaleMode(clsScaleSurface::smPixels);
        EXPECT_TRUE(modGraphics::kvqFrameRegion(&target, square, 0, kRed, 2, 3));
    }
    // Sides of 2 leave 20 - 4 = 16 across, top and bottom of 3 leave 20 - 6 = 14 down, so 176
    // pixels are red.
    EXPECT_EQ(countColour(image, QColor(255, 0, 0)), 400 - 16 * 14);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(11, 20), QColor(255, 0, 0));
}

TEST_F(ClipControl, IntersectsWithTheClipInForceAndRestoresIt)
{
    QImage image = whiteImage();
    gdi::Surface dc(&image);

    {
        clsClipControl clip;
        EXPECT_TRUE(clip.setClipRegion(&dc, clsRegion::rectangle(0, 0, 20, 40), clsRegion::rgnAnd));
        EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(0, 0, 20, 40));
        clip.restoreClipRegion();
        // Restoring takes the clip away altogether, since there was none before; it doesn't leave
        // one the size of the image.
        EXPECT_FALSE(dc.clipRegion().has_value());
        EXPECT_FALSE(modClipRegion::copyClipRegion(&dc).has_value());
        clip.restoreClipRegion(); // twice: nothing changes
        EXPECT_FALSE(dc.clipRegion().has_value());
    }

    clsClipControl outer;
    ASSERT_TRUE(outer.setClipRegion(&dc, clsRegion::rectangle(0, 0, 20, 40), clsRegion::rgnCopy));
    {
        // The clip it saves is the outer one: 0 to 20 and 10 to 40 meet in a strip 10 wide from x
        // = 10.
        clsClipControl inner;
        ASSERT_TRUE(inner.setClipRegion(&dc, clsRegion::rectangle(10, 0, 40, 40), clsRegion::rgnAnd));
        EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(10, 0, 10, 40));
        // A second clip on the same control undoes the first before combining.
        ASSERT_TRUE(inner.setClipRegion(&dc, clsRegion::rectangle(15, 0, 40, 40), clsRegion::rgnAnd));
        EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(15, 0, 5, 40));
        QPainterPath square;
        square.addRect(0, 0, 42, 42);
        // Only x 15 to 19 can turn blue, which the pixel checks at 16, 12 and 25 rely on at the
        // end.
        dc.fillPath(square, {gdi::Brush::Solid, gdi::rgb(0, 0, 255), 0}); // clipped
    } // the inner clip control restores the outer clip as it goes
    EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(0, 0, 20, 40));

    {
        clsClipControl copy;
        // Copy mode replaces the clip in force, so the region may lie outside the outer clip.
        ASSERT_TRUE(copy.setClipRegion(&dc, clsRegion::rectangle(30, 30, 40, 40), clsRegion::rgnCopy));
        EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(30, 30, 10, 10));
        EXPECT_FALSE(copy.setClipRegion(&dc, clsRegion(), clsRegion::rgnAnd)); // undoes the clip first
        EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(0, 0, 20, 40));
    }
    outer.restoreClipRegion();
    EXPECT_FALSE(dc.clipRegion().has_value());
    dc.end();

    EXPECT_EQ(image.pixelColor(16, 20), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(12, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(25, 20), QColor(Qt::white));
    EXPECT_EQ(reports(), 0u);
}

TEST_F(ClipControl, MovesTheClipInForceButRestoresTheSavedOne)
{
    QImage image = whiteImage(400);
    gdi::Surface dc(&image);
    const clsScaleSurface page = milsAt(300, 300);

    clsClipControl unset;
    unset.moveDeviceClipRegion(&page, -100, -100);
    EXPECT_FALSE(dc.clipRegion().has_value());

    clsClipControl outer;
    ASSERT_TRUE(outer.setClipRegion(&dc, clsRegion::rectangle(0, 0, 400, 400), clsRegion::rgnCopy));
    {
        clsClipControl clip;
        ASSERT_TRUE(clip.setClipRegion(&dc, clsRegion::rectangle(100, 100, 200, 200), clsRegion::rgnAnd));
        clip.moveDeviceClipRegion(&page, -100, -100); // 100 mils at 300 dpi: 30 pixels
        EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(70, 70, 100, 100));
        // Takes no page to convert with: the 5 arrives as 5 pixels on this surface.
        clip.moveLogicalClipRegion(5, 0);
        EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(75, 70, 100, 100));
    }
    // What comes back is the clip saved by setClipRegion, unaffected by both moves.
    EXPECT_EQ(modClipRegion::copyClipRegion(&dc)->boundingRect(), QRect(0, 0, 400, 400));
}

// The window target: the window's mask is the clip, combined with a mask
// it had, and put back (or removed) when the clip control lets go; it is
// never moved as a device clip is.
TEST_F(ClipControl, WindowTargetSetsAndRestoresTheMask)
{
    QWindow window;
    window.resize(100, 80);
    {
        clsClipControl clip;
        EXPECT_TRUE(clip.setClipRegion(&window, clsRegion::rectangle(0, 0, 50, 40), clsRegion::rgnAnd));
        EXPECT_EQ(clip.clipTarget(), clsClipControl::ctWindow);
        EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 50, 40));
        clip.moveLogicalClipRegion(10, 10);
        EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 50, 40));
    }
    EXPECT_TRUE(window.mask().isEmpty());

    window.setMask(QRegion(0, 0, 30, 30));
    {
        clsClipControl clip;
        EXPECT_TRUE(clip.setClipRegion(&window, clsRegion::rectangle(20, 20, 60, 60), clsRegion::rgnAnd));
        EXPECT_EQ(window.mask().boundingRect(), QRect(20, 20, 10, 10));
        // A device clip on the same control gives the window its mask back.
        QImage image = whiteImage();
        gdi::Surface dc(&image);
        EXPECT_TRUE(clip.setClipRegion(&dc, clsRegion::rectangle(0, 0, 5, 5), clsRegion::rgnCopy));
        EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 30, 30));
        EXPECT_EQ(clip.clipTarget(), clsClipControl::ctDeviceContext);
        // dc is destroyed before clip, being declared later, so the control has to be off the
        // surface by then.
        clip.restoreClipRegion();
        EXPECT_TRUE(clip.setClipRegion(&window, clsRegion::rectangle(60, 60, 90, 70), clsRegion::rgnCopy));
        EXPECT_EQ(window.mask().boundingRect(), QRect(60, 60, 30, 10));
        // The cast picks the window overload. The call fails, yet still undoes the mask set just
        // before.
        EXPECT_FALSE(clip.setClipRegion(static_cast<QWindow*>(nullptr), clsRegion::rectangle(0, 0, 1, 1),
                                        clsRegion::rgnAnd));
        EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 30, 30));
    }
    EXPECT_EQ(window.mask().boundingRect(), QRect(0, 0, 30, 30));
    EXPECT_EQ(reports(), 0u);
}

TEST_F(ClipControl, AWindowsRectangleRegionAndADroppedRegion)
{
    QWidget window;
    window.resize(100, 80);
    std::optional<QRegion> region = modClipRegion::createWindowRectRegion(&window);
    ASSERT_TRUE(region);
    // The region starts at (0,0), not at the window's place on the screen, and is one pixel larger
    // each way than the frame.
    EXPECT_EQ(region->boundingRect(), QRect(QPoint(0, 0), window.frameGeometry().size() + QSize(1, 1)));
    EXPECT_FALSE(modClipRegion::createWindowRectRegion(nullptr));
    // Takes the optional by reference and empties it; a second call on an empty one changes
    // nothing.
    modClipRegion::deleteRegion(region);
    EXPECT_FALSE(region);
    modClipRegion::deleteRegion(region);
    EXPECT_FALSE(region);
}
