#pragma once
// The resources of the company file that the access decision and the rule
// dialogs use: access rules with their scopes, and locations. A rule and
// its scopes are written in one transaction; deleting a rule takes its
// scopes, deleting a location's local rules takes only that location's
// scopes (and the rules left with none). A failure returns false or
// nullopt and leaves its text in lastError().
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/store/clsCompanyStore.h"

#include <optional>

class clsAdminDBIRes : public clsCompanyStore {
public:
    clsAdminDBIRes() : clsCompanyStore(Resources) {}
    QString className() const override { return QStringLiteral("clsAdminDBIRes"); }

    // Access rules. add sets the rule's ID and its scopes' owner.
    bool addAccessRule(clsAdminResAccessRule& rule, QList<clsAdminResScope> scopes);
    // Rewrites the rule's row (name, allow flag, contents).
    bool modifyAccessRule(const clsAdminResAccessRule& rule);
    // Rewrites the row and replaces all its scopes.
    bool modifyAccessRuleWithScopes(const clsAdminResAccessRule& rule, QList<clsAdminResScope> scopes);
    bool deleteAccessRule(int32_t ruleID);
    AdminResAccessRulePtr getAccessRuleFromID(int32_t ruleID);
    std::optional<QList<clsAdminResScope>> getAccessRuleScopes(int32_t ruleID);
    // Removes the group-wide scopes of one location, and the rules that are
    // left without any scope.
    bool deleteLocalAccessRules(int32_t locationID);

    // The rule sets of the check-in decision, in rule ID order (a rule
    // with several matching scopes comes once). Location 0 in a scope is
    // every location.
    std::optional<QList<AdminResAccessRulePtr>> getDenyAccessRulesForGroupAtLocation(int32_t cardSourceID,
                                                                                     int32_t locationID);
    std::optional<QList<AdminResAccessRulePtr>> getDenyAccessRulesForCardholderAtLocation(
        int32_t cardSourceID, const QString& cardHolderID, int32_t locationID);
    std::optional<QList<AdminResAccessRulePtr>> getAllowAccessRulesForCardHolderAtLocation(
        int32_t cardSourceID, const QString& cardHolderID, int32_t locationID);
    // Any allow rule of the group or the cardholder, at any location.
    std::optional<bool> areAllowAccessRulesPresentForGroupOrPerson(int32_t cardSourceID, const QString& cardHolderID);

    // Locations.
    bool addLocation(const QString& name, const QString& description, int32_t& newID);
    // Deletes the location with its permissions and its local rule scopes;
    // its log entries stay (the log is history).
    bool deleteLocation(int32_t locationID);

private:
    std::optional<QList<AdminResAccessRulePtr>> readRules(const QString& condition, const QVariantList& values);
    bool writeScopes(int32_t ruleID, const QList<clsAdminResScope>& scopes);
    bool writeRuleRow(const clsAdminResAccessRule& rule);
    bool removeScopesAt(int32_t locationID, bool groupWideOnly);
};

using AdminDBIResPtr = std::shared_ptr<clsAdminDBIRes>;
