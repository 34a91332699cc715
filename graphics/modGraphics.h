#pragma once
// Drawing of lines, rectangles, rounded rectangles, ellipses and arcs,
// ghost outlines, token texts and gradient-filled shapes on a drawing
// target, in the target's own coordinates. Coordinates, widths and corner
// sizes are whole numbers in the target's scale; corners become device
// pixels through modMeasurements::getPixelX/Y, widths and corners through
// convertWidthToPixelsMinOne (a width of 0 draws as one pixel). The shape
// procedures set the target's FillStyle, DrawStyle, DrawWidth, ForeColor
// and FillColor (which select the device context's pen and brush) and
// leave them so. Colours are 0x00BBGGRR. Angles are whole degrees
// counter-clockwise from the positive x axis; arc direction 0 or 1 as
// clsBoundingBox::getArcPoint reads it.
//
// Failures (no target, no box, a number that leaves 32 bits) are reported
// under the procedure's name and answer False; a device call that merely
// answers failure is not reported.
#include "graphics/clsRegion.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class clsBoundingBox;
class clsDrawTarget;
class clsScaleSurface;

namespace gdi {
class Surface;
}

namespace modGraphics {

// A line with the pen style (0..6), width and end cap (0 round, 256
// square, 512 flat). A line whose end points are equal is a dot of the
// line's width in its colour (nothing for the invisible style) and answers
// True. When the device context cannot draw the line it is drawn with the
// target's Line method and the answer is False.
bool kvqDrawLine(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                 int32_t drawWidth, int32_t colour, int32_t endCap);
bool kvqRectangle(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                  int32_t drawWidth, int32_t foreColour, int32_t fillStyle, int32_t fillColour);
// A plain rectangle when a corner size is below 1. Both corner sizes are
// converted with the horizontal resolution.
bool kvqRoundRect(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                  int32_t drawWidth, int32_t foreColour, int32_t fillStyle, int32_t fillColour, int32_t cornerWidth,
                  int32_t cornerHeight);
// Equal angles (modulo 360) draw the whole filled ellipse; other angles
// only the curve between them, without fill or radii. A box of no width or
// height draws nothing and answers True.
bool kvqDrawEllipse(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t drawStyle,
                    int32_t drawWidth, int32_t foreColour, int32_t fillStyle, int32_t fillColour, int32_t startAngle,
                    int32_t endAngle, int32_t arcDirection);

// Ghost outlines on a device context prepared by the caller (its pen,
// brush and mix mode). The arc's box is in device pixels; the rectangle's
// box is in the target's scale, normalised in place and taken to the
// window's screen position (the pixel box without a window).
bool kvqDrawGhostArc(gdi::Surface* dc, const clsBoundingBox* box, int32_t startAngle, int32_t endAngle,
                     int32_t arcDirection);
bool kvqDrawGhostRectangle(clsDrawTarget* target, gdi::Surface* dc, clsBoundingBox* box, int32_t cornerWidth,
                           int32_t cornerHeight, const QPoint& windowOrigin = QPoint());

// Token texts: short labels in 8-point Arial in the colour. The string is
// drawn with its top-left corner at (x, y), turned by the angle rounded to
// whole degrees. The box variant centres bold text in the box, turned by
// the right angle nearest to the given angle; with fillBox it first paints
// the box light green with a black outline, otherwise it paints the text
// on an opaque background and puts FontTransparent back afterwards.
void kvqDrawTokenStr(clsDrawTarget* target, int32_t x, int32_t y, double angle, const QString& text,
                     int32_t colour);
void kvqDrawTokenBox(clsDrawTarget* target, const clsBoundingBox* box, double angle, const QString& text,
                     int32_t colour, bool fillBox);
// The right angle (0 to 3 for 0, 90, 180, 270) nearest to an angle in
// degrees; negative angles count as their positive equivalents.
int32_t getTokenQuadrant(double angle);

// A two-colour gradient (types of modColorGraphics::drawGradient) over the
// box (x1, y1)-(x2, y2), clipped to the shape and to the clip already in
// force, which is in force again afterwards. A shape without a region
// paints nothing.
void kvqDrawGradientRect(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour1,
                         int32_t colour2, int32_t gradientType, int32_t cornerWidth, int32_t cornerHeight);
void kvqDrawGradientEllipse(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t colour1,
                            int32_t colour2, int32_t gradientType, int32_t startAngle, int32_t endAngle,
                            int32_t arcDirection, double innerRadiusPercentage);

// Token texts (the names shown in place of a missing picture or field) are
// drawn by the infTokenText service: the rich-text renderer in the
// programs, clsPlainTokenText (the device context's text output) where no
// rich text is wanted.
struct TokenText {
    QString text;
    QString fontName;
    double points = 8.0;
    bool bold = false;
    int32_t colour = 0;
};
} // namespace modGraphics

class infTokenText {
public:
    static constexpr const char* serviceName = "infTokenText";
    virtual ~infTokenText() = default;
    // Draws the text at (x, y) in the target's scale turned by the angle.
    virtual bool drawToken(clsDrawTarget* target, int32_t x, int32_t y, const modGraphics::TokenText& token,
                           int32_t angle) const = 0;
    // The width and height of the text in the target's units.
    virtual bool measureToken(clsDrawTarget* target, const modGraphics::TokenText& token, int32_t& width,
                              int32_t& height) const = 0;
};

// Plain text through the target's device context.
class clsPlainTokenText : public infTokenText {
public:
    bool drawToken(clsDrawTarget* target, int32_t x, int32_t y, const modGraphics::TokenText& token,
                   int32_t angle) const override;
    bool measureToken(clsDrawTarget* target, const modGraphics::TokenText& token, int32_t& width,
                      int32_t& height) const override;
};

namespace modGraphics {

// A rectangle (kind 1, with its corner sizes) or an ellipse (kind 2, with
// its arc angles, direction and inner radius percentage) in the target's
// scale.
struct ShapeSpec {
    enum Kind : int32_t { Rectangle = 1, Ellipse = 2 };
    int32_t kind = Rectangle;
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 1;
    int32_t height = 1;
    int32_t cornerWidth = 0;
    int32_t cornerHeight = 0;
    int32_t startAngle = 0;
    int32_t endAngle = 360;
    int32_t arcDirection = 0;
    double innerRadiusPercentage = 0.0;
};
// The shape's region in the target's device pixels: the rounded rectangle;
// the ellipse, cut to the wedge between its angles when they differ, less
// the inner ellipse of a ring.
clsRegion getShapeRegionInPixels(const clsScaleSurface* target, const ShapeSpec& shape);

} // namespace modGraphics
