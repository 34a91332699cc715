#pragma once
// The programs' application data folder: $QUILLORY_APPDATA when set (tests
// always set it), else "Application Data" in the user's application data
// location. Every layer that names a file there starts from here.
#include <QString>

namespace rt {

QString applicationDataFolder();

} // namespace rt
