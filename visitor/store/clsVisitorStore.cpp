/*
 * Makes a fresh part on each request and leaves the opening of a company, with its error and busy
 * results, to modFileCompany; the class adds no fields of its own.
 */
#include "visitor/store/clsVisitorStore.h"

#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/company/modFileCompany.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"

AdminDBPartPtr clsVisitorStore::makePart(clsAdminDBPart::Kind kind) const
{
    switch (kind) {
    case clsAdminDBPart::Accounts:
        return std::make_shared<clsAdminDBIAcc>();
    case clsAdminDBPart::Logs:
        return std::make_shared<clsAdminDBILog>();
    case clsAdminDBPart::Resources:
        return std::make_shared<clsAdminDBIRes>();
    default:
        // Any other kind gives null, so callers must test the result.
        return nullptr;
    }
}

DBSessionPtr clsVisitorStore::openSession(const QString& path, bool exclusive, QString* error, bool* busy) const
{
    return modFileCompany::openCompanySession(path, exclusive, error, busy);
}
