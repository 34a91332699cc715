// Shift+F10 opens the context menu of the focused control, as the
// context-menu key does: the window system turns only that key into a
// context-menu request, so on a keyboard without it (most laptops) no
// pop-up menu of the program could be reached by keys. The filter this
// installs sends the focused control the same keyboard request for
// Shift+F10 a shortcut did not take.
#pragma once

namespace modContextMenuKey {

// Installs the program-wide filter once; later calls do nothing.
void install();

} // namespace modContextMenuKey
