#include "graphics/modGraphicsRegions.h"

#include "core/modMeasurements.h"
#include "graphics/clsControlPoints.h"
#include "graphics/modGeometryErrors.h"
#include "platform/runtime/rtError.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPolygon>

namespace modGraphics {

namespace {

int32_t px(const clsScaleSurface* target, int32_t x)
{
    return modMeasurements::getPixelX(target, x);
}

int32_t py(const clsScaleSurface* target, int32_t y)
{
    return modMeasurements::getPixelY(target, y);
}

QColor colourOf(int32_t colour)
{
    const uint32_t c = static_cast<uint32_t>(colour);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The brush of a fill style; nullopt for transparent or unknown styles.
std::optional<QBrush> brushOf(int32_t fillStyle, int32_t colour)
{
    static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,   Qt::FDiagPattern,
                                                  Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    if (fillStyle == 0)
        return QBrush(colourOf(colour), Qt::SolidPattern);
    if (fillStyle >= 2 && fillStyle <= 7)
        return QBrush(colourOf(colour), kHatches[fillStyle - 2]);
    return std::nullopt;
}

void fillInDevicePixels(QPainter* painter, const QPainterPath& path, const QBrush& brush)
{
    painter->save();
    painter->resetTransform();
    painter->setBrushOrigin(0, 0);
    painter->fillPath(path, brush);
    painter->restore();
}

} // namespace

clsRegion kvqCreateRectRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return clsRegion::rectangle(px(target, x1), py(target, y1), px(target, x2), py(target, y2));
}

clsRegion kvqCreateEllipticRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return clsRegion::ellipse(px(target, x1), py(target, y1), px(target, x2), py(target, y2));
}

clsRegion kvqCreateRoundRectRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                int32_t cornerWidth, int32_t cornerHeight)
{
    if (cornerWidth < 1 || cornerHeight < 1)
        return kvqCreateRectRgn(target, x1, y1, x2, y2);
    return clsRegion::roundRect(px(target, x1), py(target, y1), px(target, x2), py(target, y2),
                                modMeasurements::convertWidthToPixelsMinOne(target, cornerWidth),
                                modMeasurements::convertHeightToPixelsMinOne(target, cornerHeight));
}

clsRegion kvqCreatePolygonRgn(const clsScaleSurface* target, const clsControlPoints* points, int32_t fillMode)
{
    if (!points) {
        modGeometryErrors::report(QStringLiteral("Graphics.kvqCreatePolygonRgn"), rt::errObjectNotSet);
        return clsRegion();
    }
    if (points->getNumberOfPoints() < 2)
        return clsRegion();
    QPolygon polygon;
    for (const auto& p : points->getControlPoints())
        polygon << QPoint(px(target, p->getX()), py(target, p->getY()));
    return clsRegion::polygon(polygon, fillMode);
}

bool kvqFillRegion(QPainter* painter, const clsRegion& region, int32_t fillStyle, int32_t colour)
{
    if (fillStyle == 1)
        return true;
    const auto brush = brushOf(fillStyle, colour);
    if (!brush || !painter || !painter->isActive() || !region.isValid())
        return false;
    fillInDevicePixels(painter, region.path(), *brush);
    return true;
}

bool kvqFrameRegion(QPainter* painter, const clsScaleSurface* target, const clsRegion& region, int32_t fillStyle,
                    int32_t colour, int32_t frameWidth, int32_t frameHeight)
{
    const int32_t w = modMeasurements::convertWidthToPixelsMinOne(target, frameWidth);
    const int32_t h = modMeasurements::convertHeightToPixelsMinOne(target, frameHeight);
    if (fillStyle == 1)
        return true;
    const auto brush = brushOf(fillStyle, colour);
    if (!brush || !painter || !painter->isActive() || !region.isValid())
        return false;
    // The frame is what the region loses when it is worn away by w pixels
    // from the left and right and h pixels from the top and bottom.
    const QPainterPath& path = region.path();
    QPainterPath inner = path;
    for (const QPointF shift : {QPointF(w, 0), QPointF(-w, 0), QPointF(0, h), QPointF(0, -h)})
        inner = inner.intersected(path.translated(shift));
    fillInDevicePixels(painter, path.subtracted(inner), *brush);
    return true;
}

} // namespace modGraphics
