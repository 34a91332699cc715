#pragma once
// The access decision at a check-in: is the card active and not expired,
// does a valid deny rule of the group or of the cardholder apply here, and
// do the allow rules let the cardholder in. Deny rules win over allow
// rules; a group or cardholder without any allow rule is let in. Anything
// that cannot be read or evaluated refuses the check-in and says why. An
// "On First Check In" rule met by the check-in starts its period that day;
// it is stored so only once the check-in succeeded (startRulesOfCheckIn).
#include "visitor/rules/clsAdminDBIRes.h"

#include <QDateTime>
#include <QVariant>

class infZDORecordset;

namespace modAdminResAccessRule {

struct CheckInRequest {
    int32_t cardSourceID = 0;
    QString cardHolderID;
    // The location this desk serves; 0 when none is set.
    int32_t locationID = 0;
    // The record's 'Is Active' and 'Expires On' values as the database
    // gives them (typed), invalid when the group names no such column.
    QVariant isActiveValue;
    QVariant expiresOnValue;
    // The cardholder's record, for the rules' cardholder filters.
    const infZDORecordset* record = nullptr;
};

struct CheckInDecision {
    // Which test refused: the card's state and the group's deny rules
    // (Group, with the card's state or the rule as ruleName), a personal
    // deny rule, no allowing rule, or a rule list that could not be read
    // or evaluated (Error, the reason alone).
    enum class Denial { None, Group, Personal, NoRule, Error };
    bool granted = false;
    // Why the check-in was refused (translated), empty when granted.
    QString reason;
    // The deny rule that refused, or the card's state ("Card is not
    // active.", "Card is expired."), as the refusal names it.
    QString ruleName;
    Denial denial = Denial::None;
    // "On First Check In" rules the decision started (in memory only).
    QList<AdminResAccessRulePtr> startedRules;
};

// Inactive: a false Boolean, a zero number (a Boolean column's false), or
// the text "false" (any case, blanks trimmed). Any other text or an empty
// value: active.
bool isCardActive(const QVariant& value);
// nullopt when the value is no date; a date without a time expires at the
// start of that day.
std::optional<bool> isCardExpired(const QVariant& value, const QDateTime& now);

CheckInDecision decideCheckIn(clsAdminDBIRes& resources, const CheckInRequest& request, const QDateTime& now);
// Stores the rules a granted check-in started; call it once the check-in
// is done (in the transaction of its log entry).
bool startRulesOfCheckIn(clsAdminDBIRes& resources, const QList<AdminResAccessRulePtr>& startedRules);

} // namespace modAdminResAccessRule
