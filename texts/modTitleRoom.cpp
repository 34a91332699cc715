#include "texts/modTitleRoom.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLayout>
#include <QWidget>
#include <algorithm>

namespace modTitleRoom {

namespace {

// At 96 dpi: the bar that draws a bold title has 6 px of padding a side, a
// 32-px close button and 6 px between button and title; the other has 8-px
// margins at both ends, a 24-px icon, and 28 px for each button.
constexpr int kBoldBarRoom = 6 + 32 + 6 + 6;
constexpr int kIconBarRoom = 8 + 24 + 8;
constexpr int kButtonRoom = 28;

} // namespace

int widthFor(const QWidget& window)
{
    return widthFor(window, window.windowTitle());
}

int widthFor(const QWidget& window, QString title)
{
    title.replace(QStringLiteral("[*]"), window.isWindowModified() ? QStringLiteral("*") : QString());
    if (title.isEmpty())
        return 0;
    // Before the window first shows, a window without hints of its own has
    // none yet: Qt gives a dialog a close button, a main window all three.
    const Qt::WindowFlags flags = window.windowFlags();
    int buttons = 0;
    for (const Qt::WindowType button :
         {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint})
        if (flags.testFlag(button))
            ++buttons;
    if (buttons == 0 && !flags.testFlag(Qt::CustomizeWindowHint))
        buttons = window.windowType() == Qt::Window ? 3 : 1;
    QFont bold = QApplication::font();
    bold.setBold(true);
    return std::max(QFontMetrics(bold).horizontalAdvance(title) + kBoldBarRoom,
                    QFontMetrics(QApplication::font()).horizontalAdvance(title) + kIconBarRoom + kButtonRoom * buttons);
}

void fit(QWidget& window)
{
    const int needs = widthFor(window);
    const int laidOut = window.layout() ? window.layout()->totalMinimumSize().width() : 0;
    if (needs > std::max(laidOut, window.minimumWidth()))
        window.setMinimumWidth(needs);
}

} // namespace modTitleRoom
