/*
 * Writes the rows of a log query to a delimited file in batches, so the caller can do other work
 * between them. open prepares the writer and resets the counters; step runs the query on its first
 * call and then continues the same result set until m_atEnd is set.
 */
#include "desk/logs/clsLogExport.h"

#include <QSqlError>

bool clsLogExport::open(const QString& path, const QList<modZDOExport::Column>& columns, QString* error)
{
    QString separator;
    QString quote;
    modZDOExport::choosePunctuation(path, separator, quote);
    m_rows.reset();
    m_atEnd = false;
    m_written = 0;
    return m_writer.open(path, columns, separator, quote, true, error);
}

bool clsLogExport::step(int batchSize, QString* error)
{
    if (m_atEnd)
        return true;
    if (!m_rows) {
        if (!m_connection || m_query.isEmpty()) {
            m_atEnd = true;
            return false;
        }
        m_rows = std::make_unique<QSqlQuery>(m_connection->database());
        m_rows->setForwardOnly(true);
        bool ok = m_rows->prepare(m_query.orderedSql());
        for (const QVariant& v : m_query.values)
            m_rows->addBindValue(v);
        if (!ok || !m_rows->exec()) {
            if (error)
                *error = m_rows->lastError().text();
            m_rows.reset();
            m_atEnd = true;
            return false;
        }
    }
    int read = 0;
    // With 250 rows and a batch of 100, three calls write 100, 100 and 50; with exactly 200, a
    // third call writes nothing and finds the end.
    while (read < batchSize) {
        if (!m_rows->next()) {
            m_atEnd = true;
            // next() returns false both at the end and on an error, so lastError has to tell them
            // apart.
            const bool failed = m_rows->lastError().isValid();
            if (failed && error)
                *error = m_rows->lastError().text();
            m_rows.reset();
            if (failed)
                return false;
            break;
        }
        m_cells.resize(m_kept.size());
        for (qsizetype k = 0; k < m_kept.size(); ++k)
            m_cells[k] = m_rows->value(m_kept[k]);
        m_writer.writeRow(m_cells);
        ++read;
    }
    m_written += read;
    return true;
}
