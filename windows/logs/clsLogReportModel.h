#pragma once
// The rows of a log report for a table view, read from the company
// database a page at a time, each page starting after the last row read,
// so a report of any size opens at once and scrolls on as the view asks for
// more. Dates show in the user's short
// form; everything else as stored.
#include "platform/ado/adoConnection.h"
#include "visitor/logs/modAdminQueriesLog.h"

#include <QAbstractTableModel>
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
    // A value of a row by its result name ("logPerson.CardHolderID").
    QVariant value(int row, const QString& name) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    bool readPage(QList<QVariantList>& rows);

    LogReportQuery m_query;
    std::shared_ptr<ado::Connection> m_connection;
    QStringList m_captions;
    QList<QVariantList> m_rows;
    LogReportQuery::Cursor m_cursor{0, QVariant(), 0, true};
    QString m_error;
};
