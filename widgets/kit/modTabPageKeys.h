// Ctrl+Tab and Ctrl+Shift+Tab turn the pages of a tabbed window from any
// control on a page. Qt leaves the keys to the page's tab widget only when
// the focused control does not take them itself, and a drop-down list, a
// number, date or time box and a table take them (for nothing), so a user
// on such a control could not turn the page by keys. The filter this
// installs hands the keys from those controls to the tab widget of their
// page, as Qt does from every other control; elsewhere it changes nothing.
#pragma once

namespace modTabPageKeys {

// Installs the program-wide filter once; later calls do nothing.
void install();

} // namespace modTabPageKeys
