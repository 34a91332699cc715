#pragma once
// The company database holder: the data session on the company file and
// the four interfaces through which the program reads and writes it. The
// interfaces exist for the holder's whole life, whether or not a company
// file is open. The preference interface is always clsAdminDBIPrd; the
// other three, and the opening of a company, come from the visitor store
// (infCompanyStore).
#include "core/taggedtext/infKvqObject.h"
#include "shell/databases/clsAdminDBPart.h"
#include "shell/databases/clsDBSession.h"

#include <QStringList>
#include <memory>

class clsAdminDBIPrd;

class clsAdminDB : public infKvqObject {
public:
    clsAdminDB();
    ~clsAdminDB() override;
    clsAdminDB(const clsAdminDB&) = delete;
    clsAdminDB& operator=(const clsAdminDB&) = delete;

    QString className() const override { return QStringLiteral("clsAdminDB"); }

    // The tables a file must have to be a company file, in the order asked.
    static QStringList requiredTables();

    // Shares the other holder's session.
    void assignObject(const clsAdminDB* other);
    AdminDBPartPtr getDBIAcc() const { return m_acc; }
    AdminDBPartPtr getDBILog() const { return m_log; }
    std::shared_ptr<clsAdminDBIPrd> getDBIPrd() const { return m_prd; }
    AdminDBPartPtr getDBIRes() const { return m_res; }

    // A session is held (after any load, failed or not, until unloadDB).
    bool isLoaded() const { return m_session != nullptr; }
    void unloadDB() { m_session.reset(); }
    // Opens the company file of modFilePathsCommon::getAdminDBPath() in a
    // new session (shared, or exclusive for the operations that need the
    // file to themselves). True when it is open and has the required tables.
    bool loadDB(bool exclusive);
    // The last loadDB failed because another program kept the file locked
    // beyond the busy time-out: the file is busy, not invalid.
    bool wasBusy() const { return m_busy; }
    // Why the last loadDB failed (empty when it did not, or said nothing).
    QString lastLoadError() const { return m_loadError; }
    bool isLinked() const;
    void setZDOSession(DBSessionPtr session) { m_session = std::move(session); }
    DBSessionPtr getZDOSession() const { return m_session; }

private:
    bool hasRequiredTables() const;

    DBSessionPtr m_session;
    bool m_busy = false;
    QString m_loadError;
    AdminDBPartPtr m_acc, m_log, m_res;
    std::shared_ptr<clsAdminDBIPrd> m_prd;
};

using AdminDBPtr = std::shared_ptr<clsAdminDB>;
