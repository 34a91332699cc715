#pragma once
// Thin drawing calls on a device context in device pixels. Each call makes
// the pen, brush or font it needs, draws, and puts back what it changed on
// the device context (gdiTextOut leaves its text colour). A null device
// context makes the drawing call fail (False) without a report. Regions
// are in device pixels; no region (nullptr or an invalid one) is the
// handle 0 and paints nothing. The region stays the caller's. Every region
// fill and frame of the program goes through these two calls.
#include "graphics/clsRegion.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/gdi/gdiTypes.h"

#include <QString>
#include <QVector>
#include <cstdint>

namespace modGDI {

// Pen style 0..6 (solid, dash, dot, dash-dot, dash-dot-dot, invisible,
// inside frame); end cap 0 round, 256 square, 512 flat. Another style or
// cap makes no pen: False.
bool gdiDrawLine(gdi::Surface* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle,
                 int32_t penWidth, gdi::ColorRef color, int32_t endCap);
bool gdiRoundRect(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  int32_t cornerWidth, int32_t cornerHeight);
// hatched: a hatch brush of hatchStyle 0..5 (another style makes no brush:
// False); otherwise a solid brush and the style is ignored.
bool gdiFillRegion(gdi::Surface* dc, const clsRegion* region, bool hatched, int32_t hatchStyle,
                   gdi::ColorRef color);
bool gdiFrameRegion(gdi::Surface* dc, const clsRegion* region, bool hatched, int32_t hatchStyle,
                    gdi::ColorRef color, int32_t frameWidth, int32_t frameHeight);
bool gdiEllipse(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom);
bool gdiArc(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
            int32_t yStart, int32_t xEnd, int32_t yEnd);
bool gdiRectangle(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom);

gdi::TextMetric gdiGetTextMetrics(gdi::Surface* dc, const gdi::LogFont& font);
// An empty text measures 0 wide and the height of "gM".
gdi::Size gdiGetTextExtent(gdi::Surface* dc, const gdi::LogFont& font, double widthScale,
                           const QString& text);
// hAlign + vAlign are text alignment flags; background mode 1 transparent,
// 2 opaque; justification is extra pixels spread over the blanks.
bool gdiTextOut(gdi::Surface* dc, const gdi::LogFont& font, int32_t x, int32_t y, int32_t hAlign,
                int32_t vAlign, const QString& text, double angleDegrees, double charSpacing,
                double widthScale, int32_t backgroundMode, gdi::ColorRef color, double justification);
// advances: one per character in pixels, element 0 for the first.
bool gdiExtTextOut(gdi::Surface* dc, const gdi::LogFont& font, int32_t x, int32_t y, int32_t hAlign,
                   int32_t vAlign, const QString& text, double angleDegrees, double widthScale,
                   int32_t backgroundMode, gdi::ColorRef color, const QVector<int32_t>& advances);

// Counts beyond the arrays' sizes are limited to them; empty arrays are an
// error (reported) and answer False.
bool gdiGradientFillRect(gdi::Surface* dc, const QVector<gdi::TriVertex>& vertices, int32_t vertexCount,
                         const QVector<gdi::GradientRect>& rects, int32_t rectCount, int32_t fillMode);
bool gdiGradientFillTri(gdi::Surface* dc, const QVector<gdi::TriVertex>& vertices, int32_t vertexCount,
                        const QVector<gdi::GradientTriangle>& triangles, int32_t triangleCount,
                        int32_t fillMode);

} // namespace modGDI
