#include "print/thermal/modThermalBits.h"

#include <QColor>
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

QByteArray monochromeBits(const QImage& image, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return {};
    const int32_t b = rowBytes(width);
    QByteArray bits(b * height, static_cast<char>(0xFF));
    if (image.isNull())
        return bits;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int32_t w = std::min(width, argb.width());
    const int32_t h = std::min(height, argb.height());
    for (int32_t y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        char* row = bits.data() + y * b;
        for (int32_t x = 0; x < w; ++x) {
            const QRgb px = line[x];
            // Transparent dots stand on the white background.
            const int alpha = qAlpha(px);
            const int grey = (qGray(px) * alpha + 255 * (255 - alpha)) / 255;
            if (grey < 128)
                row[x / 8] = static_cast<char>(static_cast<uint8_t>(row[x / 8]) & ~(0x80u >> (x % 8)));
        }
    }
    return bits;
}

} // namespace modThermalBits
