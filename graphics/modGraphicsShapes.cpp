/*
 * Turns a ShapeSpec, a rectangle or an ellipse that may be cut to a pie or a ring, into a pixel
 * region, and paints gradients clipped to such a region. The public drawing functions fill in the
 * fields of their kind; drawGradientShape adds the box, gets the region, narrows the clip to it,
 * draws the gradient over the whole box and puts the clip back. Box corners are inclusive, hence
 * the +1 and -1 between corners and sizes.
 */
#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/geoLong.h"
#include "graphics/modColorGraphics.h"
#include "graphics/modGeometryErrors.h"
#include "graphics/modGraphics.h"
#include "graphics/modGraphicsRegions.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace modGraphics {

namespace {

// Brings an angle into 0 to 359. The C++ remainder keeps the sign of the dividend, so -90 stays
// -90 and then becomes 270.
int32_t normalisedAngle(int32_t degrees)
{
    const int32_t r = degrees % 360;
    return r < 0 ? r + 360 : r;
}

// The wedge from the centre of the pixel rectangle between the rays at the
// two angles, far enough out to hold the ellipse: one ray per degree, so
// the chords between rays stay outside the curve.
clsRegion wedge(const QRectF& pixels, int32_t startAngle, int32_t endAngle, int32_t direction)
{
    const QPointF c = pixels.center();
    const double reach = pixels.width() + pixels.height() + 2.0;
    // From 270 to 90 the difference of -180 becomes a sweep of 180, so the fan runs on through 360
    // instead of backwards.
    int32_t sweep = normalisedAngle(endAngle - startAngle);
    if (sweep == 0)
        sweep = 360;
    // Pixel y grows downwards, so negating the sine puts 90 degrees at the top and runs
    // counter-clockwise; any direction but 0 puts it at the bottom and runs clockwise.
    const double ySign = direction == 0 ? -1.0 : 1.0;
    QPolygonF fan;
    fan << c;
    for (int32_t step = 0; step <= sweep; ++step) {
        const double t = (startAngle + step) * std::numbers::pi / 180.0;
        fan << c + QPointF(reach * std::cos(t), ySign * reach * std::sin(t));
    }
    QPainterPath path;
    path.addPolygon(fan);
    path.closeSubpath();
    return clsRegion(path);
}

clsRegion builtInRegion(const clsScaleSurface* target, const ShapeSpec& s)
{
    // The last column inside the box: left 10 and width 5 give 14. A sum that does not fit 32 bits
    // gives no region.
    const auto right = geoLong::add(s.left, s.width - 1);
    const auto bottom = geoLong::add(s.top, s.height - 1);
    if (!right || !bottom)
        return clsRegion();
    if (s.kind == ShapeSpec::Rectangle)
        return kvqCreateRoundRectRgn(target, s.left, s.top, *right, *bottom, s.cornerWidth, s.cornerHeight);
    if (s.kind != ShapeSpec::Ellipse)
        return clsRegion();

    clsRegion region = kvqCreateEllipticRgn(target, s.left, s.top, *right, *bottom);
    const double inner = std::clamp(s.innerRadiusPercentage, 0.0, 100.0);
    const bool anglesEqual = normalisedAngle(s.startAngle) == normalisedAngle(s.endAngle);
    // Equal angles, 0 and 360 among them, mean the whole ellipse and need no cut. The wedge is
    // centred on the region's pixel bounds, not on the box in the target's scale.
    if (!anglesEqual)
        region = clsRegion::combine(region,
                                    wedge(QRectF(region.boundingRect()), s.startAngle, s.endAngle, s.arcDirection),
                                    clsRegion::rgnAnd);
    // At 100 percent the hole would be as large as the ellipse and leave nothing. Both cases at
    // 100 therefore skip it and keep the full pie or ellipse.
    const bool arc = inner == 100.0 && !anglesEqual;
    const bool ellipse = anglesEqual && (inner == 0.0 || inner == 100.0);
    if (!arc && !ellipse && inner > 0.0) {
        // The ring's hole: the box shrunk about its centre to the percentage.
        const auto innerWidth = geoLong::round(s.width * inner / 100.0);
        const auto innerHeight = geoLong::round(s.height * inner / 100.0);
        if (!innerWidth || !innerHeight)
            return clsRegion();
        // Width 100 at 50 percent gives an inner width of 50 and an offset of 25, so the hole
        // spans left + 25 to left + 74.
        const int32_t x = s.left + (s.width - *innerWidth) / 2;
        const int32_t y = s.top + (s.height - *innerHeight) / 2;
        region = clsRegion::combine(
            region, kvqCreateEllipticRgn(target, x, y, x + *innerWidth - 1, y + *innerHeight - 1), clsRegion::rgnDiff);
    }
    return region;
}

// The shape takes the box (x1, y1)-(x2, y2); the gradient fills that box
// clipped to the shape's region and to the clip in force.
void drawGradientShape(const char* location, clsDrawTarget* target, ShapeSpec shape, int32_t x1, int32_t y1,
                       int32_t x2, int32_t y2, int32_t colour1, int32_t colour2, int32_t gradientType)
{
    // Worked out in 64 bits because the distance can exceed 32: from -2000000000 to 2000000000 the
    // width is 4000000001, which is reported as an overflow.
    const auto width = geoLong::fit(int64_t(x2) - x1 + 1);
    const auto height = geoLong::fit(int64_t(y2) - y1 + 1);
    if (!target || !width || !height) {
        modGeometryErrors::report(QString::fromLatin1(location), target ? rt::errOverflow : rt::errObjectNotSet);
        return;
    }
    shape.left = x1;
    shape.top = y1;
    shape.width = *width;
    shape.height = *height;
    const clsRegion region = getShapeRegionInPixels(target, shape);
    if (!region.isValid())
        return;
    clsClipControl clip;
    // Without the clip the gradient would cover the whole box, so nothing is drawn when it cannot
    // be set.
    if (!clip.setClipRegion(target->hdc(), region, clsRegion::rgnAnd))
        return;
    modColorGraphics::drawGradient(target, x1, y1, x2, y2, colour1, colour2, gradientType);
    clip.restoreClipRegion();
}

} // namespace

clsRegion getShapeRegionInPixels(const clsScaleSurface* target, const ShapeSpec& shape)
{
    return builtInRegion(target, shape);
}

void kvqDrawGradientRect(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour1,
                         int32_t colour2, int32_t gradientType, int32_t cornerWidth, int32_t cornerHeight)
{
    ShapeSpec shape;
    shape.kind = ShapeSpec::Rectangle;
    shape.cornerWidth = cornerWidth;
    shape.cornerHeight = cornerHeight;
    drawGradientShape("kvqDrawGradientRect", target, shape, x1, y1, x2, y2, colour1, colour2, gradientType);
}

void kvqDrawGradientEllipse(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour1,
                            int32_t colour2, int32_t gradientType, int32_t startAngle, int32_t endAngle,
                            int32_t arcDirection, double innerRadiusPercentage)
{
    ShapeSpec shape;
    shape.kind = ShapeSpec::Ellipse;
    shape.startAngle = startAngle;
    shape.endAngle = endAngle;
    shape.arcDirection = arcDirection;
    shape.innerRadiusPercentage = innerRadiusPercentage;
    drawGradientShape("kvqDrawGradientEllipse", target, shape, x1, y1, x2, y2, colour1, colour2, gradientType);
}

} // namespace modGraphics
