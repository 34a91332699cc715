#pragma once
// Handing a start-up record to a child program. The record holds a
// password, so it never goes on the command line, where every user of the
// machine can read it: the caller writes it to a new file that only the
// user can read, in the user's private temporary folder, and passes the
// file's path; the child reads the file and deletes it at once.
#include <QString>

class clsAppStartup;

namespace modAppStartupFile {

// The command-line option that hands the start-up file's path to a child.
inline const QString kStartupOption = QStringLiteral("--startup");

// Writes the record to a new file (mode 0600) in the private temporary
// folder and returns its path; empty on failure, which is reported.
QString writeStartupFile(const clsAppStartup& record);

// Reads the record from a file written by writeStartupFile and deletes the
// file. A file that is not a regular file of this user closed to everyone
// else (or is implausibly large) is refused: false, reported, the record
// unchanged. A refused file of this user is deleted too, since it may hold
// a password.
bool readStartupFile(const QString& path, clsAppStartup& record);

} // namespace modAppStartupFile
