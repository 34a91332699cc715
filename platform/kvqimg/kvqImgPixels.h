#pragma once
// Reading source areas for the image routines and painting results onto a
// destination surface.
#include "platform/gdi/gdiSurface.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdint>

namespace kvqimg::detail {

struct SourceArea {
    QImage pixels;    // the readable part of the area, ARGB32
    QPoint offset;    // where that part starts inside the requested area
    bool ok = false;  // False: bad arguments or nothing to read
    bool empty = false;
};

// The part of (x, y, width, height) that lies on the source image, copied.
SourceArea readArea(const gdi::Surface* src, int32_t x, int32_t y, int32_t width, int32_t height);

// Paints an image at (x, y) with the composition mode, keeping the
// destination's painter state.
bool paintOnto(gdi::Surface* dst, int32_t x, int32_t y, const QImage& image, QPainter::CompositionMode mode);

} // namespace kvqimg::detail
