#pragma once
// One SQL statement on a connection, with its parameters bound: "?"
// placeholders take the positional parameters in order, ":name"
// placeholders the named ones (a statement uses one kind). Values never
// become part of the SQL text.
#include "platform/ado/adoError.h"
#include "platform/ado/adoField.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

class QSqlError;

namespace ado {

class Connection;

// Rows of a query, fetched once: values as the driver gives them, a SQL
// NULL as rt::Null().
struct QueryResult {
    QList<FieldInfo> fields;
    QList<QList<QVariant>> rows;
};

class Command {
public:
    Command() = default;
    explicit Command(std::shared_ptr<Connection> connection, const QString& text = QString());

    void setConnection(std::shared_ptr<Connection> connection) { m_connection = std::move(connection); }
    std::shared_ptr<Connection> connection() const { return m_connection; }
    void setText(const QString& text) { m_text = text; }
    QString text() const { return m_text; }

    void addParameter(const QVariant& value);
    // name with or without its leading ":".
    void setParameter(const QString& name, const QVariant& value);
    void setParameters(const QVariantList& values);
    void clearParameters();

    // Runs a statement that returns no rows.
    bool execute();
    // Runs a query and fetches all its rows into out.
    bool executeQuery(QueryResult& out);
    // Runs a query and appends its values row after row to one flat list
    // (row r, column c at r * fields.size() + c): no list per row, for
    // queries of many rows and few columns.
    bool executeFlat(QList<FieldInfo>& fields, QList<QVariant>& values);
    // Runs a query and fetches at most its first row, reading neither its
    // values nor its column details: whether the engine runs it.
    bool probe();

    // Of the last successful execute(): rows changed, -1 when unknown.
    int rowsAffected() const { return m_rowsAffected; }
    // Of the last successful execute() of an INSERT: the new row's id where
    // the driver gives one (SQLite: the rowid), else Empty. PostgreSQL gives
    // none: an INSERT there names its key in a RETURNING clause and reads it
    // with executeQuery().
    QVariant lastInsertId() const { return m_lastInsertId; }

    QString lastError() const { return m_error.message(); }
    int32_t lastErrorNumber() const { return m_error.number(); }
    // The SQLSTATE the server gave with the last failure, where the driver
    // gives one (PostgreSQL); else empty.
    QString lastErrorState() const { return m_error.state(); }

private:
    bool run(bool forRows, QueryResult* out, QList<QVariant>* flat = nullptr);
    bool failOn(const QSqlError& error);

    std::shared_ptr<Connection> m_connection;
    QString m_text;
    QVariantList m_positional;
    QList<QPair<QString, QVariant>> m_named;
    int m_rowsAffected = -1;
    QVariant m_lastInsertId;
    ErrorState m_error;
};

// Whether a statement is a SELECT, which reads only (its first word, past
// blanks).
bool isSelect(const QString& sql);

} // namespace ado
