#include "app/clsZDOConnectPrompt.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "data/sources/clsZDOAddress.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "shell/preferences/modDataSourceAddress.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>

std::optional<QString> clsZDOConnectPrompt::askPassword(const clsZDOAddress& address)
{
    // One way to a database password for every connection: this run's
    // passwords and the desktop keyring first, else the password dialog,
    // which may keep the answer in the keyring.
    const DataSourceAddressPtr copy = modDataSourceAddress::copyOf(address);
    if (!copy || !modDatabaseSecrets::providePasswordForConnecting(*copy))
        return std::nullopt;
    return copy->getUserPassword();
}

void clsZDOConnectPrompt::passwordRefused(const clsZDOAddress& address)
{
    if (const DataSourceAddressPtr copy = modDataSourceAddress::copyOf(address))
        modDatabaseSecrets::forgetPassword(*copy);
}

QString clsZDOConnectPrompt::knownSourcesFile() const
{
    return modFilePathsCommon::getAppDataFolder() + QStringLiteral("/KnownDataSources.txt");
}

QStringList clsZDOConnectPrompt::knownSources() const
{
    // A list of data-source names; nothing near this size is one.
    QByteArray bytes;
    if (modRegularFile::read(knownSourcesFile(), 4 * 1024 * 1024, bytes) == modRegularFile::Status::Opened)
        return QString::fromUtf8(bytes).split(u'\n', Qt::SkipEmptyParts);
    return {};
}

void clsZDOConnectPrompt::remember(QStringList known, const QString& sourceKey) const
{
    known << sourceKey;
    // A link at the list's name is replaced by the list, never written
    // through.
    modBasicFileOperations::writeBytesToFile(knownSourcesFile(), known.join(u'\n').toUtf8());
}

bool clsZDOConnectPrompt::approveNewSource(const QString& sourceKey)
{
    const QStringList known = knownSources();
    if (known.contains(sourceKey))
        return true;
    const int32_t answer = modMessageBox::service().show(modCatalogue::text(modZDOTexts::key::approveDataSource, {sourceKey}),
                                               mb::YesNo | mb::Question, QString());
    if (answer != mb::Yes)
        return false;
    remember(known, sourceKey);
    return true;
}

void clsZDOConnectPrompt::sourceUsed(const QString& sourceKey)
{
    const QStringList known = knownSources();
    if (!known.contains(sourceKey))
        remember(known, sourceKey);
}
