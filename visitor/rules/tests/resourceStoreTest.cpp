// The resource store on both engines: which alerts a check-in shows, local deletes
// that keep other locations' scopes, clearance codes kept only as hashes,
// the equipment free to lend, cardholder groups and what a user may use.
#include "core/container/modCompressedString.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <algorithm>
#include <functional>


namespace {

// The default action 4 is check-in; the tests pass 5 for check-out. The ID is left for addAlert to
// fill in, so an alert is passed as a variable whose id can be read afterwards.
clsAdminResAlert makeAlert(const char* name, int32_t action = 4)
{
    clsAdminResAlert alert;
    alert.name = QString::fromUtf8(name);
    alert.header = QStringLiteral("Attention");
    alert.showOnAction = action;
    return alert;
}

// A failed read gives the same empty list as a read that found nothing, so a test expecting no
// names does not prove that the query succeeded.
QStringList names(const std::optional<QList<AdminResAlertPtr>>& alerts)
{
    QStringList out;
    for (const auto& a : alerts.value_or(QList<AdminResAlertPtr>()))
        out.append(a->name);
    return out;
}

} // namespace

class ResourceStore : public storetest::CompanyWithPlacesTest {};
STORE_TEST_ENGINES(ResourceStore);

TEST_P(ResourceStore, ACheckInShowsTheAlertsOfItsPlaceCardholderAndAction)
{
    clsAdminDBIRes& res = *desk->res;
    // scopeAt takes the location, the cardholder group and optionally one cardholder. Location 0
    // stands for all locations, and leaving out the cardholder means the whole group.
    clsAdminResAlert everywhere = makeAlert("Everywhere");
    clsAdminResAlert dockOnly = makeAlert("Dock only");
    clsAdminResAlert forA = makeAlert("For A");
    clsAdminResAlert onCheckOut = makeAlert("On check-out", 5);
    ASSERT_TRUE(res.addAlert(everywhere, {storetest::scopeAt(0, 1)})) << res.lastError().toStdString();
    ASSERT_TRUE(res.addAlert(dockOnly, {storetest::scopeAt(2, 1)}));
    // The apostrophe in the cardholder's ID would break a statement that pasted the ID between
    // quotes, so both the write here and the lookups below have to cope with it.
    ASSERT_TRUE(res.addAlert(forA, {storetest::scopeAt(1, 1, QStringLiteral("A'1"))}));
    ASSERT_TRUE(res.addAlert(onCheckOut, {storetest::scopeAt(0, 1)}));
    // Alert names are unique without regard to letter case, so this one is refused for its name.
    // An empty scope list is no reason for refusal, as the test of accented names adds alerts
    // without scopes.
    clsAdminResAlert twin = makeAlert("EVERYWHERE");
    EXPECT_FALSE(res.addAlert(twin, {}));

    // At location 1, cardholder A'1 gets the alert for all locations and the personal one, but not
    // the dock's. At location 2 the personal scope no longer fits and the dock's does. Action 5
    // selects the check-out alert alone. Asking for location 0 gives nothing, not even the alert
    // scoped to all locations: 0 is a wildcard in a scope, not in a question.
    struct Case {
        int32_t location;
        const char* holder;
        int32_t action;
        QStringList expected;
    } cases[] = {
        {1, "A'1", 4, {"Everywhere", "For A"}},
        {1, "B", 4, {"Everywhere"}},
        {2, "A'1", 4, {"Everywhere", "Dock only"}},
        {1, "B", 5, {"On check-out"}},
        {0, "B", 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.location) + c.holder);
        EXPECT_EQ(names(res.getAllAlertsApplyingToCardHolderForAction(c.location, 1, QString::fromUtf8(c.holder), c.action)),
                  c.expected);
    }

    // The lobby's local alerts go; the alert that also covers the dock
    // keeps its dock scope.
    clsAdminResAlert both = makeAlert("Both desks");
    // Two scope rows belong to one alert, so deleting what is local to location 1 must remove a
    // row without removing the alert.
    ASSERT_TRUE(res.addAlert(both, {storetest::scopeAt(1, 1), storetest::scopeAt(2, 1)}));
    ASSERT_TRUE(res.deleteLocalAlerts(1));
    const auto scopes = res.getAlertScopes(both.id);
    ASSERT_TRUE(scopes);
    // The size is asserted before first() is called, which must not be used on an empty list.
    ASSERT_EQ(scopes->size(), 1);
    EXPECT_EQ(scopes->first().getLocationID(), 2);
    EXPECT_TRUE(res.getAlertFromID(forA.id)) << "a personal scope is not a local alert";
    ASSERT_TRUE(res.deleteAlert(both.id));
    // The scope rows are counted by SQL because rows left behind by a deleted alert could not be
    // seen through the alert itself.
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM resAlertScope WHERE AlertID = ?"), {both.id}).toInt(), 0);
}

// Deleting a location as its list does: the location's row first, which
// leaves every rule and alert with its scopes, then its local rules and
// alerts. One scoped to that location alone goes; one that also covers
// another location keeps that scope and loses this one's; one scoped to
// all locations, or to one cardholder there, stays as it was. No rule or
// alert is left without a scope.
TEST_P(ResourceStore, DeletingALocationTakesItsLocalRulesAndAlertsAndLeavesNoneWithoutAScope)
{
    clsAdminDBIRes& res = *desk->res;
    // Sorting makes the comparison independent of row order. A missing result becomes an empty
    // list, which is what the deleted owner expects in locationsAfter.
    const auto locationsOf = [](const std::optional<QList<clsAdminResScope>>& scopes) {
        QList<int32_t> out;
        for (const auto& s : scopes.value_or(QList<clsAdminResScope>()))
            out.append(s.getLocationID());
        std::sort(out.begin(), out.end());
        return out;
    };
    // Each row is used twice, for an alert and for an access rule with the same scopes, so both
    // kinds are held to the same outcome.
    struct Owner {
        const char* name;
        QList<clsAdminResScope> scopes;
        bool kept;
        QList<int32_t> locationsAfter;
    };
    const QString holder = QStringLiteral("A'1");
    const Owner owners[] = {
        {"Lobby only", {storetest::scopeAt(1, 1)}, false, {}},
        {"Lobby and dock", {storetest::scopeAt(1, 1), storetest::scopeAt(2, 1)}, true, {2}},
        {"Everywhere", {storetest::scopeAt(0, 1)}, true, {0}},
        {"A at the lobby", {storetest::scopeAt(1, 1, holder)}, true, {1}},
        {"Lobby, and A at the dock", {storetest::scopeAt(1, 1), storetest::scopeAt(2, 1, holder)}, true, {2}},
    };
    // The IDs are appended in the order of owners, so index i means the same row in all three; the
    // loops below depend on it.
    QList<int32_t> alertIDs, ruleIDs;
    for (const Owner& o : owners) {
        clsAdminResAlert alert = makeAlert(o.name);
        ASSERT_TRUE(res.addAlert(alert, o.scopes)) << res.lastError().toStdString();
        alertIDs.append(alert.id);
        clsAdminResAccessRule rule;
        rule.name = QString::fromUtf8(o.name);
        ASSERT_TRUE(res.addAccessRule(rule, o.scopes)) << res.lastError().toStdString();
        ruleIDs.append(rule.id);
    }

    // Only the location's own row goes in this step. The loop after it checks that each owner
    // still has its full number of scopes, which the two local deletes need in order to tell what
    // was scoped to location 1.
    ASSERT_TRUE(res.deleteLocation(1)) << res.lastError().toStdString();
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM resLocation WHERE ID = 1")).toInt(), 0);
    for (int i = 0; i < int(std::size(owners)); ++i) {
        SCOPED_TRACE(owners[i].name);
        EXPECT_EQ(res.getAlertScopes(alertIDs[i])->size(), owners[i].scopes.size());
        EXPECT_EQ(res.getAccessRuleScopes(ruleIDs[i])->size(), owners[i].scopes.size());
    }
    // Rules and alerts are cleared by separate calls, and neither covers the other. Take "Lobby,
    // and A at the dock": the group scope at 1 goes, the personal scope at 2 remains, and that one
    // scope is enough to keep the owner.
    ASSERT_TRUE(res.deleteLocalAccessRules(1)) << res.lastError().toStdString();
    ASSERT_TRUE(res.deleteLocalAlerts(1)) << res.lastError().toStdString();
    for (int i = 0; i < int(std::size(owners)); ++i) {
        SCOPED_TRACE(owners[i].name);
        EXPECT_EQ(res.getAlertFromID(alertIDs[i]) != nullptr, owners[i].kept);
        EXPECT_EQ(res.getAccessRuleFromID(ruleIDs[i]) != nullptr, owners[i].kept);
        // For "Lobby only" the owner is gone and its list must be empty; for "A at the lobby" the
        // list still says 1, although that location no longer exists.
        EXPECT_EQ(locationsOf(res.getAlertScopes(alertIDs[i])), owners[i].locationsAfter);
        EXPECT_EQ(locationsOf(res.getAccessRuleScopes(ruleIDs[i])), owners[i].locationsAfter);
    }
    // This looks at the whole table rather than at the five owners, so an alert stripped of its
    // last scope but not deleted would be found whatever its name.
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM resAlert a WHERE NOT EXISTS "
                                          "(SELECT 1 FROM resAlertScope s WHERE s.AlertID = a.ID)"))
                  .toInt(),
              0);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM resAccessRule r WHERE NOT EXISTS "
                                          "(SELECT 1 FROM resAccessRuleScope s WHERE s.AccessRuleID = r.ID)"))
                  .toInt(),
              0);
    // The cardholder's alert at the deleted lobby is still listed as hers.
    EXPECT_TRUE(names(res.getAllPersonalAlerts(1, holder)).contains(QStringLiteral("A at the lobby")));
}

TEST_P(ResourceStore, ClearanceCodesAreKeptOnlyAsHashes)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResAlert alert = makeAlert("Escort needed");
    alert.clearanceRequired = true;
    // The code is given as typed; hashing is left to the alert, so the caller does not prepare it.
    alert.setClearanceCode(QStringLiteral("Gate-7731"));
    ASSERT_TRUE(res.addAlert(alert, {storetest::scopeAt(0, 1)}));
    // The column is read past the store's own methods to see what really lies in the database. It
    // has to be unpacked before the search, since the typed code would not be recognisable in
    // compressed bytes and the check would pass for nothing.
    const QByteArray stored = desk->scalar(QStringLiteral("SELECT Contents FROM resAlert WHERE ID = ?"), {alert.id}).toByteArray();
    EXPECT_FALSE(modCompressedString::readStringFromBytes(stored).contains(QStringLiteral("Gate-7731")));

    const AdminResAlertPtr read = res.getAlertFromID(alert.id);
    ASSERT_TRUE(read);
    // The comparison is exact: another letter case or a trailing blank fails, and so does an empty
    // entry. Nothing may trim or fold the entered text before it is compared.
    for (auto [entered, matches] : {std::pair{"Gate-7731", true}, std::pair{"gate-7731", false},
                                    std::pair{"Gate-7731 ", false}, std::pair{"", false}})
        EXPECT_EQ(read->doesClearanceCodeMatch(QString::fromLatin1(entered)), matches) << entered;

    // A block of an earlier version with the code as typed.
    clsAdminResAlert old;
    // Reading accepts the code in clear and writing no longer emits it. The search includes the
    // tag brackets so that the digits 1234 occurring by chance inside a hash do not count.
    ASSERT_TRUE(old.readObject(QStringLiteral("<Alert><Name>Old</Name><ClearanceCode>1234</ClearanceCode></Alert>")));
    EXPECT_FALSE(old.writeObject().contains(QStringLiteral(">1234<")));
    EXPECT_TRUE(old.doesClearanceCodeMatch(QStringLiteral("1234")));
    // An alert without a code must not be cleared by entering nothing, so empty against empty is
    // no match.
    clsAdminResAlert none;
    EXPECT_FALSE(none.doesClearanceCodeMatch(QString()));
}

// A block of an earlier version held the code as typed: the first read
// accepts it and the row is stored hashed from then on.
TEST_P(ResourceStore, AClearanceCodeStoredInClearIsHashedWhenFirstRead)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResAlert alert = makeAlert("Old escort");
    // The alert is added in the normal way first, to get a row, a scope and an ID. Its contents
    // are then replaced by SQL, because the store itself would write the code hashed.
    ASSERT_TRUE(res.addAlert(alert, {storetest::scopeAt(0, 1)}));
    const QString oldBlock = QStringLiteral("<Alert><ID>%1</ID><Name>Old escort</Name><ShowOnAction>4</ShowOnAction>"
                                            "<ClearanceRequired>True</ClearanceRequired>"
                                            "<ClearanceCode>1234</ClearanceCode></Alert>")
                                 .arg(alert.id);
    ASSERT_TRUE(desk->run(QStringLiteral("UPDATE resAlert SET Contents = ? WHERE ID = ?"),
                          {modCompressedString::writeStringToBytes(oldBlock), alert.id}));
    // This read does two things: it returns the alert and rewrites its row. Both are checked,
    // first on the returned object and then on the stored contents.
    const auto shown = res.getAllAlertsApplyingToCardHolderForAction(1, 1, QStringLiteral("B"), 4);
    ASSERT_TRUE(shown && shown->size() == 1) << res.lastError().toStdString();
    EXPECT_TRUE(shown->first()->doesClearanceCodeMatch(QStringLiteral("1234")));
    // A longer entry that merely begins with the code must fail too.
    EXPECT_FALSE(shown->first()->doesClearanceCodeMatch(QStringLiteral("12345")));
    const QString stored = modCompressedString::readStringFromBytes(
        desk->scalar(QStringLiteral("SELECT Contents FROM resAlert WHERE ID = ?"), {alert.id}).toByteArray());
    EXPECT_FALSE(stored.contains(QStringLiteral(">1234<"))) << stored.toStdString();
    const AdminResAlertPtr again = res.getAlertFromID(alert.id);
    ASSERT_TRUE(again);
    // The second read finds the hashed form, so the flag is off, and the code as typed still
    // matches: the hash was made from the code itself and made once.
    EXPECT_FALSE(again->isClearanceCodeInClear());
    EXPECT_TRUE(again->doesClearanceCodeMatch(QStringLiteral("1234")));
}

// What the list windows show: a group's own rules and alerts (each once,
// whatever its number of locations), and one cardholder's.
TEST_P(ResourceStore, TheListsOfAGroupAndOfOneCardholderAreApart)
{
    clsAdminDBIRes& res = *desk->res;
    // As with names() for alerts, a failed read shows up as an empty list.
    const auto ruleNames = [](const std::optional<QList<AdminResAccessRulePtr>>& rules) {
        QStringList out;
        for (const auto& r : rules.value_or(QList<AdminResAccessRulePtr>()))
            out.append(r->name);
        return out;
    };
    clsAdminResAccessRule threePlaces, personal, otherGroup;
    threePlaces.name = QStringLiteral("Three places");
    personal.name = QStringLiteral("Only A");
    otherGroup.name = QStringLiteral("Other group");
    // The rule has three scope rows in group 1. A plain join of rules and scopes would list it
    // three times; the expected list has it once.
    ASSERT_TRUE(res.addAccessRule(threePlaces, {storetest::scopeAt(1, 1), storetest::scopeAt(2, 1), storetest::scopeAt(3, 1)}))
        << res.lastError().toStdString();
    ASSERT_TRUE(res.addAccessRule(personal, {storetest::scopeAt(0, 1, QStringLiteral("A"))}));
    ASSERT_TRUE(res.addAccessRule(otherGroup, {storetest::scopeAt(0, 2)}));
    clsAdminResAlert groupAlert = makeAlert("Group alert");
    clsAdminResAlert personalAlert = makeAlert("A's alert");
    ASSERT_TRUE(res.addAlert(groupAlert, {storetest::scopeAt(1, 1), storetest::scopeAt(2, 1)}));
    ASSERT_TRUE(res.addAlert(personalAlert, {storetest::scopeAt(0, 1, QStringLiteral("A"))}));

    // The personal rule belongs to group 1 as well, yet is absent here because its scope names a
    // cardholder; the rule of group 2 is absent because of its group.
    EXPECT_EQ(ruleNames(res.getGroupSpecificAccessRules(1)), QStringList{"Three places"});
    EXPECT_EQ(ruleNames(res.getAllCardHolderAccessRules(1, QStringLiteral("A"))), QStringList{"Only A"});
    EXPECT_EQ(ruleNames(res.getAllCardHolderAccessRules(1, QStringLiteral("B"))), QStringList{});
    EXPECT_EQ(names(res.getGroupSpecificAlerts(1)), QStringList{"Group alert"});
    EXPECT_EQ(names(res.getAllPersonalAlerts(1, QStringLiteral("A"))), QStringList{"A's alert"});
    // A group not stored yet, or a cardholder not named, has nothing.
    for (int32_t group : {0, -1}) {
        EXPECT_TRUE(res.getGroupSpecificAccessRules(group)->isEmpty());
        EXPECT_TRUE(res.getGroupSpecificAlerts(group)->isEmpty());
    }
    // A missing cardholder must not fall back to the whole group's entries, and a name of blanks
    // counts as missing.
    EXPECT_TRUE(res.getAllCardHolderAccessRules(1, QString())->isEmpty());
    EXPECT_TRUE(res.getAllPersonalAlerts(1, QStringLiteral("  "))->isEmpty());
}

// The alert keeps its location choice and cardholder filter; a block
// without them reads as shown on check-in at all locations.
TEST(AlertDefinition, KeepsItsLocationChoiceAndFilterAndReadsOldBlocksWithDefaults)
{
    clsAdminResAlert alert = makeAlert("Filtered");
    alert.locationOption = 2;
    alert.cardHolderFilter.setFilterOption(2);
    // The filter holds an ampersand and quotes, characters that need escaping in the markup block.
    // It has to come back from writing and reading unchanged.
    alert.cardHolderFilter.setCustomSQLFilter(QStringLiteral("[Dept] = 'R&D'"));
    clsAdminResAlert read;
    ASSERT_TRUE(read.readObject(alert.writeObject()));
    EXPECT_EQ(read.locationOption, 2);
    EXPECT_EQ(read.cardHolderFilter.getFilterOption(), 2);
    EXPECT_EQ(read.cardHolderFilter.getCustomSQLFilter(), QStringLiteral("[Dept] = 'R&D'"));
    clsAdminResAlert copy;
    // Copying goes through assignObject, so a field added to the alert has to be handled there as
    // well as in reading and writing.
    copy.assignObject(read);
    EXPECT_EQ(copy.cardHolderFilter.getCustomSQLFilter(), QStringLiteral("[Dept] = 'R&D'"));

    clsAdminResAlert old;
    // The option is set to something other than its default beforehand. Reading a block without it
    // has to put it back to 1, so an object that is read into twice keeps nothing of the first
    // block.
    old.locationOption = 2;
    ASSERT_TRUE(old.readObject(QStringLiteral("<Alert><Name>Plain</Name></Alert>")));
    EXPECT_EQ(old.showOnAction, 4);
    EXPECT_EQ(old.locationOption, 1);
    EXPECT_EQ(old.cardHolderFilter.getFilterOption(), 0);
    // Without a record to test, every alert applies.
    EXPECT_TRUE(read.doesAlertFilterApplyToCurrentCardHolder(nullptr));
}

TEST_P(ResourceStore, EquipmentOnLoanIsNotOfferedAgain)
{
    // The rows go in by SQL into an empty table, so the IDs follow the order: laptop 1, key 2,
    // drill 3. The drill is at location 2 and must stay out of both lists below, which ask for
    // location 1.
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resEquipment (AssetID, LocationID, IsInternal, Name) VALUES "
                                         "('L-1', 1, TRUE, 'Laptop'), ('K-1', 1, TRUE, 'Key'), ('D-1', 2, TRUE, 'Drill')")));
    clsAdminLogPerson lend;
    lend.action = LogAction::CheckOutEquipment;
    lend.cardSourceID = 1;
    lend.cardHolderID = QStringLiteral("A");
    lend.dateOfEvent = QDateTime::currentDateTime();
    // This makes a list of one default item, which the next line fills in; the index 0 is valid
    // only because of the size given here.
    QList<clsAdminLogEquipment> items(1);
    items[0].equipmentID = 1;
    ASSERT_TRUE(desk->log->addPersonLogEntry(lend, &items, true)) << desk->log->lastError().toStdString();
    // Whether an item is free is worked out from the log: the equipment rows are not touched
    // between the two questions. With item 1 lent, only 2 remains.
    EXPECT_EQ(*desk->res->getEquipmentAvailableForCheckOut(1), QList<int32_t>{2});
    clsAdminLogPerson back = lend;
    // Person, group and items are the same as for the loan; the action alone turns the entry into
    // a return, after which 1 is offered again.
    back.action = LogAction::CheckInEquipment;
    ASSERT_TRUE(desk->log->addPersonLogEntry(back, &items, true));
    EXPECT_EQ(*desk->res->getEquipmentAvailableForCheckOut(1), (QList<int32_t>{1, 2}));
}

TEST_P(ResourceStore, ACardholderGroupKeepsADesignItDidNotLoadAndGoesWithItsScopes)
{
    clsAdminDBIRes& res = *desk->res;
    int32_t staff = 0;
    // The group starts with permission for functional group 2. Later changes pass {-1}, and the
    // permission row is checked to have been replaced, not added to.
    ASSERT_TRUE(res.addCardSource(QStringLiteral("Staff"), QByteArray("settings"), QByteArray("badge design"), {2}, staff))
        << res.lastError().toStdString();
    int32_t twin = 0;
    EXPECT_FALSE(res.addCardSource(QStringLiteral("STAFF"), {}, {}, {-1}, twin));
    // A refused add leaves the caller's ID as it was, so 0 can be used to recognise that no group
    // was made.
    EXPECT_EQ(twin, 0);

    const QString design = QStringLiteral("SELECT Document FROM resCardSource WHERE ID = ?");
    // A missing design means "not loaded, leave it alone" and is different from an empty one. The
    // window can thus save name and settings without reading the design first; passing an empty
    // array in its place would not say the same.
    ASSERT_TRUE(res.modifyCardSource(staff, QStringLiteral("Staff members"), QByteArray("new settings"), std::nullopt, {-1}));
    EXPECT_EQ(desk->scalar(design, {staff}).toByteArray(), QByteArray("badge design"));
    ASSERT_TRUE(res.modifyCardSource(staff, QStringLiteral("Staff members"), QByteArray("new settings"),
                                     QByteArray("other design"), {-1}));
    EXPECT_EQ(desk->scalar(design, {staff}).toByteArray(), QByteArray("other design"));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT FunctionalGroupID FROM accCardSourcePermission WHERE CardSourceID = ?"),
                           {staff}).toInt(),
              -1);

    clsAdminResAlert mixed = makeAlert("Both groups");
    clsAdminResAlert staffOnly = makeAlert("Staff only");
    // One alert spans group 1 and the new group, the other has the new group alone. Deleting the
    // group must take one scope from the first and the whole of the second.
    ASSERT_TRUE(res.addAlert(mixed, {storetest::scopeAt(0, 1), storetest::scopeAt(0, staff)}));
    ASSERT_TRUE(res.addAlert(staffOnly, {storetest::scopeAt(0, staff)}));
    ASSERT_TRUE(res.deleteCardSource(staff));
    EXPECT_EQ(res.getAlertScopes(mixed.id)->size(), 1);
    EXPECT_FALSE(res.getAlertFromID(staffOnly.id));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM accCardSourcePermission WHERE CardSourceID = ?"), {staff}).toInt(), 0);
}

TEST_P(ResourceStore, AUserWorksWithTheGroupsAndLocationsOfTheirFunctionalGroups)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminDBIAcc& acc = *desk->acc;
    clsAdminAccFunctionalGroup desks;
    desks.setName(QStringLiteral("Desks"));
    ASSERT_TRUE(acc.addFunctionalGroup(desks));
    clsAdminAccUser clerk;
    clerk.setUserName(QStringLiteral("clerk"));
    // This user is added without any functional group and later gets neither groups nor locations,
    // even though Staff is open to {-1}: that entry covers every functional group, not users who
    // are in none.
    clsAdminAccUser loner;
    loner.setUserName(QStringLiteral("loner"));
    ASSERT_TRUE(acc.addUserWithGroups(clerk, {desks.getID()}));
    ASSERT_TRUE(acc.addUser(loner));
    int32_t staff = 0;
    int32_t contractors = 0;
    int32_t gate = 0;
    ASSERT_TRUE(res.addCardSource(QStringLiteral("Staff"), {}, {}, {-1}, staff));
    // Functional group 1 is the administrators', so Contractors is closed to the clerk, who is in
    // Desks only.
    ASSERT_TRUE(res.addCardSource(QStringLiteral("Contractors"), {}, {}, {1}, contractors));
    ASSERT_TRUE(res.addLocation(QStringLiteral("Gate"), QString(), gate, {desks.getID()}));
    // Locations 1 and 2 are given to the administrators alone, which leaves Gate as the clerk's
    // only location.
    ASSERT_TRUE(acc.setLocationPermissions(1, {1}));
    ASSERT_TRUE(acc.setLocationPermissions(2, {1}));

    using NamedID = clsAdminDBIRes::NamedID;
    EXPECT_EQ(*res.getCardSourcesForUserID(clerk.getUserID()), (QList<NamedID>{{staff, QStringLiteral("Staff")}}));
    EXPECT_EQ(*res.getLocationsForUserID(clerk.getUserID()), (QList<NamedID>{{gate, QStringLiteral("Gate")}}));
    // User 1 gets Staff through the entry for all groups and Contractors through the
    // administrators' own.
    EXPECT_EQ(res.getCardSourcesForUserID(1)->size(), 2) << "the administrators' group is named on Contractors";
    EXPECT_TRUE(res.getCardSourcesForUserID(loner.getUserID())->isEmpty());
    EXPECT_TRUE(res.getLocationsForUserID(loner.getUserID())->isEmpty());
}

TEST_P(ResourceStore, ScopesOfANewGroupAreClaimedAndPersonalOnesGoWithTheirCardholders)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResAccessRule rule;
    rule.name = QStringLiteral("New group's rule");
    // While a cardholder group is still being set up it has no ID, so its rules and alerts are
    // stored with group -1 and wait there until the group exists.
    ASSERT_TRUE(res.addAccessRule(rule, {storetest::scopeAt(0, -1)}));
    clsAdminResAlert alert = makeAlert("New group's alert");
    ASSERT_TRUE(res.addAlert(alert, {storetest::scopeAt(0, -1)}));
    int32_t staff = 0;
    ASSERT_TRUE(res.addCardSource(QStringLiteral("Staff"), {}, {}, {-1}, staff));
    // The IDs to claim are passed by the caller, since -1 alone does not say which new group a
    // scope was made for. The scopes move from -1 to the new ID; first() relies on each owner
    // having one scope.
    ASSERT_TRUE(res.claimScopesForNewCardSource(staff, {rule.id}, {alert.id}));
    EXPECT_EQ(res.getAccessRuleScopes(rule.id)->first().getCardSourceID(), staff);
    EXPECT_EQ(res.getAlertScopes(alert.id)->first().getCardSourceID(), staff);

    clsAdminResAccessRule personal;
    personal.name = QStringLiteral("Only O'Brien and Lee");
    // Of this rule's two personal scopes only one cardholder is removed below, so the rule stays
    // with the scope for Lee. The alert that follows has O'Brien alone and goes with the last
    // scope.
    ASSERT_TRUE(res.addAccessRule(personal, {storetest::scopeAt(1, staff, QStringLiteral("O'Brien")), storetest::scopeAt(1, staff, QStringLiteral("Lee"))}));
    clsAdminResAlert watch = makeAlert("Watch O'Brien");
    ASSERT_TRUE(res.addAlert(watch, {storetest::scopeAt(0, staff, QStringLiteral("O'Brien"))}));
    ASSERT_TRUE(res.deletePersonalScopes(staff, {QStringLiteral("O'Brien")}));
    EXPECT_EQ(res.getAccessRuleScopes(personal.id)->size(), 1);
    EXPECT_FALSE(res.getAlertFromID(watch.id));
    // The rule for the whole group has no cardholder in its scope and must not be touched when
    // personal scopes go.
    EXPECT_TRUE(res.getAccessRuleFromID(rule.id));
}

TEST_P(ResourceStore, EquipmentIsAddedChangedAndDeletedWithOneItemPerIDTag)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResEquipment laptop;
    laptop.assetID = QStringLiteral("L'7");
    laptop.locationID = 1;
    laptop.isInternal = true;
    laptop.name = QStringLiteral("Laptop");
    laptop.loanPeriod = 3;
    laptop.allowCheckOut = true;
    ASSERT_TRUE(res.addEquipment(laptop)) << res.lastError().toStdString();
    EXPECT_GT(laptop.id, 0);
    // The copy is taken after the add and so carries the laptop's ID. Adding it must assign a new
    // ID and not reuse or overwrite that row.
    clsAdminResEquipment radio = laptop;
    radio.assetID = QStringLiteral("R-1");
    radio.locationID = 2;
    radio.name = QStringLiteral("Radio");
    ASSERT_TRUE(res.addEquipment(radio));

    // A second item with a tag in use, by add or by change, is refused and
    // nothing stored changes.
    clsAdminResEquipment twin = radio;
    // The twin has the radio's ID and the laptop's tag. As an add it clashes with the laptop; as a
    // change it would give the radio a tag that another row holds.
    twin.assetID = laptop.assetID;
    EXPECT_FALSE(res.addEquipment(twin));
    EXPECT_EQ(res.lastError(), QStringLiteral("ID tag \"L'7\" already exists.\r\nPlease enter a unique ID tag."));
    EXPECT_FALSE(res.modifyEquipment(twin));
    EXPECT_EQ(res.getEquipmentFromID(radio.id)->assetID, QStringLiteral("R-1"));
    clsAdminResEquipment blank = radio;
    // A tag of blanks counts as no tag. The row count afterwards shows that none of the refused
    // adds left a row behind.
    blank.assetID = QStringLiteral("  ");
    EXPECT_FALSE(res.addEquipment(blank));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM resEquipment")).toInt(), 2);

    laptop.owner = QStringLiteral("IT");
    laptop.deleteOnCheckOut = true;
    // The item's own tag in another letter case is no clash, because the row being changed is left
    // out of the comparison. The stored tag then follows the new spelling.
    laptop.assetID = QStringLiteral("l'7");
    ASSERT_TRUE(res.modifyEquipment(laptop)) << res.lastError().toStdString();
    const AdminResEquipmentPtr read = res.getEquipmentFromAssetID(QStringLiteral("l'7"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, laptop.id);
    EXPECT_EQ(read->owner, QStringLiteral("IT"));
    EXPECT_TRUE(read->isInternal && read->allowCheckOut && read->deleteOnCheckOut);
    EXPECT_EQ(read->loanPeriod, 3);
    EXPECT_EQ(*res.isEquipmentPresent(QStringLiteral("R-1")), true);
    // Looking up a tag respects letter case: the row now says "l'7", so "L'7" is not found.
    EXPECT_EQ(*res.isEquipmentPresent(QStringLiteral("L'7")), false);

    ASSERT_EQ(res.getAllEquipmentFromLocation(2)->size(), 1);
    // Location 0 is no valid question here and gives no list at all, whereas an existing location
    // without items gives an empty list, as location 2 does after the delete below. Callers have
    // to tell the two apart before dereferencing.
    EXPECT_FALSE(res.getAllEquipmentFromLocation(0));
    ASSERT_TRUE(res.deleteEquipment(radio.id));
    EXPECT_FALSE(res.getEquipmentFromID(radio.id));
    EXPECT_TRUE(res.getAllEquipmentFromLocation(2)->isEmpty());
    // Changing a row that has been deleted is reported as a failure and does not bring the item
    // back, although the object still has its old ID.
    EXPECT_FALSE(res.modifyEquipment(radio));
    EXPECT_EQ(res.lastError(), QStringLiteral("The item no longer exists."));
}

TEST_P(ResourceStore, ScopeRowsAreWrittenFromTheScopeAndReadBackAsScopesOfTheirOwner)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResAccessRule rule;
    rule.name = QStringLiteral("Lobby for one");
    // What the caller's scope says of another owner is not written.
    clsAdminResScope personal = storetest::scopeAt(1, 1, QStringLiteral("O'Brien"));
    personal.setAlertID(77);
    ASSERT_TRUE(res.addAccessRule(rule, {personal, storetest::scopeAt(0, 1)})) << res.lastError().toStdString();
    clsAdminResAlert alert = makeAlert("Dock watch");
    clsAdminResScope dock = storetest::scopeAt(2, 1);
    // The alert's scope is handed over with a rule's ID in it. When it is read back, that ID has
    // to be 0 and the alert's own ID set.
    dock.setAccessRuleID(rule.id);
    ASSERT_TRUE(res.addAlert(alert, {dock}));

    // The whole group's scope is stored with NULL.
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM resAccessRuleScope WHERE AccessRuleID = ? AND "
                                          "CardHolderID IS NULL AND LocationID = 0"),
                           {rule.id}).toInt(),
              1);
    const auto rules = res.getAccessRuleScopes(rule.id);
    ASSERT_TRUE(rules) << res.lastError().toStdString();
    ASSERT_EQ(rules->size(), 2);
    // A scope has exactly one owner: the ID of the kind it was read for is set and the other is 0,
    // whatever the caller had put there.
    for (const clsAdminResScope& s : *rules) {
        EXPECT_GT(s.getID(), 0);
        EXPECT_EQ(s.getAccessRuleID(), rule.id);
        EXPECT_EQ(s.getAlertID(), 0);
        EXPECT_EQ(s.getCardSourceID(), 1);
    }
    // The scopes come back in the order they were given. Sorted by location, the one for location
    // 0 would have come first.
    EXPECT_EQ(rules->at(0).getLocationID(), 1);
    EXPECT_EQ(rules->at(0).getCardHolderID(), QStringLiteral("O'Brien"));
    EXPECT_EQ(rules->at(1).getLocationID(), 0);
    // The NULL stored for a whole group reads back as an empty cardholder ID, so code working with
    // scopes tests for empty and need not know of NULL.
    EXPECT_EQ(rules->at(1).getCardHolderID(), QString());
    const auto alerts = res.getAlertScopes(alert.id);
    ASSERT_TRUE(alerts);
    ASSERT_EQ(alerts->size(), 1);
    EXPECT_EQ(alerts->first().getAlertID(), alert.id);
    EXPECT_EQ(alerts->first().getAccessRuleID(), 0);
    EXPECT_EQ(alerts->first().getLocationID(), 2);

    // Replacing the scopes writes the new ones only.
    ASSERT_TRUE(res.modifyAccessRuleWithScopes(rule, {storetest::scopeAt(2, 1)}));
    ASSERT_EQ(res.getAccessRuleScopes(rule.id)->size(), 1);
    EXPECT_EQ(res.getAccessRuleScopes(rule.id)->first().getLocationID(), 2);

    // A row the scope cannot read fails the list rather than dropping the
    // scope (only SQLite keeps text in a number column).
    if (GetParam() == storetest::Engine::SQLite) {
        ASSERT_TRUE(desk->run(QStringLiteral("UPDATE resAlertScope SET LocationID = 'Dock' WHERE AlertID = ?"), {alert.id}));
        // Messages of earlier steps are dropped so that the empty recorder below speaks for this
        // read alone.
        modMessageBox::recorder().clear();
        // An empty optional is expected, not a shorter list. Dropping the damaged scope quietly
        // would make the alert look narrower than it is, and saving that list back would lose the
        // scope for good.
        EXPECT_FALSE(res.getAlertScopes(alert.id));
        EXPECT_EQ(res.lastError(), QStringLiteral("The alert %1 is damaged.").arg(alert.id));
        // Told by the window that asked, in that one text.
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
    }
}

// Names beyond A to Z (which SQLite's lower() leaves as they are) are one
// name in any letter case, for every kind of named row the store keeps.
TEST_P(ResourceStore, NamesWithAccentedLettersAreOneNameInAnyCase)
{
    clsAdminDBIRes& res = *desk->res;
    // Adds a row of the kind under the name; 0 when refused.
    struct Kind {
        const char* what;
        std::function<int32_t(const QString&)> add;
        // Returns whether the change was accepted; it is given the ID of the row to rename and the
        // new name.
        std::function<bool(int32_t, const QString&)> rename;
    };
    const Kind kinds[] = {
        {"location",
         [&](const QString& name) {
             // The object must outlive the call, since addLocation puts the new ID into it and the
             // lambda returns that.
             clsAdminResLocation l;
             l.setName(name);
             return res.addLocation(l, {-1}) ? l.getID() : 0;
         },
         [&](int32_t id, const QString& name) {
             clsAdminResLocation l;
             l.setID(id);
             l.setName(name);
             return res.modifyLocation(l, {-1});
         }},
        {"cardholder group",
         [&](const QString& name) {
             int32_t id = 0;
             return res.addCardSource(name, {}, {}, {-1}, id) ? id : 0;
         },
         [&](int32_t id, const QString& name) { return res.modifyCardSource(id, name, {}, std::nullopt, {-1}); }},
        {"access rule",
         [&](const QString& name) {
             clsAdminResAccessRule rule;
             rule.name = name;
             // No scopes are given, as only the name matters here; the store accepts a rule
             // without any.
             return res.addAccessRule(rule, {}) ? rule.id : 0;
         },
         [&](int32_t id, const QString& name) {
             clsAdminResAccessRule rule;
             rule.id = id;
             rule.name = name;
             return res.modifyAccessRuleWithScopes(rule, {});
         }},
        {"alert",
         [&](const QString& name) {
             // The bytes from toUtf8() live until the end of this statement, which is long enough
             // because makeAlert copies them into a string of its own.
             clsAdminResAlert alert = makeAlert(name.toUtf8().constData());
             return res.addAlert(alert, {}) ? alert.id : 0;
         },
         [&](int32_t id, const QString& name) {
             clsAdminResAlert alert = makeAlert(name.toUtf8().constData());
             // The object is new, so without this ID the store could not tell which row to change,
             // nor leave that row out when it looks for a clash.
             alert.id = id;
             return res.modifyAlertWithScopes(alert, {});
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.what);
        // The same names are used for each kind in one store, which works because a name has to be
        // unique only among rows of its own kind.
        const int32_t first = k.add(QStringLiteral("Réception Été"));
        ASSERT_GT(first, 0) << res.lastError().toStdString();
        EXPECT_EQ(k.add(QStringLiteral("RÉCEPTION ÉTÉ")), 0);
        // The refusal quotes the name as it was entered, not as the existing row spells it.
        EXPECT_TRUE(res.lastError().contains(QStringLiteral("RÉCEPTION ÉTÉ"))) << res.lastError().toStdString();
        // A second row is needed to try a clash by renaming: "Hall" may not become the first row's
        // name, while the first row may change its own letter case.
        const int32_t second = k.add(QStringLiteral("Hall"));
        ASSERT_GT(second, 0) << res.lastError().toStdString();
        EXPECT_FALSE(k.rename(second, QStringLiteral("réception été")));
        // Its own name in another case is no clash.
        EXPECT_TRUE(k.rename(first, QStringLiteral("réception été"))) << res.lastError().toStdString();
    }
    // The location is by now stored in lower case, after the renaming in the loop, and is still
    // found by its capitals. Comparing with a filled optional also rules out a failed read.
    EXPECT_EQ(res.isLocationPresent(QStringLiteral("RÉCEPTION ÉTÉ")), std::optional<bool>(true));
}
