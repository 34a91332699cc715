#pragma once
// A database connection opened from a connection string. The string picks
// the Qt driver:
//   SQLite:      "Data Source=<file>" (Provider=SQLite or none); "Mode=Read"
//                or "Read Only=True" opens read-only; a missing file is an
//                error unless "Create=True"; ":memory:" is a private
//                in-memory database, ":temporary:" a private database in
//                a temporary file SQLite makes and removes itself (only its
//                page cache is in memory, so it may grow past memory). Provider "Microsoft.Jet.OLEDB.4.0" is
//                taken as an SQLite file, the form our database files have.
//   ODBC:        Provider=ODBC, or a string with "DSN=", "FileDSN=" or
//                "Driver=": the pairs go to the ODBC driver as they are.
//   PostgreSQL:  Provider=PostgreSQL; "Host", "Port", "Database",
//                "User ID", optional "Connect Timeout" and "SSL Mode".
// The password is given to open() and handed to the driver: the
// connection string this object reports never holds one (the object keeps
// it only to open a twin of itself). A failure returns
// false with lastError() and sets the runtime's current error; nothing
// throws.
#include "platform/ado/adoDialect.h"
#include "platform/ado/adoError.h"
#include "platform/ado/adoRoundTripGuard.h"
#include "platform/ado/adoSQLiteQuery.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <QByteArray>

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QObject;
class QSqlError;
struct sqlite3_stmt;

namespace ado {

class ConnectionString;
class PgCursor;

class Connection {
public:
    // A PostgreSQL statement running longer is cancelled by the server;
    // the connection string's "Statement Timeout" (seconds, 0 for none)
    // sets another.
    static constexpr int kDefaultStatementTimeoutSeconds = 30;
    // Connecting to a PostgreSQL server that does not answer gives up after
    // this long unless the string's "Connect Timeout" says otherwise.
    static constexpr int kDefaultConnectTimeoutSeconds = 10;
    // A round trip to a PostgreSQL server over the network that has had no
    // reply for this long has its server asked whether it still answers;
    // one that does not (frozen, or out of reach without a word) has the
    // connection cut, and the statement fails as on a lost connection
    // (roundTripGuard). The connection string's "Round Trip Timeout"
    // (seconds, 0 for none) sets another; so does setDefaultRoundTripTimeoutMs
    // for every connection opened after it without one.
    static constexpr int kDefaultRoundTripTimeoutSeconds = 10;
    static void setDefaultRoundTripTimeoutMs(int milliseconds);
    static int defaultRoundTripTimeoutMs();
    // Whether the PostgreSQL server this connection was last opened to over
    // the network answers within the time, open or not (a stopped or frozen
    // server does not); true when that cannot be told.
    bool serverAnswers(int timeoutMs) const;

    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens (closing first when open). A password inside the string is used
    // when the argument is empty, and dropped from the stored string.
    bool open(const QString& connectionString, const QString& password = QString());
    void close();
    bool isOpen() const;

    // The string of the last open(), without any password.
    QString connectionString() const { return m_connectionString; }
    Driver driver() const { return m_dialect.driver(); }
    bool isReadOnly() const { return m_readOnly; }
    // The unique Qt connection name of this object.
    QString connectionName() const { return m_name; }
    // The connection's database; while a call of this thread waits on the
    // connection's server (adoServerWait.h), one that refuses every
    // statement as a server that does not answer (adoBusyDatabase.h).
    QSqlDatabase database() const;
    // A call of this thread waits on the connection's server: the
    // connection is not closed, opened again or told to end a transaction
    // meanwhile (open and the transaction's changes fail, close does
    // nothing: the waiting call's own outcome tells what became of it).
    bool waitsOnServer() const;
    // The server's address the PostgreSQL connection was opened to (kept
    // once closed); unknown for other connections.
    roundTripGuard::Peer serverPeer() const { return m_serverPeer; }
    // The server was found not to answer apart from this connection: its
    // connection is cut as the round-trip guard cuts one, so that closing
    // it (the driver frees its statements on the server) asks nothing more
    // of the server. Nothing for other connections.
    void cutOff();
    // A second connection to the same database, opened as this one was
    // (the same string and password), for a query that goes on reading
    // while this one runs others; nullptr, with the error in *error, when
    // it does not open.
    std::unique_ptr<Connection> openTwin(QString* error = nullptr) const;
    // What the client library needs to open a second connection to a
    // PostgreSQL server as this one was opened (its keywords and values, the
    // password among them, the session settings this connection runs with
    // as its options); empty for another engine or a connection not open.
    std::vector<std::pair<QByteArray, QByteArray>> serverParameters() const;
    // PostgreSQL: the walk's cursor started as this connection opened,
    // where the last connection opened with its parameters in this process
    // went on to walk a query (PgCursor::startAsLast), for the first
    // records opened on it to take or let go; null when none, or when it
    // went by itself already. The cursor goes with the connection, or a
    // while after the open; one that goes untaken has the next connection
    // opened so start none.
    std::unique_ptr<PgCursor> takeForeseenWalk();

    Dialect& dialect() { return m_dialect; }
    const Dialect& dialect() const { return m_dialect; }

    bool beginTransaction();
    // A transaction that holds the database's write lock from its start
    // (SQLite's BEGIN IMMEDIATE, waiting up to the busy time-out), so a
    // read-then-write inside it cannot be overtaken by another writer.
    // Other engines begin an ordinary transaction.
    bool beginWriteTransaction();
    bool commitTransaction();
    bool rollbackTransaction();
    bool inTransaction() const { return m_inTransaction; }

    QString lastError() const { return m_error.message(); }
    int32_t lastErrorNumber() const { return m_error.number(); }
    // The SQLSTATE of the last failure, where the server gave one: for a
    // connection the server refused ("3D000", "28P01"), also.
    QString lastErrorState() const { return m_error.state(); }

    // Statements kept prepared by their text while the connection stays
    // open (Command's SQLite reads with parameters, the company store's
    // PostgreSQL statements): a statement run again is not compiled again. takePrepared hands one out (nullptr when
    // none is kept), so a statement is never run twice at once; keepPrepared
    // takes it back once its rows are read and the statement is reset.
    std::unique_ptr<QSqlQuery> takePrepared(const QString& sql);
    // SQLite: before a statement is compiled or run, reads the schema
    // again where another connection changed it, and lets the kept
    // statements go then. With holdRead, where it saw no change, the
    // connection stays inside the read of the file begun to look, so the
    // SELECT run next goes on in it (the file not locked a second time, the
    // schema the one looked at) until letReadGo, which the caller calls
    // once that statement has run (sqliteSchemaVersion).
    void readSchemaIfChanged(bool holdRead = false);
    void letReadGo();
    void keepPrepared(const QString& sql, std::unique_ptr<QSqlQuery> query);
    // The same for the engine's own statements of a SQLite connection
    // (sqliteQueryFlat): a read run for every record of a job, as a
    // photo's, is compiled once for the job. takeStatement hands one out
    // (nullptr when none is kept); keepStatement takes it back reset, or
    // finalizes it when the connection is not open. They are finalized
    // before the connection closes and when another connection changed the
    // schema.
    sqlite3_stmt* takeStatement(const QString& sql) const;
    void keepStatement(const QString& sql, sqlite3_stmt* statement) const;
    // SQLite: the reads of a caller that reads row after row (a print job's
    // pictures, each read as its card is drawn) go on inside one read of
    // the file for up to kRowReadsHeldMs instead of each locking the file
    // and letting it go again: holdRowReads begins that read where none is
    // held, or ends one held longer and begins another. Another
    // connection's write waits for it no longer than that while the caller
    // reads on; it also ends as soon as the thread handles its events (a
    // window's update, a message box), with letRowReadsGo, and as the
    // connection closes. Nothing on other drivers, nor on a file with a
    // write-ahead log, where another connection writes meanwhile and the
    // held read would not see it.
    static constexpr int kRowReadsHeldMs = 30;
    void holdRowReads();
    void letRowReadsGo();

private:
    // Begins (inTransaction false) or ends one transaction: refused with
    // wrongState unless the connection is open and in the state expected.
    bool changeTransaction(bool inTransaction, bool (QSqlDatabase::*change)(), const QString& wrongState);
    bool configureSQLite(QSqlDatabase& db, const ConnectionString& cs);
    bool configureODBC(QSqlDatabase& db, const ConnectionString& cs, QString& user);
    bool configurePostgreSQL(QSqlDatabase& db, const ConnectionString& cs, QString& user);
    // serverParameters() of a connection configured, open or about to be.
    std::vector<std::pair<QByteArray, QByteArray>> parametersForServer() const;
    // The walk started as the connection opened let go, untaken.
    void letForeseenWalkGo();

    QString m_name;
    QString m_connectionString;
    QString m_password;
    Dialect m_dialect;
    bool m_readOnly = false;
    bool m_inTransaction = false;
    int m_statementTimeoutMs = kDefaultStatementTimeoutSeconds * 1000;
    int m_roundTripTimeoutMs = kDefaultRoundTripTimeoutSeconds * 1000;
    // The watch over the PostgreSQL connection's round trips (0: none),
    // and the server's address it was opened to (kept once closed).
    uint64_t m_roundTripWatch = 0;
    roundTripGuard::Peer m_serverPeer;
    // The PostgreSQL connection's socket while open (-1: none).
    int m_serverSocket = -1;
    // The client library's keywords and values this PostgreSQL connection
    // was opened with, the password aside.
    std::vector<std::pair<QByteArray, QByteArray>> m_serverParameters;
    ErrorState m_error;
    std::map<QString, std::unique_ptr<QSqlQuery>> m_prepared;
    void dropStatements() const;
    mutable std::map<QString, sqlite3_stmt*> m_statements;
    // The read held for row after row (holdRowReads), when it began, and
    // what its end at the thread's next events goes with.
    sqlite3_stmt* m_rowReads = nullptr;
    QElapsedTimer m_rowReadsSince;
    std::unique_ptr<QObject> m_rowReadsEnd;
    bool m_rowReadsLogged = false; // the file has a write-ahead log: not held
    // The version of the schema the connection last read.
    std::optional<qlonglong> m_seenSchema;
    // The unfinished read of that version (readSchemaIfChanged(true)).
    SQLiteHeldRead m_heldRead;
    // The walk's cursor started as the connection opened (takeForeseenWalk),
    // and what its timer goes with; none for a twin.
    bool m_foreseesWalks = true;
    std::unique_ptr<PgCursor> m_foreseenWalk;
    std::unique_ptr<QObject> m_foreseenWalkEnds;
};

// The text of a Qt SQL error: the database's own message when it gave one.
QString sqlErrorText(const QSqlError& error);
// The same, with the system's words for an SQLite "disk I/O error" added
// where the engine kept them ("disk I/O error (No space left on device)"):
// a full disk and a failed read or write are told apart by them.
QString sqlErrorText(const QSqlError& error, const QSqlDatabase& db);
// The SQLSTATE of a Qt SQL error ("42501"), where the driver gives one: the
// PostgreSQL driver does; the others give numbers of their own, and empty.
QString sqlStateOf(const QSqlError& error, Driver driver);

// Whether Qt has the database driver of that name (QSQLITE, QPSQL, ...).
// A driver found once counts as there for the rest of the run: asking Qt
// lists every database plugin each time.
bool isDriverInstalled(const QString& qtName);

} // namespace ado
