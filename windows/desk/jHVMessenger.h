#pragma once
// The message area of the visitor main window: it runs the alerts of a
// check-in or check-out one by one, each waiting for Acknowledge (with its
// clearance code where the alert asks for one, typed in a masked box) or
// Cancel. Waiting is a state of the panel, not a loop: the window learns
// the outcome through alertsFinished.
//
// An alert that asks for e-mail goes to its recipients through the panel's
// mail queue with the company's SMTP settings instead of being shown. One
// that cannot even be queued (e-mail switched off, no server, a bad
// address) is shown on screen with the reason, so it is never taken as
// handled unseen; a mail that fails later is tried again by the queue and
// each failure is reported to the operator through mailProblem.
#include "visitor/mail/clsMailQueue.h"
#include "visitor/rules/clsAdminResAlert.h"

#include <QHash>
#include <QList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class jHVMessenger : public QWidget {
    Q_OBJECT
public:
    explicit jHVMessenger(QWidget* parent = nullptr);

    // Runs the alerts in their order: an e-mail alert is mailed when the run
    // reaches it, any other is shown until answered; finishes at once when
    // nothing is left to show.
    void showAlerts(const QList<AdminResAlertPtr>& alerts);
    clsMailQueue* mailQueue() { return &m_mailQueue; }
    // An alert run or a notice waits for the operator.
    bool isWaiting() const { return m_current >= 0 || m_notice; }
    bool isNoticeWaiting() const { return m_notice; }
    AdminResAlertPtr currentAlert() const;

    // Action codes 0 add, 1 delete, 2 modify, 3 print a record, 4 check
    // in, 5 check out, 6 and 7 check equipment in and out.
    void showActionCompletedMessage(int32_t action);
    void showActionTerminatedMessage(int32_t action);
    // kind 1: a personal access rule; any other kind a group access rule,
    // or no rule at all when the name is empty.
    void showAccessDeniedMessage(int32_t kind, const QString& ruleName);
    // A refusal that names no rule (the rules could not be read).
    void showAccessDeniedText(const QString& text);
    void showCannotCheckOutEquipmentMessage(const QString& assetID);
    // Returns when the notice on show has been acknowledged (at once when
    // none waits); the window stays live meanwhile.
    void waitForNotice();
    // Back to idle at once, ending a notice or an alert run without
    // noticeFinished or alertsFinished.
    void clearMessage();
    // The height the panel takes for a message as the check-in shows them:
    // the header line, a line or so of text beside the warning sign, both
    // answers and the clearance code, in the fonts and captions it has now
    // (the language's, once applied) and with letters of the scripts of
    // every language. Measured while nothing shows; the height the panel
    // has is answered while a message shows.
    int heightForMessages();
    // True only with auto-acknowledge on and a check-in or check-out.
    static bool isAutoAcknowledgeOn(int32_t action);

    QGroupBox* fraMessages = nullptr;
    QLabel* lblAccessStatus = nullptr;
    QLabel* picAlert = nullptr;
    QLabel* lblMessages = nullptr;
    // Why an e-mail alert is on screen instead.
    QLabel* lblMailFailure = nullptr;
    QLabel* lblClearanceCode = nullptr;
    QLineEdit* txtClearanceCode = nullptr;
    QPushButton* cmdAlertAck = nullptr;
    QPushButton* cmdCancel = nullptr;
    // Ends a wait by time: the completed message, and an auto-acknowledge.
    QTimer* tmrPause = nullptr;

    // The four colour schemes of the panel.
    enum class Scheme { Idle, AlertRun, Completed, Notice };
    Scheme scheme() const { return m_scheme; }

signals:
    // True when every alert was acknowledged, false when one was cancelled.
    void alertsFinished(bool acknowledged);
    // A notice that waited was acknowledged (by the operator or by time).
    void noticeFinished();
    // An alert's e-mail failed: retried later, or given up for good; and,
    // not given up, that a mail told as retried has now been sent.
    void mailProblem(const QString& text, bool givenUp);

public slots:
    void cmdAlertAck_Click();
    void cmdCancel_Click();
    void tmrPause_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The warning sign shown or hidden; its picture is made the first time.
    void showAlertPicture(bool visible);
    // The panel asks for the height its message takes wrapped at the width
    // it has, so a long text and its answers are not cut off.
    void fitToMessage();
    void displayMessage(int32_t action, const QString& header, const QString& text, bool needsAcknowledge);
    void setColors(Scheme scheme);
    void showCurrent();
    // Moves to the next alert to show, mailing the e-mail alerts on the
    // way; false (and no current alert) when the run has none left.
    bool advance();
    void finish(bool acknowledged);
    // Queues the alert's mail to each recipient; empty when queued, else why
    // it cannot go.
    QString queueMail(const clsAdminResAlert& alert);
    void reportMail(int id, const QString& error, bool givenUp);

    QList<AdminResAlertPtr> m_alerts;
    // Why each alert on screen could not be mailed (empty: a plain alert).
    QStringList m_mailFailures;
    int m_current = -1;
    bool m_notice = false;
    Scheme m_scheme = Scheme::Idle;
    bool m_colorsSet = false;
    bool m_alertPictureMade = false;
    clsMailQueue m_mailQueue;
    // Queued mail: the alert's name and recipient, for the reports.
    QHash<int, QString> m_mailNames;
};
