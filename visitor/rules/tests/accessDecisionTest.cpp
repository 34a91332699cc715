// The check-in access decision on both engines, from a table of cases with
// a fixed clock: card state, deny before allow, locations, time windows
// over midnight, weekdays, first-check-in rules and unreadable rules.
#include "visitor/rules/modAdminResAccessRule.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <functional>

using namespace modAdminResAccessRule;

namespace {

// Wednesday 4 March 2026.
const QDate kToday(2026, 3, 4);
// Ten o'clock lies outside the night window of 22:00 to 06:00, and the expiry cases count their
// seconds from this moment, so moving it changes what many rows expect.
const QDateTime kMorning(kToday, QTime(10, 0));

// A rule and its one scope in a single row: makeRule() puts the name, the kind and the change into
// the rule, addRules() puts the location and the holder into the scope. Location 0 makes the scope
// cover every location.
struct RuleSpec {
    const char* name;
    bool allow;
    int32_t location;
    const char* holder; // nullptr: the whole group
    // Runs after the other fields are set, so it can override them. Rows that need no change leave
    // it out.
    std::function<void(clsAdminResAccessRule&)> change = {};
};

// Builds the rule in memory from 2 February 2026, thirty days before the fixed today. The location
// and holder of the spec are not used here; a caller that stores the rule has to pass them as a
// scope.
clsAdminResAccessRule makeRule(const RuleSpec& spec)
{
    clsAdminResAccessRule rule(kToday.addDays(-30));
    rule.name = QString::fromUtf8(spec.name);
    rule.allowAccess = spec.allow;
    // Calling an empty std::function throws, so a spec without a change must skip this.
    if (spec.change)
        spec.change(rule);
    return rule;
}

} // namespace

// Rules are stored and check-ins decided through the same desk, so a case covers the way through
// the database as well as the decision itself.
class AccessDecision : public storetest::CompanyWithPlacesTest {
protected:

    // Replaces all stored rules by the given ones, so the rows of a table do not influence each
    // other. An ASSERT that fails in here leaves only this method: the test is marked as failed,
    // but its caller goes on.
    void addRules(const std::vector<RuleSpec>& specs)
    {
        ASSERT_TRUE(desk->run(QStringLiteral("DELETE FROM resAccessRuleScope")));
        ASSERT_TRUE(desk->run(QStringLiteral("DELETE FROM resAccessRule")));
        for (const RuleSpec& spec : specs) {
            clsAdminResAccessRule rule = makeRule(spec);
            clsAdminResScope scope;
            scope.setLocationID(spec.location);
            scope.setCardSourceID(1);
            // A null holder becomes an empty cardholder ID, which makes the rule one of the whole
            // group. Card source 1 above is the one decide() asks for.
            scope.setCardHolderID(spec.holder ? QString::fromUtf8(spec.holder) : QString());
            ASSERT_TRUE(desk->res->addAccessRule(rule, {scope})) << desk->res->lastError().toStdString();
        }
    }

    // Asks for cardholder A-1 at ten o'clock unless told otherwise. The personal rules in the
    // tables name A-1, or X-9 for somebody else. Left out, the active and expiry values are
    // invalid, as for a group that names no such columns.
    CheckInDecision decide(int32_t location, const QDateTime& now = kMorning, QVariant active = QVariant(),
                           QVariant expires = QVariant(), const QString& holder = QStringLiteral("A-1"))
    {
        CheckInRequest r;
        r.cardSourceID = 1;
        r.cardHolderID = holder;
        r.locationID = location;
        r.isActiveValue = std::move(active);
        r.expiresOnValue = std::move(expires);
        return decideCheckIn(*desk->res, r, now);
    }
};
STORE_TEST_ENGINES(AccessDecision);

// A rule name is expected only where a deny rule refused. A refusal because no allow rule fits
// leaves it empty, which tells the two kinds of refusal apart.
TEST_P(AccessDecision, RulesDecideByKindPlaceAndTime)
{
    // The start lies after the end, so the window runs over midnight: 23:00 and 05:59 are inside
    // it, 10:00 is not.
    const auto night = [](clsAdminResAccessRule& r) {
        r.startTime = QStringLiteral("10:00:00 PM");
        r.endTime = QStringLiteral("06:00:00 AM");
    };
    const auto workdays = [](clsAdminResAccessRule& r) { r.daysOption = clsAdminResAccessRule::Weekdays; };
    // The end date counts only while neverExpires is false, so both fields have to be set. The
    // rule then ended on 3 March, the day before the check-in.
    const auto over = [](clsAdminResAccessRule& r) {
        r.neverExpires = false;
        r.endDate = kToday.addDays(-1);
    };
    // Two pairs of rows are easy to misread. An allow rule for X-9 does not count as one for A-1,
    // who is let in as a cardholder without any allow rule. A desk without a location lets people
    // in when there are no rules, yet an allow rule for all locations does not fit it, so there
    // the check-in is refused.
    struct Case {
        const char* what;
        std::vector<RuleSpec> rules;
        int32_t location;
        QDateTime now;
        bool granted;
        const char* ruleName;
    } cases[] = {
        {"no rules at all", {}, 1, kMorning, true, ""},
        {"no rules, no location", {}, 0, kMorning, true, ""},
        {"allow rule only elsewhere", {{"Dock only", true, 2, nullptr}}, 1, kMorning, false, ""},
        {"allow rule of all locations", {{"Everywhere", true, 0, nullptr}}, 1, kMorning, true, ""},
        {"allow rule, no location", {{"Everywhere", true, 0, nullptr}}, 0, kMorning, false, ""},
        {"only other people's allow rules", {{"For X", true, 1, "X-9"}}, 1, kMorning, true, ""},
        {"own personal allow rule", {{"For A", true, 1, "A-1"}}, 1, kMorning, true, ""},
        {"group deny rule of all locations", {{"Closed", false, 0, nullptr}, {"Open", true, 0, nullptr}}, 2, kMorning, false, "Closed"},
        {"group deny rule of another location", {{"Dock closed", false, 2, nullptr}}, 1, kMorning, true, ""},
        {"personal deny rule", {{"Banned", false, 1, "A-1"}}, 1, kMorning, false, "Banned"},
        {"expired deny rule", {{"Old ban", false, 0, nullptr, over}}, 1, kMorning, true, ""},
        {"night window at 23:00", {{"Night", true, 1, nullptr, night}}, 1, QDateTime(kToday, QTime(23, 0)), true, ""},
        {"night window at 05:59", {{"Night", true, 1, nullptr, night}}, 1, QDateTime(kToday, QTime(5, 59)), true, ""},
        {"night window at 10:00", {{"Night", true, 1, nullptr, night}}, 1, kMorning, false, ""},
        {"workdays on a Sunday", {{"Workdays", true, 1, nullptr, workdays}}, 1, QDateTime(QDate(2026, 3, 8), QTime(10, 0)), false, ""},
        {"workdays on a Wednesday", {{"Workdays", true, 1, nullptr, workdays}}, 1, kMorning, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Also needed for rows with an empty list, because it removes the rules of the row before.
        addRules(c.rules);
        const CheckInDecision d = decide(c.location, c.now);
        EXPECT_EQ(d.granted, c.granted) << d.reason.toStdString();
        EXPECT_EQ(d.ruleName, QString::fromUtf8(c.ruleName));
        // The reason must be empty when access is granted and filled when it is refused.
        EXPECT_EQ(d.reason.isEmpty(), c.granted);
    }
}

TEST_P(AccessDecision, TheCardMustBeActiveAndNotExpired)
{
    // With no rules stored everybody would be let in, so a refusal below can only come from the
    // card's state.
    addRules({});
    // The type of a value matters: the number 0 marks the card inactive, the text "0" does not. A
    // date without a time expires at midnight, so "today" is already ten hours past at the fixed
    // clock. A card is expired only when its moment lies before now, so one expiring at exactly
    // 10:00:00 still passes. A blank expiry means none, but text that is no date refuses.
    struct Case {
        const char* what;
        QVariant active;
        QVariant expires;
        bool granted;
    } cases[] = {
        {"nothing set", QVariant(), QVariant(), true},
        {"text FALSE with blank", QStringLiteral("FALSE "), QVariant(), false},
        // Only the word false marks a text inactive.
        {"text no", QStringLiteral("No"), QVariant(), true},
        {"text 0", QStringLiteral("0"), QVariant(), true},
        {"text n", QStringLiteral("n"), QVariant(), true},
        {"Boolean false", QVariant(false), QVariant(), false},
        {"number 0", QVariant(0), QVariant(), false},
        {"text yes", QStringLiteral("yes"), QVariant(), true},
        {"expires today (typed date)", QVariant(), QVariant(kToday), false},
        {"expires tomorrow (typed date)", QVariant(), QVariant(kToday.addDays(1)), true},
        {"expired an hour ago (typed)", QVariant(), QVariant(kMorning.addSecs(-3600)), false},
        {"expires at this very second", QVariant(), QVariant(kMorning), true},
        {"expired a second ago", QVariant(), QVariant(kMorning.addSecs(-1)), false},
        {"expires as text", QVariant(), QStringLiteral("12/31/2025"), false},
        {"expires as ISO text", QVariant(), QStringLiteral("2026-03-05"), true},
        {"expiry that is no date", QVariant(), QStringLiteral("soon"), false},
        {"empty expiry", QVariant(), QStringLiteral(" "), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CheckInDecision d = decide(1, kMorning, c.active, c.expires);
        EXPECT_EQ(d.granted, c.granted) << d.reason.toStdString();
        EXPECT_EQ(d.reason.isEmpty(), c.granted);
    }
}

// Each kind of refusal is told in its own words: the card's state and a
// deny rule of the group as a group rule, a deny rule of the person as a
// personal rule, and allowing rules that all miss as no rule at all.
TEST_P(AccessDecision, EachRefusalNamesItsKindOfRule)
{
    // The reasons are compared word for word, prefix included, so rewording a message has to be
    // followed here. In the row with two deny rules both apply to A-1 at location 1; the expected
    // text shows that the group's rule is tested first.
    struct Case {
        const char* what;
        std::vector<RuleSpec> rules;
        QVariant active;
        QVariant expires;
        CheckInDecision::Denial denial;
        const char* reason;
    } cases[] = {
        {"inactive card", {}, QStringLiteral("false"), QVariant(), CheckInDecision::Denial::Group,
         "Group Access Rule: Card is not active."},
        {"expired card", {}, QVariant(), QVariant(kMorning.addSecs(-60)), CheckInDecision::Denial::Group,
         "Group Access Rule: Card is expired."},
        {"unreadable expiry", {}, QVariant(), QStringLiteral("soon"), CheckInDecision::Denial::Group,
         "Group Access Rule: Card is expired."},
        {"group deny rule before a personal one", {{"Closed", false, 0, nullptr}, {"Banned", false, 1, "A-1"}}, QVariant(),
         QVariant(), CheckInDecision::Denial::Group, "Group Access Rule: Closed"},
        {"personal deny rule", {{"Banned", false, 1, "A-1"}}, QVariant(), QVariant(), CheckInDecision::Denial::Personal,
         "Personal Access Rule: Banned"},
        {"allowing rule elsewhere only", {{"Dock only", true, 2, nullptr}}, QVariant(), QVariant(),
         CheckInDecision::Denial::NoRule, "No rule allows access"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        addRules(c.rules);
        const CheckInDecision d = decide(1, kMorning, c.active, c.expires);
        EXPECT_FALSE(d.granted);
        EXPECT_EQ(d.denial, c.denial);
        EXPECT_EQ(d.reason.toStdString(), c.reason);
    }
}

TEST_P(AccessDecision, AFirstCheckInStartsTheRulesPeriodOnceTheCheckInIsDone)
{
    // The dates of 2020 are stale on purpose. Judged by them the rule would have ended long ago
    // and the check-in would be refused; only the duration of seven days may count until the rule
    // is started.
    const auto firstCheckIn = [](clsAdminResAccessRule& r) {
        r.startOption = clsAdminResAccessRule::StartOnFirstCheckIn;
        r.startDate = QDate(2020, 1, 1);
        r.endDate = QDate(2020, 1, 2);
        r.duration = 7;
        r.durationUnit = QStringLiteral("d");
    };
    addRules({{"Week pass", true, 1, "A-1", firstCheckIn}});
    // addRules() left a single rule in the table, so the query needs no condition.
    const int32_t id = desk->scalar(QStringLiteral("SELECT ID FROM resAccessRule")).toInt();
    // Deciding alone (a check-in that may still fail) stores nothing.
    const CheckInDecision first = decide(1);
    ASSERT_TRUE(first.granted) << first.reason.toStdString();
    // Must stop the test when it fails, because first() below needs a list that is not empty.
    ASSERT_EQ(first.startedRules.size(), 1);
    // Starting it changed only the decision's copy: a second swipe before
    // the first is stored starts it again.
    EXPECT_EQ(decide(1).startedRules.size(), 1);
    EXPECT_EQ(first.startedRules.first()->id, id);
    // Read from the database after two decisions: the row still waits for its first check-in.
    EXPECT_EQ(desk->res->getAccessRuleFromID(id)->startOption, clsAdminResAccessRule::StartOnFirstCheckIn);
    // This is the step that writes the started period. A caller that leaves it out after a granted
    // check-in would have the period begin anew at the next swipe.
    ASSERT_TRUE(modAdminResAccessRule::startRulesOfCheckIn(*desk->res, first.startedRules));
    const AdminResAccessRulePtr stored = desk->res->getAccessRuleFromID(id);
    ASSERT_TRUE(stored);
    // The changed start option is what keeps later check-ins from starting the period again.
    EXPECT_EQ(stored->startOption, clsAdminResAccessRule::StartSpecificDate);
    EXPECT_EQ(stored->startDate, kToday);
    // Seven days added to 4 March give 11 March.
    EXPECT_EQ(stored->endDate, QDate(2026, 3, 11));
    // The end date belongs to the period: at 17:00 on 11 March the rule still lets the cardholder
    // in and is not started anew. From 12 March on it is over, and with no other allow rule the
    // check-in is refused.
    EXPECT_TRUE(decide(1, QDateTime(QDate(2026, 3, 11), QTime(17, 0))).startedRules.isEmpty());
    EXPECT_TRUE(decide(1, QDateTime(QDate(2026, 3, 11), QTime(17, 0))).granted);
    EXPECT_FALSE(decide(1, QDateTime(QDate(2026, 3, 12), QTime(9, 0))).granted);
    // February 2026 has no 31st, so one month after 31 January is the last day of February and
    // does not run over into March.
    EXPECT_EQ(clsAdminResAccessRule::addDuration(QDate(2026, 1, 31), 1, QStringLiteral("m")), QDate(2026, 2, 28));
}

// One desk decides while another edits the same rules in the database. The deciding desk is never
// told of a change, so each decision has to notice it by itself.
TEST_P(AccessDecision, ARuleEditedAtAnotherDeskCountsAtTheNextSwipe)
{
    const auto over = [](clsAdminResAccessRule& r) {
        r.neverExpires = false;
        r.endDate = kToday.addDays(-1);
    };
    addRules({{"Closed", false, 0, nullptr, over}, {"Open", true, 1, nullptr}});
    // Makes this desk read both rules once, so that a copy kept from this read would show up as a
    // wrong decision further down.
    ASSERT_TRUE(decide(1).granted);
    storetest::Desk other(address);
    // Finds the rule by the name it has now, so after a rename the next edit must use the new
    // name. An ASSERT failing in here ends only the edit, not the test.
    const auto edit = [&](const char* name, const std::function<void(clsAdminResAccessRule&)>& change) {
        const int32_t id =
            other.scalar(QStringLiteral("SELECT ID FROM resAccessRule WHERE Name = ?"), {QString::fromUtf8(name)}).toInt();
        const AdminResAccessRulePtr rule = other.res->getAccessRuleFromID(id);
        ASSERT_TRUE(rule);
        change(*rule);
        ASSERT_TRUE(other.res->modifyAccessRule(*rule)) << other.res->lastError().toStdString();
    };

    // The deny rule is prolonged: the next swipe is refused by it, under
    // its new name.
    edit("Closed", [](clsAdminResAccessRule& r) {
        // The end date stays at yesterday and is merely ignored while this is true. Setting it
        // back to false later is therefore enough to end the rule again.
        r.neverExpires = true;
        r.name = QStringLiteral("Closed today");
    });
    CheckInDecision d = decide(1);
    EXPECT_FALSE(d.granted);
    EXPECT_EQ(d.ruleName, QStringLiteral("Closed today"));

    // Over again, and the allow rule's window now closes at nine.
    edit("Closed today", [](clsAdminResAccessRule& r) { r.neverExpires = false; });
    // Ten o'clock now falls after the window and 08:30 within it, which the two decisions below
    // tell apart.
    edit("Open", [](clsAdminResAccessRule& r) { r.endTime = QStringLiteral("09:00:00 AM"); });
    d = decide(1);
    EXPECT_FALSE(d.granted);
    // An empty name shows that the missing allow rule refused, not the deny rule that is over
    // again.
    EXPECT_TRUE(d.ruleName.isEmpty()) << d.ruleName.toStdString();
    EXPECT_TRUE(decide(1, QDateTime(kToday, QTime(8, 30))).granted);

    // A rule damaged after it was read is not taken from the earlier read.
    ASSERT_TRUE(other.run(QStringLiteral("UPDATE resAccessRule SET Contents = ? WHERE Name = 'Open'"),
                          {QByteArray("\x04\x20\x16\x06garbage", 11)}));
    // The same moment was granted just before the damage, so a decision from an earlier copy would
    // let the cardholder in.
    d = decide(1, QDateTime(kToday, QTime(8, 30)));
    EXPECT_FALSE(d.granted);
    EXPECT_FALSE(d.reason.isEmpty());
}

// Skipping an unreadable rule would be the dangerous outcome: the only rule here denies, and
// without it the group would have no rules and everybody would be let in.
TEST_P(AccessDecision, ARuleThatCannotBeReadRefusesAndSaysWhy)
{
    addRules({{"Closed", false, 0, nullptr}});
    ASSERT_TRUE(desk->run(QStringLiteral("UPDATE resAccessRule SET Contents = ?"), {QByteArray("\x04\x20\x16\x06garbage", 11)}));
    const CheckInDecision d = decide(1);
    EXPECT_FALSE(d.granted);
    EXPECT_FALSE(d.reason.isEmpty());

    // Without this table the rules' scopes cannot be queried. A failed query must not pass for an
    // empty list, which would let the cardholder in even at a desk without a location.
    ASSERT_TRUE(desk->run(QStringLiteral("DROP TABLE resAccessRuleScope")));
    EXPECT_FALSE(decide(0).granted);
}

TEST_P(AccessDecision, DeletingALocationsLocalRulesKeepsTheirOtherScopes)
{
    // The location in the spec has no effect here, because the scopes are passed to
    // addAccessRule() directly. That call also fills in the rule's id, which the checks below use.
    clsAdminResAccessRule shared = makeRule({"Both desks", true, 0, nullptr});
    clsAdminResAccessRule local = makeRule({"Lobby only", true, 0, nullptr});
    const clsAdminResScope lobby = storetest::scopeAt(1, 1);
    const clsAdminResScope dock = storetest::scopeAt(2, 1);
    ASSERT_TRUE(desk->res->addAccessRule(shared, {lobby, dock}));
    ASSERT_TRUE(desk->res->addAccessRule(local, {lobby}));
    // Differs from the stored rule in letter case only, and that is enough to be refused as a
    // duplicate name.
    clsAdminResAccessRule twin = makeRule({"LOBBY ONLY", true, 0, nullptr});
    EXPECT_FALSE(desk->res->addAccessRule(twin, {lobby}));
    EXPECT_TRUE(desk->res->lastError().contains(QStringLiteral("already exists")));

    // Takes location 1 out of the scopes. The rule that applied only there is deleted with its
    // last scope, while the shared one lives on for location 2.
    ASSERT_TRUE(desk->res->deleteLocalAccessRules(1)) << desk->res->lastError().toStdString();
    const auto scopes = desk->res->getAccessRuleScopes(shared.id);
    ASSERT_TRUE(scopes);
    ASSERT_EQ(scopes->size(), 1);
    EXPECT_EQ(scopes->first().getLocationID(), 2);
    EXPECT_FALSE(desk->res->getAccessRuleFromID(local.id));
    // Deleting the dock leaves the rule to its local delete.
    ASSERT_TRUE(desk->res->deleteLocation(2));
    EXPECT_TRUE(desk->res->getAccessRuleFromID(shared.id));
    // The dock was the shared rule's last scope, so this time the rule itself goes.
    ASSERT_TRUE(desk->res->deleteLocalAccessRules(2));
    EXPECT_FALSE(desk->res->getAccessRuleFromID(shared.id));
}
