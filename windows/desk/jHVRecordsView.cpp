#include "windows/desk/jHVRecordsView.h"

#include "records/editor/jDBEditor.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/scan/jIDScanPanel.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

jHVRecordsView::jHVRecordsView()
{
    setObjectName(QStringLiteral("fraRecords"));
    auto* layout = new QVBoxLayout(this);
    cmdLookup = new QPushButton(QStringLiteral("L&ookup..."), this);
    cmdLookup->setObjectName(QStringLiteral("cmdLookup"));
    edtRecords = new jDBEditor(this);
    edtRecords->setObjectName(QStringLiteral("jDBEditor1"));
    // The record commands take keys the desk's Data and Person menus and the
    // Find bar beside them leave free (Edit keeps its own).
    edtRecords->cmdAdd->setText(QStringLiteral("Ne&w"));
    edtRecords->cmdDelete->setText(QStringLiteral("De&lete"));
    edtRecords->cmdPrint->setText(QStringLiteral("Pri&nt"));
    auto* tools = new QHBoxLayout;
    // The record tools: look-up and the ID-document scan.
    auto* fraRecordButtons = new QWidget(this);
    fraRecordButtons->setObjectName(QStringLiteral("fraRecordButtons"));
    auto* recordTools = new QHBoxLayout(fraRecordButtons);
    recordTools->setContentsMargins(0, 0, 0, 0);
    cmdLookup->setParent(fraRecordButtons);
    recordTools->addWidget(cmdLookup);
    jIDScanPanel1 = new jIDScanPanel(edtRecords, fraRecordButtons);
    recordTools->addWidget(jIDScanPanel1);
    tools->addWidget(fraRecordButtons);
    tools->addStretch(1);
    fraCardHolderButtons = new QWidget(this);
    fraCardHolderButtons->setObjectName(QStringLiteral("fraCardHolderButtons"));
    auto* person = new QHBoxLayout(fraCardHolderButtons);
    person->setContentsMargins(0, 0, 0, 0);
    const auto button = [&](QPushButton*& b, const char* name, const char* caption) {
        b = modWindowKit::button(fraCardHolderButtons, name, caption);
        person->addWidget(b);
    };
    // Alt+H is the Help menu's: History takes Y, as the operator window's does.
    button(cmdPersonHistory, "cmdPersonHistory", "Histor&y...");
    // Beside the record commands, the Find bar and the menus only S of
    // "Alerts" is free; no letter of "Access" or "Scan" is, so they take J and M.
    button(cmdPersonalAlerts, "cmdPersonalAlerts", "Alert&s...");
    button(cmdAccessRules, "cmdAccessRules", "Access (&J)...");
    tools->addWidget(fraCardHolderButtons);
    // Check In and Check Out of the record browsed, where the desk allows
    // them from the Records screen (as Person > Check In and Check Out);
    // their keys are not the Find bar's I and U.
    fraRecordsCheckInOut = new QWidget(this);
    fraRecordsCheckInOut->setObjectName(QStringLiteral("fraRecordsCheckInOut"));
    auto* checkInOut = new QHBoxLayout(fraRecordsCheckInOut);
    checkInOut->setContentsMargins(0, 0, 0, 0);
    cmdRecordsCheckIn = new QPushButton(QStringLiteral("&Check In"), fraRecordsCheckInOut);
    cmdRecordsCheckIn->setObjectName(QStringLiteral("cmdRecordsCheckIn"));
    cmdRecordsCheckOut = new QPushButton(QStringLiteral("Chec&k Out"), fraRecordsCheckInOut);
    cmdRecordsCheckOut->setObjectName(QStringLiteral("cmdRecordsCheckOut"));
    checkInOut->addWidget(cmdRecordsCheckIn);
    checkInOut->addWidget(cmdRecordsCheckOut);
    fraRecordsCheckInOut->hide();
    tools->addWidget(fraRecordsCheckInOut);
    layout->addLayout(tools);
    // The tab order follows the row: Lookup, Scan, its settings, then the editor.
    QWidget::setTabOrder(cmdLookup, jIDScanPanel1->cmdScanDocument);
    QWidget::setTabOrder(jIDScanPanel1->cmdScanDocument, jIDScanPanel1->cmdScannerSetup);
    layout->addWidget(edtRecords, 1);
    jHVMessengerRecords = new jHVMessenger(this);
    jHVMessengerRecords->setObjectName(QStringLiteral("jHVMessengerRecords"));
    layout->addWidget(jHVMessengerRecords);
}
