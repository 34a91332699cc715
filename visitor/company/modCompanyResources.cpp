/*
 * Adds locations and adds or changes cardholder groups through the resource store, handing
 * failures back as text in error. Each call clears error, fetches the store, writes only if there
 * is one, and takes its result from whether error is still empty.
 */
#include "visitor/company/modCompanyResources.h"

#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

namespace modCompanyResources {
namespace {

std::shared_ptr<clsAdminDBIRes> resources(QString& error)
{
    auto store = modVisitorStores::resources();
    if (!store)
        error = modL10::getLocalizedString(QStringLiteral("No company file is open."));
    return store;
}

// Every user group may use what the company setup adds; the permission
// windows narrow it later.
const QList<int32_t> kEveryGroup{-1};

} // namespace

int32_t addLocation(const QString& name, QString& error)
{
    // Must come first: text left from an earlier call would make a successful add return 0.
    error.clear();
    const auto store = resources(error);
    int32_t id = 0;
    if (store && !store->addLocation(name, QString(), id, kEveryGroup))
        error = store->lastError();
    // The id filled in by the store is passed on only without an error, so 0 means nothing was
    // added.
    return error.isEmpty() ? id : 0;
}

int32_t addCardholderGroup(const QString& name, const QString& contents, const QByteArray& document, QString& error,
                           const QList<int32_t>& userGroupIDs)
{
    error.clear();
    const auto store = resources(error);
    int32_t id = 0;
    // The contents go to the store as UTF-8 bytes, the document's bytes as they are.
    if (store && !store->addCardSource(name, contents.toUtf8(), document, userGroupIDs, id))
        error = store->lastError();
    return error.isEmpty() ? id : 0;
}

bool modifyCardholderGroup(int32_t id, const QString& name, const QString& contents, const QByteArray& document,
                           QString& error, const QList<int32_t>& userGroupIDs)
{
    error.clear();
    const auto store = resources(error);
    if (store && !store->modifyCardSource(id, name, contents.toUtf8(), document, userGroupIDs))
        error = store->lastError();
    return error.isEmpty();
}

} // namespace modCompanyResources
