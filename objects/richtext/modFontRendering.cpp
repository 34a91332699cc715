/*
 * Sends each request for drawing or measuring rich text to modMTF when the formatting is mixed and
 * to modSTF when it is uniform, so the layouts need not know the difference. It also measures
 * single strings in a given font and computes where the corners of a text rectangle go when it is
 * turned. The functions keep no state between calls; results come back as return values or through
 * reference parameters.
 */
#include "objects/richtext/modFontRendering.h"

#include "objects/richtext/clsRTFCtrlPts.h"
#include "objects/richtext/modMTF.h"
#include "objects/richtext/modSTF.h"
#include "objects/richtext/modTextMeasure.h"
#include "platform/runtime/rtVariant.h"

#include <cmath>

namespace modFontRendering {

namespace {

// Rounds ties to even; NaN, infinity and values beyond the int32_t range become 0.
int32_t roundToInt(double v)
{
    const double r = rt::roundHalfEven(v);
    if (!std::isfinite(r) || r > 2147483647.0 || r < -2147483648.0)
        return 0;
    return static_cast<int32_t>(r);
}

} // namespace

bool drawRichText(clsDrawTarget* device, int32_t x, int32_t y, const rtf::Document& text, int32_t angle,
                  double spacing, double widthScaling)
{
    if (text.hasMixedFormatting())
        return modMTF::drawMultiFormatText(device, x, y, text, angle, spacing, widthScaling);
    return modSTF::drawSingleFormatText(device, x, y, text, angle, spacing, widthScaling);
}

bool measureRichText(clsDrawTarget* device, const rtf::Document& text, double spacing, double widthScaling,
                     int32_t& width, int32_t& height)
{
    // This has to be the same test as in drawRichText, so that the size comes from the module that
    // will draw the text.
    if (text.hasMixedFormatting())
        return modMTF::measureMultiFormatText(device, text, spacing, widthScaling, width, height);
    return modSTF::measureSingleFormatText(device, text, spacing, widthScaling, width, height);
}

TextDrawResult drawRichTextInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width, int32_t height,
                                 const rtf::Document& text, int32_t angle, double spacing, double widthScaling,
                                 bool wordWrap, NotFitMarker marker)
{
    if (text.hasMixedFormatting())
        return modMTF::drawMultiFormatTextInBox(device, x, y, width, height, text, angle, spacing, widthScaling,
                                                wordWrap, marker);
    return modSTF::drawSingleFormatTextInBox(device, x, y, width, height, text, angle, spacing, widthScaling,
                                             wordWrap, marker);
}

TextDrawResult drawRichTextOnArc(clsDrawTarget* device, const rtf::Document& text, int32_t centreX, int32_t centreY,
                                 int32_t radiusX, int32_t radiusY, int32_t startAngle, int32_t direction,
                                 double spacing, NotFitMarker marker)
{
    // Text on an arc goes to modMTF whether its formatting is mixed or not.
    return modMTF::drawTextOnArc(device, text, centreX, centreY, radiusX, radiusY, startAngle, direction, spacing,
                                 marker);
}

double getTextWidth(clsDrawTarget* device, const rtf::CharFormat& font, const QString& text)
{
    if (!device)
        return 0.0;
    return modSTF::getLineWidth(device, getLogFontFromFont(font, device), 0, 0.0, 1.0, text);
}

double getTextHeight(clsDrawTarget* device, const rtf::CharFormat& font, const QString& text)
{
    if (!device)
        return 0.0;
    // Empty text is measured as "gM", a letter with a descender and a capital, so that an empty
    // line still has a height.
    return modSTF::getExtentHeight(device, getLogFontFromFont(font, device),
                                   text.isEmpty() ? QStringLiteral("gM") : text);
}

gdi::LogFont getLogFontFromFont(const rtf::CharFormat& font, const clsDrawTarget* device)
{
    // Without a device the font is sized for 96 dots per inch.
    return modTextMeasure::logFontOf(font, device ? device->dpiY() : 96.0);
}

void computeRotatedCorners(const clsPreciseRect& rectangle, double angle, clsRTFCtrlPts& corners)
{
    // The angle is reduced to whole degrees below a full turn and keeps its sign: 725 becomes 5
    // and -450 becomes -90.
    const double whole = std::fmod(rt::roundHalfEven(angle), 360.0);
    // Y grows downwards, so the sign is reversed to make positive angles turn counterclockwise on
    // screen.
    const double theta = whole * -1.0 * 3.14159265358979 / 180.0;
    const double left = rectangle.getLeft();
    const double top = rectangle.getTop();
    const double right = rectangle.getRight();
    const double bottom = rectangle.getBottom();
    const double cx = (left + right) / 2.0;
    const double cy = (top + bottom) / 2.0;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    // Turns one corner about the rectangle's centre. The offset from the centre is rounded before
    // and after turning, and the sum once more, so the order of these steps decides the stored
    // corners. A side from 0 to 5 has its centre at 2.5; at angle 0 its offsets round to -2 and 2,
    // and its ends come out at 0 and 4.
    auto corner = [&](double px, double py, int32_t& outX, int32_t& outY) {
        const float ox = static_cast<float>(roundToInt(px - cx));
        const float oy = static_cast<float>(roundToInt(py - cy));
        const int32_t rx = roundToInt(ox * c - oy * s);
        const int32_t ry = roundToInt(ox * s + oy * c);
        outX = roundToInt(rx + cx);
        outY = roundToInt(ry + cy);
    };
    int32_t x = 0;
    int32_t y = 0;
    // The corners are named by their place in the unturned rectangle, clockwise from the top left.
    // The order matters: straight text is drawn from P1, and its reference points pair
    // neighbouring corners as edges.
    corner(left, top, x, y);
    corners.setP1(x, y);
    corner(right, top, x, y);
    corners.setP2(x, y);
    corner(right, bottom, x, y);
    corners.setP3(x, y);
    corner(left, bottom, x, y);
    corners.setP4(x, y);
}

} // namespace modFontRendering
