/*
 * Keeps text settings in a database through one session, which is made on demand or handed over by
 * another store. Reads and writes first check the link, then run a named statement with bound
 * values, and a failed statement goes through one routine that limits repeated messages. Loading
 * starts a new session, checks the file before opening it, and settles a locked or damaged
 * database before ordinary access begins. Exceptions caught on these paths are reported and turned
 * into false or empty text, so callers see a plain failure.
 */
#include "shell/databases/clsRegistryDB.h"

#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "platform/ado/adoConnection.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/databases/modRegistryQueries.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGReliability.h"

namespace {

void reportCaught(const char* location, const std::exception* e)
{
    modCLShare::reportCaught(QString::fromLatin1(location), e);
}

} // namespace

// The typed access gets a query that captures this object, not a pointer to its session, so it
// follows the store when loadDB or assignObject swaps the session. The captured address stays
// valid because the class cannot be copied.
clsRegistryDB::clsRegistryDB()
    : m_dbiApp(std::make_shared<clsRegistryDBIApp>())
{
    m_dbiApp->setOwnerQuery([this] { return this; });
}

clsRegistryDB::~clsRegistryDB()
{
    // Whoever still holds the typed access must no longer reach this store.
    m_dbiApp->setOwnerQuery(nullptr);
}

// Both stores then hold one session, so a transaction or pending error on it is common to both.
// The sharing ends when either store runs loadDB, which puts a new session in its own place only.
// The cast is needed because getZDOSession may first create the other store's session.
void clsRegistryDB::assignObject(const clsRegistryDB* other)
{
    if (other && other != this)
        m_session = const_cast<clsRegistryDB*>(other)->getZDOSession();
}

DBSessionPtr clsRegistryDB::getZDOSession()
{
    if (!m_session)
        m_session = std::make_shared<clsDBSession>();
    return m_session;
}

bool clsRegistryDB::isLinked()
{
    return getZDOSession()->isLinked();
}

bool clsRegistryDB::loadDB()
{
    try {
        m_session = std::make_shared<clsDBSession>();
        const QString path = modFilePathsCommon::getRegistryDBPath();
        // A failure to create it is reported there; the store then stays
        // unlinked, as with any other unreachable database.
        // A refused application data folder (a link, another user's) ends
        // the start; it has been reported.
        if (!modAppDataFiles::ensureSettingsDatabase())
            return !modAppDataFiles::isApplicationDataFolderRefused();
        // Both marks start afresh on a repeated load, so an error kind shown during an earlier one
        // can be shown again.
        m_reported = false;
        m_shownKind = modDatabaseErrors::Kind::None;
        // The path is checked before the session gets it, so something other than a regular file
        // is never opened here.
        const modRegularFile::Status status = modRegularFile::check(path);
        if (status == modRegularFile::Status::NotRegular) {
            modRegularFile::report(status, path);
            m_reported = true;
            return false;
        }
        m_session->setFilePath(path);
        // The result is not tested here; the state returned by the check below decides what
        // happens next.
        m_session->synchronize();
        modAppDataFiles::StoreState state = modAppDataFiles::checkSettingsDatabase(*m_session);
        // Another program keeps the store locked beyond the busy time-out:
        // asked once, instead of a wait and a box at every setting read.
        while (state == modAppDataFiles::StoreState::Unreachable && m_session->isOpen()
               && m_session->lastErrorKind() == modDatabaseErrors::Kind::Busy) {
            // Takes the pending text without showing it, since the question below tells the user
            // instead. The kind can still be read afterwards, because the session remembers the
            // last one taken.
            m_session->readErrorMessage();
            if (!modMSGReliability::confirmRetrySettingsStoreBusy(path)) {
                m_session->close();
                m_reported = true;
                return false;
            }
            state = modAppDataFiles::checkSettingsDatabase(*m_session);
        }
        if (state == modAppDataFiles::StoreState::Damaged) {
            // Reported once here, instead of a raw database box at every
            // read and write; the damaged file is kept for inspection.
            m_session->close();
            // The session is closed before its file is replaced, and the raw error is discarded so
            // that a later read does not show it.
            m_session->readErrorMessage();
            if (modAppDataFiles::replaceDamagedSettingsDatabase(path)) {
                m_session->setFilePath(path);
                m_session->synchronize();
            }
        }
        return true;
    } catch (const std::exception& e) {
        reportCaught("clsRegistryDB.loadDB", &e);
        return false;
    }
}

// The text is taken from the session even when it is not shown, so it cannot turn up later beside
// another failure. Only the last kind shown is remembered: two Busy failures in a row give one
// message, but Busy, another kind and Busy again give three.
void clsRegistryDB::showPendingError()
{
    if (!m_session || m_session->peekErrorMessage().isEmpty())
        return;
    const modDatabaseErrors::Kind kind = m_session->lastErrorKind();
    const QString text = m_session->readErrorMessage();
    if (kind == m_shownKind)
        return;
    m_shownKind = kind;
    modCaptionsCommon::showDataErrorText(text);
}

bool clsRegistryDB::getRowsForKey(const QString& key, ado::QueryResult& rows)
{
    try {
        if (key.isEmpty() || !isLinked())
            return false;
        const QString sql = modRegistryQueries::statementFor(QStringLiteral("registryGetValue"));
        if (m_session->executeNamedQuery(sql, {{QStringLiteral("key_"), key}}, rows)) {
            noteSuccess();
            return true;
        }
        showPendingError();
        return false;
    } catch (const std::exception& e) {
        reportCaught("clsRegistryDB.getRecordsetForKey", &e);
        return false;
    }
}

bool clsRegistryDB::isKeyPresent(const QString& key)
{
    ado::QueryResult rows;
    return !key.isEmpty() && getRowsForKey(key, rows) && !rows.rows.isEmpty();
}

// A missing key, a null value and a failed read all give the empty string, so a caller cannot tell
// them apart by the result.
QString clsRegistryDB::getValue(const QString& key)
{
    try {
        ado::QueryResult rows;
        if (key.isEmpty() || !getRowsForKey(key, rows) || rows.rows.isEmpty())
            return QString();
        int column = -1;
        // The column is found by name, whatever its case or position, so the statement may return
        // further columns.
        for (int i = 0; i < rows.fields.size(); ++i)
            if (rows.fields.at(i).name.compare(QLatin1String("Value"), Qt::CaseInsensitive) == 0)
                column = i;
        if (column < 0)
            return QString();
        const QVariant value = rows.rows.first().value(column);
        return rt::isNull(value) ? QString() : value.toString();
    } catch (const std::exception& e) {
        reportCaught("clsRegistryDB.getValue", &e);
        return QString();
    }
}

bool clsRegistryDB::setValue(const QString& key, const QString& value)
{
    try {
        if (key.isEmpty())
            return false;
        // An upsert: a look-up followed by an insert would race another
        // program adding the same key.
        return addKey(key, value);
    } catch (const std::exception& e) {
        reportCaught("clsRegistryDB.setValue", &e);
        return false;
    }
}

// The read and the write use the same session, so both run inside the transaction begun here. The
// write lock is held while `change` runs, so a slow callback keeps other writers waiting.
bool clsRegistryDB::changeValue(const QString& key, const std::function<QString(const QString& stored)>& change)
{
    try {
        const auto connection = !key.isEmpty() && isLinked() ? m_session->connection() : nullptr;
        if (!connection || !connection->beginWriteTransaction()) {
            rt::clearError();
            return false;
        }
        const QString stored = getValue(key);
        const QString changed = change(stored);
        // With "3" stored, a result of "4" is written and committed, while a result of "3" skips
        // the write but still commits, which ends the transaction. A failed write or commit falls
        // through to the rollback.
        if ((changed == stored || addKey(key, changed)) && connection->commitTransaction())
            return true;
        connection->rollbackTransaction();
        rt::clearError();
        return false;
    } catch (const std::exception& e) {
        // An exception from `change` arrives here with the transaction still open, whereas one
        // thrown before the begin has nothing to roll back, hence the test.
        if (m_session && m_session->connection() && m_session->connection()->inTransaction())
            m_session->connection()->rollbackTransaction();
        reportCaught("clsRegistryDB.changeValue", &e);
        return false;
    }
}

// The statement named by `queryName` must take both the key_ and value_ placeholders, as both are
// bound for either kind of write.
bool clsRegistryDB::runWrite(const QString& queryName, const QString& key, const QString& value)
{
    if (key.isEmpty() || !isLinked())
        return false;
    const QString sql = modRegistryQueries::statementFor(queryName);
    if (m_session->execute(sql, {{QStringLiteral("key_"), key}, {QStringLiteral("value_"), value}})) {
        noteSuccess();
        return true;
    }
    showPendingError();
    return false;
}

bool clsRegistryDB::addKey(const QString& key, const QString& value)
{
    try {
        return runWrite(QStringLiteral("registryAdd"), key, value);
    } catch (const std::exception& e) {
        reportCaught("clsRegistryDB.addKey", &e);
        return false;
    }
}

bool clsRegistryDB::updateValue(const QString& key, const QString& value)
{
    try {
        return runWrite(QStringLiteral("registrySetValue"), key, value);
    } catch (const std::exception& e) {
        reportCaught("clsRegistryDB.updateValue", &e);
        return false;
    }
}
