#pragma once
// The SQL of a log report: the definition's columns over the person log
// (or the equipment log with its person entries) joined to the action,
// result, location, user and group names, then the cardholder and the
// definition's conditions in a fixed order (actions and result, group,
// date, location, user, flag, report fields), every value bound. Each
// selected column is named by its qualified name ("logPerson.CardHolderID")
// on every engine.
//
// The rows are read in pages, each starting after the last row read, so a
// report of any size opens at once: person-log reports in the order of the
// entries' dates (entries without a date first), along the date index;
// equipment-log reports in the order of their entries.
#include "platform/ado/adoDialect.h"
#include "visitor/logs/modLogCondition.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

class clsAdminLogDefinition;

struct LogReportQuery {
    QString sql;
    QVariantList values;
    // The log columns selected, in order, with their result names; the
    // page keys follow them in every row.
    QList<int32_t> columns;
    QStringList names;
    QString keyColumn;
    QString dateColumn;
    // How a page's starting date is bound: the date is read back as the
    // engine's own text of it and compared as such, so no precision is lost
    // between one page and the next.
    QString dateParameter = QStringLiteral("?");
    // The conditions bound the date, so no entry without one is in the
    // report and its phase of pages is not read.
    bool undatedExcluded = false;
    static inline const QString kKeyName = QStringLiteral("ReportRowKey");
    static inline const QString kDateName = QStringLiteral("ReportRowDate");

    // Where the next page starts.
    struct Cursor {
        // 0: entries without a date, by ID; 1: the others by date and ID.
        int phase = 0;
        QVariant date;
        qlonglong id = 0;
        bool atEnd = false;
    };

    bool isEmpty() const { return sql.isEmpty(); }
    // The next rows after the cursor, at most limit, moving the cursor on;
    // false (with the engine's error) when the query fails.
    bool readPage(const QSqlDatabase& db, Cursor& cursor, int limit, QList<QVariantList>& rows,
                  QString* error = nullptr) const;
    // The whole report in page order (export, print).
    QString orderedSql() const;
    // The number of entries in the report; -1 (with the engine's error)
    // when the query fails.
    int32_t countRows(const QSqlDatabase& db, QString* error = nullptr) const;
    // The cursor of the page that starts after the first `skip` entries in
    // page order (at its end when there are no more); false (with the
    // engine's error) when the query fails.
    bool cursorAfter(const QSqlDatabase& db, qlonglong skip, Cursor& cursor, QString* error = nullptr) const;
    // Holds the report to the entries the log holds now: an entry written
    // afterwards (by this desk or another) is in none of its pages, its
    // count, its print or its export, so what is printed or exported is
    // what was displayed. False (with the engine's error) when the log
    // cannot be read.
    bool holdToEntriesNow(const QSqlDatabase& db, QString* error = nullptr);
};

namespace modAdminQueriesLog {

// Empty for a definition not yet stored (ID below 1). The choices that
// follow today (relative date ranges, "All Columns") are brought up to
// date in the definition.
LogReportQuery eventLogQuery(clsAdminLogDefinition& definition, const LogQueryContext& context,
                             const QString& cardHolderID, const ado::Dialect& dialect);

} // namespace modAdminQueriesLog
