#pragma once
// Deleting old log entries as the company's visitor options ask: by age,
// then by number. Open check-ins and loans, and what refers to them, stay.
#include <QDateTime>

class clsAdminDBILog;
class clsOptionsHVGlobal;

namespace modAdminDBILog {

// Runs the deletions the options switch on; a failing one ends the cull
// (false, the store's lastError says why). Nothing switched on: true.
bool cullLogs(clsAdminDBILog& logs, const clsOptionsHVGlobal& options, const QDateTime& now);
// The company's options of the open company, nullptr when none is loaded.
const clsOptionsHVGlobal* companyOptions();

} // namespace modAdminDBILog
