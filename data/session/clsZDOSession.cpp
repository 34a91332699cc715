/*
 * Links an address, connection, command, recordset and record view into one chain and brings it up
 * to date from front to back, so that rows are read over the current connection with the current
 * statement. synchronize does this for the whole chain, and isConnected and resetConnection go
 * through it, while executeCommand drives the command and the recordset directly. The parts report
 * back through the private event methods, which store an error in m_error or refresh the record
 * view. Parts are assigned into and not exchanged, because the pointers laid in wire() have to
 * hold until the destructor takes them apart.
 */
#include "data/session/clsZDOSession.h"

#include "core/collections/clsEventLock.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDORecordset.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/runtime/rtVariant.h"

namespace modZDOSessionParts {

// A class registered under the name takes precedence over the built-in one. When none is
// registered, or the registered one cannot be created as an infZDORecordset, the built-in class is
// used, so the result is not null.
ZDORecordsetPtr newRecordset()
{
    const QString name = QStringLiteral("clsZDORecordset");
    if (modClasses::isClassKnown(name))
        if (auto r = modClasses::kvqCreateObjectAs<infZDORecordset>(name))
            return r;
    return std::make_shared<clsZDORecordset>();
}

ZDORecordViewPtr newRecordView()
{
    const QString name = QStringLiteral("clsZDORecordView");
    if (modClasses::isClassKnown(name))
        if (auto v = modClasses::kvqCreateObjectAs<infZDORecordView>(name))
            return v;
    return std::make_shared<clsZDORecordView>();
}

} // namespace modZDOSessionParts

clsZDOSession::clsZDOSession()
    : m_recordset(modZDOSessionParts::newRecordset()), m_view(modZDOSessionParts::newRecordView())
{
    wire();
}

// Each part is given the one before it. The address is shared with the connection; the connection
// and command are handed on as plain pointers that this session has to keep valid. The recordset's
// sink is set after its command, so attaching the command does not call back into a session still
// being built.
void clsZDOSession::wire()
{
    m_connection->setActiveAddress(m_address);
    m_connection->setAutoUpdate(true);
    m_connection->addListener(this);
    m_command->setActiveConnection(m_connection.get());
    m_command->setAutoUpdate(true);
    m_recordset->setActiveCommand(m_command.get());
    m_recordset->setAutoUpdate(true);
    m_recordset->setEventSink(this);
    m_view->setActiveCommand(m_command.get());
    m_view->setAutoUpdate(true);
}

// Takes the chain apart from its far end, so no part keeps a pointer to one that is destroyed
// before it. The sink goes before the recordset's command, because losing the command may close
// the rows and that must not be reported to a session on its way out.
clsZDOSession::~clsZDOSession()
{
    m_view->setActiveCommand(nullptr);
    m_recordset->setEventSink(nullptr);
    m_recordset->setActiveCommand(nullptr);
    m_command->setActiveConnection(nullptr);
    m_connection->removeListener(this);
}

QString clsZDOSession::writeComponents() const
{
    return m_address->writeObject() + m_connection->writeObject() + m_command->writeObject()
        + m_recordset->writeObject() + m_view->writeObject();
}

QString clsZDOSession::writeObject() const
{
    // The text read is returned while the parts still write what they wrote right after reading.
    // Example: "A" was read and the parts then wrote "B"; as long as they write "B" the result
    // holds "A", and once they write "C" it holds "C".
    const QString inner = writeComponents();
    if (!m_readInner.isEmpty() && inner == m_readAsWritten)
        return modBufferIO::writeElement(getSaveTag(), m_readInner);
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsZDOSession::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // Text without the session's own tag is taken as the inner text itself.
    const QString inner = modBufferIO::isElementPresent(buffer, getSaveTag())
        ? modBufferIO::readElement(buffer, getSaveTag()).toString()
        : buffer;
    const auto part = [&](const QString& tag) { return modBufferIO::readElement(inner, tag).toString(); };
    m_address->readObject(part(m_address->getSaveTag()));
    m_connection->readObject(part(m_connection->getSaveTag()));
    m_command->readObject(part(m_command->getSaveTag()));
    m_recordset->readObject(part(m_recordset->getSaveTag()));
    m_view->readObject(part(m_view->getSaveTag()));
    // Marked after the connection has read its own block, so nothing in that block decides the
    // origin. A program that reads its own stored session has to clear the mark after this call.
    m_connection->setStoredOrigin(true);
    // A stored password is used for this run and dropped at the next save,
    // so such a block is never written back as it was.
    // A block holding its own tag again is damaged: written as read it would
    // nest once more at every save, or be cut at its stray closing tag when
    // read back, so it is written from what was read.
    const bool nested = inner.contains(QLatin1Char('<') + getSaveTag() + QLatin1Char('>'), Qt::CaseInsensitive)
        || inner.contains(QStringLiteral("</") + getSaveTag() + QLatin1Char('>'), Qt::CaseInsensitive);
    // An empty m_readInner makes writeObject use the parts' own text.
    m_readInner = m_address->getUserPassword().isEmpty() && !nested ? inner : QString();
    // Taken only after all five parts have read their blocks, since it is the state that later
    // writes are compared with.
    m_readAsWritten = writeComponents();
    return true;
}

bool clsZDOSession::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSession*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsZDOSession::assignObject(const clsZDOSession* other)
{
    if (!other || other == this)
        return;
    setAddress(other->m_address.get());
    setConnection(other->m_connection.get());
    setCommand(other->m_command.get());
    setRecordset(other->m_recordset.get());
    setRecordView(other->m_view.get());
    // Set after setConnection, so the copy has the source's origin whatever the assignment did to
    // it.
    m_connection->setStoredOrigin(other->isStoredOrigin());
    // Both texts are copied together, because the first may be written back only while the second
    // still matches the parts.
    m_readInner = other->m_readInner;
    m_readAsWritten = other->m_readAsWritten;
}

void clsZDOSession::setAddress(const clsZDOAddress* address)
{
    // Without an address the held one is reset in place. The connection shares that object, so
    // replacing the pointer here would leave it on the old address.
    const clsZDOAddress fresh;
    m_address->assignObject(address ? *address : fresh);
}

void clsZDOSession::setConnection(const clsZDOConnection* connection)
{
    if (connection) {
        m_connection->assignObject(connection);
        return;
    }
    const clsZDOConnection fresh;
    m_connection->assignObject(&fresh);
    // wire() turned this on for the held connection; it is turned on again after the reset so that
    // the chain goes on updating itself.
    m_connection->setAutoUpdate(true);
}

void clsZDOSession::setCommand(const clsZDOCommand* command)
{
    if (command) {
        m_command->assignObject(command);
        return;
    }
    const clsZDOCommand fresh;
    m_command->assignObject(&fresh);
    m_command->setAutoUpdate(true);
}

void clsZDOSession::setRecordset(const infZDORecordset* recordset)
{
    // A recordset that cannot be assigned is handled like a missing one: the held recordset takes
    // the state of a new one. It remains the same object, so its command and event sink stay
    // attached.
    if (!recordset || !m_recordset->assignObject(*recordset)) {
        const ZDORecordsetPtr fresh = modZDOSessionParts::newRecordset();
        m_recordset->assignObject(*fresh);
        m_recordset->setAutoUpdate(true);
    }
}

void clsZDOSession::setRecordView(const infZDORecordView* view)
{
    if (view)
        m_view->assignObject(*view);
}

void clsZDOSession::setZDOOptions(const clsZDOOptions* options)
{
    if (!options)
        return;
    m_command->setCommandOptions(options->getCommandOptions());
    m_connection->setConnectionOptions(options->getConnectionOptions());
    m_recordset->setRecordsetOptions(options->getRecordsetOptions());
}

std::shared_ptr<clsZDOOptions> clsZDOSession::getZDOOptions() const
{
    auto out = std::make_shared<clsZDOOptions>();
    // The option objects are copied, so changing the snapshot does not change the session until it
    // is given to setZDOOptions.
    auto command = std::make_shared<clsZDOCommandOptions>(*m_command->getCommandOptions());
    auto connection = std::make_shared<clsZDOConnectionOptions>(*m_connection->getConnectionOptions());
    auto recordset = std::make_shared<clsZDORecordsetOptions>(*m_recordset->getRecordsetOptions());
    out->setCommandOptions(command);
    out->setConnectionOptions(connection);
    out->setRecordsetOptions(recordset);
    return out;
}

// The name is held in three places, the command, the record view and the recordset's quantity, and
// all have to change together or one would still refer to the old table.
void clsZDOSession::renameTable(const QString& oldName, const QString& newName)
{
    m_command->renameTable(oldName, newName);
    m_view->renameTable(oldName, newName);
    getDBQuantity()->renameTable(oldName, newName);
}

void clsZDOSession::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    m_command->renameColumn(table, oldName, newName);
    m_view->renameColumn(table, oldName, newName);
    getDBQuantity()->renameColumn(table, oldName, newName);
}

// Not a plain query: a closed connection is first tried through synchronize(false), which reads no
// rows. While a synchronisation is running that call returns at once, and the answer is the
// connection's present state.
bool clsZDOSession::isConnected()
{
    if (!m_connection->isConnectionOpen())
        synchronize(false);
    return m_connection->isConnectionOpen();
}

bool clsZDOSession::executeCommand(int32_t commandType, const QString& commandString, const QStringList& parameterNames,
                                   const QVariantList& parameterValues, bool isRowReturning,
                                   infZDORecordset** recordset)
{
    // The error kept is this command's: one an earlier operation left unread
    // would otherwise stand for it.
    m_error.clear();
    std::unique_ptr<clsZDOCommand> separate;
    clsZDOCommand* command = m_command.get();
    if (!isRowReturning) {
        separate = std::make_unique<clsZDOCommand>();
        separate->setActiveConnection(m_connection.get());
        command = separate.get();
    }
    command->clearHistory();
    command->setCommandType(commandType);
    command->setCommandString(commandString);
    if (!command->setParameterValues(parameterNames, parameterValues))
        return false;
    if (!isRowReturning) {
        const bool ok = command->executeNonQuery();
        // Read here because the separate command, and its message with it, is gone when the method
        // returns.
        if (!ok)
            m_error = command->readErrorMessage();
        m_recordset->closeRecordset();
        return ok;
    }
    // An open recordset reads again only when its statement changed. Closing it first makes the
    // same statement, run twice, fetch its rows twice.
    m_recordset->closeRecordset();
    if (!m_recordset->synchronize()) {
        m_error = m_recordset->readErrorMessage();
        return false;
    }
    // The result is not checked, because a statement that finds no rows has still succeeded. The
    // caller's pointer is set only on this path and is left untouched on failure.
    m_recordset->moveToFirstRecord();
    if (recordset)
        *recordset = m_recordset.get();
    return true;
}

bool clsZDOSession::resetConnection()
{
    // The caller learns whether the reopening worked; the outcome of the synchronisation after it
    // is not part of the result.
    const bool result = m_connection->reOpenCurrentConnection();
    synchronize(false);
    return result;
}

// The error is the last operation's (synchronize, a command, the new key):
// each starts without one, so an earlier reason left unread never stands
// for a later operation.
QString clsZDOSession::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

bool clsZDOSession::synchronize(bool fetchRecordset)
{
    // Events raised by the parts while this runs can lead back here. The lock, held until return,
    // turns such a nested call away with false before it clears the error or touches a part.
    if (m_events->areEventsLocked())
        return false;
    clsEventLock lock(m_events);
    // The error kept from here on is this synchronisation's own.
    m_error.clear();
    // With auto-update on, a change in the command could make the recordset read its rows although
    // none were asked for. It is switched off for this run and given its earlier setting again at
    // the end.
    const bool autoUpdate = m_recordset->getAutoUpdate();
    if (!fetchRecordset)
        m_recordset->setAutoUpdate(false);
    // A changed address reopens the connection, as does a closed one.
    if (!m_connection->isConnectionOpen() || !m_address->isSameAs(m_connection->getOpenedOnAddress()))
        m_connection->synchronize();
    // The records run what the command has just built.
    const clsZDOCommand::TextsStand stand(*m_command);
    bool result = m_command->synchronize();
    if (fetchRecordset) {
        // Records asked for and not read (the connection did not open, or
        // the records failed) fail the session's synchronize as well: its
        // callers must not go on as if there were records, or none to read.
        // The reason stays as the session's error: the one its parts told
        // while this synchronisation ran, else the reason the part that
        // failed keeps from this attempt.
        if (!m_connection->isConnectionOpen()) {
            if (m_error.isEmpty())
                m_error = m_connection->peekErrorMessage();
            result = false;
        } else if (getSchema()->containsTables() && !m_recordset->synchronize()) {
            // Reached only with an open connection. A schema without tables skips the recordset,
            // and the result is then the command's alone.
            if (m_error.isEmpty())
                m_error = m_recordset->peekErrorMessage();
            result = false;
        }
    } else {
        m_recordset->setAutoUpdate(autoUpdate);
    }
    return result;
}

// Uses the declared columns of the open recordset, so it returns false when that is closed. It
// also runs each time the recordset reports a change.
bool clsZDOSession::synchronizeRecordView()
{
    if (!m_recordset->isRecordsetOpen())
        return false;
    const ZDOXColumnListPtr columns = m_recordset->getDeclaredColumnList();
    return m_view->synchronize(columns.get());
}

// The table name is only checked for being blank and does not enter the query. The engine answers
// for the last insert on this connection, so call this before another insert runs there.
int32_t clsZDOSession::getLastAutoNumberAddedToTable(const QString& tableName)
{
    m_error.clear();
    if (tableName.trimmed().isEmpty() || !m_connection->isConnectionOpen())
        return 0;
    auto connection = m_connection->getAdoConnection();
    QString sql;
    switch (connection->driver()) {
    case ado::Driver::SQLite: sql = QStringLiteral("SELECT last_insert_rowid()"); break;
    case ado::Driver::PostgreSQL: sql = QStringLiteral("SELECT lastval()"); break;
    default: sql = QStringLiteral("SELECT @@IDENTITY"); break;
    }
    ado::Command command(connection, sql);
    ado::QueryResult rows;
    // PostgreSQL raises an error for lastval() when no sequence has been used in the connection,
    // which ends here with 0 and the engine's message. A NULL answer passes this check and becomes
    // 0 in the conversion below.
    if (!command.executeQuery(rows) || rows.rows.isEmpty() || rows.rows.first().isEmpty()) {
        m_error = command.lastError();
        return 0;
    }
    return int32_t(rows.rows.first().first().toLongLong());
}

// A later message replaces an earlier one. During synchronize, a message stored here takes
// precedence over the one the failed part keeps.
void clsZDOSession::connectionError(const QString& message) { m_error = message; }

void clsZDOSession::recordsetError(const QString& message) { m_error = message; }

void clsZDOSession::recordsetModified() { synchronizeRecordView(); }
