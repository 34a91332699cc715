#include "windows/logs/clsLogReportModel.h"
#include "core/helpers/modLocale.h"
#include "texts/modL10.h"

#include <QLocale>

namespace {

bool isDateColumn(int32_t column) { return column == 1 || column == 22; }
bool isTranslatedColumn(int32_t column) { return column == 2 || column == 3; }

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
    m_cursor = LogReportQuery::Cursor();
    m_cursor.atEnd = m_query.isEmpty() || !m_connection;
    const bool ok = readPage(m_rows);
    endResetModel();
    return ok;
}

bool clsLogReportModel::readPage(QList<QVariantList>& rows)
{
    if (m_cursor.atEnd || !m_connection)
        return true;
    if (m_query.readPage(m_connection->database(), m_cursor, kPageSize, rows, &m_error))
        return true;
    m_cursor.atEnd = true;
    return false;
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
    // The company file names actions and results in English: they are shown
    // in the user's language.
    if (isTranslatedColumn(m_query.columns.value(index.column())))
        return modL10::getLocalizedString(v.toString());
    if (isDateColumn(m_query.columns.value(index.column()))) {
        const QDateTime d = v.toDateTime();
        if (d.isValid())
            return modLocale::shortDateTime(QLocale(), d);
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
    return !parent.isValid() && !m_cursor.atEnd;
}

void clsLogReportModel::fetchMore(const QModelIndex& parent)
{
    if (!canFetchMore(parent))
        return;
    QList<QVariantList> page;
    readPage(page);
    if (page.isEmpty())
        return;
    beginInsertRows(QModelIndex(), static_cast<int>(m_rows.size()), static_cast<int>(m_rows.size() + page.size() - 1));
    m_rows += page;
    endInsertRows();
}
