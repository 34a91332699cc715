#include "visitor/logs/modAdminDBILog.h"

#include "visitor/rules/clsAdminResEquipment.h"

#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/settings/clsOptionsHVGlobal.h"

namespace modAdminDBILog {

bool cullLogs(clsAdminDBILog& logs, const clsOptionsHVGlobal& options, const QDateTime& now)
{
    if (options.getCullLogsByAge() && !logs.deleteLogEntriesBefore(now.addDays(-options.getCullLogsMaxAge())))
        return false;
    return !options.getCullLogsByTotalEntries() || logs.deleteLogEntriesBeyond(options.getCullLogsMaxEntries());
}

const clsOptionsHVGlobal* companyOptions()
{
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    return global ? dynamic_cast<const clsOptionsHVGlobal*>(global->getMember(clsAdminPrdGlobal::OptionsHVGlobal).get())
                  : nullptr;
}

clsAdminLogEquipment buildEquipmentLogEntry(const clsAdminResEquipment& item, LogAction action, const QDate& today,
                                            const QString& comments)
{
    clsAdminLogEquipment entry;
    entry.equipmentID = item.id;
    entry.assetID = item.assetID;
    entry.name = item.name;
    entry.owner = item.owner;
    entry.comments = comments;
    entry.internal = item.isInternal;
    const bool loan = action == LogAction::CheckOutEquipment && item.isInternal;
    entry.dueDate = QDateTime(loan ? today.addDays(item.loanPeriod) : today, QTime(0, 0));
    return entry;
}

} // namespace modAdminDBILog
