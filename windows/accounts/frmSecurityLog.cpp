/*
 * Shows the company's security log as a read-only table of date, user, workstation and event.
 * initializeUI reads at most kShownEntries entries, replaces all rows and turns each entry's event
 * into text with eventText. Rows appear in the order in which the log returns the entries; nothing
 * is sorted here.
 */
#include "windows/accounts/frmSecurityLog.h"
#include "core/helpers/modLocale.h"

#include "shell/help/modHelp.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/accounts/modVisitorWindows.h"
#include "visitor/store/modVisitorStores.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The meaning of entry.comments depends on the event: for a cleared lock-out it is put in as the
// name of who cleared it, for a lock it is read as the time the lock ends. The other events do not
// use it.
QString eventText(const clsAdminDBILog::SecurityEntry& entry)
{
    switch (entry.event) {
    case clsAdminDBILog::SecurityEvent::FailedLogon:
        return modL10::getLocalizedString(QStringLiteral("Failed log-on"));
    case clsAdminDBILog::SecurityEvent::LockedLogon:
        return modL10::getLocalizedString(QStringLiteral("Log-on refused: the account is locked"));
    case clsAdminDBILog::SecurityEvent::LockoutCleared:
        return modL10::getLocalizedString(QStringLiteral("Lock-out cleared by {%s}"), {entry.comments});
    case clsAdminDBILog::SecurityEvent::Locked:
        // The end time is kept as ISO text and shown in this workstation's time zone: one ending
        // in 14:30:00Z reads 15:30 where the clock is one hour ahead of UTC.
        return modL10::getLocalizedString(
            QStringLiteral("Locked at this workstation until {%s}"),
            {modLocale::shortDateTime(QLocale(), QDateTime::fromString(entry.comments, Qt::ISODate).toLocalTime())});
    }
    // An event value with no case above shows as its plain number, so its row still appears in the
    // list.
    return QString::number(static_cast<int32_t>(entry.event));
}

} // namespace

frmSecurityLog::frmSecurityLog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSecurityLog"));
    setWindowTitle(QStringLiteral("Security Log"));
    // The column captions are translated before they go in, because the grid is then excluded from
    // the translation of the form at the end of the constructor.
    msgSecurityLog = modVisitorWindows::makeListGrid(
        this, "msgSecurityLog",
        {modCaptionsCommon::getCaptionDate(), modCaptionsCommon::getCaptionUserName(),
         modL10::getLocalizedString(QStringLiteral("Workstation")), modL10::getLocalizedString(QStringLiteral("Event"))});
    // Names as typed and workstation names are data.
    modL10::setDoNotTranslate(msgSecurityLog);
    msgSecurityLog->setMinimumSize(560, 260);
    clsDialogButtons dialogButtons(this);
    dialogButtons.plainButtons().windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdClose->setDefault(true);
    cmdHelp = dialogButtons.help();
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this, [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgSecurityLog, 1);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

bool frmSecurityLog::initializeUI()
{
    const auto log = modVisitorStores::logs();
    // No log and a failed read both give an empty optional. A log without entries does not: it
    // leads to an empty table and true.
    const auto entries = log ? log->getSecurityLog(kShownEntries) : std::nullopt;
    if (!entries) {
        // The log's own reason comes first; the general text serves when there is no log or when
        // it gives no reason.
        modVisitorWindows::showError(log && !log->lastError().isEmpty()
                                         ? log->lastError()
                                         : modL10::getLocalizedString(QStringLiteral("No company file is open.")));
        return false;
    }
    // Removes the rows of an earlier call, so calling this again refreshes the table instead of
    // adding to it.
    msgSecurityLog->setRowCount(0);
    const QLocale locale;
    for (const auto& entry : *entries) {
        // The current row count is the index after the last row, so each entry is added at the
        // bottom: the first goes to row 0, the next to row 1.
        const int row = msgSecurityLog->rowCount();
        msgSecurityLog->insertRow(row);
        // A typed name that matched no account is not shown (an earlier
        // version kept it as typed, a password typed into the name box
        // included).
        const QString name = entry.userID > 0 ? entry.userName : modL10::getLocalizedString(QStringLiteral("(unknown)"));
        // Dates with the year in four digits, as everywhere else.
        const QStringList cells{modLocale::shortDateTime(locale, entry.dateOfEvent), name,
                                entry.workstation, eventText(entry)};
        // The cells stand in the order of the column captions set in the constructor. The table
        // takes ownership of the items.
        for (int c = 0; c < cells.size(); ++c)
            msgSecurityLog->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
    // After the loop, so that the widths fit all the rows.
    msgSecurityLog->resizeColumnsToContents();
    return true;
}
