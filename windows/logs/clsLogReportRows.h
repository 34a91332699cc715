#pragma once
// The rows of a log report for the table report printer, read a page at a
// time by the report's key (never the whole report at once), so printing
// a long log keeps only one page of rows in memory. Each rewind reads the
// report again from its first row.
#include "windows/report/infReportRows.h"
#include "platform/ado/adoConnection.h"
#include "visitor/logs/modAdminQueriesLog.h"

#include <memory>

class clsLogReportRows : public infReportRows {
public:
    // kept: the positions in the report's row of the cells handed out.
    clsLogReportRows(LogReportQuery query, std::shared_ptr<ado::Connection> connection, QList<int> kept,
                     int pageSize = 1000)
        : m_query(std::move(query)), m_connection(std::move(connection)), m_kept(std::move(kept)),
          m_pageSize(std::max(1, pageSize))
    {
    }

    bool rewind(QString* error) override;
    bool next(QVariantList& cells, QString* error) override;
    // The most rows held at once so far.
    qsizetype mostRowsHeld() const { return m_mostHeld; }

private:
    LogReportQuery m_query;
    std::shared_ptr<ado::Connection> m_connection;
    QList<int> m_kept;
    int m_pageSize;
    LogReportQuery::Cursor m_cursor;
    QList<QVariantList> m_page;
    qsizetype m_at = 0;
    qsizetype m_mostHeld = 0;
};
