#pragma once
// The conditions of a log definition on the report-field columns RF1 to
// RF8: filter criteria naming "logPerson.RF<n>", n the report field's
// position in the company's list. Block "AdminLogRFFilters"
// holding the criteria list's own block.
#include "data/filter/clsZDOFilter.h"
#include "platform/ado/adoDialect.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "visitor/logs/modLogCondition.h"

class clsAdminLogChoiceRFFilters : public infPersistent {
public:
    // The compare methods the filters offer: those of text comparisons.
    using enum clsOptionsPGAutoSelect::CompareMethod;

    QString className() const override { return QStringLiteral("clsAdminLogChoiceRFFilters"); }
    QString getSaveTag() const override { return QStringLiteral("AdminLogRFFilters"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // Another choice's criteria; unlike the other choices, none clears.
    bool assignObject(const infPersistent& other) override;

    void setReportFilters(const clsZDOFilterCriteriaList* list);
    clsZDOFilterCriteriaList& getReportFilters() { return m_list; }
    const clsZDOFilterCriteriaList& getReportFilters() const { return m_list; }
    void clearReportFieldFilters() { m_list.clearCriteriaList(); }
    void addFieldFilterCriteria(const clsZDOFilterCriteria& criteria) { m_list.addFilterCriteria(&criteria); }
    // Position from 1; nullptr when there is none.
    clsZDOFilterCriteria* getFieldFilterCriteriaByIndex(int32_t position) const;

    // The criteria on the report fields the company has named, in field
    // order, joined by AND. Texts are compared without regard to the case
    // of any letter ("élodie" finds "Élodie", not "Elodie"), the same on
    // every engine, the typed text bound as a value (its wildcards taken
    // literally).
    LogCondition getCondition(const LogQueryContext& context, const ado::Dialect& dialect) const;

    // In the order the filters list them.
    static const QList<int32_t>& compareMethods();

private:
    clsZDOFilterCriteriaList m_list;
};
