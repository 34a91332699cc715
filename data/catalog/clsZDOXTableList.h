#pragma once
// An ordered list of table descriptors (copies), positions from 1; names
// unique without regard to case. Lookups hand out the stored table itself.
#include "data/catalog/clsZDOXTable.h"

#include <QList>
#include <QStringList>

class clsZDOXTableList {
public:
    bool addTable(const clsZDOXTable* table);
    bool appendTables(const clsZDOXTableList* other);
    void assignObject(const clsZDOXTableList* other);
    bool removeTable(const QString& name);
    bool removeTableAtIndex(int32_t index);
    void clearTables() { m_tables.clear(); }
    int32_t getNumberOfTables() const { return int32_t(m_tables.size()); }
    clsZDOXTable* getTableAtIndex(int32_t index) const;
    clsZDOXTable* getTable(const QString& name) const;
    bool doesTableExist(const QString& name) const { return getTable(name) != nullptr; }
    // The first plain table (type 0) in list order; views and queries
    // before it are passed over.
    QString getFirstTableName() const;
    bool containsTableOfType(int32_t tableType) const { return containsTablesOfTableType(tableType); }
    std::shared_ptr<clsZDOXTableList> getZDOXTableListForTableType(int32_t tableType) const;
    // The tables named (without regard to case), in this list's order.
    std::shared_ptr<clsZDOXTableList> getZDOXTableListForTableNames(const QStringList& names) const;
    QStringList getTableNames() const;
    bool containsTables() const { return !m_tables.isEmpty(); }
    bool containsTablesOfTableType(int32_t tableType) const;
    // The columns of all its tables, a name met twice once. With more than
    // one table the names are always qualified and prefixTableNames turns
    // true, so the caller knows. Nothing without a schema or tables.
    std::shared_ptr<clsZDOXColumnList> getZDOXColumnList(clsZDOSchema* schema, bool& prefixTableNames) const;
    // The parameters of all tables, a name brought twice once.
    std::shared_ptr<clsZDOParameterList> getParameterList() const;
    // The same tables (name, type, parameters) in any order.
    bool isSameAs(const clsZDOXTableList* other) const;
    // The quoted names joined by ", ": the FROM list.
    QString getSQLString(const QString& prefix, const QString& suffix) const;

private:
    QList<ZDOXTablePtr> m_tables;
};

using ZDOXTableListPtr = std::shared_ptr<clsZDOXTableList>;
