/*
 * Lets the user type an angle and see it on a dial. A change in the spin edit runs refreshDial,
 * which hands the angle, the direction and the sample text setting to jAngleDial; the dial keeps
 * them and turns them into a hand and an arc when it next paints. setCurrentValue holds a lock on
 * m_queue, so the dial follows a value set by code but valueChanged is not raised for it.
 */
#include "widgets/controls/jAngle.h"

#include "widgets/controls/modPropertyBag.h"

#include "core/collections/clsEventLock.h"
#include "core/helpers/modNumericHandler.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"
#include "widgets/controls/jSpinText.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace {

QString defaultToolTip()
{
    return modL10::getLocalizedString(modControls::key::angleTooltip.toString());
}

} // namespace

jAngleDial::jAngleDial(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPreview"));
    setMinimumSize(sizeHint());
}

void jAngleDial::setAngle(int32_t angle, int32_t direction, bool showText)
{
    m_angle = angle;
    m_direction = direction;
    m_showText = showText;
    update();
}

int32_t jAngleDial::drawnAngle() const
{
    const int32_t a = modNumericHandler::normalizeAngle(m_angle);
    // Qt's angles run counter-clockwise, so a clockwise angle is mirrored: 30 becomes 330.
    return m_direction == 0 ? a : 360 - a;
}

void jAngleDial::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(width() / 2.0, height() / 2.0);
    const double r = std::floor((height() - 1) / 2.0);
    const double a = drawnAngle();
    const double radians = a * M_PI / 180.0;
    // A quarter of the hand's length, but at least 2 pixels: a height of 28 gives r = 13 and ra =
    // 3.
    const double ra = std::max(2.0, std::round(r / 4));
    p.setPen(QPen(QColor(0, 255, 0), 1));
    // The arc covers the typed angle in either direction: 30 clockwise arrives as a = 330, so the
    // arc starts there and runs the remaining 30 degrees to 3 o'clock.
    const QRectF arcBox(centre.x() - ra, centre.y() - ra, 2 * ra, 2 * ra);
    // Qt measures arcs counter-clockwise in sixteenths of a degree.
    if (m_direction == 0)
        p.drawArc(arcBox, 0, static_cast<int>(a * 16));
    else
        p.drawArc(arcBox, static_cast<int>(a * 16), static_cast<int>((360 - a) * 16));
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(centre, centre + QPointF(r, 0));
    p.setPen(QPen(palette().color(QPalette::Disabled, QPalette::Text), 1));
    // The sine is negated because y grows downward on the widget.
    p.drawLine(centre, centre + QPointF(r * std::cos(radians), -r * std::sin(radians)));
    if (m_showText) {
        QFont sample = font();
        sample.setPointSize(5);
        p.setFont(sample);
        // The origin moves to the centre first so that the text turns about it. QPainter rotates
        // clockwise, hence -a, and drawText takes the baseline, so the ascent puts the top of the
        // text along the hand.
        p.translate(centre);
        p.rotate(-a);
        p.drawText(QPointF(0, QFontMetricsF(sample).ascent()), QStringLiteral("ABC"));
    }
}

jAngle::jAngle(QWidget* parent) : QWidget(parent), m_queue(std::make_shared<clsEventQueue>())
{
    clsEventLock lock(m_queue);
    jstAngle = new jSpinText(this);
    jstAngle->setObjectName(QStringLiteral("jstAngle"));
    jstAngle->txtSpin->setToolTip(defaultToolTip());
    picPreview = new jAngleDial(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(jstAngle);
    layout->addWidget(picPreview);
    setFocusProxy(jstAngle);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(jstAngle->focusPolicy());
    jstAngle->initializeValues(0, 360, 5, true);
    jstAngle->setCurrentValue(30);
    // The signal is connected only below, so the dial has to be given the starting value here.
    refreshDial();
    connect(jstAngle, &jSpinText::valueChanged, this, [this] {
        refreshDial();
        if (!m_queue->areEventsLocked())
            emit valueChanged();
    });
}

jAngle::~jAngle() = default;

int32_t jAngle::getCurrentValue() const
{
    return jstAngle->getCurrentValue();
}

void jAngle::setCurrentValue(int32_t value)
{
    clsEventLock lock(m_queue);
    jstAngle->setCurrentValue(value);
    refreshDial();
}

void jAngle::setAngleDirection(int32_t direction)
{
    m_direction = direction;
    refreshDial();
}

void jAngle::refreshDial()
{
    picPreview->setAngle(jstAngle->getCurrentValue(), m_direction, m_showText);
}

void jAngle::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::EnabledChange)
        picPreview->setVisible(isEnabled());
    QWidget::changeEvent(event);
}

void jAngle::readProperties(const QVariantMap& bag)
{
    jstAngle->txtSpin->setEnabled(modPropertyBag::read(bag, QStringLiteral("Enabled"), true).toBool());
    jstAngle->txtSpin->setToolTip(
        modPropertyBag::read(bag, QStringLiteral("kvqToolTipText"), defaultToolTip()).toString());
    // Only the inner edit was switched, which sends this widget no EnabledChange, so changeEvent
    // does not do this.
    picPreview->setVisible(jstAngle->txtSpin->isEnabled());
    setShowText(modPropertyBag::read(bag, QStringLiteral("kvqShowText"), false).toBool());
    // setShowText only stores the flag; this call brings it to the dial.
    refreshDial();
}

void jAngle::writeProperties(QVariantMap& bag) const
{
    // Names and defaults must match readProperties. The angle and its direction are not kept in
    // the bag.
    modPropertyBag::write(bag, QStringLiteral("Enabled"), jstAngle->txtSpin->isEnabled(), true);
    modPropertyBag::write(bag, QStringLiteral("kvqToolTipText"), jstAngle->txtSpin->toolTip(), defaultToolTip());
    modPropertyBag::write(bag, QStringLiteral("kvqShowText"), m_showText, false);
}
