#pragma once
// The paths that depend on the running program: its settings store (the
// company file path), its location's language (support files) and its
// build (base name, sample designs). They extend modFilePathsCommon and
// ask the shell host service for the settings store and the language.
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class clsRegistryDB;

namespace modFilePathsCommon {

// "Support Files/<language name>" when that folder exists, else the
// English one.
QString getSupportFilesFolder();
QString getHelpFilePath();
QString getTooltipsFilePath();
// By the registered build kind.
QString getSampleDesignsFolder();

// The stored "AdminDBPath", or the sample company file when it is empty or
// the settings store cannot be reached. Not tested for existence.
QString getAdminDBPath();
// Stores the company file path; false when it could not be (the settings
// store reports a refused or unreachable write).
bool setAdminDBPath(const QString& path);

} // namespace modFilePathsCommon
