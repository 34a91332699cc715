// The visitor window's Check In/Out: the card ID typed or scanned into the
// scan box finds its group and cardholder, and the check-in flow
// (clsCheckInOutFlow) then checks the cardholder in or out; the window
// shows what the flow decides. The timed check-out of everybody still in.
#include "windows/desk/frmHalvern.h"
#include "windows/scan/jHVScanScreen.h"

#include "visitor/checkin/clsCheckInOut.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/logs/jLogView.h"
#include "windows/desk/modDeskOptions.h"
#include "windows/desk/modDeskTexts.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modMessages.h"
#include "records/editor/jDBEditor.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/company/modFileCompany.h"

#include <iterator>
#include <QLayout>
#include <QStatusBar>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

using modDeskOptions::hvLocal;

void frmHalvern::enableCheckInCommands()
{
    if (!isViewBuilt(PersonInOut))
        return;
    const bool company = modFileCompany::isCompanyLoaded();
    const bool working = company && stkMain->currentWidget() == fraWork;
    const bool haveCardholder = working && !isCheckInBusy() && !m_checkIn->presentedID().isEmpty();
    cmdCheckIn->setEnabled(haveCardholder && modCompanyRights::isOffered(modCompanyRights::Right::CheckIn));
    const auto options = hvLocal();
    const bool checkOut = !options || options->getEnableCheckOut();
    // A desk that records no check-outs offers no Check Out at all.
    cmdCheckOut->setVisible(checkOut);
    cmdCheckOut->setEnabled(haveCardholder && checkOut && modCompanyRights::isOffered(modCompanyRights::Right::CheckOut));
    cmdCancelCheckIn->setEnabled(working && !isCheckInBusy());
    // Scans go on arriving while an attempt waits; they are queued.
    txtScan->setEnabled(working);
}

void frmHalvern::applyScanScreenOptions()
{
    if (!isViewBuilt(PersonInOut))
        return;
    if (const auto options = hvLocal()) {
        jHVScanScreen1->setScanTimerInterval(options->getAutoSubmitDelay());
        jHVScanScreen1->setIsPasswordField(options->getMaskScanInput());
    }
    jHVScanScreen1->refreshScanScreen();
}

void frmHalvern::showScanMessage(const QString& text)
{
    ensureView(PersonInOut);
    jHVScanScreen1->setScanMessage(text);
}

void frmHalvern::showScanScreen()
{
    if (!isViewBuilt(PersonInOut))
        return;
    fraCheckInRecord->hide();
    fraCheckInOutButtons->hide();
    jHVScanScreen1->show();
}

void frmHalvern::prepareCheckInRecords()
{
    ensureView(PersonInOut);
    if (!edtCheckIn) {
        edtCheckIn = new jDBEditor(fraCheckInRecord);
        edtCheckIn->setObjectName(QStringLiteral("edtCheckIn"));
        // The form alone: the record found, whatever view the Records tab
        // shows.
        edtCheckIn->setRecordViewMode(0);
        // The page keeps the margins: the record's frame stands level with
        // the Comments box below it and takes the editor's own margins too.
        edtCheckIn->layout()->setContentsMargins(0, 0, 0, 0);
        modL10::localizeControls({edtCheckIn});
        fraCheckInRecord->layout()->addWidget(edtCheckIn);
    }
    if (m_checkInGroupID != m_group->getID()) {
        bindGroupRecords(edtCheckIn, true);
        // A group without records shows its badge design instead.
        edtCheckIn->setDocument(m_group->getDocument());
    }
}

void frmHalvern::showCheckInPanel(const QString& cardID)
{
    edtCheckIn->findMatchingRecord(m_group->getIDField(), cardID, true);
    edtCheckIn->showForCheckIn(true);
    jHVScanScreen1->hide();
    fraCheckInRecord->show();
    fraCheckInOutButtons->show();
}

void frmHalvern::clearCardholder()
{
    m_checkIn->clearPresented();
    showScanScreen();
    // With nobody presented neither command is chosen: none stays bold
    // (and wider) after the visit is recorded or dropped.
    if (cmdCheckIn && cmdCheckOut)
        showChosenCommand(cmdCheckIn, cmdCheckOut, std::nullopt);
    enableCommands();
}

void frmHalvern::refuseScan(const QString& message)
{
    ensureView(PersonInOut);
    showScanMessage(message);
    txtScan->clear();
    if (getSelectedTab() == PersonInOut)
        jHVScanScreen1->setTextFocus();
}

void frmHalvern::restoreCarrierCardSource()
{
    const std::optional<int32_t> before = std::exchange(m_groupBeforeCarrierLookup, std::nullopt);
    if (!before || (m_group && m_group->getID() == *before))
        return;
    const int index = cboCardSource->findData(*before);
    if (index < 0)
        return;
    cboCardSource->setCurrentIndex(index);
    cboCardSource_Click();
}

bool frmHalvern::autoSelectCardSource(const QString& cardID)
{
    for (const auto& group : std::as_const(m_autoSelect)) {
        if (!group->doesIDBelongToThisCardSource(cardID))
            continue;
        const int32_t id = group->getID();
        const int index = cboCardSource->findData(id);
        if (index < 0)
            continue;
        if (index != cboCardSource->currentIndex() || !m_group || m_group->getID() != id) {
            cboCardSource->setCurrentIndex(index);
            cboCardSource_Click();
        }
        return m_group && m_group->getID() == id;
    }
    return false;
}

void frmHalvern::txtScan_Submit()
{
    ensureView(PersonInOut);
    const QString id = txtScan->text().trimmed();
    if (isCheckInBusy()) {
        if (!id.isEmpty())
            m_checkIn->queueScan(id);
        txtScan->clear();
        return;
    }
    m_checkIn->stopTimeout();
    clearCardholder();
    showScanMessage(QString());
    if (id.isEmpty()) {
        refuseScan(modL10::getLocalizedString(QStringLiteral("Please enter a card ID.")));
        return;
    }
    // The card ID chooses its group where a group's rule claims it; an ID
    // that is not found gives the group back that was chosen before.
    const int32_t before = cboCardSource->currentIndex();
    const bool chosen = autoSelectCardSource(id);
    if (!m_group) {
        refuseScan(modL10::getLocalizedString(QStringLiteral("Please select a Card Holder Group.")));
        return;
    }
    if (!m_group->isLinked()) {
        // Which database is missing, not that the card is unknown.
        modCLShare::showMessage(m_group->describeSourceProblem(), mb::OKOnly | mb::Exclamation,
                                modMSGDB::getCaptionConnectionError(), false);
        txtScan->clear();
        return;
    }
    if (m_recordsEdited && m_group->getRecordset()) {
        m_group->getRecordset()->requeryRecordset();
        m_recordsEdited = false;
    }
    // Before the card is looked up: reading the group's table for the
    // check-in panel brings the group's session up to date.
    prepareCheckInRecords();
    if (!m_group->findCardholder(id)) {
        const QString problem = m_group->describeSourceProblem();
        if (!problem.isEmpty()) {
            modCLShare::showMessage(problem, mb::OKOnly | mb::Exclamation, modMSGDB::getCaptionConnectionError(), false);
            txtScan->clear();
            return;
        }
        if (chosen && before >= 0 && before != cboCardSource->currentIndex()) {
            cboCardSource->setCurrentIndex(before);
            cboCardSource_Click();
        }
        refuseScan(modL10::getLocalizedString(QStringLiteral("Not a valid Cardholder ID.")));
        return;
    }
    showCheckInPanel(id);
    // The flow offers the command for the cardholder's state and runs the
    // workstation's timeout action.
    m_checkIn->present(id);
    enableCommands();
    // The card box has given way to the panel: with no command chosen the
    // remark takes the keys.
    if (getSelectedTab() == PersonInOut && !isCheckInBusy()) {
        const QWidget* focus = focusWidget();
        if (!focus || !focus->isVisible() || !fraCheckInOutButtons->isAncestorOf(focus))
            txtComments->setFocus();
    }
}

// --- the check-in flow's view --------------------------------------------

bool frmHalvern::flowChecksRecordBrowsed() const { return getSelectedTab() == PersonRecords; }

QString frmHalvern::flowRecordBrowsedID()
{
    const QString id = currentRecordCardholderID();
    if (m_recordsEdited && m_group && m_group->getRecordset()) {
        m_group->getRecordset()->requeryRecordset();
        m_recordsEdited = false;
    }
    return id;
}

QString frmHalvern::flowComments() const { return txtComments ? txtComments->text() : QString(); }

bool frmHalvern::flowCheckOutOffered() const
{
    const auto options = hvLocal();
    return (!options || options->getEnableCheckOut()) && modCompanyRights::isOffered(modCompanyRights::Right::CheckOut);
}

void frmHalvern::showChosenCommand(QPushButton* checkIn, QPushButton* checkOut, std::optional<bool> out)
{
    for (QPushButton* b : {checkIn, checkOut}) {
        const bool chosen = out && *out == (b == checkOut);
        b->setDefault(chosen);
        QFont font = b->font();
        font.setBold(chosen);
        b->setFont(font);
    }
}

void frmHalvern::flowShowDefaultCommand(std::optional<bool> checkOut)
{
    // Enter presses the command the flow chose, shown in bold, which takes
    // the focus; while the cardholder's state is unknown neither is chosen.
    ensureView(PersonInOut);
    showChosenCommand(cmdCheckIn, cmdCheckOut, checkOut);
    enableCommands();
    QPushButton* chosen = !checkOut ? nullptr : *checkOut ? cmdCheckOut : cmdCheckIn;
    if (chosen && chosen->isEnabled() && getSelectedTab() == PersonInOut)
        chosen->setFocus();
}

void frmHalvern::flowAttemptBegun()
{
    m_focusBeforeAttempt = focusWidget();
    // The last outcome is not this one's.
    showStatusNotice(QString());
    enableCommands();
}

void frmHalvern::flowAttemptEnded(const QString& result)
{
    ensureView(PersonInOut);
    txtComments->clear();
    txtScan->clear();
    clearCardholder();
    showScanMessage(result);
    // From the Records tab the result shows in the status bar.
    if (getSelectedTab() == PersonRecords && !result.isEmpty())
        showStatusNotice(result);
    enableCommands();
    // The control disabled while the attempt ran (on the Records tab the
    // group selector, say) had given the focus to the next one, the Close
    // Company button, whose Space then closed the company: the keys go back
    // where they were when the attempt began.
    const QPointer<QWidget> before = std::exchange(m_focusBeforeAttempt, nullptr);
    if (getSelectedTab() == PersonInOut)
        txtScan->setFocus();
    else if (before && before->window() == this && before->isVisible() && before->isEnabled())
        before->setFocus(Qt::OtherFocusReason);
}

void frmHalvern::flowShowStatus(const QString& text) { showStatusNotice(text); }

void frmHalvern::flowSubmitScan(const QString& cardID)
{
    ensureView(PersonInOut);
    txtScan->setText(cardID);
    txtScan_Submit();
}

// --- the commands and the timed check-out ---------------------------------

void frmHalvern::cmdCheckIn_Click() { m_checkIn->checkIn(); }

void frmHalvern::cmdCheckOut_Click() { m_checkIn->checkOut(); }

void frmHalvern::cmdCancelCheckIn_Click()
{
    m_checkIn->stopTimeout();
    if (isCheckInBusy())
        return;
    ensureView(PersonInOut);
    txtScan->clear();
    txtComments->clear();
    showScanMessage(QString());
    clearCardholder();
    selectTab(PersonInOut);
}

void frmHalvern::tmrAutoCheckOut_Timer()
{
    if (isCheckInBusy() || !modFileCompany::isCompanyLoaded() || m_locationID <= 0)
        return;
    const auto options = hvLocal();
    if (!options || !options->getShowPersonInOut() || !options->getEnableAutoCheckOut() || !options->getEnableCheckOut())
        return;
    m_autoCheckOut.setSchedule(true, options->getAutoCheckOutTime().toDateTime().time());
    if (!m_autoCheckOut.isDue())
        return;
    // The timer acts for the logged-in user and needs the same right as
    // the Check Out button.
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::CheckOut))
        return;
    clsCheckInOut desk = m_checkIn->desk();
    m_checkIn->forgetStates();
    bool ok = true;
    for (int i = 0; i < cboCardSource->count(); ++i) {
        QString error;
        if (desk.checkOutEverybody(cboCardSource->itemData(i).toInt(), error) < 0) {
            ok = false;
            modCaptionsCommon::showDataErrorText(error);
            break;
        }
    }
    if (ok)
        m_autoCheckOut.markDone();
    // The logs on screen show the check-outs.
    for (jLogView* view : {jLogViewPerson, jLogViewEquipment})
        if (view)
            view->reloadShownLog();
}

void frmHalvern::mnuToolsAutoCheckOut_Click()
{
    if (isCheckInBusy() || !m_group)
        return;
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::CheckOut)) {
        modDeskTexts::showNotPermitted();
        return;
    }
    if (m_locationID <= 0) {
        modDeskTexts::showNoLocation();
        return;
    }
    if (!modMessages::confirmAutoCheckOutGroup(m_group->getName(), m_locationName))
        return;
    QString error;
    if (m_checkIn->desk().checkOutEverybody(m_group->getID(), error) < 0)
        modCaptionsCommon::showDataErrorText(error);
    m_checkIn->forgetStates();
    // The logs on screen show the check-outs.
    for (jLogView* view : {jLogViewPerson, jLogViewEquipment})
        if (view)
            view->reloadShownLog();
}
