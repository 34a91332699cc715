#pragma once
// The program's databases: the settings store and the company file, opened
// at start-up in that order, and the barcode identifier table and the
// template catalogue, opened when first asked for (most runs never need
// them). The holder only opens and holds them.
#include "core/taggedtext/infKvqObject.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/infProgramDatabase.h"

#include <functional>
#include <memory>
#include <mutex>

// The settings store's entry for the language this workstation used last.
// The company file holds the workstation's choice, so a start that cannot
// read the company speaks this one in its boxes.
inline constexpr char kLastLanguageSetting[] = "LastL10Language";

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
    // Opened on the first call after loadDBs.
    ProgramDatabasePtr getBarcodeDB() const { return openedOnce(m_barcode, m_barcodeOpened); }
    void setBarcodeDB(ProgramDatabasePtr& db);
    ProgramDatabasePtr getLabelsDB() const { return openedOnce(m_labels, m_labelsOpened); }
    void setLabelsDB(ProgramDatabasePtr& db);

    // Opens the settings store and the company file, and lets the other two
    // open on first use. False when the settings store fails (the
    // corrupt-installation box is shown) or no valid company file is opened
    // (the user cancelled).
    bool loadDBs();
    // Opens the stored company file, asking for another one until one opens
    // or the user cancels.
    bool loadValidAdminDatabaseFile();

private:
    // The database, opened first when loadDBs let it wait.
    const ProgramDatabasePtr& openedOnce(const ProgramDatabasePtr& db, bool& opened) const;

    std::shared_ptr<clsRegistryDB> m_registry;
    AdminDBPtr m_admin;
    ProgramDatabasePtr m_barcode;
    ProgramDatabasePtr m_labels;
    mutable std::mutex m_opening;
    mutable bool m_barcodeOpened = true; // false while loadDBs lets it wait
    mutable bool m_labelsOpened = true;
    std::function<infKvqObject*()> m_ownerQuery;
};
