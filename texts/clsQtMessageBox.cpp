#include "texts/clsQtMessageBox.h"

#include "texts/modL10.h"
#include "texts/modTitleRoom.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <vector>


int32_t clsQtMessageBox::show(const QString& text, int32_t style, const QString& title)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return mb::None;

    // The box opens over the window the user is in: the modal dialog on
    // top (a job's progress over its Print dialog, say), which holds the
    // user's input even while the window system has not yet made it the
    // active one, else the active window. A hidden window is no owner: a
    // box over it would open at the screen's corner.
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || !owner->isVisible())
        owner = QApplication::activeWindow();
    if (owner && !owner->isVisible())
        owner = nullptr;
    QMessageBox box(owner);
    box.setWindowTitle(title);
    box.setText(text);
    box.setWindowModality(Qt::ApplicationModal);
    switch (style & 0x70) {
    case mb::Critical: box.setIcon(QMessageBox::Critical); break;
    case mb::Question: box.setIcon(QMessageBox::Question); break;
    case mb::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case mb::Information: box.setIcon(QMessageBox::Information); break;
    default: break;
    }

    struct Button {
        QMessageBox::StandardButton qt;
        int32_t result;
        const char* caption; // looked up in the language in use
    };
    std::vector<Button> buttons;
    const Button ok{QMessageBox::Ok, mb::OK, "OK"};
    const Button cancel{QMessageBox::Cancel, mb::Cancel, "Cancel"};
    // Yes, No and Retry carry access keys: the box takes the letter alone or
    // with Alt, as a desktop message box does. Cancel answers Escape.
    const Button yes{QMessageBox::Yes, mb::Yes, "&Yes"};
    const Button no{QMessageBox::No, mb::No, "&No"};
    const Button retry{QMessageBox::Retry, mb::Retry, "&Retry"};
    switch (style & 0xF) {
    case mb::OKCancel: buttons = {ok, cancel}; break;
    case mb::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, mb::Abort, "Abort"}, retry, {QMessageBox::Ignore, mb::Ignore, "Ignore"}};
        break;
    case mb::YesNoCancel: buttons = {yes, no, cancel}; break;
    case mb::YesNo: buttons = {yes, no}; break;
    case mb::RetryCancel: buttons = {retry, cancel}; break;
    default: buttons = {ok}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    // The buttons speak the program's language, not Qt's.
    for (const Button& b : buttons)
        if (QAbstractButton* shown = box.button(b.qt))
            shown->setText(modL10::getLocalizedString(QString::fromLatin1(b.caption)));
    const size_t def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
    box.setDefaultButton(buttons[def < buttons.size() ? def : 0].qt);
    // The box is at least as wide as its title needs to show whole in a
    // title bar, so a long title over a short text is not cut off.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(modTitleRoom::widthFor(box, title), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    if (style & mb::SetForeground) {
        box.raise();
        box.activateWindow();
    }

    const auto chosen = static_cast<QMessageBox::StandardButton>(box.exec());
    for (const Button& b : buttons)
        if (b.qt == chosen)
            return b.result;
    // Closed with Escape or the window's close button.
    for (const Button& b : buttons)
        if (b.result == mb::Cancel)
            return mb::Cancel;
    return buttons.size() == 1 ? mb::OK : mb::None;
}
