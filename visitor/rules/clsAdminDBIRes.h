#pragma once
// The resources of the company file that the access decision, the alerts
// of a check-in and the rule dialogs use: access rules and alerts with
// their scopes, locations, and the equipment free to lend. A rule or alert
// and its scopes are written in one transaction; deleting one takes its
// scopes; deleting a location's local rules or alerts takes only that
// location's scopes (and the rules or alerts left with none). A failure returns false or
// nullopt and leaves its text in lastError().
#include "visitor/accounts/modRolesTable.h"
#include "visitor/groups/clsAdminResCardSource.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "visitor/rules/clsAdminResEquipment.h"
#include "visitor/rules/clsAdminResLocation.h"
#include "visitor/rules/clsAdminResScope.h"
#include "visitor/settings/clsSerialAssetTag.h"
#include "visitor/store/clsCompanyStore.h"

#include <QDateTime>
#include <mutex>
#include <optional>
#include <unordered_map>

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
    // The rules of a whole cardholder group (group-wide scopes), and the
    // personal rules of one cardholder of it, each once, in ID order. Empty
    // for a group not stored yet (ID below 1) or, for personal rules, an
    // empty cardholder ID.
    std::optional<QList<AdminResAccessRulePtr>> getGroupSpecificAccessRules(int32_t cardSourceID);
    std::optional<QList<AdminResAccessRulePtr>> getAllCardHolderAccessRules(int32_t cardSourceID,
                                                                           const QString& cardHolderID);
    // The local rules of a location that is deleted: a rule with a
    // group-wide scope there goes, unless it still covers another place
    // (another location, all locations, or a cardholder): then only its
    // group-wide scopes of that location go. Rules scoped to all locations
    // and personal rules keep their scopes, so no rule is left without one.
    bool deleteLocalAccessRules(int32_t locationID);

    // The rule sets of the check-in decision, in rule ID order (a rule
    // with several matching scopes comes once). Location 0 in a scope is
    // every location. Each row's stored block is read on every call; a
    // block that is byte for byte the one parsed before is not parsed
    // again, so an edit made at another desk counts at the next call. The
    // rules are shared with that cache and therefore read-only: copy one
    // (assignObject) to change it.
    std::optional<QList<AdminResAccessRuleConstPtr>> getDenyAccessRulesForGroupAtLocation(int32_t cardSourceID,
                                                                                          int32_t locationID);
    std::optional<QList<AdminResAccessRuleConstPtr>> getDenyAccessRulesForCardholderAtLocation(
        int32_t cardSourceID, const QString& cardHolderID, int32_t locationID);
    std::optional<QList<AdminResAccessRuleConstPtr>> getAllowAccessRulesForCardHolderAtLocation(
        int32_t cardSourceID, const QString& cardHolderID, int32_t locationID);
    // Any allow rule of the group or the cardholder, at any location.
    std::optional<bool> areAllowAccessRulesPresentForGroupOrPerson(int32_t cardSourceID, const QString& cardHolderID);

    // Alerts. add sets the alert's ID.
    bool addAlert(clsAdminResAlert& alert, QList<clsAdminResScope> scopes);
    bool modifyAlertWithScopes(const clsAdminResAlert& alert, QList<clsAdminResScope> scopes);
    bool deleteAlert(int32_t alertID);
    AdminResAlertPtr getAlertFromID(int32_t alertID);
    std::optional<QList<clsAdminResScope>> getAlertScopes(int32_t alertID);
    // The same for the alerts of a location that is deleted.
    bool deleteLocalAlerts(int32_t locationID);
    // The same lists for alerts.
    std::optional<QList<AdminResAlertPtr>> getGroupSpecificAlerts(int32_t cardSourceID);
    std::optional<QList<AdminResAlertPtr>> getAllPersonalAlerts(int32_t cardSourceID, const QString& cardHolderID);
    // The alerts shown on an action for a cardholder (group-wide or
    // personal scopes) at a location (scopes of that location or of all).
    std::optional<QList<AdminResAlertPtr>> getAllAlertsApplyingToCardHolderForAction(int32_t locationID,
                                                                                    int32_t cardSourceID,
                                                                                    const QString& cardHolderID,
                                                                                    int32_t showOnAction);
    // The group-wide alerts of an action at a location (no personal ones),
    // for a record that has no cardholder ID yet.
    std::optional<QList<AdminResAlertPtr>> getAllAlertsApplyingToGroupForAction(int32_t locationID,
                                                                               int32_t cardSourceID,
                                                                               int32_t showOnAction);

    // Equipment. add sets the item's ID. An ID tag that another item has
    // (the same text) is refused by the table's unique index, so two desks
    // adding one tag at once cannot both succeed; a blank tag is refused.
    bool addEquipment(clsAdminResEquipment& item);
    // Adds the item under the generator's next free tag: in one write
    // transaction the tags other items carry are skipped, the item takes
    // the first free one, and the generator is advanced past it (the
    // caller then stores the generator). Two desks adding at once get two
    // tags. The item's assetID is set to the tag used.
    bool addEquipmentWithNextTag(clsAdminResEquipment& item, clsSerialAssetTag& generator);
    // Rewrites the row of the item's ID; refused when it no longer exists.
    bool modifyEquipment(const clsAdminResEquipment& item);
    // True also when no item had that ID; its log entries stay. An item
    // out on loan or on site (an open entry in the equipment log) is not
    // deleted until its loan or visit is closed.
    bool deleteEquipment(int32_t equipmentID);
    // nullptr when there is no such item or the table cannot be read
    // (lastError() then says why).
    AdminResEquipmentPtr getEquipmentFromID(int32_t equipmentID);
    AdminResEquipmentPtr getEquipmentFromAssetID(const QString& assetID);
    // nullopt when the table cannot be read.
    std::optional<bool> isEquipmentPresent(const QString& assetID);
    // Every item, by ID.
    std::optional<QList<AdminResEquipmentPtr>> getAllEquipment();
    // The company's own items (internal) or the cardholders' items.
    std::optional<QList<AdminResEquipmentPtr>> getEquipmentFromType(bool internal);
    std::optional<QList<AdminResEquipmentPtr>> getEquipmentFromLocationAndIsInternal(int32_t locationID, bool internal);
    // What the equipment list shows of each item, read in one query: the
    // item, its location's name (found false when the location is gone),
    // and whether it is in (a company item without an open loan, else out
    // with the loan's due date; a cardholder's item while its check-in is
    // open). A location or kind not given takes every one.
    struct EquipmentListing {
        AdminResEquipmentPtr item;
        QString locationName;
        bool locationFound = false;
        bool checkedIn = true;
        QDateTime dueDate;
    };
    std::optional<QList<EquipmentListing>> getEquipmentListing(std::optional<int32_t> locationID,
                                                               std::optional<bool> internal);
    // The items kept at a location, by ID; nullopt for an ID below 1.
    std::optional<QList<AdminResEquipmentPtr>> getAllEquipmentFromLocation(int32_t locationID);

    // The items of a location that are not lent out now (no open loan in
    // the equipment log).
    std::optional<QList<int32_t>> getEquipmentAvailableForCheckOut(int32_t locationID);

    // Cardholder groups (card sources) with the user groups that may use
    // them (-1: every group), stored together in one transaction. A modify
    // without a document leaves the stored badge design as it is: only a
    // design that was loaded is written back.
    bool addCardSource(const QString& name, const QByteArray& contents, const QByteArray& document,
                       const QList<int32_t>& groupIDs, int32_t& newID);
    bool modifyCardSource(int32_t id, const QString& name, const QByteArray& contents,
                          const std::optional<QByteArray>& document, const QList<int32_t>& groupIDs);
    // The group's badge design written back alone, over whatever another
    // desk made of its name, settings and user groups meanwhile: by who
    // prints the group's records or sets up its database (the roles the
    // user holds for that group), or sets up the company.
    bool modifyCardSourceDocument(int32_t id, const QByteArray& document);
    // The group as its record: its row's ID, Name and Contents, and its
    // badge design read from Document when loadDocument. Without it the
    // Document column is read only when storedDocument asks for its bytes
    // (a design opened when first needed). nullptr for an ID below 1 (no
    // query runs), a group that is not there, or a row that cannot be read
    // (the reason reported, and in lastError when the query failed).
    AdminResCardSourcePtr getCardSourceFromID(int32_t id, bool loadDocument, QByteArray* storedDocument = nullptr);
    // Every group as its record, without its design, in name order; nullopt
    // when the table cannot be read or a row is damaged.
    std::optional<QList<AdminResCardSourcePtr>> getAllCardSourceRecords();
    // Deletes the group with its permissions and its rule and alert
    // scopes; its log entries stay.
    bool deleteCardSource(int32_t id);

    // The scopes made for a cardholder group before it was stored (group
    // -1) of these rules and alerts move to the group's new ID.
    bool claimScopesForNewCardSource(int32_t cardSourceID, const QList<int32_t>& ruleIDs, const QList<int32_t>& alertIDs);
    // When cardholders' records are deleted: their personal scopes go, and
    // the rules and alerts left without any scope.
    bool deletePersonalScopes(int32_t cardSourceID, const QStringList& cardHolderIDs);

    // What a user may work with: the cardholder groups (locations) that one
    // of the user's functional groups is permitted, by name or by a row for
    // every group (-1). A user in no functional group gets nothing.
    struct NamedID {
        int32_t id = 0;
        QString name;
        bool operator==(const NamedID& o) const { return id == o.id && name == o.name; }
    };
    std::optional<QList<NamedID>> getCardSourcesForUserID(int32_t userID);
    std::optional<QList<NamedID>> getLocationsForUserID(int32_t userID);
    // Every cardholder group of the company, by name.
    std::optional<QList<NamedID>> getAllCardSources();
    // The location of that ID; an empty name when there is none, nullopt
    // when the table cannot be read.
    std::optional<NamedID> getLocationFromID(int32_t locationID);

    // Locations, with the user groups that may work there (-1: every group).
    bool addLocation(const QString& name, const QString& description, int32_t& newID,
                     const QList<int32_t>& groupIDs = {-1});
    // Deletes the location with its permissions. Its rules, alerts and
    // their scopes, its equipment and its log entries stay (the log is
    // history): the location list then deletes its local rules and alerts
    // and offers its equipment elsewhere.
    bool deleteLocation(int32_t locationID);
    // The location's row (name, description, user-group option) and its
    // permission rows, written in one transaction: either both are stored or
    // neither. A name that another location has, in any letter case, is
    // refused by the table's unique index, so two desks adding it at once
    // cannot both succeed. add sets the record's ID; modify is refused when
    // the location no longer exists.
    bool addLocation(clsAdminResLocation& location, const QList<int32_t>& groupIDs);
    bool modifyLocation(const clsAdminResLocation& location, const QList<int32_t>& groupIDs);
    // Every location, by name; nullopt when the table cannot be read.
    std::optional<QList<AdminResLocationPtr>> getAllLocations();
    // A location of that name, without regard to letter case; nullopt when
    // the table cannot be read.
    std::optional<bool> isLocationPresent(const QString& name);
    // A cardholder group of that name, without regard to letter case (as
    // adding or renaming one compares); nullopt when the table cannot be read.
    std::optional<bool> isCardSourcePresent(const QString& name);

private:
    std::optional<QList<AdminResEquipmentPtr>> readEquipment(const QString& condition, const QVariantList& values);
    bool refuseDuplicateTag(const QString& assetID) const;
    // True when no row of table but ownID's holds name in any letter case;
    // else false, with the taken text (naming it) as the failure.
    bool nameIsFree(const QString& table, const QString& name, int32_t ownID, const QString& taken);
    // Whether a row of table holds name in any letter case; nullopt when
    // the table cannot be read.
    std::optional<bool> isNamePresent(const QString& table, const QString& name) const;
    // The rows' packed blocks (ID and Contents columns, in that order).
    template <class T>
    std::optional<QList<std::shared_ptr<T>>> readBlocks(const QString& sql, const QVariantList& values,
                                                        const QString& damaged);
    std::optional<QList<AdminResAlertPtr>> readAlerts(const QString& condition, const QVariantList& values);
    void rehashClearanceCode(const clsAdminResAlert& alert);
    std::optional<QList<AdminResAccessRulePtr>> readRules(const QString& condition, const QVariantList& values);
    // The rows' ID and Contents of the rules that meet the condition.
    static QString ruleQuery(const QString& condition);
    // readRules for the check-in decision, through the parsed-rule cache.
    std::optional<QList<AdminResAccessRuleConstPtr>> readDecisionRules(const QString& condition,
                                                                      const QVariantList& values);
    // The rules parsed for the decision, by ID, with the stored block each
    // was parsed from.
    struct ParsedRule {
        QByteArray stored;
        AdminResAccessRuleConstPtr rule;
    };
    std::unordered_map<int32_t, ParsedRule> m_parsedRules;
    std::mutex m_parsedRulesLock;
    // Rules and alerts share the scope layout: which table pair to use.
    struct ScopeTables {
        QString owner;      // resAccessRule or resAlert
        QString scope;      // resAccessRuleScope or resAlertScope
        QString ownerColumn; // AccessRuleID or AlertID
    };
    static const ScopeTables kRuleTables;
    static const ScopeTables kAlertTables;

    // One scope row from the scope's column/value pairs (an empty
    // cardholder ID as NULL); the scope must name an owner of that table.
    bool addScope(const ScopeTables& t, const clsAdminResScope& scope);
    // The scopes of a new or rewritten owner, each written with that owner.
    bool writeScopes(const ScopeTables& t, int32_t ownerID, const QList<clsAdminResScope>& scopes);
    // The owner's scopes in ID order, each read from its row; a row that
    // cannot be read fails the whole list (it says where the owner applies).
    std::optional<QList<clsAdminResScope>> readScopes(const ScopeTables& t, int32_t ownerID);
    bool deleteWithScopes(const ScopeTables& t, int32_t ownerID);
    // The signed-in user may change this rule or alert (storedID 0 for a
    // new one) with the given scopes (nullptr: its stored ones): one who may
    // set up the company, or hold one of alsoAllowed, or, for a person's own
    // rule or alert, one who manages personal ones. Else false with the
    // refusal.
    bool mayChangeOwner(const ScopeTables& t, int32_t storedID, const QList<clsAdminResScope>* given,
                        const QList<modCompanyRights::Right>& alsoAllowed = {});
    bool writeRuleRow(const clsAdminResAccessRule& rule);
    bool writeAlertRow(const clsAdminResAlert& alert);
    // Deletes the scopes matching where (one bound value), and the rules or
    // alerts that are left without any scope.
    bool removeScopes(const ScopeTables& t, const QString& where, const QVariantList& values);
    // The group-wide scopes of one location (see deleteLocalAccessRules).
    bool removeLocalScopes(const ScopeTables& t, int32_t locationID);
    std::optional<QList<NamedID>> readPermitted(const QString& table, const QString& permissionTable,
                                                const QString& keyColumn, int32_t userID);
    bool writePermissions(const QString& table, const QString& keyColumn, int32_t key, const QList<int32_t>& groupIDs);
    // The signed-in user's roles for the cardholder group (those of the
    // user groups that may use it) allow one of roles, or the user holds
    // one of rights. Else false with the refusal.
    bool mayWorkOnGroup(int32_t cardSourceID, const QList<Role>& roles, const QList<modCompanyRights::Right>& rights);
    // The cardholder group of that ID is stored with this name, contents
    // and user groups (a change of it would write its design alone); false
    // when it is not stored, nullopt when it cannot be read.
    std::optional<bool> keepsCardSource(int32_t id, const QString& name, const QByteArray& contents,
                                        const QList<int32_t>& groupIDs);
};

using AdminDBIResPtr = std::shared_ptr<clsAdminDBIRes>;
