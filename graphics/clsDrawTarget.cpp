#include "graphics/clsDrawTarget.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawTargetTables.h"
#include "platform/runtime/rtVariant.h"

#include <QPrinter>
#include <algorithm>

clsDrawTarget::clsDrawTarget(QImage* image) : clsDrawTarget(std::make_unique<gdi::Surface>(image)) {}

clsDrawTarget::clsDrawTarget(QPrinter* printer) : clsDrawTarget(std::make_unique<gdi::Surface>(printer)) {}

clsDrawTarget::clsDrawTarget(gdi::PdfPages* pages) : clsDrawTarget(std::make_unique<gdi::Surface>(pages)) {}

clsDrawTarget::clsDrawTarget(std::unique_ptr<gdi::Surface> dc)
    : clsScaleSurface(dc->widthPixels(), dc->heightPixels(), dc->dpiX(), dc->dpiY()), m_dc(std::move(dc))
{
    setScaleMode(smInches);
    modMeasurements::setScaleToMils(this);
    setFontTransparent(m_fontTransparent);
    setBackColor(m_backColor);
    selectPen();
    selectBrush();
    selectFont();
}

void clsDrawTarget::setDrawStyle(int32_t style)
{
    m_drawStyle = style;
    selectPen();
}

void clsDrawTarget::setDrawWidth(int32_t pixels)
{
    m_drawWidth = std::max(pixels, 1);
    selectPen();
}

void clsDrawTarget::setForeColor(gdi::ColorRef c)
{
    m_foreColor = c;
    selectPen();
}

void clsDrawTarget::setFillStyle(int32_t style)
{
    if (style < fsSolid || style > fsDiagonalCross)
        return;
    m_fillStyle = style;
    selectBrush();
}

void clsDrawTarget::setFillColor(gdi::ColorRef c)
{
    m_fillColor = c;
    selectBrush();
}

void clsDrawTarget::setFontTransparent(bool transparent)
{
    m_fontTransparent = transparent;
    m_dc->setBackgroundMode(transparent ? gdi::bkTransparent : gdi::bkOpaque);
}

void clsDrawTarget::setBackColor(gdi::ColorRef c)
{
    m_backColor = c;
    m_dc->setBackgroundColor(c);
}

void clsDrawTarget::setFontName(const QString& name)
{
    m_fontName = name;
    selectFont();
}

void clsDrawTarget::setFontSize(double points)
{
    if (points > 0.0)
        m_fontSize = points;
    selectFont();
}

void clsDrawTarget::setFontBold(bool on)
{
    m_bold = on;
    selectFont();
}

void clsDrawTarget::setFontItalic(bool on)
{
    m_italic = on;
    selectFont();
}

void clsDrawTarget::setFontUnderline(bool on)
{
    m_underline = on;
    selectFont();
}

void clsDrawTarget::setFontStrikethru(bool on)
{
    m_strike = on;
    selectFont();
}

void clsDrawTarget::selectPen()
{
    m_dc->selectPen({m_drawStyle, m_drawWidth, m_foreColor, gdi::capRound});
    m_dc->setTextColor(m_foreColor);
}

void clsDrawTarget::selectBrush()
{
    gdi::Brush b;
    b.color = m_fillColor;
    if (m_fillStyle == fsSolid) {
        b.kind = gdi::Brush::Solid;
    } else if (m_fillStyle == fsTransparent) {
        b.kind = gdi::Brush::Null;
    } else {
        b.kind = gdi::Brush::Hatched;
        b.hatch = kFillStyleHatches[static_cast<size_t>(m_fillStyle - fsHorizontalLine)];
    }
    m_dc->selectBrush(b);
}

void clsDrawTarget::selectFont()
{
    gdi::LogFont lf;
    lf.faceName = m_fontName;
    lf.height = -static_cast<int32_t>(rt::roundHalfEven(m_fontSize * dpiY() / 72.0));
    lf.weight = m_bold ? 700 : 400;
    lf.italic = m_italic;
    lf.underline = m_underline;
    lf.strikeOut = m_strike;
    m_dc->selectFont(lf);
}

void clsDrawTarget::cls()
{
    m_dc->clear(m_backColor);
    m_currentX = 0.0;
    m_currentY = 0.0;
}

void clsDrawTarget::line(double x1, double y1, double x2, double y2, gdi::ColorRef color)
{
    const gdi::Pen kept = m_dc->selectPen({m_drawStyle, m_drawWidth, color, gdi::capRound});
    m_dc->strokeLine(modMeasurements::getPixelX(this, x1), modMeasurements::getPixelY(this, y1),
                     modMeasurements::getPixelX(this, x2), modMeasurements::getPixelY(this, y2));
    m_dc->selectPen(kept);
    m_currentX = x2;
    m_currentY = y2;
}
