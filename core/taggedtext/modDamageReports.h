#pragma once

#include <cstdint>

// Damage met while reading stored text (a list whose count disagrees with
// its items, a picture or a packed text that does not unpack), counted on
// the reading thread. A reader of a whole document compares the count
// before and after: a part reported damaged was not read whole, and the
// document must not replace its file unasked.
namespace modDamageReports {

void noteDamage();
uint64_t count();

// While one lives on this thread, damage is counted but not shown: a reader
// that only takes a look (the Open dialog's preview of a file) gives no
// picture instead of an error box over the dialog at every file selected.
class clsQuietScope {
public:
    clsQuietScope();
    ~clsQuietScope();
    clsQuietScope(const clsQuietScope&) = delete;
    clsQuietScope& operator=(const clsQuietScope&) = delete;
};
bool isQuiet();

} // namespace modDamageReports
