#include "shell/modFilePathsProgram.h"

#include "core/modFilePathsCommon.h"
#include "shell/clsRegistryDB.h"
#include "shell/modProductBuildCommon.h"
#include "shell/modProductLabelCommon.h"
#include "shell/modShellUiHost.h"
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
