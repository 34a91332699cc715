#pragma once
// The SQL of a log report: the definition's columns over the person log
// (or the equipment log with its person entries) joined to the action,
// result, location, user and group names, then the cardholder and the
// definition's conditions in a fixed order (actions and result, group,
// date, location, user, flag, report fields), every value bound. Each
// selected column is named by its qualified name ("logPerson.CardHolderID")
// on every engine. The rows are read in pages by the log's own key.
#include "platform/ado/adoDialect.h"
#include "visitor/logs/modLogCondition.h"

#include <QList>
#include <QStringList>

class clsAdminLogDefinition;

struct LogReportQuery {
    QString sql;
    QVariantList values;
    // The log columns selected, in order, with their result names.
    QList<int32_t> columns;
    QStringList names;
    // The key the pages follow, selected last as kKeyName.
    QString keyColumn;
    static inline const QString kKeyName = QStringLiteral("ReportRowKey");

    bool isEmpty() const { return sql.isEmpty(); }
    // The rows after the key `after` (the first page: 0, below every
    // autonumber), at most `limit`, in key order; the values to bind are
    // pageValues(after).
    QString pageSql(int limit) const;
    QVariantList pageValues(qlonglong after) const;
};

namespace modAdminQueriesLog {

// Empty for a definition not yet stored (ID below 1). The choices that
// follow today (relative date ranges, "All Columns") are brought up to
// date in the definition.
LogReportQuery eventLogQuery(clsAdminLogDefinition& definition, const LogQueryContext& context,
                             const QString& cardHolderID, const ado::Dialect& dialect);

} // namespace modAdminQueriesLog
