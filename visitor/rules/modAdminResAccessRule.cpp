/*
 * Decides whether a cardholder may check in and saves the rules that the check-in has started. The
 * card's own state is judged first, then the group's deny rules, the personal deny rules and last
 * the allow rules; the first refusal ends the decision. Rules that cannot be read or evaluated
 * refuse as well. Rules that begin at the first check-in are started on copies, which come back in
 * a granted decision, and startRulesOfCheckIn writes those to the store as a separate step.
 */
#include "visitor/rules/modAdminResAccessRule.h"

#include "platform/runtime/rtDate.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"

namespace modAdminResAccessRule {

namespace {

using Denial = CheckInDecision::Denial;

// The started rules are not handed over here, so a refused check-in starts none. With the defaults
// the refusal is an error that names no rule.
CheckInDecision refuse(const QString& reason, Denial denial = Denial::Error, const QString& ruleName = QString())
{
    CheckInDecision d;
    d.reason = reason;
    d.ruleName = ruleName;
    d.denial = denial;
    return d;
}

// The name also ends up in the decision, so for a card refused by its state ruleName holds a text
// such as "Card is not active."
CheckInDecision refuseByRule(Denial denial, const QString& ruleName)
{
    const QString reason = denial == Denial::Personal ? modCaptionsCommon::getCaptionPersonalAccessRuleName(ruleName)
        : denial == Denial::NoRule                    ? modCaptionsCommon::getCaptionNoRuleAllowsAccess()
                                                      : modCaptionsCommon::getCaptionGroupAccessRuleName(ruleName);
    return refuse(reason, denial, ruleName);
}

CheckInDecision admit(const QList<AdminResAccessRulePtr>& started)
{
    CheckInDecision d;
    d.granted = true;
    d.startedRules = started;
    return d;
}

QString readFailure(const clsAdminDBIRes& resources)
{
    return modL10::getLocalizedString(QStringLiteral("The access rules could not be read: {%s}"), {resources.lastError()});
}

// Failed is kept apart from NotFound so that a deny rule that could not be evaluated refuses and
// does not pass for one that does not hold.
enum class Search { Found, NotFound, Failed };

// The first rule of the list that holds now; rules met on the way that
// start at the first check-in are started first (and listed in started).
// The listed rules are shared read-only: a rule to start is copied first.
Search firstValid(const QList<AdminResAccessRuleConstPtr>& rules, bool activate, const infZDORecordset* record,
                  const QDateTime& now, QString& name, QString& why, QList<AdminResAccessRulePtr>* started)
{
    // The loop variable is a pointer of its own, so it can be turned to the started copy without
    // changing the list.
    for (AdminResAccessRuleConstPtr rule : rules) {
        if (!rule)
            continue;
        if (activate && rule->startOption == clsAdminResAccessRule::StartOnFirstCheckIn) {
            auto copy = std::make_shared<clsAdminResAccessRule>();
            copy->assignObject(*rule);
            // The ID is set on its own after the copying, so the copy carries the stored rule's ID
            // when it is saved later.
            copy->id = rule->id;
            if (copy->activateOnFirstCheckIn(now.date())) {
                // The copy is listed before its validity is known: a rule that starts now but does
                // not hold at this moment is still saved if the check-in is granted.
                started->append(copy);
                rule = copy;
            }
        }
        QString error;
        switch (rule->isRuleValid(now, record, &error)) {
        case clsAdminResAccessRule::Validity::Valid:
            name = rule->name;
            return Search::Found;
        case clsAdminResAccessRule::Validity::NotValid:
            break;
        case clsAdminResAccessRule::Validity::Error:
            why = modL10::getLocalizedString(QStringLiteral("The access rule \"{%s}\" could not be evaluated: {%s}"),
                                             {rule->name, error});
            return Search::Failed;
        }
    }
    return Search::NotFound;
}

} // namespace

bool isCardActive(const QVariant& value)
{
    // A card without a value counts as active.
    if (!value.isValid() || value.isNull())
        return true;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
        // Numbers are inactive only at 0, so 1 and -1 are both active. The text "0" takes the
        // other path below.
        return value.toDouble() != 0.0;
    default:
        break;
    }
    // A text marks the card inactive only by the word false: any other
    // word ("no", "0", "yes") leaves it active.
    return value.toString().trimmed().compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

// Gives no answer when a value is present but cannot be read as a date; a missing or blank value
// means that the card does not expire.
std::optional<bool> isCardExpired(const QVariant& value, const QDateTime& now)
{
    if (!value.isValid() || value.isNull())
        return false;
    QDateTime expires;
    switch (value.typeId()) {
    case QMetaType::QDate:
        // A date alone stands for the start of its day: a card dated 10 May still comes in at
        // 00:00:00 that day and is expired from 00:00:01.
        expires = value.toDate().startOfDay();
        break;
    case QMetaType::QDateTime:
        expires = value.toDateTime();
        break;
    default: {
        const QString text = value.toString().trimmed();
        if (text.isEmpty())
            return false;
        expires = QDateTime::fromString(text, Qt::ISODate);
        if (!expires.isValid()) {
            bool ok = false;
            // Texts that are not ISO dates get a second try here; if that fails too, expires stays
            // invalid and the function gives no answer.
            const rt::OleDate date = rt::OleDate::fromText(text, &ok);
            if (ok)
                expires = date.toDateTime();
        }
        break;
    }
    }
    if (!expires.isValid())
        return std::nullopt;
    // This keeps the clock reading and changes only how it is understood, so both moments are
    // compared in the time spec of now.
    expires.setTimeSpec(now.timeSpec());
    // Expired once the moment has passed, to the whole second: a card that
    // expires at this very second still comes in.
    return expires.toSecsSinceEpoch() < now.toSecsSinceEpoch();
}

CheckInDecision decideCheckIn(clsAdminDBIRes& resources, const CheckInRequest& r, const QDateTime& now)
{
    // The card's state is refused as a rule of the group would be.
    if (!isCardActive(r.isActiveValue))
        return refuseByRule(Denial::Group, modL10::getLocalizedString(QStringLiteral("Card is not active.")));
    // An expiry that cannot be read as a date counts as expired.
    const std::optional<bool> expired = isCardExpired(r.expiresOnValue, now);
    if (!expired || *expired)
        return refuseByRule(Denial::Group, modL10::getLocalizedString(QStringLiteral("Card is expired.")));

    // The ID is trimmed only for this test; the store is asked with the ID as given.
    const bool hasHolder = !r.cardHolderID.trimmed().isEmpty();
    const bool here = r.cardSourceID > 0 && r.locationID > 0;
    QString name;
    QString why;
    QList<AdminResAccessRulePtr> started;
    // A deny list that holds now refuses, naming its first valid rule.
    auto deniedBy = [&](const std::optional<QList<AdminResAccessRuleConstPtr>>& rules, bool activate,
                        const infZDORecordset* record, Denial kind) -> std::optional<CheckInDecision> {
        if (!rules)
            return refuse(readFailure(resources));
        switch (firstValid(*rules, activate, record, now, name, why, &started)) {
        case Search::Found:
            return refuseByRule(kind, name);
        case Search::Failed:
            return refuse(why);
        case Search::NotFound:
            break;
        }
        return std::nullopt;
    };
    // Group rules are judged as stored, without starting any. Without a group or a location no
    // deny rule is asked.
    if (here)
        if (auto refused = deniedBy(resources.getDenyAccessRulesForGroupAtLocation(r.cardSourceID, r.locationID), false,
                                    r.record, Denial::Group))
            return *refused;
    // A personal rule names its cardholder: its filter is not asked.
    if (here && hasHolder)
        if (auto refused = deniedBy(
                resources.getDenyAccessRulesForCardholderAtLocation(r.cardSourceID, r.cardHolderID, r.locationID), true,
                nullptr, Denial::Personal))
            return *refused;
    // Allow rules are looked up by group and cardholder, so when either is missing the deny rules
    // alone have decided.
    if (r.cardSourceID <= 0 || !hasHolder)
        return admit(started);
    const std::optional<bool> present = resources.areAllowAccessRulesPresentForGroupOrPerson(r.cardSourceID, r.cardHolderID);
    if (!present)
        return refuse(readFailure(resources));
    // Without allow rules access is open; once there are any, one of them must hold now.
    if (!*present)
        return admit(started);
    // Allow rules exist, but without a location none can be looked up, so none admits.
    if (r.locationID <= 0)
        return refuseByRule(Denial::NoRule, QString());
    const auto allow = resources.getAllowAccessRulesForCardHolderAtLocation(r.cardSourceID, r.cardHolderID, r.locationID);
    if (!allow)
        return refuse(readFailure(resources));
    // Unlike the personal deny rules, these are checked against the record.
    switch (firstValid(*allow, true, r.record, now, name, why, &started)) {
    case Search::Found:
        return admit(started);
    case Search::Failed:
        return refuse(why);
    case Search::NotFound:
        break;
    }
    return refuseByRule(Denial::NoRule, QString());
}

// Meant for the startedRules of a granted decision. The first rule that cannot be saved ends the
// loop; those saved before it are not undone here. An empty list gives true.
bool startRulesOfCheckIn(clsAdminDBIRes& resources, const QList<AdminResAccessRulePtr>& startedRules)
{
    for (const AdminResAccessRulePtr& rule : startedRules)
        if (rule && !resources.modifyAccessRule(*rule))
            return false;
    return true;
}

} // namespace modAdminResAccessRule
