// Locations in the company file: the row and its permission rows are
// stored together or not at all, names are unique in any letter case also
// between two desks, and the location record keeps its block.
#include "visitor/rules/clsAdminResLocation.h"
#include "visitor/store/tests/companyStoreFixture.h"

namespace {

QList<int32_t> permissionsOf(const storetest::Desk& desk, int32_t locationID)
{
    ado::QueryResult rows;
    QList<int32_t> groups;
    if (desk.session()->executeQuery(
            QStringLiteral("SELECT FunctionalGroupID FROM accLocationPermission WHERE LocationID = ? "
                           "ORDER BY FunctionalGroupID"),
            {locationID}, rows))
        for (const auto& row : rows.rows)
            groups.append(row.first().toInt());
    return groups;
}

clsAdminResLocation location(const char* name, const char* description = "", int32_t option = 0)
{
    clsAdminResLocation l;
    l.setName(QString::fromUtf8(name));
    l.setDescription(QString::fromUtf8(description));
    l.setFunctionalGroupOption(option);
    return l;
}

} // namespace

class LocationStore : public storetest::CompanyStoreTest {};
STORE_TEST_ENGINES(LocationStore);

TEST_P(LocationStore, ALocationIsStoredWithItsPermissionsAndReadBack)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResLocation hall = location("Hall", "Ground floor\r\n  east wing  ", 1);
    ASSERT_TRUE(res.addLocation(hall, {3, 5})) << res.lastError().toStdString();
    ASSERT_GT(hall.getID(), 0);
    EXPECT_EQ(permissionsOf(*desk, hall.getID()), (QList<int32_t>{3, 5}));

    // Switching to every user group replaces the rows by the one row -1,
    // and back again by one row per group.
    hall.setFunctionalGroupOption(0);
    ASSERT_TRUE(res.modifyLocation(hall, {-1}));
    EXPECT_EQ(permissionsOf(*desk, hall.getID()), (QList<int32_t>{-1}));
    hall.setFunctionalGroupOption(1);
    ASSERT_TRUE(res.modifyLocation(hall, {4}));
    EXPECT_EQ(permissionsOf(*desk, hall.getID()), (QList<int32_t>{4}));

    const auto all = res.getAllLocations();
    ASSERT_TRUE(all && all->size() == 1);
    EXPECT_EQ(all->first()->getID(), hall.getID());
    EXPECT_EQ(all->first()->getDescription(), QStringLiteral("Ground floor\r\n  east wing  "));
    EXPECT_EQ(all->first()->getFunctionalGroupOption(), 1);
}

TEST_P(LocationStore, NamesAreUniqueInAnyLetterCaseAlsoBetweenDesks)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResLocation lobby = location("Lobby");
    ASSERT_TRUE(res.addLocation(lobby, {-1}));
    EXPECT_EQ(res.isLocationPresent(QStringLiteral("LOBBY")), std::optional<bool>(true));
    EXPECT_EQ(res.isLocationPresent(QStringLiteral("Dock")), std::optional<bool>(false));

    // Another desk that checked before this one stored still cannot add it:
    // the unique index refuses, with the name in the text.
    storetest::Desk other(address);
    clsAdminResLocation twin = location("lobby");
    EXPECT_FALSE(other.res->addLocation(twin, {-1}));
    EXPECT_EQ(twin.getID(), 0);
    EXPECT_TRUE(other.res->lastError().contains(QStringLiteral("lobby"))) << other.res->lastError().toStdString();

    // Renaming onto another location's name is refused the same way and
    // leaves both rows and the permissions as they were.
    clsAdminResLocation dock = location("Dock");
    ASSERT_TRUE(res.addLocation(dock, {7}));
    dock.setName(QStringLiteral("LOBBY"));
    EXPECT_FALSE(other.res->modifyLocation(dock, {-1}));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT Name FROM resLocation WHERE ID = ?"), {dock.getID()}).toString(),
              QStringLiteral("Dock"));
    EXPECT_EQ(permissionsOf(*desk, dock.getID()), (QList<int32_t>{7}));
    // Changing only the letter case of its own name is allowed.
    dock.setName(QStringLiteral("DOCK"));
    EXPECT_TRUE(res.modifyLocation(dock, {7})) << res.lastError().toStdString();
}

TEST_P(LocationStore, ARowIsNotKeptWhenItsPermissionsCannotBeWritten)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResLocation kept = location("Kept");
    ASSERT_TRUE(res.addLocation(kept, {2}));
    ASSERT_TRUE(desk->run(QStringLiteral("DROP TABLE accLocationPermission")));

    clsAdminResLocation added = location("Added");
    EXPECT_FALSE(res.addLocation(added, {-1}));
    kept.setDescription(QStringLiteral("changed"));
    EXPECT_FALSE(res.modifyLocation(kept, {-1}));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM resLocation WHERE Name = 'Added'")).toInt(), 0);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT Description FROM resLocation WHERE ID = ?"), {kept.getID()}).toString(),
              QString());
}

TEST_P(LocationStore, AnEditedLocationThatWasDeletedMeanwhileIsRefused)
{
    clsAdminDBIRes& res = *desk->res;
    clsAdminResLocation gone = location("Gone");
    ASSERT_TRUE(res.addLocation(gone, {-1}));
    ASSERT_TRUE(res.deleteLocation(gone.getID()));
    EXPECT_FALSE(res.modifyLocation(gone, {-1}));
    EXPECT_FALSE(res.lastError().isEmpty());
    EXPECT_TRUE(permissionsOf(*desk, gone.getID()).isEmpty());
}

TEST(LocationRecord, TheBlockKeepsEveryFieldAndMissingItemsReadAsANewRecord)
{
    clsAdminResLocation record;
    record.setID(12);
    record.setName(QStringLiteral("<Main> & \"Gate\""));
    record.setDescription(QStringLiteral("line 1\r\nline 2"));
    record.setFunctionalGroupOption(1);
    const QString block = record.writeObject();
    // An empty line after each of the four items.
    EXPECT_EQ(block.count(QStringLiteral("\r\n\r\n")), 4) << block.toStdString();

    clsAdminResLocation read;
    ASSERT_TRUE(read.readObject(block));
    EXPECT_EQ(read.getID(), 12);
    EXPECT_EQ(read.getName(), record.getName());
    EXPECT_EQ(read.getDescription(), record.getDescription());
    EXPECT_EQ(read.getFunctionalGroupOption(), 1);

    read.readObject(QStringLiteral("<HVLocation></HVLocation>"));
    EXPECT_EQ(read.getID(), 0);
    EXPECT_TRUE(read.getName().isEmpty());
    EXPECT_EQ(read.getFunctionalGroupOption(), clsAdminResLocation::kAllUserGroups);

    read.assignObject(static_cast<const clsAdminResLocation*>(nullptr));
    EXPECT_EQ(read.getID(), 0);
    read.assignObject(&record);
    EXPECT_EQ(read.getName(), record.getName());
}
