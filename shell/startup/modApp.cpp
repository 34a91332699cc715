#include "shell/startup/modApp.h"

#include "shell/preferences/clsAppPrds.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modShellClasses.h"
#include "shell/help/modHelp.h"
#include "shell/startup/modProductLabelCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

namespace modApp {
namespace {

std::shared_ptr<clsApp>& instance()
{
    static std::shared_ptr<clsApp> app;
    return app;
}

std::shared_ptr<clsAppInfo> appInfo()
{
    const auto app = instance();
    return app ? app->getAppInfo() : nullptr;
}

std::shared_ptr<clsAppDatabases> databases()
{
    const auto app = instance();
    return app ? app->getAppDatabases() : nullptr;
}

void registerProviders()
{
    modShellClasses::registerClasses();
    modDefaults::setPreferenceProviders(
        []() -> std::shared_ptr<infUserPreferenceSource> { return getPrdUser(); },
        []() -> std::shared_ptr<infLocalPreferenceSource> { return getPrdLocal(); });
}

} // namespace

bool initApp()
{
    try {
        registerProviders();
        instance().reset();
        instance() = std::make_shared<clsApp>();
        return instance()->loadApp();
    } catch (...) {
        return false;
    }
}

void terminateApp(bool save)
{
    try {
        if (save) {
            if (const AppPrdsPtr prds = getAppPrds())
                prds->savePrds();
        }
    } catch (...) {
    }
    instance().reset();
}

std::shared_ptr<clsApp> getApp() { return instance(); }

AdminAccUserPtr getAdminAccUser()
{
    const auto info = appInfo();
    return info ? info->getAdminAccUser() : nullptr;
}

void setAdminAccUser(AdminAccUserPtr user)
{
    if (const auto info = appInfo())
        info->setAdminAccUser(user);
}

std::shared_ptr<clsAppStartup> getAppStartup()
{
    const auto info = appInfo();
    return info ? info->getAppStartup() : nullptr;
}

AdminDBPtr getAdminDB()
{
    const auto dbs = databases();
    return dbs ? dbs->getAdminDB() : nullptr;
}

AdminDBPartPtr getDBIAcc()
{
    const auto db = getAdminDB();
    return db ? db->getDBIAcc() : nullptr;
}

AdminDBPartPtr getDBILog()
{
    const auto db = getAdminDB();
    return db ? db->getDBILog() : nullptr;
}

std::shared_ptr<clsAdminDBIPrd> getDBIPrd()
{
    const auto db = getAdminDB();
    return db ? db->getDBIPrd() : nullptr;
}

AdminDBPartPtr getDBIRes()
{
    const auto db = getAdminDB();
    return db ? db->getDBIRes() : nullptr;
}

std::shared_ptr<clsRegistryDB> getRegistryDB()
{
    const auto dbs = databases();
    return dbs ? dbs->getRegistryDB() : nullptr;
}

ProgramDatabasePtr getBarcodeDB()
{
    const auto dbs = databases();
    return dbs ? dbs->getBarcodeDB() : nullptr;
}

ProgramDatabasePtr getLabelsDB()
{
    const auto dbs = databases();
    return dbs ? dbs->getLabelsDB() : nullptr;
}

AppPrdsPtr getAppPrds()
{
    const auto app = instance();
    return app ? app->getAppPrds() : nullptr;
}

std::shared_ptr<clsAppPrds> getStoredPrds()
{
    const auto app = instance();
    return app ? app->getStoredPrds() : nullptr;
}

AdminPrdGlobalPtr getPrdGlobal()
{
    const auto prds = getStoredPrds();
    return prds ? prds->getAdminPrdGlobal() : nullptr;
}

AdminPrdLocalPtr getPrdLocal()
{
    const auto prds = getStoredPrds();
    return prds ? prds->getAdminPrdLocal() : nullptr;
}

AdminPrdUserPtr getPrdUser()
{
    const auto prds = getStoredPrds();
    return prds ? prds->getAdminPrdUser() : nullptr;
}

std::shared_ptr<infGlobalPreferenceEditing> getPrdGlobalEditing()
{
    const auto prds = getAppPrds();
    return prds ? prds->getPrdGlobalEditing() : nullptr;
}

std::shared_ptr<infLocalPreferenceEditing> getPrdLocalEditing()
{
    const auto prds = getAppPrds();
    return prds ? prds->getPrdLocalEditing() : nullptr;
}

std::shared_ptr<infUserPreferenceEditing> getPrdUserEditing()
{
    const auto prds = getAppPrds();
    return prds ? prds->getPrdUserEditing() : nullptr;
}

std::shared_ptr<infPreferenceResets> getPrdResets()
{
    const auto prds = getAppPrds();
    infPreferenceResets* resets = prds ? prds->getPrdResets() : nullptr;
    // Shares the holder's lifetime.
    return resets ? std::shared_ptr<infPreferenceResets>(prds, resets) : nullptr;
}

std::shared_ptr<infAppClipboard> getClipboard()
{
    const auto app = instance();
    return app ? app->getClipboard() : nullptr;
}

int32_t getAppInterface()
{
    const auto startup = getAppStartup();
    return startup ? startup->getAppInterface() : 0;
}

void setAppInterface(int32_t value)
{
    if (const auto startup = getAppStartup())
        startup->setAppInterface(value);
}

int32_t getAppDesignMode()
{
    const auto startup = getAppStartup();
    return startup ? startup->getAppDesignMode() : 0;
}

void setAppDesignMode(int32_t value)
{
    if (const auto startup = getAppStartup())
        startup->setAppDesignMode(value);
}

bool isFullDesignMode() { return getAppDesignMode() == clsAppStartup::FullDesign; }
bool isNotEquipmentLabelMode() { return getAppDesignMode() != clsAppStartup::EquipmentLabel; }

bool isDoubleSidedAllowed()
{
    return instance() != nullptr && !modProductBuildCommon::isLabelBuild();
}

bool isMagStripeAllowed() { return isDoubleSidedAllowed(); }

} // namespace modApp
