#pragma once
// Sorts: one sort column (clsZDOSortCriteria), the ordered list of them and
// the sort a data view holds (none, the list, or a custom ORDER BY text).
// The ORDER BY text is written in the stored dialect; a custom text goes
// through the engine translation, which accepts one statement only.
#include "core/collections/clsArrayList.h"
#include "data/filter/clsZDOCriteriaCondition.h"
#include "data/select/infZDOFilter.h"

class clsZDOXColumnList;

class clsZDOSortCriteria : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsZDOSortCriteria"); }
    QString getSaveTag() const override { return QStringLiteral("SortCriteria"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setColumnName(const QString& name) { m_column = name; }
    QString getColumnName() const { return m_column; }
    void setSortOrder(int32_t order) { m_order = order; }
    int32_t getSortOrder() const { return m_order; }
    void setLogicalOperation(int32_t op) { m_logical = op; }
    int32_t getLogicalOperation() const { return m_logical; }
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getSortCondition(const QString& prefix, const QString& suffix) const;
    bool isValidSortField(const clsZDOXColumnList* columns) const;
    bool synchronize(const clsZDOXColumnList* columns) const { return isValidSortField(columns); }

private:
    QString m_column;
    int32_t m_order = 0;
    int32_t m_logical = 0;
};

class clsZDOSortCriteriaList : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsZDOSortCriteriaList"); }
    QString getSaveTag() const override { return QStringLiteral("SortCriteriaList"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void assignObject(const clsZDOSortCriteriaList* other);

    bool addSortCriteria(const clsZDOSortCriteria* criteria);
    bool removeSortCriteria(int32_t index) { return m_list.remove(index); }
    clsZDOSortCriteria* getSortCriteria(int32_t index) const { return m_list.getItemAs<clsZDOSortCriteria>(index).get(); }
    int32_t getNumberOfSortCriteria() const { return m_list.getNumberOfItems(); }
    void clearSortCriteriaList() { m_list.clear(); }
    bool appendSortCriteriaList(const clsZDOSortCriteriaList* other);
    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    QString getSortCondition(const QString& prefix, const QString& suffix) const;
    bool isSortCriteriaValid(const clsZDOXColumnList* columns);
    bool synchronize(const clsZDOXColumnList* columns);
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();
    bool isSameAs(const clsZDOSortCriteriaList* other) const;

private:
    bool isDuplicateFieldName(const QString& name, int32_t index) const;

    clsArrayList m_list;
    QString m_error;
};

class clsZDOSort : public clsZDOCriteriaCondition<clsZDOSort, clsZDOSortCriteriaList> {
public:
    static constexpr char16_t kOptionKey[] = u"SortOption";
    static constexpr char16_t kCustomKey[] = u"CustomSQLSort";

    QString className() const override { return QStringLiteral("clsZDOSort"); }
    QString getSaveTag() const override { return QStringLiteral("ZDOSort"); }

    void setSortOption(int32_t option) { m_option = option; }
    int32_t getSortOption() const { return m_option; }
    void setCustomSQLSort(const QString& text) { m_custom = text; }
    QString getCustomSQLSort() const { return m_custom; }
    void setSortCriteriaList(const clsZDOSortCriteriaList* list) { m_criteria.assignObject(list); }
    clsZDOSortCriteriaList* getSortCriteriaList() { return &m_criteria; }
    const clsZDOSortCriteriaList* getSortCriteriaList() const { return &m_criteria; }
    QString getSortCondition(const QString& prefix, const QString& suffix) const { return getCondition(prefix, suffix); }

    // What the criteria list gives as the condition.
    QString criteriaCondition(const QString& prefix, const QString& suffix) const { return m_criteria.getSortCondition(prefix, suffix); }
    void clearCriteria() { m_criteria.clearSortCriteriaList(); }
};
