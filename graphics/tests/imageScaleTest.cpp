/*
 * Checks modImageScale::smoothScaled against QImage::scaled on images of seeded random pixels.
 * Each case builds a source, scales it both ways, and compares size, format and then the largest
 * difference in a colour or alpha byte. Equal-size, empty-target and null-source calls are checked
 * apart from the table.
 */
#include "graphics/modImageScale.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The pixels are drawn as straight ARGB and then converted, so a premultiplied image gets valid
// values with no channel above its alpha. For RGB32 the top byte is forced to 0xFF, which keeps
// the random bits out of the unused alpha.
QImage noise(int width, int height, QImage::Format format, quint32 seed)
{
    QImage image(width, height, QImage::Format_ARGB32);
    QRandomGenerator rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, rng.generate() | (format == QImage::Format_RGB32 ? 0xFF000000u : 0u));
    return image.convertToFormat(format);
}

// Both images must hold four bytes a pixel, and b must be at least as large as a, since a's size
// alone bounds the loops.
int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                largest = std::max(largest, std::abs(int((p[x] >> shift) & 0xFF) - int((q[x] >> shift) & 0xFF)));
    }
    return largest;
}

} // namespace

// Halving gives Qt's smooth scaling's pixels (within one step of rounding),
// other sizes are Qt's own, the same size is the image.
TEST(ImageScale, SmoothScaledMatchesQtsAreaAveraging)
{
    const struct Case {
        const char* name;
        QSize source;
        QSize target;
        QImage::Format format;
    } cases[] = {
        {"half", {816, 1056}, {408, 528}, QImage::Format_RGB32},
        {"half of a card", {324, 204}, {162, 102}, QImage::Format_RGB32},
        {"half, premultiplied alpha", {64, 48}, {32, 24}, QImage::Format_ARGB32_Premultiplied},
        {"half, straight alpha", {64, 48}, {32, 24}, QImage::Format_ARGB32},
        {"quarter", {816, 1056}, {204, 264}, QImage::Format_RGB32},
        {"not a whole factor", {816, 1056}, {612, 792}, QImage::Format_RGB32},
        {"a remainder", {817, 1056}, {408, 528}, QImage::Format_RGB32},
        {"unlike factors", {816, 1056}, {408, 264}, QImage::Format_RGB32},
        {"larger", {100, 80}, {200, 160}, QImage::Format_RGB32},
    };
    quint32 seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage source = noise(c.source.width(), c.source.height(), c.format, seed++);
        const QImage ours = modImageScale::smoothScaled(source, c.target);
        const QImage qts = source.scaled(c.target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // This must stop the test on a mismatch, because the comparison below reads rows of qts by
        // the size of ours.
        ASSERT_EQ(ours.size(), c.target);
        EXPECT_EQ(ours.format(), qts.format());
        EXPECT_LE(largestChannelDifference(ours, qts), 1);
    }
    const QImage page = noise(40, 30, QImage::Format_RGB32, 99);
    EXPECT_EQ(modImageScale::smoothScaled(page, page.size()), page);
    EXPECT_TRUE(modImageScale::smoothScaled(page, QSize(0, 10)).isNull());
    EXPECT_TRUE(modImageScale::smoothScaled(QImage(), QSize(10, 10)).isNull());
}
