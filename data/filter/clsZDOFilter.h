#pragma once
// Filters: one comparison (clsZDOFilterCriteria with its right-hand side
// clsZDOColumnValue), the ordered list of comparisons that makes one WHERE
// condition, and the filter a data view holds (none, the list, or a custom
// SQL condition). The condition text is written in the stored dialect
// (bracketed names, quoted texts, "#" dates); the engine translation binds
// every text and date, and a value that is not a plain number is written as
// a quoted text, so nothing typed as a value can change the statement.
#include "core/collections/clsArrayList.h"
#include "data/filter/clsZDOCriteriaCondition.h"
#include "data/select/infZDOFilter.h"

#include <QString>
#include <memory>

class clsZDOXColumnList;

class clsZDOColumnValue : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsZDOColumnValue"); }
    QString getSaveTag() const override { return QStringLiteral("ColumnValue"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setValueType(int32_t t) { m_valueType = t; }
    int32_t getValueType() const { return m_valueType; }
    void setValue(const QString& v) { m_value = v; }
    QString getValue() const { return m_value; }
    bool isSameAs(const clsZDOColumnValue* other) const;
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getSQLString(const QString& prefix, const QString& suffix, int32_t compareMethod) const;

private:
    int32_t m_valueType = 0;
    QString m_value;
};

class clsZDOFilterCriteria : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsZDOFilterCriteria"); }
    QString getSaveTag() const override { return QStringLiteral("FilterCriteria"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setBegParenthesis(const QString& t) { m_beg = t; }
    QString getBegParenthesis() const { return m_beg; }
    void setColumnName(const QString& t) { m_column = t; }
    QString getColumnName() const { return m_column; }
    void setCompareMethod(int32_t m) { m_method = m; }
    int32_t getCompareMethod() const { return m_method; }
    void setColumnValue(const clsZDOColumnValue* v);
    clsZDOColumnValue* getColumnValue() { return &m_value; }
    const clsZDOColumnValue* getColumnValue() const { return &m_value; }
    void setEndParenthesis(const QString& t) { m_end = t; }
    QString getEndParenthesis() const { return m_end; }
    void setLogicalOperation(int32_t op) { m_logical = op; }
    int32_t getLogicalOperation() const { return m_logical; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getMatchCondition(const QString& prefix, const QString& suffix) const;
    QString getCompareMethodString() const;
    bool isValidComparison(const clsZDOXColumnList* columns) const;
    bool synchronize(const clsZDOXColumnList* columns) const { return isValidComparison(columns); }

    // The SQL operator of a compare method; empty for an unknown one.
    static QString operatorOf(int32_t method);
    // Whether a compare method may be used on a column of the ADO type.
    static bool acceptsType(int32_t method, int32_t adoType);

private:
    QString m_beg = QStringLiteral("(");
    QString m_column;
    int32_t m_method = -1;
    clsZDOColumnValue m_value;
    QString m_end = QStringLiteral(")");
    int32_t m_logical = 0;
};

using FilterCriteriaPtr = std::shared_ptr<clsZDOFilterCriteria>;

class clsZDOFilterCriteriaList : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsZDOFilterCriteriaList"); }
    QString getSaveTag() const override { return QStringLiteral("FilterCriteriaList"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void assignObject(const clsZDOFilterCriteriaList* other);

    bool addFilterCriteria(const clsZDOFilterCriteria* criteria);
    bool removeFilterCriteria(int32_t position) { return m_list.remove(position); }
    clsZDOFilterCriteria* getFilterCriteria(int32_t position) const;
    clsZDOFilterCriteria* getFilterCriteriaByColumnName(const QString& name) const;
    int32_t getNumberOfFilterCriteria() const { return m_list.getNumberOfItems(); }
    void clearCriteriaList() { m_list.clear(); }
    bool appendCriteriaList(const clsZDOFilterCriteriaList* other);
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getMatchCondition(const QString& prefix, const QString& suffix) const;
    bool isFilterCriteriaValid(const clsZDOXColumnList* columns);
    bool synchronize(const clsZDOXColumnList* columns);
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    bool isSameAs(const clsZDOFilterCriteriaList* other) const;

private:
    clsArrayList m_list;
    QString m_error;
};

class clsZDOFilter : public clsZDOCriteriaCondition<clsZDOFilter, clsZDOFilterCriteriaList> {
public:
    static constexpr char16_t kOptionKey[] = u"FilterOption";
    static constexpr char16_t kCustomKey[] = u"CustomSQLFilter";

    QString className() const override { return QStringLiteral("clsZDOFilter"); }
    QString getSaveTag() const override { return QStringLiteral("Filter"); }

    void setFilterOption(int32_t option) { m_option = option; }
    int32_t getFilterOption() const { return m_option; }
    void setCustomSQLFilter(const QString& text) { m_custom = text; }
    QString getCustomSQLFilter() const { return m_custom; }
    void setFilterCriteriaList(const clsZDOFilterCriteriaList* list) { m_criteria.assignObject(list); }
    clsZDOFilterCriteriaList* getFilterCriteriaList() { return &m_criteria; }
    const clsZDOFilterCriteriaList* getFilterCriteriaList() const { return &m_criteria; }
    QString getMatchCondition(const QString& prefix, const QString& suffix) const { return getCondition(prefix, suffix); }
    QString getMatchConditionForValidation(const QString& prefix, const QString& suffix) const
    {
        return modZDOConditions::getMatchConditionForValidation(*this, prefix, suffix);
    }
    bool isValidFilter(const clsZDOXColumnList* columns) { return m_criteria.isFilterCriteriaValid(columns); }

    // What the criteria list gives as the condition.
    QString criteriaCondition(const QString& prefix, const QString& suffix) const { return m_criteria.getMatchCondition(prefix, suffix); }
    void clearCriteria() { m_criteria.clearCriteriaList(); }
};

namespace modZDOFilterText {
// Whether a value typed for a plain comparison may stand in the statement
// as it is: a decimal number or a Boolean/null word. Anything else is
// written as a quoted text (bound by the engine translation).
bool isPlainLiteral(const QString& value);
// A value typed for a date comparison between "#", as typed when it reads
// as a date; otherwise without any "#", so it cannot end the literal.
QString dateLiteral(const QString& value);
} // namespace modZDOFilterText
