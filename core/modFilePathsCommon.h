#pragma once
// The program's folders: where the program file lives, the per-user
// application data folder and the per-user temporary folder.
#include <QString>

namespace modFilePathsCommon {

// The folder that holds the running program file ("" when it cannot be read).
QString getAppPath();

// $QUILLORY_APPDATA when set, else "Application Data" in the user's local
// data directory.
QString getAppDataFolder();

// The program's own temporary folder, private to the user: "Temp" in the
// application data folder when $QUILLORY_APPDATA is set, else a folder
// named after the user under the system's temporary location. The folder
// need not exist; ensureTempFolder() makes it.
QString getTempFolder();

// The per-user folder under the system's temporary location
// ("quillory-<user>-<uid>"). Not created here.
QString getUserTempLocation();

// Creates the temporary folder when missing (owner-only permissions) and
// checks that it is a real folder owned by this user and closed to others.
// False when it cannot be made so; then nothing may be written there.
bool ensureTempFolder();

// Makes a folder (and its missing parents) if needed and checks it is a
// directory of this user, not a link, with no access for group or others
// (tightening the permissions of a folder of ours when needed).
bool ensurePrivateFolder(const QString& path);

// The language database file in the application data folder.
QString getLanguageDatabasePath();

} // namespace modFilePathsCommon
