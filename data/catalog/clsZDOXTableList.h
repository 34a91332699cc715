#pragma once
// An ordered list of table descriptors (copies); names unique without
// regard to case.
#include "data/catalog/clsZDOXTable.h"

#include <QList>

class clsZDOXTableList {
public:
    bool addTable(const clsZDOXTable* table);
    bool appendTables(const clsZDOXTableList* other);
    void assignObject(const clsZDOXTableList* other);
    int32_t getNumberOfTables() const { return int32_t(m_tables.size()); }
    clsZDOXTable* getTableAtIndex(int32_t index) const;
    clsZDOXTable* getTable(const QString& name) const;
    bool doesTableExist(const QString& name) const { return getTable(name) != nullptr; }
    std::shared_ptr<clsZDOXTableList> getZDOXTableListForTableType(int32_t tableType) const;
    bool containsTables() const { return !m_tables.isEmpty(); }
    bool containsTablesOfTableType(int32_t tableType) const;
    // The columns of all its tables, with the table name before each
    // column name when asked.
    std::shared_ptr<clsZDOXColumnList> getZDOXColumnList(clsZDOSchema* schema, bool prefixTableNames) const;

private:
    QList<ZDOXTablePtr> m_tables;
};

using ZDOXTableListPtr = std::shared_ptr<clsZDOXTableList>;
