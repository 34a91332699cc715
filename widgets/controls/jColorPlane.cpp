/*
 * Lets the user pick a colour with the mouse from a hue and saturation square and a value bar. The
 * owning widget holds the only copy of the colour; both areas read it through getColor when
 * painting and send mouse positions back through pickAt. A pick stores the new components,
 * repaints both areas and raises colorChanged, while setColor only stores and repaints. A left
 * press starts a drag that holds the pointer until release or hiding.
 */
#include "widgets/controls/jColorPlane.h"

#include "widgets/controls/clsCursorControl.h"

#include <QHBoxLayout>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {

// Wraps the hue so that 360, reached at the plane's right edge, gives the same red as 0.
// Saturation and value must already lie in 0 to 1.
QColor hsv(double hue, double saturation, double value)
{
    return QColor::fromHsvF(static_cast<float>(std::fmod(hue, 360.0) / 360.0), static_cast<float>(saturation),
                            static_cast<float>(value));
}

} // namespace

jColorPlane::jColorPlane(QWidget* parent) : QWidget(parent)
{
    picColorPlane = new jColorPlaneArea(this, false);
    picColorPlane->setObjectName(QStringLiteral("picColorPlane"));
    picColorBar = new jColorPlaneArea(this, true);
    picColorBar->setObjectName(QStringLiteral("picColorBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(picColorPlane, 1);
    layout->addWidget(picColorBar);
}

void jColorPlane::setColor(double hue, double saturation, double value)
{
    m_hue = std::isfinite(hue) && hue >= 0 ? std::fmod(hue, 360.0) : 0.0;
    m_saturation = std::isfinite(saturation) ? std::clamp(saturation, 0.0, 1.0) : 0.0;
    m_value = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
    // Both areas need repainting whichever component changed: the plane is drawn at the current
    // value, the bar at the current hue and saturation.
    picColorPlane->update();
    picColorBar->update();
}

void jColorPlane::getColor(double& hue, double& saturation, double& value) const
{
    hue = m_hue;
    saturation = m_saturation;
    value = m_value;
}

void jColorPlane::pickAt(const jColorPlaneArea* area, QPoint at)
{
    // Dividing by size minus one lets the last pixel reach the end of the range, and the floor of
    // 1 avoids dividing by zero. On a plane 201 pixels square, the point (50, 50) gives hue 90 and
    // saturation 0.75.
    const double w = std::max(1, area->width() - 1);
    const double h = std::max(1, area->height() - 1);
    const double x = std::clamp<double>(at.x(), 0, w);
    const double y = std::clamp<double>(at.y(), 0, h);
    if (area->isBar()) {
        m_value = 1.0 - y / h;
    } else {
        // The right edge is hue 360, which is hue 0 again.
        m_hue = std::fmod(x / w * 360.0, 360.0);
        m_saturation = 1.0 - y / h;
    }
    picColorPlane->update();
    picColorBar->update();
    emit colorChanged(m_hue, m_saturation, m_value);
}

jColorPlaneArea::jColorPlaneArea(jColorPlane* owner, bool bar) : QWidget(owner), m_owner(owner), m_bar(bar)
{
    setMinimumSize(bar ? QSize(16, 128) : QSize(128, 128));
    setCursor(Qt::CrossCursor);
    m_cursorControl = new clsCursorControl(this);
    // The slot answers by writing through the pointer it receives, so it has to run directly,
    // during the emission.
    connect(m_cursorControl, &clsCursorControl::eveGetCursorOwner, this, [this](QWidget** area) { *area = this; });
}

QSize jColorPlaneArea::sizeHint() const
{
    return m_bar ? QSize(17, 204) : QSize(204, 204);
}

void jColorPlaneArea::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int w = width();
    const int h = height();
    double hue = 0, saturation = 0, value = 0;
    m_owner->getColor(hue, saturation, value);
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Uses the same scale as pickAt, so each pixel shows the colour that a press on it picks.
        const double fy = h > 1 ? static_cast<double>(y) / (h - 1) : 0;
        for (int x = 0; x < w; ++x) {
            const double fx = w > 1 ? static_cast<double>(x) / (w - 1) : 0;
            line[x] = m_bar ? hsv(hue, saturation, 1 - fy).rgb() : hsv(fx * 360, 1 - fy, value).rgb();
        }
    }
    p.drawImage(0, 0, image);
    // The mark is black on bright colours and white on dark ones, to stay visible.
    p.setPen(QPen(value > 0.5 ? Qt::black : Qt::white, 1));
    p.setBrush(Qt::NoBrush);
    if (m_bar) {
        // In a bar 204 pixels high, value 0.8 lies at 0.2 * 203 = 40.6, so the mark is centred on
        // row 41.
        const int c = static_cast<int>(std::lround((1 - value) * (h - 1)));
        p.drawRect(0, c - 2, w - 1, 4);
    } else {
        const QPointF c(hue / 360.0 * (w - 1), (1 - saturation) * (h - 1));
        p.drawEllipse(c, 5, 5);
    }
}

void jColorPlaneArea::mousePressEvent(QMouseEvent* event)
{
    m_dragging = event->button() == Qt::LeftButton;
    if (!m_dragging)
        return;
    // The drag keeps the mouse and the pointer inside the area until the
    // release, wherever the hand goes.
    m_cursorControl->captureCursorEvents();
    m_cursorControl->restrictCursorToOwner();
    // The press picks too, so a click without any movement is enough.
    m_owner->pickAt(this, event->position().toPoint());
}

void jColorPlaneArea::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging)
        m_owner->pickAt(this, event->position().toPoint());
}

void jColorPlaneArea::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
    m_cursorControl->restoreToNormal();
}

void jColorPlaneArea::hideEvent(QHideEvent* event)
{
    // A dialog closed in the middle of a drag lets the mouse go.
    if (m_dragging) {
        // Cleared before the pointer is let go, so a later move picks nothing.
        m_dragging = false;
        m_cursorControl->restoreToNormal();
    }
    QWidget::hideEvent(event);
}
