#include "visitor/rules/clsAdminDBIRes.h"

#include "texts/modL10.h"

namespace {

// A scope's cardholder: NULL for the whole group.
QVariant holderValue(const QString& cardHolderID)
{
    return cardHolderID.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(cardHolderID);
}

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

bool clsAdminDBIRes::writeScopes(int32_t ruleID, const QList<clsAdminResScope>& scopes)
{
    for (const clsAdminResScope& scope : scopes) {
        int32_t id = 0;
        if (!insert(QStringLiteral("resAccessRuleScope"),
                    {QStringLiteral("AccessRuleID"), QStringLiteral("LocationID"), QStringLiteral("CardSourceID"),
                     QStringLiteral("CardHolderID")},
                    {ruleID, scope.locationID, scope.cardSourceID, holderValue(scope.cardHolderID)}, id))
            return false;
    }
    return true;
}

bool clsAdminDBIRes::writeRuleRow(const clsAdminResAccessRule& rule)
{
    int changed = 0;
    if (!exec(QStringLiteral("UPDATE resAccessRule SET Name = ?, AllowAccess = ?, Contents = ? WHERE ID = ?"),
              {rule.name, rule.allowAccess, rule.contentBytes(), rule.id}, &changed))
        return lastFailureWasDuplicate()
                   ? fail(modL10::getLocalizedString(QStringLiteral("Access rule \"{%s}\" already exists."), {rule.name}))
                   : false;
    return changed > 0 || fail(modL10::getLocalizedString(QStringLiteral("The access rule no longer exists.")));
}

bool clsAdminDBIRes::addAccessRule(clsAdminResAccessRule& rule, QList<clsAdminResScope> scopes)
{
    if (isBlank(rule.name))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the access rule.")));
    const int32_t oldID = rule.id;
    const bool ok = inTransaction([&] {
        int32_t id = 0;
        if (!insert(QStringLiteral("resAccessRule"), {QStringLiteral("Name"), QStringLiteral("AllowAccess")},
                    {rule.name, rule.allowAccess}, id))
            return lastFailureWasDuplicate()
                       ? fail(modL10::getLocalizedString(QStringLiteral("Access rule \"{%s}\" already exists."), {rule.name}))
                       : false;
        rule.id = id;
        return writeRuleRow(rule) && writeScopes(id, scopes);
    });
    if (!ok)
        rule.id = oldID;
    return ok;
}

bool clsAdminDBIRes::modifyAccessRule(const clsAdminResAccessRule& rule)
{
    return inTransaction([&] { return writeRuleRow(rule); });
}

bool clsAdminDBIRes::modifyAccessRuleWithScopes(const clsAdminResAccessRule& rule, QList<clsAdminResScope> scopes)
{
    return inTransaction([&] {
        return writeRuleRow(rule)
               && exec(QStringLiteral("DELETE FROM resAccessRuleScope WHERE AccessRuleID = ?"), {rule.id})
               && writeScopes(rule.id, scopes);
    });
}

bool clsAdminDBIRes::deleteAccessRule(int32_t ruleID)
{
    return inTransaction([&] {
        return exec(QStringLiteral("DELETE FROM resAccessRuleScope WHERE AccessRuleID = ?"), {ruleID})
               && exec(QStringLiteral("DELETE FROM resAccessRule WHERE ID = ?"), {ruleID});
    });
}

AdminResAccessRulePtr clsAdminDBIRes::getAccessRuleFromID(int32_t ruleID)
{
    const auto rules = readRules(QStringLiteral("r.ID = ?"), {ruleID});
    return rules && !rules->isEmpty() ? rules->first() : nullptr;
}

std::optional<QList<clsAdminResScope>> clsAdminDBIRes::getAccessRuleScopes(int32_t ruleID)
{
    Rows rows;
    if (!query(QStringLiteral("SELECT ID, AccessRuleID, LocationID, CardSourceID, CardHolderID FROM resAccessRuleScope "
                              "WHERE AccessRuleID = ? ORDER BY ID"),
               {ruleID}, rows))
        return std::nullopt;
    QList<clsAdminResScope> scopes;
    for (const auto& row : rows)
        scopes.append({row.value(0).toInt(), row.value(1).toInt(), row.value(2).toInt(), row.value(3).toInt(),
                       row.value(4).toString()});
    return scopes;
}

bool clsAdminDBIRes::removeScopesAt(int32_t locationID, bool groupWideOnly)
{
    const QString where = groupWideOnly ? QStringLiteral("LocationID = ? AND CardHolderID IS NULL")
                                        : QStringLiteral("LocationID = ?");
    Rows rows;
    if (!query(QStringLiteral("SELECT DISTINCT AccessRuleID FROM resAccessRuleScope WHERE %1").arg(where), {locationID}, rows)
        || !exec(QStringLiteral("DELETE FROM resAccessRuleScope WHERE %1").arg(where), {locationID}))
        return false;
    // Rules that applied nowhere else go with their last scope.
    for (const auto& row : rows)
        if (!exec(QStringLiteral("DELETE FROM resAccessRule WHERE ID = ? AND NOT EXISTS "
                                 "(SELECT 1 FROM resAccessRuleScope s WHERE s.AccessRuleID = resAccessRule.ID)"),
                  {row.value(0).toInt()}))
            return false;
    return true;
}

bool clsAdminDBIRes::deleteLocalAccessRules(int32_t locationID)
{
    if (locationID <= 0)
        return fail(QStringLiteral("No location is given."));
    return inTransaction([&] { return removeScopesAt(locationID, true); });
}

std::optional<QList<AdminResAccessRulePtr>> clsAdminDBIRes::readRules(const QString& condition, const QVariantList& values)
{
    Rows rows;
    // Rules without scopes are found by ID only; the scope joins use EXISTS
    // so a rule with several matching scopes comes once.
    if (!query(QStringLiteral("SELECT r.ID, r.Contents FROM resAccessRule r WHERE %1 ORDER BY r.ID").arg(condition),
               values, rows))
        return std::nullopt;
    QList<AdminResAccessRulePtr> rules;
    for (const auto& row : rows) {
        auto rule = std::make_shared<clsAdminResAccessRule>();
        if (!rule->readContentBytes(row.value(1).toByteArray())) {
            fail(modL10::getLocalizedString(QStringLiteral("The access rule {%s} is damaged."), {row.value(0).toInt()}));
            return std::nullopt;
        }
        rule->id = row.value(0).toInt();
        rules.append(rule);
    }
    return rules;
}

std::optional<QList<AdminResAccessRulePtr>> clsAdminDBIRes::getDenyAccessRulesForGroupAtLocation(int32_t cardSourceID,
                                                                                                 int32_t locationID)
{
    return readRules(QStringLiteral("r.AllowAccess = ? AND EXISTS (SELECT 1 FROM resAccessRuleScope s "
                                    "WHERE s.AccessRuleID = r.ID AND s.CardSourceID = ? AND s.CardHolderID IS NULL "
                                    "AND (s.LocationID = 0 OR s.LocationID = ?))"),
                     {false, cardSourceID, locationID});
}

std::optional<QList<AdminResAccessRulePtr>> clsAdminDBIRes::getDenyAccessRulesForCardholderAtLocation(
    int32_t cardSourceID, const QString& cardHolderID, int32_t locationID)
{
    return readRules(QStringLiteral("r.AllowAccess = ? AND EXISTS (SELECT 1 FROM resAccessRuleScope s "
                                    "WHERE s.AccessRuleID = r.ID AND s.CardSourceID = ? AND s.CardHolderID = ? "
                                    "AND (s.LocationID = 0 OR s.LocationID = ?))"),
                     {false, cardSourceID, cardHolderID, locationID});
}

std::optional<QList<AdminResAccessRulePtr>> clsAdminDBIRes::getAllowAccessRulesForCardHolderAtLocation(
    int32_t cardSourceID, const QString& cardHolderID, int32_t locationID)
{
    return readRules(QStringLiteral("r.AllowAccess = ? AND EXISTS (SELECT 1 FROM resAccessRuleScope s "
                                    "WHERE s.AccessRuleID = r.ID AND s.CardSourceID = ? "
                                    "AND (s.CardHolderID IS NULL OR s.CardHolderID = ?) "
                                    "AND (s.LocationID = 0 OR s.LocationID = ?))"),
                     {true, cardSourceID, cardHolderID, locationID});
}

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

bool clsAdminDBIRes::addLocation(const QString& name, const QString& description, int32_t& newID)
{
    if (isBlank(name))
        return fail(modL10::getLocalizedString(QStringLiteral("Please enter a name for the location.")));
    const bool ok = inTransaction([&] {
        return insert(QStringLiteral("resLocation"), {QStringLiteral("Name"), QStringLiteral("Description")},
                      {name, description}, newID);
    });
    if (!ok && lastFailureWasDuplicate())
        fail(modL10::getLocalizedString(QStringLiteral("Location \"{%s}\" already exists."), {name}));
    return ok;
}

bool clsAdminDBIRes::deleteLocation(int32_t locationID)
{
    if (locationID <= 0)
        return fail(QStringLiteral("No location is given."));
    return inTransaction([&] {
        return removeScopesAt(locationID, false)
               && exec(QStringLiteral("DELETE FROM accLocationPermission WHERE LocationID = ?"), {locationID})
               && exec(QStringLiteral("DELETE FROM resLocation WHERE ID = ?"), {locationID});
    });
}
