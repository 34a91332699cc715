// An equipment label design's data session reads the open company's
// equipment rows.
#include "app/tests/halvernTestSupport.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/startup/modApp.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

// Adds equipment through the visitor store of a started program, links a bare data session to the
// equipment table and reads the same items back through the session's recordset. The first test
// checks the link itself, the second how the values of one field are collected for selected rows.
// Both need start() to succeed first, since the store and the link work on the open company.
class EquipmentLabelSource : public HalvernProgram {};

TEST_F(EquipmentLabelSource, ASessionLinkedToTheEquipmentTableReadsTheCompanysItems)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(modApp::getAdminDB());
    auto res = modVisitorStores::resources();
    ASSERT_TRUE(res);
    for (const char* tag : {"L-1", "R-2"}) {
        clsAdminResEquipment item;
        item.assetID = QString::fromLatin1(tag);
        item.name = QStringLiteral("Item ") + item.assetID;
        ASSERT_TRUE(res->addEquipment(item)) << res->lastError().toStdString();
    }
    clsZDOSession session;
    // The session first points at another source, so the two rows expected below show that linking
    // replaces an address already set.
    session.getAddress()->setDBType(3);
    session.getAddress()->setConnectionSettings(QStringLiteral("elsewhere.txt"));
    modAdminDBIRes::linkSessionToEquipmentTable(&session);
    // A null session must be accepted and leave the earlier link as it was.
    modAdminDBIRes::linkSessionToEquipmentTable(nullptr);
    infZDORecordset* rows = session.getRecordset();
    ASSERT_EQ(rows->getRecordCount(), 2) << session.peekErrorMessage().toStdString();
    QStringList tags;
    // Record positions count from 1, so 1 and 2 cover both rows.
    for (int32_t i = 1; i <= 2; ++i) {
        ASSERT_TRUE(rows->setAbsolutePosition(i));
        tags.append(rows->getFieldValue(QStringLiteral("AssetID")).toString());
    }
    EXPECT_EQ(tags, (QStringList{QStringLiteral("L-1"), QStringLiteral("R-2")}));
}

// Before the record editor deletes records, the cardholder IDs of the
// selected ones are collected (here the equipment tags stand for them).
TEST_F(EquipmentLabelSource, TheIDsOfTheSelectedRecordsAreCollectedInSelectionOrder)
{
    ASSERT_TRUE(start());
    auto res = modVisitorStores::resources();
    for (const char* tag : {"L-1", "R-2", "P-3"}) {
        clsAdminResEquipment item;
        item.assetID = QString::fromLatin1(tag);
        ASSERT_TRUE(res->addEquipment(item)) << res->lastError().toStdString();
    }
    clsZDOSession session;
    modAdminDBIRes::linkSessionToEquipmentTable(&session);
    infZDORecordset* rows = session.getRecordset();
    clsSelectionList selection;
    selection.setLimits(1, 3);
    // Row 3 is selected before row 1, yet the result below is L-1, P-3: IDs come in ascending row
    // order, not the order the ranges were added.
    selection.addRange(3, 3);
    selection.addRange(1, 1);

    // Starts without a value, so a list never created can be told from an empty one.
    std::optional<QVariantList> ids;
    modAdminDBIRes::fillCollectionWithCardHolderIDsForSelectedRecords(QStringLiteral("NoSuchField"), ids, rows, &selection);
    EXPECT_FALSE(ids) << "an unknown ID field leaves even an empty collection as it is";
    modAdminDBIRes::fillCollectionWithCardHolderIDsForSelectedRecords(QStringLiteral("AssetID"), ids, rows, &selection);
    EXPECT_EQ(ids, (QVariantList{QStringLiteral("L-1"), QStringLiteral("P-3")}));
    // Collecting moves the recordset: it is left on the last row collected, not put back.
    EXPECT_EQ(rows->getFieldValue(QStringLiteral("AssetID")).toString(), QStringLiteral("P-3"));
    modAdminDBIRes::fillCollectionWithCardHolderIDsForSelectedRecords(QStringLiteral("AssetID"), ids, rows, &selection);
    EXPECT_EQ(ids->size(), 4) << "entries already collected are kept, duplicates too";
}
