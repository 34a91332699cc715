#pragma once
// The schema of a data session: the catalog of what the data source holds
// and the custom joins defined on top of it, with the engine's identifier
// quotes. Block "Schema", which holds only the custom joins; the rest is
// rebuilt from the data source when the schema synchronises.
//
// It handles its catalog's events (keeping the joins in step with renames)
// and passes them on to its owner, the connection.
#include "core/collections/clsBoxList.h"
#include "core/collections/clsEventQueue.h"
#include "core/taggedtext/infPersistent.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/infZDOSchemaJoinList.h"
#include "data/catalog/infZDOXCatalogEvents.h"

#include <memory>

class infZDOSchemaEvents;

class clsZDOSchema : public infPersistent, private infZDOXCatalogEvents {
public:
    clsZDOSchema();
    ~clsZDOSchema() override;

    QString className() const override { return QStringLiteral("clsZDOSchema"); }
    QString getSaveTag() const override { return QStringLiteral("Schema"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void assignObject(const clsZDOSchema* other);

    void setEventSink(infZDOSchemaEvents* sink) { m_sink = sink; }
    infZDOConnection* getActiveConnection() const;
    // Forgets the engine connection (after the connection closed).
    void resetCatalog() { m_adoCatalog.reset(); }

    void setJoinSources(const infZDOSchemaJoinList* joins);
    infZDOSchemaJoinList* getJoinSources() const { return m_joins.get(); }
    // Copies the announced tables: the rest of a catalog is cache.
    void setCatalog(const clsZDOXCatalog* catalog) { m_catalog->assignObject(catalog); }
    clsZDOXCatalog* getCatalog() const { return m_catalog.get(); }
    void setIdentifierPrefix(const QString& v) { m_prefix = v; }
    QString getIdentifierPrefix() const { return m_prefix; }
    void setIdentifierSuffix(const QString& v) { m_suffix = v; }
    QString getIdentifierSuffix() const { return m_suffix; }
    void setAutoUpdate(bool v) { m_autoUpdate = v; }
    bool getAutoUpdate() const { return m_autoUpdate; }
    void setAdoCatalog(std::shared_ptr<ado::Connection> c) { m_adoCatalog = std::move(c); }
    std::shared_ptr<ado::Connection> getAdoCatalog() const { return m_adoCatalog; }

    ZDOXTableListPtr getZDOXTableList(const QString& tableName);
    ZDOXColumnListPtr getZDOXColumnList(const QString& tableName, bool prefixTableNames);
    // The tables of a category (0-2 a table type, 3 the custom joins, any
    // other all tables with their kind, then the joins), `selected` chosen.
    clsBoxList listTablesForCategory(int32_t category, const QString& selected);
    bool doesTableExist(const QString& name);
    bool isTableAJoin(const QString& name) const;
    int32_t getTableTypeCategory(const QString& name);
    bool containsTables();
    bool isSameAs(const clsZDOSchema* other) const;
    bool isSimilarAs(const clsZDOSchema* other) const { return isSameAs(other); }
    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    // Connects the catalog to the open connection, drops its caches,
    // reloads the quotes and checks the joins; eveModified when the joins
    // or the quotes changed. False while the connection is closed and
    // during a nested call.
    bool synchronize();

private:
    bool synchronizeCatalog();
    bool synchronizeComponents();
    void loadIdentifierQuotes();

    clsZDOSchema* eveGetActiveSchema() override { return this; }
    void eveError(const QString& message) override;
    void eveFree() override;
    void eveTableAdded(const QString& table) override;
    void eveTableRenamed(const QString& oldTable, const QString& newTable) override;
    void eveTableDeleted(const QString& table) override;
    void eveColumnAdded(const QString& table, const QString& column) override;
    void eveColumnRenamed(const QString& table, const QString& oldColumn, const QString& newColumn) override;
    void eveColumnDeleted(const QString& table, const QString& column) override;

    std::shared_ptr<infZDOSchemaJoinList> m_joins;
    QString m_prefix;
    QString m_suffix;
    std::shared_ptr<ado::Connection> m_adoCatalog;
    std::unique_ptr<clsZDOSchema> m_snapshot;
    QString m_error;
    bool m_autoUpdate = false;
    std::shared_ptr<clsEventQueue> m_events = std::make_shared<clsEventQueue>();
    std::unique_ptr<clsZDOXCatalog> m_catalog;
    infZDOSchemaEvents* m_sink = nullptr;
};

using ZDOSchemaPtr = std::shared_ptr<clsZDOSchema>;
