/*
 * Fills the dialog from two places and writes it back to the same two: the location from the
 * settings store, the rest from the workstation's preferences. Either may be missing, in which
 * case the constructor shows defaults and Save refuses. The constructor only reads; cmdSave_Click
 * does the writing, in the order location, weekend, options, and stops at the first step that
 * fails. Cancel goes straight to reject and writes nothing.
 */
#include "desk/frmLocalSettings.h"

#include "desk/logs/jWeekdaySettings.h"
#include "desk/modDeskOptions.h"

#include "platform/runtime/rtDate.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/settings/clsOptionsCalendar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

using modDeskOptions::hvLocal;

// The weekend of this workstation's location; nullptr while no preferences
// are loaded (or their calendar block is of a class not registered).
std::shared_ptr<clsOptionsCalendar> calendar()
{
    // The preferences are asked for at each call instead of being kept, so the constructor and
    // Save each work on the block that is loaded at that moment.
    const auto local = modDeskOptions::prdLocal();
    return local ? std::dynamic_pointer_cast<clsOptionsCalendar>(local->getOptionsCalendar()) : nullptr;
}

// Holds the location ID, apart from the preferences. It is nullptr while there is no registry
// database, so both callers test it before use.
std::shared_ptr<clsRegistryDBIApp> settingsStore()
{
    const auto registry = modApp::getRegistryDB();
    return registry ? registry->getDBIApp() : nullptr;
}

} // namespace

frmLocalSettings::frmLocalSettings(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLocalSettings"));
    setWindowTitle(QStringLiteral("Local Settings"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    cboLocation = new QComboBox(this);
    cboLocation->setObjectName(QStringLiteral("cboLocation"));
    // Location names are the company's own data. The mark is set before localizeForm runs below.
    modL10::setDoNotTranslate(cboLocation);
    form->addRow(QStringLiteral("&Location:"), cboLocation);
    layout->addLayout(form);
    chkEnableCheckOut = new QCheckBox(QStringLiteral("&Record check-outs"), this);
    chkEnableCheckOut->setObjectName(QStringLiteral("chkEnableCheckOut"));
    layout->addWidget(chkEnableCheckOut);
    auto* scanForm = new QFormLayout;
    cboTimeoutAction = new QComboBox(this);
    cboTimeoutAction->setObjectName(QStringLiteral("cboTimeoutAction"));
    // The position in this list is the value that is stored: 0 waits, 1 checks in or out, 2
    // cancels. Adding an entry anywhere but at the end changes the meaning of settings already
    // saved, and the qBound below has to grow with the list.
    cboTimeoutAction->addItems({QStringLiteral("Wait for the receptionist"), QStringLiteral("Check in or out"),
                                QStringLiteral("Cancel")});
    txtAutoCheckInOutDelay = new QSpinBox(this);
    txtAutoCheckInOutDelay->setObjectName(QStringLiteral("txtAutoCheckInOutDelay"));
    // Up to ten minutes. The spin box clamps what it is given, so a stored delay of 700000 shows
    // as 600000 and is saved as that.
    txtAutoCheckInOutDelay->setRange(0, 600000);
    txtAutoCheckInOutDelay->setSingleStep(500);
    scanForm->addRow(QStringLiteral("A&fter a scan:"), cboTimeoutAction);
    scanForm->addRow(QStringLiteral("&Delay (milliseconds):"), txtAutoCheckInOutDelay);
    layout->addLayout(scanForm);
    auto* autoRow = new QHBoxLayout;
    chkAutoCheckOut = new QCheckBox(QStringLiteral("Check everybody out &automatically at"), this);
    chkAutoCheckOut->setObjectName(QStringLiteral("chkAutoCheckOut"));
    txtAutoCheckOutTime = new QTimeEdit(this);
    txtAutoCheckOutTime->setObjectName(QStringLiteral("txtAutoCheckOutTime"));
    txtAutoCheckOutTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    autoRow->addWidget(chkAutoCheckOut);
    autoRow->addWidget(txtAutoCheckOutTime);
    autoRow->addStretch(1);
    layout->addLayout(autoRow);
    auto* fraCalendar = new QGroupBox(QStringLiteral("Calendar Settings"), this);
    fraCalendar->setObjectName(QStringLiteral("fraCalendar"));
    auto* calendarLayout = new QVBoxLayout(fraCalendar);
    jWeekdaySettings1 = new jWeekdaySettings(fraCalendar);
    calendarLayout->addWidget(jWeekdaySettings1);
    layout->addWidget(fraCalendar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);
    connect(cmdSave, &QPushButton::clicked, this, &frmLocalSettings::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(chkAutoCheckOut, &QCheckBox::toggled, txtAutoCheckOutTime, &QWidget::setEnabled);
    modL10::localizeForm(this);

    // With no list of locations the box stays empty, and Save then refuses for want of a choice.
    if (const auto rows = modCompanyQueries::getAllLocations())
        for (const auto& row : *rows)
            cboLocation->addItem(row.name, row.id);
    const auto store = settingsStore();
    // Qt selects the first row by itself when a row is added to an empty box. Setting the index
    // here replaces that: findData gives -1 for an ID that is no longer in the list, so nothing is
    // selected and the user has to choose, instead of the first location being taken unnoticed.
    cboLocation->setCurrentIndex(store ? cboLocation->findData(store->readLocationID()) : -1);
    const auto options = hvLocal();
    chkEnableCheckOut->setChecked(options && options->getEnableCheckOut());
    chkAutoCheckOut->setChecked(options && options->getEnableAutoCheckOut());
    // Only the time of day is used; the date part is dropped. Without preferences the box shows
    // the last second of the day.
    txtAutoCheckOutTime->setTime(options ? options->getAutoCheckOutTime().toDateTime().time() : QTime(23, 59, 59));
    // Needed besides the toggled connection: setting a box to the state it already has sends no
    // signal, so an unchecked box would leave the time editable.
    txtAutoCheckOutTime->setEnabled(chkAutoCheckOut->isChecked());
    // A stored value outside the list is brought to its nearest end: 7 becomes 2 and -1 becomes 0.
    cboTimeoutAction->setCurrentIndex(options ? qBound(0, options->getTimeoutAction(), 2) : 0);
    txtAutoCheckInOutDelay->setValue(options ? options->getAutoCheckInOutDelay() : 0);
    jWeekdaySettings1->initializeUI(calendar().get());
}

void frmLocalSettings::cmdSave_Click()
{
    const auto store = settingsStore();
    const auto options = hvLocal();
    // The order of the tests matters: the location is written by the last one, so only when the
    // store, the options and a selected row are all there. A write that fails ends in the same
    // message, and the dialog stays open.
    if (!store || !options || cboLocation->currentIndex() < 0
        || !store->writeLocationID(cboLocation->currentData().toInt())) {
        modCaptionsCommon::showDataErrorText(
            modL10::getLocalizedString(QStringLiteral("Choose this workstation's location.")));
        return;
    }
    // Comes before the options are set, so a refusal here keeps the dialog open with the options
    // still as they were.
    if (!jWeekdaySettings1->savePreferences(calendar().get()))
        return;
    options->setEnableCheckOut(chkEnableCheckOut->isChecked());
    options->setEnableAutoCheckOut(chkAutoCheckOut->isChecked());
    options->setTimeoutAction(cboTimeoutAction->currentIndex());
    options->setAutoCheckInOutDelay(txtAutoCheckInOutDelay->value());
    // Day zero of an OLE date is 30 December 1899, so with that date the value is the time alone,
    // as a fraction of a day: 18:00 is stored as 0.75.
    options->setAutoCheckOutTime(
        rt::OleDate::fromDateTime(QDateTime(QDate(1899, 12, 30), txtAutoCheckOutTime->time())));
    accept();
}
