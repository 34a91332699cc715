#include "shell/modFilePathsProgram.h"

#include "core/modFilePathsCommon.h"
#include "shell/clsRegistryDB.h"
#include "shell/modProductBuildCommon.h"
#include "shell/modProductLabelCommon.h"
#include "texts/modL10.h"

namespace modFilePathsCommon {
namespace {

std::function<std::shared_ptr<clsRegistryDB>()>& registryProvider()
{
    static std::function<std::shared_ptr<clsRegistryDB>()> provider;
    return provider;
}

std::function<int32_t()>& languageProvider()
{
    static std::function<int32_t()> provider;
    return provider;
}

std::shared_ptr<clsRegistryDBIApp> registryAccess()
{
    const auto store = registryProvider() ? registryProvider()() : nullptr;
    return store ? store->getDBIApp() : nullptr;
}

} // namespace

void setRegistryDBProvider(std::function<std::shared_ptr<clsRegistryDB>()> provider)
{
    registryProvider() = std::move(provider);
}

void setLanguageCodeProvider(std::function<int32_t()> provider)
{
    languageProvider() = std::move(provider);
}

QString getSupportFilesFolder()
{
    const int32_t code = languageProvider() ? languageProvider()() : 0;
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
