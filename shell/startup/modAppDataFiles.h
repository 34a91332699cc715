#pragma once
// The application data folder on first run: the settings database, the
// master company file and the sample company, each made from its seed SQL
// under the resources when it is missing (the sample company with its
// sample content besides: a location, cardholder groups over the sample
// database and their badge designs), and the sample cardholder database
// copied from the resources. Files that exist are left alone.
#include <QString>

class clsDBSession;

namespace modAppDataFiles {

// Seed scripts in the resources' sql folder, one per database.
inline constexpr char16_t kSettingsSeed[] = u"tarvelLocalApplicationData.sql";
inline constexpr char16_t kCompanySeed[] = u"tarvelCompany.sql";
// Run after the company seed on the sample company alone, when it is made.
inline constexpr char16_t kSampleCompanySeed[] = u"tarvelSampleCompany.sql";

// Makes the application data folder (private to the user) and every
// missing database in it. True when all of them exist afterwards; each
// failure is reported.
bool prepareApplicationDataFolder();

// The user's copy of the shipped sample cardholder database, made when
// missing. True when it exists afterwards.
bool ensureSampleDatabase();

// Whether the application data folder exists (made when missing) and takes
// a new file. The folder's path goes to *folder either way.
bool isApplicationDataFolderUsable(QString* folder = nullptr);
// Begins, on a thread of its own, the look isApplicationDataFolderUsable
// makes at whether the folder takes a new file (a file made on some file
// systems takes a while), when the folder is there already as that keeps
// it; the answer then comes from that look, waited for. A folder still to
// be made, or one not private, is looked at in turn as before.
void beginFolderLook();

// The settings database, created when missing. True when it exists. An
// application data folder that is a symbolic link or belongs to another
// user is refused (reported once), and nothing is made or opened in it.
bool ensureSettingsDatabase();
// True when the application data folder exists and is a link, not a
// folder, or another user's: such a folder is never used.
bool isApplicationDataFolderRefused();

// What an opened settings database turned out to be. Busy (another program
// holds it locked) and unreachable files are not damaged.
enum class StoreState { Usable, Damaged, Unreachable };
StoreState checkSettingsDatabase(clsDBSession& session);
// Keeps the damaged file (and its journal) aside under a new name, starts
// a fresh one from the seed and reports both, once. False, reported, when
// the file cannot be set aside or made again.
bool replaceDamagedSettingsDatabase(const QString& path);

// A new, empty company file at path (which must not exist yet) from the
// company seed. Failures are reported; false then and no file is left.
bool createCompanyFile(const QString& path);

} // namespace modAppDataFiles
