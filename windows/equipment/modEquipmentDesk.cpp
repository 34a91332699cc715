#include "windows/equipment/modEquipmentDesk.h"

#include "windows/desk/modDeskTexts.h"
#include "visitor/logs/clsHistoryQuery.h"
#include "windows/launcher/modWindowDialogs.h"
#include "visitor/accounts/modAdminAccRoles.h"

#include "windows/equipment/frmAdminResEquipment.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

namespace modEquipmentDesk {

std::shared_ptr<clsAdminDBIRes> resources()
{
    const auto store = modVisitorStores::resources();
    return store && store->isConnected() ? store : nullptr;
}

std::shared_ptr<clsAdminDBILog> logs()
{
    const auto store = modVisitorStores::logs();
    return store && store->isConnected() ? store : nullptr;
}

std::shared_ptr<clsSerialAssetTag> companyTagGenerator()
{
    return modVisitorStores::serialAssetTag();
}

bool storeCompanyTagGenerator(const clsSerialAssetTag& generator)
{
    const auto global = modApp::getPrdGlobal();
    if (!global)
        return false;
    global->setMember(clsAdminPrdGlobal::SerialAssetTag, &generator);
    const auto prds = modApp::getStoredPrds();
    return prds && prds->savePrdGlobal();
}

QString locationText(int32_t locationID)
{
    const QString name = modAdminDBIRes::getLocationName(locationID);
    return name.isEmpty() ? modCaptionsCommon::getCaptionLocationNotFound() : name;
}

QString kindText(bool internal)
{
    return internal ? modCaptionsCommon::getCaptionCompany() : modCaptionsCommon::getCaptionCardHolder();
}

QString statusText(bool checkedIn)
{
    return checkedIn ? modCaptionsCommon::getCaptionCheckedIn() : modCaptionsCommon::getCaptionCheckedOut();
}

void showStoreError(const clsCompanyStore* store)
{
    showStoreError(store ? store->lastError() : QString());
}

void showStoreError(const QString& text)
{
    modCaptionsCommon::showDataErrorText(
        text.isEmpty() ? modL10::getLocalizedString(QStringLiteral("No company file is open.")) : text);
}

void showEquipmentHistory(QWidget* owner, int32_t equipmentID, int32_t locationID, int32_t cardSourceID)
{
    if (!modAdminAccRoles::getAllowViewAllLogs() && !modAdminAccRoles::getAllowViewLocalLog()) {
        modDeskTexts::showNotPermitted();
        return;
    }
    modDialogs::showHistoryDialog(locationID, cardSourceID, clsHistoryQuery::ofEquipment(equipmentID), owner);
}

} // namespace modEquipmentDesk
