/*
 * Both copies follow one path: check the destination, read the source area as ARGB32, rewrite its
 * alpha with applyAlpha, and paint it with SourceOver. Pixels to leave out get alpha 0, so the
 * painter keeps the destination there. The two routines differ only in the drop test and the alpha
 * given to the remaining pixels.
 */
#include "platform/kvqimg/kvqImg.h"
#include "platform/kvqimg/kvqImgPixels.h"

#include <algorithm>
#include <cstdlib>

namespace kvqimg {

namespace {

constexpr QRgb kRgbMask = 0x00FFFFFF;

// The stored colour as the ARGB pixel value's colour bits.
QRgb toRgbBits(gdi::ColorRef c)
{
    return static_cast<QRgb>((gdi::redOf(c) << 16) | (gdi::greenOf(c) << 8) | gdi::blueOf(c));
}

// Sets the alpha of every pixel: 0 where drop(pixel) holds, else alpha.
template <typename Drop>
void applyAlpha(QImage& image, int alpha, Drop drop)
{
    // The cast comes before the shift because 255 << 24 does not fit a signed int.
    const QRgb a = static_cast<QRgb>(alpha) << 24;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb px = row[x];
            // A source pixel that is itself transparent stays transparent.
            if (qAlpha(px) == 0 || drop(px & kRgbMask))
                row[x] = 0;
            else
                row[x] = (px & kRgbMask) | a;
        }
    }
}

} // namespace

bool kvqBlendBlt(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX, int32_t srcY,
                 int32_t width, int32_t height, gdi::ColorRef transparent, int32_t alpha)
{
    if (!dst || !dst->isActive())
        return false;
    detail::SourceArea area = detail::readArea(src, srcX, srcY, width, height);
    if (!area.ok)
        return false;
    // An area wholly off the source is a success with nothing to paint.
    if (area.empty)
        return true;
    const QRgb key = toRgbBits(transparent);
    applyAlpha(area.pixels, std::clamp(alpha, 0, 255), [key](QRgb px) { return px == key; });
    // With srcX = -2 the offset is 2, so the first readable column lands at dstX + 2.
    return detail::paintOnto(dst, dstX + area.offset.x(), dstY + area.offset.y(), area.pixels,
                             QPainter::CompositionMode_SourceOver);
}

bool kvqMaskWithToleranceBlt(gdi::Surface* dst, int32_t dstX, int32_t dstY, gdi::Surface* src, int32_t srcX,
                             int32_t srcY, int32_t width, int32_t height, gdi::ColorRef maskColor,
                             int32_t tolerance)
{
    if (!dst || !dst->isActive())
        return false;
    detail::SourceArea area = detail::readArea(src, srcX, srcY, width, height);
    if (!area.ok)
        return false;
    if (area.empty)
        return true;
    const int tol = std::max(tolerance, 0);
    const int mr = gdi::redOf(maskColor);
    const int mg = gdi::greenOf(maskColor);
    const int mb = gdi::blueOf(maskColor);
    applyAlpha(area.pixels, 255, [=](QRgb px) {
        // All three channels must be within tol: differences 3, 8 and 0 are dropped at tolerance 8
        // but copied at 7.
        return std::abs(qRed(px) - mr) <= tol && std::abs(qGreen(px) - mg) <= tol && std::abs(qBlue(px) - mb) <= tol;
    });
    return detail::paintOnto(dst, dstX + area.offset.x(), dstY + area.offset.y(), area.pixels,
                             QPainter::CompositionMode_SourceOver);
}

} // namespace kvqimg
