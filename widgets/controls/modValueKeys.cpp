/*
 * Sorts the keys pressed in a number box into actions. Shortcuts with Control alone come first,
 * then the step and commit keys, and typed characters last; the clipboard and selection work is
 * done here, while stepping and committing are left to the caller.
 */
#include "widgets/controls/modValueKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace modValueKeys {

bool isNumberCharacter(QChar c, bool fractions)
{
    // QChar::isDigit also accepts the digits of other scripts; the limit of 128 leaves 0 to 9.
    if (c.isDigit() && c.unicode() < 128)
        return true;
    if (c == QLatin1Char('-') || c == QChar(8))
        return true;
    return fractions && (c == QLatin1Char('.') || c == QLatin1Char(','));
}

Action classify(QLineEdit* box, QKeyEvent* key, bool fractions)
{
    // Masking drops flags such as the keypad's, which would otherwise make the comparison with
    // Control alone fail.
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier) {
        if (key->key() == Qt::Key_C) {
            QGuiApplication::clipboard()->setText(box->text());
            return Action::Discard;
        }
        if (key->key() == Qt::Key_V) {
            box->setText(QGuiApplication::clipboard()->text());
            return Action::Discard;
        }
        // Select All, so that what is typed next replaces the value.
        if (key->key() == Qt::Key_A) {
            box->selectAll();
            return Action::Discard;
        }
        // Cut, undo and the rest would bypass the checks of the change handler.
        if (key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            return Action::Discard;
        return Action::Pass;
    }
    switch (key->key()) {
    case Qt::Key_Up:
        return Action::StepUp;
    case Qt::Key_Down:
        return Action::StepDown;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Action::Commit;
    default:
        break;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return Action::Pass; // navigation, Backspace, Delete, Tab
    // One key event can carry several characters, and a single unfit one discards them all.
    for (QChar c : text) {
        if (!isNumberCharacter(c, fractions))
            return Action::Discard;
    }
    return Action::Pass;
}

} // namespace modValueKeys
