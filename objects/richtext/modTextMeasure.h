#pragma once
// Fonts and measurements of rich text on a device, cached per font, size,
// style and width scaling: a text's width is read from the cached font's
// metrics instead of building the font again for every piece, and the
// metrics of a font are taken once. The widths are those the device
// context's text output draws with (the same font built from the same
// logical font), so what is measured is what is drawn.
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiTypes.h"
#include "platform/rtf/rtfDocument.h"

#include <QString>

namespace modTextMeasure {

// The logical font of a character format on a device of the given
// vertical resolution: height -round(max(1, S x dpi / 72)) with S the size
// rounded to whole points, weight 700 bold / 400, italic and underline,
// the format's character set, output precision 4, clip precision 16.
gdi::LogFont logFontOf(const rtf::CharFormat& format, double dpiY);

// Metrics of the logical font in device pixels (cached).
gdi::TextMetric metrics(const gdi::LogFont& font);
// The extent in pixels of a text in the font rebuilt from its metrics with
// the width scaling, as the device's text extent gives it; an empty text
// measures 0 wide and as high as "gM".
gdi::Size extent(const gdi::LogFont& font, double widthScaling, const QString& text);

// The logical font to draw a text with: the font extent() measures with,
// turned by the angle (degrees), given by its em height so the device
// builds it without searching for a cell height.
gdi::LogFont drawingFont(const gdi::LogFont& font, double widthScaling, double angle);

} // namespace modTextMeasure
