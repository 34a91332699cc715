#include "shell/tests/optionsTestSupport.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOSecret.h"
#include "shell/preferences/clsDataSourceAddress.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/modDataSourceAddress.h"

#include <gtest/gtest.h>

namespace {

QString addressBlock(int32_t type, const QString& settings)
{
    clsDataSourceAddress a;
    a.setDBType(type);
    a.setConnectionSettings(settings);
    return a.writeObject();
}

} // namespace

TEST(DatabaseOptions, NewRecordWritesItsFieldsThenAnAddressBlock)
{
    const clsOptionsDatabase r;
    const QString fields = block("X", {{"DatabaseName", ""}, {"TableTypeCategory", "0"}, {"LinkedTable", ""},
                                       {"PrintNewRecord", "True"}, {"MatchCriteria", "0"}, {"MatchLookIn", ""},
                                       {"MatchCase", "False"}, {"RecordView", "0"}, {"RecordsPerPage", "100"},
                                       {"IsThumbnailVisible", "False"}});
    const QString inner = fields.mid(3, fields.size() - 3 - 6);
    EXPECT_EQ(r.writeObject(), modBufferIO::writeElement(u"OptionsDatabase", inner + addressBlock(0, QString())));
}

TEST(DatabaseOptions, StoredAddressNeverCarriesThePassword)
{
    clsOptionsDatabase r;
    r.getZDOAddress()->setDBType(8);
    r.getZDOAddress()->setConnectionSettings(QStringLiteral("Staff"));
    r.getZDOAddress()->setUserID(QStringLiteral("clerk"));
    r.getZDOAddress()->setUserPassword(QStringLiteral("s3cret"));
    const QString stored = r.writeObject();
    EXPECT_EQ(modBufferIO::readEncryptedText(stored, u"UserPassword"), "");
    EXPECT_EQ(modBufferIO::readEncryptedText(stored, u"UserId"), "clerk");
    EXPECT_EQ(r.getZDOAddress()->getUserPassword(), "s3cret") << "the live address keeps it";

    clsOptionsDatabase back;
    ASSERT_TRUE(back.readObject(stored));
    EXPECT_EQ(back.getZDOAddress()->getDBType(), 8);
    EXPECT_EQ(back.getZDOAddress()->getConnectionSettings(), "Staff");
    EXPECT_EQ(back.getZDOAddress()->getUserID(), "clerk");
    EXPECT_TRUE(back.getZDOAddress()->getUserPassword().isEmpty());
    EXPECT_EQ(back.writeObject(), stored);
}

TEST(DatabaseOptions, ReadingClampsAndKeepsAnAddressThatIsNotStored)
{
    struct Case {
        const char* stored;
        int32_t perPage;
    };
    for (const Case c : {Case{"10", 25}, Case{"5000", 1000}, Case{"", 100}, Case{"250", 250}}) {
        clsOptionsDatabase r;
        r.readObject(block("OptionsDatabase", {{"RecordsPerPage", c.stored}}));
        EXPECT_EQ(r.getRecordsPerPage(), c.perPage) << c.stored;
    }
    clsOptionsDatabase r;
    r.setPrintNewRecord(false);
    r.setTableTypeCategory(3);
    const DataSourceAddressPtr held = r.getZDOAddress();
    held->setDBType(3);
    r.readObject(block("OptionsDatabase", {{"LinkedTable", "visitors"}}));
    EXPECT_TRUE(r.getPrintNewRecord());
    EXPECT_EQ(r.getTableTypeCategory(), 0);
    EXPECT_EQ(r.getLinkedTable(), "visitors");
    EXPECT_EQ(r.getZDOAddress(), held);
    EXPECT_EQ(held->getDBType(), 3);
}

TEST(DatabaseOptions, SetSharesTheAddressAssignCopiesIt)
{
    clsOptionsDatabase r;
    const DataSourceAddressPtr session = modDataSourceAddress::newAddress();
    r.setZDOAddress(session);
    session->setConnectionSettings(QStringLiteral("C:\\data\\a.mdb"));
    EXPECT_EQ(r.getZDOAddress()->getConnectionSettings(), "C:\\data\\a.mdb");

    clsOptionsDatabase copy;
    const DataSourceAddressPtr own = copy.getZDOAddress();
    copy.assignObject(&r);
    EXPECT_EQ(copy.getZDOAddress(), own) << "the copy keeps its own address object";
    EXPECT_EQ(own->getConnectionSettings(), "C:\\data\\a.mdb");
    session->setConnectionSettings(QStringLiteral("other"));
    EXPECT_EQ(own->getConnectionSettings(), "C:\\data\\a.mdb");

    r.setZDOAddress(nullptr);
    ASSERT_NE(r.getZDOAddress(), nullptr);
    EXPECT_EQ(r.getZDOAddress()->getDBType(), 0);

    copy.setRecordsPerPage(500);
    copy.assignObject(static_cast<const clsOptionsDatabase*>(nullptr));
    EXPECT_EQ(copy.writeObject(), clsOptionsDatabase().writeObject());
}

TEST(DatabaseOptions, AddressReadsTheOlderTypeKey)
{
    clsDataSourceAddress a;
    a.readObject(block("Address", {{"DataSourceType", "4"}}));
    EXPECT_EQ(a.getDBType(), 4);
    a.readObject(block("Address", {{"DataSourceType", "4"}, {"DBType", "2"}}));
    EXPECT_EQ(a.getDBType(), 2);
}
