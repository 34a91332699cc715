/*
 * Decides whether a cardholder may enter and writes check-ins and check-outs to the company log.
 * checkIn asks the log for the current state, lets verifyAccess go through the card's own fields
 * and the access rules, and then logs the attempt whether granted or refused. The group passed in
 * must already stand on the cardholder's record, since the active and expiration columns come from
 * the current row. A failed read of log or rules travels as an empty optional and ends in a
 * refusal.
 */
#include "desk/clsCheckInOut.h"

#include "shell/databases/clsDBSession.h"
#include "shell/startup/modApp.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/logs/clsAdminDBILog.h"

namespace {

// One validity function serves all clsCheckInOut objects. The static is built at first use, so
// setting it does not depend on the order in which globals are initialized.
clsCheckInOut::RuleValidity& ruleValidity()
{
    static clsCheckInOut::RuleValidity validity;
    return validity;
}

std::shared_ptr<clsAdminDBILog> logStore()
{
    return std::dynamic_pointer_cast<clsAdminDBILog>(modApp::getDBILog());
}

} // namespace

void clsCheckInOut::setRuleValidity(RuleValidity validity) { ruleValidity() = std::move(validity); }

bool clsCheckInOut::isCardActive(clsCardholderGroupBinding& group) const
{
    const QString value = group.getFieldText(group.getActiveField()).trimmed();
    // Only the text false, in upper or lower case, and 0 make a card inactive. An empty text,
    // which getFieldText also gives for Null, counts as active.
    return value.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0 && value != QLatin1String("0");
}

bool clsCheckInOut::isCardExpired(clsCardholderGroupBinding& group) const
{
    if (group.getExpirationField().isEmpty())
        return false;
    const infZDORecordset* rs = group.getRecordset();
    // With an expiration column set, a missing record counts as expired, while an empty value in
    // an existing record means no end date.
    if (!rs || !rs->isPointingToValidRecord())
        return true;
    const QVariant value = rs->getFieldValue(group.getExpirationField());
    if (value.isNull() || value.toString().trimmed().isEmpty())
        return false;
    QDateTime expires = value.toDateTime();
    if (!expires.isValid()) {
        const QString text = value.toString().trimmed();
        for (const char* format : {"MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
            expires = QDateTime::fromString(text, QString::fromLatin1(format));
            if (expires.isValid())
                break;
        }
    }
    // A date that cannot be read counts as long past.
    if (!expires.isValid())
        return true;
    // A date without a time means midnight at its start: with 12/31/2030 the card passes at
    // 00:00:00 of that day and is expired one second later.
    return expires.toSecsSinceEpoch() < now().toSecsSinceEpoch();
}

// Looks for the first rule, in scope order, that fits this group and location and is valid now. No
// value means that something could not be read, an empty string that no rule applies; otherwise
// the rule's name comes back. A personal search for deny rules matches the one cardholder only,
// while one for allow rules also takes group-wide scopes.
std::optional<QString> clsCheckInOut::firstRuleInForce(int32_t cardSourceID, const QString& cardHolderID,
                                                       bool personal, bool allow)
{
    clsDBSession* company = modCompanyQueries::companySession();
    if (!company)
        return std::nullopt;
    QString sql = QStringLiteral("SELECT r.ID, r.Name FROM resAccessRule r JOIN resAccessRuleScope s "
                                 "ON s.AccessRuleID = r.ID WHERE s.CardSourceID = ? "
                                 "AND (s.LocationID = 0 OR s.LocationID = ?) AND r.AllowAccess = ? AND ");
    // The values must follow the order of the question marks; the cardholder's ID comes last and
    // only when its condition is added. A scope with LocationID 0 holds at every location.
    QVariantList values{cardSourceID, m_locationID, allow};
    if (!personal)
        sql += QStringLiteral("s.CardHolderID IS NULL");
    else if (allow)
        sql += QStringLiteral("(s.CardHolderID IS NULL OR s.CardHolderID = ?)");
    else
        sql += QStringLiteral("s.CardHolderID = ?");
    if (personal)
        values << cardHolderID;
    sql += QStringLiteral(" ORDER BY s.ID");
    ado::QueryResult result;
    if (!company->executeQuery(sql, values, result)) {
        company->readErrorMessage();
        return std::nullopt;
    }
    for (const auto& row : result.rows) {
        // Without a validity function a rule counts as in force. With one, an empty answer ends
        // the search, since skipping a deny rule that could not be judged might let the card
        // through.
        std::optional<bool> valid = true;
        if (ruleValidity())
            valid = ruleValidity()(row[0].toInt(), now());
        if (!valid)
            return std::nullopt;
        // A nameless rule returns one blank, because an empty string would tell verifyAccess that
        // no rule applied.
        if (*valid)
            return row[1].toString().isEmpty() ? QStringLiteral(" ") : row[1].toString();
    }
    return QString();
}

// Looks neither at location nor at time. So an allow rule for location 2 alone makes verifyAccess
// demand an allowing rule at location 1 too, and a card without one is refused there.
std::optional<bool> clsCheckInOut::anyAllowingRule(int32_t cardSourceID, const QString& cardHolderID)
{
    clsDBSession* company = modCompanyQueries::companySession();
    if (!company)
        return std::nullopt;
    ado::QueryResult result;
    if (!company->executeQuery(QStringLiteral("SELECT COUNT(*) FROM resAccessRule r JOIN resAccessRuleScope s "
                                              "ON s.AccessRuleID = r.ID WHERE r.AllowAccess = ? AND s.CardSourceID = ? "
                                              "AND (s.CardHolderID IS NULL OR s.CardHolderID = ?)"),
                               {true, cardSourceID, cardHolderID}, result)
        || result.rows.isEmpty()) {
        company->readErrorMessage();
        return std::nullopt;
    }
    return result.rows.first().value(0).toInt() > 0;
}

QString clsCheckInOut::verifyAccess(clsCardholderGroupBinding& group, const QString& cardHolderID)
{
    const auto groupRule = [](const QString& name) {
        return modL10::getLocalizedString(QStringLiteral("Group Access Rule: {%s}"), {name});
    };
    const QString unreadable = modL10::getLocalizedString(QStringLiteral("The access rules could not be read."));
    if (!isCardActive(group))
        return groupRule(modL10::getLocalizedString(QStringLiteral("Card is not active.")));
    if (isCardExpired(group))
        return groupRule(modL10::getLocalizedString(QStringLiteral("Card is expired.")));
    // Deny rules are asked before allow rules, so one deny in force outweighs any allowing rule.
    // Group rules come before personal ones and therefore give the reason when both apply.
    const auto denyGroup = firstRuleInForce(group.getID(), cardHolderID, false, false);
    if (!denyGroup)
        return unreadable;
    if (!denyGroup->isEmpty())
        return groupRule(*denyGroup);
    const auto denyPerson = firstRuleInForce(group.getID(), cardHolderID, true, false);
    if (!denyPerson)
        return unreadable;
    if (!denyPerson->isEmpty())
        return modL10::getLocalizedString(QStringLiteral("Personal Access Rule: {%s}"), {*denyPerson});
    const auto anyAllow = anyAllowingRule(group.getID(), cardHolderID);
    if (!anyAllow)
        return unreadable;
    if (!*anyAllow)
        return QString();
    const auto allow = firstRuleInForce(group.getID(), cardHolderID, true, true);
    if (!allow)
        return unreadable;
    if (allow->isEmpty())
        return modL10::getLocalizedString(QStringLiteral("No rule allows access"));
    return QString();
}

std::optional<int32_t> clsCheckInOut::getCardHolderStatus(int32_t cardSourceID, const QString& cardHolderID)
{
    const auto store = logStore();
    if (!store)
        return std::nullopt;
    const auto entry = store->getCurrentCheckIn(cardSourceID, cardHolderID);
    if (!entry)
        return std::nullopt;
    return entry->id != 0 ? 1 : 0;
}

bool clsCheckInOut::log(clsCardholderGroupBinding& group, const QString& cardHolderID, int32_t action, int32_t result,
                        const QString& comments, QString& error)
{
    const auto store = logStore();
    if (!store) {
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
    entry.comments = comments;
    if (store->addPersonLogEntry(entry))
        return true;
    error = store->lastError();
    if (error.isEmpty())
        error = modL10::getLocalizedString(QStringLiteral("The company's log cannot be written."));
    return false;
}

clsCheckInOut::Result clsCheckInOut::checkIn(clsCardholderGroupBinding& group, const QString& cardHolderID,
                                             const QString& comments)
{
    Result r;
    const auto status = getCardHolderStatus(group.getID(), cardHolderID);
    // An unreadable log refuses the card before the rules are asked. It also means that status
    // holds a value whenever granted is true, which the use of *status below relies on.
    r.refusal = status ? verifyAccess(group, cardHolderID)
                       : modL10::getLocalizedString(QStringLiteral("The company's log cannot be read."));
    const bool granted = r.refusal.isEmpty();
    // With check-out enabled, a first visit has status 0 and logs CheckIn; a second one without
    // leaving has status 1 and logs CheckInRepeated. With check-out disabled both log CheckInOnly.
    if (granted)
        r.action = !m_enableCheckOut ? static_cast<int32_t>(LogAction::CheckInOnly)
            : *status == 1          ? static_cast<int32_t>(LogAction::CheckInRepeated)
                                    : static_cast<int32_t>(LogAction::CheckIn);
    else
        r.action = static_cast<int32_t>(LogAction::CheckIn);
    const QString text = granted
        ? comments
        : modL10::getLocalizedString(QStringLiteral("Access Denied")) + QLatin1Char(' ') + comments;
    if (!log(group, cardHolderID, r.action, static_cast<int32_t>(granted ? LogResult::Succeeded : LogResult::Failed), text,
             r.error)) {
        r.outcome = Outcome::LogFailed;
        return r;
    }
    r.outcome = granted ? Outcome::Granted : Outcome::Refused;
    return r;
}

clsCheckInOut::Result clsCheckInOut::checkOut(clsCardholderGroupBinding& group, const QString& cardHolderID,
                                              const QString& comments, bool automatic)
{
    Result r;
    r.action = static_cast<int32_t>(automatic ? LogAction::CheckOutAuto : LogAction::CheckOut);
    if (!log(group, cardHolderID, r.action, static_cast<int32_t>(LogResult::Succeeded), comments, r.error)) {
        r.outcome = Outcome::LogFailed;
        return r;
    }
    r.outcome = Outcome::Granted;
    return r;
}

// Returns the number of entries written, or -1 with the reason in error. Entries are written one
// by one, so -1 can come after some of them have been stored.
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
    int32_t done = 0;
    for (clsAdminLogPerson entry : *open) {
        // Each open check-in is copied and turned into a check-out. ID 0 marks it as a new entry,
        // while group, cardholder and location carry over from the check-in.
        entry.id = 0;
        entry.action = LogAction::CheckOutAuto;
        entry.result = LogResult::Succeeded;
        entry.dateOfEvent = now();
        entry.userID = m_userID;
        entry.comments.clear();
        entry.flag = 0;
        if (!store->addPersonLogEntry(entry)) {
            error = store->lastError();
            return -1;
        }
        ++done;
    }
    return done;
}
