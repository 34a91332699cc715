/*
 * Draws short texts in 8 point Arial, either from a point at a given angle or centred in a box and
 * turned to the nearest quarter. The public functions build a TokenText and hand it to the
 * infTokenText service; clsPlainTokenText does the plain drawing and measuring through the device
 * context, putting back the state it changes. Positions stay in the target's scale until the text
 * is output. A box text is measured before it is placed, since centring needs its size.
 */
#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/geoLong.h"
#include "graphics/modGeometryErrors.h"
#include "graphics/modGraphics.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modServices.h"

#include <cmath>

namespace modGraphics {

namespace {

constexpr int32_t kTokenBoxFill = 0x80FF80; // light green

gdi::LogFont tokenFont(const clsDrawTarget* target, const TokenText& token, int32_t angle)
{
    gdi::LogFont lf;
    lf.faceName = token.fontName;
    // A negative height asks for the character height rather than the cell height, as in GDI. At
    // 96 dpi, 8 points are 10.67 pixels, so the height is -11.
    lf.height = -static_cast<int32_t>(rt::roundHalfEven(token.points * target->dpiY() / 72.0));
    lf.weight = token.bold ? 700 : 400;
    // Counted in tenths of a degree, so 90 becomes 900. The orientation is kept equal so that the
    // letters turn with their baseline.
    lf.escapement = angle * 10;
    lf.orientation = lf.escapement;
    return lf;
}

// Plain text through the device context: its background mode follows the
// target's FontTransparent.
bool drawPlainToken(clsDrawTarget* target, int32_t x, int32_t y, const TokenText& token, int32_t angle)
{
    gdi::Surface* dc = target->hdc();
    const gdi::LogFont keptFont = dc->selectFont(tokenFont(target, token, angle));
    const gdi::ColorRef keptColour = dc->setTextColor(static_cast<gdi::ColorRef>(token.colour));
    // The point given is the text's own top left corner, also when turned; the placements in
    // kvqDrawTokenBox count on that.
    const int32_t keptAlign = dc->setTextAlign(gdi::taLeft | gdi::taTop);
    const bool drawn = dc->textOut(modMeasurements::getPixelX(target, x), modMeasurements::getPixelY(target, y),
                                   token.text);
    dc->setTextAlign(keptAlign);
    dc->setTextColor(keptColour);
    dc->selectFont(keptFont);
    return drawn;
}

bool measurePlainToken(clsDrawTarget* target, const TokenText& token, int32_t& width, int32_t& height)
{
    gdi::Surface* dc = target->hdc();
    // Measured at angle 0, so the width runs along the baseline whatever angle the text is drawn
    // at later.
    const gdi::LogFont kept = dc->selectFont(tokenFont(target, token, 0));
    const gdi::Size size = dc->textExtent(token.text);
    dc->selectFont(kept);
    const auto w = geoLong::round(target->scaleX(size.cx, clsScaleSurface::smPixels, target->scaleMode()));
    const auto h = geoLong::round(target->scaleY(size.cy, clsScaleSurface::smPixels, target->scaleMode()));
    // A size that does not fit leaves both outputs as the caller set them.
    if (!w || !h)
        return false;
    width = *w;
    height = *h;
    return true;
}

TokenText makeToken(const QString& text, int32_t colour, bool bold)
{
    TokenText t;
    t.text = text;
    t.fontName = QStringLiteral("Arial");
    t.points = 8.0;
    t.bold = bold;
    t.colour = colour;
    return t;
}

bool drawToken(clsDrawTarget* target, int32_t x, int32_t y, const TokenText& token, int32_t angle)
{
    // With no service to be had nothing is drawn and the answer is false.
    const auto* text = modServices::Service<infTokenText>::get("modGraphics.kvqDrawTokenStr");
    return text && text->drawToken(target, x, y, token, angle);
}

bool measureToken(clsDrawTarget* target, const TokenText& token, int32_t& width, int32_t& height)
{
    const auto* text = modServices::Service<infTokenText>::get("modGraphics.kvqDrawTokenBox");
    return text && text->measureToken(target, token, width, height);
}

} // namespace

int32_t getTokenQuadrant(double angle)
{
    // Adding 45 centres the quarters on the axes: 44 gives 89 and quadrant 0, 45 gives 90 and
    // quadrant 1, -50 gives -5, then 355 and quadrant 3.
    const double rounded = rt::roundHalfEven(angle + 45.0);
    // An infinite or NaN angle would make the integer cast below undefined, so it counts as
    // upright.
    if (!std::isfinite(rounded))
        return 0;
    // The remainder keeps the sign of the angle; a negative one counts from
    // the full turn below it, so -180 is 180 and -90 is 270.
    double r = std::fmod(rounded, 360.0);
    if (r < 0.0)
        r += 360.0;
    return static_cast<int32_t>(r) / 90;
}

void kvqDrawTokenStr(clsDrawTarget* target, int32_t x, int32_t y, double angle, const QString& text,
                     int32_t colour)
{
    const auto whole = geoLong::round(angle);
    if (!target || !whole) {
        modGeometryErrors::report(QStringLiteral("kvqDrawTokenStr"), target ? rt::errOverflow : rt::errObjectNotSet);
        return;
    }
    drawToken(target, x, y, makeToken(text, colour, false), *whole);
}

void kvqDrawTokenBox(clsDrawTarget* target, const clsBoundingBox* box, double angle, const QString& text,
                     int32_t colour, bool fillBox)
{
    if (!target || !box) {
        modGeometryErrors::report(QStringLiteral("kvqDrawTokenBox"), rt::errObjectNotSet);
        return;
    }
    // An unfilled box has the text paint its own background instead, which needs FontTransparent
    // off while drawing; the caller's setting is kept for the end.
    const bool keptTransparent = target->fontTransparent();
    if (fillBox)
        kvqRectangle(target, box->getXMin(), box->getYMin(), box->getXMax(), box->getYMax(), 0, 1, 0, 0,
                     kTokenBoxFill);
    else
        target->setFontTransparent(false);

    const TokenText token = makeToken(text, colour, true);
    // If there is no service to measure with, these stay 0 and the text starts at the middle of
    // the box.
    int32_t tw = 0, th = 0;
    measureToken(target, token, tw, th);
    const double w = box->getWidth(), h = box->getHeight();
    const double xMin = box->getXMin(), yMin = box->getYMin(), xMax = box->getXMax(), yMax = box->getYMax();
    double x = 0.0, y = 0.0;
    int32_t textAngle = 0;
    // Finds where the turned text's top left corner goes; for 90 and 270 the text's width lies
    // along the box's height. With xMin 0, yMax 40, w 100, h 40, tw 30 and th 10, case 1 starts at
    // (45, 35) and runs up to y 5.
    switch (getTokenQuadrant(angle)) {
    case 1: x = xMin + (w - th) / 2; y = yMax - (h - tw) / 2; textAngle = 90; break;
    case 2: x = xMax - (w - tw) / 2; y = yMax - (h - th) / 2; textAngle = 180; break;
    case 3: x = xMax - (w - th) / 2; y = yMin + (h - tw) / 2; textAngle = 270; break;
    default: x = xMin + (w - tw) / 2; y = yMin + (h - th) / 2; break;
    }
    const auto wholeX = geoLong::round(x), wholeY = geoLong::round(y);
    // A failure is reported without returning, so that the transparency is still put back below.
    if (wholeX && wholeY)
        drawToken(target, *wholeX, *wholeY, token, textAngle);
    else
        modGeometryErrors::report(QStringLiteral("kvqDrawTokenBox"), rt::errOverflow);

    if (!fillBox)
        target->setFontTransparent(keptTransparent);
}

} // namespace modGraphics

bool clsPlainTokenText::drawToken(clsDrawTarget* target, int32_t x, int32_t y, const modGraphics::TokenText& token,
                                  int32_t angle) const
{
    // The target is tested here because drawPlainToken uses it unchecked.
    return target && modGraphics::drawPlainToken(target, x, y, token, angle);
}

bool clsPlainTokenText::measureToken(clsDrawTarget* target, const modGraphics::TokenText& token, int32_t& width,
                                     int32_t& height) const
{
    return target && modGraphics::measurePlainToken(target, token, width, height);
}
