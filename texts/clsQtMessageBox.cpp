#include "texts/clsQtMessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

int32_t clsQtMessageBox::show(const QString& text, int32_t style, const QString& title)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return mb::None;

    QMessageBox box(QApplication::activeWindow());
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
    };
    std::vector<Button> buttons;
    switch (style & 0xF) {
    case mb::OKCancel: buttons = {{QMessageBox::Ok, mb::OK}, {QMessageBox::Cancel, mb::Cancel}}; break;
    case mb::AbortRetryIgnore:
        buttons = {{QMessageBox::Abort, mb::Abort}, {QMessageBox::Retry, mb::Retry}, {QMessageBox::Ignore, mb::Ignore}};
        break;
    case mb::YesNoCancel:
        buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo: buttons = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}}; break;
    case mb::RetryCancel: buttons = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}}; break;
    default: buttons = {{QMessageBox::Ok, mb::OK}}; break;
    }
    QMessageBox::StandardButtons set;
    for (const Button& b : buttons)
        set |= b.qt;
    box.setStandardButtons(set);
    const size_t def = (style & mb::DefaultButton3) ? 2 : (style & mb::DefaultButton2) ? 1 : 0;
    box.setDefaultButton(buttons[def < buttons.size() ? def : 0].qt);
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
