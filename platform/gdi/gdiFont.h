#pragma once
// Logical fonts to Qt fonts. The common Windows faces map to their
// metric-compatible Liberation faces so stored designs keep their text
// widths. A font is built at a whole-pixel em size (as the font mapper of
// the original did) and carries a horizontal scale for a wanted average
// character width.
#include "platform/gdi/gdiTypes.h"

#include <QFont>
#include <QString>

namespace gdi {

// "Arial" -> "Liberation Sans", "Times New Roman" -> "Liberation Serif",
// "Courier New" -> "Liberation Mono" (any letter case); an empty name gives
// "Liberation Sans"; other names are kept.
QString mapFaceName(const QString& faceName);

struct FontSpec {
    QFont font;
    double xScale = 1.0;    // horizontal scale applied when drawing and measuring
    double angleDegrees = 0.0; // counter-clockwise
    int32_t emPixels = 12;
};

FontSpec makeFont(const LogFont& lf);

// Metrics of a logical font in device pixels.
TextMetric textMetrics(const LogFont& lf);

} // namespace gdi
