#pragma once
// The catalog of a data session's source: its tables, views and stored
// queries, the columns and keys of each, list boxes of table names, and the
// structural edits (new, renamed and deleted tables and columns), which
// become CREATE / ALTER / DROP statements in the engine's dialect.
//
// The catalog owns no data source: it asks its owner (the schema) through
// eveGetActiveSchema each time. It keeps the table list and the column
// list of the last table asked for until the next synchronisation or
// structural change, and the message of its last failure.
#include "core/collections/clsBoxList.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/catalog/clsZDOXTableList.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>

class clsZDOSchema;
class infZDOConnection;
class infZDOXCatalogEvents;
namespace ado {
class Connection;
}

class clsZDOXCatalog {
public:
    clsZDOXCatalog() { resetCache(); }

    void setEventSink(infZDOXCatalogEvents* sink) { m_sink = sink; }
    clsZDOSchema* getActiveSchema() const;

    bool containsTables();
    bool containsTablesOfTableType(int32_t tableType);
    // The table was added without columns on an engine that makes a table
    // with its first column (SQLite, most ODBC engines): the catalog lists
    // it, the engine does not hold it yet, and it has no records to read.
    bool isTableAwaitingItsFirstColumn(const QString& tableName);
    ZDOXTableListPtr getZDOXTableList();
    // The cached list object for the same name (any case) and type.
    ZDOXColumnListPtr getZDOXColumnList(const QString& tableName, int32_t tableType);

    // The tables and views (or those of one type), `selected` (any case)
    // else the first selected; with the category, each name after its kind.
    clsBoxList listTableNames(const QString& selected, bool includeCategory);
    void appendBoxWithTableNames(clsBoxList& box, const QString& selected, bool includeCategory);
    clsBoxList listTableNamesForTableType(int32_t tableType, const QString& selected, bool includeCategory);
    void appendBoxWithTableNamesForTableType(clsBoxList& box, int32_t tableType, const QString& selected,
                                             bool includeCategory);

    // Structural edits: true when made and the change event raised.
    bool addTable(const QString& tableName);
    // A new table with its columns and, for the columns of key type 1, its
    // primary key, in one statement.
    bool addTable(const QString& tableName, const clsZDOXColumnList& columns);
    bool editTable(const QString& oldTableName, const QString& newTableName);
    bool deleteTable(const QString& tableName);
    // The column's type becomes the one the engine stored.
    bool addColumn(const QString& tableName, clsZDOXColumn& column);
    bool editColumn(const QString& oldColumnName, const QString& newColumnName, const QString& tableName);
    bool deleteColumn(const QString& columnName, const QString& tableName);

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    // Takes the other's announced tables (those not yet made), each kept
    // with the database it was announced on; the rest is cache.
    void assignObject(const clsZDOXCatalog* other);
    bool isSameAs(const clsZDOXCatalog* other) const
    {
        (void)other;
        return true;
    }
    bool synchronize();
    // Forgets the tables announced and not yet made: a database just made
    // holds none of those announced on the one read before it.
    void forgetPendingTables();

private:
    bool isCatalogReady() const;
    infZDOConnection* activeConnection() const;
    std::shared_ptr<ado::Connection> adoConnection() const;
    void resetCache();
    // The tables announced on the database the catalog reads now.
    QStringList& pendingTables();
    void raiseError(const QString& message);
    bool doesADOXTableExist(const QString& name) const;

    ZDOXTableListPtr getZDOXTableListFromADO();
    ZDOXTableListPtr walk(int32_t tableType) const;
    ZDOXTableListPtr tablesOfSource();
    ZDOXTableListPtr viewsOfSource();
    ZDOXColumnListPtr getZDOXColumnListFromADO(const QString& name, int32_t tableType);
    ZDOXColumnListPtr columnsFromResultSet(const QString& name, int32_t tableType);
    void appendItem(clsBoxList& box, const clsZDOXTable& table, int32_t category, const QString& selected,
                    bool includeCategory);

    // Common steps of the edits: ready, not read-only, eveFree, statement.
    bool beginEdit();
    bool runStatement(const QString& sql);

    infZDOXCatalogEvents* m_sink = nullptr;
    ZDOXTableListPtr m_tables;
    QString m_columnTable;
    int32_t m_columnTableType = 4;
    ZDOXColumnListPtr m_columns;
    bool m_columnsCached = false;
    // Tables announced by addTable that the engine makes with their first
    // column, by the database (its connection string) they were announced
    // on: another database read by the same catalog holds none of them.
    QHash<QString, QStringList> m_pendingTables;
    QString m_error;
};

using ZDOXCatalogPtr = std::shared_ptr<clsZDOXCatalog>;
