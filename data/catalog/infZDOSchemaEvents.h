#pragma once
// The events of a schema, raised to its owner (the connection), which
// answers eveGetActiveConnection with itself.
#include <QString>

class infZDOConnection;

class infZDOSchemaEvents {
public:
    virtual ~infZDOSchemaEvents() = default;
    virtual infZDOConnection* eveGetActiveConnection() = 0;
    virtual void eveModified() {}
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
