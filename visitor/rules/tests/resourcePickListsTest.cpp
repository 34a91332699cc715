// Resources as pick-list entries with their IDs, and the check of a
// cardholder group's log field mapping.
#include "visitor/rules/modAdminDBIRes.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <QComboBox>
#include <QListWidget>

namespace {

using NamedID = clsAdminDBIRes::NamedID;

// The entries of a box as "text=id".
QStringList entries(const QComboBox& box)
{
    // A combo box files an entry's extra value under Qt::UserRole by default, so itemData(i) reads
    // the ID. An entry without one would come out as "text=", which no expected list here
    // contains.
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out.append(box.itemText(i) + u'=' + box.itemData(i).toString());
    return out;
}

QStringList entries(const QListWidget& box)
{
    // A list widget's item has to be asked for the role by name; it is the one that itemData()
    // reads in the combo box, so both overloads give comparable strings.
    QStringList out;
    for (int i = 0; i < box.count(); ++i)
        out.append(box.item(i)->text() + u'=' + box.item(i)->data(Qt::UserRole).toString());
    return out;
}

} // namespace

class ResourcePickLists : public storetest::CompanyWithPlacesTest {};
STORE_TEST_ENGINES(ResourcePickLists);

TEST_P(ResourcePickLists, BoxesShowTheCompanysGroupsAndTheUsersLocationsAfterTheAllEntry)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminDBIAcc& acc = *desk->acc;
    int32_t named = 0;
    // The stored name differs from the label of the "all" entry in letter case only, which sets up
    // the clash checked below. The new group's ID comes back in named.
    ASSERT_TRUE(res.addCardSource(QStringLiteral("ALL CARDHOLDER GROUPS"), {}, {}, {-1}, named));
    clsAdminAccFunctionalGroup desks;
    desks.setName(QStringLiteral("Desks"));
    ASSERT_TRUE(acc.addFunctionalGroup(desks));
    clsAdminAccUser clerk;
    clerk.setUserName(QStringLiteral("clerk"));
    ASSERT_TRUE(acc.addUserWithGroups(clerk, {desks.getID()}));
    // The Annex is open to the clerk's one functional group. The Dock, location 2, exists as well
    // but must not turn up in the clerk's list.
    int32_t annex = 0;
    ASSERT_TRUE(res.addLocation(QStringLiteral("Annex"), QString(), annex, {desks.getID()}));

    QComboBox box;
    // A leftover entry shows that filling empties the box first; were it only appended to,
    // "stale=99" would head the list.
    box.addItem(QStringLiteral("stale"), 99);
    modAdminDBIRes::fillBoxWithResCardSources(&box, true, &res);
    // The group named like the "all" entry is left out, whatever its case.
    EXPECT_EQ(entries(box), (QStringList{QStringLiteral("All Cardholder Groups=0"), QStringLiteral("Visitors=1")}));
    // Without the "all" entry there is nothing to clash with, so the group is listed again under
    // its own ID.
    modAdminDBIRes::fillBoxWithResCardSources(&box, false, &res);
    EXPECT_EQ(entries(box), (QStringList{QStringLiteral("ALL CARDHOLDER GROUPS=%1").arg(named), QStringLiteral("Visitors=1")}));

    QListWidget list;
    modAdminDBIRes::fillBoxWithResLocationsForUser(&list, clerk.getUserID(), true, &res);
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("All Locations=0"), QStringLiteral("Annex=%1").arg(annex)}));

    EXPECT_EQ(modAdminDBIRes::getLocationName(2, &res), QStringLiteral("Dock"));
    // An unknown ID gives an empty name. QString() compares equal to any empty string, so null and
    // empty are not told apart here.
    EXPECT_EQ(modAdminDBIRes::getLocationName(999, &res), QString());
}

TEST(ResourcePickListsOffline, EntriesKeepTheirOrderAndIDsAndSkipNamesAlreadyShown)
{
    QComboBox box;
    box.addItem(QStringLiteral("old"), 7);
    modAdminDBIRes::fillBoxWithCardTypes(&box);
    EXPECT_EQ(entries(box), (QStringList{QStringLiteral("Internal=0"), QStringLiteral("External=1")}));
    // Card types run from 0 to 1, so 2 is the first code past the end.
    EXPECT_EQ(modAdminDBIRes::getCardTypeDisplayName(2, true), QString());

    // Entries 3 and 4 differ in letter case only. The combo box fill keeps both, while the list
    // fill below treats them as one name and keeps the first, ID 3.
    const QList<NamedID> groups{{3, QStringLiteral("Staff")}, {4, QStringLiteral("STAFF")}, {5, QStringLiteral("Guests")}};
    modAdminDBIRes::fillBoxWithCardSources(&box, groups);
    EXPECT_EQ(entries(box), (QStringList{QStringLiteral("Staff=3"), QStringLiteral("STAFF=4"), QStringLiteral("Guests=5")}));

    QListWidget list;
    modAdminDBIRes::fillBoxWithResObjectArrayList(&list, groups);
    // This fill adds to what the list holds. The second call finds each name already shown and
    // adds nothing, so two entries remain instead of four.
    modAdminDBIRes::fillBoxWithResObjectArrayList(&list, groups);
    EXPECT_EQ(entries(list), (QStringList{QStringLiteral("Staff=3"), QStringLiteral("Guests=5")}));

    EXPECT_EQ(modAdminDBIRes::getLocationFromListForLocationID(5, groups)->name, QStringLiteral("Guests"));
    // Zero, a negative ID and one just past the last entry all find nothing; the result is an
    // empty optional or pointer, so callers must test it before use.
    for (int32_t id : {0, -5, 6})
        EXPECT_FALSE(modAdminDBIRes::getLocationFromListForLocationID(id, groups)) << id;
}

TEST(ResourcePickListsOffline, TheLogFieldMappingNamesTheFirstPairMappedToOneDesignField)
{
    using Mapping = modAdminDBIRes::LogFieldMapping;
    // Each case states the result and the message expected afterwards. The first lacks the
    // connection and the ID field, which pins the order of the checks. In the third, fields 1, 3
    // and 4 collide: the message names the first pair, 1 and 3, counts from one and spells the
    // field as field 1 does.
    const struct Case {
        const char* what;
        Mapping mapping;
        bool valid;
        QString message;
    } cases[] = {
        {"not connected, before the ID field", {false, QString(), {}}, false,
         QStringLiteral("The design database could not be connected. Please check the database referred by the design.")},
        {"no ID field", {true, QString(), {}}, false, QStringLiteral("Please specify the card holder ID field name.")},
        {"1 and 3 alike in another case", {true, QStringLiteral("ID"), {QStringLiteral("Name"), QString(), QStringLiteral("NAME"), QStringLiteral("name")}},
         false,
         QStringLiteral("\"Log Field 1\" and \"Log Field 3\" are both mapped to the same design field name \"Name\".  You cannot "
                        "map more than one log field to the same design field name.  Please ensure that all log fields are "
                        "mapped to unique design field name.")},
        {"empty fields never collide", {true, QStringLiteral("ID"), {QString(), QStringLiteral("A"), QString()}}, true,
         QStringLiteral("kept")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preset text shows whether the check wrote a message: a valid mapping has to leave
        // "kept" in place.
        QString message = QStringLiteral("kept");
        EXPECT_EQ(modAdminDBIRes::areCardSourceLogFieldMappingsValid(&c.mapping, message), c.valid);
        EXPECT_EQ(message, c.message);
    }
    QString message = QStringLiteral("kept");
    EXPECT_FALSE(modAdminDBIRes::areCardSourceLogFieldMappingsValid(nullptr, message));
    EXPECT_EQ(message, QStringLiteral("kept"));
}

TEST(ResourcePickListsOffline, AStoreThatCannotBeReadIsReportedAndTheBoxKeepsItsAllEntry)
{
    clsAdminDBIRes closed; // no company file behind it
    // The recorder is shared between tests, so earlier messages must go before the count below
    // means anything.
    modMessageBox::recorder().clear();
    QComboBox box;
    box.addItem(QStringLiteral("stale"), 9);
    modAdminDBIRes::fillBoxWithResLocationsForUser(&box, 1, true, &closed);
    EXPECT_EQ(entries(box), QStringList{QStringLiteral("All Locations=0")});
    // This has to stop the test on failure, since last() needs a recorded message to return.
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("modAdminDBIRes.fillBoxWithResLocationsForUser")))
        << modMessageBox::recorder().last().text.toStdString();
    EXPECT_EQ(modAdminDBIRes::getLocationName(1, &closed), QString());
}
