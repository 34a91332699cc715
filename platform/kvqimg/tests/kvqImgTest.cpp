/*
 * Tests of the public routines on small in-memory images, mostly as tables of cases. Source and
 * destination images are wrapped in surfaces, the routine runs, and destination pixels are
 * compared with values worked out by hand. Line clipping and the 1-bit conversion need no surface
 * and are called directly.
 */
#include "platform/kvqimg/kvqImg.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A 3 x 2 picture with a different colour in every pixel:
//   R G B
//   C M Y
QImage asymmetric()
{
    // No colour repeats, so a wrong turn or mirror cannot produce the expected letters by chance.
    QImage img(3, 2, QImage::Format_RGB32);
    const QRgb colours[6] = {qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(0, 0, 255),
                             qRgb(0, 255, 255), qRgb(255, 0, 255), qRgb(255, 255, 0)};
    for (int i = 0; i < 6; ++i)
        img.setPixel(i % 3, i / 3, colours[i]);
    return img;
}

QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// The image's pixels row by row as letters of the colours above.
QString letters(const QImage& img)
{
    QString s;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            switch (img.pixel(x, y) & 0xFFFFFF) {
            case 0xFF0000: s += 'R'; break;
            case 0x00FF00: s += 'G'; break;
            case 0x0000FF: s += 'B'; break;
            case 0x00FFFF: s += 'C'; break;
            case 0xFF00FF: s += 'M'; break;
            case 0xFFFF00: s += 'Y'; break;
            default: s += '.';
            }
        }
        s += '/';
    }
    return s;
}

} // namespace

TEST(KvqImg, TurnsAndMirrorsOnDeviceContexts)
{
    using Fn = bool (*)(gdi::Surface*, int32_t, int32_t, gdi::Surface*, int32_t, int32_t, int32_t, int32_t);
    // Here w and h are the destination size, swapped for the quarter turns; the source area is 3 x
    // 2 in every case.
    struct Case {
        const char* name;
        Fn fn;
        int w, h;
        const char* expected;
    } cases[] = {
        {"flip horizontal", kvqimg::kvqFlipHorizontal, 3, 2, "BGR/YMC/"},
        {"flip vertical", kvqimg::kvqFlipVertical, 3, 2, "CMY/RGB/"},
        // Counter-clockwise: the right column comes to the top.
        {"rotate 90", kvqimg::kvqRotate90, 2, 3, "BY/GM/RC/"},
        {"rotate 180", kvqimg::kvqRotate180, 3, 2, "YMC/BGR/"},
        {"rotate 270", kvqimg::kvqRotate270, 2, 3, "CR/MG/YB/"},
    };
    for (const Case& c : cases) {
        QImage src = asymmetric();
        QImage dst = filled(c.w, c.h, qRgb(0, 0, 0));
        {
            gdi::Surface s(&src);
            gdi::Surface d(&dst);
            EXPECT_TRUE(c.fn(&d, 0, 0, &s, 0, 0, 3, 2)) << c.name;
        }
        EXPECT_EQ(letters(dst), QString::fromLatin1(c.expected)) << c.name;
    }
}

TEST(KvqImg, BlendLeavesTheTransparentColourOutAndWeighsTheRest)
{
    QImage src(2, 1, QImage::Format_RGB32);
    // Red and blue are equal, so this colour has the same number whether red or blue is the low
    // byte.
    src.setPixel(0, 0, qRgb(255, 254, 255)); // the transparent colour 0xFFFEFF
    src.setPixel(1, 0, qRgb(0, 0, 0));
    struct Case {
        int alpha;
        QRgb second;
    } cases[] = {{255, qRgb(0, 0, 0)}, {0, qRgb(200, 100, 50)}, {128, qRgb(100, 50, 25)}};
    // At alpha 128 black covers 128/255 of the destination: 200 * 127 / 255 is about 99.6 and 100
    // gives 49.8. The comparisons below allow 1 for the painter's rounding.
    for (const Case& c : cases) {
        QImage dst = filled(2, 1, qRgb(200, 100, 50));
        {
            gdi::Surface s(&src);
            gdi::Surface d(&dst);
            ASSERT_TRUE(kvqimg::kvqBlendBlt(&d, 0, 0, &s, 0, 0, 2, 1, 0xFFFEFF, c.alpha));
        }
        EXPECT_EQ(dst.pixel(0, 0), qRgb(200, 100, 50)) << c.alpha;
        EXPECT_NEAR(qRed(dst.pixel(1, 0)), qRed(c.second), 1) << c.alpha;
        EXPECT_NEAR(qGreen(dst.pixel(1, 0)), qGreen(c.second), 1) << c.alpha;
    }
}

TEST(KvqImg, MaskLeavesOutColoursWithinTheTolerance)
{
    QImage src(3, 1, QImage::Format_RGB32);
    src.setPixel(0, 0, qRgb(255, 255, 255));
    src.setPixel(1, 0, qRgb(250, 245, 255)); // 10 from white in green
    src.setPixel(2, 0, qRgb(10, 20, 30));
    struct Case {
        int tolerance;
        bool secondCopied;
    } cases[] = {{0, true}, {9, true}, {10, false}, {-5, true}};
    for (const Case& c : cases) {
        // Blue occurs nowhere in the source, so a blue pixel proves that nothing was copied there.
        QImage dst = filled(3, 1, qRgb(0, 0, 255));
        {
            gdi::Surface s(&src);
            gdi::Surface d(&dst);
            ASSERT_TRUE(kvqimg::kvqMaskWithToleranceBlt(&d, 0, 0, &s, 0, 0, 3, 1, 0xFFFFFF, c.tolerance));
        }
        EXPECT_EQ(dst.pixel(0, 0), qRgb(0, 0, 255)) << c.tolerance;
        EXPECT_EQ(dst.pixel(1, 0), c.secondCopied ? qRgb(250, 245, 255) : qRgb(0, 0, 255)) << c.tolerance;
        // This pixel is 245 from white in red, beyond every tolerance in the table.
        EXPECT_EQ(dst.pixel(2, 0), qRgb(10, 20, 30)) << c.tolerance;
    }
}

TEST(KvqImg, BlitsCutAtTheSourceEdgeAndRefuseBadArguments)
{
    QImage src = filled(4, 4, qRgb(255, 0, 0));
    QImage dst = filled(6, 6, qRgb(0, 0, 0));
    gdi::Surface s(&src);
    gdi::Surface d(&dst);
    // Two columns of the area lie left of the source: the copy starts two
    // pixels further right.
    ASSERT_TRUE(kvqimg::kvqBlendBlt(&d, 0, 0, &s, -2, 0, 4, 4, 0, 255));
    EXPECT_EQ(dst.pixel(1, 1), qRgb(0, 0, 0));
    // Source column 0 arrives at destination column 2.
    EXPECT_EQ(dst.pixel(2, 1), qRgb(255, 0, 0));
    // The three refusals come from different checks: readArea rejects the negative width and the
    // null source, and transformBlt rejects the null destination before reading anything.
    EXPECT_FALSE(kvqimg::kvqBlendBlt(&d, 0, 0, &s, 0, 0, -1, 4, 0, 255));
    EXPECT_FALSE(kvqimg::kvqRotate90(&d, 0, 0, nullptr, 0, 0, 1, 1));
    EXPECT_FALSE(kvqimg::kvqFlipHorizontal(nullptr, 0, 0, &s, 0, 0, 1, 1));
}

TEST(KvqImg, BackgroundIsTheMostFrequentBorderColour)
{
    QImage img = filled(10, 8, qRgb(30, 60, 90));
    // A photo-like border: near-equal greens on most of it, red on one side.
    for (int x = 0; x < 10; ++x) {
        img.setPixel(x, 0, qRgb(0, 200 + (x % 3), 0));
        img.setPixel(x, 7, qRgb(0, 201, 0));
    }
    // Runs after the rows are drawn, so both left corners become red. Of the 32 border pixels, 18
    // are then green, 8 red and 6 keep the fill colour.
    for (int y = 0; y < 8; ++y)
        img.setPixel(0, y, qRgb(255, 0, 0));
    gdi::Surface dc(&img);
    // An arbitrary start value that shows whether the routine wrote to it.
    gdi::ColorRef colour = 0x123456;
    // The greens 200, 201 and 202 fall into one group. At x = 1 the top row holds 200 + 1, so 201
    // is the colour reported.
    ASSERT_TRUE(kvqimg::kvqDetectBGColor(&dc, 10, 8, colour));
    // The first green met on the top row, after the red corner.
    EXPECT_EQ(colour, gdi::rgb(0, 201, 0));

    colour = 0x123456;
    // A zero width is refused before the colour is assigned.
    EXPECT_FALSE(kvqimg::kvqDetectBGColor(&dc, 0, 8, colour));
    EXPECT_EQ(colour, 0x123456u);
}

TEST(KvqImg, OneBitConversionThresholdsOrDithers)
{
    // A grey ramp in steps of 4 that crosses the threshold between x = 31 (124) and x = 32 (128).
    // For greys the luma equals the channel value.
    QImage img(64, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 64; ++x)
        img.setPixel(x, 0, qRgb(x * 4, x * 4, x * 4));
    const QImage sharp = kvqimg::kvqConvertTo1Bit(img, kvqimg::monoThreshold);
    ASSERT_EQ(sharp.format(), QImage::Format_Mono);
    EXPECT_EQ(sharp.pixel(31, 0), qRgb(0, 0, 0)); // 124: printed
    EXPECT_EQ(sharp.pixel(32, 0), qRgb(255, 255, 255));
    // Pixels 0 to 7 have levels 0 to 28, so the whole first byte is set.
    EXPECT_EQ(sharp.constScanLine(0)[0], 0xFF); // set bits are printed dots, first pixel highest

    QImage grey(32, 32, QImage::Format_RGB32);
    grey.fill(qRgb(128, 128, 128));
    // The luma of this magenta is 105, dark enough to print, so only the key can keep it white.
    grey.setPixel(0, 0, qRgb(255, 0, 255));
    const QImage dithered = kvqimg::kvqConvertTo1Bit(grey, kvqimg::monoFloydSteinberg, 0xFF00FF);
    int black = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            black += dithered.pixel(x, y) == qRgb(0, 0, 0);
    // Grey 128 should print about 127 of every 255 pixels, close to half of the 1024; the margin
    // of 32 covers truncation and errors lost at the edges.
    EXPECT_NEAR(black, 32 * 32 / 2, 32);
    EXPECT_EQ(dithered.pixel(0, 0), qRgb(255, 255, 255)); // the transparent colour never prints
    // Without dithering 128 is not below the threshold, so no error can darken it.
    EXPECT_EQ(kvqimg::kvqConvertTo1Bit(grey, kvqimg::monoThreshold).pixel(5, 5), qRgb(255, 255, 255));
}

TEST(KvqImg, ClipLineAnswersZeroExactlyWhenTheSegmentReachesTheBox)
{
    struct Case {
        int x1, y1, x2, y2;
        int result;
        int cx1, cy1, cx2, cy2;
    } cases[] = {
        {-10, 5, 20, 5, 0, 0, 5, 10, 5},        // crosses
        {2, 2, 3, 3, 0, 2, 2, 3, 3},            // inside
        {-5, 0, 0, -5, 1, -5, 0, 0, -5},        // passes the corner outside
        {-5, 5, 5, -5, 0, 0, 0, 0, 0},          // touches the corner only
        {10, 20, 10, 30, 1, 10, 20, 10, 30},    // below
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX, 0, 0, 0, 10, 10},
    };
    for (const Case& c : cases) {
        int a, b, d, e;
        EXPECT_EQ(kvqimg::kvqClipLine(0, 0, 10, 10, c.x1, c.y1, c.x2, c.y2, a, b, d, e), c.result) << c.x1;
        // For result 1 the out-values are not compared.
        if (c.result == 0) {
            EXPECT_EQ(a, c.cx1) << c.x1;
            EXPECT_EQ(b, c.cy1) << c.x1;
            EXPECT_EQ(d, c.cx2) << c.x1;
            EXPECT_EQ(e, c.cy2) << c.x1;
        }
    }
}
