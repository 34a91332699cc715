#include "graphics/modGraphics.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsPoint.h"
#include "graphics/modGDI.h"
#include "graphics/modGeometryErrors.h"
#include "platform/runtime/rtError.h"

namespace modGraphics {

namespace {

// Two corners in the target's scale as device pixels.
struct PixelCorners {
    int32_t left, top, right, bottom;
};

PixelCorners pixelCorners(const clsScaleSurface* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return {modMeasurements::getPixelX(target, x1), modMeasurements::getPixelY(target, y1),
            modMeasurements::getPixelX(target, x2), modMeasurements::getPixelY(target, y2)};
}

bool fail(const char* location, int32_t number)
{
    modGeometryErrors::report(QString::fromLatin1(location), number);
    return false;
}

gdi::ColorRef colourRef(int32_t colour)
{
    return static_cast<gdi::ColorRef>(colour);
}

// The five drawing properties in the order the shape procedures set them;
// answers the pen width in pixels.
int32_t setShapeProperties(clsDrawTarget* target, int32_t drawStyle, int32_t drawWidth, int32_t foreColour,
                           int32_t fillStyle, int32_t fillColour)
{
    const int32_t width = modMeasurements::convertWidthToPixelsMinOne(target, drawWidth);
    target->setFillStyle(fillStyle);
    target->setDrawStyle(drawStyle);
    target->setDrawWidth(width);
    target->setForeColor(colourRef(foreColour));
    target->setFillColor(colourRef(fillColour));
    return width;
}

// The arc between the two angles over the pixel box: for direction 0 from
// the start angle's point to the end angle's, for another direction the
// points of that direction swapped, since the device draws counter-clockwise.
bool drawArcOfBox(const char* location, gdi::Surface* dc, const clsBoundingBox& box, int32_t startAngle,
                  int32_t endAngle, int32_t arcDirection)
{
    const auto start = box.getArcPoint(startAngle, arcDirection);
    const auto end = box.getArcPoint(endAngle, arcDirection);
    if (!start || !end)
        return fail(location, rt::errOverflow);
    const clsPoint& from = arcDirection == 0 ? *start : *end;
    const clsPoint& to = arcDirection == 0 ? *end : *start;
    return modGDI::gdiArc(dc, box.getXMin(), box.getYMin(), box.getXMax(), box.getYMax(), from.getX(), from.getY(),
                          to.getX(), to.getY());
}

} // namespace

bool kvqDrawLine(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                 int32_t drawWidth, int32_t colour, int32_t endCap)
{
    if (!target)
        return fail("kvqDrawLine", rt::errObjectNotSet);
    if (x1 == x2 && y1 == y2) {
        // A line of no length is the square its caps would cover: the
        // line's width about the point, in the line's colour.
        const int32_t width = setShapeProperties(target, drawStyle, drawWidth, colour, 0, colour);
        if (drawStyle == gdi::psNull)
            return true;
        const PixelCorners p = pixelCorners(target, x1, y1, x2, y2);
        const int32_t left = p.left - (width - 1) / 2;
        const int32_t top = p.top - (width - 1) / 2;
        const clsRegion dot = clsRegion::rectangle(left, top, left + width, top + width);
        return modGDI::gdiFillRegion(target->hdc(), &dot, false, 0, colourRef(colour));
    }
    const int32_t width = modMeasurements::convertWidthToPixelsMinOne(target, drawWidth);
    const PixelCorners p = pixelCorners(target, x1, y1, x2, y2);
    if (modGDI::gdiDrawLine(target->hdc(), p.left, p.top, p.right, p.bottom, drawStyle, width, colourRef(colour),
                            endCap))
        return true;
    target->setDrawStyle(drawStyle);
    target->setDrawWidth(width);
    target->setForeColor(colourRef(colour));
    target->line(x1, y1, x2, y2, colourRef(colour));
    return false;
}

bool kvqRectangle(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                  int32_t drawWidth, int32_t foreColour, int32_t fillStyle, int32_t fillColour)
{
    if (!target)
        return fail("kvqRectangle", rt::errObjectNotSet);
    setShapeProperties(target, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    const PixelCorners p = pixelCorners(target, x1, y1, x2, y2);
    return modGDI::gdiRectangle(target->hdc(), p.left, p.top, p.right, p.bottom);
}

bool kvqRoundRect(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                  int32_t drawWidth, int32_t foreColour, int32_t fillStyle, int32_t fillColour, int32_t cornerWidth,
                  int32_t cornerHeight)
{
    if (cornerWidth < 1 || cornerHeight < 1)
        return kvqRectangle(target, x1, y1, x2, y2, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    if (!target)
        return fail("kvqRoundRect", rt::errObjectNotSet);
    setShapeProperties(target, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    const PixelCorners p = pixelCorners(target, x1, y1, x2, y2);
    return modGDI::gdiRoundRect(target->hdc(), p.left, p.top, p.right, p.bottom,
                                modMeasurements::convertWidthToPixelsMinOne(target, cornerWidth),
                                modMeasurements::convertWidthToPixelsMinOne(target, cornerHeight));
}

bool kvqDrawEllipse(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                    int32_t drawWidth, int32_t foreColour, int32_t fillStyle, int32_t fillColour, int32_t startAngle,
                    int32_t endAngle, int32_t arcDirection)
{
    if (y1 == y2 || x1 == x2)
        return true;
    if (!target)
        return fail("kvqDrawEllipse", rt::errObjectNotSet);
    setShapeProperties(target, drawStyle, drawWidth, foreColour, fillStyle, fillColour);
    const PixelCorners p = pixelCorners(target, x1, y1, x2, y2);
    if (startAngle % 360 == endAngle % 360)
        return modGDI::gdiEllipse(target->hdc(), p.left, p.top, p.right, p.bottom);
    clsBoundingBox box;
    box.setCornerPoints(p.left, p.top, p.right, p.bottom);
    return drawArcOfBox("kvqDrawEllipse", target->hdc(), box, startAngle, endAngle, arcDirection);
}

bool kvqDrawGhostArc(gdi::Surface* dc, const clsBoundingBox* box, int32_t startAngle, int32_t endAngle,
                     int32_t arcDirection)
{
    if (!box)
        return fail("kvqDrawGhostArc", rt::errObjectNotSet);
    return drawArcOfBox("kvqDrawGhostArc", dc, *box, startAngle, endAngle, arcDirection);
}

bool kvqDrawGhostRectangle(clsDrawTarget* target, gdi::Surface* dc, clsBoundingBox* box, int32_t cornerWidth,
                           int32_t cornerHeight, const QPoint& windowOrigin)
{
    if (!target || !box)
        return fail("kvqDrawGhostRectangle", rt::errObjectNotSet);
    box->normalizeBox();
    const auto screen = box->getScreenAbsoluteBox(target, windowOrigin);
    return modGDI::gdiRoundRect(dc, screen->getXMin(), screen->getYMin(), screen->getXMax(), screen->getYMax(),
                                modMeasurements::convertWidthToPixelsMinOne(target, cornerWidth),
                                modMeasurements::convertWidthToPixelsMinOne(target, cornerHeight));
}

} // namespace modGraphics
