#pragma once
// What the log store's callers share without the store's own state: the
// action and column names of log reports, the columns a report of either
// log may show, the company's report-field names, and deleting old log
// entries as the company's visitor options ask (by age, then by number;
// open check-ins and loans, and what refers to them, stay).
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "visitor/logs/clsAdminLogEquipment.h"
#include "visitor/logs/modLogCodes.h"

class clsAdminDBILog;
class clsAdminResEquipment;
class clsOptionsHVGlobal;

namespace modAdminDBILog {

// Runs the deletions the options switch on; a failing one ends the cull
// (false, the store's lastError says why). Nothing switched on: true.
bool cullLogs(clsAdminDBILog& logs, const clsOptionsHVGlobal& options, const QDateTime& now);

// The translated "Log".
QString getLogCaption();
// The translated name of an action code; empty for any other code.
QString getLogActionName(int32_t action);
// The action codes a log of that type lists (9 to 11 for the equipment
// log, 0 to 11 otherwise; the ID-card program only the record actions).
QList<int32_t> getLogActions(int32_t logType, bool idCardProgram);
// "table.column" of a log column; empty for another number.
QString getLogColumnName(int32_t column);
// The caption of a log column: translated, the report fields' company
// names for 10 to 17, empty for 7, 9 and unknown numbers.
QString getLogColumnCaption(int32_t column, const QStringList& reportFieldNames);
// The captioned columns of a log type: 19 to 23 (equipment) or 0, then 1
// to 18.
QList<int32_t> getAllColumnsUsedList(int32_t logType, const QStringList& reportFieldNames);
// The company's report-field names, positions 1 to 8 (empty texts for
// unused ones, and all empty without an open company).
QStringList companyReportFieldNames();
// The equipment entry of one item in a person log step: the item's tag,
// name and owner as they are now; due the day of the event plus the loan
// period for a company item's check-out, else the day of the event (no
// time of day in either case).
clsAdminLogEquipment buildEquipmentLogEntry(const clsAdminResEquipment& item, LogAction action, const QDate& today,
                                            const QString& comments = QString());

} // namespace modAdminDBILog
