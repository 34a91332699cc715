/*
 * Wraps a QTimer in a hidden widget whose state can be stored in a property bag. Setters and
 * readProperties only record values, then leave it to apply to start or stop the timer.
 */
#include "widgets/progress/jTimer.h"

#include "widgets/controls/modTwips.h"

#include <QTimer>

jTimer::jTimer(QWidget* parent) : QWidget(parent)
{
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &jTimer::Timer);
    setFixedSize(modTwips::toPixels(kSizeTwips), modTwips::toPixels(kSizeTwips));
    setVisible(false);
    apply();
}

jTimer::~jTimer()
{
    Timer1->stop();
}

void jTimer::setTimerEnabled(bool enabled)
{
    m_enabled = enabled;
    // Marked even when the value is the same; only readProperties clears the mark.
    m_changed = true;
    apply();
}

void jTimer::setInterval(int32_t milliseconds)
{
    // A negative interval becomes 0, which stops the timer.
    m_interval = std::max(milliseconds, 0);
    m_changed = true;
    apply();
}

void jTimer::readProperties(const QVariantMap& bag)
{
    m_enabled = bag.value(QStringLiteral("Enabled"), true).toBool();
    m_interval = std::max(bag.value(QStringLiteral("Interval"), 0).toInt(), 0);
    m_changed = false;
    apply();
}

void jTimer::writeProperties(QVariantMap& bag) const
{
    bag.insert(QStringLiteral("Enabled"), m_enabled);
    bag.insert(QStringLiteral("Interval"), m_interval);
}

void jTimer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}

void jTimer::apply()
{
    if (m_enabled && m_interval > 0)
        Timer1->start(m_interval);
    else
        Timer1->stop();
}
