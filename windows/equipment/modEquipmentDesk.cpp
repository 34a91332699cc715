#include "windows/equipment/modEquipmentDesk.h"

#include "windows/desk/modDeskTexts.h"
#include "windows/operator/frmHistory.h"
#include "windows/launcher/modWindowDialogs.h"
#include "visitor/accounts/modAdminAccRoles.h"

#include "windows/equipment/frmAdminResEquipment.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/rules/modAdminDBIRes.h"

namespace modEquipmentDesk {

std::shared_ptr<clsAdminDBIRes> resources()
{
    const auto store = std::dynamic_pointer_cast<clsAdminDBIRes>(modApp::getDBIRes());
    return store && store->isConnected() ? store : nullptr;
}

std::shared_ptr<clsAdminDBILog> logs()
{
    const auto store = std::dynamic_pointer_cast<clsAdminDBILog>(modApp::getDBILog());
    return store && store->isConnected() ? store : nullptr;
}

std::shared_ptr<clsSerialAssetTag> companyTagGenerator()
{
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    return global ? std::dynamic_pointer_cast<clsSerialAssetTag>(global->getMember(clsAdminPrdGlobal::SerialAssetTag))
                  : nullptr;
}

bool storeCompanyTagGenerator(const clsSerialAssetTag& generator)
{
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    if (!global)
        return false;
    global->setMember(clsAdminPrdGlobal::SerialAssetTag, &generator);
    const auto prds = std::dynamic_pointer_cast<clsAppPrds>(modApp::getAppPrds());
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
    const QString text = store && !store->lastError().isEmpty()
        ? store->lastError()
        : modL10::getLocalizedString(QStringLiteral("No company file is open."));
    modCaptionsCommon::showDataErrorText(text);
}

namespace {

// The item's history in the History window, for users who may see the
// logs (all of them or their location's).
void showEquipmentHistory(QWidget* owner, int32_t equipmentID, int32_t locationID, int32_t cardSourceID)
{
    if (!modAdminAccRoles::getAllowViewAllLogs() && !modAdminAccRoles::getAllowViewLocalLog()) {
        modDeskTexts::showNotPermitted();
        return;
    }
    const frmHistory::Query query = frmHistory::equipmentHistory(equipmentID);
    modDialogs::showHistoryDialog(locationID, cardSourceID, query.sql, query.values, true, owner);
}

HistoryOpener& opener()
{
    static HistoryOpener held = showEquipmentHistory;
    return held;
}

} // namespace

const HistoryOpener& historyOpener() { return opener(); }

} // namespace modEquipmentDesk
