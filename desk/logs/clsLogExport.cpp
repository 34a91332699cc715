#include "desk/logs/clsLogExport.h"

bool clsLogExport::open(const QString& path, const QList<modZDOExport::Column>& columns, QString* error)
{
    QString separator;
    QString quote;
    modZDOExport::choosePunctuation(path, separator, quote);
    m_cursor = LogReportQuery::Cursor();
    m_written = 0;
    return m_writer.open(path, columns, separator, quote, true, error);
}

bool clsLogExport::step(int batchSize, QString* error)
{
    if (m_cursor.atEnd)
        return true;
    if (!m_connection) {
        m_cursor.atEnd = true;
        return false;
    }
    m_page.clear();
    if (!m_query.readPage(m_connection->database(), m_cursor, batchSize, m_page, error)) {
        m_cursor.atEnd = true;
        return false;
    }
    m_out.clear();
    m_out.reserve(m_page.size());
    for (const QVariantList& row : m_page) {
        QVariantList cells;
        cells.reserve(m_kept.size());
        for (int i : m_kept)
            cells.append(row.value(i));
        m_out.append(std::move(cells));
    }
    m_writer.writeRows(m_out);
    m_written += m_page.size();
    return true;
}
