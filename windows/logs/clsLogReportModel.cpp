#include "windows/logs/clsLogReportModel.h"
#include "core/helpers/modLocale.h"
#include "texts/modL10.h"
#include "windows/logs/modLogCells.h"

#include <QLocale>

#include <algorithm>

using modLogCells::isDateColumn;
using modLogCells::isTranslatedColumn;

bool clsLogReportModel::setReport(const LogReportQuery& query, std::shared_ptr<ado::Connection> connection,
                                  const QStringList& captions)
{
    beginResetModel();
    m_query = query;
    m_connection = std::move(connection);
    m_captions = captions;
    m_rows.clear();
    m_error.clear();
    m_starts.clear();
    m_page = 0;
    m_total = -1;
    const bool ok = readPageAt(0, m_rows);
    endResetModel();
    return ok;
}

int32_t clsLogReportModel::totalRows()
{
    if (m_query.isEmpty() || !m_connection)
        return 0;
    if (m_total >= 0)
        return m_total;
    const int32_t total = m_query.countRows(m_connection->database(), &m_error);
    if (total >= 0)
        m_total = total;
    return total;
}

int32_t clsLogReportModel::pageCount()
{
    const int32_t rows = totalRows();
    return rows <= 0 ? (m_rows.isEmpty() ? 0 : 1) : (rows + kPageSize - 1) / kPageSize;
}

bool clsLogReportModel::startOfPage(int32_t page, LogReportQuery::Cursor& cursor, bool walk)
{
    if (page <= 0) {
        cursor = LogReportQuery::Cursor();
        cursor.atEnd = m_query.isEmpty() || !m_connection;
        return true;
    }
    if (const auto known = m_starts.constFind(page); known != m_starts.constEnd()) {
        cursor = *known;
        return true;
    }
    // A page a few after one whose start is known is read on from there.
    int32_t from = -1;
    for (auto it = m_starts.constBegin(); it != m_starts.constEnd(); ++it)
        if (it.key() < page && it.key() > from)
            from = it.key();
    if (from >= 0 && (walk || page - from <= 3)) {
        cursor = m_starts.value(from);
        for (int32_t p = from; p < page; ++p) {
            QList<QVariantList> skipped;
            if (!m_query.readPage(m_connection->database(), cursor, kPageSize, skipped, &m_error))
                return false;
            m_starts.insert(p + 1, cursor);
        }
        return true;
    }
    // Otherwise the page starts after the last row of the page before.
    if (!m_query.cursorAfter(m_connection->database(), qlonglong(page) * kPageSize, cursor, &m_error))
        return false;
    if (cursor.atEnd)
        return true;
    m_starts.insert(page, cursor);
    return true;
}

bool clsLogReportModel::readPageAt(int32_t page, QList<QVariantList>& rows, bool walk)
{
    rows.clear();
    if (m_query.isEmpty() || !m_connection)
        return true;
    LogReportQuery::Cursor cursor;
    if (!startOfPage(page, cursor, walk))
        return false;
    m_starts.insert(page, cursor);
    if (cursor.atEnd)
        return true;
    if (!m_query.readPage(m_connection->database(), cursor, kPageSize, rows, &m_error))
        return false;
    if (!cursor.atEnd)
        m_starts.insert(page + 1, cursor);
    return true;
}

bool clsLogReportModel::showPage(int32_t page)
{
    const int32_t pages = pageCount();
    page = std::clamp(page, 0, std::max(0, pages - 1));
    QList<QVariantList> rows;
    if (!readPageAt(page, rows))
        return false;
    // Rows taken out and put in, not a reset: the grid keeps the widths and
    // the order the user gave its columns.
    if (!m_rows.isEmpty()) {
        beginRemoveRows(QModelIndex(), 0, static_cast<int>(m_rows.size()) - 1);
        m_rows.clear();
        endRemoveRows();
    }
    if (!rows.isEmpty()) {
        beginInsertRows(QModelIndex(), 0, static_cast<int>(rows.size()) - 1);
        m_rows = std::move(rows);
        endInsertRows();
    }
    m_page = page;
    return true;
}

QVariant clsLogReportModel::value(int row, const QString& name) const
{
    const int column = static_cast<int>(m_query.names.indexOf(name));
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
    const int32_t column = m_query.columns.value(index.column());
    if (isTranslatedColumn(column) || isDateColumn(column))
        return displayText(m_rows[index.row()], index.column());
    return v;
}

QString clsLogReportModel::displayText(const QVariantList& row, int column) const
{
    const QVariant v = row.value(column);
    if (v.isNull())
        return QString();
    if (isTranslatedColumn(m_query.columns.value(column)))
        return modLogCells::shownValue(m_query.columns.value(column), v).toString();
    if (isDateColumn(m_query.columns.value(column))) {
        const QDateTime d = v.toDateTime();
        if (d.isValid())
            return modLocale::shortDateTime(QLocale(), d);
    }
    return v.toString();
}

QVariant clsLogReportModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_captions.value(section);
}
