/*
 * Reads and writes the cardholder groups of the open company through its resource store; only the
 * count over logPerson runs SQL of its own, on the company session. Each function that needs the
 * store asks for it anew, and a null store ends the call with nullopt, nullptr, false or 0. To
 * save a group, changeOf turns a record into a GroupChange, the caller adds user groups and
 * waiting rules or alerts, and storeGroup writes it. Storing and discarding run as one lambda
 * inside the store's transaction: a false from any step fails the whole, and the reason is then
 * taken from lastError.
 */
#include "visitor/groups/modCardholderGroupStore.h"

#include "core/collections/clsTokenValuePairList.h"
#include "shell/databases/clsDBSession.h"
#include "shell/preferences/clsReportFields.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/store/modVisitorStores.h"
#include "visitor/rules/clsAdminDBIRes.h"

#include <algorithm>

namespace modCardholderGroupStore {
namespace {

// An empty list means the query ran and found no rows; nullopt means there was no session or the
// query failed. The database's reason is not handed on.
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
    const auto store = modVisitorStores::resources();
    // Refuses 0, which stands for a new group, and -1, which scopes carry while they wait for one.
    if (!store || cardSourceID <= 0)
        return std::nullopt;
    GroupRow row;
    // One call fills both halves of the row: false leaves the design out of the record, and its
    // bytes come back through the pointer.
    row.group = store->getCardSourceFromID(cardSourceID, false, &row.document);
    if (!row.group)
        return std::nullopt;
    return row;
}

AdminResCardSourcePtr readCardSource(int32_t cardSourceID)
{
    const auto store = modVisitorStores::resources();
    return store ? store->getCardSourceFromID(cardSourceID, false) : nullptr;
}

bool writeDocument(int32_t cardSourceID, const QByteArray& document, QString& error)
{
    // Through the store, which asks the signed-in user's rights for the
    // group.
    const auto store = modVisitorStores::resources();
    // A store that exists but is not connected gets the same text as no store, since no store step
    // has failed yet that lastError could explain.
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
    // Not being able to ask is a third answer, apart from taken and free.
    if (!store)
        return std::nullopt;
    return store->isCardSourcePresent(name);
}

std::optional<QList<int32_t>> reportFieldsInUse()
{
    QStringList counts;
    // NULLIF turns an empty text into NULL and COUNT skips NULL, so a column holding "Acme", ""
    // and NULL counts 1.
    for (int32_t k = 1; k <= clsReportFields::kFieldCount; ++k)
        counts << QStringLiteral("COUNT(NULLIF(RF%1, ''))").arg(k);
    const auto logged = read(QStringLiteral("SELECT %1 FROM logPerson").arg(counts.join(QStringLiteral(", "))), {});
    const auto store = modVisitorStores::resources();
    const auto groups = store ? store->getAllCardSourceRecords() : std::nullopt;
    // Both sources must answer, or a field in use could pass for free. COUNT without GROUP BY
    // gives one row even for an empty log, so no row at all is a failed read.
    if (!logged || logged->isEmpty() || logged->first().size() < clsReportFields::kFieldCount || !groups)
        return std::nullopt;
    QList<int32_t> used;
    for (int32_t k = 1; k <= clsReportFields::kFieldCount; ++k)
        if (logged->first().at(k - 1).toLongLong() > 0)
            used << k;
    for (const auto& group : *groups) {
        const clsReportFields& mapped = group->getReportFields();
        for (int32_t k = 1; k <= clsReportFields::kFieldCount; ++k)
            if (!mapped.getField(k).isEmpty() && !used.contains(k))
                used << k;
    }
    // Fields found in the log come first and those of the groups after them: a log using 2 and 5
    // and a group mapping 1 and 5 give 2, 5, 1, sorted here to 1, 2, 5.
    std::sort(used.begin(), used.end());
    return used;
}

// The user groups stay at {-1} and the lists of new rules and alerts stay empty; a caller that
// wants others sets them before storeGroup.
std::optional<GroupChange> changeOf(const clsAdminResCardSource& group, QString& error)
{
    error.clear();
    // The row's values as the record gives them; a design it could not
    // write is missing from them, with the reason the caller tells.
    const auto pairs = group.infTable_getColumnValuePairs(&error);
    // The missing Document value marks the failure, not the error text, which may be empty and
    // then gets a general reason.
    if (!pairs->doesTokenExist(QStringLiteral("Document"))) {
        if (error.isEmpty())
            error = modL10::getLocalizedString(QStringLiteral("the badge design could not be written"));
        return std::nullopt;
    }
    GroupChange change;
    change.id = group.getID();
    change.name = pairs->getValueForToken(QStringLiteral("Name")).toString();
    change.contents = pairs->getValueForToken(QStringLiteral("Contents")).toByteArray();
    // Sets the optional, so storing this change replaces the design of an existing group.
    change.document = pairs->getValueForToken(QStringLiteral("Document")).toByteArray();
    return change;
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
    const QByteArray& contents = change.contents;
    // The store's own steps join this transaction: a failure in any of
    // them rolls back the row, its permissions and the moved scopes alike.
    const bool stored = store->inTransaction([&] {
        // An existing group ignores the new rule and alert lists. A change without a document is
        // passed on as such, while a new group, having no design to keep, gets empty bytes.
        if (change.id > 0)
            return store->modifyCardSource(change.id, change.name, contents, change.document, change.userGroupIDs);
        if (!store->addCardSource(change.name, contents, change.document.value_or(QByteArray()), change.userGroupIDs, id))
            return false;
        // Claiming comes after the row is added because the scopes need the ID that addCardSource
        // has just filled in.
        return (change.newRuleIDs.isEmpty() && change.newAlertIDs.isEmpty())
               || store->claimScopesForNewCardSource(id, change.newRuleIDs, change.newAlertIDs);
    });
    if (!stored) {
        error = store->lastError();
        // Returns 0 and not id, which may already hold the number of a row that was rolled back.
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
    // all_of is true for an empty list, so the first test keeps a rule without scopes from
    // counting as unclaimed. Scopes {-1, -1} give true, {-1, 4} and {} give false.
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
            // An unreadable scope list stops the loop and undoes earlier deletions; a rule that
            // has found its group is passed over and the loop goes on.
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
