#include "widgets/kit/modContextMenuKey.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace modContextMenuKey {
namespace {

class ContextMenuKey : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a key press gets here that no shortcut took.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_F10 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
            return false;
        auto* w = static_cast<QWidget*>(watched);
        // An open menu keeps its keys; a disabled control has no menu.
        if (qobject_cast<QMenu*>(w) || !w->isEnabled())
            return false;
        // The request the context-menu key makes: at the control's text
        // cursor (the middle of a control without one), and passed up to
        // the parents while a control does not take it.
        const QPoint at = w->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at), key->modifiers());
        QApplication::sendEvent(w, &request);
        return true;
    }
};

} // namespace

void install()
{
    static QPointer<ContextMenuKey> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new ContextMenuKey(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

} // namespace modContextMenuKey
