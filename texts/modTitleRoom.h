#pragma once
// The room a window's title takes in a title bar, so that a window whose
// controls need less width than its title still shows the title whole.
#include <QString>

class QCoreApplication;
class QWidget;

namespace modTitleRoom {

// The width the window needs for its title in the title bars of the common
// desktops' default themes and of the X window managers that draw the icon
// and the minimise, maximise and close buttons on every window, a dialog
// too: the title bold beside an icon and three buttons. A window without a
// title bar needs none.
int widthFor(const QWidget& window);
// The same for a title the window shows at another time.
int widthFor(const QWidget& window, QString title);
// Raises the window's minimum width to widthFor where its layout and its
// own minimum give it less; a window that is wide enough keeps its sizes.
void fit(QWidget& window);
// Fits every dialog of the application so as it shows, and again when its
// title changes: a title a translation lengthens is never cut short by a
// bar that draws an icon and three buttons beside it.
void fitEveryDialog(QCoreApplication* application);

} // namespace modTitleRoom
