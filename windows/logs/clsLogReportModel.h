#pragma once
// The rows of a log report for a table view, one page at a time, read from
// the company database starting after the last row of the page before, so
// a report of any size opens at once. A page whose start is not known yet
// (a jump to the last page) starts after the row at its place in the
// report's order. Dates show in the user's short form; everything else as
// stored.
#include "platform/ado/adoConnection.h"
#include "visitor/logs/modAdminQueriesLog.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QLocale>
#include <memory>

class clsLogReportModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int kPageSize = 200;

    explicit clsLogReportModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Starts the report over and reads its first page; false (with
    // lastError) when the query fails.
    bool setReport(const LogReportQuery& query, std::shared_ptr<ado::Connection> connection,
                   const QStringList& captions);

    const LogReportQuery& query() const { return m_query; }
    std::shared_ptr<ado::Connection> connection() const { return m_connection; }
    QString lastError() const { return m_error; }
    bool hasRows() const { return !m_rows.isEmpty(); }
    // The rows of the whole report (counted once per report); -1 when the
    // count fails.
    int32_t totalRows();
    int32_t pageCount();
    // The page shown, 0-based.
    int32_t currentPage() const { return m_page; }
    // Shows a page (clamped to the report's pages); false with lastError
    // when it cannot be read.
    bool showPage(int32_t page);
    // The rows of a page as showPage would show them, the page shown left
    // as it is; false with lastError. walk: a page whose start is not known
    // is reached by reading on from the last known start before it, which
    // leaves the starts of the pages between known too (a search going back
    // page by page then reads each page once).
    bool readPageAt(int32_t page, QList<QVariantList>& rows, bool walk = false);
    // A row of the page shown, its values in the order of the query's names.
    QVariantList rowAt(int row) const { return m_rows.value(row); }
    // The text a cell shows.
    QString displayText(const QVariantList& row, int column) const;
    // A value of a row by its result name ("logPerson.CardHolderID").
    QVariant value(int row, const QString& name) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // Where the page starts: known from the page before, or found from the
    // row before it in the report's order.
    bool startOfPage(int32_t page, LogReportQuery::Cursor& cursor, bool walk);
    // The shown text of a stored date and time ("2027-01-02T08:15:00.000",
    // the desk's local time); empty when it is not in that plain form or
    // falls on a day the local clock changes, which are read as before.
    // A find or an export reads every date of a report, and the local-time
    // conversion asks the system's time zone file again for each of them.
    QString plainDateText(const QVariant& value) const;
    // Whether the local clock keeps one offset from UTC all through a day.
    bool steadyLocalDay(const QDate& day) const;

    LogReportQuery m_query;
    std::shared_ptr<ado::Connection> m_connection;
    QStringList m_captions;
    QList<QVariantList> m_rows;
    // The starts of the pages read so far, by page.
    QHash<int32_t, LogReportQuery::Cursor> m_starts;
    int32_t m_page = 0;
    int32_t m_total = -1;
    QString m_error;
    // The short date and time pattern of the locale it was made for, and
    // whether it names no time zone; the days looked up, for this report.
    mutable QLocale m_patternLocale;
    mutable QString m_dateTimePattern;
    mutable bool m_patternWithoutZone = false;
    mutable bool m_patternMade = false;
    mutable QHash<qint64, bool> m_steadyDays;
};
