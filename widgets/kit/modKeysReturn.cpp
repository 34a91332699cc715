#include "widgets/kit/modKeysReturn.h"

#include <QApplication>
#include <QEvent>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace modKeysReturn {
namespace {

// Windows that never take the keys: menus, lists of boxes, tips, splashes.
bool takesKeys(const QWidget* w)
{
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        break;
    }
    return !w->testAttribute(Qt::WA_ShowWithoutActivating) && !(w->windowFlags() & Qt::WindowDoesNotAcceptFocus);
}

class KeysReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // Shown or hidden by the program; a window the user minimises is
        // hidden by the window system and keeps its place.
        if ((type != QEvent::Show && type != QEvent::Hide) || event->spontaneous() || !watched->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || !takesKeys(w))
            return false;
        if (type == QEvent::Show)
            remember(w);
        else
            giveBackLater(w);
        return false;
    }

private:
    void remember(QWidget* w)
    {
        QWidget* before = QApplication::activeWindow();
        if (!before || before == w || !before->isVisible())
            before = w->parentWidget() ? w->parentWidget()->window() : nullptr;
        if (!before || before == w)
            return;
        if (!m_before.contains(w))
            connect(w, &QObject::destroyed, this, [this, w] { m_before.remove(w); });
        m_before.insert(w, before);
    }

    void giveBackLater(QWidget* w)
    {
        QPointer<QWidget> back = m_before.value(w);
        QPointer<QWidget> gone = w;
        // From the event loop: the window that closed is gone from the
        // screen, and a window opened at once (the next box) has the keys.
        QTimer::singleShot(0, this, [back, gone] { giveBack(back, gone); });
    }

    static void giveBack(QWidget* back, QWidget* gone)
    {
        if (gone && gone->isVisible())
            return;
        QWidget* active = QApplication::activeWindow();
        if (active && active != gone && active->isVisible())
            return;
        // A modal window still open holds the keys; else the window the
        // closed one opened over, else the program's main window.
        QWidget* target = QApplication::activeModalWidget();
        if (!target || target == gone || !target->isVisible())
            target = back;
        if (!target || target == gone || !target->isVisible()) {
            target = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<QMainWindow*>(top) && top->isVisible() && top != gone)
                    target = top;
        }
        if (target)
            target->activateWindow();
    }

    QHash<QWidget*, QPointer<QWidget>> m_before;
};

} // namespace

void install()
{
    static QPointer<KeysReturn> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new KeysReturn(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

} // namespace modKeysReturn
