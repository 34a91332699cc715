#pragma once
// What tables, views and columns a connection's database has. Table names
// always travel as bound values or through the dialect's quoting.
#include "platform/ado/adoField.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

namespace ado {

class Connection;

struct ColumnInfo {
    QString name;
    QString typeName;        // as declared (SQLite) or the driver's value type
    QMetaType type;          // the value type the driver gives, when known
    int length = -1;         // declared length of a sized column, -1 when none or unknown
    bool nullable = true;
    bool primaryKey = false;
    bool autoIncrement = false;
};

// While a scope of a connection lives, what the functions below read of
// its schema (its tables and views, a table's columns, keys and SQLite
// rowid alias) is read once and given again, on the thread the scope was
// made on: opening a table's records asks the same several times. The
// scope lasts as long as one such open; a statement run through a Command
// on the connection meanwhile (one that may create or change a table, or,
// on SQLite, one that finds the schema changed by another connection)
// drops what was kept.
// A null connection makes a scope of nothing.
class SchemaReadScope {
public:
    explicit SchemaReadScope(const Connection* connection);
    ~SchemaReadScope();
    SchemaReadScope(const SchemaReadScope&) = delete;
    SchemaReadScope& operator=(const SchemaReadScope&) = delete;

private:
    const Connection* m_connection;
};
// Drops what the scopes of the connection kept.
void schemaMayHaveChanged(const Connection& connection);
// On SQLite a scope starts from what the connection's last scope read
// while the schema's version is the one it was read at; a connection that
// closes lets that go.
void schemaConnectionClosed(const Connection& connection);
// SQLite: the schema's version read on the connection; what its scopes
// kept of another version is let go.
void schemaVersionRead(const Connection& connection, qlonglong version);

// On a server, while a scope of the connection lives: the result columns
// a probe (a query that reads no row, by its exact text) gave, kept for
// another part of the same open that would send the same probe (the
// records read the columns of their query, the record view those of the
// query's table, the same columns for a query of every column of one
// table). Kept and given only on PostgreSQL, inside a scope; what a scope
// keeps goes where the schema may have changed.
void keepProbedFields(const Connection& connection, const QString& probe, const QList<FieldInfo>& fields);
std::optional<QList<FieldInfo>> probedFields(const Connection& connection, const QString& probe);

// Names of user tables and of views; empty when the connection is closed.
QStringList tables(const Connection& connection);
QStringList views(const Connection& connection);
// Whether a table or view of the name is there, the name compared
// without regard to case.
bool hasTableOrView(const Connection& connection, const QString& name);

// Columns of a table or view in their order. An unknown table gives false
// with an empty list.
bool columns(const Connection& connection, const QString& table, QList<ColumnInfo>& out);

// Column names of the table's primary key in key order; empty when none.
// On PostgreSQL rowEstimate, when given, is the server's estimate of the
// table's rows, read with the key (-1 when the server has none; elsewhere
// always -1).
QStringList primaryKey(const Connection& connection, const QString& table, qint64* rowEstimate = nullptr);

// Columns of the table that refer to another table (its foreign keys), in
// key order; empty when none or when the engine cannot tell (ODBC).
QStringList foreignKeyColumns(const Connection& connection, const QString& table);

// SQLite: the name by which the table's rowid can be selected ("rowid",
// "_rowid_" or "oid", whichever no column hides); empty for other
// databases, views and tables without a rowid.
QString rowidAlias(const Connection& connection, const QString& table);

// A server table without a primary key: its rows are numbered by one fixed
// order over all their columns, the same wherever they are read (the
// session's recordset and the record list), so that a row picked in one is
// the row printed from the other. The ROW_NUMBER() expression with the
// columns named through qualifier (a quoted table name or alias); empty
// for SQLite (which has its rowid) or a table that cannot be read.
QString placeNumbering(const Connection& connection, const QString& table, const QString& qualifier);
// The same numbering over the rows of several tables read together (a
// join), by all their columns in the tables' order, each named through its
// quoted table name; on every engine (SQLite too). Empty when a table
// cannot be read.
QString placeNumberingOver(const Connection& connection, const QStringList& tables);
// The name the number is selected under.
inline const QString kPlaceColumn = QStringLiteral("__place");

} // namespace ado
