#pragma once
// The program's databases, opened at start-up in a fixed order: the
// settings store, the company file, the barcode identifier table and the
// template catalogue. The holder only opens and holds them.
#include "core/taggedtext/infKvqObject.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/infProgramDatabase.h"

#include <functional>
#include <memory>

class clsAppDatabases : public infKvqObject {
public:
    clsAppDatabases();
    QString className() const override { return QStringLiteral("clsAppDatabases"); }

    // Whether a subsystem of this build opens that database: the barcode
    // identifier database (class "clsUccAIDB") and the label-stock catalogue
    // ("clsTemplateDB"), made through the object factory once registered.
    static bool hasBarcodeDBFactory();
    static bool hasLabelsDBFactory();

    // The owner query (eveGetActiveApp), answered by the application object.
    void setOwnerQuery(std::function<infKvqObject*()> query) { m_ownerQuery = std::move(query); }
    infKvqObject* getActiveApp() const { return m_ownerQuery ? m_ownerQuery() : nullptr; }

    void assignObject(const clsAppDatabases* other);
    // Setters given nullptr put a fresh holder into the argument first; the
    // held part then copies it. Getters return the held part itself.
    std::shared_ptr<clsRegistryDB> getRegistryDB() const { return m_registry; }
    void setRegistryDB(std::shared_ptr<clsRegistryDB>& db);
    AdminDBPtr getAdminDB() const { return m_admin; }
    void setAdminDB(AdminDBPtr& db);
    ProgramDatabasePtr getBarcodeDB() const { return m_barcode; }
    void setBarcodeDB(ProgramDatabasePtr& db);
    ProgramDatabasePtr getLabelsDB() const { return m_labels; }
    void setLabelsDB(ProgramDatabasePtr& db);

    // Opens the four databases. False when the settings store fails (the
    // corrupt-installation box is shown) or no valid company file is opened
    // (the user cancelled).
    bool loadDBs();
    // Opens the stored company file, asking for another one until one opens
    // or the user cancels.
    bool loadValidAdminDatabaseFile();

private:
    std::shared_ptr<clsRegistryDB> m_registry;
    AdminDBPtr m_admin;
    ProgramDatabasePtr m_barcode;
    ProgramDatabasePtr m_labels;
    std::function<infKvqObject*()> m_ownerQuery;
};
