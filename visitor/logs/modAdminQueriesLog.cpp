#include "visitor/logs/modAdminQueriesLog.h"

#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminDBILog.h"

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

} // namespace

QString LogReportQuery::pageSql(int limit) const
{
    return sql + QStringLiteral(" AND %1 > ? ORDER BY %1 LIMIT %2").arg(keyColumn).arg(qMax(1, limit));
}

QVariantList LogReportQuery::pageValues(qlonglong after) const
{
    return values + QVariantList{after};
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
    q.sql = QStringLiteral("SELECT ") + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
            + (logType == 1 ? kEquipmentTables : kPersonTables) + kPersonJoins + QStringLiteral(" AND (1=1)");
    if (!cardHolderID.isEmpty())
        append(q, {QStringLiteral("(logPerson.CardHolderID=?)"), {cardHolderID}});
    append(q, definition.getActionChoice().getCondition(context));
    append(q, definition.getCardSourceChoice().getCondition(context.cardSourceID));
    append(q, definition.getDateChoice().getCondition(context));
    append(q, definition.getLocationChoice().getCondition(context.locationID));
    append(q, definition.getUserChoice().getCondition(context.userID));
    append(q, definition.getFlagChoice().getCondition(context));
    append(q, definition.getReportFieldFilters().getCondition(context));
    return q;
}

} // namespace modAdminQueriesLog
