#pragma once
// Checking a cardholder of a group in and out at this desk's location: the
// admission tests of a check-in (card active, not expired, no denying rule
// of the group or the person, an allowing rule where any exist) and one
// person log entry per attempt. An attempt whose log entry cannot be
// written is not done: its outcome is LogFailed with the database's text.
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/modAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

class clsCheckInOut {
public:
    enum class Outcome { Granted, Refused, LogFailed };
    struct Result {
        Outcome outcome = Outcome::Refused;
        int32_t action = 0;   // the person log action written
        QString refusal;      // why a check-in was refused (a rule name or the card's state)
        QString error;        // the database's text when the log failed
        // The log failed as the server stopped answering its commit: the
        // entry may have been written all the same.
        bool mayHaveBeenRecorded = false;
        // The database's text when the record's auto-update fields could
        // not be written (the check-in or check-out is done all the same).
        QString autoUpdateError;
    };
    using Denial = modAdminResAccessRule::CheckInDecision::Denial;
    void setLocationID(int32_t id) { m_locationID = id; }
    void setUserID(int32_t id) { m_userID = id; }
    // False: the workstation does not record check-outs (Check In Only).
    void setEnableCheckOut(bool on) { m_enableCheckOut = on; }
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // What an attempt will do before the alerts are run: the admission test
    // (check-in only), the log action, and the alerts of the action that
    // must be acknowledged first. Alerts that cannot be read refuse.
    struct Attempt {
        bool checkIn = true;
        bool granted = false;
        int32_t action = 0;
        QString refusal;
        // Which test refused, and the rule name or card state it names.
        Denial denial = Denial::None;
        QString ruleName;
        QList<AdminResAlertPtr> alerts;
        // "On First Check In" rules this check-in starts: stored with its
        // log entry, and only when it succeeds.
        QList<AdminResAccessRulePtr> startedRules;
    };
    // The alerts of a record action of the Records tab (add, delete,
    // modify, print): the cardholder's when the record has an ID, else the
    // group's; nullopt when they cannot be read.
    std::optional<QList<AdminResAlertPtr>> recordActionAlerts(clsCardholderGroupBinding& group,
                                                              const QString& cardHolderID, int32_t action) const;
    Attempt prepareCheckIn(clsCardholderGroupBinding& group, const QString& cardHolderID);
    Attempt prepareCheckOut(clsCardholderGroupBinding& group, const QString& cardHolderID);
    // Writes the attempt's one log entry; granted only when the attempt was
    // and every alert was acknowledged.
    Result finish(clsCardholderGroupBinding& group, const QString& cardHolderID, const Attempt& attempt,
                  bool alertsAcknowledged, const QString& comments);

    // Both steps at once, for an attempt without alerts to show (alerts
    // count as not acknowledged).
    // The group's recordset stands on the cardholder.
    Result checkIn(clsCardholderGroupBinding& group, const QString& cardHolderID, const QString& comments);
    Result checkOut(clsCardholderGroupBinding& group, const QString& cardHolderID, const QString& comments,
                    bool automatic = false);
    // Writes Check Out (Auto) for everybody of the group still checked in
    // at this location, in one transaction (nobody in: nothing is begun);
    // the number checked out, -1 on a failure (error, nobody checked out).
    int32_t checkOutEverybody(int32_t cardSourceID, QString& error);
    // 1 checked in, 0 not; nullopt when the log cannot be read.
    std::optional<int32_t> getCardHolderStatus(int32_t cardSourceID, const QString& cardHolderID);

    // The admission test alone (the company's access decision): empty when
    // admitted, else why not; *startedRules (when asked) are the rules a
    // successful check-in starts.
    QString verifyAccess(clsCardholderGroupBinding& group, const QString& cardHolderID,
                         QList<AdminResAccessRulePtr>* startedRules = nullptr, Attempt* attempt = nullptr);

private:
    bool log(clsCardholderGroupBinding& group, const QString& cardHolderID, int32_t action, int32_t result,
             const QString& comments, QString& error, const QList<AdminResAccessRulePtr>& startedRules = {},
             bool* mayHaveBeenRecorded = nullptr);
    // Appends the "Overdue Items" alert when the cardholder holds lent
    // equipment due before today; false when the loans cannot be read.
    bool addOverdueEquipmentAlert(QList<AdminResAlertPtr>& alerts, int32_t cardSourceID, const QString& cardHolderID);
    // The attempt's alerts for the action (kind of alert), the overdue-items
    // alert included; false with the refusal set when they cannot be read.
    bool readAlerts(Attempt& a, clsCardholderGroupBinding& group, const QString& cardHolderID, int32_t action);
    QDateTime now() const { return m_clock ? m_clock() : QDateTime::currentDateTime(); }

    int32_t m_locationID = 0;
    int32_t m_userID = 0;
    bool m_enableCheckOut = true;
    std::function<QDateTime()> m_clock;
};
