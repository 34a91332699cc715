#pragma once
// The visitor desk's check-in and check-out, from the cardholder presented
// to the one person log entry of each attempt. The desk's main window shows
// what happens (it is the flow's View); the flow decides: which command the
// desk offers first for the cardholder's state, what the workstation's
// timeout action does, whether the user may check in or out here, the
// admission checks and alerts of an attempt, and when its outcome is
// written.
//
// Every attempt writes exactly one person log entry, as soon as its outcome
// is decided: a refused check-in before its notice is shown, an alert
// cancelled before the notice that the action stopped. An attempt whose
// alerts still wait when the desk closes, logs out or changes company is
// written then, as not acknowledged; nothing is left unwritten behind a
// notice.
#include "visitor/checkin/clsCheckInOut.h"

#include <QHash>
#include <QSet>
#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>

class QTimer;
class jHVMessenger;

class clsCheckInOutFlow : public QObject {
    Q_OBJECT
public:
    // What the flow asks of the window that shows it.
    class View {
    public:
        virtual ~View() = default;
        // The cardholder group the desk works with (none: nothing is done)
        // and the desk's location (0: none assigned).
        virtual CardholderGroupPtr flowGroup() const = 0;
        virtual int32_t flowLocationID() const = 0;
        // On the Records tab the record browsed is the one checked in or
        // out, as the group's records now stand (read again first).
        virtual bool flowChecksRecordBrowsed() const = 0;
        virtual QString flowRecordBrowsedID() = 0;
        // The receptionist's remark for the log entry.
        virtual QString flowComments() const = 0;
        // Check Out is offered now (recorded here and allowed to the user).
        virtual bool flowCheckOutOffered() const = 0;
        // The command Enter presses for the cardholder presented: Check Out
        // (true), Check In (false), or neither while the state is unknown.
        virtual void flowShowDefaultCommand(std::optional<bool> checkOut) = 0;
        // An attempt began: what starts another is off until it ends.
        virtual void flowAttemptBegun() = 0;
        // The attempt ended with its outcome's words (empty when it failed
        // outright); the desk is ready for the next card.
        virtual void flowAttemptEnded(const QString& result) = 0;
        // Why a check-out failed outside its alerts, on the status line.
        virtual void flowShowStatus(const QString& text) = 0;
        // The company's server does not answer: the status line says so.
        virtual void flowShowConnectionState() = 0;
        // The timeout action cancels the cardholder presented.
        virtual void flowCancel() = 0;
        // A card swiped while an attempt ran, submitted in its turn.
        virtual void flowSubmitScan(const QString& cardID) = 0;
        // A check-in or check-out wrote the cardholder's record (its
        // auto-update fields): the records are read again before the next use.
        virtual void flowRecordsWritten() = 0;
    };

    // The messages panel of the attempts' alerts and notices is asked for
    // when an attempt first needs it (the window builds it then).
    clsCheckInOutFlow(View& view, std::function<jHVMessenger*()> messenger, QObject* parent);

    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }
    // The one tick after a scan that runs the workstation's timeout action.
    QTimer* timeoutTimer() const { return m_timeout; }
    // An attempt runs (from the button press until its outcome is shown).
    bool isBusy() const { return m_stage != Stage::Idle; }
    QString presentedID() const { return m_cardHolderID; }

    // A cardholder of the group found on the scan screen: the command for
    // their state is offered, then the workstation's timeout action runs
    // (at once, or after its delay).
    void present(const QString& cardHolderID);
    void clearPresented();
    // A card swiped while an attempt runs waits its turn.
    void queueScan(const QString& cardID) { m_queuedScans.append(cardID); }

    void checkIn() { run(true); }
    void checkOut() { run(false); }
    // The timeout action stops waiting (the receptionist acts, or cancels).
    void stopTimeout();
    // An attempt still waiting (for its alerts or its notice) ends now; one
    // whose alerts were not all acknowledged is written as refused.
    void finishWaiting();
    // Whether the cardholder is in (1) or out (0) as the log says, or as
    // this desk last knew it while the log cannot be read; none when neither
    // is known.
    std::optional<int32_t> stateOf(int32_t cardSourceID, const QString& cardHolderID)
    {
        return cardholderState(cardSourceID, cardHolderID);
    }
    // Everybody was checked out by the company: the states this desk
    // remembers are stale.
    void forgetStates() { m_knownStates.clear(); }

    // The company's check-in for this desk: its location, the logged-in
    // user, the workstation's check-out recording and the clock.
    clsCheckInOut desk() const;

private:
    enum class Stage { Idle, Running, WaitingAlerts, WaitingNotice };
    void run(bool checkIn);
    void timeoutTick();
    bool mayRun(bool checkIn) const;
    // The cardholder presented is still in the group's table (read again);
    // otherwise the user is told and the attempt dropped.
    bool cardholderStillListed();
    // Writes the attempt's log entry and says how it ended; *logged false
    // when the entry could not be written (the attempt is not done).
    QString record(bool alertsAcknowledged, bool* logged = nullptr);
    // Writes the refused attempt, whose notice then waits; false when it
    // could not be written (the attempt has ended).
    bool writeRefusal();
    void alertsFinished(bool acknowledged);
    void noticeFinished();
    void end(const QString& result);
    // The cardholder's state as the log says, or as this desk last knew it
    // while the log cannot be read; none when neither is known.
    std::optional<int32_t> cardholderState(int32_t cardSourceID, const QString& cardHolderID);
    static QString stateKey(int32_t cardSourceID, const QString& cardHolderID);
    // The cardholder's state is not known after a commit the server
    // stopped answering: it is read from the log every kRereadMs until the
    // log answers.
    void rereadWhenAnswered(int32_t cardSourceID, const QString& cardHolderID);
    void rereadUnsureStates();
    static constexpr int kRereadMs = 1000;

    // The messages panel, asked for and wired the first time.
    jHVMessenger* messenger();

    View& m_view;
    std::function<jHVMessenger*()> m_makeMessenger;
    jHVMessenger* m_messenger = nullptr;
    QSet<jHVMessenger*> m_wired;
    QTimer* m_timeout;
    std::function<QDateTime()> m_clock;
    Stage m_stage = Stage::Idle;
    QString m_cardHolderID;
    // Enter's command for the cardholder presented: Check Out (true),
    // Check In (false), neither (unknown state).
    std::optional<bool> m_defaultCheckOut;
    // The attempt under way: its group, what it prepared, the remark and,
    // once written, its outcome's words.
    CardholderGroupPtr m_group;
    clsCheckInOut::Attempt m_attempt;
    QString m_comments;
    QString m_result;
    QStringList m_queuedScans;
    // The states (1 in, 0 out) this desk read or wrote, by group and card
    // ID, for the time the log cannot be read.
    QHash<QString, int32_t> m_knownStates;
    // The states to read again, by the same key: group and card ID.
    QHash<QString, std::pair<int32_t, QString>> m_unsureStates;
    QTimer* m_reread = nullptr;
};
