/*
 * Checks whether the connection is already read-only and switches it only if it is not, recording
 * in m_ok whether the caller may run its statement and in m_undo whether this scope has a change
 * to reverse. The destructor goes by m_undo, so a scope that found the mode in place leaves it to
 * whoever set it. A path that returns with neither flag set refuses the statement.
 */
#include "platform/ado/adoReadOnlyScope.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSQLiteQuery.h"

#include <QSqlQuery>

namespace ado {

ReadOnlyScope::ReadOnlyScope(Connection& connection, const QString& statement) : m_connection(connection)
{
    // The engine is asked about the statement last, once the connection is known to be an open,
    // writable SQLite one.
    if (connection.isOpen() && connection.driver() == Driver::SQLite && !connection.isReadOnly()
        && sqliteSelectsOnly(connection, statement)) {
        m_ok = true;
        return;
    }
    enter();
}

ReadOnlyScope::ReadOnlyScope(Connection& connection) : m_connection(connection) { enter(); }

void ReadOnlyScope::enter()
{
    Connection& connection = m_connection;
    if (!connection.isOpen())
        return;
    if (connection.isReadOnly()) {
        m_ok = true;
        return;
    }
    QSqlQuery q(connection.database());
    switch (connection.driver()) {
    case Driver::SQLite:
        if (!q.exec(QStringLiteral("PRAGMA query_only")) || !q.next())
            return;
        // With 1 read here m_undo stays false; otherwise an inner scope's end would set query_only
        // to 0 while the outer one still needs it.
        if (q.value(0).toInt() != 0) {
            m_ok = true;
            return;
        }
        q.finish();
        // A failed switch leaves both flags false: nothing runs and nothing is undone.
        m_ok = m_undo = q.exec(QStringLiteral("PRAGMA query_only = 1"));
        return;
    case Driver::PostgreSQL:
        if (!q.exec(QStringLiteral("SHOW transaction_read_only")) || !q.next())
            return;
        // Tested before inTransaction(), so a caller's transaction that is already read-only is
        // accepted.
        if (q.value(0).toString() == QLatin1String("on")) {
            m_ok = true;
            return;
        }
        // Inside the caller's own transaction the mode can no longer change.
        if (connection.inTransaction())
            return;
        m_ok = m_undo = q.exec(QStringLiteral("START TRANSACTION READ ONLY"));
        return;
    case Driver::ODBC: {
        // ODBC has no mode a statement could not leave: what runs inside the
        // scope is rolled back at its end.
        if (connection.inTransaction())
            return;
        QSqlDatabase db = connection.database();
        m_ok = m_undo = db.transaction();
        return;
    }
    default: return;
    }
}

ReadOnlyScope::~ReadOnlyScope()
{
    if (!m_undo)
        return;
    if (m_connection.driver() == Driver::ODBC) {
        QSqlDatabase db = m_connection.database();
        db.rollback();
        return;
    }
    QSqlQuery q(m_connection.database());
    q.exec(m_connection.driver() == Driver::SQLite ? QStringLiteral("PRAGMA query_only = 0") : QStringLiteral("ROLLBACK"));
}

QString ReadOnlyScope::refusedMessage()
{
    return QStringLiteral("This statement runs only over a connection that cannot change the database.");
}

} // namespace ado
