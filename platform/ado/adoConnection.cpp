#include "platform/ado/adoConnection.h"

#include "platform/ado/adoBusyDatabase.h"
#include "platform/ado/adoCaseFold.h"
#include "platform/ado/adoConnectionString.h"
#include "platform/ado/adoPgCursor.h"
#include "platform/ado/adoRoundTripGuard.h"
#include "platform/ado/adoSchema.h"
#include "platform/ado/adoServerWait.h"
#include "platform/ado/adoSQLiteQuery.h"
#include "platform/ado/adoSqlDrivers.h"
#include "platform/runtime/modLoadableModules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <sqlite3.h>
#include <sys/socket.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace ado {

namespace {

// PostgreSQL keeps a prepared statement in the session that prepared it
// and frees it when the session ends. A statement given up once the
// connection is lost cannot be freed on the server, nor does it need to
// be: the driver's warning for each ("Unable to free statement: no
// connection to the server", dozens in an outage) only fills the error
// output, while the window tells the lost connection once. Every other
// message goes on as before.
QtMessageHandler g_nextHandler = nullptr;

void dropStatementsOfALostSession(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("Unable to free statement: ")))
        return;
    if (g_nextHandler)
        g_nextHandler(type, context, message);
    else
        fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

void quietLostStatementsOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { g_nextHandler = qInstallMessageHandler(dropStatementsOfALostSession); });
}

std::atomic<quint64> g_nextConnection{1};

bool isTrue(const QString& v)
{
    const QString t = v.trimmed().toLower();
    return t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("1")
        || t == QLatin1String("-1");
}

// ADO's Mode: "Read" or 1 opens read-only; anything with Write or 3/12 not.
bool modeIsReadOnly(const QString& mode)
{
    const QString m = mode.trimmed().toLower();
    if (m == QLatin1String("1"))
        return true;
    return m.contains(QLatin1String("read")) && !m.contains(QLatin1String("write"))
        && !m.contains(QLatin1String("share"));
}

Driver driverForProvider(const QString& provider, const ConnectionString& cs, bool* known)
{
    *known = true;
    const QString p = provider.trimmed().toLower();
    if (p.isEmpty()) {
        if (cs.contains(QStringLiteral("DSN")) || cs.contains(QStringLiteral("FileDSN"))
            || cs.contains(QStringLiteral("Driver")))
            return Driver::ODBC;
        if (cs.contains(QStringLiteral("Data Source")) || cs.contains(QStringLiteral("Database")))
            return Driver::SQLite;
        *known = false;
        return Driver::None;
    }
    if (p == QLatin1String("sqlite") || p == QLatin1String("qsqlite") || p.startsWith(QLatin1String("microsoft.jet.oledb")))
        return Driver::SQLite;
    if (p == QLatin1String("odbc") || p == QLatin1String("qodbc") || p.startsWith(QLatin1String("msdasql")))
        return Driver::ODBC;
    if (p == QLatin1String("postgresql") || p == QLatin1String("qpsql") || p == QLatin1String("psql"))
        return Driver::PostgreSQL;
    return Driver::None;
}

QString qtDriverName(Driver d)
{
    switch (d) {
    case Driver::SQLite: return QStringLiteral("QSQLITE");
    case Driver::ODBC: return QStringLiteral("QODBC");
    case Driver::PostgreSQL: return QStringLiteral("QPSQL");
    case Driver::None: break;
    }
    return QString();
}

// Qt's ODBC driver puts "DSN=" before the name it is given unless the name
// holds "DRIVER=" or "SERVER=" (or "FILEDSN=" before one holding ".dsn"):
// a data-source name goes in without its key, the other pairs after it.
QString odbcDatabaseName(const ConnectionString& pairs)
{
    const QString all = pairs.toOdbcString();
    if (all.contains(QLatin1String("DRIVER="), Qt::CaseInsensitive)
        || all.contains(QLatin1String("SERVER="), Qt::CaseInsensitive))
        return all;
    for (const char* key : {"DSN", "FILEDSN"}) {
        const QString k = QString::fromLatin1(key);
        if (!pairs.contains(k))
            continue;
        const QString name = pairs.value(k);
        if (k == QLatin1String("FILEDSN") && !name.contains(QLatin1String(".dsn"), Qt::CaseInsensitive))
            return all;
        ConnectionString rest = pairs;
        rest.remove(k);
        const QString tail = rest.toOdbcString();
        return ConnectionString::odbcQuote(name) + (tail.isEmpty() ? QString() : u';' + tail);
    }
    return all;
}

const auto kPasswordKeys = {"Password", "PWD", "Jet OLEDB:Database Password"};
const auto kUserKeys = {"User ID", "UID", "User", "Username"};

} // namespace

QString sqlErrorText(const QSqlError& error)
{
    const QString db = error.databaseText().trimmed();
    const QString drv = error.driverText().trimmed();
    if (db.isEmpty())
        return drv.isEmpty() ? QStringLiteral("Unknown database error.") : drv;
    return db;
}

QString sqlErrorText(const QSqlError& error, const QSqlDatabase& db)
{
    const QString text = sqlErrorText(error);
    if (text.contains(QLatin1String("readonly database"), Qt::CaseInsensitive)) {
        const QString extended = sqliteExtendedError(db);
        return extended.isEmpty() ? text : text + QStringLiteral(" (") + extended + u')';
    }
    if (!text.contains(QLatin1String("disk I/O error"), Qt::CaseInsensitive))
        return text;
    const QString system = sqliteSystemError(db);
    return system.isEmpty() ? text : text + QStringLiteral(" (") + system + u')';
}

QString sqlStateOf(const QSqlError& error, Driver driver)
{
    return driver == Driver::PostgreSQL ? error.nativeErrorCode() : QString();
}

Connection::Connection()
    : m_name(QStringLiteral("ado_connection_%1").arg(g_nextConnection.fetch_add(1)))
{
}

Connection::~Connection()
{
    close();
}

QSqlDatabase Connection::database() const
{
    if (waitsOnServer())
        return busyDatabase();
    // One look-up: a name not registered gives an invalid database.
    return QSqlDatabase::database(m_name, false);
}

bool Connection::waitsOnServer() const { return serverWait::isWaitingOn(m_serverSocket); }

void Connection::cutOff()
{
    if (m_serverSocket >= 0 && !waitsOnServer())
        ::shutdown(m_serverSocket, SHUT_RDWR);
}

bool Connection::isOpen() const { return database().isOpen(); }

std::unique_ptr<Connection> Connection::openTwin(QString* error) const
{
    auto twin = std::make_unique<Connection>();
    // A twin reads one query of its opener's: it foresees no walk.
    twin->m_foreseesWalks = false;
    if (!isOpen() || !twin->open(m_connectionString, m_password)) {
        if (error)
            *error = isOpen() ? twin->lastError() : QStringLiteral("The connection is not open.");
        return nullptr;
    }
    return twin;
}

std::vector<std::pair<QByteArray, QByteArray>> Connection::serverParameters() const
{
    if (!isOpen() || driver() != Driver::PostgreSQL)
        return {};
    return parametersForServer();
}

std::vector<std::pair<QByteArray, QByteArray>> Connection::parametersForServer() const
{
    auto out = m_serverParameters;
    if (!m_password.isEmpty())
        out.emplace_back("password", m_password.toUtf8());
    // The settings the driver makes once connected, and this connection's
    // own: texts in UTF-8, dates as ISO writes them, the statement limit.
    out.emplace_back("client_encoding", "UTF8");
    QByteArray options = "-c datestyle=ISO -c statement_timeout=" + QByteArray::number(m_statementTimeoutMs);
    if (m_readOnly)
        options += " -c default_transaction_read_only=on";
    out.emplace_back("options", options);
    return out;
}

void Connection::readSchemaIfChanged(bool holdRead)
{
    letReadGo();
    // Once another connection changed a table's shape, a statement
    // compiled against the schema this connection last read is compiled
    // again by the engine as it first runs, and may then have more columns
    // than the driver, which counted them before the run, has room for.
    // So the schema is read again first (a read of the schema table runs
    // into the change and reloads it), and the statements kept go.
    SQLiteHeldRead held;
    const std::optional<qlonglong> now = sqliteSchemaVersion(*this, holdRead ? &held : nullptr);
    if (!now || now == m_seenSchema) {
        m_heldRead = held;
        return;
    }
    sqliteLetReadGo(*this, held);
    m_prepared.clear();
    dropStatements();
    sqliteReadSchema(*this);
    sqlitePlanWithValuesOnlyOverIndexes(*this);
    // What scopes read of this version stays; the first version read on
    // the connection is no change.
    schemaVersionRead(*this, *now);
    m_seenSchema = now;
}

void Connection::letReadGo()
{
    if (m_heldRead.statement || m_heldRead.waits >= 0)
        sqliteLetReadGo(*this, m_heldRead);
}

std::unique_ptr<QSqlQuery> Connection::takePrepared(const QString& sql)
{
    const auto kept = m_prepared.find(sql);
    if (kept == m_prepared.end())
        return nullptr;
    std::unique_ptr<QSqlQuery> query = std::move(kept->second);
    m_prepared.erase(kept);
    return query;
}

void Connection::keepPrepared(const QString& sql, std::unique_ptr<QSqlQuery> query)
{
    // A program runs a few dozen distinct reads: a connection that runs
    // ever new texts starts its store again rather than grow without end.
    constexpr size_t kMaxPrepared = 64;
    if (!query || !isOpen())
        return;
    if (m_prepared.size() >= kMaxPrepared)
        m_prepared.clear();
    m_prepared[sql] = std::move(query);
}

std::unique_ptr<PgCursor> Connection::takeForeseenWalk()
{
    std::unique_ptr<PgCursor> walk = std::move(m_foreseenWalk);
    m_foreseenWalkEnds.reset();
    return walk && walk->claim() ? std::move(walk) : nullptr;
}

void Connection::letForeseenWalkGo()
{
    // Nobody took it: the next connection opened so foresees none.
    if (m_foreseenWalk)
        PgCursor::forget(parametersForServer());
    m_foreseenWalk.reset();
}

sqlite3_stmt* Connection::takeStatement(const QString& sql) const
{
    const auto kept = m_statements.find(sql);
    if (kept == m_statements.end())
        return nullptr;
    sqlite3_stmt* statement = kept->second;
    m_statements.erase(kept);
    return statement;
}

void Connection::keepStatement(const QString& sql, sqlite3_stmt* statement) const
{
    constexpr size_t kMaxStatements = 64;
    if (!statement)
        return;
    if (!isOpen()) {
        sqlite3_finalize(statement);
        return;
    }
    if (m_statements.size() >= kMaxStatements)
        dropStatements();
    sqlite3_stmt*& slot = m_statements[sql];
    sqlite3_finalize(slot);
    slot = statement;
}

void Connection::holdRowReads()
{
    if (driver() != Driver::SQLite)
        return;
    if (m_rowReads && m_rowReadsSince.elapsed() < kRowReadsHeldMs)
        return;
    letRowReadsGo();
    // A file found with a write-ahead log is not held again: another
    // connection's write would go unseen inside the read.
    if (m_rowReadsLogged)
        return;
    m_rowReads = sqliteBeginHeldRead(*this, &m_rowReadsLogged);
    if (!m_rowReads)
        return;
    m_rowReadsSince.start();
    // Held only while the caller goes on without handling events: what the
    // thread does at its next events (another window's write to the same
    // file among them) finds the file let go.
    if (QCoreApplication::instance()) {
        m_rowReadsEnd = std::make_unique<QObject>();
        // (The object itself stays until the next read or the close: it is
        // not deleted while its call runs.)
        QMetaObject::invokeMethod(
            m_rowReadsEnd.get(),
            [this] {
                if (m_rowReads)
                    sqliteEndHeldRead(*this, std::exchange(m_rowReads, nullptr));
            },
            Qt::QueuedConnection);
    }
}

void Connection::letRowReadsGo()
{
    m_rowReadsEnd.reset();
    if (m_rowReads)
        sqliteEndHeldRead(*this, std::exchange(m_rowReads, nullptr));
}

void Connection::dropStatements() const
{
    for (auto& [sql, statement] : m_statements)
        sqlite3_finalize(statement);
    m_statements.clear();
}

namespace {

std::atomic<int> g_defaultRoundTripTimeoutMs{Connection::kDefaultRoundTripTimeoutSeconds * 1000};

// The socket of the client library's connection under Qt's driver; -1
// when it cannot be told.
int postgresSocket(const QSqlDatabase& db)
{
    using Socket = int (*)(const void*);
    static const Socket socketOf = [] {
        QString reason;
        QLibrary* library = modLoadableModules::open({QStringLiteral("libpq.so.5")}, &reason);
        return library ? reinterpret_cast<Socket>(modLoadableModules::resolve(library, "PQsocket", &reason)) : nullptr;
    }();
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The driver names the type by its struct (pg_conn*), or by the
    // client library's typedef.
    if (!socketOf || !handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return -1;
    const void* conn = *static_cast<void* const*>(handle.constData());
    return conn ? socketOf(conn) : -1;
}

} // namespace

void Connection::setDefaultRoundTripTimeoutMs(int milliseconds) { g_defaultRoundTripTimeoutMs = milliseconds; }

int Connection::defaultRoundTripTimeoutMs() { return g_defaultRoundTripTimeoutMs; }

bool Connection::serverAnswers(int timeoutMs) const { return roundTripGuard::answers(m_serverPeer, timeoutMs); }

void Connection::close()
{
    // Asked by work an event started while this connection's call waits:
    // the call still uses the connection.
    if (waitsOnServer())
        return;
    m_serverSocket = -1;
    // The watch goes before the socket it looks at is closed.
    roundTripGuard::unwatch(m_roundTripWatch);
    m_roundTripWatch = 0;
    schemaConnectionClosed(*this);
    letForeseenWalkGo();
    m_foreseenWalkEnds.reset();
    // The kept statements go before the connection they were prepared on.
    letReadGo();
    letRowReadsGo();
    m_rowReadsLogged = false;
    m_prepared.clear();
    dropStatements();
    if (QSqlDatabase::contains(m_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(m_name, false);
            if (db.isOpen()) {
                if (m_inTransaction)
                    db.rollback();
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(m_name);
    }
    m_inTransaction = false;
    m_readOnly = false;
    m_password.clear();
    m_serverParameters.clear();
}

bool Connection::open(const QString& connectionString, const QString& password)
{
    if (waitsOnServer())
        return m_error.fail(errNotOpen, busyDatabaseText());
    close();
    m_error.clear();
    m_dialect = Dialect();

    ConnectionString cs;
    QString why;
    if (!ConnectionString::parse(connectionString, cs, &why))
        return m_error.fail(errConnectionString, why);

    QString secret = password;
    bool hasPassword = false;
    const QString given = cs.value(kPasswordKeys, &hasPassword);
    if (secret.isEmpty() && hasPassword)
        secret = given;
    cs.remove(kPasswordKeys);
    m_connectionString = cs.toString();
    m_password = secret;

    bool known = false;
    const Driver driver = driverForProvider(cs.value(QStringLiteral("Provider")), cs, &known);
    if (driver == Driver::None) {
        if (!known)
            return m_error.fail(errConnectionString,
                QStringLiteral("The connection string names no database (no Provider or Data Source)."));
        return m_error.fail(errProviderNotFound,
            rt::Message::of(u"Provider cannot be found: \"{%s}\".", {cs.value(QStringLiteral("Provider"))}));
    }
    const QString qtName = qtDriverName(driver);
    if (!isDriverInstalled(qtName))
        return m_error.fail(errProviderNotFound,
                            rt::Message::of(u"The database driver {%s} is not installed.", {qtName}));

    m_dialect = Dialect(driver);
    QString user;
    bool ok = false;
    {
        QSqlDatabase db = ado::addSqlDatabase(qtName, m_name);
        switch (driver) {
        case Driver::SQLite: ok = configureSQLite(db, cs); break;
        case Driver::ODBC: ok = configureODBC(db, cs, user); break;
        case Driver::PostgreSQL:
            quietLostStatementsOnce();
            ok = configurePostgreSQL(db, cs, user);
            break;
        case Driver::None: break;
        }
        if (ok && driver == Driver::PostgreSQL && m_foreseesWalks) {
            // Where the last connection opened so went on to walk a query,
            // its cursor is started while this one connects.
            m_foreseenWalk = PgCursor::startAsLast(parametersForServer());
            if (m_foreseenWalk) {
                // Past its time it goes by itself; the object only lets it
                // go sooner, in a thread with an event loop.
                m_foreseenWalkEnds = std::make_unique<QObject>();
                QTimer::singleShot(PgCursor::kUnclaimedMs, m_foreseenWalkEnds.get(), [this] { letForeseenWalkGo(); });
            }
        }
        if (ok) {
            // open(user, password) hands the password to the driver without
            // keeping it in the QSqlDatabase.
            ok = db.open(user, secret);
            // Qt's driver gives no SQLSTATE for a connection the server
            // refused: it is asked of the server once more.
            if (!ok)
                m_error.fail(errProvider, sqlErrorText(db.lastError(), db),
                             driver == Driver::PostgreSQL ? PgCursor::refusalState(parametersForServer()) : QString());
        }
        if (ok && driver == Driver::SQLite) {
            // Sorts and temporary results stay in memory: spilled to temporary
            // files they cost more than the sort itself. (Set here, before
            // any temporary table exists; it reads nothing of the file.)
            QSqlQuery pragma(db);
            pragma.exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
            // Texts compared without regard to case fold every letter, not
            // only A to Z as the engine's lower() does.
            sqliteRegisterCaseFold(db);
        }
        if (ok && driver == Driver::PostgreSQL) {
            // No statement of a desk or a card query may hold the desk (or
            // the server) longer than the statement limit the connection
            // started with (configurePostgreSQL): a filter that scans a huge
            // table, or waits on a lock, fails with the server's message.
            // Nor may a server that stopped answering hold it without end.
            const int socket = postgresSocket(db);
            m_serverPeer = roundTripGuard::peerOf(socket);
            m_serverSocket = socket;
            m_roundTripWatch = roundTripGuard::watch(socket, m_roundTripTimeoutMs, m_statementTimeoutMs);
        }
        if (ok && driver == Driver::ODBC) {
            const QString probe = db.driver()->escapeIdentifier(QStringLiteral("x"), QSqlDriver::TableName);
            const qsizetype at = probe.indexOf(u'x');
            if (at >= 0)
                m_dialect.setQuotes(probe.left(at), probe.mid(at + 1));
        }
    }
    if (!ok) {
        const ErrorState failed = m_error;
        close();
        m_error = failed;
        return false;
    }
    // The schema's version the statements kept from now on are compiled
    // against: the first command's look at it (readSchemaIfChanged) then
    // keeps them, unless another connection changed the schema meanwhile.
    if (driver == Driver::SQLite) {
        sqlitePlanWithValuesOnlyOverIndexes(*this);
        m_seenSchema = sqliteSchemaVersion(*this);
    }
    return true;
}

bool Connection::configureSQLite(QSqlDatabase& db, const ConnectionString& cs)
{
    const QString path = cs.value({"Data Source", "Database"});
    if (path.isEmpty())
        return m_error.fail(errConnectionString, QStringLiteral("The connection string names no database file."));
    bool hasMode = false, hasReadOnly = false;
    const QString mode = cs.value({"Mode"}, &hasMode);
    const QString readOnly = cs.value({"Read Only", "ReadOnly"}, &hasReadOnly);
    m_readOnly = (hasMode && modeIsReadOnly(mode)) || (hasReadOnly && isTrue(readOnly));
    const bool inMemory = path == QLatin1String(":memory:");
    const bool temporary = path == QLatin1String(":temporary:");
    // A mistyped path must not quietly become a new empty database.
    if (!inMemory && !temporary && !isTrue(cs.value({"Create"})) && !QFileInfo(path).isFile())
        return m_error.fail(errProvider, rt::Message::of(u"Could not find file '{%s}'.", {path}));
    // SQLite makes a database opened without a name in a temporary file of
    // its own, readable by this user alone and removed when it closes.
    db.setDatabaseName(temporary ? QString() : path);
    // Several desks share a cardholder file: a desk waits for another's
    // write to end (up to 30 s) rather than failing after the driver's 5 s.
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=30000");
    // A connection that only reads cannot restore what a program killed
    // while it committed left behind: the file is restored first.
    if (m_readOnly && !inMemory && !temporary)
        sqliteRecoverJournal(path);
    if (m_readOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
    db.setConnectOptions(options);
    return true;
}

bool Connection::configureODBC(QSqlDatabase& db, const ConnectionString& cs, QString& user)
{
    ConnectionString pass = cs;
    pass.remove({"Provider"});
    user = pass.value(kUserKeys);
    pass.remove(kUserKeys);
    m_readOnly = modeIsReadOnly(pass.value(QStringLiteral("Mode")));
    pass.remove({"Mode"});
    if (pass.isEmpty())
        return m_error.fail(errConnectionString, QStringLiteral("The connection string names no ODBC data source."));
    db.setDatabaseName(odbcDatabaseName(pass));
    // The ODBC driver appends ";UID=...;PWD=..." as given: braces keep a
    // name holding ";" from adding keys of its own.
    if (!user.isEmpty())
        user = ConnectionString::odbcQuote(user);
    if (m_readOnly)
        db.setConnectOptions(QStringLiteral("SQL_ATTR_ACCESS_MODE=SQL_MODE_READ_ONLY"));
    return true;
}

bool Connection::configurePostgreSQL(QSqlDatabase& db, const ConnectionString& cs, QString& user)
{
    m_serverParameters.clear();
    const auto keep = [this](const char* keyword, const QString& value) {
        if (!value.isEmpty())
            m_serverParameters.emplace_back(keyword, value.toUtf8());
    };
    db.setHostName(cs.value({"Host", "Server", "Data Source"}));
    keep("host", db.hostName());
    const QString port = cs.value({"Port"}).trimmed();
    if (!port.isEmpty()) {
        bool ok = false;
        const int p = port.toInt(&ok);
        if (!ok || p <= 0 || p > 65535)
            return m_error.fail(errConnectionString,
                                rt::Message::of(u"The port \"{%s}\" is not a port number.", {port}));
        db.setPort(p);
        keep("port", QString::number(p));
    }
    db.setDatabaseName(cs.value({"Database", "Initial Catalog", "dbname"}));
    keep("dbname", db.databaseName());
    user = cs.value(kUserKeys);
    keep("user", user);
    // Options reach the driver as one "key=value;..." text: only plain words
    // and numbers are let through so a value cannot add options of its own.
    QStringList options;
    const QString timeout = cs.value({"Connect Timeout", "Timeout"}).trimmed();
    if (!timeout.isEmpty()) {
        if (!QRegularExpression(QStringLiteral("^\\d{1,5}$")).match(timeout).hasMatch())
            return m_error.fail(errConnectionString,
                                rt::Message::of(u"The time-out \"{%s}\" is not a number.", {timeout}));
        options << QStringLiteral("connect_timeout=") + timeout;
        keep("connect_timeout", timeout);
    } else {
        // A server out of reach would otherwise hold the caller as long as
        // the network takes to give up.
        options << QStringLiteral("connect_timeout=%1").arg(kDefaultConnectTimeoutSeconds);
        keep("connect_timeout", QString::number(kDefaultConnectTimeoutSeconds));
    }
    const QString ssl = cs.value({"SSL Mode", "SslMode"}).trimmed();
    if (!ssl.isEmpty()) {
        if (!QRegularExpression(QStringLiteral("^[a-z-]{1,20}$")).match(ssl.toLower()).hasMatch())
            return m_error.fail(errConnectionString, rt::Message::of(u"The SSL mode \"{%s}\" is not known.", {ssl}));
        options << QStringLiteral("sslmode=") + ssl.toLower();
        keep("sslmode", ssl.toLower());
    }
    m_statementTimeoutMs = kDefaultStatementTimeoutSeconds * 1000;
    const QString statementTimeout = cs.value({"Statement Timeout"}).trimmed();
    if (!statementTimeout.isEmpty()) {
        if (!QRegularExpression(QStringLiteral("^\\d{1,6}$")).match(statementTimeout).hasMatch())
            return m_error.fail(errConnectionString,
                                rt::Message::of(u"The statement time-out \"{%s}\" is not a number of seconds.",
                                                {statementTimeout}));
        m_statementTimeoutMs = statementTimeout.toInt() * 1000;
    }
    m_roundTripTimeoutMs = defaultRoundTripTimeoutMs();
    const QString roundTrip = cs.value({"Round Trip Timeout"}).trimmed();
    if (!roundTrip.isEmpty()) {
        if (!QRegularExpression(QStringLiteral("^\\d{1,4}$")).match(roundTrip).hasMatch())
            return m_error.fail(errConnectionString,
                                rt::Message::of(u"The round trip time-out \"{%s}\" is not a number of seconds.",
                                                {roundTrip}));
        m_roundTripTimeoutMs = roundTrip.toInt() * 1000;
    }
    if (m_roundTripTimeoutMs > 0) {
        // A connection whose network dropped without a word is told by the
        // kernel: an idle one by keepalives, one with data unacknowledged
        // past the bound by the user time-out.
        const int idle = std::max(1, m_roundTripTimeoutMs / 2000);
        const std::pair<const char*, QString> bounds[] = {
            {"keepalives", QStringLiteral("1")},
            {"keepalives_idle", QString::number(idle)},
            {"keepalives_interval", QString::number(std::max(1, idle / 2))},
            {"keepalives_count", QStringLiteral("3")},
            {"tcp_user_timeout", QString::number(m_roundTripTimeoutMs)},
        };
        // The walk's cursor connects with the same bounds (and the guard
        // bounds its waits by the last).
        for (const auto& [keyword, value] : bounds) {
            options << QLatin1String(keyword) + u'=' + value;
            keep(keyword, value);
        }
    }
    // The statement limit (and a read-only mode) are the session's settings
    // from its start, sent with the connection rather than set by a
    // statement after it: one wait on the server less for every connection.
    // Numbers and fixed words only, so the quoted text holds nothing else.
    m_readOnly = modeIsReadOnly(cs.value({"Mode"}));
    QString settings = QStringLiteral("-c statement_timeout=%1").arg(m_statementTimeoutMs);
    if (m_readOnly)
        settings += QStringLiteral(" -c default_transaction_read_only=on");
    options << QStringLiteral("options='%1'").arg(settings);
    db.setConnectOptions(options.join(u';'));
    return true;
}

bool Connection::beginTransaction()
{
    // A transaction of the caller's own reads and writes as it says, not
    // inside a read held for rows read before it.
    letRowReadsGo();
    return changeTransaction(false, &QSqlDatabase::transaction, QStringLiteral("A transaction is already in progress."));
}

bool Connection::beginWriteTransaction()
{
    if (driver() != Driver::SQLite)
        return beginTransaction();
    letRowReadsGo();
    m_error.clear();
    if (!isOpen())
        return m_error.fail(errNotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
    if (m_inTransaction)
        return m_error.fail(errArguments, QStringLiteral("A transaction is already in progress."));
    QSqlQuery begin(database());
    if (!begin.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return m_error.fail(errProvider, sqlErrorText(begin.lastError(), database()));
    m_inTransaction = true;
    return true;
}

bool Connection::commitTransaction()
{
    return changeTransaction(true, &QSqlDatabase::commit, QStringLiteral("No transaction is in progress."));
}

bool Connection::rollbackTransaction()
{
    return changeTransaction(true, &QSqlDatabase::rollback, QStringLiteral("No transaction is in progress."));
}

bool Connection::changeTransaction(bool inTransaction, bool (QSqlDatabase::*change)(), const QString& wrongState)
{
    m_error.clear();
    // A transaction does not outlive its connection: ending one on a
    // connection the server dropped (or a rollback the server refused)
    // leaves none open, so the caller's next statements may connect again.
    const bool ending = inTransaction && change == &QSqlDatabase::rollback;
    if (waitsOnServer())
        return m_error.fail(errProvider, busyDatabaseText());
    if (!isOpen()) {
        if (inTransaction)
            m_inTransaction = false;
        return m_error.fail(errNotOpen, QStringLiteral("Operation is not allowed when the object is closed."));
    }
    if (m_inTransaction != inTransaction)
        return m_error.fail(errArguments, wrongState);
    QSqlDatabase db = database();
    if (!(db.*change)()) {
        if (ending)
            m_inTransaction = false;
        return m_error.fail(errProvider, sqlErrorText(db.lastError(), db));
    }
    m_inTransaction = !inTransaction;
    return true;
}

bool isDriverInstalled(const QString& qtName)
{
    static std::mutex guard;
    static QStringList found;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (found.contains(qtName))
            return true;
    }
    if (!QSqlDatabase::isDriverAvailable(qtName))
        return false;
    const std::lock_guard<std::mutex> lock(guard);
    if (!found.contains(qtName))
        found << qtName;
    return true;
}

} // namespace ado
