/*
 * Collects strokes from mouse, pen and touch and paints them both on screen and into a picture.
 * The input handlers call begin on a press and extend on a move, and m_drawing marks the stroke
 * still open. Points are stored as fractions of the pad and become pixels only in drawStrokes,
 * which paintEvent and render share. A stroke's points and pressures are added in pairs, and
 * drawStrokes relies on their equal length.
 */
#include "images/signature/jSignaturePad.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTabletEvent>
#include <QTouchEvent>

#include <algorithm>

jSignaturePad::jSignaturePad(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jSignaturePad"));
    setMinimumSize(425, 165);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setFocusPolicy(Qt::StrongFocus);
}

// Ending the open stroke matters as much as emptying the list: moves that still arrive are ignored
// until the next press.
void jSignaturePad::clear()
{
    m_strokes.clear();
    m_drawing = false;
    update();
}

void jSignaturePad::setLineThickness(int thickness)
{
    m_thickness = std::clamp(thickness, 1, 5);
    update();
}

void jSignaturePad::setForeColor(const QColor& color)
{
    m_fore = color;
    update();
}

void jSignaturePad::setBackColor(const QColor& color)
{
    m_back = color;
    update();
}

// A press at x 85 on a pad 425 wide is stored as 0.2 and lands at 170 in a picture 850 wide. A
// width or height of 0 is refused because it is the divisor.
void jSignaturePad::begin(const QPointF& at, qreal pressure)
{
    if (width() <= 0 || height() <= 0)
        return;
    Stroke s;
    s.points << QPointF(at.x() / width(), at.y() / height());
    s.pressure.push_back(pressure);
    m_strokes.push_back(s);
    m_drawing = true;
    update();
}

void jSignaturePad::extend(const QPointF& at, qreal pressure)
{
    if (!m_drawing || m_strokes.empty() || width() <= 0 || height() <= 0)
        return;
    // A drag can leave the pad while the button is held, so the point is pinned to the edge: x 500
    // of 425 becomes 1.0.
    m_strokes.back().points << QPointF(std::clamp(at.x() / width(), 0.0, 1.0), std::clamp(at.y() / height(), 0.0, 1.0));
    m_strokes.back().pressure.push_back(pressure);
    update();
}

void jSignaturePad::drawStrokes(QPainter& painter, const QSizeF& size, qreal scale) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Stroke& s : m_strokes) {
        // A tap has no segment to draw, so it becomes a dot as wide as a line of that pressure.
        if (s.points.size() == 1) {
            const QPointF p(s.points[0].x() * size.width(), s.points[0].y() * size.height());
            painter.setPen(Qt::NoPen);
            painter.setBrush(m_fore);
            const qreal r = m_thickness * scale * std::max<qreal>(s.pressure[0], 0.3) / 2;
            painter.drawEllipse(p, r, r);
            continue;
        }
        for (qsizetype i = 1; i < s.points.size(); ++i) {
            // The pressure at the segment's end sets its width, with 0.3 as the floor: thickness 3
            // at scale 2 and pressure 0.1 gives 1.8, not 0.6.
            const qreal w = m_thickness * scale * std::max<qreal>(s.pressure[size_t(i)], 0.3);
            painter.setPen(QPen(m_fore, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.drawLine(QPointF(s.points[i - 1].x() * size.width(), s.points[i - 1].y() * size.height()),
                             QPointF(s.points[i].x() * size.width(), s.points[i].y() * size.height()));
        }
    }
}

QImage jSignaturePad::render(int width, int height) const
{
    if (width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(m_back);
    QPainter painter(&image);
    // The line keeps its weight relative to the pad.
    const qreal scale = this->width() > 0 ? qreal(width) / this->width() : 1.0;
    // Positions stretch separately in width and height, while the line weight follows the width
    // alone: pad 425, picture 850, scale 2.
    drawStrokes(painter, QSizeF(width, height), scale);
    return image;
}

void jSignaturePad::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_back);
    // The dotted guide is painted only here, so it stays out of the pictures from render, and
    // before the strokes so that the ink covers it.
    painter.setPen(QPen(Qt::gray, 1, Qt::DotLine));
    painter.drawLine(QPointF(width() * 0.05, height() * 0.8), QPointF(width() * 0.95, height() * 0.8));
    drawStrokes(painter, QSizeF(size()), 1.0);
}

void jSignaturePad::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        begin(event->position(), 1.0);
}

void jSignaturePad::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        extend(event->position(), 1.0);
}

void jSignaturePad::mouseReleaseEvent(QMouseEvent*) { m_drawing = false; }

void jSignaturePad::tabletEvent(QTabletEvent* event)
{
    switch (event->type()) {
    case QEvent::TabletPress:
        begin(event->position(), event->pressure());
        break;
    case QEvent::TabletMove:
        if (event->pressure() > 0)
            extend(event->position(), event->pressure());
        break;
    case QEvent::TabletRelease:
        m_drawing = false;
        break;
    default:
        break;
    }
    // Qt turns an unaccepted tablet event into a mouse event, which would start the stroke a
    // second time through mousePressEvent.
    event->accept();
}

bool jSignaturePad::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: {
        auto* touch = static_cast<QTouchEvent*>(event);
        if (!touch->points().isEmpty()) {
            const QEventPoint& p = touch->points().first();
            if (event->type() == QEvent::TouchBegin)
                begin(p.position(), 1.0);
            else if (event->type() == QEvent::TouchUpdate)
                extend(p.position(), 1.0);
            else
                m_drawing = false;
        }
        // Accepting TouchBegin is what makes Qt deliver the updates and the end of that touch.
        event->accept();
        return true;
    }
    default:
        return QWidget::event(event);
    }
}
