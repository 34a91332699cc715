/*
 * Shared first and last steps of the blits: readArea cuts and copies the source, paintOnto draws
 * the result.
 */
#include "platform/kvqimg/kvqImgPixels.h"

#include <QPainter>

namespace kvqimg::detail {

// Bad arguments leave ok false; a zero size or an area off the image gives ok and empty, with
// pixels null.
SourceArea readArea(const gdi::Surface* src, int32_t x, int32_t y, int32_t width, int32_t height)
{
    SourceArea area;
    if (!src || !src->image() || src->image()->isNull() || width < 0 || height < 0)
        return area;
    area.ok = true;
    const QImage& image = *src->image();
    const QRect wanted(x, y, width, height);
    const QRect part = wanted.intersected(image.rect());
    if (part.isEmpty()) {
        area.empty = true;
        return area;
    }
    area.pixels = image.copy(part).convertToFormat(QImage::Format_ARGB32);
    area.offset = part.topLeft() - wanted.topLeft();
    return area;
}

bool paintOnto(gdi::Surface* dst, int32_t x, int32_t y, const QImage& image, QPainter::CompositionMode mode)
{
    if (!dst || !dst->isActive())
        return false;
    if (image.isNull())
        return true;
    QPainter* p = dst->painter();
    // Save and restore keep the composition mode from leaking into later drawing.
    p->save();
    p->setCompositionMode(mode);
    p->drawImage(QPoint(x, y), image);
    p->restore();
    return true;
}

} // namespace kvqimg::detail
