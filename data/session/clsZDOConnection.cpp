/*
 * Opens, reuses and closes the data source named by the active address, and passes on what happens
 * to its listeners. openConnection() does the work: it compares with what is open, closes the old
 * connection, gets consent and a password, opens the source, then brings the schema up to date.
 * synchronize() wraps it and compares the result with snapshots of the last address and options to
 * choose which change to announce. A session opened read-only gets a second connection, made on
 * demand, for writing. The schema reports its errors and renames back here through the event sink.
 */
#include "data/session/clsZDOConnection.h"

#include "core/collections/clsEventLock.h"
#include "core/files/modFilePathsCommon.h"
#include "core/taggedtext/modBufferIO.h"
#include "data/session/infZDOConnectPrompt.h"
#include "data/session/modZDOSchemaDump.h"
#include "data/sources/modZDODBTypes.h"
#include "data/sources/modZDOSourceOpen.h"
#include "shell/databases/modDatabaseErrors.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/modCatalogue.h"
#include "texts/modServices.h"
#include "texts/modZDOTextsKeys.h"

namespace {

// The user and password count too, so a changed password alone makes it another address and leads
// to a new open.
bool sameAddress(const clsZDOAddress& a, const clsZDOAddress& b)
{
    return a.getDBType() == b.getDBType() && a.getConnectionSettings() == b.getConnectionSettings()
        && a.getUserID() == b.getUserID() && a.getUserPassword() == b.getUserPassword();
}

// How the user is shown a server source: its kind and where it points,
// without any password a typed connection string may hold.
QString sourceKey(const clsZDOAddress& address)
{
    const QString s = address.getConnectionSettings();
    switch (address.getDBType()) {
    case 7: return QStringLiteral("FILEDSN=") + s;
    case 8: return QStringLiteral("DSN=") + s;
    case 9: return QStringLiteral("UDL=") + s;
    case 10: {
        ado::ConnectionString cs;
        if (!ado::ConnectionString::parse(s, cs))
            return s;
        cs.remove({"Password", "PWD", "Jet OLEDB:Database Password"});
        return cs.toString();
    }
    default: return QString();
    }
}

// A source naming the sample database opens the user's own copy, wherever
// the design naming it was made; one without a path names nothing.
QString sampleDatabaseOf(const clsZDOAddress& address)
{
    return address.getDBType() == 0 && !address.getConnectionSettings().trimmed().isEmpty()
        ? modFilePathsCommon::getSampleDatabasePath()
        : QString();
}

} // namespace

clsZDOConnection::clsZDOConnection() : m_schema(std::make_unique<clsZDOSchema>())
{
    m_schema->setEventSink(this);
}

clsZDOConnection::~clsZDOConnection()
{
    // The listeners are dropped first, so closing notifies none of them during destruction. The
    // sink is taken away last, since closing still works on the schema.
    m_listeners.clear();
    closeConnection();
    m_schema->setEventSink(nullptr);
}

template <class F>
void clsZDOConnection::raise(F f)
{
    // A handler may add or remove listeners, so the loop runs over a copy. The check against the
    // live list skips one that an earlier handler has just removed and that may no longer exist.
    const QList<infZDOConnectionEvents*> listeners = m_listeners;
    for (infZDOConnectionEvents* l : listeners)
        if (m_listeners.contains(l))
            f(*l);
}

void clsZDOConnection::addListener(infZDOConnectionEvents* listener)
{
    if (listener && !m_listeners.contains(listener))
        m_listeners.append(listener);
}

void clsZDOConnection::removeListener(infZDOConnectionEvents* listener) { m_listeners.removeAll(listener); }

QString clsZDOConnection::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_options.writeObject() + m_schema->writeObject());
}

bool clsZDOConnection::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_options.readObject(modBufferIO::readElement(buffer, m_options.getSaveTag()).toString());
    const QString schema = modBufferIO::readElement(buffer, m_schema->getSaveTag()).toString();
    // A block without a schema leaves the present schema in place.
    if (!schema.isEmpty())
        m_schema->readObject(schema);
    return true;
}

void clsZDOConnection::assignObject(const clsZDOConnection* other)
{
    if (!other || other == this)
        return;
    // Only the settings are copied: options, schema and auto-update. The addresses, the password
    // and any open connection stay this object's own.
    setConnectionOptions(&other->m_options);
    setSchema(other->m_schema.get());
    m_autoUpdate = other->m_autoUpdate;
}

bool clsZDOConnection::isSameAs(const clsZDOConnection* other) const
{
    return other && m_options.isSameAs(&other->m_options) && m_schema->isSameAs(other->m_schema.get())
        && sameAddress(*m_openedOn, *other->m_openedOn);
}

void clsZDOConnection::setConnectionOptions(const clsZDOConnectionOptions* options)
{
    // Null puts the options back to those of a new object.
    const clsZDOConnectionOptions fresh;
    m_options.assignObject(options ? options : &fresh);
}

void clsZDOConnection::setSchema(const clsZDOSchema* schema)
{
    const clsZDOSchema fresh;
    m_schema->assignObject(schema ? schema : &fresh);
}

bool clsZDOConnection::isConnectionOpen() const { return m_ado && m_ado->isOpen(); }

QString clsZDOConnection::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

// The message is stored before the listeners hear of it, so one may read it in its handler. The
// constant false lets callers end with "return fail(...)".
bool clsZDOConnection::fail(const QString& message)
{
    m_error = message;
    raise([&](infZDOConnectionEvents& l) { l.connectionError(message); });
    return false;
}

bool clsZDOConnection::credentialsFor(const clsZDOAddress& address, QString& password)
{
    // The password kept from the last open, or set by setPassword(), goes before the one in the
    // address.
    password = m_password.isEmpty() ? address.getUserPassword() : m_password;
    if (!password.isEmpty() || address.getDBType() <= 0 || !address.isAuthenticationRequired())
        return true;
    // Servers that trust the workstation take no password: only ask when
    // the address names a user.
    if (address.getUserID().isEmpty())
        return true;
    auto* prompt = modServices::Service<infZDOConnectPrompt>::get("clsZDOConnection.openConnection");
    // With nobody to ask, or when the question is not answered, the open stops here;
    // openConnection() reports that no password was given.
    if (!prompt)
        return false;
    const std::optional<QString> answer = prompt->askPassword(address);
    if (!answer)
        return false;
    password = *answer;
    return true;
}

bool clsZDOConnection::sourceApproved(const clsZDOAddress& address)
{
    const QString key = sourceKey(address);
    // Only a session from a document is asked about, and only when its address has a key to show.
    // If no prompt is registered, the source counts as refused.
    if (!m_storedOrigin || key.isEmpty())
        return true;
    auto* prompt = modServices::Service<infZDOConnectPrompt>::get("clsZDOConnection.openConnection");
    return prompt && prompt->approveNewSource(key);
}

bool clsZDOConnection::openConnection()
{
    if (!m_active)
        return false;
    // A session from a document stays read-only even with an exclusive lock, which elsewhere
    // overrides the read-only option.
    const bool readOnly = m_storedOrigin || (m_options.getIsReadOnly() && !m_options.getExclusiveLock());
    // Reuse needs the same address, similar options and the same read-only state. The options are
    // compared with the snapshot synchronize() takes; without one, the source is opened anew.
    if (isConnectionOpen() && sameAddress(*m_active, *m_openedOn) && m_snapshotOptions
        && m_snapshotOptions->isSimilarAs(&m_options) && readOnly == m_readOnlyOpen)
        return true;
    // The reason kept is this attempt's, not one an earlier attempt left.
    m_error.clear();
    m_openNotice.clear();
    // The old connection goes before any question is asked, so a refusal or a failed open leaves
    // the session closed and not on the previous source.
    closeConnection();
    if (!sourceApproved(*m_active))
        return fail(modCatalogue::text(modZDOTexts::key::connectionNotApproved, {sourceKey(*m_active)}));
    QString password;
    if (!credentialsFor(*m_active, password))
        return fail(modCatalogue::text(modZDOTexts::key::passwordNotGiven, {m_active->getConnectionSettings()}));
    modZDOSourceOpen::OpenMode mode;
    mode.readOnly = readOnly;
    mode.userId = m_active->getDBType() > 0 ? m_active->getUserID() : QString();
    QString error;
    const modZDOSourceOpen::OpenedSource opened =
        modZDOSourceOpen::open(*m_active, password, &error, modFilePathsCommon::getAdminDBPath(),
                               sampleDatabaseOf(*m_active), mode);
    if (!opened.connection) {
        // A copy, because the active address is shared and may change after the failure.
        m_failedOn = std::make_unique<clsZDOAddress>();
        m_failedOn->assignObject(*m_active);
        // A password the server refused is asked for again next time.
        if (modDatabaseErrors::isLoginRefused(opened.refusedState) && !password.isEmpty()) {
            m_password.clear();
            if (auto* prompt = modServices::Service<infZDOConnectPrompt>::get("clsZDOConnection.openConnection"))
                prompt->passwordRefused(*m_active);
        }
        return fail(error);
    }
    m_ado = opened.connection;
    m_openNotice = opened.notice;
    m_inMemory = opened.inMemory;
    m_readOnlyOpen = readOnly;
    // Kept so that getWritableConnection() can open the same source again without another
    // question.
    m_password = password;
    m_schema->synchronize();
    setOpenedOnAddress(*m_active);
    // A source the user chose here is one this workstation has used (a
    // program without the prompt keeps no list).
    if (const QString key = sourceKey(*m_active); !m_storedOrigin && !key.isEmpty())
        if (auto* prompt = modServices::Service<infZDOConnectPrompt>::find())
            prompt->sourceUsed(key);
    // Raised last, when the connection, schema and opened-on address already belong to the new
    // source and a handler can use them.
    raise([](infZDOConnectionEvents& l) { l.connectionOpened(); });
    return true;
}

std::shared_ptr<ado::Connection> clsZDOConnection::getWritableConnection()
{
    if (!isConnectionOpen() || m_inMemory || !m_openedOn || isSetReadOnly())
        return nullptr;
    // A session opened for writing needs no second connection and gives out its own.
    if (!m_readOnlyOpen)
        return m_ado;
    if (m_writable && m_writable->isOpen())
        return m_writable;
    modZDOSourceOpen::OpenMode mode;
    mode.userId = m_openedOn->getDBType() > 0 ? m_openedOn->getUserID() : QString();
    QString error;
    // Uses the address that was opened, not the active one, which may have been changed since;
    // writes thus go to the source the session reads from.
    const modZDOSourceOpen::OpenedSource opened =
        modZDOSourceOpen::open(*m_openedOn, m_password, &error, modFilePathsCommon::getAdminDBPath(),
                               sampleDatabaseOf(*m_openedOn), mode);
    // A source that comes back read into memory is no target for writes, so it counts as none. The
    // error is stored without telling the listeners; getStructureConnection() hands it to its
    // caller.
    if (!opened.connection || opened.inMemory) {
        if (!error.isEmpty())
            m_error = error;
        return nullptr;
    }
    m_writable = opened.connection;
    return m_writable;
}

QString clsZDOConnection::writeRefusal() const
{
    return isSetReadOnly() ? modCatalogue::text(modZDOTexts::key::sourceSetReadOnly) : QString();
}

std::shared_ptr<ado::Connection> clsZDOConnection::getStructureConnection(QString* error)
{
    // Returns null here without touching the error text; the text is filled only when the writable
    // connection could not be had.
    if (!isConnectionOpen() || isStructureReadOnly())
        return nullptr;
    auto connection = getWritableConnection();
    if (!connection && error)
        *error = m_error;
    return connection;
}

bool clsZDOConnection::closeConnection()
{
    // The second connection is closed first, and even when the main one is no longer open.
    if (m_writable) {
        m_writable->close();
        m_writable.reset();
    }
    if (!isConnectionOpen()) {
        m_ado.reset();
        return true;
    }
    // Listeners are told twice: here while the connection is still open, so they can let go of
    // what they hold on it, and again once it is gone and the catalog is reset. If nothing was
    // open, neither event is raised.
    raise([](infZDOConnectionEvents& l) { l.connectionFree(); });
    m_ado->close();
    m_ado.reset();
    m_inMemory = false;
    m_schema->resetCatalog();
    raise([](infZDOConnectionEvents& l) { l.connectionClosed(); });
    return true;
}

bool clsZDOConnection::reOpenCurrentConnection()
{
    const bool wasOpen = isConnectionOpen();
    // Closing first rules out the reuse in openConnection(), so the source really is opened again.
    closeConnection();
    if (!wasOpen && !m_active)
        return false;
    if (!openConnection())
        return false;
    m_schema->synchronize();
    return true;
}

bool clsZDOConnection::synchronize()
{
    if (m_events->areEventsLocked())
        return false;
    // While locked, a nested call returns false at once, and errors or renames the schema reports
    // during the open are not passed on. Failures of openConnection() itself still reach the
    // listeners.
    clsEventLock lock(m_events);
    if (openConnection()) {
        // A first open or another address raises connectionModified. The options snapshot is
        // renewed with it, so if both changed, the options are not announced separately. Options
        // changed on the same address raise connectionOptionsChanged, and no change raises
        // neither.
        if (!m_snapshotAddress || !sameAddress(*m_openedOn, *m_snapshotAddress)) {
            m_snapshotAddress = std::make_unique<clsZDOAddress>();
            m_snapshotAddress->assignObject(*m_openedOn);
            m_snapshotOptions = std::make_unique<clsZDOConnectionOptions>(m_options);
            raise([](infZDOConnectionEvents& l) { l.connectionModified(); });
        } else if (!m_snapshotOptions || !m_snapshotOptions->isSimilarAs(&m_options)) {
            m_snapshotOptions = std::make_unique<clsZDOConnectionOptions>(m_options);
            raise([](infZDOConnectionEvents& l) { l.connectionOptionsChanged(); });
        }
    }
    // True means the check ran, not that the source is open; isConnectionOpen() tells that.
    return true;
}

void clsZDOConnection::eveError(const QString& message)
{
    // Outside the lock a schema error takes the same way as a failed open: it is stored and the
    // listeners are told.
    if (!m_events->areEventsLocked())
        fail(message);
}

void clsZDOConnection::eveTableRenamed(const QString& oldTable, const QString& newTable)
{
    if (!m_events->areEventsLocked())
        raise([&](infZDOConnectionEvents& l) { l.connectionTableRenamed(oldTable, newTable); });
}

void clsZDOConnection::eveColumnRenamed(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    if (!m_events->areEventsLocked())
        raise([&](infZDOConnectionEvents& l) { l.connectionColumnRenamed(table, oldColumn, newColumn); });
}

QStringList clsZDOConnection::writeConnectionSchemaToDebugWindow(int32_t schemaKind) const
{
    if (!isConnectionOpen())
        return {};
    return modZDOSchemaDump::writeSchemaToDebugOutput(m_ado.get(), schemaKind);
}
