// When a window closes (a dialog, a message box, a job's progress window),
// the window the user was in before it opened takes the keys again. The
// window system may hand the focus back by itself, or (with no window
// manager, or one that does not) leave it nowhere, so that Ctrl+P or an
// Alt key does nothing until the window is clicked. The filter this
// installs gives the keys back wherever no window has them.
#pragma once

namespace modKeysReturn {

// Installs the program-wide filter once; later calls do nothing.
void install();

} // namespace modKeysReturn
