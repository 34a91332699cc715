#pragma once
// The one entry through which rotated rich text reaches a drawing target.
// A text of one character format throughout goes to the single-format
// renderer (one font for the whole text), any other to the multi-format
// renderer (one font per run). Positions, sizes and spacing are in the
// target's user units (mils); angles in whole degrees counter-clockwise
// about the top-left corner of the unrotated block. widthScaling
// multiplies the font's average character width (1.0 = natural); spacing
// is added after every character.
#include "graphics/clsDrawTarget.h"
#include "graphics/clsPreciseRect.h"
#include "objects/richtext/richTextTypes.h"
#include "platform/gdi/gdiTypes.h"
#include "platform/rtf/rtfDocument.h"

class clsRTFCtrlPts;

namespace modFontRendering {

bool drawRichText(clsDrawTarget* device, int32_t x, int32_t y, const rtf::Document& text, int32_t angle,
                  double spacing, double widthScaling);
// The unrotated size of the block; False without a device.
bool measureRichText(clsDrawTarget* device, const rtf::Document& text, double spacing, double widthScaling,
                     int32_t& width, int32_t& height);
// The text wrapped into a box of width x height with its top-left corner
// at (x, y), turned about that corner.
TextDrawResult drawRichTextInBox(clsDrawTarget* device, int32_t x, int32_t y, int32_t width, int32_t height,
                                 const rtf::Document& text, int32_t angle, double spacing, double widthScaling,
                                 bool wordWrap, NotFitMarker marker);
// The circular pass (see modMTF::drawTextOnArc).
TextDrawResult drawRichTextOnArc(clsDrawTarget* device, const rtf::Document& text, int32_t centreX, int32_t centreY,
                                 int32_t radiusX, int32_t radiusY, int32_t startAngle, int32_t direction,
                                 double spacing, NotFitMarker marker);

// Width and height of a plain text in one format, for callers without rich
// text (barcode digits, grids); the height of an empty text is that of
// "gM"; 0 without a device.
double getTextWidth(clsDrawTarget* device, const rtf::CharFormat& font, const QString& text);
double getTextHeight(clsDrawTarget* device, const rtf::CharFormat& font, const QString& text);
// The logical font of a format on the device (height from its vertical
// resolution).
gdi::LogFont getLogFontFromFont(const rtf::CharFormat& font, const clsDrawTarget* device);

// The four corners of the rectangle turned by round(angle) modulo 360
// degrees counter-clockwise about its centre, each rounded half to even:
// P1 top-left, P2 top-right, P3 bottom-right, P4 bottom-left.
void computeRotatedCorners(const clsPreciseRect& rectangle, double angle, clsRTFCtrlPts& corners);

} // namespace modFontRendering
