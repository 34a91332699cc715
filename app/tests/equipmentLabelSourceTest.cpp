// An equipment label design's data session reads the open company's
// equipment rows.
#include "app/tests/halvernTestSupport.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/startup/modApp.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/rules/modAdminDBIRes.h"

class EquipmentLabelSource : public HalvernProgram {};

TEST_F(EquipmentLabelSource, ASessionLinkedToTheEquipmentTableReadsTheCompanysItems)
{
    ASSERT_TRUE(start());
    const AdminDBPtr holder = modApp::getAdminDB();
    ASSERT_TRUE(holder);
    auto res = std::dynamic_pointer_cast<clsAdminDBIRes>(holder->getDBIRes());
    ASSERT_TRUE(res);
    for (const char* tag : {"L-1", "R-2"}) {
        clsAdminResEquipment item;
        item.assetID = QString::fromLatin1(tag);
        item.name = QStringLiteral("Item ") + item.assetID;
        ASSERT_TRUE(res->addEquipment(item)) << res->lastError().toStdString();
    }
    clsZDOSession session;
    session.getAddress()->setDBType(3);
    session.getAddress()->setConnectionSettings(QStringLiteral("elsewhere.txt"));
    modAdminDBIRes::linkSessionToEquipmentTable(&session);
    modAdminDBIRes::linkSessionToEquipmentTable(nullptr);
    infZDORecordset* rows = session.getRecordset();
    ASSERT_EQ(rows->getRecordCount(), 2) << session.peekErrorMessage().toStdString();
    QStringList tags;
    for (int32_t i = 1; i <= 2; ++i) {
        ASSERT_TRUE(rows->setAbsolutePosition(i));
        tags.append(rows->getFieldValue(QStringLiteral("AssetID")).toString());
    }
    EXPECT_EQ(tags, (QStringList{QStringLiteral("L-1"), QStringLiteral("R-2")}));
}
