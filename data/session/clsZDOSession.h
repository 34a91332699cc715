#pragma once
// A data session: the one object through which the programs reach a
// database. It owns, for its whole life, its address, connection, command,
// recordset and record view, wired into a chain that keeps itself up to
// date, and is stored as the block "ZDOSession" (the five component blocks
// in that order) in documents and settings records.
//
// The rows: getRecordset() is the session's own recordset (the class
// registered as "clsZDORecordset"); synchronize(true) opens it on the
// command, and executeCommand with rows hands it back positioned on its
// first row.
//
// A session read from stored text (a document, a lookup's settings) is of
// stored origin: it connects read-only, runs nothing but one SELECT, and
// asks before reaching a new server. A block read and not changed is
// written back exactly as it was read; a stored password is never written.
#include "core/collections/clsEventQueue.h"
#include "core/taggedtext/infPersistent.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOOptions.h"
#include "data/session/infZDORecordView.h"
#include "data/session/infZDORecordset.h"
#include "data/sources/clsZDOAddress.h"

#include <QStringList>
#include <QVariantList>
#include <memory>

class clsZDOSession : public infPersistent, private infZDOConnectionEvents, private infZDORecordsetEvents {
public:
    clsZDOSession();
    ~clsZDOSession() override;
    clsZDOSession(const clsZDOSession&) = delete;
    clsZDOSession& operator=(const clsZDOSession&) = delete;

    QString className() const override { return QStringLiteral("clsZDOSession"); }
    QString getSaveTag() const override { return QStringLiteral("ZDOSession"); }
    QString writeObject() const override;
    // The block with or without its "ZDOSession" tags; empty changes nothing.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void assignObject(const clsZDOSession* other);

    // Copy in (nothing resets to defaults); getters hand out the held parts.
    void setAddress(const clsZDOAddress* address);
    clsZDOAddress* getAddress() const { return m_address.get(); }
    void setConnection(const clsZDOConnection* connection);
    clsZDOConnection* getConnection() const { return m_connection.get(); }
    clsZDOSchema* getSchema() const { return m_connection->getSchema(); }
    clsZDOXCatalog* getCatalog() const { return getSchema()->getCatalog(); }
    void setCommand(const clsZDOCommand* command);
    clsZDOCommand* getCommand() const { return m_command.get(); }
    void setRecordset(const infZDORecordset* recordset);
    infZDORecordset* getRecordset() const { return m_recordset.get(); }
    // Nothing leaves the record view as it is.
    void setRecordView(const infZDORecordView* view);
    infZDORecordView* getRecordView() const { return m_view.get(); }
    void setZDOOptions(const clsZDOOptions* options);
    // A new snapshot on every call.
    std::shared_ptr<clsZDOOptions> getZDOOptions() const;

    void renameTable(const QString& oldName, const QString& newName);
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    bool isFilterApplied() const { return m_command->isFilterApplied(); }
    bool isConnected();
    bool isLinked() { return isConnected(); }

    // Runs a command. Without rows a separate command runs and the
    // session's own command stays; the recordset is closed either way.
    // With rows the session's command becomes this one and *recordset is
    // the session's recordset on its first row.
    bool executeCommand(int32_t commandType, const QString& commandString, const QStringList& parameterNames,
                        const QVariantList& parameterValues, bool isRowReturning,
                        infZDORecordset** recordset = nullptr);
    bool resetConnection();
    void setPrintSelection(const clsSelectionList* selection) { m_recordset->setSelectionList(selection); }
    SelectionListPtr getPrintSelection() const { return m_recordset->getSelectionList(); }
    clsZDOQuantity* getDBQuantity() const { return m_recordset->getZDOQuantity(); }

    QString peekErrorMessage() const { return m_error; }
    QString readErrorMessage();

    // Brings address, connection and command up to date, and the rows when
    // asked. False while a synchronisation of this session runs.
    bool synchronize(bool fetchRecordset);
    bool synchronizeRecordView();
    bool synchronizeDBQuantity() { return m_recordset->synchronizeZDOQuantity(); }
    // The key the engine gave the row last added on this connection (the
    // table name must not be blank); 0 when there is none. Runs on its own
    // query: the session's command and rows stay.
    int32_t getLastAutoNumberAddedToTable(const QString& tableName);

    // Stored origin (see above); a session the program builds itself is
    // not, and the program may clear it for its own stored sessions.
    void setStoredOrigin(bool stored) { m_connection->setStoredOrigin(stored); }
    bool isStoredOrigin() const { return m_connection->isStoredOrigin(); }

private:
    void connectionError(const QString& message) override;
    void recordsetError(const QString& message) override;
    void recordsetModified() override;
    QString writeComponents() const;
    void wire();

    std::shared_ptr<clsZDOAddress> m_address = std::make_shared<clsZDOAddress>();
    std::unique_ptr<clsZDOConnection> m_connection = std::make_unique<clsZDOConnection>();
    std::unique_ptr<clsZDOCommand> m_command = std::make_unique<clsZDOCommand>();
    ZDORecordsetPtr m_recordset;
    ZDORecordViewPtr m_view;
    std::shared_ptr<clsEventQueue> m_events = std::make_shared<clsEventQueue>();
    QString m_error;
    // The inner text last read, and what this session wrote right after
    // reading it: while nothing changed the read text is written back.
    QString m_readInner;
    QString m_readAsWritten;
};

using ZDOSessionPtr = std::shared_ptr<clsZDOSession>;

namespace modZDOSessionParts {
// The recordset and record view of the registered classes.
ZDORecordsetPtr newRecordset();
ZDORecordViewPtr newRecordView();
} // namespace modZDOSessionParts
