#pragma once
// The one place where a barcode's readable text meets the font renderer:
// plain one-line text in the barcode's font on the draw surface, measured
// and drawn in device pixels. Rich-text drawing can later take over behind
// these functions without touching the symbologies.
#include "platform/gdi/gdiTypes.h"

#include <QString>
#include <cstdint>

class clsDrawTarget;

namespace modBarcodeText {

// The height of the sample text "gM" in the font, in mils (thousandths of
// an inch); 0 when it cannot be measured.
int32_t sampleTextHeightMils(const QString& fontName, double points);
// The width of the text in the target's device pixels.
int32_t textWidthPixels(clsDrawTarget* target, const QString& fontName, double points, const QString& text);
// Draws the text with its top-left corner at (x, y) in device pixels,
// turned counter-clockwise by angle degrees about that corner.
bool drawTextPixels(clsDrawTarget* target, int32_t x, int32_t y, const QString& text, const QString& fontName,
                    double points, gdi::ColorRef colour, int32_t angle);
// With the shortcuts on (the default), plain Latin-1 texts are laid out
// from the shapes of their characters and character pairs, and drawn by
// copying each glyph's pixels kept for the colour under it. Off, every
// text is laid out and painted by the painter's own text engine.
void setShortcuts(bool on);

} // namespace modBarcodeText
