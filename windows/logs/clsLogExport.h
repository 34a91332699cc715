#pragma once
// Writes a log report to a CSV or tab-delimited file a batch of rows at a
// time from one forward-only pass over the report's ordered query, so the
// caller can show progress and stop between batches. Only the chosen columns are
// written. The file appears when commit succeeds; cancel leaves none.
// On an SQLite file the rows after the first are read straight from the
// engine's statement (Qt prepares, binds and runs it), skipping the SQL
// module's per-row copies; each cell is the value Qt would have given.
#include "data/session/modZDOExport.h"
#include "platform/ado/adoConnection.h"
#include "visitor/logs/modAdminQueriesLog.h"

#include <QSqlQuery>
#include <memory>

struct sqlite3_stmt;

class clsLogExport {
public:
    // kept: the positions in the report's row of the columns written, in
    // the order of columns.
    clsLogExport(LogReportQuery query, std::shared_ptr<ado::Connection> connection, QList<int> kept)
        : m_query(std::move(query)), m_connection(std::move(connection)), m_kept(std::move(kept))
    {
    }

    bool open(const QString& path, const QList<modZDOExport::Column>& columns, QString* error);
    // Reads and writes the next batch of at most batchSize rows; false
    // (with the engine's error) when the query fails.
    bool step(int batchSize, QString* error);
    bool atEnd() const { return m_atEnd; }
    qint64 written() const { return m_written; }
    bool commit(QString* error) { return m_writer.commit(error); }
    void cancel() { m_writer.cancel(); }

private:
    LogReportQuery m_query;
    std::shared_ptr<ado::Connection> m_connection;
    QList<int> m_kept;
    modZDOExport::Writer m_writer;
    std::unique_ptr<QSqlQuery> m_rows;
    // The statement of m_rows on an SQLite file, read directly once Qt has
    // handed over its first row.
    sqlite3_stmt* m_statement = nullptr;
    bool m_direct = false;
    QVariantList m_cells;
    // The written columns that hold dates and times.
    QList<bool> m_dateColumns;
    bool m_atEnd = false;
    qint64 m_written = 0;
};
