#pragma once
// The events of a catalog, raised synchronously to its owner (the schema).
// The owner answers eveGetActiveSchema with itself; the others tell it of
// failures and of structural changes, eveFree before every change so that
// what holds the data source open lets go.
#include <QString>

class clsZDOSchema;

class infZDOXCatalogEvents {
public:
    virtual ~infZDOXCatalogEvents() = default;
    virtual clsZDOSchema* eveGetActiveSchema() = 0;
    virtual void eveError(const QString& message) { (void)message; }
    virtual void eveFree() {}
    virtual void eveTableAdded(const QString& table) { (void)table; }
    virtual void eveTableRenamed(const QString& oldTable, const QString& newTable) { (void)oldTable, (void)newTable; }
    virtual void eveTableDeleted(const QString& table) { (void)table; }
    virtual void eveColumnAdded(const QString& table, const QString& column) { (void)table, (void)column; }
    virtual void eveColumnRenamed(const QString& table, const QString& oldColumn, const QString& newColumn)
    {
        (void)table, (void)oldColumn, (void)newColumn;
    }
    virtual void eveColumnDeleted(const QString& table, const QString& column) { (void)table, (void)column; }
};
