#pragma once
// Copying a file's bytes into another file within the system (no copy
// through the program's memory) where the file system allows it.
#include <QString>

#include <cstdint>

namespace rt {

// Copies the bytes of the open file from (from its current place on) into
// the file at target, made anew or emptied, with the mode any new file of
// the program gets. The copy stops one byte past limit, which tells a file
// that grew. Returns the number of bytes copied, or -1 when the target
// could not be made or written whole or the source holds more than limit
// bytes; the target is then left empty.
int64_t copyInto(int from, const QString& target, int64_t limit);

} // namespace rt
