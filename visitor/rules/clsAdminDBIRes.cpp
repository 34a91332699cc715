/*
 * Keeps access rules, alerts, locations, cardholder groups and equipment in SQL tables and answers
 * which of them apply to a person, a group or a place. A rule or alert is an owner row with its
 * settings packed in a Contents block, plus scope rows that say where and to whom it applies; one
 * set of helpers serves both kinds through a ScopeTables value. Changes asked for by a user pass a
 * rights check before they write, and those touching several tables run inside inTransaction.
 * Readers that return an optional use nullopt for a failed read, so a caller can tell that from an
 * empty result. Rules parsed for access decisions are cached in the object under a mutex, keyed by
 * ID and checked against the stored bytes.
 */
#include "visitor/rules/clsAdminDBIRes.h"

#include "shell/startup/modApp.h"
#include "visitor/accounts/clsAdminDBIAcc.h"

#include "visitor/logs/modLogCodes.h"

#include "visitor/store/modStoredBlock.h"

#include "texts/modL10.h"

#include "core/collections/clsTokenValuePairList.h"

#include <QSet>
#include <QSqlQuery>

#include <algorithm>

namespace {

using modCompanyRights::Right;

// Every scope names one cardholder: the rule or alert is that person's own.
bool isPersonal(const QList<clsAdminResScope>& scopes)
{
    // An empty list is not personal, because std::all_of alone would answer true for it. One
    // group-wide scope is enough to make the whole set group-wide: holders "17" and " " give
    // false.
    return !scopes.isEmpty() && std::all_of(scopes.begin(), scopes.end(), [](const clsAdminResScope& scope) {
               return !scope.getCardHolderID().trimmed().isEmpty();
           });
}

// A scope's cardholder: NULL for the whole group.
QVariant holderValue(const QString& cardHolderID)
{
    // The queries find group-wide scopes with CardHolderID IS NULL, so a blank holder has to be
    // bound as a real NULL. Trimming serves the test only; a holder that is not blank is bound
    // with its spaces as given.
    return cardHolderID.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cardHolderID);
}

// Both damage texts take the owner's ID, and they serve a bad Contents block as well as a bad
// scope row.
const QString kDamagedRule = QStringLiteral("The access rule {%s} is damaged.");
const QString kDamagedAlert = QStringLiteral("The alert {%s} is damaged.");

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

const QString kRuleTaken = QStringLiteral("Access rule \"{%s}\" already exists.");
const QString kAlertTaken = QStringLiteral("Alert \"{%s}\" already exists.");
const QString kLocationTaken = QStringLiteral("Location \"{%s}\" already exists.");
const QString kGroupTaken = QStringLiteral("Cardholder group \"{%s}\" already exists.");

} // namespace

// Folds three outcomes into a bool: a lookup that failed gives false, a name held by another row
// gives false with the text in taken, and a free name gives true. New rows pass 0 as ownID; an
// update passes its own ID so that a row may keep its name.
bool clsAdminDBIRes::nameIsFree(const QString& table, const QString& name, int32_t ownID, const QString& taken)
{
    const std::optional<bool> held = nameIsTaken(table, QStringLiteral("Name"), name, ownID);
    return held && (!*held || fail(modL10::getLocalizedString(taken, {name})));
}

// Reads owner rows whose query yields the ID in column 0 and the packed block in column 1. A
// single block that cannot be unpacked fails the whole read, so a caller never mistakes a partial
// list for a complete one.
template <class T>
std::optional<QList<std::shared_ptr<T>>> clsAdminDBIRes::readBlocks(const QString& sql, const QVariantList& values,
                                                                    const QString& damaged)
{
    Rows rows;
    if (!query(sql, values, rows))
        return std::nullopt;
    QList<std::shared_ptr<T>> out;
    for (const auto& row : rows) {
        auto item = std::make_shared<T>();
        if (!modStoredBlock::unpack(*item, row.value(1).toByteArray())) {
            fail(modL10::getLocalizedString(damaged, {row.value(0).toInt()}));
            return std::nullopt;
        }
        // Set after unpacking, so that the row's ID column wins over whatever ID the block may
        // have carried.
        item->id = row.value(0).toInt();
        out.append(item);
    }
    return out;
}

// The members are the owner table, the scope table and the scope column that points to the owner.
// Helpers tell rules from alerts by comparing addresses with these two objects, so pass them by
// reference; a copy would match neither.
const clsAdminDBIRes::ScopeTables clsAdminDBIRes::kRuleTables{
    QStringLiteral("resAccessRule"), QStringLiteral("resAccessRuleScope"), QStringLiteral("AccessRuleID")};
const clsAdminDBIRes::ScopeTables clsAdminDBIRes::kAlertTables{
    QStringLiteral("resAlert"), QStringLiteral("resAlertScope"), QStringLiteral("AlertID")};

// Inserts one scope row from the column and value pairs the scope itself supplies. The owner ID
// must be set on the scope beforehand, as writeScopes does.
bool clsAdminDBIRes::addScope(const ScopeTables& t, const clsAdminResScope& scope)
{
    const std::shared_ptr<clsTokenValuePairList> pairs = scope.infTable_getColumnValuePairs();
    // A scope names its owner first; one of another table's owner would
    // land nowhere (or in the wrong table's row).
    if (!pairs || pairs->getNumberOfTokenValuePairs() < 1 || pairs->getTokenAtIndex(1) != t.ownerColumn)
        return fail(QStringLiteral("The scope names no %1.").arg(t.ownerColumn));
    QStringList columns;
    QVariantList values;
    // The pair list counts from 1, so the loop runs up to and including the number of pairs.
    for (int32_t i = 1; i <= pairs->getNumberOfTokenValuePairs(); ++i) {
        const QString column = pairs->getTokenAtIndex(i);
        columns.append(column);
        // Only the cardholder column needs translating: a blank holder becomes NULL here, which is
        // what the IS NULL tests in the rule and alert queries depend on.
        values.append(column == QLatin1String("CardHolderID") ? holderValue(pairs->getValueAtIndex(i).toString())
                                                              : pairs->getValueAtIndex(i));
    }
    // insert() hands back the new row's ID, but scopes are addressed through their owner, so it is
    // dropped.
    int32_t id = 0;
    return insert(t.scope, columns, values, id);
}

// Writes the scopes one by one and stops at the first failure, leaving earlier rows in place.
// Callers therefore run it inside inTransaction together with the owner's own change.
bool clsAdminDBIRes::writeScopes(const ScopeTables& t, int32_t ownerID, const QList<clsAdminResScope>& scopes)
{
    for (const clsAdminResScope& given : scopes) {
        // Works on a copy, so the caller's scopes keep the owner IDs they came with.
        clsAdminResScope scope;
        scope.assignObject(&given);
        // Exactly one of the two owner IDs is set and the other is cleared. A scope copied from an
        // alert can thus be stored under a rule without dragging the old AlertID along; addScope
        // then checks that the right owner column comes first.
        scope.setAccessRuleID(&t == &kRuleTables ? ownerID : 0);
        scope.setAlertID(&t == &kAlertTables ? ownerID : 0);
        if (!addScope(t, scope))
            return false;
    }
    return true;
}

// Returns the scopes of one rule or alert in ID order. An owner without scopes, or one that does
// not exist, gives an empty list; a failed query or an unreadable row gives nullopt.
std::optional<QList<clsAdminResScope>> clsAdminDBIRes::readScopes(const ScopeTables& t, int32_t ownerID)
{
    QList<clsAdminResScope> scopes;
    // The row callback has no way to stop the scan or return an error, so it records the damage
    // here and the check follows once all rows are through.
    bool damaged = false;
    // Every column of the table: the scope reads the owner column the table
    // lacks (AlertID of a rule scope, AccessRuleID of an alert's) as 0.
    if (!forEachRow(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY ID").arg(t.scope, t.ownerColumn), {ownerID},
                    [&](const QSqlQuery& row) {
                        clsAdminResScope scope;
                        if (scope.infTable_loadFromRS(&row, true))
                            scopes.append(scope);
                        else
                            damaged = true;
                    }))
        return std::nullopt;
    if (damaged) {
        fail(modL10::getLocalizedString(&t == &kRuleTables ? kDamagedRule : kDamagedAlert, {ownerID}));
        return std::nullopt;
    }
    return scopes;
}

// Removes a rule or alert together with its scopes. The rights check runs inside the transaction
// because it may read the stored scopes, and it must do so before the first DELETE takes them
// away. No row count is asked for, so an ID that is already gone counts as deleted.
bool clsAdminDBIRes::deleteWithScopes(const ScopeTables& t, int32_t ownerID)
{
    return inTransaction([&] {
        return mayChangeOwner(t, ownerID, nullptr)
               && exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(t.scope, t.ownerColumn), {ownerID})
               && exec(QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(t.owner), {ownerID});
    });
}

// Decides who may change a rule or alert. Company setup, or a right in alsoAllowed, is enough by
// itself. Otherwise the right to manage personal entries counts too, provided the scopes concerned
// are all personal: the given ones for a new entry (storedID 0), the stored ones when given is
// null, and both when an entry is rescoped.
bool clsAdminDBIRes::mayChangeOwner(const ScopeTables& t, int32_t storedID, const QList<clsAdminResScope>* given,
                                    const QList<Right>& alsoAllowed)
{
    QList<Right> rights = alsoAllowed;
    rights.append(Right::CompanySetup);
    if (holdsRight(rights))
        return true;
    // A person's own rule or alert (given and stored alike) is also theirs
    // who manage personal ones; what the scopes are is read from the file,
    // so a stored group-wide one is not changed under that right.
    bool personal = given ? isPersonal(*given) : storedID > 0;
    // Both sides must be personal. Turning a stored group-wide rule into one for cardholder "17"
    // passes the first test but fails the second, so the personal right is not added. When the
    // given scopes already fail, the stored ones are not read at all.
    if (personal && storedID > 0) {
        const auto stored = readScopes(t, storedID);
        if (!stored)
            return false;
        // A stored entry without any scopes is not personal either, since isPersonal answers false
        // for an empty list.
        personal = isPersonal(*stored);
    }
    // Added to the list rather than tested by itself, so that the final mayWrite accepts any one
    // of the rights collected so far.
    if (personal)
        rights.append(&t == &kRuleTables ? Right::ManagePersonalAccess : Right::ManagePersonalAlerts);
    // The rule and alert windows refuse in these words whichever right
    // is missing.
    return mayWrite(rights, Refusal::NotPermitted);
}

// Writes the rule to its existing row. Name and AllowAccess are stored in columns of their own
// besides the packed block, because the name check and the decision queries filter on them in SQL;
// all three must be written together or the columns and the block would disagree.
bool clsAdminDBIRes::writeRuleRow(const clsAdminResAccessRule& rule)
{
    int changed = 0;
    if (!exec(QStringLiteral("UPDATE resAccessRule SET Name = ?, AllowAccess = ?, Contents = ? WHERE ID = ?"),
              {rule.name, rule.allowAccess, modStoredBlock::pack(rule), rule.id}, &changed))
        return lastFailureWasDuplicate() ? fail(modL10::getLocalizedString(kRuleTaken, {rule.name})) : false;
    // An UPDATE that matches no row is not an SQL error, so the count is what shows that the rule
    // was deleted in the meantime.
    return changed > 0 || fail(modL10::getLocalizedString(QStringLiteral("The access rule no longer exists.")));
}

// Adds a rule in two steps within one transaction: a short row that yields the ID, then
// writeRuleRow to fill in the packed block. On success rule.id holds the new ID; on failure it is
// back at its former value.
bool clsAdminDBIRes::addAccessRule(clsAdminResAccessRule& rule, QList<clsAdminResScope> scopes)
{
    if (!mayChangeOwner(kRuleTables, 0, &scopes))
        return false;
    if (isBlank(rule.name))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the access rule.")));
    // Kept because the ID is set on the caller's object before the outcome of the transaction is
    // known.
    const int32_t oldID = rule.id;
    const bool ok = inTransaction([&] {
        int32_t id = 0;
        if (!nameIsFree(QStringLiteral("resAccessRule"), rule.name, 0, kRuleTaken))
            return false;
        if (!insert(QStringLiteral("resAccessRule"), {QStringLiteral("Name"), QStringLiteral("AllowAccess")},
                    {rule.name, rule.allowAccess}, id))
            return lastFailureWasDuplicate() ? fail(modL10::getLocalizedString(kRuleTaken, {rule.name})) : false;
        // Must come before writeRuleRow, which packs the object and finds the row by rule.id.
        rule.id = id;
        return writeRuleRow(rule) && writeScopes(kRuleTables, id, scopes);
    });
    if (!ok)
        rule.id = oldID;
    return ok;
}

// Rewrites the rule's own row and leaves its scopes alone. With no new scopes to judge, a null
// list is passed and the stored ones decide whether a personal right is enough.
bool clsAdminDBIRes::modifyAccessRule(const clsAdminResAccessRule& rule)
{
    // The check-in writes the rules it starts.
    return inTransaction(
        [&] { return mayChangeOwner(kRuleTables, rule.id, nullptr, {Right::CheckIn}) && writeRuleRow(rule); });
}

// Replaces the rule and its whole set of scopes. The scopes are not compared with the old ones:
// the stored rows are deleted and the given ones inserted, so scope row IDs do not survive a
// change. An empty list leaves a rule that applies nowhere and can be found by ID only.
bool clsAdminDBIRes::modifyAccessRuleWithScopes(const clsAdminResAccessRule& rule, QList<clsAdminResScope> scopes)
{
    return inTransaction([&] {
        // The order matters: mayChangeOwner reads the stored scopes, so it has to run before the
        // DELETE further down the chain. The && chain stops at the first step that fails.
        return mayChangeOwner(kRuleTables, rule.id, &scopes)
               && nameIsFree(QStringLiteral("resAccessRule"), rule.name, rule.id, kRuleTaken) && writeRuleRow(rule)
               && exec(QStringLiteral("DELETE FROM resAccessRuleScope WHERE AccessRuleID = ?"), {rule.id})
               && writeScopes(kRuleTables, rule.id, scopes);
    });
}

bool clsAdminDBIRes::deleteAccessRule(int32_t ruleID)
{
    return deleteWithScopes(kRuleTables, ruleID);
}

// Returns nullptr for a missing rule as well as for a failed or damaged read; the two cannot be
// told apart from the result.
AdminResAccessRulePtr clsAdminDBIRes::getAccessRuleFromID(int32_t ruleID)
{
    const auto rules = readRules(QStringLiteral("r.ID = ?"), {ruleID});
    return rules && !rules->isEmpty() ? rules->first() : nullptr;
}

std::optional<QList<clsAdminResScope>> clsAdminDBIRes::getAccessRuleScopes(int32_t ruleID)
{
    return readScopes(kRuleTables, ruleID);
}

// Deletes the scopes that match a condition, then each owner left without any scope. If rule 5
// applies at locations 1 and 2 and rule 6 only at 1, removing location 1 keeps rule 5 and deletes
// rule 6. The condition becomes part of the SQL text, so pass fixed text with ? marks and put the
// data in values. Run it inside a transaction.
bool clsAdminDBIRes::removeScopes(const ScopeTables& t, const QString& where, const QVariantList& values)
{
    Rows rows;
    // The owner IDs are collected first because the DELETE removes the only rows that link them to
    // the condition. Both statements use the same condition and the same values.
    if (!query(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3").arg(t.ownerColumn, t.scope, where), values, rows)
        || !exec(QStringLiteral("DELETE FROM %1 WHERE %2").arg(t.scope, where), values))
        return false;
    // What applied nowhere else goes with its last scope.
    for (const auto& row : rows)
        if (!exec(QStringLiteral("DELETE FROM %1 WHERE ID = ? AND NOT EXISTS (SELECT 1 FROM %2 s WHERE s.%3 = %1.ID)")
                      .arg(t.owner, t.scope, t.ownerColumn),
                  {row.value(0).toInt()}))
            return false;
    return true;
}

// Takes only group-wide scopes at the location; a scope naming a cardholder there stays.
bool clsAdminDBIRes::removeLocalScopes(const ScopeTables& t, int32_t locationID)
{
    return removeScopes(t, QStringLiteral("LocationID = ? AND CardHolderID IS NULL"), {locationID});
}

bool clsAdminDBIRes::deleteLocalAccessRules(int32_t locationID)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    // A scope with LocationID 0 applies at every location in the decision queries, so letting 0
    // through would delete those general rules instead of local ones.
    if (locationID <= 0)
        return fail(QStringLiteral("No location is given."));
    return inTransaction([&] { return removeLocalScopes(kRuleTables, locationID); });
}

// The condition is SQL text that refers to the rule table as r. It yields fresh objects that the
// caller may change, unlike readDecisionRules, whose objects are shared.
std::optional<QList<AdminResAccessRulePtr>> clsAdminDBIRes::readRules(const QString& condition, const QVariantList& values)
{
    // Rules without scopes are found by ID only; the scope joins use EXISTS
    // so a rule with several matching scopes comes once.
    return readBlocks<clsAdminResAccessRule>(ruleQuery(condition), values, kDamagedRule);
}

// Shared by readRules and readDecisionRules, both of which expect the ID in column 0 and the block
// in column 1.
QString clsAdminDBIRes::ruleQuery(const QString& condition)
{
    return QStringLiteral("SELECT r.ID, r.Contents FROM resAccessRule r WHERE %1 ORDER BY r.ID").arg(condition);
}

// Reads rules for access decisions without unpacking blocks that have not changed. The query runs
// on each call, so new, changed and deleted rules take effect at once; the cache saves only the
// parsing. The objects are handed out as const because several callers may hold the same one.
std::optional<QList<AdminResAccessRuleConstPtr>> clsAdminDBIRes::readDecisionRules(const QString& condition,
                                                                                   const QVariantList& values)
{
    // Enough for any company's rules; past it the cache starts afresh so
    // rules deleted long ago are not kept.
    constexpr size_t kMostParsedRules = 4096;
    Rows rows;
    if (!query(ruleQuery(condition), values, rows))
        return std::nullopt;
    QList<AdminResAccessRuleConstPtr> out;
    out.reserve(rows.size());
    for (const auto& row : rows) {
        const int32_t id = row.value(0).toInt();
        const QByteArray stored = row.value(1).toByteArray();
        {
            // The lock covers the lookup only and is released before unpacking, so a slow parse
            // does not hold up other threads. Two threads may parse the same rule at once; the
            // later one simply replaces an equal entry.
            const std::lock_guard<std::mutex> lock(m_parsedRulesLock);
            const auto it = m_parsedRules.find(id);
            // The bytes themselves serve as the version check: if rule 7 was cached and then saved
            // with other settings, its Contents differ, the test fails and the rule is parsed
            // again. Writers thus need not clear anything here.
            if (it != m_parsedRules.end() && it->second.stored == stored) {
                out.append(it->second.rule);
                continue;
            }
        }
        auto rule = std::make_shared<clsAdminResAccessRule>();
        if (!modStoredBlock::unpack(*rule, stored)) {
            const std::lock_guard<std::mutex> lock(m_parsedRulesLock);
            // The entry held for this ID no longer matches what is stored, so it is dropped before
            // the read fails.
            m_parsedRules.erase(id);
            fail(modL10::getLocalizedString(kDamagedRule, {id}));
            return std::nullopt;
        }
        // The ID must be set before the rule enters the cache; from then on it is shared and must
        // not change.
        rule->id = id;
        const std::lock_guard<std::mutex> lock(m_parsedRulesLock);
        // The whole cache is emptied, not just the oldest entry: with 4096 rules held, the next
        // one parsed leaves a cache of one. Lists already handed out are unaffected, as they own
        // their rules through shared pointers.
        if (m_parsedRules.size() >= kMostParsedRules)
            m_parsedRules.clear();
        m_parsedRules[id] = ParsedRule{stored, rule};
        out.append(rule);
    }
    return out;
}

// Lists the group-wide rules of a cardholder group, whatever their location and whether they allow
// or deny. An ID of 0 or less gives an empty list without a query, which is not reported as a
// failure.
std::optional<QList<AdminResAccessRulePtr>> clsAdminDBIRes::getGroupSpecificAccessRules(int32_t cardSourceID)
{
    if (cardSourceID <= 0)
        return QList<AdminResAccessRulePtr>();
    return readRules(QStringLiteral("EXISTS (SELECT 1 FROM resAccessRuleScope s WHERE s.AccessRuleID = r.ID "
                                    "AND s.CardSourceID = ? AND s.CardHolderID IS NULL)"),
                     {cardSourceID});
}

// Lists only the rules that name this cardholder. Rules for the whole group are left out, because
// a comparison with = never matches a NULL holder.
std::optional<QList<AdminResAccessRulePtr>> clsAdminDBIRes::getAllCardHolderAccessRules(int32_t cardSourceID,
                                                                                       const QString& cardHolderID)
{
    if (cardSourceID <= 0 || isBlank(cardHolderID))
        return QList<AdminResAccessRulePtr>();
    return readRules(QStringLiteral("EXISTS (SELECT 1 FROM resAccessRuleScope s WHERE s.AccessRuleID = r.ID "
                                    "AND s.CardSourceID = ? AND s.CardHolderID = ?)"),
                     {cardSourceID, cardHolderID});
}

// Finds denying rules for the whole group, either at this location or with LocationID 0, which
// stands for all locations. Rules against single cardholders come from
// getDenyAccessRulesForCardholderAtLocation.
std::optional<QList<AdminResAccessRuleConstPtr>> clsAdminDBIRes::getDenyAccessRulesForGroupAtLocation(int32_t cardSourceID,
                                                                                                 int32_t locationID)
{
    return readDecisionRules(QStringLiteral("r.AllowAccess = ? AND EXISTS (SELECT 1 FROM resAccessRuleScope s "
                                    "WHERE s.AccessRuleID = r.ID AND s.CardSourceID = ? AND s.CardHolderID IS NULL "
                                    "AND (s.LocationID = 0 OR s.LocationID = ?))"),
                     {false, cardSourceID, locationID});
}

// The personal counterpart of the group query: a denial for the whole group is not included here,
// so a caller who wants both has to ask both methods.
std::optional<QList<AdminResAccessRuleConstPtr>> clsAdminDBIRes::getDenyAccessRulesForCardholderAtLocation(
    int32_t cardSourceID, const QString& cardHolderID, int32_t locationID)
{
    return readDecisionRules(QStringLiteral("r.AllowAccess = ? AND EXISTS (SELECT 1 FROM resAccessRuleScope s "
                                    "WHERE s.AccessRuleID = r.ID AND s.CardSourceID = ? AND s.CardHolderID = ? "
                                    "AND (s.LocationID = 0 OR s.LocationID = ?))"),
                     {false, cardSourceID, cardHolderID, locationID});
}

// Unlike the two denial queries, this one takes group-wide and personal rules together. For
// cardholder "17" at location 3 it finds a scope with a NULL holder and LocationID 0 as well as
// one with holder "17" and LocationID 3, but not one with holder "18".
std::optional<QList<AdminResAccessRuleConstPtr>> clsAdminDBIRes::getAllowAccessRulesForCardHolderAtLocation(
    int32_t cardSourceID, const QString& cardHolderID, int32_t locationID)
{
    return readDecisionRules(QStringLiteral("r.AllowAccess = ? AND EXISTS (SELECT 1 FROM resAccessRuleScope s "
                                    "WHERE s.AccessRuleID = r.ID AND s.CardSourceID = ? "
                                    "AND (s.CardHolderID IS NULL OR s.CardHolderID = ?) "
                                    "AND (s.LocationID = 0 OR s.LocationID = ?))"),
                     {true, cardSourceID, cardHolderID, locationID});
}

// Tells whether some allowing rule exists for the group or the person at all, regardless of
// location. The join counts scopes rather than rules, so one rule with three matching scopes
// counts 3; only zero or not matters here.
std::optional<bool> clsAdminDBIRes::areAllowAccessRulesPresentForGroupOrPerson(int32_t cardSourceID,
                                                                              const QString& cardHolderID)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT COUNT(*) FROM resAccessRule r INNER JOIN resAccessRuleScope s ON s.AccessRuleID = r.ID "
                              "WHERE r.AllowAccess = ? AND s.CardSourceID = ? "
                              "AND (s.CardHolderID IS NULL OR s.CardHolderID = ?)"),
               {true, cardSourceID, cardHolderID}, rows)
        || rows.isEmpty())
        return std::nullopt;
    return rows.first().value(0).toInt() > 0;
}

// Replaces the permitted user groups of a location or cardholder group. Accepted are positive
// group IDs and -1, which readPermitted treats as matching any group; other values and repeats are
// skipped, so {3, -1, 3, 0} stores 3 and -1. An empty list removes all permissions. Run it in the
// transaction that writes the owner.
bool clsAdminDBIRes::writePermissions(const QString& table, const QString& keyColumn, int32_t key,
                                      const QList<int32_t>& groupIDs)
{
    if (!exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key}))
        return false;
    QList<int32_t> written;
    for (int32_t group : groupIDs) {
        // keepsCardSource applies the same filter when it compares permissions, so a change to the
        // accepted values has to be made in both places.
        if ((group <= 0 && group != -1) || written.contains(group))
            continue;
        written.append(group);
        if (!exec(QStringLiteral("INSERT INTO %1 (%2, FunctionalGroupID) VALUES (?, ?)").arg(table, keyColumn), {key, group}))
            return false;
    }
    return true;
}

// The location goes in first, since its permission rows need the ID that insert() puts into newID.
bool clsAdminDBIRes::addLocation(const QString& name, const QString& description, int32_t& newID,
                                 const QList<int32_t>& groupIDs)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    if (isBlank(name))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the location.")));
    const bool ok = inTransaction([&] {
        return nameIsFree(QStringLiteral("resLocation"), name, 0, kLocationTaken)
               && insert(QStringLiteral("resLocation"), {QStringLiteral("Name"), QStringLiteral("Description")},
                         {name, description}, newID)
               && writePermissions(QStringLiteral("accLocationPermission"), QStringLiteral("LocationID"), newID, groupIDs);
    });
    // nameIsFree reports a name it finds taken; this covers the case where the database itself
    // refuses the row as a duplicate, and gives the same readable message.
    if (!ok && lastFailureWasDuplicate())
        fail(modL10::getLocalizedString(kLocationTaken, {name}));
    // insert() may already have set newID before a later step failed, and that ID belongs to no
    // stored location.
    if (!ok)
        newID = 0;
    return ok;
}

// Also stores the functional group option, which the overload above leaves to the table. The
// location object is given its ID only after success, through a local variable, so a failure
// leaves it as it was.
bool clsAdminDBIRes::addLocation(clsAdminResLocation& location, const QList<int32_t>& groupIDs)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    if (isBlank(location.getName()))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the location.")));
    int32_t newID = 0;
    const bool ok = inTransaction([&] {
        return nameIsFree(QStringLiteral("resLocation"), location.getName(), 0, kLocationTaken)
               && insert(QStringLiteral("resLocation"),
                         {QStringLiteral("Name"), QStringLiteral("Description"), QStringLiteral("FunctionalGroupOption")},
                         {location.getName(), location.getDescription(), location.getFunctionalGroupOption()}, newID)
               && writePermissions(QStringLiteral("accLocationPermission"), QStringLiteral("LocationID"), newID, groupIDs);
    });
    if (!ok && lastFailureWasDuplicate())
        fail(modL10::getLocalizedString(kLocationTaken, {location.getName()}));
    if (ok)
        location.setID(newID);
    return ok;
}

bool clsAdminDBIRes::modifyLocation(const clsAdminResLocation& location, const QList<int32_t>& groupIDs)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    if (isBlank(location.getName()))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the location.")));
    const bool ok = inTransaction([&] {
        // Passing the location's own ID lets it be saved again under its present name.
        if (!nameIsFree(QStringLiteral("resLocation"), location.getName(), location.getID(), kLocationTaken))
            return false;
        int changed = 0;
        if (!exec(QStringLiteral("UPDATE resLocation SET Name = ?, Description = ?, FunctionalGroupOption = ? WHERE ID = ?"),
                  {location.getName(), location.getDescription(), location.getFunctionalGroupOption(), location.getID()},
                  &changed))
            return false;
        // Tested before the permissions are written; otherwise a location deleted meanwhile would
        // be left with permission rows that belong to nothing.
        if (changed == 0)
            return fail(modL10::getLocalizedString(QStringLiteral("The location no longer exists.")));
        return writePermissions(QStringLiteral("accLocationPermission"), QStringLiteral("LocationID"), location.getID(),
                                groupIDs);
    });
    if (!ok && lastFailureWasDuplicate())
        fail(modL10::getLocalizedString(kLocationTaken, {location.getName()}));
    return ok;
}

std::optional<QList<AdminResLocationPtr>> clsAdminDBIRes::getAllLocations()
{
    Rows rows;
    if (!query(QStringLiteral("SELECT ID, Name, Description, FunctionalGroupOption FROM resLocation ORDER BY Name, ID"), {},
               rows))
        return std::nullopt;
    QList<AdminResLocationPtr> out;
    for (const auto& row : rows) {
        auto location = std::make_shared<clsAdminResLocation>();
        location->setID(row.value(0).toInt());
        location->setName(row.value(1).toString());
        location->setDescription(row.value(2).toString());
        location->setFunctionalGroupOption(row.value(3).toInt());
        out.append(location);
    }
    return out;
}

// Answers for the moment of the question only. The add and modify methods check the name again
// inside their own transactions and do not rely on it.
std::optional<bool> clsAdminDBIRes::isNamePresent(const QString& table, const QString& name) const
{
    return nameIsTaken(table, QStringLiteral("Name"), name);
}

std::optional<bool> clsAdminDBIRes::isLocationPresent(const QString& name)
{
    return isNamePresent(QStringLiteral("resLocation"), name);
}

std::optional<bool> clsAdminDBIRes::isCardSourcePresent(const QString& name)
{
    return isNamePresent(QStringLiteral("resCardSource"), name);
}

// Stores the group row, then the permissions under its new ID, in one transaction. On failure
// newID is 0.
bool clsAdminDBIRes::addCardSource(const QString& name, const QByteArray& contents, const QByteArray& document,
                                   const QList<int32_t>& groupIDs, int32_t& newID)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    if (isBlank(name))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the cardholder group.")));
    const bool ok = inTransaction([&] {
        return nameIsFree(QStringLiteral("resCardSource"), name, 0, kGroupTaken)
               && insert(QStringLiteral("resCardSource"),
                         {QStringLiteral("Name"), QStringLiteral("Contents"), QStringLiteral("Document")},
                         {name, contents, document}, newID)
               && writePermissions(QStringLiteral("accCardSourcePermission"), QStringLiteral("CardSourceID"), newID,
                                   groupIDs);
    });
    if (!ok && lastFailureWasDuplicate())
        fail(modL10::getLocalizedString(kGroupTaken, {name}));
    if (!ok)
        newID = 0;
    return ok;
}

// Saves a group; with document as nullopt the stored badge design stays untouched. Company setup
// may change anything. Without it, a save that alters nothing but the design passes for a user
// with the data source or print role on this group.
bool clsAdminDBIRes::modifyCardSource(int32_t id, const QString& name, const QByteArray& contents,
                                      const std::optional<QByteArray>& document, const QList<int32_t>& groupIDs)
{
    // The comparison with the stored group happens in the same transaction as the write, so the
    // decision rests on the values that are about to be replaced.
    const bool ok = inTransaction([&] {
        // The badge design alone (the group's name, settings and user
        // groups as stored) is also written back by the work on its
        // records: its data source and record layout, and printing.
        if (!holdsRight({Right::CompanySetup})) {
            // Three outcomes: true when only the design differs, false when something else changed
            // or no document is given, and nullopt when the stored group could not be read, which
            // ends the save.
            const std::optional<bool> designOnly = document ? keepsCardSource(id, name, contents, groupIDs) : false;
            if (!designOnly)
                return false;
            // Example: a user with the print role who sends the stored name, settings and user
            // groups with a new design is judged by that role. If the same call also renames the
            // group, mayWrite asks for company setup and refuses.
            const bool allowed = *designOnly ? mayWorkOnGroup(id, {Role::SetupDBSource, Role::Print}, {})
                                             : mayWrite({Right::CompanySetup});
            if (!allowed)
                return false;
        }
        if (!nameIsFree(QStringLiteral("resCardSource"), name, id, kGroupTaken))
            return false;
        int changed = 0;
        const bool written =
            document ? exec(QStringLiteral("UPDATE resCardSource SET Name = ?, Contents = ?, Document = ? WHERE ID = ?"),
                            {name, contents, *document, id}, &changed)
                     : exec(QStringLiteral("UPDATE resCardSource SET Name = ?, Contents = ? WHERE ID = ?"),
                            {name, contents, id}, &changed);
        if (!written)
            return false;
        // Must precede writePermissions, which would otherwise store permissions for a group that
        // is gone.
        if (changed == 0)
            return fail(modL10::getLocalizedString(QStringLiteral("The cardholder group no longer exists.")));
        return writePermissions(QStringLiteral("accCardSourcePermission"), QStringLiteral("CardSourceID"), id, groupIDs);
    });
    if (!ok && lastFailureWasDuplicate())
        fail(modL10::getLocalizedString(kGroupTaken, {name}));
    return ok;
}

// Changes the badge design alone, so a role on the group is enough and nothing needs comparing as
// in modifyCardSource. It is a single statement and therefore opens no transaction of its own.
bool clsAdminDBIRes::modifyCardSourceDocument(int32_t id, const QByteArray& document)
{
    if (!mayWorkOnGroup(id, {Role::SetupDBSource, Role::Print}, {Right::CompanySetup}))
        return false;
    int changed = 0;
    if (!exec(QStringLiteral("UPDATE resCardSource SET Document = ? WHERE ID = ?"), {document, id}, &changed))
        return false;
    return changed > 0 || fail(modL10::getLocalizedString(QStringLiteral("The cardholder group no longer exists.")));
}

// Loads one group. The design can be large work to skip or to parse, so there are three ways:
// leave it out, load it into the group with loadDocument, or receive the stored bytes through
// storedDocument without loading them. The bytes are handed over only when loadDocument is false.
// Missing, damaged and failed reads all give nullptr.
AdminResCardSourcePtr clsAdminDBIRes::getCardSourceFromID(int32_t id, bool loadDocument, QByteArray* storedDocument)
{
    if (id < 1)
        return nullptr;
    const bool withDocument = loadDocument || storedDocument;
    AdminResCardSourcePtr found;
    bool damaged = false;
    // The shorter query leaves the Document column unread when nobody asked for it.
    const QString sql = withDocument ? QStringLiteral("SELECT ID, Name, Contents, Document FROM resCardSource WHERE ID = ?")
                                     : QStringLiteral("SELECT ID, Name, Contents FROM resCardSource WHERE ID = ?");
    if (!forEachRow(sql, {id}, [&](const QSqlQuery& row) {
            if (found || damaged)
                return;
            auto group = std::make_shared<clsAdminResCardSource>();
            if (!group->infTable_loadFromRS(&row, loadDocument)) {
                damaged = true;
                return;
            }
            // Column 3 exists only in the longer query, which the storedDocument pointer has
            // already selected above.
            if (storedDocument && !loadDocument)
                *storedDocument = row.value(3).toByteArray();
            found = group;
        }))
        return nullptr;
    return found;
}

// One group that cannot be loaded makes the whole list nullopt, so a caller does not take a
// shortened list for the full one. The designs are not read.
std::optional<QList<AdminResCardSourcePtr>> clsAdminDBIRes::getAllCardSourceRecords()
{
    QList<AdminResCardSourcePtr> groups;
    bool damaged = false;
    if (!forEachRow(QStringLiteral("SELECT ID, Name, Contents FROM resCardSource ORDER BY Name, ID"), {},
                    [&](const QSqlQuery& row) {
                        auto group = std::make_shared<clsAdminResCardSource>();
                        if (group->infTable_loadFromRS(&row, false))
                            groups.append(group);
                        else
                            damaged = true;
                    }))
        return std::nullopt;
    if (damaged)
        return std::nullopt;
    return groups;
}

// Lets someone work on one group who holds either a listed right or, as the logged-in user, at
// least one of the listed roles on that group. Roles count for the given group only, so its ID
// must be positive.
bool clsAdminDBIRes::mayWorkOnGroup(int32_t cardSourceID, const QList<Role>& roles, const QList<Right>& rights)
{
    if (holdsRight(rights))
        return true;
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    if (user && !user->isBlank() && cardSourceID > 0 && modCompanyRights::isUserLoggedIn()) {
        clsAdminDBIAcc accounts;
        // The accounts object lives only for this lookup and borrows the database this object is
        // using, so the roles come from the same database as the group.
        accounts.setOwnerQuery([holder = getActiveAdminDB()] { return holder; });
        accounts.setWriteCheck(WriteCheck::Unchecked);
        const auto granted = accounts.getRolesForUserIDAndCardSourceID(user->getUserID(), cardSourceID);
        // A failed role lookup counts as no role. Control then reaches mayWrite below, which makes
        // the final decision and reports the refusal.
        if (granted && std::any_of(roles.begin(), roles.end(), [&granted](Role r) { return granted->isAllowed(r); }))
            return true;
    }
    return mayWrite(rights, Refusal::NotPermitted);
}

// Tells whether saving these values would leave the group's name, settings and permissions as
// stored. The answer is false for a group that does not exist and nullopt when either query fails.
std::optional<bool> clsAdminDBIRes::keepsCardSource(int32_t id, const QString& name, const QByteArray& contents,
                                                    const QList<int32_t>& groupIDs)
{
    Rows row;
    Rows permitted;
    if (!query(QStringLiteral("SELECT Name, Contents FROM resCardSource WHERE ID = ?"), {id}, row)
        || !query(QStringLiteral("SELECT FunctionalGroupID FROM accCardSourcePermission WHERE CardSourceID = ?"), {id},
                  permitted))
        return std::nullopt;
    // The settings are compared byte for byte, so the same settings packed differently count as a
    // change.
    if (row.isEmpty() || row.first().value(0).toString() != name || row.first().value(1).toByteArray() != contents)
        return false;
    // As writePermissions keeps them.
    QSet<int32_t> given;
    // Compared as sets because neither order nor repeats matter to what is stored: given {3, 0, 3,
    // -1} equals stored {-1, 3}.
    for (int32_t group : groupIDs)
        if (group > 0 || group == -1)
            given.insert(group);
    QSet<int32_t> stored;
    for (const auto& r : permitted)
        stored.insert(r.value(0).toInt());
    return given == stored;
}

// Rules and alerts made before their group was stored carry CardSourceID -1 in their scopes; this
// moves the scopes of the listed ones to the group's real ID.
bool clsAdminDBIRes::claimScopesForNewCardSource(int32_t cardSourceID, const QList<int32_t>& ruleIDs,
                                                 const QList<int32_t>& alertIDs)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    if (cardSourceID <= 0)
        return fail(QStringLiteral("No cardholder group is given."));
    return inTransaction([&] {
        // Pointers keep the identity of the two table objects while the same statement serves
        // both. The test for -1 leaves scopes of other groups alone, and an ID with nothing
        // waiting just updates no row.
        for (const auto& [t, ids] : {std::pair{&kRuleTables, &ruleIDs}, std::pair{&kAlertTables, &alertIDs}})
            for (int32_t id : *ids)
                if (!exec(QStringLiteral("UPDATE %1 SET CardSourceID = ? WHERE CardSourceID = -1 AND %2 = ?")
                              .arg(t->scope, t->ownerColumn),
                          {cardSourceID, id}))
                    return false;
        return true;
    });
}

// Removes what applied to the given cardholders of one group, and through removeScopes also the
// rules and alerts that are left without a scope. Group-wide scopes stay. All holders share one
// transaction, so a failure at one of them fails the whole call.
bool clsAdminDBIRes::deletePersonalScopes(int32_t cardSourceID, const QStringList& cardHolderIDs)
{
    // Who deletes the group's records.
    if (!mayWorkOnGroup(cardSourceID, {Role::Delete}, {Right::CompanySetup}))
        return false;
    return inTransaction([&] {
        for (const QString& holder : cardHolderIDs) {
            if (isBlank(holder))
                continue;
            const QString where = QStringLiteral("CardSourceID = ? AND CardHolderID = ?");
            if (!removeScopes(kRuleTables, where, {cardSourceID, holder})
                || !removeScopes(kAlertTables, where, {cardSourceID, holder}))
                return false;
        }
        return true;
    });
}

// Lists what a user may see through membership in a permitted user group. A permission of -1 joins
// with any membership, so it admits each user who belongs to at least one group; a user with no
// membership gets nothing even then. EXISTS keeps an item from appearing twice when two of the
// user's groups are permitted.
std::optional<QList<clsAdminDBIRes::NamedID>> clsAdminDBIRes::readPermitted(const QString& table,
                                                                          const QString& permissionTable,
                                                                          const QString& keyColumn, int32_t userID)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT r.ID, r.Name FROM %1 r WHERE EXISTS (SELECT 1 FROM %2 p "
                              "INNER JOIN accFunctionalGroupMembership m "
                              "ON (p.FunctionalGroupID = m.FunctionalGroupID OR p.FunctionalGroupID = -1) "
                              "WHERE p.%3 = r.ID AND m.UserID = ?) ORDER BY r.Name, r.ID")
                   .arg(table, permissionTable, keyColumn),
               {userID}, rows))
        return std::nullopt;
    QList<NamedID> out;
    for (const auto& row : rows)
        out.append({row.value(0).toInt(), row.value(1).toString()});
    return out;
}

std::optional<QList<clsAdminDBIRes::NamedID>> clsAdminDBIRes::getCardSourcesForUserID(int32_t userID)
{
    return readPermitted(QStringLiteral("resCardSource"), QStringLiteral("accCardSourcePermission"),
                         QStringLiteral("CardSourceID"), userID);
}

std::optional<QList<clsAdminDBIRes::NamedID>> clsAdminDBIRes::getLocationsForUserID(int32_t userID)
{
    return readPermitted(QStringLiteral("resLocation"), QStringLiteral("accLocationPermission"),
                         QStringLiteral("LocationID"), userID);
}

std::optional<QList<clsAdminDBIRes::NamedID>> clsAdminDBIRes::getAllCardSources()
{
    Rows rows;
    if (!query(QStringLiteral("SELECT ID, Name FROM resCardSource ORDER BY Name, ID"), {}, rows))
        return std::nullopt;
    QList<NamedID> out;
    for (const auto& row : rows)
        out.append({row.value(0).toInt(), row.value(1).toString()});
    return out;
}

// Has three outcomes: nullopt when the read failed, a default NamedID when there is no such
// location, and the location itself. Callers have to check the content as well as the optional.
std::optional<clsAdminDBIRes::NamedID> clsAdminDBIRes::getLocationFromID(int32_t locationID)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT ID, Name FROM resLocation WHERE ID = ?"), {locationID}, rows))
        return std::nullopt;
    if (rows.isEmpty())
        return NamedID{};
    return NamedID{rows.first().value(0).toInt(), rows.first().value(1).toString()};
}

bool clsAdminDBIRes::deleteCardSource(int32_t id)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    // This also protects the scopes that wait under CardSourceID -1 for a new group: deleting
    // "group -1" would take them away.
    if (id <= 0)
        return fail(QStringLiteral("No cardholder group is given."));
    return inTransaction([&] {
        // Group-wide and personal scopes go alike, but a rule that also applies to another group
        // is kept by removeScopes. The group row is deleted last, after the rows that refer to it.
        return removeScopes(kRuleTables, QStringLiteral("CardSourceID = ?"), {id})
               && removeScopes(kAlertTables, QStringLiteral("CardSourceID = ?"), {id})
               && exec(QStringLiteral("DELETE FROM accCardSourcePermission WHERE CardSourceID = ?"), {id})
               && exec(QStringLiteral("DELETE FROM resCardSource WHERE ID = ?"), {id});
    });
}

// Takes away the location and its permissions. Its group-wide rules and alerts have calls of their
// own, deleteLocalAccessRules and deleteLocalAlerts, and its equipment is moved or deleted
// separately.
bool clsAdminDBIRes::deleteLocation(int32_t locationID)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    if (locationID <= 0)
        return fail(QStringLiteral("No location is given."));
    return inTransaction([&] {
        return exec(QStringLiteral("DELETE FROM accLocationPermission WHERE LocationID = ?"), {locationID})
               && exec(QStringLiteral("DELETE FROM resLocation WHERE ID = ?"), {locationID});
    });
}

// The alert's counterpart of writeRuleRow. ShowAlertOn repeats a value of the packed block in a
// column of its own because the queries by action filter on it.
bool clsAdminDBIRes::writeAlertRow(const clsAdminResAlert& alert)
{
    int changed = 0;
    if (!exec(QStringLiteral("UPDATE resAlert SET Name = ?, ShowAlertOn = ?, Contents = ? WHERE ID = ?"),
              {alert.name, alert.showOnAction, modStoredBlock::pack(alert), alert.id}, &changed))
        return lastFailureWasDuplicate() ? fail(modL10::getLocalizedString(kAlertTaken, {alert.name})) : false;
    return changed > 0 || fail(modL10::getLocalizedString(QStringLiteral("The alert no longer exists.")));
}

// Works like addAccessRule: a short row yields the ID, writeAlertRow fills in the block, then the
// scopes follow. The caller's alert keeps its former ID when any step fails.
bool clsAdminDBIRes::addAlert(clsAdminResAlert& alert, QList<clsAdminResScope> scopes)
{
    if (!mayChangeOwner(kAlertTables, 0, &scopes))
        return false;
    if (isBlank(alert.name))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the alert.")));
    const int32_t oldID = alert.id;
    const bool ok = inTransaction([&] {
        int32_t id = 0;
        if (!nameIsFree(QStringLiteral("resAlert"), alert.name, 0, kAlertTaken))
            return false;
        if (!insert(QStringLiteral("resAlert"), {QStringLiteral("Name"), QStringLiteral("ShowAlertOn")},
                    {alert.name, alert.showOnAction}, id))
            return lastFailureWasDuplicate() ? fail(modL10::getLocalizedString(kAlertTaken, {alert.name})) : false;
        // Needed before writeAlertRow, which looks for the row by alert.id.
        alert.id = id;
        return writeAlertRow(alert) && writeScopes(kAlertTables, id, scopes);
    });
    if (!ok)
        alert.id = oldID;
    return ok;
}

// Replaces the alert and all its scopes. As with rules, the rights check reads the stored scopes
// and so has to come before they are deleted.
bool clsAdminDBIRes::modifyAlertWithScopes(const clsAdminResAlert& alert, QList<clsAdminResScope> scopes)
{
    return inTransaction([&] {
        return mayChangeOwner(kAlertTables, alert.id, &scopes)
               && nameIsFree(QStringLiteral("resAlert"), alert.name, alert.id, kAlertTaken) && writeAlertRow(alert)
               && exec(QStringLiteral("DELETE FROM resAlertScope WHERE AlertID = ?"), {alert.id})
               && writeScopes(kAlertTables, alert.id, scopes);
    });
}

bool clsAdminDBIRes::deleteAlert(int32_t alertID)
{
    return deleteWithScopes(kAlertTables, alertID);
}

std::optional<QList<clsAdminResScope>> clsAdminDBIRes::getAlertScopes(int32_t alertID)
{
    return readScopes(kAlertTables, alertID);
}

bool clsAdminDBIRes::deleteLocalAlerts(int32_t locationID)
{
    if (!mayWrite({Right::CompanySetup}))
        return false;
    // LocationID 0 marks an alert for all locations, which a call for one location must not
    // remove.
    if (locationID <= 0)
        return fail(QStringLiteral("No location is given."));
    return inTransaction([&] { return removeLocalScopes(kAlertTables, locationID); });
}

AdminResAlertPtr clsAdminDBIRes::getAlertFromID(int32_t alertID)
{
    const auto alerts = readAlerts(QStringLiteral("a.ID = ?"), {alertID});
    return alerts && !alerts->isEmpty() ? alerts->first() : nullptr;
}

// The condition refers to the alert table as a. Reading can also write: an alert whose clearance
// code is still in clear is stored again right after it is loaded.
std::optional<QList<AdminResAlertPtr>> clsAdminDBIRes::readAlerts(const QString& condition, const QVariantList& values)
{
    auto alerts = readBlocks<clsAdminResAlert>(
        QStringLiteral("SELECT a.ID, a.Contents FROM resAlert a WHERE %1 ORDER BY a.ID").arg(condition), values,
        kDamagedAlert);
    // value_or supplies an empty list after a failed read, so the loop does nothing then. It
    // copies only the pointers; the alerts are the same objects that are returned.
    for (const AdminResAlertPtr& alert : alerts.value_or(QList<AdminResAlertPtr>()))
        rehashClearanceCode(*alert);
    return alerts;
}

void clsAdminDBIRes::rehashClearanceCode(const clsAdminResAlert& alert)
{
    // A code kept as typed by an earlier version is stored hashed at once;
    // should that fail the row stays readable as before.
    if (alert.isClearanceCodeInClear() && alert.id > 0)
        inTransaction([&] { return writeAlertRow(alert); });
}

// Finds alerts for one person at one location and action, group-wide and personal together. A
// missing location, group or cardholder gives an empty list without a query.
std::optional<QList<AdminResAlertPtr>> clsAdminDBIRes::getAllAlertsApplyingToCardHolderForAction(
    int32_t locationID, int32_t cardSourceID, const QString& cardHolderID, int32_t showOnAction)
{
    if (locationID <= 0 || cardSourceID <= 0 || isBlank(cardHolderID))
        return QList<AdminResAlertPtr>();
    // The values follow the order of the ? marks in the text, action first and then group,
    // location and holder, not the order of the parameters.
    return readAlerts(QStringLiteral("a.ShowAlertOn = ? AND EXISTS "
                                     "(SELECT 1 FROM resAlertScope s WHERE s.AlertID = a.ID AND s.CardSourceID = ? "
                                     "AND (s.LocationID = 0 OR s.LocationID = ?) "
                                     "AND (s.CardHolderID IS NULL OR s.CardHolderID = ?))"),
                      {showOnAction, cardSourceID, locationID, cardHolderID});
}

// The same search without a person: only group-wide alerts match, at this location or at all of
// them.
std::optional<QList<AdminResAlertPtr>> clsAdminDBIRes::getAllAlertsApplyingToGroupForAction(
    int32_t locationID, int32_t cardSourceID, int32_t showOnAction)
{
    if (locationID <= 0 || cardSourceID <= 0)
        return QList<AdminResAlertPtr>();
    return readAlerts(QStringLiteral("a.ShowAlertOn = ? AND EXISTS "
                                     "(SELECT 1 FROM resAlertScope s WHERE s.AlertID = a.ID AND s.CardSourceID = ? "
                                     "AND (s.LocationID = 0 OR s.LocationID = ?) AND s.CardHolderID IS NULL)"),
                      {showOnAction, cardSourceID, locationID});
}

// Lists the group-wide alerts for all locations and actions, as opposed to the search for one
// action above.
std::optional<QList<AdminResAlertPtr>> clsAdminDBIRes::getGroupSpecificAlerts(int32_t cardSourceID)
{
    if (cardSourceID <= 0)
        return QList<AdminResAlertPtr>();
    return readAlerts(QStringLiteral("EXISTS (SELECT 1 FROM resAlertScope s WHERE s.AlertID = a.ID "
                                     "AND s.CardSourceID = ? AND s.CardHolderID IS NULL)"),
                      {cardSourceID});
}

// Personal alerts only, again whatever the location or action.
std::optional<QList<AdminResAlertPtr>> clsAdminDBIRes::getAllPersonalAlerts(int32_t cardSourceID,
                                                                           const QString& cardHolderID)
{
    if (cardSourceID <= 0 || isBlank(cardHolderID))
        return QList<AdminResAlertPtr>();
    return readAlerts(QStringLiteral("EXISTS (SELECT 1 FROM resAlertScope s WHERE s.AlertID = a.ID "
                                     "AND s.CardSourceID = ? AND s.CardHolderID = ?)"),
                      {cardSourceID, cardHolderID});
}

namespace {

// This order is a contract: equipmentValues binds its values in it, and equipmentFromRow reads
// them back one place further on because the ID comes first. A new column has to be added in all
// three, and it shifts the columns that getEquipmentListing reads after them.
const QStringList kEquipmentColumns{
    QStringLiteral("AssetID"), QStringLiteral("LocationID"),     QStringLiteral("IsInternal"),
    QStringLiteral("Name"),    QStringLiteral("Description"),    QStringLiteral("LoanPeriod"),
    QStringLiteral("Owner"),   QStringLiteral("AllowCheckOut"), QStringLiteral("DeleteOnCheckOut")};

QVariantList equipmentValues(const clsAdminResEquipment& item)
{
    return {item.assetID, item.locationID,  item.isInternal,    item.name,
            item.description, item.loanPeriod, item.owner, item.allowCheckOut, item.deleteOnCheckOut};
}

} // namespace

// Only sets the message; the result is that of fail(), so callers can return it directly.
bool clsAdminDBIRes::refuseDuplicateTag(const QString& assetID) const
{
    return fail(modL10::getLocalizedString(QStringLiteral("ID tag \"{%s}\" already exists.\r\nPlease enter a unique ID tag."),
                                           {assetID}));
}

// Does not look the tag up first: a tag in use shows when the database refuses the insert as a
// duplicate, which also covers another desk adding it at the same moment. item.id changes only on
// success.
bool clsAdminDBIRes::addEquipment(clsAdminResEquipment& item)
{
    if (!mayWrite({Right::TrackEquipment}))
        return false;
    if (isBlank(item.assetID))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter an ID tag.")));
    int32_t newID = 0;
    if (!inTransaction([&] { return insert(QStringLiteral("resEquipment"), kEquipmentColumns, equipmentValues(item), newID); }))
        return lastFailureWasDuplicate() ? refuseDuplicateTag(item.assetID) : false;
    item.id = newID;
    return true;
}

// Stores the item under the first free tag of a sequence, starting with the generator's current
// one. If the first two tags are in use, the third is taken. Item and generator are changed only
// after the transaction has succeeded, so a failed call can be repeated as it stands.
bool clsAdminDBIRes::addEquipmentWithNextTag(clsAdminResEquipment& item, clsSerialAssetTag& generator)
{
    if (!mayWrite({Right::TrackEquipment}))
        return false;
    // Searching moves the sequence on, so it is done on a copy.
    clsSerialAssetTag working = generator;
    int32_t newID = 0;
    QString tag;
    const bool ok = inTransaction([&] {
        // A sequence that runs round without a free tag stops at its start.
        const QString first = working.getAssetTag();
        tag = first;
        // Each round tests one tag; the loop ends at a free tag, at a failed query, or when the
        // sequence has come back to its first tag.
        for (;;) {
            Rows rows;
            if (!query(QStringLiteral("SELECT 1 FROM resEquipment WHERE AssetID = ?"), {tag}, rows))
                return false;
            if (rows.isEmpty())
                break;
            tag = working.getNextAssetTag();
            if (tag == first)
                return fail(modL10::getLocalizedString(QStringLiteral("Every ID tag of the sequence is in use.")));
        }
        if (isBlank(tag))
            return fail(modL10::getLocalizedString(QStringLiteral("Please enter an ID tag.")));
        // Carries the new tag into the insert while the caller's item still has its old one.
        clsAdminResEquipment stored = item;
        stored.assetID = tag;
        return insert(QStringLiteral("resEquipment"), kEquipmentColumns, equipmentValues(stored), newID);
    });
    if (!ok)
        return lastFailureWasDuplicate() ? refuseDuplicateTag(tag) : false;
    // Steps past the tag just used, so the next call does not begin with one that is known to be
    // taken.
    working.advanceTag();
    generator = working;
    item.assetID = tag;
    item.id = newID;
    return true;
}

// The items of a deleted location are moved or deleted by the company
// setup too.
bool clsAdminDBIRes::modifyEquipment(const clsAdminResEquipment& item)
{
    // Either right is enough.
    if (!mayWrite({Right::TrackEquipment, Right::CompanySetup}))
        return false;
    if (isBlank(item.assetID))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter an ID tag.")));
    // Builds "AssetID = ?, LocationID = ?" and so on from the shared column list, so the
    // placeholders stay in step with equipmentValues.
    QStringList assignments;
    for (const QString& column : kEquipmentColumns)
        assignments.append(column + QStringLiteral(" = ?"));
    int changed = 0;
    // The ID is appended as the tenth value, after the nine columns, because the WHERE placeholder
    // comes last in the text.
    if (!exec(QStringLiteral("UPDATE resEquipment SET %1 WHERE ID = ?").arg(assignments.join(QStringLiteral(", "))),
              equipmentValues(item) << item.id, &changed))
        return lastFailureWasDuplicate() ? refuseDuplicateTag(item.assetID) : false;
    if (changed == 0)
        return fail(modL10::getLocalizedString(QStringLiteral("The item no longer exists.")));
    return true;
}

// Deletes an item unless the equipment log has an open row for it, that is one with a FlagID other
// than 0. Deleting an item that is already gone succeeds.
bool clsAdminDBIRes::deleteEquipment(int32_t equipmentID)
{
    if (!mayWrite({Right::TrackEquipment, Right::CompanySetup}))
        return false;
    if (equipmentID <= 0)
        return fail(QStringLiteral("No item is given."));
    // One statement, so a loan written by another desk meanwhile is seen.
    int deleted = 0;
    // The ID is bound twice, once for the item and once for the log test.
    if (!exec(QStringLiteral("DELETE FROM resEquipment WHERE ID = ? AND NOT EXISTS "
                             "(SELECT 1 FROM logEquipment e WHERE e.EquipmentID = ? AND e.FlagID <> 0)"),
              {equipmentID, equipmentID}, &deleted))
        return false;
    if (deleted > 0)
        return true;
    // Nothing was deleted, which means either that the item does not exist or that an open log row
    // held it back. This query tells the two apart and supplies the name for the message.
    Rows rows;
    if (!query(QStringLiteral("SELECT Name FROM resEquipment WHERE ID = ?"), {equipmentID}, rows))
        return false;
    if (rows.isEmpty())
        return true;
    return fail(modL10::getLocalizedString(
        QStringLiteral("The equipment \"{%s}\" is out on loan or on site and cannot be deleted until it is checked back."),
        {rows.first().value(0).toString()}));
}

namespace {

// From a row of values or straight from the query's current row.
template <class Row>
AdminResEquipmentPtr equipmentFromRow(const Row& row)
{
    // Expects the ID in column 0 and the columns of kEquipmentColumns in 1 to 9; both queries that
    // use it are built that way. Columns beyond 9 are left to the caller.
    auto item = std::make_shared<clsAdminResEquipment>();
    item->id = row.value(0).toInt();
    item->assetID = row.value(1).toString();
    item->locationID = row.value(2).toInt();
    item->isInternal = row.value(3).toBool();
    item->name = row.value(4).toString();
    item->description = row.value(5).toString();
    item->loanPeriod = row.value(6).toInt();
    item->owner = row.value(7).toString();
    item->allowCheckOut = row.value(8).toBool();
    item->deleteOnCheckOut = row.value(9).toBool();
    return item;
}

} // namespace

// The base of the simple equipment queries. The condition uses bare column names, as there is only
// one table, and the rows come in ID order.
std::optional<QList<AdminResEquipmentPtr>> clsAdminDBIRes::readEquipment(const QString& condition,
                                                                        const QVariantList& values)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT ID, %1 FROM resEquipment WHERE %2 ORDER BY ID")
                   .arg(kEquipmentColumns.join(QStringLiteral(", ")), condition),
               values, rows))
        return std::nullopt;
    QList<AdminResEquipmentPtr> items;
    for (const auto& row : rows)
        items.append(equipmentFromRow(row));
    return items;
}

// Lists items with their location name and whether they are in, all from one query. Either filter
// may be left out; with both missing, all equipment is listed.
std::optional<QList<clsAdminDBIRes::EquipmentListing>> clsAdminDBIRes::getEquipmentListing(
    std::optional<int32_t> locationID, std::optional<bool> internal)
{
    QStringList columns;
    for (const QString& column : kEquipmentColumns)
        columns << QStringLiteral("r.") + column;
    // The condition that is always true keeps WHERE valid without filters and lets the others be
    // joined with AND: for a location alone the text is "1 = 1 AND r.LocationID = ?".
    QStringList conditions{QStringLiteral("1 = 1")};
    // Bound strictly in the order of the ? marks: the three CASE tests, the two flags of the IN
    // list, then the filters added below. A placeholder added to the query needs its value at the
    // same position here.
    QVariantList values{modLogFlags::kInternalOut, modLogFlags::kInternalOut, modLogFlags::kExternalInside,
                        modLogFlags::kInternalOut, modLogFlags::kExternalInside};
    if (locationID) {
        conditions << QStringLiteral("r.LocationID = ?");
        values << *locationID;
    }
    if (internal) {
        conditions << QStringLiteral("r.IsInternal = ?");
        values << *internal;
    }
    QList<EquipmentListing> listing;
    const auto read = [&listing](const QSqlQuery& row) {
        EquipmentListing entry;
        entry.item = equipmentFromRow(row);
        entry.locationName = row.value(10).toString();
        // The left join keeps items whose location is missing; their joined l.ID is then NULL. The
        // name would not do for this test, as it says nothing about whether the row was found.
        entry.locationFound = !row.value(11).isNull();
        // The two kinds are read in opposite ways: an internal item is in unless it has an open
        // loan, an external one only while it has an open visit. An item without open log rows has
        // NULL counts, which read as 0, so it shows as in when internal and as not in when
        // external.
        if (entry.item->isInternal) {
            entry.checkedIn = row.value(12).toInt() == 0;
            if (!entry.checkedIn)
                entry.dueDate = row.value(13).toDateTime();
        } else {
            entry.checkedIn = row.value(14).toInt() > 0;
        }
        listing.append(std::move(entry));
    };
    // The rows are read straight into the listing: a list of thousands of
    // items is not copied into rows of values first.
    // The open loans and visits of every item in one pass over the open
    // log rows (the closed ones, most of the log, are not read), joined to
    // the items: one lookup per item instead of one per figure.
    if (!forEachRow(QStringLiteral("SELECT r.ID, %1, l.Name, l.ID, e.OutCount, e.DueDate, e.InsideCount "
                                   "FROM resEquipment r LEFT JOIN resLocation l ON l.ID = r.LocationID "
                                   "LEFT JOIN (SELECT EquipmentID, "
                                   "SUM(CASE WHEN FlagID = ? THEN 1 ELSE 0 END) AS OutCount, "
                                   "MAX(CASE WHEN FlagID = ? THEN DueDate END) AS DueDate, "
                                   "SUM(CASE WHEN FlagID = ? THEN 1 ELSE 0 END) AS InsideCount "
                                   "FROM logEquipment WHERE FlagID IN (?, ?) GROUP BY EquipmentID) e "
                                   "ON e.EquipmentID = r.ID WHERE %2 ORDER BY r.ID")
                        .arg(columns.join(QStringLiteral(", ")), conditions.join(QStringLiteral(" AND "))),
                    values, read))
        return std::nullopt;
    return listing;
}

AdminResEquipmentPtr clsAdminDBIRes::getEquipmentFromID(int32_t equipmentID)
{
    const auto items = readEquipment(QStringLiteral("ID = ?"), {equipmentID});
    return items && !items->isEmpty() ? items->first() : nullptr;
}

// Gives nullptr both for an unknown tag and for a failed read; isEquipmentPresent keeps the two
// apart.
AdminResEquipmentPtr clsAdminDBIRes::getEquipmentFromAssetID(const QString& assetID)
{
    const auto items = readEquipment(QStringLiteral("AssetID = ?"), {assetID});
    return items && !items->isEmpty() ? items->first() : nullptr;
}

std::optional<bool> clsAdminDBIRes::isEquipmentPresent(const QString& assetID)
{
    const auto items = readEquipment(QStringLiteral("AssetID = ?"), {assetID});
    return items ? std::optional<bool>(!items->isEmpty()) : std::nullopt;
}

std::optional<QList<AdminResEquipmentPtr>> clsAdminDBIRes::getAllEquipment()
{
    return readEquipment(QStringLiteral("1 = 1"), {});
}

std::optional<QList<AdminResEquipmentPtr>> clsAdminDBIRes::getEquipmentFromType(bool internal)
{
    return readEquipment(QStringLiteral("IsInternal = ?"), {internal});
}

std::optional<QList<AdminResEquipmentPtr>> clsAdminDBIRes::getEquipmentFromLocationAndIsInternal(int32_t locationID,
                                                                                                bool internal)
{
    return readEquipment(QStringLiteral("LocationID = ? AND IsInternal = ?"), {locationID, internal});
}

// An ID of 0 or less is answered with nullopt, like a failed read, and not with an empty list.
std::optional<QList<AdminResEquipmentPtr>> clsAdminDBIRes::getAllEquipmentFromLocation(int32_t locationID)
{
    if (locationID <= 0)
        return std::nullopt;
    return readEquipment(QStringLiteral("LocationID = ?"), {locationID});
}

// Returns the IDs of items at the location that have no open loan. Open log rows with another flag
// do not matter here, whereas deleteEquipment is stopped by any FlagID other than 0.
std::optional<QList<int32_t>> clsAdminDBIRes::getEquipmentAvailableForCheckOut(int32_t locationID)
{
    Rows rows;
    // An item is lent out while one of its equipment log rows carries the
    // loan flag (2).
    if (!query(QStringLiteral("SELECT r.ID FROM resEquipment r WHERE r.LocationID = ? "
                              "AND NOT EXISTS (SELECT 1 FROM logEquipment e WHERE e.EquipmentID = r.ID AND e.FlagID = 2) "
                              "ORDER BY r.ID"),
               {locationID}, rows))
        return std::nullopt;
    QList<int32_t> ids;
    for (const auto& row : rows)
        ids.append(row.value(0).toInt());
    return ids;
}
