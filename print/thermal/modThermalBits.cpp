#include "print/thermal/modThermalBits.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace modThermalBits {

int32_t milsToDots(double mils, int32_t dpi)
{
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(dpi) * mils / 1000.0));
}

int32_t rowBytes(int32_t width)
{
    return width <= 0 ? 0 : ((width + 31) / 32) * 4;
}

namespace {

// Whether a pixel prints as a dot: its grey, laid on the white background
// by its alpha, darker than the middle. An RGB32 pixel is opaque whatever
// its top byte holds.
template <bool Opaque>
inline bool isDark(QRgb px)
{
    if (Opaque)
        return qGray(px) < 128;
    const int alpha = qAlpha(px);
    if (alpha == 255)
        return qGray(px) < 128;
    if (alpha == 0)
        return false;
    return (qGray(px) * alpha + 255 * (255 - alpha)) / 255 < 128;
}

// One row's bits, eight dots to a byte: a clear bit for a dark dot.
template <bool Opaque>
void rowBits(const QRgb* line, int32_t w, char* row)
{
    int32_t x = 0;
    for (; x + 8 <= w; x += 8) {
        unsigned dark = 0;
        for (int k = 0; k < 8; ++k)
            dark |= isDark<Opaque>(line[x + k]) ? 0x80u >> k : 0u;
        row[x / 8] = static_cast<char>(~dark & 0xFFu);
    }
    for (; x < w; ++x)
        if (isDark<Opaque>(line[x]))
            row[x / 8] = static_cast<char>(static_cast<uint8_t>(row[x / 8]) & ~(0x80u >> (x % 8)));
}

} // namespace

QByteArray monochromeBits(const QImage& image, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return {};
    const int32_t b = rowBytes(width);
    QByteArray bits(b * height, static_cast<char>(0xFF));
    if (image.isNull())
        return bits;
    // RGB32 and ARGB32 pixels are read where they are; other formats are
    // converted to ARGB32 first.
    const bool opaque = image.format() == QImage::Format_RGB32;
    const QImage argb =
        opaque || image.format() == QImage::Format_ARGB32 ? image : image.convertToFormat(QImage::Format_ARGB32);
    const int32_t w = std::min(width, argb.width());
    const int32_t h = std::min(height, argb.height());
    for (int32_t y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        char* row = bits.data() + y * b;
        if (opaque)
            rowBits<true>(line, w, row);
        else
            rowBits<false>(line, w, row);
    }
    return bits;
}

} // namespace modThermalBits
