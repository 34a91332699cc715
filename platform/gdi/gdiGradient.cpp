/*
 * Rasterises gradient triangles and rectangles into 32-bit pixels, either on a new transparent
 * image or straight in the caller's. Both routes end in fillTriangle and fillRect, which write
 * through a Pixels view (raw memory and the device position of its first pixel) inside a given
 * clip rectangle. The image route first unites the areas of the valid shapes, lets makeCanvas
 * allocate what lies within the bounds, then draws; the direct route runs the whole mesh once per
 * rectangle of the clip region. Shapes are drawn in list order, so a later one covers an earlier
 * one. The pixel writes are not checked, so a clip handed down must lie within the pixels.
 */
#include "platform/gdi/gdiGradient.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gdi {

namespace {

// Channel values on the scale 0 to 255 with fractions; also used for the change per pixel, which
// may be negative.
struct Channels {
    double r, g, b;
};

// A 16-bit channel of 0x8000 gives 128.0. 0xFFFF gives nearly 256, which the clamps further on
// bring back to 255.
Channels channelsOf(const TriVertex& v)
{
    return {v.red / 256.0, v.green / 256.0, v.blue / 256.0};
}

int clampByte(double v)
{
    return v <= 0.0 ? 0 : v >= 255.0 ? 255 : static_cast<int>(v + 0.5);
}

// With alpha at 255 a pixel reads the same premultiplied or not, so one value suits each of the
// formats isDirectFormat takes.
QRgb opaque(double r, double g, double b)
{
    return qRgba(clampByte(r), clampByte(g), clampByte(b), 255);
}

// A channel along a span in 16.16 fixed point, biased by one half so that
// the integer part is the rounded 8-bit value.
constexpr double kOne = 65536.0;

// 127.5 becomes 128.0 * 65536, whose integer part is the rounded 128. The floor keeps values below
// zero rounding the same way as those above.
int64_t fixedOf(double v)
{
    return static_cast<int64_t>(std::floor((v + 0.5) * kOne));
}

// The clamp is needed at the ends: 255.9 with its half added has the integer part 256, which would
// spill out of its byte.
int byteOf(int64_t f)
{
    const int64_t v = f >> 16;
    return v < 0 ? 0 : v > 255 ? 255 : static_cast<int>(v);
}

// Fills pixels [x0, x1] of a row with colours starting at c and stepping
// by dc per pixel, in integer steps.
void fillSpan(QRgb* row, int x0, int x1, const Channels& c, const Channels& dc)
{
    int64_t r = fixedOf(c.r), g = fixedOf(c.g), b = fixedOf(c.b);
    const auto dr = static_cast<int64_t>(std::llround(dc.r * kOne));
    const auto dg = static_cast<int64_t>(std::llround(dc.g * kOne));
    const auto db = static_cast<int64_t>(std::llround(dc.b * kOne));
    if (dr == 0 && dg == 0 && db == 0) {
        // A row of one colour (the colours change only from row to row).
        std::fill(row + x0, row + x1 + 1, qRgba(byteOf(r), byteOf(g), byteOf(b), 255));
        return;
    }
    // A channel changes linearly, so its least and greatest values lie at the two ends of the
    // span; testing those two covers each pixel between.
    const int64_t n = x1 - x0;
    const auto inRange = [n](int64_t v, int64_t d) {
        const int64_t last = v + d * n;
        return std::min(v, last) >= 0 && (std::max(v, last) >> 16) <= 255;
    };
    if (inRange(r, dr) && inRange(g, dg) && inRange(b, db)) {
        // No clamping anywhere on the span, and every value fits 32 bits.
        auto r32 = static_cast<int32_t>(r), g32 = static_cast<int32_t>(g), b32 = static_cast<int32_t>(b);
        const auto dr32 = static_cast<int32_t>(dr), dg32 = static_cast<int32_t>(dg), db32 = static_cast<int32_t>(db);
        for (int x = x0; x <= x1; ++x) {
            // The channels are packed without masks, which the range test above allows: a green of
            // 256 would carry into red.
            row[x] = 0xFF000000u | (static_cast<uint32_t>(r32 >> 16) << 16) | (static_cast<uint32_t>(g32 >> 16) << 8) |
                     static_cast<uint32_t>(b32 >> 16);
            r32 += dr32;
            g32 += dg32;
            b32 += db32;
        }
        return;
    }
    // The running values are kept unclamped and only each pixel's byte is limited, so a channel
    // that starts outside the range enters it at the right pixel.
    for (int x = x0; x <= x1; ++x) {
        row[x] = qRgba(byteOf(r), byteOf(g), byteOf(b), 255);
        r += dr;
        g += dg;
        b += db;
    }
}

// Pixels of a target, addressed by device position.
struct Pixels {
    // Borrowed from the image, which must outlive this view and keep its memory where it is.
    uchar* bits;
    qsizetype stride;
    QPoint origin; // device position of the first pixel

    // Takes the origin off in both directions, so the result is indexed by device column. With the
    // origin at (10, 20), row(22)[13] is the fourth pixel of the third row. Only columns the image
    // holds may be used.
    QRgb* row(int y) const
    {
        return reinterpret_cast<QRgb*>(bits + (y - origin.y()) * stride) - origin.x();
    }
};

bool validTriangle(const GradientTriangle& t, size_t vertexCount)
{
    return t.vertex1 < vertexCount && t.vertex2 < vertexCount && t.vertex3 < vertexCount;
}

bool validRect(const GradientRect& r, const TriVertex* vertices, size_t vertexCount)
{
    // The indexes are tested before the vertices are read.
    if (r.upperLeft >= vertexCount || r.lowerRight >= vertexCount)
        return false;
    const TriVertex& a = vertices[r.upperLeft];
    const TriVertex& b = vertices[r.lowerRight];
    // A rectangle without width or height covers no pixel, and its zero span would be a divisor in
    // fillRect.
    return a.x != b.x && a.y != b.y;
}

// Each triangle's covered pixel centres, row by row, as one span: the
// barycentric weights are linear along a row, so where each stays at or
// above zero is an interval found by one division; the colours then step
// by constants across the span.
void fillTriangle(const Pixels& px, const TriVertex& a, const TriVertex& b, const TriVertex& c, const QRect& clip)
{
    // Twice the signed area. Its sign follows the order of the corners and cancels in the
    // divisions below, so either winding gives weights above zero inside. Zero means the corners
    // lie on one line, and there is nothing to divide by.
    const double area2 = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
    if (area2 == 0.0)
        return;
    const Channels ca = channelsOf(a), cb = channelsOf(b), cc = channelsOf(c);
    const int x0 = std::max(clip.left(), std::min({a.x, b.x, c.x}));
    const int x1 = std::min(clip.right(), std::max({a.x, b.x, c.x}));
    const int y0 = std::max(clip.top(), std::min({a.y, b.y, c.y}));
    const int y1 = std::min(clip.bottom(), std::max({a.y, b.y, c.y}));
    if (x0 > x1 || y0 > y1)
        return;
    // The change of each corner's weight for one pixel to the right; the three add up to zero
    // because the weights add up to one. For (0,0), (10,0), (0,10) the area is 100 and the steps
    // are -0.1, 0.1 and 0.
    const double dwa = -(double(c.y) - b.y) / area2;
    const double dwb = -(double(a.y) - c.y) / area2;
    const double dwc = -dwa - dwb;
    const Channels dc = {dwa * ca.r + dwb * cb.r + dwc * cc.r, dwa * ca.g + dwb * cb.g + dwc * cc.g,
                         dwa * ca.b + dwb * cb.b + dwc * cc.b};
    // A tiny tolerance closes the seam between triangles sharing an edge.
    constexpr double eps = 1e-9;
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5;
        const double px0 = x0 + 0.5;
        // Worked out afresh from the first column's centre on each row, so no rounding builds up
        // down the triangle.
        const double wa = ((b.x - px0) * (c.y - py) - (c.x - px0) * (b.y - py)) / area2;
        const double wb = ((c.x - px0) * (a.y - py) - (a.x - px0) * (c.y - py)) / area2;
        const double wc = 1.0 - wa - wb;
        // Columns (from x0) where w + d * k >= -eps.
        double lo = 0.0;
        // In the triangle (0,0), (10,0), (0,10) the top row starts with the weights 0.9, 0.05,
        // 0.05. The first falls by 0.1 a pixel and reaches zero after nine, so columns 0 to 9 are
        // filled.
        double hi = x1 - x0;
        bool empty = false;
        // A rising weight sets the earliest column, a falling one the latest; a constant one
        // either leaves the row alone or rules it out.
        for (const auto& [w, d] : {std::pair{wa, dwa}, std::pair{wb, dwb}, std::pair{wc, dwc}}) {
            if (d > 0.0)
                lo = std::max(lo, (-eps - w) / d);
            else if (d < 0.0)
                hi = std::min(hi, (-eps - w) / d);
            else if (w < -eps)
                empty = true;
        }
        if (empty || lo > hi)
            continue;
        // Rounding inwards takes only whole columns in the interval, which began as the clipped
        // columns and can only have shrunk.
        const int first = x0 + static_cast<int>(std::ceil(lo));
        const int last = x0 + static_cast<int>(std::floor(hi));
        if (first > last)
            continue;
        const double k = first - x0;
        const double ta = wa + dwa * k, tb = wb + dwb * k, tc = 1.0 - ta - tb;
        const Channels start = {ta * ca.r + tb * cb.r + tc * cc.r, ta * ca.g + tb * cb.g + tc * cc.g,
                                ta * ca.b + tb * cb.b + tc * cc.b};
        fillSpan(px.row(y), first, last, start, dc);
    }
}

// One two-colour rectangle, clipped: a vertical one fills each row with
// one colour, a horizontal one copies one row made once.
void fillRect(const Pixels& px, const TriVertex& a, const TriVertex& b, bool vertical, const QRect& clip)
{
    const Channels ca = channelsOf(a), cb = channelsOf(b);
    // QRect's second corner is itself covered, so one is taken off: corners at 0 and 10 cover
    // columns 0 to 9.
    const QRect cover = QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                              QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1))
                            .intersected(clip);
    if (cover.isEmpty())
        return;
    // The start is the first vertex's own coordinate, not the smaller one. With the first vertex
    // at 10 and the second at 0 the span is -10, and pixel 0 gets (0.5 - 10) / -10 = 0.95, close
    // to the second colour as it should be.
    const double from = vertical ? a.y : a.x;
    const double span = vertical ? double(b.y - a.y) : double(b.x - a.x);
    auto colourAt = [&](int pos) {
        const double t = std::clamp((pos + 0.5 - from) / span, 0.0, 1.0);
        return opaque(ca.r + (cb.r - ca.r) * t, ca.g + (cb.g - ca.g) * t, ca.b + (cb.b - ca.b) * t);
    };
    if (vertical) {
        for (int y = cover.top(); y <= cover.bottom(); ++y) {
            QRgb* row = px.row(y);
            std::fill(row + cover.left(), row + cover.right() + 1, colourAt(y));
        }
        return;
    }
    std::vector<QRgb> line(static_cast<size_t>(cover.width()));
    for (int x = cover.left(); x <= cover.right(); ++x)
        line[static_cast<size_t>(x - cover.left())] = colourAt(x);
    for (int y = cover.top(); y <= cover.bottom(); ++y)
        std::copy(line.begin(), line.end(), px.row(y) + cover.left());
}

// The union of the covered rectangles, limited to the bounds.
GradientImage makeCanvas(QRect area, const QRect& bounds)
{
    // The null image returned for an empty area is the sign to callers that nothing is to be
    // drawn.
    GradientImage out;
    area = area.intersected(bounds);
    if (area.isEmpty())
        return out;
    out.topLeft = area.topLeft();
    out.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::transparent);
    return out;
}

// bits() gives a shared image its own copy of the pixels first, so writing through the view does
// not change other QImages that shared them.
Pixels pixelsOf(QImage& image, QPoint origin)
{
    return {image.bits(), image.bytesPerLine(), origin};
}

bool isDirectFormat(const QImage& image)
{
    const QImage::Format f = image.format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

template <class Fill>
void fillClipped(QImage& target, const QRegion& clip, Fill&& fill)
{
    const Pixels px = pixelsOf(target, QPoint(0, 0));
    const QRect whole = target.rect();
    for (const QRect& r : clip) {
        // Cutting the clip to the image is what keeps the unchecked writes within its memory.
        const QRect part = r.intersected(whole);
        if (!part.isEmpty())
            fill(px, part);
    }
}

} // namespace

GradientImage rasteriseTriangles(const TriVertex* vertices, size_t vertexCount,
                                 const GradientTriangle* triangles, size_t triangleCount,
                                 const QRect& bounds)
{
    QRect area;
    for (size_t i = 0; i < triangleCount; ++i) {
        const GradientTriangle& t = triangles[i];
        if (!validTriangle(t, vertexCount))
            continue;
        const TriVertex& a = vertices[t.vertex1];
        const TriVertex& b = vertices[t.vertex2];
        const TriVertex& c = vertices[t.vertex3];
        // The far corners are taken in whole here, so the canvas may have a last row and column
        // that no pixel centre of the mesh falls in; they stay transparent.
        area = area.united(QRect(QPoint(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})),
                                 QPoint(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}))));
    }
    GradientImage out = makeCanvas(area, bounds);
    if (out.image.isNull())
        return out;
    const Pixels px = pixelsOf(out.image, out.topLeft);
    const QRect canvas(out.topLeft, out.image.size());
    // The same test as in the first pass: a triangle left out of the area must not be drawn
    // either, as its indexes cannot be used.
    for (size_t i = 0; i < triangleCount; ++i) {
        const GradientTriangle& t = triangles[i];
        if (validTriangle(t, vertexCount))
            fillTriangle(px, vertices[t.vertex1], vertices[t.vertex2], vertices[t.vertex3], canvas);
    }
    return out;
}

GradientImage rasteriseRects(const TriVertex* vertices, size_t vertexCount,
                             const GradientRect* rects, size_t rectCount, bool vertical,
                             const QRect& bounds)
{
    QRect area;
    for (size_t i = 0; i < rectCount; ++i) {
        const GradientRect& r = rects[i];
        if (!validRect(r, vertices, vertexCount))
            continue;
        const TriVertex& a = vertices[r.upperLeft];
        const TriVertex& b = vertices[r.lowerRight];
        // One is taken off the far corner as in fillRect, so the canvas fits the covered pixels
        // exactly.
        area = area.united(QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                                 QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1)));
    }
    GradientImage out = makeCanvas(area, bounds);
    if (out.image.isNull())
        return out;
    const Pixels px = pixelsOf(out.image, out.topLeft);
    const QRect canvas(out.topLeft, out.image.size());
    for (size_t i = 0; i < rectCount; ++i) {
        const GradientRect& r = rects[i];
        if (validRect(r, vertices, vertexCount))
            fillRect(px, vertices[r.upperLeft], vertices[r.lowerRight], vertical, canvas);
    }
    return out;
}

bool canFillDirectly(const QImage& target) { return !target.isNull() && isDirectFormat(target); }

// The pixel format is not tested here: the caller asks canFillDirectly first, since the pixels are
// written as 32-bit values.
void fillTrianglesDirectly(QImage& target, const QRegion& clip, const TriVertex* vertices, size_t vertexCount,
                           const GradientTriangle* triangles, size_t triangleCount)
{
    fillClipped(target, clip, [&](const Pixels& px, const QRect& part) {
        for (size_t i = 0; i < triangleCount; ++i) {
            const GradientTriangle& t = triangles[i];
            if (validTriangle(t, vertexCount))
                fillTriangle(px, vertices[t.vertex1], vertices[t.vertex2], vertices[t.vertex3], part);
        }
    });
}

void fillRectsDirectly(QImage& target, const QRegion& clip, const TriVertex* vertices, size_t vertexCount,
                       const GradientRect* rects, size_t rectCount, bool vertical)
{
    fillClipped(target, clip, [&](const Pixels& px, const QRect& part) {
        for (size_t i = 0; i < rectCount; ++i) {
            const GradientRect& r = rects[i];
            if (validRect(r, vertices, vertexCount))
                fillRect(px, vertices[r.upperLeft], vertices[r.lowerRight], vertical, part);
        }
    });
}

} // namespace gdi
