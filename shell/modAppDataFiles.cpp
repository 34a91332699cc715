#include "shell/modAppDataFiles.h"

#include "core/modFilePathsCommon.h"
#include "platform/runtime/rtError.h"
#include "shell/modSeedDatabase.h"
#include "texts/modCLShare.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace modAppDataFiles {
namespace {

bool ensureFromSeed(const QString& target, const QString& seedName)
{
    if (QFileInfo(target).isFile())
        return true;
    return modSeedDatabase::createDatabaseFromSeed(target, modFilePathsCommon::getSeedSqlPath(seedName));
}

} // namespace

bool isApplicationDataFolderUsable(QString* folder)
{
    const QString path = modFilePathsCommon::getAppDataFolder();
    if (folder)
        *folder = path;
    if (!modFilePathsCommon::ensurePrivateFolder(path))
        return false;
    QTemporaryFile probe(QDir(path).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

bool ensureSettingsDatabase()
{
    const QString folder = modFilePathsCommon::getAppDataFolder();
    if (!modFilePathsCommon::ensurePrivateFolder(folder)) {
        rt::raise(rt::errPathFileAccess, QStringLiteral("Path/File access error: %1").arg(folder));
        modCLShare::reportError(QStringLiteral("modAppDataFiles.ensureSettingsDatabase"), rt::errPathFileAccess);
        return false;
    }
    return ensureFromSeed(modFilePathsCommon::getLocalApplicationDataDBPath(), QString::fromUtf16(kSettingsSeed));
}

bool createCompanyFile(const QString& path)
{
    return modSeedDatabase::createDatabaseFromSeed(path,
        modFilePathsCommon::getSeedSqlPath(QString::fromUtf16(kCompanySeed)));
}

bool prepareApplicationDataFolder()
{
    bool ok = ensureSettingsDatabase();
    const QString company = QString::fromUtf16(kCompanySeed);
    if (ok)
        ok = ensureFromSeed(modFilePathsCommon::getMasterCompanyFilePath(), company);
    if (ok)
        ok = ensureFromSeed(modFilePathsCommon::getSampleCompanyFilePath(), company);
    return ok;
}

} // namespace modAppDataFiles
