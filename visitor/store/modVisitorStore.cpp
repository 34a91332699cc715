/*
 * Registers the visitor's part factory, session opener and login service with the shell, which
 * from then on reaches the visitor code through these hooks.
 */
#include "visitor/store/modVisitorStore.h"

#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/clsStoreLoginAccounts.h"
#include "visitor/company/modFileCompany.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"

namespace modVisitorStore {

void install()
{
    // Repeats the mapping of clsVisitorStore::makePart, so a new kind must be added in both.
    clsAdminDB::setPartFactory([](clsAdminDBPart::Kind kind) -> AdminDBPartPtr {
        switch (kind) {
        case clsAdminDBPart::Accounts:
            return std::make_shared<clsAdminDBIAcc>();
        case clsAdminDBPart::Logs:
            return std::make_shared<clsAdminDBILog>();
        case clsAdminDBPart::Resources:
            return std::make_shared<clsAdminDBIRes>();
        default:
            return nullptr;
        }
    });
    clsAdminDB::setSessionOpener(modFileCompany::openCompanySession);
    // One service object is shared, unlike the parts, made anew per call.
    modLoginAccounts::setService(std::make_shared<clsStoreLoginAccounts>());
}

} // namespace modVisitorStore
