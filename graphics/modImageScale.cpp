#include "graphics/modImageScale.h"

namespace {

// Each 2 by 2 square of an RGB32 or premultiplied ARGB32 picture averaged
// into one pixel, rounded to the nearest value: two channels at a time in
// one word, each 8-bit channel in a 16-bit lane so four of them add up
// without carrying into the next.
QImage halved(const QImage& source)
{
    const int width = source.width() / 2;
    const int height = source.height() / 2;
    QImage out(width, height, source.format());
    out.setDotsPerMeterX(source.dotsPerMeterX() / 2);
    out.setDotsPerMeterY(source.dotsPerMeterY() / 2);
    constexpr uint32_t kLanes = 0x00FF00FF;
    constexpr uint32_t kHalf = 0x00020002;
    for (int y = 0; y < height; ++y) {
        const auto* top = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y));
        const auto* bottom = reinterpret_cast<const QRgb*>(source.constScanLine(2 * y + 1));
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x, top += 2, bottom += 2) {
            const uint32_t low = (top[0] & kLanes) + (top[1] & kLanes) + (bottom[0] & kLanes) + (bottom[1] & kLanes);
            const uint32_t high = ((top[0] >> 8) & kLanes) + ((top[1] >> 8) & kLanes) + ((bottom[0] >> 8) & kLanes) +
                                  ((bottom[1] >> 8) & kLanes);
            line[x] = (((low + kHalf) >> 2) & kLanes) | ((((high + kHalf) >> 2) & kLanes) << 8);
        }
    }
    return out;
}

} // namespace

namespace modImageScale {

QImage smoothScaled(const QImage& image, const QSize& size)
{
    if (image.isNull() || size.isEmpty())
        return QImage();
    if (size == image.size())
        return image;
    // Premultiplied pixels average as they are; RGB32 has an opaque alpha.
    const bool plain = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32_Premultiplied;
    if (plain && size.width() * 2 == image.width() && size.height() * 2 == image.height())
        return halved(image);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace modImageScale
