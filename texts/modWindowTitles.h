#pragma once
// Window titles shown whole: a dialog or main window whose title (in the
// language it shows) does not fit its title bar as a window manager draws
// it, in the title font beside the bar's icon and buttons, is widened to
// fit when it is shown and whenever its title changes (never beyond the
// screen it is on).
#include <QString>

class QWidget;

namespace modWindowTitles {

// Room a title bar takes beside its title: the window's icon and its
// minimize, maximize and close buttons, with their spacing.
inline constexpr int kTitleBarRoom = 140;

// The width a window needs for that title.
int widthForTitle(const QString& title);
// Widens the window to its title's width when it is narrower.
void fitTitle(QWidget* window);
// Watches every window of the program from then on; once is enough.
void install();

} // namespace modWindowTitles
