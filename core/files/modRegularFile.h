#pragma once
// The one way outside files are opened for reading. Only a regular file is
// opened: a folder, a device (/dev/zero) or a pipe would block the reader or
// never end, so it is refused with a message naming the file. A whole-file
// read takes at most its limit plus one byte, so a file that grows while it
// is read, or a size the file system misreports, cannot run past the limit.
#include <QByteArray>
#include <QString>
#include <cstdint>

class QFile;

namespace modRegularFile {

enum class Status { Opened, Missing, NotRegular, TooLarge, Unreadable };

// Opens the file read-only. The path is opened without blocking and checked
// on the open descriptor (so nothing can be swapped in between); a regular
// file is then read as usual. "\" separators are taken as "/".
Status open(QFile& file, const QString& path);

// The whole file, at most limit bytes (TooLarge above it; an empty file
// reads as Opened with no bytes).
Status read(const QString& path, int64_t limit, QByteArray& bytes);

// Copies the whole file at source (opened as open does, at most limit
// bytes) into the file at target, made anew or emptied, with the mode any
// new file of the program gets (not the source's); the bytes go from file
// to file within the system where it can. True when every byte was written.
// A refused source gives false with its status in lastStatus(); a target
// that could not be written whole is left empty.
bool copy(const QString& source, int64_t limit, const QString& target);

// Missing and Unreadable are told apart from NotRegular without opening.
Status check(const QString& path);

// The user's-language text for a refusal, naming the file; limit is the
// read limit in bytes for TooLarge. Empty for Opened.
QString message(Status status, const QString& path, int64_t limit = 0);

// Shows the refusal in a box (nothing for Opened), for readers a user
// started that have no error of their own to hand it to.
void report(Status status, const QString& path, int64_t limit = 0);

// Shows, in the same box, that the file was read but holds nothing this
// program can use (a damaged container, a text that is no design), naming
// the file.
void reportDamaged(const QString& path);

// The status and message of this thread's last refused open or read, for
// readers whose callers report only that something failed.
Status lastStatus();
QString lastMessage();

} // namespace modRegularFile
