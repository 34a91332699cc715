#pragma once
// A label that shows a web address as a link: the mouse and the keyboard
// open it alike, and where no program on the computer opens links the user
// is told so with the address, to open it by hand.
#include <QString>
#include <functional>

class QLabel;
class QWidget;

namespace modWebLink {

// Makes the label a link: a hand cursor, underlined in the link colour,
// reached by Tab (a frame shows it has the focus); a left click on it, or
// Enter or Space while it has the focus, calls open.
void makeLink(QLabel* label, std::function<void()> open);

// Opens the address with the desktop's program for links; where none can be
// started, says so in the user's language with the address.
void openAddress(QWidget* owner, const QString& address);

} // namespace modWebLink
