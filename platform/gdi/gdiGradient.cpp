#include "platform/gdi/gdiGradient.h"

#include <QRect>
#include <algorithm>
#include <cmath>
#include <vector>

namespace gdi {

namespace {

struct Channels {
    double r, g, b;
};

Channels channelsOf(const TriVertex& v)
{
    return {v.red / 256.0, v.green / 256.0, v.blue / 256.0};
}

int clampByte(double v)
{
    return v <= 0.0 ? 0 : v >= 255.0 ? 255 : static_cast<int>(v + 0.5);
}

QRgb opaque(double r, double g, double b)
{
    return qRgba(clampByte(r), clampByte(g), clampByte(b), 255);
}

// The union of the covered rectangles, limited to the bounds.
GradientImage makeCanvas(QRect area, const QRect& bounds)
{
    GradientImage out;
    area = area.intersected(bounds);
    if (area.isEmpty())
        return out;
    out.topLeft = area.topLeft();
    out.image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    out.image.fill(Qt::transparent);
    return out;
}

} // namespace

GradientImage rasteriseTriangles(const TriVertex* vertices, size_t vertexCount,
                                 const GradientTriangle* triangles, size_t triangleCount,
                                 const QRect& bounds)
{
    std::vector<const GradientTriangle*> valid;
    QRect area;
    for (size_t i = 0; i < triangleCount; ++i) {
        const GradientTriangle& t = triangles[i];
        if (t.vertex1 >= vertexCount || t.vertex2 >= vertexCount || t.vertex3 >= vertexCount)
            continue;
        valid.push_back(&t);
        const TriVertex& a = vertices[t.vertex1];
        const TriVertex& b = vertices[t.vertex2];
        const TriVertex& c = vertices[t.vertex3];
        const int x0 = std::min({a.x, b.x, c.x});
        const int y0 = std::min({a.y, b.y, c.y});
        const int x1 = std::max({a.x, b.x, c.x});
        const int y1 = std::max({a.y, b.y, c.y});
        area = area.united(QRect(QPoint(x0, y0), QPoint(x1, y1)));
    }
    GradientImage out = makeCanvas(area, bounds);
    if (out.image.isNull())
        return out;
    const QRect canvas(out.topLeft, out.image.size());
    for (const GradientTriangle* t : valid) {
        const TriVertex& a = vertices[t->vertex1];
        const TriVertex& b = vertices[t->vertex2];
        const TriVertex& c = vertices[t->vertex3];
        const double area2 = double(b.x - a.x) * (c.y - a.y) - double(c.x - a.x) * (b.y - a.y);
        if (area2 == 0.0)
            continue;
        const Channels ca = channelsOf(a), cb = channelsOf(b), cc = channelsOf(c);
        const int x0 = std::max(canvas.left(), std::min({a.x, b.x, c.x}));
        const int x1 = std::min(canvas.right(), std::max({a.x, b.x, c.x}));
        const int y0 = std::max(canvas.top(), std::min({a.y, b.y, c.y}));
        const int y1 = std::min(canvas.bottom(), std::max({a.y, b.y, c.y}));
        // Barycentric weights are linear in x, so they and the colours step
        // by constants along a row.
        const double dwa = -(double(c.y) - b.y) / area2;
        const double dwb = -(double(a.y) - c.y) / area2;
        const double dr = dwa * ca.r + dwb * cb.r - (dwa + dwb) * cc.r;
        const double dg = dwa * ca.g + dwb * cb.g - (dwa + dwb) * cc.g;
        const double db = dwa * ca.b + dwb * cb.b - (dwa + dwb) * cc.b;
        // A tiny tolerance closes the seam between triangles sharing an edge.
        constexpr double eps = 1e-9;
        for (int y = y0; y <= y1; ++y) {
            const double py = y + 0.5;
            const double px = x0 + 0.5;
            double wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area2;
            double wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area2;
            double wc = 1.0 - wa - wb;
            double r = wa * ca.r + wb * cb.r + wc * cc.r;
            double g = wa * ca.g + wb * cb.g + wc * cc.g;
            double bl = wa * ca.b + wb * cb.b + wc * cc.b;
            QRgb* line = reinterpret_cast<QRgb*>(out.image.scanLine(y - out.topLeft.y())) - out.topLeft.x();
            for (int x = x0; x <= x1; ++x) {
                if (wa >= -eps && wb >= -eps && wc >= -eps)
                    line[x] = opaque(r, g, bl);
                wa += dwa;
                wb += dwb;
                wc -= dwa + dwb;
                r += dr;
                g += dg;
                bl += db;
            }
        }
    }
    return out;
}

GradientImage rasteriseRects(const TriVertex* vertices, size_t vertexCount,
                             const GradientRect* rects, size_t rectCount, bool vertical,
                             const QRect& bounds)
{
    std::vector<const GradientRect*> valid;
    QRect area;
    for (size_t i = 0; i < rectCount; ++i) {
        const GradientRect& r = rects[i];
        if (r.upperLeft >= vertexCount || r.lowerRight >= vertexCount)
            continue;
        const TriVertex& a = vertices[r.upperLeft];
        const TriVertex& b = vertices[r.lowerRight];
        if (a.x == b.x || a.y == b.y)
            continue;
        valid.push_back(&r);
        area = area.united(QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                                 QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1)));
    }
    GradientImage out = makeCanvas(area, bounds);
    if (out.image.isNull())
        return out;
    const QRect canvas(out.topLeft, out.image.size());
    for (const GradientRect* r : valid) {
        const TriVertex& a = vertices[r->upperLeft];
        const TriVertex& b = vertices[r->lowerRight];
        const Channels ca = channelsOf(a), cb = channelsOf(b);
        const QRect cover = QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                                  QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1))
                                .intersected(canvas);
        const double from = vertical ? a.y : a.x;
        const double span = vertical ? double(b.y - a.y) : double(b.x - a.x);
        auto colourAt = [&](int pos) {
            const double t = std::clamp((pos + 0.5 - from) / span, 0.0, 1.0);
            return opaque(ca.r + (cb.r - ca.r) * t, ca.g + (cb.g - ca.g) * t, ca.b + (cb.b - ca.b) * t);
        };
        std::vector<QRgb> row(static_cast<size_t>(cover.width()));
        if (!vertical) {
            for (int x = cover.left(); x <= cover.right(); ++x)
                row[static_cast<size_t>(x - cover.left())] = colourAt(x);
        }
        for (int y = cover.top(); y <= cover.bottom(); ++y) {
            if (vertical)
                std::fill(row.begin(), row.end(), colourAt(y));
            QRgb* line = reinterpret_cast<QRgb*>(out.image.scanLine(y - out.topLeft.y()));
            std::copy(row.begin(), row.end(), line + (cover.left() - out.topLeft.x()));
        }
    }
    return out;
}

} // namespace gdi
