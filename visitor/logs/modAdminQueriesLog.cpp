#include "visitor/logs/modAdminQueriesLog.h"

#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminDBILog.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const QString kPersonTables = QStringLiteral(
    "logPerson, defAction, defResult, resLocation, accUser, resCardSource WHERE ");
const QString kEquipmentTables = QStringLiteral(
    "logEquipment, resEquipment, logPerson, defAction, defResult, resLocation, accUser, resCardSource WHERE "
    "logEquipment.PersonLogID=logPerson.ID AND logEquipment.EquipmentID=resEquipment.ID AND ");
const QString kPersonJoins = QStringLiteral(
    "logPerson.ActionID=defAction.ID AND logPerson.ResultID=defResult.ID AND logPerson.LocationID=resLocation.ID "
    "AND logPerson.UserID=accUser.ID AND logPerson.CardSourceID=resCardSource.ID");

void append(LogReportQuery& q, const LogCondition& c)
{
    if (c.isEmpty())
        return;
    q.sql += QStringLiteral(" AND ") + c.text;
    q.values += c.values;
}

// Prepares the statement, binds the values in order and runs it; false
// (with the engine's error) when any of the three fails.
bool run(QSqlQuery& q, const QString& statement, const QVariantList& bound, QString* error)
{
    q.setForwardOnly(true);
    bool ok = q.prepare(statement);
    if (ok) {
        for (const QVariant& v : bound)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok && error)
        *error = q.lastError().text();
    return ok;
}

} // namespace

QString LogReportQuery::orderedSql() const
{
    if (dateColumn.isEmpty())
        return sql + QStringLiteral(" ORDER BY %1").arg(keyColumn);
    return sql + QStringLiteral(" ORDER BY CASE WHEN %1 IS NULL THEN 0 ELSE 1 END, %1, %2").arg(dateColumn, keyColumn);
}

int32_t LogReportQuery::countRows(const QSqlDatabase& db, QString* error) const
{
    QSqlQuery q(db);
    if (!run(q, QStringLiteral("SELECT COUNT(*) FROM (%1) AS reportRows").arg(sql), values, error))
        return -1;
    if (!q.next()) {
        if (error)
            *error = q.lastError().text();
        return -1;
    }
    return q.value(0).toInt();
}

bool LogReportQuery::cursorAfter(const QSqlDatabase& db, qlonglong skip, Cursor& cursor, QString* error) const
{
    cursor = Cursor();
    if (skip <= 0)
        return true;
    // The page starts after the last entry skipped.
    QSqlQuery q(db);
    if (!run(q, orderedSql() + QStringLiteral(" LIMIT 1 OFFSET %1").arg(skip - 1), values, error))
        return false;
    if (!q.next()) {
        cursor.atEnd = true;
        return true;
    }
    const int keyAt = static_cast<int>(names.size());
    cursor.id = q.value(keyAt).toLongLong();
    cursor.phase = 1;
    if (!dateColumn.isEmpty()) {
        cursor.date = q.value(keyAt + 1);
        // Entries without a date come first, by their key.
        if (cursor.date.isNull()) {
            cursor.phase = 0;
            cursor.date = QVariant();
        }
    }
    return true;
}

bool LogReportQuery::holdToEntriesNow(const QSqlDatabase& db, QString* error)
{
    if (isEmpty())
        return true;
    // The key is the log's own ID (logPerson.ID, logEquipment.ID), given
    // in rising order: the entries written later have greater ones.
    const QString table = keyColumn.section(QLatin1Char('.'), 0, 0);
    QSqlQuery q(db);
    if (!run(q, QStringLiteral("SELECT MAX(ID) FROM %1").arg(table), {}, error))
        return false;
    if (!q.next()) {
        if (error)
            *error = q.lastError().text();
        return false;
    }
    const qlonglong last = q.value(0).isNull() ? 0 : q.value(0).toLongLong();
    sql += QStringLiteral(" AND %1 <= ?").arg(keyColumn);
    values << last;
    return true;
}

bool LogReportQuery::readPage(const QSqlDatabase& db, Cursor& cursor, int limit, QList<QVariantList>& rows,
                              QString* error) const
{
    if (cursor.phase == 0 && undatedExcluded) {
        cursor.phase = 1;
        cursor.id = 0;
    }
    while (!cursor.atEnd && limit > 0) {
        QString page;
        QVariantList bound = values;
        if (dateColumn.isEmpty()) {
            page = QStringLiteral(" AND %1 > ? ORDER BY %1").arg(keyColumn);
            bound << cursor.id;
        } else if (cursor.phase == 0) {
            page = QStringLiteral(" AND %1 IS NULL AND %2 > ? ORDER BY %2").arg(dateColumn, keyColumn);
            bound << cursor.id;
        } else if (!cursor.date.isValid()) {
            page = QStringLiteral(" AND %1 IS NOT NULL ORDER BY %1, %2").arg(dateColumn, keyColumn);
        } else {
            // Written so the date index bounds the search.
            page = QStringLiteral(" AND %1 >= %3 AND (%1 > %3 OR %2 > ?) ORDER BY %1, %2")
                       .arg(dateColumn, keyColumn, dateParameter);
            bound << cursor.date << cursor.date << cursor.id;
        }
        QSqlQuery q(db);
        if (!run(q, sql + page + QStringLiteral(" LIMIT %1").arg(limit), bound, error))
            return false;
        const int width = q.record().count();
        int read = 0;
        while (q.next()) {
            QVariantList row;
            row.reserve(width);
            for (int i = 0; i < width; ++i)
                row.append(q.value(i));
            cursor.id = row.value(names.size()).toLongLong();
            if (!dateColumn.isEmpty() && cursor.phase == 1)
                cursor.date = row.value(names.size() + 1);
            rows.append(std::move(row));
            ++read;
        }
        if (q.lastError().isValid()) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
        limit -= read;
        if (limit > 0) {
            // This phase is done: entries without a date lead to the others.
            if (!dateColumn.isEmpty() && cursor.phase == 0) {
                cursor.phase = 1;
                cursor.id = 0;
            } else {
                cursor.atEnd = true;
            }
        }
    }
    return true;
}

namespace modAdminQueriesLog {

LogReportQuery eventLogQuery(clsAdminLogDefinition& definition, const LogQueryContext& context,
                             const QString& cardHolderID, const ado::Dialect& dialect)
{
    LogReportQuery q;
    if (definition.getID() < 1)
        return q;
    const int32_t logType = definition.getLogType() == 1 ? 1 : 0;
    q.keyColumn = logType == 1 ? QStringLiteral("logEquipment.ID") : QStringLiteral("logPerson.ID");
    QStringList select;
    for (int32_t column : definition.getDisplayColumnChoice().reportColumns(logType, context.reportFieldNames)) {
        const QString name = modAdminDBILog::getLogColumnName(column);
        q.columns.append(column);
        q.names.append(name);
        select.append(name + QStringLiteral(" AS ") + dialect.quote(name));
    }
    select.append(q.keyColumn + QStringLiteral(" AS ") + dialect.quote(LogReportQuery::kKeyName));
    if (logType == 0) {
        q.dateColumn = QStringLiteral("logPerson.DateOfEvent");
        QString dateKey = q.dateColumn;
        if (dialect.driver() == ado::Driver::PostgreSQL) {
            dateKey = QStringLiteral("CAST(%1 AS TEXT)").arg(q.dateColumn);
            q.dateParameter = QStringLiteral("CAST(? AS TIMESTAMP)");
        }
        select.append(dateKey + QStringLiteral(" AS ") + dialect.quote(LogReportQuery::kDateName));
    }
    QString tables = logType == 1 ? kEquipmentTables : kPersonTables;
    // SQLite takes the tables in the order written when they are joined
    // with CROSS JOIN: the log leads, so its pages follow its own index
    // instead of a sort of every matching row.
    if (dialect.driver() == ado::Driver::SQLite)
        tables.replace(QStringLiteral(", "), QStringLiteral(" CROSS JOIN "));
    q.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tables
            + kPersonJoins + QStringLiteral(" AND (1=1)");
    if (!cardHolderID.isEmpty())
        append(q, {QStringLiteral("(logPerson.CardHolderID=?)"), {cardHolderID}});
    append(q, definition.getActionChoice().getCondition(context));
    append(q, definition.getCardSourceChoice().getCondition(context.cardSourceID));
    const LogCondition dates = definition.getDateChoice().getCondition(context);
    q.undatedExcluded = !q.dateColumn.isEmpty() && !dates.isEmpty();
    append(q, dates);
    append(q, definition.getLocationChoice().getCondition(context.locationID));
    append(q, definition.getUserChoice().getCondition(context.userID));
    append(q, definition.getFlagChoice().getCondition(context));
    append(q, definition.getReportFieldFilters().getCondition(context, dialect));
    return q;
}

} // namespace modAdminQueriesLog
