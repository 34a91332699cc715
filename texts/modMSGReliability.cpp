/*
 * Tells the user about damaged, locked or unwritable program data and asks whether to go on. Each
 * procedure makes one call to show with a key, a style, a title and its values, and keeps no
 * state. The confirm procedures test for the one button that means going on, Retry or OK, so any
 * other answer gives false.
 */
#include "texts/modMSGReliability.h"

#include "texts/modCatalogue.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modMessagesKeys.h"

namespace modMSGReliability {

using modCatalogue::show;
using modCatalogue::text;

void showSettingsStoreDamagedMessage(const QString& path, const QString& asidePath)
{
    show(key::settingsStoreDamaged, mb::OKOnly | mb::Exclamation, key::titleSettingsStoreDamaged, {path, asidePath});
}

void showSettingsStoreNotReplacedMessage(const QString& path, const QString& why)
{
    // Shares its title with showSettingsStoreDamagedMessage, but is critical, and its second value
    // is a reason instead of a path.
    show(key::settingsStoreNotReplaced, mb::OKOnly | mb::Critical, key::titleSettingsStoreDamaged, {path, why});
}

void showAppDataFolderRefusedMessage(const QString& path)
{
    show(key::appDataFolderRefused, mb::OKOnly | mb::Critical, key::titleAppDataFolderRefused, {path});
}

void showAppDataFolderNotWritableMessage(const QString& path)
{
    show(key::appDataFolderNotWritable, mb::OKOnly | mb::Critical, key::titleAppDataFolderRefused, {path});
}

bool confirmRetryCompanyFileBusy(const QString& path)
{
    // Asks once and retries nothing: the caller tries the file again after true and calls again if
    // it is still locked.
    return show(key::companyFileBusy, mb::RetryCancel | mb::Exclamation, key::titleCompanyFileBusy, {path}) == mb::Retry;
}

bool confirmRetrySettingsStoreBusy(const QString& path)
{
    return show(key::settingsStoreBusy, mb::RetryCancel | mb::Exclamation, key::titleSettingsStoreBusy, {path})
        == mb::Retry;
}

void showPreferencesNotSavedMessage(const QString& why)
{
    show(key::preferencesNotSaved, mb::OKOnly | mb::Exclamation, key::titlePreferencesNotSaved, {why});
}

void showPreferencesDamagedMessage(int kind)
{
    // Only 0 and 1 are tested, so 2 and any other number, such as -1 or 7, name the user's
    // preferences. The chosen key is turned into words by text before it is set into the sentence.
    const QStringView which = kind == 0 ? key::preferencesOfCompany
                              : kind == 1 ? key::preferencesOfLocation
                                          : key::preferencesOfUser;
    show(key::preferencesDamaged, mb::OKOnly | mb::Exclamation, {}, {text(which)});
}

void showLanguageDatabaseDamagedMessage(const QString& path, const QString& why)
{
    show(key::languageDatabaseDamaged, mb::OKOnly | mb::Exclamation, key::titleLanguageDatabaseDamaged, {path, why});
}

bool confirmChooseAnotherCompanyFile(const QString& reason)
{
    // The title belongs to the general messages, hence the full qualification; a plain key means
    // this namespace's own.
    return show(key::chooseAnotherCompanyFile, mb::OKCancel | mb::Exclamation, modMessages::key::titleInvalidCompanyFile, {reason})
        == mb::OK;
}

void showDatabaseNotCreatedMessage(const QString& path, const QString& reason)
{
    show(key::databaseNotCreated, mb::OKOnly | mb::Critical, key::titleDatabaseNotCreated, {path, reason});
}

} // namespace modMSGReliability
