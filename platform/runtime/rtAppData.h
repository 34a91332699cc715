#pragma once
// The programs' application data folder: $QUILLORY_APPDATA when set (tests
// always set it), else "Application Data" in the user's application data
// location. Every layer that names a file there starts from here.
#include <QString>

namespace rt {

QString applicationDataFolder();
// True when the folder exists and is a symbolic link, not a folder, or
// another user's: nothing of this user's is made, read or written there.
bool isApplicationDataFolderRefused();

} // namespace rt
