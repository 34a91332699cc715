#pragma once
// Deleting old log entries as the company's visitor options ask: by age,
// then by number. Open check-ins and loans, and what refers to them, stay.
#include <QDateTime>

#include "visitor/logs/clsAdminLogEquipment.h"
#include "visitor/logs/modLogCodes.h"

class clsAdminDBILog;
class clsAdminResEquipment;
class clsOptionsHVGlobal;

namespace modAdminDBILog {

// Runs the deletions the options switch on; a failing one ends the cull
// (false, the store's lastError says why). Nothing switched on: true.
bool cullLogs(clsAdminDBILog& logs, const clsOptionsHVGlobal& options, const QDateTime& now);
// The company's options of the open company, nullptr when none is loaded.
const clsOptionsHVGlobal* companyOptions();

// The equipment entry of one item in a person log step: the item's tag,
// name and owner as they are now; due the day of the event plus the loan
// period for a company item's check-out, else the day of the event (no
// time of day in either case).
clsAdminLogEquipment buildEquipmentLogEntry(const clsAdminResEquipment& item, LogAction action, const QDate& today,
                                            const QString& comments = QString());

} // namespace modAdminDBILog
