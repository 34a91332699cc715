/*
 * Serves a log query to a table view page by page. setReport reads the first page inside a model
 * reset, and the view then pulls further ones through canFetchMore and fetchMore. Both routes use
 * readPage, which remembers the last key it read in m_lastKey and sets m_atEnd when the rows run
 * out or the query fails.
 */
#include "desk/logs/clsLogReportModel.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <limits>

namespace {

bool isDateColumn(int32_t column) { return column == 1 || column == 22; }

} // namespace

bool clsLogReportModel::setReport(const LogReportQuery& query, std::shared_ptr<ado::Connection> connection,
                                  const QStringList& captions)
{
    beginResetModel();
    m_query = query;
    m_connection = std::move(connection);
    m_captions = captions;
    m_rows.clear();
    m_error.clear();
    m_lastKey = 0;
    m_atEnd = m_query.isEmpty() || !m_connection;
    bool ok = true;
    // During a reset no row-insert signals may be sent, so the page is read straight into m_rows
    // instead of through fetchMore.
    if (!m_atEnd)
        ok = readPage(m_rows);
    endResetModel();
    return ok;
}

void clsLogReportModel::clear()
{
    beginResetModel();
    m_query = LogReportQuery();
    m_rows.clear();
    m_atEnd = true;
    endResetModel();
}

bool clsLogReportModel::readPage(QList<QVariantList>& rows)
{
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    if (!q.prepare(m_query.pageSql(kPageSize))) {
        m_error = q.lastError().text();
        m_atEnd = true;
        return false;
    }
    for (const QVariant& v : m_query.pageValues(m_lastKey))
        q.addBindValue(v);
    if (!q.exec()) {
        m_error = q.lastError().text();
        m_atEnd = true;
        return false;
    }
    const int columns = q.record().count();
    int read = 0;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int i = 0; i < columns; ++i)
            row.append(q.value(i));
        // The last selected value of a row is its key, and the next page is asked for from there.
        // It stays in the stored row, though the view shows only as many columns as there are
        // names.
        m_lastKey = row.last().toLongLong();
        rows.append(std::move(row));
        ++read;
    }
    // A short page is the last one. A page that is exactly full leaves the end open, so the next
    // read may bring no rows.
    m_atEnd = read < kPageSize;
    return true;
}

QList<QVariantList> clsLogReportModel::allRows()
{
    // Loads all remaining pages first; a failing read sets m_atEnd, so the loop still ends.
    while (canFetchMore(QModelIndex()))
        fetchMore(QModelIndex());
    QList<QVariantList> out;
    out.reserve(m_rows.size());
    for (const QVariantList& row : m_rows)
        out.append(row.mid(0, m_query.names.size()));
    return out;
}

QVariant clsLogReportModel::value(int row, const QString& name) const
{
    const int column = static_cast<int>(m_query.names.indexOf(name));
    // An unknown name gives column -1 and thus an invalid value.
    return row >= 0 && row < m_rows.size() && column >= 0 ? m_rows[row].value(column) : QVariant();
}

int clsLogReportModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int clsLogReportModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_query.names.size());
}

QVariant clsLogReportModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const QVariant v = m_rows[index.row()].value(index.column());
    if (v.isNull())
        return QString();
    if (isDateColumn(m_query.columns.value(index.column()))) {
        const QDateTime d = v.toDateTime();
        if (d.isValid())
            return QLocale().toString(d, QLocale::ShortFormat);
    }
    return v;
}

QVariant clsLogReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_captions.value(section);
}

bool clsLogReportModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !m_atEnd;
}

void clsLogReportModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QList<QVariantList> page;
    readPage(page);
    if (page.isEmpty())
        return;
    // The row range is inclusive and must be announced before m_rows grows, which is why the page
    // is read into its own list: 100 rows held and 50 new ones give 100 to 149.
    beginInsertRows(QModelIndex(), static_cast<int>(m_rows.size()), static_cast<int>(m_rows.size() + page.size() - 1));
    m_rows += page;
    endInsertRows();
}
