/*
 * Pins down the colour-model conversions, the hex and component helpers, and the gradient code
 * that turns a type number into vertices and pixels. The conversion tests work on plain numbers,
 * while the fill tests draw on a small in-memory image through a draw target and then probe single
 * pixels. Colours are integers with red in the lowest byte, so 0x0000FF is red and 0xFF0000 is
 * blue. Gradient types run from 0 to 10, and the tests use -1 and 11 as the neighbours just
 * outside. Refused input shows up as untouched outputs, zero counts, an unpainted image or one
 * recorded message.
 */
#include "graphics/clsDrawTarget.h"
#include "graphics/modColorGraphics.h"
#include "platform/gdi/gdiColor.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

using namespace modColorGraphics;

TEST(ColorModels, HsvToRgb)
{
    struct Case {
        double h, s, v;
        double r, g, b;
    };
    // With saturation 0 the hue drops out, so hue 77 at value 0.4 is plain grey. Hue 30 lies
    // halfway between red (0) and yellow (60), which gives green 0.5. Hue 360 is still accepted
    // and equals hue 0.
    const Case cases[] = {
        {0, 1, 1, 1, 0, 0},     {120, 1, 1, 0, 1, 0},   {240, 1, 1, 0, 0, 1},   {360, 1, 1, 1, 0, 0},
        {30, 1, 1, 1, 0.5, 0},  {300, 1, 1, 1, 0, 1},   {77, 0, 0.4, 0.4, 0.4, 0.4},
        {-10, 1, 1, 7, 7, 7},   {420, 1, 1, 7, 7, 7}, // out of range: outputs untouched
    };
    for (const Case& c : cases) {
        // 7 can never be a colour share, so a 7 left after the call proves that the output was not
        // written.
        double r = 7, g = 7, b = 7;
        convertHSVToRGB(c.h, c.s, c.v, r, g, b);
        EXPECT_NEAR(r, c.r, 1e-12) << c.h;
        EXPECT_NEAR(g, c.g, 1e-12) << c.h;
        EXPECT_NEAR(b, c.b, 1e-12) << c.h;
    }
}

TEST(ColorModels, RgbToHsv)
{
    struct Case {
        double r, g, b;
        double h, s, v;
    };
    // Black has no hue and answers -1, while a grey answers hue 0. A negative angle wraps round:
    // for (1, 0, 0.5) it is 60 * (0 - 0.5) = -30, which becomes 330.
    const Case cases[] = {
        {0, 0, 0, -1, 0, 0}, {0.5, 0.5, 0.5, 0, 0, 0.5}, {0, 0, 1, 240, 1, 1},
        {1, 0, 0.5, 330, 1, 1}, {1, 1, 0, 60, 1, 1}, // red wins the tie
    };
    for (const Case& c : cases) {
        double h = 0, s = 0, v = 0;
        convertRGBToHSV(c.r, c.g, c.b, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-12) << c.r << c.g << c.b;
        EXPECT_NEAR(s, c.s, 1e-12);
        EXPECT_NEAR(v, c.v, 1e-12);
    }
}

TEST(ColorModels, CmykIsNotDividedByTheKey)
{
    // Black is 1 minus the largest share, 0.5 here, and each ink is 1 - share - black, so magenta
    // is 1 - 0.25 - 0.5 = 0.25. The way back multiplies, (1 - 0.25) * (1 - 0.5) = 0.375, so a
    // round trip does not return the green of 0.25 that went in.
    double c = 0, m = 0, y = 0, k = 0;
    convertRGBToCMYK(0.5, 0.25, 0.0, c, m, y, k);
    EXPECT_DOUBLE_EQ(c, 0.0);
    EXPECT_DOUBLE_EQ(m, 0.25);
    EXPECT_DOUBLE_EQ(y, 0.5);
    EXPECT_DOUBLE_EQ(k, 0.5);
    double r = 0, g = 0, b = 0;
    convertCMYKToRGB(c, m, y, k, r, g, b);
    EXPECT_DOUBLE_EQ(r, 0.5);
    EXPECT_DOUBLE_EQ(g, 0.375);
    EXPECT_DOUBLE_EQ(b, 0.25); // (1 - yellow) * (1 - black)
}

TEST(ColorModels, HexTextAndComponents)
{
    struct Case {
        const char* text;
        int32_t color;
    };
    // The results are those of swapping the three pairs first and then reading one hex number.
    // "12345" becomes "5" "34" "12", or 0x53412, and "12 456" becomes "56" " 4" "12", or 0x56412.
    // "12G456" becomes "56G412" and stops at the G, leaving 0x56.
    const Case toColor[] = {{"", 0},           {"FFFFFF", 0xFFFFFF}, {"00FF00", 0x00FF00},
                            {"FF0080", 0x8000FF}, {"ff0080", 0x8000FF}, {"FFxx00", 0},
                            {"12", 0x12},         {"FFF", 0x0FFF},      {"12345", 0x53412},
                            // A blank is read past; another stray character ends the number.
                            {"12 456", 0x56412},  {"12G456", 0x56}};
    for (const Case& c : toColor)
        EXPECT_EQ(hexTextToColor(c.text), c.color) << c.text;
    const Case toText[] = {{"0C0B0A", 0x0A0B0C}, {"FF0080", 0x8000FF}, {"000000", 0}};
    for (const Case& c : toText)
        EXPECT_EQ(colorToHexText(c.color), QString::fromLatin1(c.text));

    int32_t r = 0, g = 0, b = 0;
    getColorComponents(0x123456, r, g, b);
    EXPECT_EQ(r, 0x56);
    EXPECT_EQ(g, 0x34);
    EXPECT_EQ(b, 0x12);
    // The byte moves into the high half and the low half stays zero, so full intensity is 0xFF00
    // and not 0xFFFF. The white check in the vertex test below relies on this.
    EXPECT_EQ(toColor16(255), 0xFF00);
    EXPECT_EQ(toColor16(127), 0x7F00);
}

TEST(GradientMesh, CountsPerType)
{
    struct Case {
        int32_t type, vertices, triangles, rects;
    };
    // Types 2 and 3 are two rectangles sharing a middle line, hence six vertices. Type 4 adds a
    // centre point to the four corners and needs four triangles around it.
    const Case cases[] = {{-1, 0, 0, 0}, {0, 4, 2, 1}, {1, 4, 2, 1}, {2, 6, 4, 2}, {3, 6, 4, 2},
                          {4, 5, 4, 1},  {5, 4, 2, 1}, {10, 4, 2, 1}, {11, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(getVertexCount(c.type), c.vertices) << c.type;
        EXPECT_EQ(getTriangleCount(c.type), c.triangles) << c.type;
        EXPECT_EQ(getRectCount(c.type), c.rects) << c.type;
    }
}

TEST(GradientMesh, VerticesPlaceTheColoursAndMidLines)
{
    constexpr int32_t kBlack = 0, kWhite = 0xFFFFFF;
    auto isWhite = [](const gdi::TriVertex& v) { return v.red == 0xFF00 && v.green == 0xFF00 && v.blue == 0xFF00; };
    // Which vertices carry the second colour, for types named by a corner
    // or a direction.
    struct Case {
        int32_t type;
        std::vector<std::pair<int32_t, int32_t>> c2Points;
    };
    const Case cases[] = {
        {0, {{100, 0}, {100, 50}}},
        {1, {{0, 50}, {100, 50}}},
        {4, {{50, 25}}},
        {7, {{100, 50}}},
        {10, {{0, 0}}},
    };
    for (const Case& c : cases) {
        QVector<gdi::TriVertex> v(getVertexCount(c.type));
        computeGradientVertices(v, 0, 0, 100, 50, kBlack, kWhite, c.type);
        std::vector<std::pair<int32_t, int32_t>> c2;
        for (const gdi::TriVertex& vertex : v)
            if (isWhite(vertex))
                c2.emplace_back(vertex.x, vertex.y);
        // Sorting makes the comparison independent of the order in which vertices are filled, so
        // the expected points must be listed by x and then by y.
        std::sort(c2.begin(), c2.end());
        EXPECT_EQ(c2, c.c2Points) << "type " << c.type;
    }

    // Type 2 has its middle line at half the width, in vertices 1 and 4. Type 3 has it at half the
    // height, in vertices 2 and 5, where 10.5 goes to 10.
    QVector<gdi::TriVertex> v(6);
    computeGradientVertices(v, 0, 0, 101, 20, kBlack, kWhite, 2);
    EXPECT_EQ(v[1].x, 50); // 50.5 to the even neighbour
    EXPECT_EQ(v[4].x, 50);
    computeGradientVertices(v, 0, 0, 30, 21, kBlack, kWhite, 3);
    EXPECT_EQ(v[2].y, 10);
    EXPECT_EQ(v[5].y, 10);

    modMessageBox::recorder().clear();
    // Type 0 needs four vertices, so an array of three is reported with one message.
    QVector<gdi::TriVertex> tooSmall(3);
    computeGradientVertices(tooSmall, 0, 0, 10, 10, kBlack, kWhite, 0);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
}

namespace {

// An image where one mil of the target's scale is one pixel.
QImage milImage(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    // 39370 dots per metre is about 1000 dots per inch. The white fill lets the tests see which
    // pixels were never painted.
    img.setDotsPerMeterX(39370);
    img.setDotsPerMeterY(39370);
    img.fill(Qt::white);
    return img;
}

} // namespace

TEST(GradientFill, RendersEachShapeOfGradient)
{
    constexpr int32_t kRed = 0x0000FF, kBlue = 0xFF0000;
    struct Probe {
        int x, y;
        double redShare; // 1 = first colour, 0 = second colour
    };
    struct Case {
        int32_t type;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {0, {{0, 25, 1}, {99, 25, 0}, {50, 10, 0.5}}},
        {1, {{50, 0, 1}, {50, 49, 0}}},
        {2, {{0, 25, 1}, {50, 25, 0}, {99, 25, 1}}},
        {3, {{50, 0, 1}, {50, 25, 0}, {50, 49, 1}}},
        {4, {{0, 0, 1}, {99, 49, 1}, {50, 25, 0}}},
        {7, {{0, 0, 1}, {99, 0, 1}, {0, 49, 1}, {99, 49, 0}}},
    };
    for (const Case& c : cases) {
        QImage img = milImage(110, 60);
        {
            // The inner block ends the target's life before the image is read.
            clsDrawTarget target(&img);
            drawGradient(&target, 0, 0, 99, 49, kRed, kBlue, c.type);
        }
        for (const Probe& p : c.probes) {
            const gdi::ColorRef px = gdi::fromQRgb(img.pixel(p.x, p.y));
            EXPECT_NEAR(gdi::redOf(px), 255 * p.redShare, 10) << "type " << c.type << " at " << p.x << "," << p.y;
            EXPECT_NEAR(gdi::blueOf(px), 255 * (1 - p.redShare), 10) << "type " << c.type;
        }
        // Column 99 is painted and column 100 must stay white, which fixes the right edge of the
        // fill.
        EXPECT_EQ(img.pixel(100, 25), qRgb(255, 255, 255)) << "type " << c.type;
    }

    QImage img = milImage(110, 60);
    {
        clsDrawTarget target(&img);
        drawGradient(&target, 0, 0, 99, 49, kRed, kBlue, 11);
    }
    EXPECT_EQ(img.pixel(50, 25), qRgb(255, 255, 255));
}

TEST(GradientFill, HueSaturationPlaneAndValueBar)
{
    QImage img = milImage(60, 20);
    {
        clsDrawTarget target(&img);
        drawHueSaturationPlane(&target, 1.0);
    }
    auto near = [](QRgb px, int r, int g, int b) {
        return std::abs(qRed(px) - r) <= 40 && std::abs(qGreen(px) - g) <= 40 && std::abs(qBlue(px) - b) <= 40;
    };
    // The full circle of hues spans the 60 columns, 6 degrees each, so column 20 is hue 120.
    // Saturation falls from the top row to the bottom one. The wide tolerance of 40 allows for
    // these coarse steps.
    EXPECT_TRUE(near(img.pixel(0, 0), 255, 0, 0));   // hue 0 at full saturation
    EXPECT_TRUE(near(img.pixel(20, 0), 0, 255, 0));  // hue 120
    EXPECT_TRUE(near(img.pixel(40, 0), 0, 0, 255));  // hue 240
    EXPECT_TRUE(near(img.pixel(30, 19), 255, 255, 255)); // no saturation at the bottom

    QImage bar = milImage(10, 50);
    {
        clsDrawTarget target(&bar);
        drawValueGradientBar(target.hdc(), 0, 0, 10, 50, 0.0, 1.0, 0.0, 1.0);
    }
    EXPECT_TRUE(near(bar.pixel(5, 0), 255, 0, 0));
    EXPECT_TRUE(near(bar.pixel(5, 49), 0, 0, 0));
}
