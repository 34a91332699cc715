#pragma once
// The program's folders: where the program file lives, the per-user
// application data folder and the per-user temporary folder.
#include <QString>
#include <cstdint>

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

// The folder of the files the programs ship (seed SQL, help, tips, sample
// pictures): $QUILLORY_RESOURCES when set, else the source tree's
// "resources" folder when this build was made from one that still exists,
// else "../share/quillory" beside the program folder.
QString getResourcesFolder();
// The seed SQL folder inside the resources and one seed file in it.
QString getSeedSqlFolder();
QString getSeedSqlPath(const QString& fileName);

// The program's own databases in the application data folder.
QString getLocalApplicationDataDBPath();
QString getRegistryDBPath(); // the same path: what the settings store opens
QString getLanguageStringsDBPath();
QString getLabelTemplatesDBPath();
QString getBarcodeTablesDBPath();
// The pictures of the main windows' bars kept between runs.
QString getKeptPicturesPath();
// The empty company file a new company file is made from.
QString getMasterCompanyFilePath();

// Company files made on first run live with the user's data, so the sample
// companies are kept in the application data folder.
QString getSampleCompaniesFolder();
QString getSampleCompanyFilePath();

// The sample cardholder database a design may write records into: the
// user's copy in the application data folder, made from the shipped one
// (which is never written) when first needed.
QString getSampleDatabasesFolder();
QString getSampleDatabasePath();
QString getShippedSampleDatabasePath();
// Shipped, read-only samples in the resources folder.
QString getSampleImagesFolder();
QString getClipArtFolder();
QString getSymbolsFolder();
// "Sample Designs" plus "/Sample Labels" for the label build (kind 1), else
// "/Sample ID Cards".
QString getSampleDesignsFolder(int32_t buildKind);

// "Support Files/<language name>" in the resources when that folder
// exists, else "Support Files/English" (not tested for existence).
QString getSupportFilesFolder(const QString& languageName);
// The tips file and the help index of a program (by its base name) in a
// support files folder.
QString getTooltipsFilePath(const QString& supportFolder, const QString& programBaseName);
QString getHelpFilePath(const QString& supportFolder, const QString& programBaseName);

} // namespace modFilePathsCommon
