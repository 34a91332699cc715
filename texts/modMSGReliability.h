#pragma once
// The messages of damaged or contended shared state: the settings file, the
// application data folder, a company file another workstation keeps locked,
// preferences that cannot be read or saved, and the language database.
// Each procedure owns one box.
#include <QString>

namespace modMSGReliability {

// The damaged settings file was kept aside under asidePath and a new one
// started.
void showSettingsStoreDamagedMessage(const QString& path, const QString& asidePath);
// The damaged settings file could not be set aside or replaced.
void showSettingsStoreNotReplacedMessage(const QString& path, const QString& why);
void showAppDataFolderRefusedMessage(const QString& path);
// The folder cannot be made, or made private to this user.
void showAppDataFolderNotWritableMessage(const QString& path);
// True when the user chose Retry.
bool confirmRetryCompanyFileBusy(const QString& path);
// The settings file is locked by another program; True on Retry.
bool confirmRetrySettingsStoreBusy(const QString& path);
void showPreferencesNotSavedMessage(const QString& why);
// kind: 0 the company's record, 1 the location's, 2 the user's.
void showPreferencesDamagedMessage(int kind);
// The company file named in the settings cannot be opened for the reason
// given; True when the user chose OK to pick another.
bool confirmChooseAnotherCompanyFile(const QString& reason);
// A program database or company file could not be made from its seed.
void showDatabaseNotCreatedMessage(const QString& path, const QString& reason);
void showLanguageDatabaseDamagedMessage(const QString& path, const QString& why);

} // namespace modMSGReliability
