#include "shell/databases/clsDBSession.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "platform/runtime/rtError.h"

#include <QFile>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A server that refused a connection is asked again after this long.
constexpr qint64 kReconnectIntervalMs = 1000;
// How long a server lost a moment ago is given to show it answers before
// a new connection is tried.
constexpr int kQuickProbeMs = 500;

qint64 steadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The engine locks a file only while it reads or writes it, so a desk that
// has a company file open but is idle holds nothing an exclusive open would
// meet, and a file copied over it then would leave that desk writing into a
// file no longer there. So every session on a file holds a read lock on one
// byte of it while it is open, past the bytes the engine locks (512 from
// 1 GiB on), and an exclusive session takes that byte for writing: it is
// refused while any other session, of this program or another, has the file
// open. The lock belongs to its own open file, not to the process, so closing
// it never lets go of the engine's locks on the same file.
constexpr off_t kOpenMarkByte = off_t(0x40000000) + 0x10000;

// The open file holding the mark, or -1 (also when the file cannot hold
// one); heldElsewhere tells an exclusive mark refused by another session.
int markOpen(const QString& path, bool exclusive, bool* heldElsewhere)
{
    *heldElsewhere = false;
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), (exclusive ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return -1;
    struct stat opened = {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return -1;
    }
    struct flock range = {};
    range.l_type = exclusive ? F_WRLCK : F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_start = kOpenMarkByte;
    range.l_len = 1;
    int locked = -1;
    while ((locked = ::fcntl(fd, F_OFD_SETLK, &range)) != 0 && errno == EINTR) {
    }
    if (locked != 0) {
        // A shared session opens on without its mark while an exclusive one
        // holds the byte for a moment: the engine's own lock makes it wait.
        *heldElsewhere = exclusive && (errno == EAGAIN || errno == EACCES);
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

void clsDBSession::releaseOpenMark()
{
    if (m_openMark >= 0)
        ::close(m_openMark);
    m_openMark = -1;
}

clsDBSession::~clsDBSession()
{
    close();
}

void clsDBSession::setFilePath(const QString& path)
{
    m_filePath = path;
    m_connectionString.clear();
    m_password.clear();
}

void clsDBSession::setConnectionString(const QString& connectionString, const QString& password)
{
    m_connectionString = connectionString;
    m_password = password;
    m_filePath.clear();
}

bool clsDBSession::isOpen() const
{
    return m_connection && m_connection->isOpen();
}

void clsDBSession::close()
{
    if (m_connection)
        m_connection->close();
    m_connection.reset();
    releaseOpenMark();
}

bool clsDBSession::fail(const QString& text, modDatabaseErrors::Kind kind)
{
    m_pendingError = text.isEmpty() ? QStringLiteral("Unknown database error.") : text;
    m_pendingKind = kind != modDatabaseErrors::Kind::None ? kind : modDatabaseErrors::kindOf(m_pendingError);
    m_unreachable = m_pendingKind == modDatabaseErrors::Kind::Unreachable;
    if (m_unreachable)
        m_lastRefusal = m_pendingError;
    // The data layer's own failure is kept here for the caller to show; it
    // must not linger as the runtime's current error.
    rt::clearError();
    return false;
}

bool clsDBSession::synchronize()
{
    if (isOpen())
        return true;
    // The statements of a transaction on a dropped connection must not go
    // on over a new one (they would be written one by one).
    if (m_connection && m_connection->inTransaction())
        return fail(m_lastRefusal.isEmpty() ? QStringLiteral("no connection to the server") : m_lastRefusal);
    if (isServer() && m_lastRefusedAt != 0 && steadyNowMs() - m_lastRefusedAt < kReconnectIntervalMs)
        return fail(m_lastRefusal);
    // A server lost a moment ago is asked first, briefly, whether it
    // answers at all: one frozen (or behind a network that drops without a
    // word) would hold a new connection for the whole connect time-out.
    if (isServer() && m_unreachable && m_connection && !m_connection->isOpen()
        && !m_connection->serverAnswers(kQuickProbeMs)) {
        m_lastRefusedAt = steadyNowMs();
        return fail(m_lastRefusal.isEmpty() ? QStringLiteral("no connection to the server") : m_lastRefusal);
    }
    QString text = m_connectionString;
    if (text.isEmpty()) {
        if (m_filePath.isEmpty())
            return fail(QStringLiteral("No database file is set."));
        ado::ConnectionString cs;
        cs.set(QStringLiteral("Provider"), QStringLiteral("SQLite"));
        cs.set(QStringLiteral("Data Source"), m_filePath);
        if (m_readOnly)
            cs.set(QStringLiteral("Mode"), QStringLiteral("Read"));
        text = cs.toString();
    }
    releaseOpenMark();
    if (m_connectionString.isEmpty()) {
        bool heldElsewhere = false;
        m_openMark = markOpen(m_filePath, m_exclusive, &heldElsewhere);
        if (heldElsewhere)
            return fail(QStringLiteral("database is locked"));
    }
    auto connection = std::make_shared<ado::Connection>();
    if (!connection->open(text, m_password)) {
        releaseOpenMark();
        const modDatabaseErrors::OpenFailure why = modDatabaseErrors::openFailure(*connection, text);
        if (isServer() && why.kind == modDatabaseErrors::Kind::Unreachable) {
            m_lastRefusedAt = steadyNowMs();
            m_lastRefusal = why.text;
        }
        return fail(why.text, why.kind);
    }
    m_lastRefusedAt = 0;
    m_unreachable = false;

    if (connection->driver() == ado::Driver::SQLite) {
        ado::Command pragma(connection);
        const char* const setup[] = {"PRAGMA foreign_keys = ON", "PRAGMA busy_timeout = 5000"};
        for (const char* sql : setup) {
            pragma.setText(QString::fromLatin1(sql));
            pragma.execute();
        }
        if (m_exclusive) {
            pragma.setText(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"));
            ado::QueryResult ignored;
            pragma.executeQuery(ignored);
            // The lock is taken by the first write transaction and then kept.
            pragma.setText(QStringLiteral("BEGIN EXCLUSIVE"));
            if (!pragma.execute()) {
                releaseOpenMark();
                return fail(pragma.lastError());
            }
            pragma.setText(QStringLiteral("COMMIT"));
            pragma.execute();
        }
    }
    rt::clearError();
    m_connection = std::move(connection);
    return true;
}

bool clsDBSession::isLinked()
{
    return isOpen() || synchronize();
}

bool clsDBSession::run(ado::Command& command, bool forRows, ado::QueryResult* out)
{
    if (!isOpen()) {
        // A server's connection that was dropped is opened again.
        if (!isServer() || !m_connection)
            return fail(QStringLiteral("The database is not open."));
        if (!synchronize())
            return false;
    }
    command.setConnection(m_connection);
    m_rowsAffected = -1;
    const bool ok = forRows ? command.executeQuery(*out) : command.execute();
    if (!ok) {
        const QString why = command.lastError();
        fail(why);
        if (m_unreachable)
            dropLostConnection();
        return false;
    }
    m_unreachable = false;
    if (!forRows)
        m_rowsAffected = command.rowsAffected();
    return true;
}

void clsDBSession::dropLostConnection()
{
    if (!isServer() || !m_connection)
        return;
    m_lastRefusal = m_pendingError;
    // The next statement connects again; one inside a transaction waits
    // until the transaction is ended (its rollback lets the connection go).
    if (!m_connection->inTransaction())
        m_connection->close();
}

void clsDBSession::noteEngineFailure(const QString& engineText)
{
    if (modDatabaseErrors::kindOf(engineText) != modDatabaseErrors::Kind::Unreachable)
        return;
    m_unreachable = true;
    m_lastRefusal = engineText;
    if (isServer() && m_connection && !m_connection->inTransaction())
        m_connection->close();
}

QString clsDBSession::describeFailure(const QString& engineText) const
{
    if (!isServer() || modDatabaseErrors::kindOf(engineText) != modDatabaseErrors::Kind::Unreachable)
        return modDatabaseErrors::describe(engineText, databaseName());
    ado::ConnectionString cs;
    ado::ConnectionString::parse(m_connectionString, cs, nullptr);
    return modDatabaseErrors::describe(engineText, cs.value({"Database", "Initial Catalog", "dbname"}), serverName());
}

QString clsDBSession::describeUnsureCommit() const
{
    ado::ConnectionString cs;
    ado::ConnectionString::parse(m_connectionString, cs, nullptr);
    return modDatabaseErrors::describeUnsureCommit(cs.value({"Database", "Initial Catalog", "dbname"}), serverName());
}

QString clsDBSession::unreachableMessage() const
{
    return describeFailure(m_lastRefusal.isEmpty() || modDatabaseErrors::kindOf(m_lastRefusal) != modDatabaseErrors::Kind::Unreachable
                               ? QStringLiteral("no connection to the server")
                               : m_lastRefusal);
}

QString clsDBSession::serverName() const
{
    if (!isServer())
        return QString();
    ado::ConnectionString cs;
    if (!ado::ConnectionString::parse(m_connectionString, cs, nullptr))
        return QString();
    return cs.serverAddress();
}

bool clsDBSession::executeQuery(const QString& sql, const QVariantList& positional, ado::QueryResult& out)
{
    ado::Command command(nullptr, sql);
    command.setParameters(positional);
    return run(command, true, &out);
}

bool clsDBSession::executeNamedQuery(const QString& sql, const QList<QPair<QString, QVariant>>& named,
                                     ado::QueryResult& out)
{
    ado::Command command(nullptr, sql);
    for (const auto& [name, value] : named)
        command.setParameter(name, value);
    return run(command, true, &out);
}

bool clsDBSession::execute(const QString& sql, const QList<QPair<QString, QVariant>>& named)
{
    ado::Command command(nullptr, sql);
    for (const auto& [name, value] : named)
        command.setParameter(name, value);
    return run(command, false, nullptr);
}

bool clsDBSession::execute(const QString& sql, const QVariantList& positional)
{
    ado::Command command(nullptr, sql);
    command.setParameters(positional);
    return run(command, false, nullptr);
}

QString clsDBSession::readErrorMessage()
{
    QString text;
    text.swap(m_pendingError);
    m_lastKind = text.isEmpty() ? modDatabaseErrors::Kind::None : m_pendingKind;
    m_pendingKind = modDatabaseErrors::Kind::None;
    if (isServer() && m_lastKind == modDatabaseErrors::Kind::Unreachable)
        return describeFailure(text);
    return modDatabaseErrors::describe(m_lastKind, text, databaseName());
}

modDatabaseErrors::Kind clsDBSession::lastErrorKind() const
{
    return m_pendingError.isEmpty() ? m_lastKind : m_pendingKind;
}

QString clsDBSession::databaseName() const
{
    if (!m_filePath.isEmpty())
        return m_filePath;
    ado::ConnectionString cs;
    if (!ado::ConnectionString::parse(m_connectionString, cs, nullptr))
        return QString();
    const QString database = cs.value({"Database", "Initial Catalog", "dbname", "Data Source"});
    const QString host = cs.value({"Host", "Server", "hostaddr"});
    return host.isEmpty() || database.isEmpty() ? database : database + QStringLiteral(" (") + host + u')';
}
