/*
 * Exercises the modGDI calls directly on a gdi::Surface over a small image, without a
 * clsDrawTarget, so coordinates are pixels. The tests check return values, painted pixels and the
 * state left on the surface: a pen or font handed to a call is in force for that call alone, while
 * the text colour stays. Some failures only return false and others also add a message box, so
 * tests that look at the shared recorder clear it first.
 */
#include "graphics/modGDI.h"
#include "platform/gdi/gdiColor.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

using namespace modGDI;

namespace {

constexpr gdi::ColorRef kRed = gdi::rgb(255, 0, 0);

QImage white(int w = 40, int h = 40)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

int countColor(const QImage& img, QRgb c)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixel(x, y) == c ? 1 : 0;
    return n;
}

} // namespace

TEST(GdiCalls, LinePenIsMadeForTheCallOnly)
{
    QImage img = white();
    gdi::Surface dc(&img);
    const gdi::Pen selected{gdi::psDot, 3, 0x00FF00, gdi::capFlat};
    dc.selectPen(selected);
    struct Case {
        int32_t style, cap;
        bool ok;
        bool draws;
    };
    // Style 5 succeeds without painting, while the unknown cap 3 and the unknown style 9 fail and
    // paint nothing.
    const Case cases[] = {{5, 256, true, false}, {0, 3, false, false}, {9, 256, false, false}, {0, 512, true, true}};
    for (const Case& c : cases) {
        // One image serves all the cases, so it is wiped to make sure that red pixels come from
        // this call.
        img.fill(Qt::white);
        EXPECT_EQ(gdiDrawLine(&dc, 5, 10, 30, 10, c.style, 3, kRed, c.cap), c.ok) << c.style << "/" << c.cap;
        EXPECT_EQ(countColor(img, qRgb(255, 0, 0)) > 0, c.draws) << c.style << "/" << c.cap;
        // The dotted green pen must still be selected, whether the call succeeded or failed.
        EXPECT_EQ(dc.pen().style, selected.style);
        EXPECT_EQ(dc.pen().color, selected.color);
    }
    EXPECT_FALSE(gdiDrawLine(nullptr, 0, 0, 5, 5, 0, 1, kRed, 256));
}

TEST(GdiCalls, RegionsWithSolidAndHatchedBrushes)
{
    const clsRegion region = clsRegion::rectangle(0, 0, 32, 32);
    struct Case {
        bool hatched;
        int32_t hatch;
        bool ok;
        int expectedRed; // -1: some but not all
    };
    // Without hatching the hatch number is ignored, so 99 still fills all 1024 pixels; with
    // hatching the same 99 fails.
    const Case cases[] = {{false, 99, true, 32 * 32}, {true, 99, false, 0}, {true, gdi::hsCross, true, -1}};
    for (const Case& c : cases) {
        QImage img = white();
        {
            gdi::Surface dc(&img);
            dc.setBackgroundMode(gdi::bkTransparent);
            EXPECT_EQ(gdiFillRegion(&dc, &region, c.hatched, c.hatch, kRed), c.ok);
        }
        const int red = countColor(img, qRgb(255, 0, 0));
        if (c.expectedRed >= 0) {
            EXPECT_EQ(red, c.expectedRed);
        } else {
            EXPECT_GT(red, 0);
            EXPECT_LT(red, 32 * 32);
            EXPECT_EQ(img.pixel(35, 35), qRgb(255, 255, 255));
        }
    }
    QImage img = white();
    gdi::Surface dc(&img);
    // A null region returns true but paints nothing: the total below is that of a single frame.
    EXPECT_TRUE(gdiFrameRegion(&dc, nullptr, false, 0, kRed, 1, 1));
    EXPECT_TRUE(gdiFrameRegion(&dc, &region, false, 0, kRed, 1, 1));
    dc.end();
    // Four sides of 32 pixels count each corner twice, so 4 come off and 124 remain.
    EXPECT_EQ(countColor(img, qRgb(255, 0, 0)), 32 * 4 - 4);
}

TEST(GdiCalls, TextCallsPutTheDeviceContextBackExceptTheTextColour)
{
    QImage img = white(200, 60);
    gdi::Surface dc(&img);
    // The font, alignment, background mode and text colour selected here differ from those passed
    // to gdiTextOut, so a setting that was not put back shows up.
    gdi::LogFont selected;
    selected.faceName = "Courier New";
    selected.height = -10;
    dc.selectFont(selected);
    dc.setTextAlign(gdi::taRight);
    dc.setBackgroundMode(gdi::bkOpaque);
    dc.setTextCharacterExtra(2);
    dc.setTextColor(0x00FF00);

    gdi::LogFont arial;
    arial.faceName = "Arial";
    arial.height = -20;
    EXPECT_TRUE(gdiTextOut(&dc, arial, 5, 5, gdi::taLeft, gdi::taTop, "Hello there", 15.0, 1.0, 1.0,
                           gdi::bkTransparent, kRed, 4.0));
    EXPECT_EQ(dc.textAlign(), gdi::taRight);
    EXPECT_EQ(dc.backgroundMode(), gdi::bkOpaque);
    EXPECT_EQ(dc.textCharacterExtra(), 2);
    EXPECT_EQ(dc.font().faceName, "Courier New");
    EXPECT_EQ(dc.textColor(), kRed);
    EXPECT_GT(countColor(img, qRgb(255, 0, 0)), 0);

    // A value beyond 32 bits fails quietly.
    modMessageBox::recorder().clear();
    EXPECT_FALSE(gdiTextOut(&dc, arial, 5, 5, 0, 0, "x", 1e300, 0, 1, 1, kRed, 0));
    // An empty last argument fails in the same way, with neither a message nor a runtime error.
    EXPECT_FALSE(gdiExtTextOut(&dc, arial, 5, 5, 0, 0, "x", 0, 1, 1, kRed, {}));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_FALSE(rt::hasError());
}

TEST(GdiCalls, TextExtentOfEmptyTextIsOneLineHigh)
{
    QImage img = white();
    gdi::Surface dc(&img);
    gdi::LogFont lf;
    lf.faceName = "Arial";
    lf.height = -16;
    const gdi::Size empty = gdiGetTextExtent(&dc, lf, 1.0, QString());
    EXPECT_EQ(empty.cx, 0);
    EXPECT_EQ(empty.cy, gdiGetTextMetrics(&dc, lf).height);
    const gdi::Size full = gdiGetTextExtent(&dc, lf, 1.0, "Mississippi");
    const gdi::Size half = gdiGetTextExtent(&dc, lf, 0.5, "Mississippi");
    // The factor 0.5 narrows the text but keeps its height. The margin is 8 percent of the full
    // width: for a width of 100, results from 42 to 58 pass.
    EXPECT_NEAR(half.cx, full.cx / 2.0, full.cx * 0.08);
    EXPECT_EQ(half.cy, full.cy);
    EXPECT_EQ(gdiGetTextMetrics(nullptr, lf).height, 0);
}

TEST(GdiCalls, GradientWrappersReportEmptyArrays)
{
    QImage img = white();
    gdi::Surface dc(&img);
    modMessageBox::recorder().clear();
    EXPECT_FALSE(gdiGradientFillTri(&dc, {}, 0, {{0, 1, 2}}, 1, gdi::gradientTriangle));
    EXPECT_FALSE(gdiGradientFillRect(&dc, {gdi::TriVertex{}}, 1, {}, 0, gdi::gradientRectH));
    // One message for each empty array, counted before the calls below.
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 2u);

    // Colour channels are 16 bits wide, so 0xFF00 is 255 in the high byte. Both corners share the
    // colour, which makes the gradient flat and the pixel at (10, 10) exactly red.
    const QVector<gdi::TriVertex> v = {{0, 0, 0xFF00, 0, 0, 0}, {20, 20, 0xFF00, 0, 0, 0}};
    // The arrays are valid here; it is the triangle mode that the rectangle call refuses.
    EXPECT_FALSE(gdiGradientFillRect(&dc, v, 2, {{0, 1}}, 1, gdi::gradientTriangle));
    EXPECT_TRUE(gdiGradientFillRect(&dc, v, 2, {{0, 1}}, 1, gdi::gradientRectV));
    dc.end();
    EXPECT_EQ(img.pixel(10, 10), qRgb(255, 0, 0));
}
