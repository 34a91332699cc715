#pragma once
// Two choices of a log definition that select entries by what happened:
// the actions (all or a list) with the result (any, success, failure), and
// the special condition on the check-in or loan flag. Blocks
// "AdminLogChoiceAction" and "AdminLogChoiceFlag".
#include "core/taggedtext/infPersistent.h"
#include "visitor/logs/modLogCondition.h"

#include <QList>

class clsAdminLogChoiceAction : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminLogChoiceAction"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceAction"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // 0 all actions, 1 the selected ones.
    void setActionChoice(int32_t v) { m_choice = v; }
    int32_t getActionChoice() const { return m_choice; }
    void setActionList(const QList<int32_t>& codes) { m_list = codes; }
    const QList<int32_t>& getActionList() const { return m_list; }
    // 0 any result, 1 success only, 2 failure only.
    void setActionResult(int32_t v) { m_result = v; }
    int32_t getActionResult() const { return m_result; }

    // Selected actions (an empty selection counts as all; the ID-card
    // program always includes its record actions) and the result.
    LogCondition getCondition(const LogQueryContext& context) const;

private:
    int32_t m_choice = 0;
    QList<int32_t> m_list;
    int32_t m_result = 0;
};

class clsAdminLogChoiceFlag : public infPersistent {
public:
    enum Option : int32_t {
        None = 0,
        NotFlagged = 1,
        CheckedIn = 2,
        CompanyEquipmentOut = 3,
        CompanyEquipmentOverdue = 4,
    };

    QString className() const override { return QStringLiteral("clsAdminLogChoiceFlag"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogChoiceFlag"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setFlagOption(int32_t v) { m_option = v; }
    int32_t getFlagOption() const { return m_option; }
    void setLogType(int32_t v) { m_logType = v; }
    int32_t getLogType() const { return m_logType; }

    // On logEquipment.FlagID for the equipment log, logPerson.FlagID
    // otherwise; overdue means due before the context's day.
    LogCondition getCondition(const LogQueryContext& context) const;

private:
    int32_t m_option = None;
    int32_t m_logType = 0;
};
