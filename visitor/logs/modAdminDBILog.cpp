#include "visitor/logs/modAdminDBILog.h"

#include "shell/databases/clsAdminAccUser.h"
#include "visitor/rules/clsAdminResEquipment.h"

#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "shell/preferences/clsReportFields.h"
#include "visitor/logs/modLogColumnsTable.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/store/modVisitorStores.h"

namespace modAdminDBILog {

bool cullLogs(clsAdminDBILog& logs, const clsOptionsHVGlobal& options, const QDateTime& now)
{
    // Each limit is applied on its own: a clean-up by age that fails still
    // leaves the limit on the number of entries to be applied.
    bool done = true;
    if (options.getCullLogsByAge())
        done = logs.deleteLogEntriesBasedOnMaximumAge(options.getCullLogsMaxAge(), now.date()) && done;
    if (options.getCullLogsByTotalEntries())
        done = logs.deleteLogEntriesBeyond(options.getCullLogsMaxEntries()) && done;
    return done;
}

QString getLogCaption() { return modL10::getLocalizedString(QStringLiteral("Log")); }

QString getLogActionName(int32_t action)
{
    constexpr int32_t count = static_cast<int32_t>(std::size(modLogColumnsTable::kActionNames));
    if (action < 0 || action >= count)
        return QString();
    return modL10::getLocalizedString(QString::fromLatin1(modLogColumnsTable::kActionNames[action]));
}

QList<int32_t> getLogActions(int32_t logType, bool idCardProgram)
{
    QList<int32_t> out;
    for (int32_t code = logType == 1 ? 9 : 0; code <= 11; ++code)
        if (!idCardProgram || code <= 3 || code == 11)
            out.append(code);
    return out;
}

QString getLogColumnName(int32_t column)
{
    for (const auto& c : modLogColumnsTable::kColumns)
        if (c.number == column)
            return QString::fromLatin1(c.table) + u'.' + QString::fromLatin1(c.column);
    return QString();
}

QString getLogColumnCaption(int32_t column, const QStringList& reportFieldNames)
{
    if (column >= modLogColumnsTable::kFirstReportField && column < modLogColumnsTable::kFirstReportField + 8)
        return reportFieldNames.value(column - modLogColumnsTable::kFirstReportField).trimmed();
    for (const auto& c : modLogColumnsTable::kColumns)
        if (c.number == column)
            return *c.caption ? modL10::getLocalizedString(QString::fromLatin1(c.caption)) : QString();
    return QString();
}

QList<int32_t> getAllColumnsUsedList(int32_t logType, const QStringList& reportFieldNames)
{
    QList<int32_t> candidates;
    if (logType == 1)
        candidates = {19, 20, 21, 22, 23};
    else
        candidates = {0};
    for (int32_t c = 1; c <= 18; ++c)
        candidates.append(c);
    QList<int32_t> out;
    for (int32_t c : candidates)
        if (!getLogColumnCaption(c, reportFieldNames).isEmpty())
            out.append(c);
    return out;
}

QStringList companyReportFieldNames()
{
    QStringList names(8, QString());
    const auto global = modApp::getPrdGlobal();
    const auto fields = global ? global->getReportFields() : nullptr;
    if (fields)
        for (int i = 0; i < 8; ++i)
            names[i] = fields->getField(i + 1);
    return names;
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
