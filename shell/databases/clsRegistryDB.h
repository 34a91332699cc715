#pragma once
// The settings store of one installation: text values under text keys in
// the settings database (tarvelLocalApplicationData.dat) of the application
// data folder, read and written through its three named queries. There is
// no cache: a value written is what the next read returns. A missing
// database is created from its seed when the store loads.
#include "core/taggedtext/infKvqObject.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/clsRegistryDBIApp.h"

#include <QString>
#include <functional>
#include <memory>

class clsRegistryDB : public infKvqObject {
public:
    clsRegistryDB();
    ~clsRegistryDB() override;
    clsRegistryDB(const clsRegistryDB&) = delete;
    clsRegistryDB& operator=(const clsRegistryDB&) = delete;

    QString className() const override { return QStringLiteral("clsRegistryDB"); }

    std::shared_ptr<clsRegistryDBIApp> getDBIApp() const { return m_dbiApp; }
    // Shares the other store's session.
    void assignObject(const clsRegistryDB* other);
    void setZDOSession(DBSessionPtr session) { m_session = std::move(session); }
    // The held session, an empty one made first when there is none.
    DBSessionPtr getZDOSession();

    // True when stored; false for the empty key, an unreachable database
    // or a refused write (whose text is shown).
    bool setValue(const QString& key, const QString& value);
    QString getValue(const QString& key);
    // Reads the key's value and writes what `change` makes of it, in one
    // write transaction (another program's change waits, and is never
    // overwritten unseen). True when written or unchanged.
    bool changeValue(const QString& key, const std::function<QString(const QString& stored)>& change);
    // Opens the settings database (creating it from its seed when missing).
    // False on an unexpected failure and for a refused application data
    // folder (a link or another user's); an unreachable database leaves
    // the store unlinked and still gives true. A damaged database (empty,
    // cut off, not a database) is reported once, kept aside under a new
    // name and replaced by a fresh one.
    // A store another program keeps locked is asked about (Retry or
    // Cancel); Cancel gives false, reported (wasReported).
    bool loadDB();
    bool isLinked();
    bool wasReported() const { return m_reported; }

private:
    // The rows of the key, or false (the error text shown when there is one).
    bool getRowsForKey(const QString& key, ado::QueryResult& rows);
    bool isKeyPresent(const QString& key);
    bool addKey(const QString& key, const QString& value);
    bool updateValue(const QString& key, const QString& value);
    bool runWrite(const QString& queryName, const QString& key, const QString& value);
    void showPendingError();

    // A failure is told once: the same kind again is not shown until a
    // statement has succeeded.
    void noteSuccess() { m_shownKind = modDatabaseErrors::Kind::None; }

    DBSessionPtr m_session;
    std::shared_ptr<clsRegistryDBIApp> m_dbiApp;
    modDatabaseErrors::Kind m_shownKind = modDatabaseErrors::Kind::None;
    bool m_reported = false;
};
