/*
 * Gives the administration windows one way to reach the company's stores and to refuse a command.
 * removeFromStore joins the pieces: it checks the right, fetches the store, runs the caller's
 * removal and shows what went wrong.
 */
#include "windows/admin/modAdminWindows.h"

#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"


namespace modAdminWindows {

// A store that exists but is not connected also counts as none, so callers test just the pointer.
std::shared_ptr<clsAdminDBIRes> resourceStore()
{
    const auto store = modVisitorStores::resources();
    return store && store->isConnected() ? store : nullptr;
}

std::shared_ptr<clsAdminDBIAcc> accountStore()
{
    const auto store = modVisitorStores::accounts();
    return store && store->isConnected() ? store : nullptr;
}

bool mayChangeCompanySetup()
{
    if (modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup))
        return true;
    modCLShare::showMessage(modL10::tr(QStringLiteral("You are not allowed to change the company setup.")),
                            mb::OKOnly | mb::Exclamation, QString(), false);
    return false;
}

void showStoreError(const QString& text, const QString& fallback)
{
    modCaptionsCommon::showDataErrorText(text.isEmpty() ? fallback : text);
}

// By the time this returns false the user has been shown a message, so the caller need not add
// one.
bool removeFromStore(const std::function<bool(clsAdminDBIRes&)>& remove, const QString& fallback)
{
    if (!mayChangeCompanySetup())
        return false;
    const auto store = resourceStore();
    if (!store) {
        // The empty text makes showStoreError use the fallback.
        showStoreError(QString(), modL10::tr(QStringLiteral("No company file is open.")));
        return false;
    }
    if (!remove(*store)) {
        showStoreError(store->lastError(), fallback);
        return false;
    }
    return true;
}

} // namespace modAdminWindows
