/*
 * Checks clsDrawTarget on an in-memory image of 300 dots per inch: first its scale in mils and a
 * line drawn through it, then how its properties reach the pen, brush, font and background mode of
 * the surface behind hdc(). Property values are read straight from that surface, results of
 * drawing as pixels after hdc()->end().
 */
#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawTarget.h"

#include <gtest/gtest.h>

namespace {

QImage image300(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // 11811 dots per metre times 0.0254 gives 299.9994, which stands for 300 dots per inch.
    img.setDotsPerMeterX(11811);
    img.setDotsPerMeterY(11811);
    img.fill(Qt::white);
    return img;
}

} // namespace

TEST(DrawTarget, WorksInMilsAtTheDeviceResolution)
{
    QImage img = image300(600, 300);
    clsDrawTarget target(&img);
    EXPECT_EQ(target.scaleMode(), clsScaleSurface::smUser);
    // 600 pixels at 300 per inch are 2 inches, hence 2000 mils.
    EXPECT_DOUBLE_EQ(target.scaleWidth(), 2000.0);
    EXPECT_DOUBLE_EQ(target.scaleHeight(), 1000.0);
    EXPECT_EQ(modMeasurements::getPixelX(&target, 1000), 300);

    target.setDrawWidth(0);
    EXPECT_EQ(target.drawWidth(), 1);
    target.line(0, 100, 1000, 100, 0x0000FF);
    target.hdc()->end();
    // 100 mils are 30 pixels, so the line lies on row 30. 0x0000FF is red because the low byte
    // holds red.
    EXPECT_EQ(img.pixel(150, 30), qRgb(255, 0, 0));
    EXPECT_EQ(img.pixel(150, 32), qRgb(255, 255, 255));
    EXPECT_DOUBLE_EQ(target.currentX(), 1000.0);
}

TEST(DrawTarget, DrawingPropertiesSelectPenBrushAndBackground)
{
    QImage img = image300(10, 10);
    clsDrawTarget target(&img);
    struct Case {
        int32_t fillStyle;
        int32_t kind;
        // -1 marks a brush without a hatch; its hatch value is not compared.
        int32_t hatch;
    };
    const Case cases[] = {
        {0, gdi::Brush::Solid, -1},
        {1, gdi::Brush::Null, -1},
        {2, gdi::Brush::Hatched, gdi::hsHorizontal},
        {3, gdi::Brush::Hatched, gdi::hsVertical},
        {4, gdi::Brush::Hatched, gdi::hsForwardDiagonal},  // upward diagonal: "\"
        {5, gdi::Brush::Hatched, gdi::hsBackwardDiagonal}, // downward diagonal: "/"
        {6, gdi::Brush::Hatched, gdi::hsCross},
        {7, gdi::Brush::Hatched, gdi::hsDiagonalCross},
    };
    target.setFillColor(0x00FF00);
    for (const Case& c : cases) {
        target.setFillStyle(c.fillStyle);
        EXPECT_EQ(target.hdc()->brush().kind, c.kind) << c.fillStyle;
        if (c.hatch >= 0) {
            EXPECT_EQ(target.hdc()->brush().hatch, c.hatch) << c.fillStyle;
        }
        EXPECT_EQ(target.hdc()->brush().color, 0x00FF00u);
    }
    target.setFillStyle(8);
    EXPECT_EQ(target.fillStyle(), 7);

    target.setDrawStyle(2);
    target.setDrawWidth(3);
    target.setForeColor(0x123456);
    EXPECT_EQ(target.hdc()->pen().style, 2);
    EXPECT_EQ(target.hdc()->pen().width, 3);
    EXPECT_EQ(target.hdc()->pen().color, 0x123456u);

    EXPECT_EQ(target.hdc()->backgroundMode(), gdi::bkTransparent);
    target.setFontTransparent(false);
    EXPECT_EQ(target.hdc()->backgroundMode(), gdi::bkOpaque);

    target.setFontSize(12);
    target.setFontBold(true);
    // 12 * 300 / 72 is 50. The minus sign asks for character height rather than cell height.
    EXPECT_EQ(target.hdc()->font().height, -50); // 12 points at 300 dots per inch
    EXPECT_EQ(target.hdc()->font().weight, 700);

    target.setBackColor(0xFF0000);
    target.cls();
    target.hdc()->end();
    EXPECT_EQ(img.pixel(5, 5), qRgb(0, 0, 255));
}
