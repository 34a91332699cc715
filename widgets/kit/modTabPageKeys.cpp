#include "widgets/kit/modTabPageKeys.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>
#include <QTabWidget>

namespace modTabPageKeys {
namespace {

bool isPageTurn(const QKeyEvent* key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return mods == Qt::ControlModifier && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab);
}

// Whether the control the focus is in (the focused widget itself, or the
// box, list or table it is part of: an editable list's line, a table's
// cell editor) takes the keys without turning the page.
bool swallowsPageTurn(QWidget* focused)
{
    for (QWidget* w = focused; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<QTabWidget*>(w))
            return false;
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractItemView*>(w))
            return true;
    }
    return false;
}

// The tab widget whose page holds the control, or none.
QTabWidget* pageOwner(QWidget* focused)
{
    for (QWidget* w = focused->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w))
            return tabs;
    return nullptr;
}

class Filter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // Once, at the focused control (the key then passes its parents).
        if (!isPageTurn(key) || watched != QApplication::focusWidget())
            return false;
        auto* focused = static_cast<QWidget*>(watched);
        if (!swallowsPageTurn(focused))
            return false;
        QTabWidget* tabs = pageOwner(focused);
        if (!tabs || tabs->count() < 2)
            return false;
        QCoreApplication::sendEvent(tabs, key);
        return key->isAccepted();
    }
};

} // namespace

void install()
{
    static QPointer<Filter> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new Filter(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

} // namespace modTabPageKeys
