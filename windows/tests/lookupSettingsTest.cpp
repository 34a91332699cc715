// A cardholder group's data lookup: mappings follow the group's columns,
// and a record of a real SQLite directory fills the mapped columns.
#include "data/modDataRegistration.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "visitor/company/clsLookupSettings.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Writes each pair as "token=value" in list order, so one comparison checks tokens, values, order
// and count together. A token without a value shows as "CardID=".
QStringList pairs(const clsTokenValuePairList& list)
{
    QStringList out;
    // The list counts from 1, so the loop includes the count itself; an empty list gives an empty
    // result.
    for (int32_t i = 1; i <= list.getNumberOfTokenValuePairs(); ++i)
        out << list.getTokenAtIndex(i) + u'=' + list.getValueAtIndex(i).toString();
    return out;
}

TEST(LookupSettings, MappingsFollowTheGroupsColumnsAndSurviveTheirBlock)
{
    clsLookupSettings settings;
    const QStringList columns{QStringLiteral("CardID"), QStringLiteral("First"), QStringLiteral("Last")};
    // Giving the columns makes one pair per column, in column order, with an empty value until a
    // mapping is set. That is why CardID appears below although nothing maps it.
    settings.setLHSColumns(&columns);
    settings.getFieldMappings().setValueForToken(QStringLiteral("First"), QStringLiteral("GivenName"));
    settings.getFieldMappings().setValueForToken(QStringLiteral("Last"), QStringLiteral("Surname"));
    // A null column list leaves the pairs as they are.
    settings.setLHSColumns(nullptr);
    EXPECT_EQ(pairs(settings.getFieldMappings()), (QStringList{"CardID=", "First=GivenName", "Last=Surname"}));

    // "Last" was renamed "Family": its mapping goes, the others stay.
    settings.synchronizeFieldMappings({QStringLiteral("CardID"), QStringLiteral("First"), QStringLiteral("Family")});
    // Pairs are kept by column name, not by position: Surname is not handed on to Family, which
    // starts empty.
    EXPECT_EQ(pairs(settings.getFieldMappings()), (QStringList{"CardID=", "First=GivenName", "Family="}));

    settings.setEnableLookup(true);
    clsLookupSettings read;
    ASSERT_TRUE(read.readObject(settings.writeObject()));
    EXPECT_TRUE(read.getEnableLookup());
    EXPECT_EQ(pairs(read.getFieldMappings()), pairs(settings.getFieldMappings()));
    // Assigning null resets the object: the lookup is off and no pairs remain from the block just
    // read.
    read.assignObject(static_cast<const clsLookupSettings*>(nullptr));
    EXPECT_FALSE(read.getEnableLookup());
    EXPECT_EQ(read.getFieldMappings().getNumberOfTokenValuePairs(), 0);
}

TEST(LookupSettings, TheLookupRecordFillsTheMappedColumns)
{
    modDataRegistration::registerClasses();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("staff.db"));
    {
        // The connection handle and the query end with this block, because Qt wants no open use of
        // a connection when removeDatabase drops it.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("staff"));
        db.setDatabaseName(file);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Staff (GivenName TEXT, Surname TEXT, Room INTEGER)")));
        // The order matters below: Alan is expected as the last record and Ada as the first.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Staff VALUES ('Ada', 'Lovelace', 12), ('Alan', 'Turing', 7)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("staff"));
    clsZDOSession lookup;
    lookup.getAddress()->setDBType(1);
    lookup.getAddress()->setConnectionSettings(file);
    lookup.getCommand()->setLinkedTable(QStringLiteral("Staff"));
    ASSERT_TRUE(lookup.synchronize(true));
    infZDORecordset* staff = lookup.getRecordset();
    ASSERT_TRUE(staff);

    clsLookupSettings settings;
    const QStringList columns{QStringLiteral("CardID"), QStringLiteral("First"), QStringLiteral("Last"),
                              QStringLiteral("Office")};
    settings.setLHSColumns(&columns);
    settings.getFieldMappings().setValueForToken(QStringLiteral("First"), QStringLiteral("GivenName"));
    settings.getFieldMappings().setValueForToken(QStringLiteral("Last"), QStringLiteral("Surname"));
    settings.getFieldMappings().setValueForToken(QStringLiteral("Office"), QStringLiteral("   "));

    ASSERT_TRUE(staff->moveToLastRecord());
    // Each result pair joins a group column to the record's value: First maps to GivenName, which
    // holds Alan here.
    auto data = settings.getLookupData(staff);
    ASSERT_TRUE(data);
    EXPECT_EQ(pairs(*data), (QStringList{"First=Alan", "Last=Turing"})) << "unmapped and blank mappings are skipped";

    // Standing after the last record: the first record is read.
    staff->moveToNextRecord();
    ASSERT_FALSE(staff->isPointingToValidRecord());
    data = settings.getLookupData(staff);
    ASSERT_TRUE(data);
    EXPECT_EQ(pairs(*data), (QStringList{"First=Ada", "Last=Lovelace"}));

    // Staff has only GivenName, Surname and Room. One mapping to a missing column voids the whole
    // result, even though First and Last could still be filled.
    settings.getFieldMappings().setValueForToken(QStringLiteral("Office"), QStringLiteral("Office"));
    EXPECT_FALSE(settings.getLookupData(staff)) << "a mapped column the directory lacks";
    EXPECT_FALSE(settings.getLookupData(nullptr));
}

} // namespace
