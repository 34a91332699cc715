#pragma once
// Pictures made the first time they are drawn or measured, for pictures a
// window often never shows: until then nothing is read. Once made, the
// picture is the one the maker gives, pixel for pixel.
#include <QIcon>

#include <functional>

class QStyle;

namespace modDeferredIcons {

// The picture make gives, made when first needed; make gives a picture
// (the icon is not null before it is made).
QIcon deferred(std::function<QIcon()> make);

// The buttons that show a toolbar's or a menu bar's hidden items (the ">>"
// at the bar's end): every bar makes its button as it is made, and the
// style reads that button's picture files for each, though the button
// shows only when the window is too narrow for the bar. installStyle wraps
// the application's style (once; before the first window is made) so that
// these pictures are made when first drawn, once for every bar; the style
// stays the application's own for everything else, but for the focus: in
// every window it draws the focus of the control that has it from the
// window's opening, not only once a key has moved it, and an empty list's
// frame shows that the list has it; a password box masks each character
// with "*"; a heading's sort arrow points up over an ascending order and
// down over a descending one; a label, button or frame showing an access key is drawn
// without kerning, so it is drawn as wide as it is measured. wrapStyle
// gives such a
// style around base (which it then owns).
void installStyle();
QStyle* wrapStyle(QStyle* base);

} // namespace modDeferredIcons
