/*
 * Wraps a QSystemTrayIcon that is created on the first successful show, then hidden and shown
 * again rather than rebuilt. Call initializeData before showing, since without an owner the show
 * is refused. Clicks pass through handleMouseMessage, which turns message numbers into signals.
 */
#include "widgets/progress/clsSystemTrayIcon.h"

#include <QSystemTrayIcon>
#include <QWidget>

clsSystemTrayIcon::clsSystemTrayIcon(QObject* parent) : QObject(parent) {}

clsSystemTrayIcon::~clsSystemTrayIcon()
{
    showIconInSystemTray(false);
    m_owner = nullptr;
}

QString clsSystemTrayIcon::cutTip(const QString& tip)
{
    return tip.left(kMaximumTipLength);
}

void clsSystemTrayIcon::initializeData(QWidget* owner)
{
    m_owner = owner;
    // The tip is a snapshot: a later change of the owner's tool tip shows only after another call.
    m_tip = owner ? cutTip(owner->toolTip()) : QString();
    if (m_icon) {
        m_icon->setToolTip(m_tip);
        m_icon->setIcon(owner ? owner->windowIcon() : QIcon());
    }
}

bool clsSystemTrayIcon::showIconInSystemTray(bool show)
{
    if (!show) {
        if (!m_icon || !m_icon->isVisible())
            return false;
        m_icon->hide();
        return true;
    }
    // m_owner becomes null by itself when the widget is destroyed, so a show after that is
    // refused.
    if (!m_owner || !QSystemTrayIcon::isSystemTrayAvailable() || (m_icon && m_icon->isVisible()))
        return false;
    if (!m_icon) {
        m_icon = new QSystemTrayIcon(this);
        // Connected only on creation, so repeated shows do not multiply the signals. Double and
        // middle clicks raise nothing.
        connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger)
                handleMouseMessage(kLeftButtonDown);
            else if (reason == QSystemTrayIcon::Context)
                handleMouseMessage(kRightButtonDown);
        });
    }
    m_icon->setIcon(m_owner->windowIcon());
    m_icon->setToolTip(m_tip);
    m_icon->show();
    return true;
}

void clsSystemTrayIcon::handleMouseMessage(int32_t message)
{
    switch (message) {
    case kMouseMove: emit mouseMove(); break;
    case kLeftButtonDown: emit leftButtonDown(); break;
    case kRightButtonDown: emit rightButtonDown(); break;
    default: break;
    }
}
