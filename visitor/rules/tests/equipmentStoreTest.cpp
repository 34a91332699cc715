// Equipment on both engines: ID tags allocated from the company's
// generator by two desks at once, which items are in or out, items that
// cannot be deleted while out on loan or on site, and the filtered lists.
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/store/tests/companyStoreFixture.h"

namespace {

// The tag is taken from the name, so items with different names never collide, and a test can
// enter a tag by hand by passing it as the name. The loan period of 3 days gives the due dates
// expected below.
clsAdminResEquipment item(const char* name, bool internal, int32_t location = 1)
{
    clsAdminResEquipment e;
    e.name = QString::fromUtf8(name);
    e.assetID = e.name;
    e.isInternal = internal;
    e.locationID = location;
    e.loanPeriod = 3;
    return e;
}

// Numbers are padded to three digits, so a start of 1 gives EQ-001 as the first tag.
clsSerialAssetTag autoTags(const char* start)
{
    clsSerialAssetTag tags;
    tags.setUseAutoTag(true);
    tags.getSerialNumber().setFixedLength(3);
    tags.getSerialNumber().setPaddingOption(0);
    tags.getSerialNumber().setPrefix(QStringLiteral("EQ-"));
    tags.getSerialNumber().setStart(QString::fromLatin1(start));
    return tags;
}

} // namespace

class EquipmentStore : public storetest::CompanyWithPlacesTest {
protected:
    // One person log step of the cardholder moving the items.
    bool move(LogAction action, QList<clsAdminResEquipment> items, LogResult result = LogResult::Succeeded)
    {
        clsAdminLogPerson person;
        person.action = action;
        person.result = result;
        person.cardSourceID = 1;
        person.cardHolderID = QStringLiteral("A");
        person.locationID = 1;
        // The fixed day of all moves: a company item lent on 18 December for 3 days is due on 21
        // December.
        person.dateOfEvent = QDateTime(QDate(2026, 12, 18), QTime(9, 30));
        QList<clsAdminLogEquipment> entries;
        for (const auto& i : items)
            entries.append(modAdminDBILog::buildEquipmentLogEntry(i, action, person.dateOfEvent.date()));
        // The item entries go in together with the person's step in one call, so the log can tie
        // them to it.
        return desk->log->addPersonLogEntry(person, &entries);
    }
    // The state comes from the log, not from the item's record. The kind has to be passed along
    // because it decides the state of an item that has never been moved.
    bool in(const clsAdminResEquipment& e) { return desk->log->getEquipmentStatus(e.id, e.isInternal)->checkedIn; }
};
STORE_TEST_ENGINES(EquipmentStore);

TEST_P(EquipmentStore, TwoDesksTakingTheNextTagGetTwoTagsAndSkipTagsInUse)
{
    storetest::Desk other(address);
    // Both desks hold the company's generator as it was read.
    clsSerialAssetTag here = autoTags("1");
    clsSerialAssetTag there = autoTags("1");
    clsAdminResEquipment laptop = item("Laptop", true);
    clsAdminResEquipment radio = item("Radio", true);
    // Replaces the tag that item() set: the laptop comes in as "Laptop" and leaves as EQ-001.
    ASSERT_TRUE(desk->res->addEquipmentWithNextTag(laptop, here)) << desk->res->lastError().toStdString();
    // This desk's copy still proposes EQ-001, which the first desk has just taken. The radio must
    // get the next free tag instead of failing or sharing one.
    ASSERT_TRUE(other.res->addEquipmentWithNextTag(radio, there)) << other.res->lastError().toStdString();
    EXPECT_EQ(laptop.assetID, QStringLiteral("EQ-001"));
    EXPECT_EQ(radio.assetID, QStringLiteral("EQ-002"));
    // Still EQ-002 although the radio has that tag by now: a desk's own copy moves on only when
    // that desk adds an item.
    EXPECT_EQ(here.getAssetTag(), QStringLiteral("EQ-002"));
    EXPECT_EQ(there.getAssetTag(), QStringLiteral("EQ-003"));

    // A tag typed by hand is skipped by the sequence too.
    clsAdminResEquipment typed = item("EQ-003", true);
    ASSERT_TRUE(desk->res->addEquipment(typed));
    clsAdminResEquipment drill = item("Drill", true);
    // The copy proposes EQ-002, which the radio holds, and EQ-003 was entered by hand, so the
    // drill gets EQ-004 and the copy then stands at EQ-005.
    ASSERT_TRUE(desk->res->addEquipmentWithNextTag(drill, here));
    EXPECT_EQ(drill.assetID, QStringLiteral("EQ-004"));
    EXPECT_EQ(here.getAssetTag(), QStringLiteral("EQ-005"));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(DISTINCT AssetID) FROM resEquipment")).toInt(), 4);
}

TEST_P(EquipmentStore, ItemsOutOnLoanOrOnSiteStayUntilTheyAreBack)
{
    clsAdminResEquipment laptop = item("Laptop", true);
    clsAdminResEquipment phone = item("Phone", false);
    ASSERT_TRUE(desk->res->addEquipment(laptop));
    ASSERT_TRUE(desk->res->addEquipment(phone));
    // Without any log entry a company item counts as in and a visitor's item as not there.
    EXPECT_TRUE(in(laptop));
    EXPECT_FALSE(in(phone));

    // One step lends the company's laptop and registers the visitor's phone.
    ASSERT_TRUE(move(LogAction::CheckOutEquipment, {laptop})) << desk->log->lastError().toStdString();
    ASSERT_TRUE(move(LogAction::CheckInEquipment, {phone}));
    EXPECT_FALSE(in(laptop));
    EXPECT_EQ(desk->log->getEquipmentStatus(laptop.id, true)->dueDate, QDateTime(QDate(2026, 12, 21), QTime(0, 0)));
    EXPECT_TRUE(in(phone));
    // Both are refused for opposite reasons: the laptop because it is out on loan, the phone
    // because it is on site.
    for (const auto* e : {&laptop, &phone}) {
        SCOPED_TRACE(e->name.toStdString());
        EXPECT_FALSE(desk->res->deleteEquipment(e->id));
        EXPECT_TRUE(desk->res->lastError().contains(e->name)) << desk->res->lastError().toStdString();
        EXPECT_TRUE(desk->res->getEquipmentFromID(e->id));
    }

    // A step whose alerts were not acknowledged moves nothing.
    ASSERT_TRUE(move(LogAction::CheckInEquipment, {laptop}, LogResult::Failed));
    // The failed step was stored in the log, yet it must not change the item's state.
    EXPECT_FALSE(in(laptop));
    ASSERT_TRUE(move(LogAction::CheckInEquipment, {laptop}));
    ASSERT_TRUE(move(LogAction::CheckOutEquipment, {phone}));
    EXPECT_TRUE(in(laptop));
    EXPECT_FALSE(in(phone));
    EXPECT_TRUE(desk->res->deleteEquipment(laptop.id));
    EXPECT_TRUE(desk->res->deleteEquipment(phone.id));
    // Five moves were logged: two for the phone and three for the laptop, the failed one included.
    // The entries stay when the items themselves are deleted.
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logEquipment")).toInt(), 5);
}

TEST_P(EquipmentStore, ListsFollowTheKindAndTheLocation)
{
    for (const auto& e : {item("Laptop", true, 1), item("Phone", false, 1), item("Drill", true, 2), item("Bag", false, 2)}) {
        // addEquipment() gets an object it can change, which the loop's constant reference is not.
        clsAdminResEquipment stored = e;
        ASSERT_TRUE(desk->res->addEquipment(stored));
    }
    // A failed query gives the same empty text as an empty list, so an expected empty result does
    // not tell the two apart.
    const auto names = [](const std::optional<QList<AdminResEquipmentPtr>>& list) {
        QStringList out;
        for (const auto& e : list.value_or(QList<AdminResEquipmentPtr>()))
            out << e->name;
        return out.join(QLatin1Char(','));
    };
    EXPECT_EQ(names(desk->res->getAllEquipment()), QStringLiteral("Laptop,Phone,Drill,Bag"));
    EXPECT_EQ(names(desk->res->getEquipmentFromType(true)), QStringLiteral("Laptop,Drill"));
    EXPECT_EQ(names(desk->res->getEquipmentFromType(false)), QStringLiteral("Phone,Bag"));
    EXPECT_EQ(names(desk->res->getEquipmentFromLocationAndIsInternal(2, false)), QStringLiteral("Bag"));
    // Location 0 is matched like any other number here; it does not stand for all locations as it
    // does in an access rule's scope.
    EXPECT_EQ(names(desk->res->getEquipmentFromLocationAndIsInternal(0, true)), QString());

    // The list the equipment tab shows, in one query: the location's name
    // (none for one that is gone) and whether each item is in.
    clsAdminResEquipment lost = item("Lost", true, 99);
    ASSERT_TRUE(desk->res->addEquipment(lost));
    // The items were stored in the order of the list above, so ID 1 is the laptop and ID 2 the
    // phone.
    ASSERT_TRUE(move(LogAction::CheckOutEquipment, {*desk->res->getEquipmentFromID(1)}));
    ASSERT_TRUE(move(LogAction::CheckInEquipment, {*desk->res->getEquipmentFromID(2)}));
    const auto listing = desk->res->getEquipmentListing(std::nullopt, std::nullopt);
    ASSERT_TRUE(listing) << desk->res->lastError().toStdString();
    QStringList shown;
    for (const auto& e : *listing)
        shown << QStringLiteral("%1:%2:%3:%4")
                     .arg(e.item->name, e.locationFound ? e.locationName : QStringLiteral("-"),
                          e.checkedIn ? QStringLiteral("in") : QStringLiteral("out"), e.dueDate.date().toString(Qt::ISODate));
    // Only the lent laptop shows a due date. The phone's log entry has one as well, the day of the
    // event, but the listing leaves it out. The drill, the bag and the lost item were never moved
    // and show the state of their kind.
    EXPECT_EQ(shown, (QStringList{"Laptop:Lobby:out:2026-12-21", "Phone:Lobby:in:", "Drill:Dock:in:", "Bag:Dock:out:",
                                  "Lost:-:in:"}));
    // Both filters apply together: of the two items at the dock only the drill belongs to the
    // company.
    EXPECT_EQ(desk->res->getEquipmentListing(2, true)->size(), 1);
}
