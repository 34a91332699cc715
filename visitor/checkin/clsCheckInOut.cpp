/*
 * Takes a cardholder through check-in or check-out in two steps: a prepare method builds an
 * Attempt from the access decision and the alerts, and finish turns that Attempt into a log entry
 * and a Result. The group's recordset must stand on the cardholder before the prepare step, since
 * the access fields and alert filters are read from it. Whatever cannot be read on the way refuses
 * the attempt. The location, user, clock and check-out setting are shared by the methods and have
 * to be set beforehand. Checking out everybody bypasses the two steps and writes straight to the
 * log store.
 */
#include "visitor/checkin/clsCheckInOut.h"

#include "texts/modL10.h"
#include "visitor/checkin/modCheckInQueries.h"
#include "visitor/store/modVisitorStores.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/rules/modAdminResAccessRule.h"

#include <QDir>

namespace {

// May be null, so each caller tests the result before using it and reports the log as unreadable
// or not writable.
std::shared_ptr<clsAdminDBILog> logStore() { return modVisitorStores::logs(); }

} // namespace

QString clsCheckInOut::verifyAccess(clsCardholderGroupBinding& group, const QString& cardHolderID,
                                   QList<AdminResAccessRulePtr>* startedRules, Attempt* attempt)
{
    const auto resources = modVisitorStores::resources();
    // Without the rules nobody is admitted: the text returned is not empty, which callers take as
    // a refusal. *startedRules is left as it was.
    if (!resources) {
        if (attempt)
            attempt->denial = Denial::Error;
        return modL10::getLocalizedString(QStringLiteral("The access rules could not be read."));
    }
    modAdminResAccessRule::CheckInRequest request;
    request.cardSourceID = group.getID();
    request.cardHolderID = cardHolderID;
    request.locationID = m_locationID;
    const infZDORecordset* record = group.getRecordset();
    request.record = record;
    // The value stays unset when there is no record or the group names no such field. What that
    // means for admission is left to decideCheckIn, and the same goes for the expiration below.
    if (record && !group.getActiveField().isEmpty())
        request.isActiveValue = record->getFieldValue(group.getActiveField());
    if (record && !group.getExpirationField().isEmpty())
        request.expiresOnValue = record->getFieldValue(group.getExpirationField());
    const auto decision = modAdminResAccessRule::decideCheckIn(*resources, request, now());
    if (startedRules)
        *startedRules = decision.startedRules;
    if (attempt) {
        attempt->denial = decision.denial;
        attempt->ruleName = decision.ruleName;
    }
    return decision.granted ? QString() : decision.reason;
}

std::optional<int32_t> clsCheckInOut::getCardHolderStatus(int32_t cardSourceID, const QString& cardHolderID)
{
    const auto store = logStore();
    if (!store)
        return std::nullopt;
    const auto entry = store->getCurrentCheckIn(cardSourceID, cardHolderID);
    if (!entry)
        return std::nullopt;
    // The store answers with an entry whose ID is 0 when the person has no current check-in, so ID
    // 57 gives 1 and ID 0 gives 0. A failed read has already returned nullopt and cannot be
    // mistaken for "not in".
    return entry->id != 0 ? 1 : 0;
}

bool clsCheckInOut::log(clsCardholderGroupBinding& group, const QString& cardHolderID, int32_t action, int32_t result,
                        const QString& comments, QString& error, const QList<AdminResAccessRulePtr>& startedRules,
                        bool* mayHaveBeenRecorded)
{
    // Cleared first, so that the early return below and a successful write both leave it false.
    if (mayHaveBeenRecorded)
        *mayHaveBeenRecorded = false;
    const auto store = logStore();
    const auto resources = modVisitorStores::resources();
    // The rules store is required only when there are rules to start. This is what allows the code
    // below to dereference resources whenever startedRules is not empty.
    if (!store || (!startedRules.isEmpty() && !resources)) {
        error = modL10::getLocalizedString(QStringLiteral("The company's log cannot be written."));
        return false;
    }
    clsAdminLogPerson entry;
    entry.action = static_cast<LogAction>(action);
    entry.result = static_cast<LogResult>(result);
    entry.dateOfEvent = now();
    entry.userID = m_userID;
    entry.locationID = m_locationID;
    entry.cardSourceID = group.getID();
    entry.cardHolderID = cardHolderID;
    entry.reportFields = group.readReportFieldValues(cardHolderID);
    entry.comments = comments;
    // The rules the check-in starts are stored with its entry, or neither.
    bool rulesFailed = false;
    if (store->inTransaction([&] {
            if (!store->addPersonLogEntry(entry))
                return false;
            // The flag is kept outside the lambda because the error text and the busy state must
            // later be asked of the store that failed. Returning false makes the transaction fail,
            // so the entry added just before is not kept without its rules.
            rulesFailed = !startedRules.isEmpty() && !modAdminResAccessRule::startRulesOfCheckIn(*resources, startedRules);
            return !rulesFailed;
        }))
        return true;
    error = rulesFailed ? resources->lastError() : store->lastError();
    // A company file busy with the other desks' writes past the wait for
    // them: nothing was written, and the desk may simply try again.
    if (rulesFailed ? resources->lastFailureWasBusy() : store->lastFailureWasBusy()) {
        const auto s = store->session();
        const QString file = s ? QDir::toNativeSeparators(s->databaseName()) : QString();
        const bool checkIn = entry.action == LogAction::CheckIn || entry.action == LogAction::CheckInOnly;
        error = checkIn ? modL10::getLocalizedString(
                              QStringLiteral("The company file {%s} is busy with the other desks' work, so the "
                                             "check-in was not made. Try it again: it will go through."),
                              {file})
                        : modL10::getLocalizedString(
                              QStringLiteral("The company file {%s} is busy with the other desks' work, so the "
                                             "check-out was not made. Try it again: it will go through."),
                              {file});
    }
    // Only a failure of the log store can leave this open. When starting the rules failed, the
    // lambda gave up before any commit, so the entry is known not to be stored.
    if (mayHaveBeenRecorded)
        *mayHaveBeenRecorded = !rulesFailed && store->lastFailureMayHaveBeenStored();
    // A store may fail without giving a text, and the caller should still have something to show.
    if (error.isEmpty())
        error = modL10::getLocalizedString(QStringLiteral("The company's log cannot be written."));
    return false;
}

namespace {

// The alerts of an action for the cardholder here whose cardholder filter
// takes the record (the group's recordset stands on the cardholder);
// nullopt when they cannot be read.
std::optional<QList<AdminResAlertPtr>> alertsFor(int32_t locationID, const clsCardholderGroupBinding& group,
                                                 const QString& cardHolderID, int32_t action)
{
    const auto resources = modVisitorStores::resources();
    if (!resources)
        return std::nullopt;
    // The alerts are narrowed twice: the store picks those for the location, group, person and
    // action, then each alert's own filter is tried on the current record.
    auto alerts = resources->getAllAlertsApplyingToCardHolderForAction(locationID, group.getID(), cardHolderID, action);
    if (alerts) {
        const infZDORecordset* record = group.getRecordset();
        alerts->removeIf([record](const AdminResAlertPtr& a) { return !a->doesAlertFilterApplyToCurrentCardHolder(record); });
    }
    return alerts;
}

// These select the kind of alert to look up. They are kept apart from the LogAction values that
// Attempt::action carries into the log.
constexpr int32_t kAlertOnCheckIn = 4;
constexpr int32_t kAlertOnCheckOut = 5;

} // namespace

std::optional<QList<AdminResAlertPtr>> clsCheckInOut::recordActionAlerts(clsCardholderGroupBinding& group,
                                                                         const QString& cardHolderID,
                                                                         int32_t action) const
{
    // An ID of blanks only counts as no ID and gets the group's alerts.
    const QString id = cardHolderID.trimmed();
    const auto resources = modVisitorStores::resources();
    if (!resources)
        return std::nullopt;
    if (id.isEmpty())
        return resources->getAllAlertsApplyingToGroupForAction(m_locationID, group.getID(), action);
    // Unlike alertsFor, this method does not rely on where the recordset stands: it looks the
    // cardholder up itself before trying the filters.
    auto alerts = resources->getAllAlertsApplyingToCardHolderForAction(m_locationID, group.getID(), id, action);
    // The cardholder filters are matched against the record when the
    // group's recordset finds it; otherwise every alert is shown.
    if (alerts && group.findCardholder(id)) {
        const infZDORecordset* record = group.getRecordset();
        alerts->removeIf([record](const AdminResAlertPtr& a) { return !a->doesAlertFilterApplyToCurrentCardHolder(record); });
    }
    return alerts;
}

bool clsCheckInOut::addOverdueEquipmentAlert(QList<AdminResAlertPtr>& alerts, int32_t cardSourceID,
                                             const QString& cardHolderID)
{
    // Loans that cannot be read return false, which readAlerts turns into a refusal. Having
    // nothing overdue is a success that leaves the list unchanged.
    const auto loans = modCheckInQueries::getOpenLoans(cardSourceID, cardHolderID);
    if (!loans)
        return false;
    QStringList overdue;
    const QDate today = now().date();
    // Whole days are compared: a loan due today at 9:00 is not yet overdue at 17:00, while one due
    // yesterday at 23:59 is overdue from midnight on. A loan without a valid due date never
    // counts.
    for (const auto& loan : *loans)
        if (loan.dueDate.isValid() && loan.dueDate.date() < today)
            overdue << loan.name;
    if (overdue.isEmpty())
        return true;
    // This alert is built here and not read from the store, but it counts like the others: finish
    // refuses until it is acknowledged. The one-step checkIn and checkOut are therefore refused
    // for a person with overdue items.
    auto alert = std::make_shared<clsAdminResAlert>();
    alert->name = modL10::getLocalizedString(QStringLiteral("Overdue Items"));
    alert->header = alert->name;
    alert->message = modL10::getLocalizedString(QStringLiteral("The following items are overdue:")) + QLatin1Char(' ')
        + overdue.join(QStringLiteral(", "));
    alerts.append(alert);
    return true;
}

clsCheckInOut::Attempt clsCheckInOut::prepareCheckIn(clsCardholderGroupBinding& group, const QString& cardHolderID)
{
    Attempt a;
    a.checkIn = true;
    a.action = static_cast<int32_t>(LogAction::CheckIn);
    // Read before the access test because it later chooses between a first and a repeated
    // check-in. If the log cannot be read, the attempt ends here.
    const auto status = getCardHolderStatus(group.getID(), cardHolderID);
    a.denial = Denial::Error;
    if (!status) {
        a.refusal = modL10::getLocalizedString(QStringLiteral("The company's log cannot be read."));
        return a;
    }
    // Overwrites a.denial with the outcome of the decision, and fills in the rule name and the
    // rules to start.
    a.refusal = verifyAccess(group, cardHolderID, &a.startedRules, &a);
    if (!a.refusal.isEmpty())
        return a;
    // verifyAccess has just replaced the denial with that of a granted decision, so it is set back
    // to Error in case the alerts cannot be read.
    a.denial = Denial::Error;
    if (!readAlerts(a, group, cardHolderID, kAlertOnCheckIn))
        return a;
    a.granted = true;
    a.denial = Denial::None;
    // The workstation setting comes first: with check-outs off the action is CheckInOnly, even for
    // somebody whose status is 1. Otherwise status 1 gives CheckInRepeated and status 0 gives
    // CheckIn.
    a.action = !m_enableCheckOut ? static_cast<int32_t>(LogAction::CheckInOnly)
        : *status == 1          ? static_cast<int32_t>(LogAction::CheckInRepeated)
                                : static_cast<int32_t>(LogAction::CheckIn);
    return a;
}

bool clsCheckInOut::readAlerts(Attempt& a, clsCardholderGroupBinding& group, const QString& cardHolderID,
                               int32_t action)
{
    const auto alerts = alertsFor(m_locationID, group, cardHolderID, action);
    if (alerts) {
        a.alerts = *alerts;
        // Lent equipment is held by a card number: an ID that is no 32-bit
        // number (letters in it, or out of range) has no loans to look for.
        bool numeric = false;
        // "42" is looked up, while "A17" and "3000000000" (above 2147483647) fail the conversion
        // and skip the loans without refusing.
        cardHolderID.trimmed().toInt(&numeric);
        if (!numeric || addOverdueEquipmentAlert(a.alerts, group.getID(), cardHolderID))
            return true;
    }
    // Reached when either the alerts or the loans could not be read. In the second case a.alerts
    // is already filled, but callers set granted only after a true result, so the attempt stays
    // refused.
    a.refusal = modL10::getLocalizedString(QStringLiteral("The alerts could not be read."));
    return false;
}

clsCheckInOut::Attempt clsCheckInOut::prepareCheckOut(clsCardholderGroupBinding& group, const QString& cardHolderID)
{
    // Neither the access rules nor the person's status are consulted here; only alerts that cannot
    // be read refuse a check-out.
    Attempt a;
    a.checkIn = false;
    a.action = static_cast<int32_t>(LogAction::CheckOut);
    a.denial = Denial::Error;
    if (!readAlerts(a, group, cardHolderID, kAlertOnCheckOut))
        return a;
    a.granted = true;
    a.denial = Denial::None;
    return a;
}

clsCheckInOut::Result clsCheckInOut::finish(clsCardholderGroupBinding& group, const QString& cardHolderID,
                                            const Attempt& attempt, bool alertsAcknowledged, const QString& comments)
{
    Result r;
    r.action = attempt.action;
    r.refusal = attempt.refusal;
    // An attempt that was admitted but has unacknowledged alerts is refused here, and its refusal
    // text stays empty because no access test failed.
    const bool granted = attempt.granted && (alertsAcknowledged || attempt.alerts.isEmpty());
    // A refused check-in is logged as a plain CheckIn with result Failed, even if CheckInRepeated
    // or CheckInOnly was prepared. A refused check-out keeps its action, so an automatic one stays
    // CheckOutAuto.
    if (!granted && attempt.checkIn)
        r.action = static_cast<int32_t>(LogAction::CheckIn);
    const QString refused = attempt.checkIn ? modL10::getLocalizedString(QStringLiteral("Access Denied"))
                                            : modL10::getLocalizedString(QStringLiteral("Check Out Failed"));
    // The reason goes in front of the desk's comment, so a refused check-in with the comment
    // "late" is logged as "Access Denied late".
    const QString text = granted ? comments : refused + QLatin1Char(' ') + comments;
    if (!log(group, cardHolderID, r.action, static_cast<int32_t>(granted ? LogResult::Succeeded : LogResult::Failed),
             text, r.error, granted ? attempt.startedRules : QList<AdminResAccessRulePtr>{}, &r.mayHaveBeenRecorded)) {
        // Returning here keeps the cardholder's record untouched when the log entry was not
        // written: the auto-update fields below are changed only after it is stored.
        r.outcome = Outcome::LogFailed;
        return r;
    }
    r.outcome = granted ? Outcome::Granted : Outcome::Refused;
    // A done check-in or check-out updates the record's auto-update fields
    // (the automatic check-out leaves them alone).
    if (granted && r.action != static_cast<int32_t>(LogAction::CheckOutAuto))
        group.applyAutoUpdateFields(attempt.checkIn ? 0 : 1, cardHolderID, now(), r.autoUpdateError);
    return r;
}

clsCheckInOut::Result clsCheckInOut::checkIn(clsCardholderGroupBinding& group, const QString& cardHolderID,
                                             const QString& comments)
{
    return finish(group, cardHolderID, prepareCheckIn(group, cardHolderID), false, comments);
}

clsCheckInOut::Result clsCheckInOut::checkOut(clsCardholderGroupBinding& group, const QString& cardHolderID,
                                              const QString& comments, bool automatic)
{
    // An automatic check-out passes the same alert test. Only the action differs, which finish
    // uses both for the log and to leave the auto-update fields alone.
    Attempt a = prepareCheckOut(group, cardHolderID);
    if (automatic)
        a.action = static_cast<int32_t>(LogAction::CheckOutAuto);
    return finish(group, cardHolderID, a, false, comments);
}

int32_t clsCheckInOut::checkOutEverybody(int32_t cardSourceID, QString& error)
{
    const auto store = logStore();
    if (!store) {
        error = modL10::getLocalizedString(QStringLiteral("The company's log cannot be written."));
        return -1;
    }
    const auto open = store->getNotCheckedOut(m_locationID, cardSourceID);
    if (!open) {
        error = store->lastError();
        return -1;
    }
    if (open->isEmpty())
        return 0;
    // The whole run is one transaction: either everybody of the group is
    // checked out or, when a write fails, nobody is.
    int32_t done = 0;
    const bool ok = store->inTransaction([&] {
        // Each entry is a copy of the person's check-in entry, so the cardholder, group, location
        // and report fields carry over. Only the fields set below differ.
        for (clsAdminLogPerson entry : *open) {
            // With the ID cleared the copy is added as a new entry and does not carry the number
            // of the check-in it came from.
            entry.id = 0;
            entry.action = LogAction::CheckOutAuto;
            entry.result = LogResult::Succeeded;
            entry.dateOfEvent = now();
            entry.userID = m_userID;
            entry.comments.clear();
            entry.flag = 0;
            if (!store->addPersonLogEntry(entry))
                return false;
            ++done;
        }
        return true;
    });
    // The count reached so far is dropped: if the third of five writes fails, the result is -1,
    // not 2, because the first two are undone as well.
    if (!ok) {
        error = store->lastError();
        return -1;
    }
    return done;
}
