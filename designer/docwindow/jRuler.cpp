/*
 * Draws a ruler in two layers: a cached pixmap with the ticks, numbers and unit name, and a thin
 * line for the pointer on top. The setters store a value and ask for a repaint; paintEvent
 * rebuilds the pixmap only when it is stale and copies the exposed part of it. milsAt and pixelAt
 * convert between document and ruler through the surface's zoom and margin, and the ticks, the
 * step and the marker all go through them, so they agree about where a mil lies.
 */
#include "designer/docwindow/jRuler.h"

#include "core/helpers/modMeasurements.h"
#include "designer/docwindow/modRulers.h"
#include "designer/surface/jDesignSurface.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QLocale>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

jRuler::jRuler(Qt::Orientation orientation, jDesignSurface* surface, QWidget* parent)
    : QWidget(parent), m_orientation(orientation), m_surface(surface)
{
    setObjectName(orientation == Qt::Horizontal ? QStringLiteral("picRuler") : QStringLiteral("picRulerV"));
    // Every paint covers its area with the graduation's pixmap (opaque, of
    // the ruler's size), so nothing needs painting beneath it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (orientation == Qt::Horizontal)
        setFixedHeight(kDepth);
    else
        setFixedWidth(kDepth);
}

QSize jRuler::sizeHint() const { return m_orientation == Qt::Horizontal ? QSize(100, kDepth) : QSize(kDepth, 100); }

void jRuler::setDisplayUnit(int32_t unit)
{
    m_unit = unit;
    m_graduationValid = false;
    update();
}

void jRuler::setOffset(int pixels)
{
    m_offset = pixels;
    m_graduationValid = false;
    update();
}

// Three pixels centred on the one the marker line covers, across the whole depth. It takes the
// same floor of pixelAt as paintEvent; if the two differed, parts of an old line could stay on
// screen.
QRect jRuler::markerStrip(int32_t mils) const
{
    const int p = static_cast<int>(std::floor(pixelAt(mils)));
    return m_orientation == Qt::Horizontal ? QRect(p - 1, 0, 3, height()) : QRect(0, p - 1, width(), 3);
}

void jRuler::setMarker(int32_t mils)
{
    if (mils == m_marker)
        return;
    // The old strip has to be worked out before m_marker changes, since both places need
    // repainting: the old one to restore the graduation, the new one to show the line.
    const QRect before = markerStrip(m_marker);
    m_marker = mils;
    update(before);
    update(markerStrip(m_marker));
}

int jRuler::length() const { return m_orientation == Qt::Horizontal ? width() : height(); }

// The inverse of pixelAt. At 0.1 pixels per mil, a margin of 500 mils and an offset of 20, mil
// 1000 lies at (1000 + 500) * 0.1 - 20 = 130, and pixel 130 gives 150 / 0.1 - 500 = 1000 again.
double jRuler::milsAt(double pixel) const
{
    return (pixel + m_offset) / m_surface->pixelsPerMil() - m_surface->marginMils();
}

double jRuler::pixelAt(double mils) const
{
    return (mils + m_surface->marginMils()) * m_surface->pixelsPerMil() - m_offset;
}

double jRuler::majorStepUnits() const
{
    // Margin and offset cancel out in this difference, so scrolling never changes the step; zoom,
    // ruler length and unit do.
    const double visibleMils = milsAt(length()) - milsAt(0);
    const double visible = modMeasurements::convertFromMils(visibleMils, m_unit);
    return std::round(modRulers::computeRulerStep(visible, modMeasurements::getRulerStepFactor(m_unit)) * 1e4) / 1e4;
}

double jRuler::majorStepMils() const
{
    return std::round(modMeasurements::convertToMils(m_unit, majorStepUnits()) * 1e4) / 1e4;
}

void jRuler::renderGraduation()
{
    m_graduation = QPixmap(size().expandedTo(QSize(1, 1)));
    // The zoom is remembered because no setter reports its change; paintEvent compares it with the
    // surface's current one.
    m_graduationScale = m_surface->pixelsPerMil();
    m_graduationValid = true;
    QPainter painter(&m_graduation);
    painter.fillRect(m_graduation.rect(), palette().window());
    const int32_t n = std::max(1, modMeasurements::getRulerDivisions(m_unit));
    const double major = majorStepMils();
    const double unitStep = majorStepUnits();
    // A step of zero, or one that is not a number, would make the tick index below meaningless.
    // The ruler then stays a plain background, still marked valid.
    if (!(major > 0))
        return;
    const double tick = major / n;
    const bool horizontal = m_orientation == Qt::Horizontal;
    const double depth = horizontal ? height() : width();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7);
    painter.setFont(font);
    painter.setPen(palette().windowText().color());
    // The horizontal ruler names its unit at its top right corner. Its
    // letters are placed by their ink, a pixel clear of the top and right
    // edges: a letter's shading may run past its advance (the last letter's
    // right side) and a script's signs above the line past the font's
    // ascent, which the edges would cut. No number is written over it.
    double numbersEnd = length();
    if (horizontal) {
        const QString name = modL10::getLocalizedString(modMeasurements::getUnitName(m_unit));
        constexpr double kClear = 2.0;
        QPainterPath outline;
        outline.addText(0, 0, font, name);
        const QRectF ink = outline.boundingRect();
        // With a width of 300 and ink from 0.5 to 30.2, the name starts at floor(300 - 2 - 30.2) =
        // 267 and the numbers must end by 267 + 0.5 - 2 = 265.5.
        const double left = std::floor(width() - kClear - ink.right());
        painter.drawText(QPointF(left, std::ceil(kClear - ink.top())), name);
        numbersEnd = left + ink.left() - kClear;
    }
    const QFontMetricsF metrics(font, &m_graduation);
    const double first = milsAt(0);
    const double last = milsAt(length());
    // Indices count from the document's zero and are negative before it: with ticks 100 mils apart
    // and the ruler starting at -230, the first index is -2. Multiplying the index, rather than
    // adding up steps, keeps rounding errors from growing along the ruler.
    for (int64_t i = static_cast<int64_t>(rt::roundHalfEven(first / tick)); i * tick <= last; ++i) {
        // The half pixel puts a one-pixel line on the centre of a pixel.
        const double p = std::floor(pixelAt(i * tick)) + 0.5;
        const double len = modRulers::tickLength(i, n) * depth;
        if (horizontal)
            painter.drawLine(QPointF(p, depth), QPointF(p, depth - len));
        else
            painter.drawLine(QPointF(depth, p), QPointF(depth - len, p));
        if (i % n == 0) {
            const double value = rt::roundHalfEven(unitStep * double(i) / n * 1000.0) / 1000.0;
            // A number from zero up gets a blank where a negative one has its minus sign.
            const QString label = (value >= 0 ? QStringLiteral(" ") : QString()) + modRulers::tickLabel(value, QLocale());
            if (horizontal) {
                if (p + 2 + metrics.horizontalAdvance(label) <= numbersEnd)
                    painter.drawText(QPointF(p + 2, depth - len), label);
            } else {
                painter.save();
                // The origin moves to the tick's inner end, two pixels above it, and the turn
                // makes the number read upwards from there.
                painter.translate(depth - len, p - 2);
                painter.rotate(-90);
                painter.drawText(QPointF(0, 0), label);
                painter.restore();
            }
        }
    }
}

void jRuler::paintEvent(QPaintEvent* event)
{
    if (!m_graduationValid || m_graduation.size() != size() || m_graduationScale != m_surface->pixelsPerMil())
        renderGraduation();
    QPainter painter(this);
    painter.drawPixmap(event->rect(), m_graduation, event->rect());
    const bool horizontal = m_orientation == Qt::Horizontal;
    const double depth = horizontal ? height() : width();
    // The painted area as the painter's own clip lets the raster engine
    // cut the marker to it rather than test each of its pixels.
    painter.setClipRegion(event->region());
    painter.setPen(Qt::blue);
    const double marker = std::floor(pixelAt(m_marker)) + 0.5;
    if (horizontal)
        painter.drawLine(QPointF(marker, 0), QPointF(marker, depth));
    else
        painter.drawLine(QPointF(0, marker), QPointF(depth, marker));
}
