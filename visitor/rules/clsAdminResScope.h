#pragma once
// Where a rule or an alert applies (block "AdminResScope", tables
// resAccessRuleScope and resAlertScope): one location (0: all locations),
// one cardholder group (-1 while the group is being created and has no ID
// yet), and either the whole group (an empty cardholder ID, NULL in the
// table) or one cardholder. A rule's scope has AlertID 0, an alert's scope
// AccessRuleID 0.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>
#include <memory>

class QSqlQuery;
class clsTokenValuePairList;

class clsAdminResScope : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminResScope"); }
    QString getSaveTag() const override { return QStringLiteral("AdminResScope"); }
    // The six fields inside the block; a missing key reads as 0, or as an
    // empty cardholder ID.
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsAdminResScope* other);

    void setID(int32_t v) { m_id = v; }
    int32_t getID() const { return m_id; }
    void setAccessRuleID(int32_t v) { m_accessRuleID = v; }
    int32_t getAccessRuleID() const { return m_accessRuleID; }
    void setAlertID(int32_t v) { m_alertID = v; }
    int32_t getAlertID() const { return m_alertID; }
    void setLocationID(int32_t v) { m_locationID = v; }
    int32_t getLocationID() const { return m_locationID; }
    void setCardSourceID(int32_t v) { m_cardSourceID = v; }
    int32_t getCardSourceID() const { return m_cardSourceID; }
    void setCardHolderID(const QString& v) { m_cardHolderID = v; }
    QString getCardHolderID() const { return m_cardHolderID; }

    // The columns a new row is written with: AlertID when it is not 0,
    // otherwise AccessRuleID when that is not 0 (neither when both are 0),
    // then LocationID, CardSourceID and CardHolderID (text; the store
    // writes an empty one as NULL). The row's ID is the table's own.
    std::shared_ptr<clsTokenValuePairList> infTable_getColumnValuePairs() const;
    // Reads ID, AccessRuleID, AlertID, LocationID, CardSourceID and
    // CardHolderID from the row the query stands on; a column the row does
    // not have, or NULL, reads as 0 (an empty cardholder ID). False, the
    // scope unchanged, without a query or off a row; a value that is no
    // 32-bit whole number is reported and gives False with the scope
    // unchanged. loadContents is not used: a scope has no packed column.
    bool infTable_loadFromRS(const QSqlQuery* recordset, bool loadContents);

private:
    int32_t m_id = 0;
    int32_t m_accessRuleID = 0;
    int32_t m_alertID = 0;
    int32_t m_locationID = 0;
    int32_t m_cardSourceID = 0;
    QString m_cardHolderID;
};

using AdminResScopePtr = std::shared_ptr<clsAdminResScope>;
