#pragma once
// Makes a connection read-only for as long as the scope lives, so SQL a
// user typed (a custom filter) can read but never change anything:
// SQLite's query_only pragma, a PostgreSQL read-only transaction (rolled
// back at the end). Scopes nest: one inside a scope already read-only
// changes nothing. An ODBC connection has no such mode: unless it was
// opened read-only, what runs in the scope runs in a transaction that is
// rolled back at its end. ok() is false when the
// connection could not be made read-only (or is inside a transaction of
// its caller's): the caller then does not run its statement.
#include <QString>

namespace ado {

class Connection;

class ReadOnlyScope {
public:
    explicit ReadOnlyScope(Connection& connection);
    // The scope for one query and what runs it inside another SELECT: on
    // SQLite, a query the engine compiles as one SELECT that changes
    // nothing (sqliteSelectsOnly) leaves the connection's mode as it is,
    // since switching it costs a few statements on every read and makes
    // the engine compile every kept statement again; else as above.
    ReadOnlyScope(Connection& connection, const QString& statement);
    ~ReadOnlyScope();
    ReadOnlyScope(const ReadOnlyScope&) = delete;
    ReadOnlyScope& operator=(const ReadOnlyScope&) = delete;

    bool ok() const { return m_ok; }
    static QString refusedMessage();

private:
    void enter();

    Connection& m_connection;
    bool m_ok = false;
    bool m_undo = false;
};

} // namespace ado
