/*
 * Swallows Alt+character key presses bound for widgets that take text, through one event filter on
 * the application object. The filter judges a key by its modifiers, its text and the widget it is
 * sent to. A box is exempted by a dynamic property that leaveAltKeysTo() sets and the filter reads
 * at each such key.
 */
#include "widgets/kit/modStrayAltKeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace modStrayAltKeys {
namespace {

constexpr char kOwnAltKeys[] = "quilloryOwnAltKeys";

bool takesText(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w);
}

class StrayAltKeys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Only a key press gets here that no shortcut took: the shortcut
        // map (access keys, menus) answers before it is sent.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Ctrl+Alt is AltGr on some keyboards, which types characters.
        const Qt::KeyboardModifiers mods = key->modifiers();
        // Shift does not matter here: Alt+Shift+A is dropped like Alt+A.
        if (!(mods & Qt::AltModifier) || (mods & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const QString text = key->text();
        // Alt+Left has no text and Alt+Backspace only a control character, so both still reach the
        // box.
        if (text.isEmpty() || !text.at(0).isPrint())
            return false;
        const auto* w = static_cast<const QWidget*>(watched);
        return takesText(w) && !w->property(kOwnAltKeys).toBool();
    }
};

} // namespace

void install()
{
    // Turns null when the application deletes its child, so a later application object can get a
    // filter of its own.
    static QPointer<StrayAltKeys> installed;
    if (installed || !QCoreApplication::instance())
        return;
    installed = new StrayAltKeys(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(installed);
}

void leaveAltKeysTo(QWidget* box)
{
    if (box)
        box->setProperty(kOwnAltKeys, true);
}

} // namespace modStrayAltKeys
