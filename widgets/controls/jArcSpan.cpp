/*
 * Edits the start and end angle of an arc in two spin edits and previews the ring segment or pie
 * slice they make. Each change, whether typed or set by code, leads to refreshArcPreview, which
 * passes both angles, the direction and the inner radius to jArcPreview together. The preview
 * normalizes the angles, keeps them and builds the outline when it paints. m_queue is locked while
 * both angles are set, so the preview is not refreshed halfway.
 */
#include "widgets/controls/jArcSpan.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modNumericHandler.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "widgets/controls/jSpinText.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

jArcPreview::jArcPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPreview"));
    setMinimumSize(sizeHint());
}

void jArcPreview::setArc(int32_t start, int32_t end, int32_t direction, int32_t innerRadius)
{
    m_start = modNumericHandler::normalizeAngle(start);
    m_end = modNumericHandler::normalizeAngle(end);
    m_direction = direction;
    m_inner = innerRadius;
    update();
}

std::pair<int32_t, int32_t> jArcPreview::drawnAngles() const
{
    // Clockwise angles are mirrored into Qt's counter-clockwise ones, and start and end change
    // places so that the sweep stays positive: 30 to 90 becomes 270 to 330.
    if (m_direction == 1)
        return {360 - m_end, 360 - m_start};
    return {m_start, m_end};
}

void jArcPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // One pixel is left free on each side so that the outline is not cut off at the widget's edge.
    const QRectF outer = QRectF(rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawEllipse(outer);
    const auto [a, b] = drawnAngles();
    int32_t sweep = b - a;
    // An arc that passes 3 o'clock has its end below its start: 300 to 60 gives -240, then 120.
    // Equal angles give 0 and so a full turn.
    if (sweep <= 0)
        sweep += 360;
    p.setPen(QPen(QColor(128, 128, 128), 1));
    // At 100 percent the ring has no thickness, so only the outer arc is drawn. drawArc counts in
    // sixteenths of a degree, while the path below takes whole degrees.
    if (m_inner >= 100) {
        p.drawArc(outer, a * 16, sweep * 16);
        return;
    }
    // The inner radius is a share of the outer one: 50 gives f = 0.5, an ellipse half as wide and
    // half as high about the same centre. A negative value counts as 0.
    const double f = std::clamp(m_inner, 0, 100) / 100.0;
    const QPointF c = outer.center();
    const QRectF inner(c.x() - outer.width() * f / 2, c.y() - outer.height() * f / 2, outer.width() * f,
                       outer.height() * f);
    QPainterPath path;
    // Starting on the arc avoids a line from the path's origin to it. The outline runs along the
    // outer arc, then back along the inner one with the sweep negated; arcTo adds the joining line
    // at the far end and closeSubpath the one at the start. Without an inner radius it goes to the
    // centre instead, which makes a pie slice.
    path.arcMoveTo(outer, a);
    path.arcTo(outer, a, sweep);
    if (f > 0)
        path.arcTo(inner, a + sweep, -sweep);
    else
        path.lineTo(c);
    path.closeSubpath();
    p.drawPath(path);
}

jArcSpan::jArcSpan(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    clsEventLock lock(m_queue);
    jstArcStart = new jSpinText(this);
    jstArcStart->setObjectName(QStringLiteral("jstArcStart"));
    jstArcStart->txtSpin->setToolTip(modL10::getLocalizedString(modControls::key::arcStartTooltip.toString()));
    jstArcEnd = new jSpinText(this);
    jstArcEnd->setObjectName(QStringLiteral("jstArcEnd"));
    jstArcEnd->txtSpin->setToolTip(modL10::getLocalizedString(modControls::key::arcEndTooltip.toString()));
    picPreview = new jArcPreview(this);
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jstArcStart, 0, 0);
    layout->addWidget(jstArcEnd, 1, 0);
    layout->addWidget(picPreview, 0, 1, 2, 1);
    jstArcStart->initializeValues(0, 360, 5, true);
    jstArcEnd->initializeValues(360, 0, 5, true);
    // These connections come after initializeValues, so setting up the boxes does not reach the
    // preview through them.
    for (jSpinText* spin : {jstArcStart, jstArcEnd}) {
        connect(spin, &jSpinText::valueChanged, this, [this] {
            if (!m_queue->areEventsLocked())
                refreshArcPreview();
        });
    }
}

jArcSpan::~jArcSpan() = default;

void jArcSpan::setArcSpan(int32_t startAngle, int32_t endAngle)
{
    // Without the lock, setting the start would draw the new start with the old end; the preview
    // is refreshed once, below.
    clsEventLock lock(m_queue);
    jstArcStart->setCurrentValue(modNumericHandler::normalizeAngle(startAngle));
    jstArcEnd->setCurrentValue(modNumericHandler::normalizeAngle(endAngle));
    refreshArcPreview();
}

void jArcSpan::getArcSpan(int32_t& startAngle, int32_t& endAngle) const
{
    // These are the values as the boxes hold them; they are not normalized again here.
    startAngle = jstArcStart->getCurrentValue();
    endAngle = jstArcEnd->getCurrentValue();
}

void jArcSpan::setArcDirection(int32_t direction)
{
    if (direction == m_direction)
        return;
    m_direction = direction;
    refreshArcPreview();
}

void jArcSpan::setInnerRadius(int32_t percentage)
{
    if (percentage == m_inner)
        return;
    // Kept as given; the range is applied only when the preview paints.
    m_inner = percentage;
    refreshArcPreview();
}

void jArcSpan::refreshArcPreview()
{
    picPreview->setArc(jstArcStart->getCurrentValue(), jstArcEnd->getCurrentValue(), m_direction, m_inner);
}

void jArcSpan::readProperties(const QVariantMap& bag)
{
    const bool enabled = modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool();
    // The edits inside are switched, not this widget, so the preview has to be hidden or shown
    // along with them.
    jstArcStart->txtSpin->setEnabled(enabled);
    jstArcEnd->txtSpin->setEnabled(enabled);
    picPreview->setVisible(enabled);
    // Without a stored tool tip each box keeps its own.
    if (bag.contains(QStringLiteral("kvqToolTipText"))) {
        // There is one stored text for both boxes, so a stored tip replaces the separate start and
        // end tips.
        jstArcStart->txtSpin->setToolTip(bag.value(QStringLiteral("kvqToolTipText")).toString());
        jstArcEnd->txtSpin->setToolTip(jstArcStart->txtSpin->toolTip());
    }
    modPropertyBag::setAccessKeys(
        jstArcStart, modPropertyBag::read(bag, QStringLiteral("kvqStartAngleAccessKeys"), QString()).toString());
    modPropertyBag::setAccessKeys(
        jstArcEnd, modPropertyBag::read(bag, QStringLiteral("kvqEndAngleAccessKeys"), QString()).toString());
}

void jArcSpan::writeProperties(QVariantMap& bag) const
{
    // The start box speaks for both here and for the tool tip, as readProperties gives both boxes
    // the same state. The access keys are kept for each box.
    modPropertyBag::write(bag, QStringLiteral("Enabled"), jstArcStart->txtSpin->isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("kvqToolTipText"), jstArcStart->txtSpin->toolTip(),
                          modL10::getLocalizedString(modControls::key::arcStartTooltip.toString()));
    modPropertyBag::write(bag, QStringLiteral("kvqStartAngleAccessKeys"), modPropertyBag::accessKeys(jstArcStart),
                          QString());
    modPropertyBag::write(bag, QStringLiteral("kvqEndAngleAccessKeys"), modPropertyBag::accessKeys(jstArcEnd),
                          QString());
}
