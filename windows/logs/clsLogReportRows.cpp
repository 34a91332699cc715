/*
 * Hands out the report's rows one at a time from a buffer of one page, which next refills through
 * m_cursor when it runs out. rewind must reset cursor and buffer together, or rows of the old pass
 * would come first.
 */
#include "windows/logs/clsLogReportRows.h"

#include "windows/logs/modLogCells.h"

bool clsLogReportRows::rewind(QString* error)
{
    m_cursor = LogReportQuery::Cursor();
    m_page.clear();
    m_at = 0;
    if (!m_connection || m_query.isEmpty()) {
        if (error)
            *error = QString();
        return false;
    }
    return true;
}

bool clsLogReportRows::next(QVariantList& cells, QString* error)
{
    if (m_at >= m_page.size()) {
        m_page.clear();
        m_at = 0;
        if (m_cursor.atEnd || !m_connection || m_query.isEmpty())
            return false;
        if (!m_query.readPage(m_connection->database(), m_cursor, m_pageSize, m_page, error)) {
            // Marking the end here makes later calls return false without querying again, until
            // rewind.
            m_cursor.atEnd = true;
            m_page.clear();
            return false;
        }
        m_mostHeld = std::max(m_mostHeld, m_page.size());
        if (m_page.isEmpty())
            return false;
    }
    const QVariantList& row = m_page[m_at++];
    cells.resize(m_kept.size());
    // Actions and results print in the user's language, as the screen shows them.
    for (qsizetype k = 0; k < m_kept.size(); ++k)
        cells[k] = modLogCells::shownValue(m_query.columns.value(m_kept[k]), row.value(m_kept[k]));
    return true;
}
