// Alt with a letter that no control of the window takes as its access key
// (and no menu as its title's) reaches the focused box as a key press,
// which a text box would type as the bare letter. The filter this installs
// drops such a key in every text box, spin box and combo box of the
// program: an unused Alt+letter does nothing.
#pragma once

class QWidget;

namespace modStrayAltKeys {

// Installs the program-wide filter once; later calls do nothing.
void install();
// The box reads its Alt keys itself (and drops the ones it does not use),
// so the filter leaves them to it.
void leaveAltKeysTo(QWidget* box);

} // namespace modStrayAltKeys
