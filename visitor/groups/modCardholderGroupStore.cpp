#include "visitor/groups/modCardholderGroupStore.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/databases/clsDBSession.h"
#include "shell/preferences/clsReportFields.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/store/modVisitorStores.h"
#include "visitor/rules/clsAdminDBIRes.h"

#include <algorithm>

namespace modCardholderGroupStore {
namespace {

std::optional<QList<QList<QVariant>>> read(const QString& sql, const QVariantList& values)
{
    clsDBSession* company = modCompanyQueries::companySession();
    if (!company)
        return std::nullopt;
    ado::QueryResult result;
    if (!company->executeQuery(sql, values, result)) {
        company->readErrorMessage();
        return std::nullopt;
    }
    return result.rows;
}

QString noCompany() { return modL10::getLocalizedString(QStringLiteral("The company file is not open.")); }

} // namespace

std::optional<GroupRow> readGroup(int32_t cardSourceID)
{
    if (cardSourceID <= 0)
        return std::nullopt;
    const auto rows = read(QStringLiteral("SELECT ID, Name, Contents, Document FROM resCardSource WHERE ID = ?"),
                           {cardSourceID});
    if (!rows || rows->isEmpty() || rows->first().size() < 4)
        return std::nullopt;
    const auto& row = rows->first();
    return GroupRow{row[0].toInt(), row[1].toString(), QString::fromUtf8(row[2].toByteArray()), row[3].toByteArray()};
}

std::optional<QString> readContents(int32_t cardSourceID)
{
    if (cardSourceID <= 0)
        return std::nullopt;
    const auto rows = read(QStringLiteral("SELECT Contents FROM resCardSource WHERE ID = ?"), {cardSourceID});
    if (!rows || rows->isEmpty() || rows->first().isEmpty())
        return std::nullopt;
    return QString::fromUtf8(rows->first().first().toByteArray());
}

bool writeDocument(int32_t cardSourceID, const QByteArray& document, QString& error)
{
    // Through the store, which asks the signed-in user's rights for the
    // group.
    const auto store = modVisitorStores::resources();
    if (!store || !store->isConnected()) {
        error = noCompany();
        return false;
    }
    if (!store->modifyCardSourceDocument(cardSourceID, document)) {
        error = store->lastError();
        return false;
    }
    return true;
}

std::optional<bool> isNamePresent(const QString& name)
{
    // The store's own look-up, so the dialog finds a name taken exactly
    // when saving would refuse it (letters beyond A to Z in any case too).
    const auto store = modVisitorStores::resources();
    if (!store)
        return std::nullopt;
    return store->isCardSourcePresent(name);
}

std::optional<QList<int32_t>> reportFieldsInUse()
{
    QStringList counts;
    for (int32_t k = 1; k <= clsReportFields::kFieldCount; ++k)
        counts << QStringLiteral("COUNT(NULLIF(RF%1, ''))").arg(k);
    const auto logged = read(QStringLiteral("SELECT %1 FROM logPerson").arg(counts.join(QStringLiteral(", "))), {});
    const auto groups = read(QStringLiteral("SELECT Contents FROM resCardSource"), {});
    if (!logged || logged->isEmpty() || logged->first().size() < clsReportFields::kFieldCount || !groups)
        return std::nullopt;
    QList<int32_t> used;
    for (int32_t k = 1; k <= clsReportFields::kFieldCount; ++k)
        if (logged->first().at(k - 1).toLongLong() > 0)
            used << k;
    for (const auto& row : *groups) {
        clsReportFields mapped;
        mapped.readObject(
            modBufferIO::getElementWithTags(QString::fromUtf8(row.value(0).toByteArray()), u"ReportFields").toString());
        for (int32_t k = 1; k <= clsReportFields::kFieldCount; ++k)
            if (!mapped.getField(k).isEmpty() && !used.contains(k))
                used << k;
    }
    std::sort(used.begin(), used.end());
    return used;
}

int32_t storeGroup(const GroupChange& change, QString& error)
{
    error.clear();
    const auto store = modVisitorStores::resources();
    if (!store) {
        error = noCompany();
        return 0;
    }
    int32_t id = change.id;
    const QByteArray contents = change.contents.toUtf8();
    // The store's own steps join this transaction: a failure in any of
    // them rolls back the row, its permissions and the moved scopes alike.
    const bool stored = store->inTransaction([&] {
        if (change.id > 0)
            return store->modifyCardSource(change.id, change.name, contents, change.document, change.userGroupIDs);
        if (!store->addCardSource(change.name, contents, change.document.value_or(QByteArray()), change.userGroupIDs, id))
            return false;
        return (change.newRuleIDs.isEmpty() && change.newAlertIDs.isEmpty())
               || store->claimScopesForNewCardSource(id, change.newRuleIDs, change.newAlertIDs);
    });
    if (!stored) {
        error = store->lastError();
        return 0;
    }
    return id;
}

namespace {

// Every scope of the rule or alert still waits for its group; nullopt when
// the scopes cannot be read.
std::optional<bool> belongsToNoGroup(const std::optional<QList<clsAdminResScope>>& scopes)
{
    if (!scopes)
        return std::nullopt;
    return !scopes->isEmpty()
           && std::all_of(scopes->begin(), scopes->end(), [](const clsAdminResScope& s) { return s.getCardSourceID() == -1; });
}

} // namespace

bool discardNewGroupRulesAndAlerts(const QList<int32_t>& ruleIDs, const QList<int32_t>& alertIDs, QString& error)
{
    error.clear();
    if (ruleIDs.isEmpty() && alertIDs.isEmpty())
        return true;
    const auto store = modVisitorStores::resources();
    if (!store) {
        error = noCompany();
        return false;
    }
    const bool done = store->inTransaction([&] {
        for (int32_t id : ruleIDs) {
            const auto unclaimed = belongsToNoGroup(store->getAccessRuleScopes(id));
            if (!unclaimed || (*unclaimed && !store->deleteAccessRule(id)))
                return false;
        }
        for (int32_t id : alertIDs) {
            const auto unclaimed = belongsToNoGroup(store->getAlertScopes(id));
            if (!unclaimed || (*unclaimed && !store->deleteAlert(id)))
                return false;
        }
        return true;
    });
    if (!done)
        error = store->lastError();
    return done;
}

} // namespace modCardholderGroupStore
