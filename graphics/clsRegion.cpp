#include "graphics/clsRegion.h"

#include <QPolygonF>
#include <cmath>

namespace {

QRectF cornersRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
}

} // namespace

clsRegion clsRegion::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    QPainterPath path;
    path.addRect(cornersRect(x1, y1, x2, y2));
    return clsRegion(path);
}

clsRegion clsRegion::ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    QPainterPath path;
    path.addEllipse(cornersRect(x1, y1, x2, y2));
    return clsRegion(path);
}

clsRegion clsRegion::roundRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t cornerWidth,
                               int32_t cornerHeight)
{
    QPainterPath path;
    path.addRoundedRect(cornersRect(x1, y1, x2, y2), cornerWidth / 2.0, cornerHeight / 2.0);
    return clsRegion(path);
}

clsRegion clsRegion::polygon(const QPolygon& points, int32_t fillMode)
{
    if (fillMode != fmAlternate && fillMode != fmWinding)
        return clsRegion();
    QPainterPath path;
    path.setFillRule(fillMode == fmWinding ? Qt::WindingFill : Qt::OddEvenFill);
    path.addPolygon(QPolygonF(points));
    path.closeSubpath();
    return clsRegion(path);
}

QRect clsRegion::boundingRect() const
{
    if (isEmpty())
        return QRect();
    // Edges within a rounding error of a pixel boundary (a clip read back
    // through a painter's transform) count as on it.
    constexpr double kSlack = 1e-6;
    const QRectF r = m_path.boundingRect();
    const int left = int(std::floor(r.left() + kSlack));
    const int top = int(std::floor(r.top() + kSlack));
    const int right = int(std::ceil(r.right() - kSlack));
    const int bottom = int(std::ceil(r.bottom() - kSlack));
    return QRect(left, top, right - left, bottom - top);
}

bool clsRegion::containsPixel(int32_t x, int32_t y) const
{
    return m_valid && m_path.contains(QPointF(x + 0.5, y + 0.5));
}

QRegion clsRegion::toQRegion() const
{
    QRegion region;
    if (isEmpty())
        return region;
    // Pixel by pixel would be exact but slow; a region from the outline
    // polygons keeps the pixels whose centres the outline encloses.
    for (const QPolygonF& polygon : m_path.toSubpathPolygons()) {
        const QRegion part(polygon.toPolygon(), m_path.fillRule());
        region = m_path.fillRule() == Qt::OddEvenFill ? region.xored(part) : region.united(part);
    }
    return region;
}

clsRegion clsRegion::fromQRegion(const QRegion& region)
{
    QPainterPath path;
    path.addRegion(region);
    return clsRegion(path.simplified());
}

clsRegion clsRegion::combine(const clsRegion& a, const clsRegion& b, CombineMode mode)
{
    if (!a.m_valid)
        return clsRegion();
    if (mode == rgnCopy)
        return a;
    if (!b.m_valid)
        return clsRegion();
    switch (mode) {
    case CombineMode::intersect:
        return clsRegion(a.m_path.intersected(b.m_path));
    case CombineMode::unite:
        return clsRegion(a.m_path.united(b.m_path));
    case CombineMode::exclusiveOr:
        return clsRegion(a.m_path.united(b.m_path).subtracted(a.m_path.intersected(b.m_path)));
    case CombineMode::subtract:
        return clsRegion(a.m_path.subtracted(b.m_path));
    default:
        return clsRegion();
    }
}

bool clsRegion::operator==(const clsRegion& other) const
{
    if (m_valid != other.m_valid)
        return false;
    if (!m_valid || m_path == other.m_path)
        return true;
    if (isEmpty() || other.isEmpty())
        return isEmpty() == other.isEmpty();
    return m_path.subtracted(other.m_path).isEmpty() && other.m_path.subtracted(m_path).isEmpty();
}
