#include "graphics/modGDI.h"

#include "platform/gdi/gdiFont.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace modGDI {

namespace {

bool validPenStyle(int32_t style)
{
    return style >= gdi::psSolid && style <= gdi::psInsideFrame;
}

bool validEndCap(int32_t cap)
{
    return cap == gdi::capRound || cap == gdi::capSquare || cap == gdi::capFlat;
}

std::optional<gdi::Brush> makeBrush(bool hatched, int32_t hatchStyle, gdi::ColorRef color)
{
    gdi::Brush b;
    b.color = color;
    if (hatched) {
        if (hatchStyle < gdi::hsHorizontal || hatchStyle > gdi::hsDiagonalCross)
            return std::nullopt;
        b.kind = gdi::Brush::Hatched;
        b.hatch = hatchStyle;
    } else {
        b.kind = gdi::Brush::Solid;
    }
    return b;
}

// A Double to a 32-bit whole number, halves to even; nullopt on overflow.
std::optional<int32_t> toLong(double v) { return rt::toInt32(v); }

// The font the text calls build: the logical font's cell height and
// weight, its average width times the width scale, turned by the angle.
std::optional<gdi::LogFont> buildFont(gdi::Surface* dc, const gdi::LogFont& font, double widthScale,
                                      double angleDegrees)
{
    const gdi::TextMetric tm = gdiGetTextMetrics(dc, font);
    const auto width = toLong(tm.aveCharWidth * widthScale);
    const auto escapement = toLong(angleDegrees * 10.0);
    if (!width || !escapement)
        return std::nullopt;
    gdi::LogFont lf;
    lf.height = tm.height;
    lf.width = *width;
    lf.escapement = *escapement;
    lf.orientation = *escapement;
    lf.weight = tm.weight;
    lf.italic = tm.italic;
    lf.underline = tm.underlined;
    lf.strikeOut = tm.struckOut;
    lf.charSet = tm.charSet;
    lf.outPrecision = 4;
    lf.clipPrecision = 16;
    lf.quality = 0;
    lf.pitchAndFamily = tm.pitchAndFamily;
    lf.faceName = font.faceName;
    return lf;
}

int32_t countBlanks(const QString& text)
{
    return static_cast<int32_t>(text.count(QLatin1Char(' ')));
}

bool reportFailure(const char* location, int32_t number)
{
    rt::raise(number);
    modCLShare::reportError(QString::fromLatin1(location), number);
    return false;
}

} // namespace

bool gdiDrawLine(gdi::Surface* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t penStyle,
                 int32_t penWidth, gdi::ColorRef color, int32_t endCap)
{
    if (!dc || !dc->isActive() || !validPenStyle(penStyle) || !validEndCap(endCap))
        return false;
    const gdi::Pen kept = dc->selectPen({penStyle, std::max(penWidth, 1), color, endCap});
    dc->strokeLine(x1, y1, x2, y2);
    dc->selectPen(kept);
    return true;
}

bool gdiRoundRect(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  int32_t cornerWidth, int32_t cornerHeight)
{
    return dc && dc->roundRect(left, top, right, bottom, cornerWidth, cornerHeight);
}

bool gdiFillRegion(gdi::Surface* dc, const clsRegion* region, bool hatched, int32_t hatchStyle,
                   gdi::ColorRef color)
{
    const auto brush = makeBrush(hatched, hatchStyle, color);
    if (!dc || !brush)
        return false;
    if (region && region->isValid())
        dc->fillPath(region->path(), *brush);
    return true;
}

bool gdiFrameRegion(gdi::Surface* dc, const clsRegion* region, bool hatched, int32_t hatchStyle,
                    gdi::ColorRef color, int32_t frameWidth, int32_t frameHeight)
{
    const auto brush = makeBrush(hatched, hatchStyle, color);
    if (!dc || !brush)
        return false;
    if (region && region->isValid())
        dc->framePath(region->path(), *brush, frameWidth, frameHeight);
    return true;
}

bool gdiEllipse(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return dc && dc->ellipse(left, top, right, bottom);
}

bool gdiArc(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t xStart,
            int32_t yStart, int32_t xEnd, int32_t yEnd)
{
    return dc && dc->arc(left, top, right, bottom, xStart, yStart, xEnd, yEnd);
}

bool gdiRectangle(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return dc && dc->rectangle(left, top, right, bottom);
}

gdi::TextMetric gdiGetTextMetrics(gdi::Surface* dc, const gdi::LogFont& font)
{
    if (!dc)
        return {};
    return gdi::textMetrics(font);
}

gdi::Size gdiGetTextExtent(gdi::Surface* dc, const gdi::LogFont& font, double widthScale, const QString& text)
{
    gdi::Size size;
    if (!dc)
        return size;
    const auto built = buildFont(dc, font, widthScale, 0.0);
    if (!built) {
        rt::clearError();
        return size;
    }
    const gdi::LogFont kept = dc->selectFont(*built);
    if (text.isEmpty()) {
        size = dc->textExtent(QStringLiteral("gM"));
        size.cx = 0;
    } else {
        size = dc->textExtent(text);
    }
    dc->selectFont(kept);
    return size;
}

bool gdiTextOut(gdi::Surface* dc, const gdi::LogFont& font, int32_t x, int32_t y, int32_t hAlign,
                int32_t vAlign, const QString& text, double angleDegrees, double charSpacing,
                double widthScale, int32_t backgroundMode, gdi::ColorRef color, double justification)
{
    if (!dc)
        return false;
    const auto justify = toLong(justification);
    const auto extra = toLong(charSpacing);
    const auto built = buildFont(dc, font, widthScale, angleDegrees);
    if (!justify || !extra || !built) {
        rt::clearError();
        return false;
    }
    dc->setTextJustification(*justify, countBlanks(text));
    const int32_t keptExtra = dc->setTextCharacterExtra(*extra);
    const gdi::LogFont keptFont = dc->selectFont(*built);
    const int32_t keptMode = dc->setBackgroundMode(backgroundMode);
    const int32_t keptAlign = dc->setTextAlign(hAlign + vAlign);
    dc->setTextColor(color);
    dc->textOut(x, y, text);
    dc->setTextAlign(keptAlign);
    if (keptMode != 0)
        dc->setBackgroundMode(keptMode);
    dc->selectFont(keptFont);
    dc->setTextCharacterExtra(keptExtra);
    dc->setTextJustification(0, 1);
    return true;
}

bool gdiExtTextOut(gdi::Surface* dc, const gdi::LogFont& font, int32_t x, int32_t y, int32_t hAlign,
                   int32_t vAlign, const QString& text, double angleDegrees, double widthScale,
                   int32_t backgroundMode, gdi::ColorRef color, const QVector<int32_t>& advances)
{
    if (!dc)
        return false;
    const auto built = buildFont(dc, font, widthScale, angleDegrees);
    if (!built || advances.isEmpty()) {
        rt::clearError();
        return false;
    }
    const gdi::LogFont keptFont = dc->selectFont(*built);
    const int32_t keptMode = dc->setBackgroundMode(backgroundMode);
    const int32_t keptAlign = dc->setTextAlign(hAlign + vAlign);
    dc->setTextColor(color);
    dc->extTextOut(x, y, text, advances);
    dc->setTextAlign(keptAlign);
    if (keptMode != 0)
        dc->setBackgroundMode(keptMode);
    dc->selectFont(keptFont);
    return true;
}

bool gdiGradientFillRect(gdi::Surface* dc, const QVector<gdi::TriVertex>& vertices, int32_t vertexCount,
                         const QVector<gdi::GradientRect>& rects, int32_t rectCount, int32_t fillMode)
{
    if (vertices.isEmpty() || rects.isEmpty())
        return reportFailure("gdiGradientFillRect", rt::errSubscript);
    if (!dc || (fillMode != gdi::gradientRectH && fillMode != gdi::gradientRectV))
        return false;
    const size_t nv = static_cast<size_t>(std::clamp<qsizetype>(vertexCount, 0, vertices.size()));
    const size_t nr = static_cast<size_t>(std::clamp<qsizetype>(rectCount, 0, rects.size()));
    return dc->gradientFillRects(vertices.constData(), nv, rects.constData(), nr,
                                 fillMode == gdi::gradientRectV);
}

bool gdiGradientFillTri(gdi::Surface* dc, const QVector<gdi::TriVertex>& vertices, int32_t vertexCount,
                        const QVector<gdi::GradientTriangle>& triangles, int32_t triangleCount,
                        int32_t fillMode)
{
    if (vertices.isEmpty() || triangles.isEmpty())
        return reportFailure("gdiGradientFillTri", rt::errSubscript);
    if (!dc || fillMode != gdi::gradientTriangle)
        return false;
    const size_t nv = static_cast<size_t>(std::clamp<qsizetype>(vertexCount, 0, vertices.size()));
    const size_t nt = static_cast<size_t>(std::clamp<qsizetype>(triangleCount, 0, triangles.size()));
    return dc->gradientFillTriangles(vertices.constData(), nv, triangles.constData(), nt);
}

} // namespace modGDI
