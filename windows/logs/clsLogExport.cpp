#include "windows/logs/clsLogExport.h"

#include "data/types/modADODataTypes.h"
#include "texts/modL10.h"
#include "windows/logs/modLogCells.h"

#include <QSqlError>
#include <QSqlResult>

#include <sqlite3.h>

namespace {

// The statement under a query of Qt's SQLite driver; nullptr for another
// engine.
sqlite3_stmt* sqliteStatement(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    const QVariant handle = result ? result->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(handle.constData());
}

bool isAscii(const unsigned char* text, int bytes)
{
    unsigned char any = 0;
    for (int i = 0; i < bytes; ++i)
        any |= text[i];
    return any < 0x80;
}

// A column of the current row as Qt's SQLite driver gives it: integers as
// 64-bit numbers, reals as doubles, Null as a null text, blobs as bytes and
// everything else as text.
QVariant sqliteCell(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(static_cast<qlonglong>(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(statement, column)),
                                   sqlite3_column_bytes(statement, column)));
    default: {
        // Plain ASCII text (most of a log) is widened here; any other text
        // is converted by the engine, as Qt has it do.
        const auto* text = sqlite3_column_text(statement, column);
        const int bytes = sqlite3_column_bytes(statement, column);
        if (text && isAscii(text, bytes))
            return QVariant(QString::fromLatin1(reinterpret_cast<const char*>(text), bytes));
        return QVariant(QString(static_cast<const QChar*>(sqlite3_column_text16(statement, column)),
                                sqlite3_column_bytes16(statement, column) / static_cast<int>(sizeof(QChar))));
    }
    }
}

// A date of the log as the engine gave it (a date-time value, or the ISO
// text SQLite keeps) as the date-time it holds, which the export writes in
// the user's regional forms.
QVariant dateCell(const QVariant& cell)
{
    QDateTime when;
    if (cell.typeId() == QMetaType::QDateTime)
        when = cell.toDateTime();
    else if (cell.typeId() == QMetaType::QDate)
        when = QDateTime(cell.toDate(), QTime(0, 0));
    else if (cell.typeId() == QMetaType::QString && !cell.toString().isEmpty()) {
        QString text = cell.toString();
        if (text.size() > 10 && text.at(10) == u' ')
            text[10] = u'T';
        when = QDateTime::fromString(text, Qt::ISODateWithMs);
    }
    if (!when.isValid())
        return cell;
    // A time given with its offset is written as this desk's local time.
    return when.timeSpec() == Qt::LocalTime ? when : when.toLocalTime();
}

} // namespace

bool clsLogExport::open(const QString& path, const QList<modZDOExport::Column>& columns, QString* error)
{
    QString separator;
    QString quote;
    modZDOExport::choosePunctuation(path, separator, quote);
    m_rows.reset();
    m_statement = nullptr;
    m_direct = false;
    m_atEnd = false;
    m_written = 0;
    m_dateColumns.clear();
    for (const modZDOExport::Column& column : columns)
        m_dateColumns.append(modADODataTypes::isDateTimeDataType(column.type));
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
        m_statement = sqliteStatement(*m_rows);
        m_direct = false;
    }
    // Between batches the window runs events: a connection closed meanwhile
    // has finalised the statement, which must not be stepped again.
    if (m_direct && (!m_rows->isActive() || sqliteStatement(*m_rows) != m_statement)) {
        m_atEnd = true;
        m_statement = nullptr;
        m_rows.reset();
        if (error)
            *error = modL10::getLocalizedString(QStringLiteral("The company file was closed during the export."));
        return false;
    }
    int read = 0;
    while (read < batchSize) {
        // The end of the rows, or the engine's error (empty at the end).
        QString failure;
        bool more = false;
        if (m_direct) {
            const int rc = sqlite3_step(m_statement);
            more = rc == SQLITE_ROW;
            if (!more && rc != SQLITE_DONE)
                failure = QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(m_statement)));
        } else {
            more = m_rows->next();
            if (!more && m_rows->lastError().isValid())
                failure = m_rows->lastError().text();
        }
        if (!more) {
            m_atEnd = true;
            m_statement = nullptr;
            m_rows.reset();
            if (failure.isEmpty())
                break;
            if (error)
                *error = failure;
            return false;
        }
        m_cells.resize(m_kept.size());
        for (qsizetype k = 0; k < m_kept.size(); ++k) {
            m_cells[k] = m_direct ? sqliteCell(m_statement, m_kept[k]) : m_rows->value(m_kept[k]);
            if (m_dateColumns.value(k))
                m_cells[k] = dateCell(m_cells[k]);
            else
                m_cells[k] = modLogCells::shownValue(m_query.columns.value(m_kept[k]), m_cells[k]);
        }
        // Once Qt has stepped its statement to the first row and holds no
        // other, the rest are read from the statement itself.
        m_direct = m_statement != nullptr;
        m_writer.writeRow(m_cells);
        ++read;
    }
    m_written += read;
    return true;
}
