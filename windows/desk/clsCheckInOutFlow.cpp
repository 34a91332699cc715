#include "windows/desk/clsCheckInOutFlow.h"

#include "shell/databases/clsAdminAccUser.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "data/session/infZDORecordset.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/logs/modLogCodes.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/desk/modDeskOptions.h"
#include "windows/desk/modDeskTexts.h"

#include <QTimer>

namespace {

constexpr int32_t kCheckInAction = 4;
constexpr int32_t kCheckOutAction = 5;

} // namespace

clsCheckInOutFlow::clsCheckInOutFlow(View& view, std::function<jHVMessenger*()> messenger, QObject* parent)
    : QObject(parent), m_view(view), m_makeMessenger(std::move(messenger))
{
    m_timeout = new QTimer(parent);
    m_timeout->setObjectName(QStringLiteral("tmrAutoCheckInOut"));
    m_timeout->setSingleShot(true);
    connect(m_timeout, &QTimer::timeout, this, &clsCheckInOutFlow::timeoutTick);
    m_reread = new QTimer(this);
    m_reread->setInterval(kRereadMs);
    connect(m_reread, &QTimer::timeout, this, &clsCheckInOutFlow::rereadUnsureStates);
}

jHVMessenger* clsCheckInOutFlow::messenger()
{
    // An attempt's messages show on the panel the view gives as it begins
    // (the one of the tab it was asked from) and stay there until it ends.
    // Each panel is wired before the first thing shown on it, and only
    // what the attempt showed on its own panel finishes it (another run
    // on a shared panel is its own owner's).
    if (!m_messenger) {
        m_messenger = m_makeMessenger();
        if (!m_wired.contains(m_messenger)) {
            m_wired.insert(m_messenger);
            jHVMessenger* panel = m_messenger;
            connect(panel, &jHVMessenger::alertsFinished, this, [this, panel](bool acknowledged) {
                if (panel == m_messenger)
                    alertsFinished(acknowledged);
            });
            connect(panel, &jHVMessenger::noticeFinished, this, [this, panel] {
                if (panel == m_messenger)
                    noticeFinished();
            });
            connect(panel, &QObject::destroyed, this, [this, panel] {
                m_wired.remove(panel);
                if (panel == m_messenger)
                    m_messenger = nullptr;
            });
        }
    }
    return m_messenger;
}

void clsCheckInOutFlow::rereadWhenAnswered(int32_t cardSourceID, const QString& cardHolderID)
{
    const QString key = stateKey(cardSourceID, cardHolderID);
    m_knownStates.remove(key);
    m_unsureStates.insert(key, {cardSourceID, cardHolderID});
    m_reread->start();
}

void clsCheckInOutFlow::rereadUnsureStates()
{
    for (auto it = m_unsureStates.begin(); it != m_unsureStates.end();) {
        const auto state = desk().getCardHolderStatus(it->first, it->second);
        // The log still does not answer: asked again at the next tick.
        if (!state) {
            ++it;
            continue;
        }
        m_knownStates.insert(it.key(), *state);
        const CardholderGroupPtr group = m_view.flowGroup();
        // The cardholder still presented is offered the command for the
        // state the log now gives.
        if (!isBusy() && group && group->getID() == it->first && m_cardHolderID == it->second) {
            m_defaultCheckOut = *state == 1 && m_view.flowCheckOutOffered();
            m_view.flowShowDefaultCommand(m_defaultCheckOut);
        }
        it = m_unsureStates.erase(it);
    }
    if (m_unsureStates.isEmpty())
        m_reread->stop();
}

clsCheckInOut clsCheckInOutFlow::desk() const
{
    clsCheckInOut desk;
    desk.setLocationID(m_view.flowLocationID());
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    desk.setUserID(user ? user->getUserID() : 0);
    const auto options = modDeskOptions::hvLocal();
    desk.setEnableCheckOut(!options || options->getEnableCheckOut());
    if (m_clock)
        desk.setClock(m_clock);
    return desk;
}

QString clsCheckInOutFlow::stateKey(int32_t cardSourceID, const QString& cardHolderID)
{
    return QString::number(cardSourceID) + QLatin1Char('\n') + cardHolderID;
}

std::optional<int32_t> clsCheckInOutFlow::cardholderState(int32_t cardSourceID, const QString& cardHolderID)
{
    const QString key = stateKey(cardSourceID, cardHolderID);
    if (const auto state = desk().getCardHolderStatus(cardSourceID, cardHolderID)) {
        m_knownStates.insert(key, *state);
        return state;
    }
    // The log cannot be read (the company's server does not answer): what
    // this desk last read or wrote stands; a state it never knew is not
    // guessed.
    const auto known = m_knownStates.constFind(key);
    if (known != m_knownStates.constEnd())
        return *known;
    return std::nullopt;
}

void clsCheckInOutFlow::present(const QString& cardHolderID)
{
    m_cardHolderID = cardHolderID;
    const CardholderGroupPtr group = m_view.flowGroup();
    const std::optional<int32_t> state = group ? cardholderState(group->getID(), cardHolderID) : std::nullopt;
    // Out for who is in, where this desk offers check-outs.
    if (state)
        m_defaultCheckOut = *state == 1 && m_view.flowCheckOutOffered();
    else
        m_defaultCheckOut.reset();
    m_view.flowShowDefaultCommand(m_defaultCheckOut);

    const auto options = modDeskOptions::hvLocal();
    const int32_t action = options ? options->getTimeoutAction() : 0;
    const int32_t delay = options ? options->getAutoCheckInOutDelay() : 0;
    if (action == 0)
        return;
    if (delay > 0) {
        m_timeout->start(delay);
    } else if (action == 1) {
        // The desk's own command for the state; an unknown state waits for
        // the receptionist.
        if (m_defaultCheckOut)
            run(!*m_defaultCheckOut);
    } else {
        m_view.flowCancel();
    }
}

void clsCheckInOutFlow::clearPresented()
{
    m_cardHolderID.clear();
    m_defaultCheckOut.reset();
}

void clsCheckInOutFlow::stopTimeout() { m_timeout->stop(); }

void clsCheckInOutFlow::timeoutTick()
{
    m_timeout->stop();
    // The receptionist finished or cancelled meanwhile.
    if (isBusy() || m_cardHolderID.isEmpty())
        return;
    const auto options = modDeskOptions::hvLocal();
    if (options && options->getTimeoutAction() == 1) {
        if (m_defaultCheckOut)
            run(!*m_defaultCheckOut);
    } else {
        m_view.flowCancel();
    }
}

bool clsCheckInOutFlow::mayRun(bool checkIn) const
{
    if (isBusy() || !m_view.flowGroup() || m_cardHolderID.isEmpty())
        return false;
    if (!modCompanyRights::isAllowed(checkIn ? modCompanyRights::Right::CheckIn : modCompanyRights::Right::CheckOut)) {
        // Refused outright while the server does not answer: the rules
        // that decide cannot be read, and a visit the log does not hold
        // would let the person in unrecorded.
        modDeskTexts::showNotPermitted();
        m_view.flowShowConnectionState();
        return false;
    }
    if (m_view.flowLocationID() <= 0) {
        modDeskTexts::showNoLocation();
        return false;
    }
    return true;
}

bool clsCheckInOutFlow::cardholderStillListed()
{
    // The record shown may have been deleted at another workstation since
    // the card was read: the group's table is read again, and a visit of a
    // cardholder it no longer holds is not recorded.
    if (infZDORecordset* rs = m_group ? m_group->getRecordset() : nullptr)
        rs->requeryRecordset();
    if (m_group && m_group->findCardholder(m_cardHolderID))
        return true;
    const QString problem = m_group ? m_group->describeSourceProblem() : QString();
    if (problem.isEmpty())
        modCLShare::showMessage(
            modL10::getLocalizedString(
                QStringLiteral("The record of cardholder {%s} no longer exists: it was deleted at another workstation. Nothing was changed."),
                {m_cardHolderID}),
            mb::OKOnly | mb::Exclamation, QString(), false);
    else
        modCLShare::showMessage(problem, mb::OKOnly | mb::Exclamation, modMSGDB::getCaptionConnectionError(), false);
    m_view.flowCancel();
    return false;
}

void clsCheckInOutFlow::run(bool checkIn)
{
    m_timeout->stop();
    if (!isBusy() && m_view.flowChecksRecordBrowsed())
        m_cardHolderID = m_view.flowRecordBrowsedID();
    if (!mayRun(checkIn))
        return;
    m_group = m_view.flowGroup();
    if (!cardholderStillListed())
        return;
    m_comments = m_view.flowComments();
    m_result.clear();
    m_messenger = nullptr;
    m_stage = Stage::Running;
    m_view.flowAttemptBegun();
    try {
        clsCheckInOut checks = desk();
        m_attempt = checkIn ? checks.prepareCheckIn(*m_group, m_cardHolderID)
                            : checks.prepareCheckOut(*m_group, m_cardHolderID);
        if (m_attempt.granted && !m_attempt.alerts.isEmpty()) {
            // Alerts that all go out by mail finish at once, inside showAlerts.
            m_stage = Stage::WaitingAlerts;
            messenger()->showAlerts(m_attempt.alerts);
            return;
        }
        if (!m_attempt.granted && checkIn) {
            // The refusal is written first, then explained until acknowledged.
            if (!writeRefusal())
                return;
            using Denial = clsCheckInOut::Denial;
            if (m_attempt.denial == Denial::Personal)
                messenger()->showAccessDeniedMessage(1, m_attempt.ruleName);
            else if (m_attempt.denial == Denial::Group || m_attempt.denial == Denial::NoRule)
                messenger()->showAccessDeniedMessage(0, m_attempt.ruleName);
            else
                messenger()->showAccessDeniedText(m_attempt.refusal);
            return;
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(checkIn ? QStringLiteral("frmHalvern.cmdCheckIn_Click")
                                         : QStringLiteral("frmHalvern.cmdCheckOut_Click"),
                                 &e);
        end(QString());
        return;
    }
    end(record(false));
}

QString clsCheckInOutFlow::record(bool alertsAcknowledged, bool* logged)
{
    if (logged)
        *logged = false;
    if (!m_group)
        return QString();
    const bool checkIn = m_attempt.checkIn;
    QString result;
    try {
        const clsCheckInOut::Result r = desk().finish(*m_group, m_cardHolderID, m_attempt, alertsAcknowledged, m_comments);
        switch (r.outcome) {
        case clsCheckInOut::Outcome::Granted: {
            result = checkIn ? modDeskTexts::accessGranted() : modDeskTexts::checkOutSuccessful();
            if (!r.autoUpdateError.isEmpty())
                modCaptionsCommon::showDataErrorText(r.autoUpdateError);
            else if (m_group->getRecordset())
                m_view.flowRecordsWritten();
            // What this desk now knows of the cardholder (a check-in that
            // records no check-outs marks nobody in).
            const QString key = stateKey(m_group->getID(), m_cardHolderID);
            if (r.action == static_cast<int32_t>(LogAction::CheckIn)
                || r.action == static_cast<int32_t>(LogAction::CheckInRepeated))
                m_knownStates.insert(key, 1);
            else if (r.action == static_cast<int32_t>(LogAction::CheckOut))
                m_knownStates.insert(key, 0);
            messenger()->showActionCompletedMessage(checkIn ? kCheckInAction : kCheckOutAction);
            break;
        }
        case clsCheckInOut::Outcome::Refused:
            result = checkIn ? modDeskTexts::accessDenied() : modDeskTexts::checkOutFailed();
            // Why a check-out failed without alerts (they could not be read).
            if (!checkIn && !m_attempt.granted && !m_attempt.refusal.isEmpty())
                m_view.flowShowStatus(m_attempt.refusal);
            break;
        case clsCheckInOut::Outcome::LogFailed:
            // Not logged means not done: the receptionist sees why.
            modCaptionsCommon::showDataErrorText(r.error);
            // Unless the server stopped answering its commit: the entry may
            // have been kept (the text says so), what this desk knew of the
            // cardholder no longer stands, and the state is read again from
            // the log once the server answers.
            if (r.mayHaveBeenRecorded) {
                rereadWhenAnswered(m_group->getID(), m_cardHolderID);
                return QString();
            }
            return checkIn ? modDeskTexts::checkInNotDone() : modDeskTexts::checkOutFailed();
        }
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("frmHalvern.logScanPersonEvent()"), &e);
        return QString();
    }
    if (logged)
        *logged = true;
    return result;
}

void clsCheckInOutFlow::alertsFinished(bool acknowledged)
{
    if (m_stage != Stage::WaitingAlerts)
        return;
    if (acknowledged) {
        end(record(true));
        return;
    }
    // Not every alert acknowledged: the refusal is written, then the
    // notice that the action stopped waits for the receptionist.
    if (writeRefusal())
        messenger()->showActionTerminatedMessage(m_attempt.checkIn ? kCheckInAction : kCheckOutAction);
}

bool clsCheckInOutFlow::writeRefusal()
{
    bool logged = false;
    m_result = record(false, &logged);
    if (!logged) {
        end(m_result);
        return false;
    }
    m_stage = Stage::WaitingNotice;
    return true;
}

void clsCheckInOutFlow::noticeFinished()
{
    if (m_stage == Stage::WaitingNotice)
        end(m_result);
}

void clsCheckInOutFlow::finishWaiting()
{
    if (m_stage == Stage::WaitingAlerts)
        m_result = record(false);
    if (m_stage != Stage::WaitingAlerts && m_stage != Stage::WaitingNotice)
        return;
    messenger()->clearMessage();
    end(m_result);
}

void clsCheckInOutFlow::end(const QString& outcome)
{
    // (The outcome may be m_result itself, emptied below.)
    const QString result = outcome;
    m_stage = Stage::Idle;
    m_attempt = {};
    m_group.reset();
    m_comments.clear();
    m_result.clear();
    clearPresented();
    m_view.flowAttemptEnded(result);
    if (!m_queuedScans.isEmpty())
        QTimer::singleShot(0, this, [this] {
            if (isBusy() || m_queuedScans.isEmpty())
                return;
            m_view.flowSubmitScan(m_queuedScans.takeFirst());
        });
}
