#pragma once
// Our rasteriser for gradient meshes (Gouraud-shaded triangles and
// two-colour rectangles), which QPainter has no means to draw. Each row of
// a triangle is one span whose colours step by integer constants. On a
// 32-bit image drawn without a transform the spans are filled straight
// into the image within the clip; otherwise a mesh is rendered into a
// transparent image covering its bounds and the surface paints that
// image, so clipping and every device (printer, PDF) apply.
// Pixels are sampled at their centres: a rectangle (L, T)-(R, B) covers
// columns L to R - 1 and rows T to B - 1, and so does a pair of triangles
// over the same corners. Channels are 16-bit (c * 256); the high byte is
// the drawn 8-bit component.
#include "platform/gdi/gdiTypes.h"

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <cstddef>

namespace gdi {

struct GradientImage {
    QImage image;    // ARGB32 premultiplied; empty when nothing is covered
    QPoint topLeft;  // device position of the image's first pixel
};

// Triangles whose vertex indexes lie outside the vertex list are skipped;
// bounds limits the area rendered (the device area).
GradientImage rasteriseTriangles(const TriVertex* vertices, size_t vertexCount,
                                 const GradientTriangle* triangles, size_t triangleCount,
                                 const QRect& bounds);

// vertical false: colours run from the upper-left vertex's x to the
// lower-right vertex's x; true: along y. Corners given in any order.
GradientImage rasteriseRects(const TriVertex* vertices, size_t vertexCount,
                             const GradientRect* rects, size_t rectCount, bool vertical,
                             const QRect& bounds);

// True when the image takes direct fills (32-bit pixels).
bool canFillDirectly(const QImage& target);
// The same pixels as painting the rasterised image opaquely over the
// target, written straight into it within the clip (device pixels).
void fillTrianglesDirectly(QImage& target, const QRegion& clip, const TriVertex* vertices, size_t vertexCount,
                           const GradientTriangle* triangles, size_t triangleCount);
void fillRectsDirectly(QImage& target, const QRegion& clip, const TriVertex* vertices, size_t vertexCount,
                       const GradientRect* rects, size_t rectCount, bool vertical);

} // namespace gdi
