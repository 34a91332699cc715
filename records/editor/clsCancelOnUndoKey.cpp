/*
 * Swallows the ShortcutOverride event for Undo before a line edit can accept it, so Qt goes on to
 * match the key against the window's shortcuts.
 */
#include "records/editor/clsCancelOnUndoKey.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

clsCancelOnUndoKey::clsCancelOnUndoKey(QWidget* window, QAction* cancel)
    : QObject(window), m_window(window), m_cancel(cancel)
{
    qApp->installEventFilter(this);
}

bool clsCancelOnUndoKey::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride || !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo))
        return false;
    const auto* box = qobject_cast<const QLineEdit*>(watched);
    // A hidden or greyed Cancel leaves the key with the box.
    return box && m_cancel && box->window() == m_window && !box->isUndoAvailable() && m_cancel->isVisible()
        && m_cancel->isEnabled();
}
