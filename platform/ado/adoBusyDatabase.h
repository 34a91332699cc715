#pragma once
// The database a connection hands out while its own call to the server
// waits (adoServerWait.h) and the window thread takes events meanwhile:
// work an event starts on that connection then fails at once, as on a
// server that does not answer, instead of running inside the waiting call's
// statement or transaction, or closing the connection under it.
#include <QSqlDatabase>

namespace ado {

// The error text of that database's statements and transactions.
QString busyDatabaseText();

// For the calling thread: open, every statement and transaction refused
// with busyDatabaseText().
QSqlDatabase busyDatabase();

} // namespace ado
