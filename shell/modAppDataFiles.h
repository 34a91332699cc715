#pragma once
// The application data folder on first run: the settings database, the
// master company file and the sample company, each made from its seed SQL
// under the resources when it is missing. Files that exist are left alone.
#include <QString>

namespace modAppDataFiles {

// Seed scripts in the resources' sql folder, one per database.
inline constexpr char16_t kSettingsSeed[] = u"tarvelLocalApplicationData.sql";
inline constexpr char16_t kCompanySeed[] = u"tarvelCompany.sql";

// Makes the application data folder (private to the user) and every
// missing database in it. True when all of them exist afterwards; each
// failure is reported.
bool prepareApplicationDataFolder();

// Whether the application data folder exists (made when missing) and takes
// a new file. The folder's path goes to *folder either way.
bool isApplicationDataFolderUsable(QString* folder = nullptr);

// The settings database, created when missing. True when it exists.
bool ensureSettingsDatabase();

// A new, empty company file at path (which must not exist yet) from the
// company seed. Failures are reported; false then and no file is left.
bool createCompanyFile(const QString& path);

} // namespace modAppDataFiles
