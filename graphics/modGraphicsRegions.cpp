/*
 * Builds clsRegion objects in device pixels from coordinates in a target's scale, and paints them
 * on a draw target's device context. The makers convert through px and py, so a region fits only
 * the scale and resolution in force when it was made. The two painting functions deal with the
 * transparent style and with invalid regions themselves, then share paintRegion, where the frame
 * pointer decides between filling and bordering.
 */
#include "graphics/modGraphicsRegions.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsDrawTargetTables.h"
#include "graphics/modGDI.h"
#include "graphics/modGeometryErrors.h"
#include "platform/runtime/rtError.h"

#include <QPolygon>
#include <QSize>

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

// Relies on its callers having turned invalid regions away. The location is the name given in the
// report about a null target, and a null frame means fill.
bool paintRegion(const char* location, clsDrawTarget* target, const clsRegion& region, int32_t fillStyle,
                 int32_t colour, const QSize* frame)
{
    if (!target) {
        modGeometryErrors::report(QString::fromLatin1(location), rt::errObjectNotSet);
        return false;
    }
    // The same hatch for a fill style as the target's own brush, so a
    // region and a shape filled in one style look alike; an unknown style
    // gives no hatch and the device call refuses it.
    const bool hatched = fillStyle != 0;
    // The table may be indexed only inside this range: it begins at style 2, so style 2 reads
    // entry 0 and style 7 entry 5. Style 0 also leaves the hatch at -1, but with hatched false.
    const bool known = fillStyle >= clsDrawTarget::fsHorizontalLine && fillStyle <= clsDrawTarget::fsDiagonalCross;
    const int32_t hatch = known ? kFillStyleHatches[static_cast<size_t>(fillStyle - 2)] : -1;
    const auto c = static_cast<gdi::ColorRef>(colour);
    if (frame)
        return modGDI::gdiFrameRegion(target->hdc(), &region, hatched, hatch, c, frame->width(), frame->height());
    return modGDI::gdiFillRegion(target->hdc(), &region, hatched, hatch, c);
}

} // namespace

clsRegion kvqCreateRectRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Each corner is converted on its own, not as a corner plus a size, so two regions that share
    // a coordinate meet at the same pixel edge.
    return clsRegion::rectangle(px(target, x1), py(target, y1), px(target, x2), py(target, y2));
}

clsRegion kvqCreateEllipticRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return clsRegion::ellipse(px(target, x1), py(target, y1), px(target, x2), py(target, y2));
}

clsRegion kvqCreateRoundRectRgn(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                int32_t cornerWidth, int32_t cornerHeight)
{
    // Tested before the conversion, because the at-least-one conversions below would turn a corner
    // size of 0 into one pixel.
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

bool kvqFillRegion(clsDrawTarget* target, const clsRegion& region, int32_t fillStyle, int32_t colour)
{
    // Answered before the region and the target are looked at, so a transparent fill succeeds even
    // with an invalid region.
    if (fillStyle == 1)
        return true;
    if (!region.isValid())
        return false;
    return paintRegion("Graphics.kvqFillRegion", target, region, fillStyle, colour, nullptr);
}

bool kvqFrameRegion(clsDrawTarget* target, const clsRegion& region, int32_t fillStyle, int32_t colour,
                    int32_t frameWidth, int32_t frameHeight)
{
    const QSize frame(modMeasurements::convertWidthToPixelsMinOne(target, frameWidth),
                      modMeasurements::convertHeightToPixelsMinOne(target, frameHeight));
    if (fillStyle == 1)
        return true;
    if (!region.isValid())
        return false;
    return paintRegion("Graphics.kvqFrameRegion", target, region, fillStyle, colour, &frame);
}

} // namespace modGraphics
