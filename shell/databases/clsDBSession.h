#pragma once
// A session on one of the programs' databases: the connection, how it is
// opened (shared or exclusive, read/write or read-only) and the text of the
// last failed statement, kept until the caller takes it. The settings store
// and the company database holder each hold one.
//
// SQLite files are opened with foreign keys on and a busy time-out, so two
// programs sharing a file wait briefly for each other instead of failing.
// An exclusive session takes SQLite's exclusive lock at once and keeps it
// until the session is closed; it is refused while another session (of
// this program or of another, idle or not) has the file open.
//
// A session on a database server connects again by itself: a statement
// that finds its connection dropped (the server stopped, restarted or is
// out of reach) opens a new one, at most once a second while the server
// does not answer, so a desk comes back as soon as its server does. A
// transaction whose connection was dropped is never carried on over a new
// one: its statements fail until the transaction is ended.
#include "platform/ado/adoCommand.h"
#include "shell/databases/modDatabaseErrors.h"

#include <QString>
#include <QVariantList>
#include <memory>

namespace ado {
class Connection;
}

class clsDBSession {
public:
    clsDBSession() = default;
    ~clsDBSession();
    clsDBSession(const clsDBSession&) = delete;
    clsDBSession& operator=(const clsDBSession&) = delete;

    // An SQLite file; it must exist (databases are created from their seed,
    // never by opening a mistyped path).
    void setFilePath(const QString& path);
    QString filePath() const { return m_filePath; }
    // A full connection string instead of a file (a company database on
    // PostgreSQL); the password goes to the driver only.
    void setConnectionString(const QString& connectionString, const QString& password = QString());
    void setExclusiveLock(bool exclusive) { m_exclusive = exclusive; }
    bool exclusiveLock() const { return m_exclusive; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }

    // Opens the connection when it is closed; true when it is open. A failure
    // leaves its text pending.
    bool synchronize();
    // Open, or opens on one more try.
    bool isLinked();
    bool isOpen() const;
    void close();

    // A database server (not a file) is set.
    bool isServer() const { return !m_connectionString.isEmpty(); }
    // The server's host and port; empty for a file.
    QString serverName() const;
    // The last statement or connection attempt failed because the server
    // did not answer; cleared by the next success.
    bool isUnreachable() const { return m_unreachable; }
    // The user's-language text that the server does not answer, naming the
    // database and the server.
    QString unreachableMessage() const;
    // Statements run on connection()'s database directly report here, so
    // a dropped connection is noticed (and replaced) as for the session's
    // own statements.
    void noteEngineFailure(const QString& engineText);
    void noteEngineSuccess() { m_unreachable = false; }
    // The engine's text as the user reads it, naming this database (and
    // its server).
    QString describeFailure(const QString& engineText) const;
    // The server stopped answering while a commit was asked of it.
    QString describeUnsureCommit() const;

    std::shared_ptr<ado::Connection> connection() const { return m_connection; }

    // One statement with bound values (":name" placeholders take named,
    // "?" positional values). False leaves the database's text pending.
    bool executeQuery(const QString& sql, const QVariantList& positional, ado::QueryResult& out);
    bool executeNamedQuery(const QString& sql, const QList<QPair<QString, QVariant>>& named,
                           ado::QueryResult& out);
    bool execute(const QString& sql, const QList<QPair<QString, QVariant>>& named);
    bool execute(const QString& sql, const QVariantList& positional = {});

    // Rows changed by the last successful statement run without rows; -1
    // when the driver cannot tell.
    int lastRowsAffected() const { return m_rowsAffected; }

    // The engine's own text of the pending failure (for tests of its kind).
    QString peekErrorMessage() const { return m_pendingError; }
    // Takes the pending failure as the user reads it: what failed and on
    // which file, in the user's language.
    QString readErrorMessage();
    // The kind of the pending failure, else of the last one taken.
    modDatabaseErrors::Kind lastErrorKind() const;
    // The file, or the server's database, the session is set to.
    QString databaseName() const;

private:
    // kind: the failure's kind where the data layer told it, else read
    // from the engine's words.
    bool fail(const QString& text, modDatabaseErrors::Kind kind = modDatabaseErrors::Kind::None);
    bool run(ado::Command& command, bool forRows, ado::QueryResult* out);
    // The dropped connection is let go unless a transaction is open on it.
    void dropLostConnection();
    void releaseOpenMark();

    QString m_filePath;
    QString m_connectionString;
    QString m_password;
    bool m_exclusive = false;
    bool m_readOnly = false;
    std::shared_ptr<ado::Connection> m_connection;
    // The open file whose lock tells other sessions this file is open (-1:
    // none held).
    int m_openMark = -1;
    QString m_pendingError;
    modDatabaseErrors::Kind m_pendingKind = modDatabaseErrors::Kind::None;
    modDatabaseErrors::Kind m_lastKind = modDatabaseErrors::Kind::None;
    int m_rowsAffected = -1;
    bool m_unreachable = false;
    // When the last connection attempt to a server that did not answer
    // ended (milliseconds of a steady clock), and its text.
    qint64 m_lastRefusedAt = 0;
    QString m_lastRefusal;
};

using DBSessionPtr = std::shared_ptr<clsDBSession>;
