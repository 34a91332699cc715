#include "shell/startup/modFilePathsProgram.h"

#include "core/files/modFilePathsCommon.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductLabelCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modL10.h"

namespace modFilePathsCommon {
namespace {

std::shared_ptr<clsRegistryDBIApp> registryAccess()
{
    const auto store = modShellUiHost::settingsStore();
    return store ? store->getDBIApp() : nullptr;
}

} // namespace

QString getSupportFilesFolder()
{
    const int32_t code = modShellUiHost::languageCode();
    return getSupportFilesFolder(modL10::getLanguageName(code));
}

QString getHelpFilePath()
{
    return getHelpFilePath(getSupportFilesFolder(), modProductLabelCommon::getProgramBaseName());
}

QString getTooltipsFilePath()
{
    return getTooltipsFilePath(getSupportFilesFolder(), modProductLabelCommon::getProgramBaseName());
}

QString getSampleDesignsFolder()
{
    return getSampleDesignsFolder(modProductBuildCommon::getBuildKind());
}

QString getAdminDBPath()
{
    const auto access = registryAccess();
    const QString stored = access ? access->readAdminDBPath() : QString();
    return stored.isEmpty() ? getSampleCompanyFilePath() : stored;
}

bool setAdminDBPath(const QString& path)
{
    const auto access = registryAccess();
    return access && access->writeAdminDBPath(path);
}

} // namespace modFilePathsCommon
