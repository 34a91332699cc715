#pragma once
// The connection of a data session: opens what its active address (the
// session's own address) names through modZDOSourceOpen, holds the
// connection options and the schema, and tells its listeners when the
// database behind it changed, closed or failed. Block "Connection":
// "ConnectionOptions" then "Schema".
//
// It reuses an open connection while the address and the options are
// unchanged. A session that came in a document connects read-only, and
// first asks the user before it reaches a server or data-source name this
// workstation has not used. A failed address is tried again when asked.
#include "core/collections/clsEventQueue.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/infZDOConnection.h"
#include "data/catalog/infZDOSchemaEvents.h"
#include "data/session/clsZDOOptionRecords.h"
#include "data/session/infZDOConnectionEvents.h"
#include "data/sources/clsZDOAddress.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <utility>

class clsZDOConnection : public infZDOConnection, private infZDOSchemaEvents {
public:
    clsZDOConnection();
    ~clsZDOConnection() override;
    clsZDOConnection(const clsZDOConnection&) = delete;
    clsZDOConnection& operator=(const clsZDOConnection&) = delete;

    QString getSaveTag() const { return QStringLiteral("Connection"); }
    QString writeObject() const;
    bool readObject(const QString& buffer);
    void assignObject(const clsZDOConnection* other);
    bool isSameAs(const clsZDOConnection* other) const;
    bool isSimilarAs(const clsZDOConnection* other) const { return isSameAs(other); }

    void setConnectionOptions(const clsZDOConnectionOptions* options);
    clsZDOConnectionOptions* getConnectionOptions() { return &m_options; }
    void setSchema(const clsZDOSchema* schema);
    clsZDOSchema* getSchema() const { return m_schema.get(); }
    void setOpenedOnAddress(const clsZDOAddress& address) { m_openedOn->assignObject(address); }
    const clsZDOAddress* getOpenedOnAddress() const { return m_openedOn.get(); }
    void setActiveAddress(std::shared_ptr<clsZDOAddress> address) { m_active = std::move(address); }
    std::shared_ptr<clsZDOAddress> getActiveAddress() const override { return m_active; }
    const clsZDOAddress* getFailedOnAddress() const { return m_failedOn.get(); }
    void clearFailedOnAddress() { m_failedOn.reset(); }

    std::shared_ptr<ado::Connection> getAdoConnection() const override { return m_ado; }
    // A design's own session reads read-only, but its structure is the
    // user's to edit in Table Setup and Field Setup, through the writable
    // connection (see getWritableConnection): only a source read into
    // memory, or one the user set read-only, refuses those edits (an
    // exclusive lock takes precedence over read-only: the source then opens
    // for writing).
    bool isStructureReadOnly() const override { return m_inMemory || isSetReadOnly(); }
    // The user asked in Database Options for the source to be opened for
    // reading only (an exclusive lock takes precedence and opens it for
    // writing): nothing is written to it, by any connection.
    bool isSetReadOnly() const { return m_options.getIsReadOnly() && !m_options.getExclusiveLock(); }
    std::shared_ptr<ado::Connection> getStructureConnection(QString* error) override;
    bool isConnectionOpen() const override;

    // The connection the record windows and the updates of printed records
    // write through, never the session's stored commands: the session's
    // own when it is writable; for a session that came in a document (read
    // only, so its stored commands can only read) a second connection to
    // the same source, which the user approved when the session connected.
    // None while closed, for sources read into memory, and for a source the
    // user set read-only (see isSetReadOnly; writeRefusal says why).
    std::shared_ptr<ado::Connection> getWritableConnection();
    // Why a write to the source is refused, in the user's language, when it
    // is set read-only; empty otherwise.
    QString writeRefusal() const;
    // True when open on the active address afterwards.
    bool openConnection();
    bool closeConnection();
    bool reOpenCurrentConnection();
    // Opens when needed and reports what changed to the listeners.
    bool synchronize();

    // A session from a document: read-only, and new servers need the
    // user's consent. Not stored.
    void setStoredOrigin(bool stored) { m_storedOrigin = stored; }
    bool isStoredOrigin() const { return m_storedOrigin; }
    // The password of the last open, kept in memory only.
    void setPassword(const QString& password) { m_password = password; }

    void addListener(infZDOConnectionEvents* listener);
    void removeListener(infZDOConnectionEvents* listener);

    QString peekErrorMessage() const { return m_error; }
    // What the user is to be told of the last open's read of the source (a
    // text file's date its pattern cannot read), once: the first call after
    // an open gives it, later ones an empty text until the next open.
    QString takeOpenNotice() { return std::exchange(m_openNotice, QString()); }
    QString readErrorMessage();
    void setAutoUpdate(bool v) { m_autoUpdate = v; }
    bool getAutoUpdate() const { return m_autoUpdate; }
    // A developer's dump of one schema rowset to the diagnostic output
    // (see modZDOSchemaDump); returns the lines.
    QStringList writeConnectionSchemaToDebugWindow(int32_t schemaKind) const;

private:
    infZDOConnection* eveGetActiveConnection() override { return this; }
    void eveModified() override {}
    void eveError(const QString& message) override;
    void eveTableRenamed(const QString& oldTable, const QString& newTable) override;
    void eveColumnRenamed(const QString& table, const QString& oldColumn, const QString& newColumn) override;

    bool fail(const QString& message);
    bool credentialsFor(const clsZDOAddress& address, QString& password);
    bool sourceApproved(const clsZDOAddress& address);
    template <class F>
    void raise(F f);

    clsZDOConnectionOptions m_options;
    std::unique_ptr<clsZDOSchema> m_schema;
    std::unique_ptr<clsZDOAddress> m_openedOn = std::make_unique<clsZDOAddress>();
    std::shared_ptr<ado::Connection> m_ado;
    std::shared_ptr<ado::Connection> m_writable;
    bool m_inMemory = false;
    bool m_readOnlyOpen = false;
    std::shared_ptr<clsZDOAddress> m_active;
    std::unique_ptr<clsZDOAddress> m_failedOn;
    std::unique_ptr<clsZDOConnectionOptions> m_snapshotOptions;
    std::unique_ptr<clsZDOAddress> m_snapshotAddress;
    QString m_error;
    QString m_openNotice;
    QString m_password;
    bool m_autoUpdate = false;
    bool m_storedOrigin = false;
    std::shared_ptr<clsEventQueue> m_events = std::make_shared<clsEventQueue>();
    QList<infZDOConnectionEvents*> m_listeners;
};
