#pragma once
// A named, stored report over the person log (type 0) or the equipment log
// (type 1): its date range, actions and result, locations, cardholder
// groups, operators, special condition, report-field conditions, the
// columns it shows and the grid layout it was last shown with. The choices
// are the definition's own; setters copy into them, getters hand out the
// held ones. Block "AdminLogDefinition".
#include "data/session/clsZDORecordView.h"
#include "visitor/logs/clsAdminLogChoiceAction.h"
#include "visitor/logs/clsAdminLogChoiceDate.h"
#include "visitor/logs/clsAdminLogChoiceList.h"
#include "visitor/logs/clsAdminLogChoiceRFFilters.h"

#include <memory>

class clsAdminLogDefinition : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminLogDefinition"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogDefinition"); }
    QString writeObject() const override;
    // An empty text changes nothing; a missing block leaves its part as it
    // was.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setID(int32_t id) { m_id = id; }
    int32_t getID() const { return m_id; }
    void setName(const QString& v) { m_name = v; }
    QString getName() const { return m_name; }
    void setDescription(const QString& v) { m_description = v; }
    QString getDescription() const { return m_description; }
    void setIsBuiltIn(bool v) { m_builtIn = v; }
    bool getIsBuiltIn() const { return m_builtIn; }
    void setLogType(int32_t v) { m_logType = v; }
    int32_t getLogType() const { return m_logType; }

    clsAdminLogChoiceDate& getDateChoice() { return m_date; }
    clsAdminLogChoiceAction& getActionChoice() { return m_action; }
    clsAdminLogChoiceLocation& getLocationChoice() { return m_location; }
    clsAdminLogChoiceCardSource& getCardSourceChoice() { return m_cardSource; }
    clsAdminLogChoiceUser& getUserChoice() { return m_user; }
    clsAdminLogChoiceColumn& getDisplayColumnChoice() { return m_columns; }
    clsAdminLogChoiceFlag& getFlagChoice() { return m_flag; }
    clsAdminLogChoiceRFFilters& getReportFieldFilters() { return m_filters; }
    clsZDORecordView& getZDORecordView() { return m_view; }
    const clsAdminLogChoiceDate& getDateChoice() const { return m_date; }
    const clsAdminLogChoiceLocation& getLocationChoice() const { return m_location; }
    const clsAdminLogChoiceCardSource& getCardSourceChoice() const { return m_cardSource; }

    // The location choice's answer: shown to a user who may view only the
    // log of the desk's location.
    bool isLocalLog(int32_t locationID) const { return m_location.isLocalLog(locationID); }

private:
    int32_t m_id = -1;
    QString m_name;
    QString m_description;
    bool m_builtIn = false;
    int32_t m_logType = 0;
    clsAdminLogChoiceDate m_date;
    clsAdminLogChoiceAction m_action;
    clsAdminLogChoiceLocation m_location;
    clsAdminLogChoiceCardSource m_cardSource;
    clsAdminLogChoiceUser m_user;
    clsAdminLogChoiceColumn m_columns;
    clsAdminLogChoiceFlag m_flag;
    clsAdminLogChoiceRFFilters m_filters;
    clsZDORecordView m_view;
};

using AdminLogDefinitionPtr = std::shared_ptr<clsAdminLogDefinition>;
