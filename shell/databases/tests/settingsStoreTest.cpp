#include "core/files/modFilePathsCommon.h"
#include "testsupport/fakeShellServices.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/tests/shellTestSupport.h"

#include <QFile>
#include <QFileInfo>

namespace paths = modFilePathsCommon;

namespace {

class SettingsStore : public FreshAppData {
protected:
    void TearDown() override
    {
        testfakes::shellHost().store = nullptr;
        FreshAppData::TearDown();
    }

    int rowCount()
    {
        ado::QueryResult r;
        EXPECT_TRUE(store->getZDOSession()->executeQuery(QStringLiteral("SELECT COUNT(*) FROM registry"), {}, r));
        return r.rows.value(0).value(0).toInt();
    }

    std::shared_ptr<clsRegistryDB> store = std::make_shared<clsRegistryDB>();
};

} // namespace

TEST_F(SettingsStore, AMissingDatabaseIsCreatedAndValuesRoundTrip)
{
    ASSERT_FALSE(QFileInfo::exists(paths::getRegistryDBPath()));
    ASSERT_TRUE(store->loadDB());
    EXPECT_TRUE(store->isLinked());
    EXPECT_TRUE(QFileInfo(paths::getRegistryDBPath()).isFile());

    auto app = store->getDBIApp();
    const QString company = QStringLiteral("/data/Companies/O'Brien & Sons.kvn");
    EXPECT_TRUE(app->writeAdminDBPath(company));
    EXPECT_TRUE(app->writeSharedFolderLocation(QStringLiteral("/srv/shared")));
    EXPECT_TRUE(app->writeLocationID(-1));
    EXPECT_EQ(app->readAdminDBPath(), company);
    EXPECT_EQ(store->getValue(QStringLiteral("LocationID")), QStringLiteral("-1"));
    EXPECT_EQ(app->readLocationID(), -1);
    EXPECT_TRUE(app->isProgramDataFolderShared());
    EXPECT_TRUE(app->clearSharedFolderLocation());
    EXPECT_FALSE(app->isProgramDataFolderShared());

    // Writing a key again replaces its one row; keys ignore case.
    const int rows = rowCount();
    EXPECT_TRUE(store->setValue(QStringLiteral("adminDBpath"), QStringLiteral("/x.kvn")));
    EXPECT_EQ(rowCount(), rows);
    EXPECT_EQ(app->readAdminDBPath(), QStringLiteral("/x.kvn"));

    // A second store on the same file reads what the first wrote.
    clsRegistryDB other;
    ASSERT_TRUE(other.loadDB());
    EXPECT_EQ(other.getDBIApp()->readAdminDBPath(), QStringLiteral("/x.kvn"));
    EXPECT_TRUE(shown().empty());
}

TEST_F(SettingsStore, EmptyKeysAndUnreadableLocations)
{
    ASSERT_TRUE(store->loadDB());
    EXPECT_FALSE(store->setValue(QString(), QStringLiteral("v")));
    EXPECT_EQ(store->getValue(QString()), QString());
    EXPECT_EQ(store->getValue(QStringLiteral("NeverWritten")), QString());

    struct Case {
        const char* stored;
        int32_t location;
    };
    const Case cases[] = {{"12", 12}, {" 7 ", 7}, {"", 0}, {"abc", 0}, {"12abc", 0}, {"99999999999", 0}, {"-3", -3}};
    for (const Case& c : cases) {
        ASSERT_TRUE(store->setValue(QStringLiteral("LocationID"), QString::fromLatin1(c.stored)));
        EXPECT_EQ(store->getDBIApp()->readLocationID(), c.location) << c.stored;
    }
    EXPECT_TRUE(shown().empty());
}

TEST_F(SettingsStore, AWriteTheDatabaseRefusesIsReported)
{
    ASSERT_TRUE(store->loadDB());
    ASSERT_TRUE(store->setValue(QStringLiteral("AdminDBPath"), QStringLiteral("/before.kvn")));

    // The file opened read-only: both the update and the insert path fail.
    auto readOnly = std::make_shared<clsDBSession>();
    readOnly->setFilePath(paths::getRegistryDBPath());
    readOnly->setReadOnly(true);
    store->setZDOSession(readOnly);
    EXPECT_FALSE(store->getDBIApp()->writeAdminDBPath(QStringLiteral("/after.kvn")));
    EXPECT_FALSE(store->setValue(QStringLiteral("NewKey"), QStringLiteral("v")));
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("readonly"), Qt::CaseInsensitive))
        << shown()[0].text.toStdString();
    EXPECT_EQ(shown()[0].style & 16, 16);
    EXPECT_EQ(store->getValue(QStringLiteral("AdminDBPath")), QStringLiteral("/before.kvn"));
    EXPECT_TRUE(store->getZDOSession()->peekErrorMessage().isEmpty());
    EXPECT_FALSE(rt::hasError());

    // A database whose own rule refuses a new key: its text, shown once.
    store->loadDB();
    ASSERT_TRUE(store->getZDOSession()->execute(QStringLiteral(
        "CREATE TRIGGER no_new_keys BEFORE INSERT ON registry BEGIN SELECT RAISE(ABORT, 'keys are frozen'); END")));
    modMessageBox::recorder().clear();
    EXPECT_FALSE(store->setValue(QStringLiteral("Another"), QStringLiteral("v")));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("keys are frozen")));
}

TEST_F(SettingsStore, AnUnreachableDatabaseReadsEmptyAndReportsWrites)
{
    // The application data folder cannot be made: a file stands in its path.
    QDir().mkpath(appData());
    QFile blocker(appData() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("QUILLORY_APPDATA", blocker.fileName().toUtf8() + "/data");

    EXPECT_TRUE(store->loadDB());
    EXPECT_FALSE(store->isLinked());
    EXPECT_FALSE(shown().empty()); // the database could not be created
    modMessageBox::recorder().clear();

    auto app = store->getDBIApp();
    EXPECT_EQ(app->readAdminDBPath(), QString());
    EXPECT_FALSE(app->writeAdminDBPath(QStringLiteral("/x.kvn")));
    EXPECT_EQ(shown().size(), 1u);

    testfakes::shellHost().store = [this] { return store; };
    EXPECT_EQ(paths::getAdminDBPath(), paths::getSampleCompanyFilePath());
}

TEST_F(SettingsStore, TypedAccessOutlivingItsStoreFindsNone)
{
    std::shared_ptr<clsRegistryDBIApp> app;
    {
        clsRegistryDB owner;
        ASSERT_TRUE(owner.loadDB());
        app = owner.getDBIApp();
        EXPECT_EQ(app->getActiveRegistryDB(), &owner);
    }
    EXPECT_EQ(app->getActiveRegistryDB(), nullptr);
    EXPECT_EQ(app->readAdminDBPath(), QString());
    EXPECT_FALSE(app->writeAdminDBPath(QStringLiteral("/x.kvn")));
}

TEST_F(SettingsStore, CompanyFilePathFallsBackToTheSampleCompany)
{
    testfakes::shellHost().store = [this] { return store; };
    ASSERT_TRUE(store->loadDB());
    EXPECT_EQ(paths::getAdminDBPath(), paths::getSampleCompanyFilePath());
    EXPECT_TRUE(paths::setAdminDBPath(QStringLiteral("/gone/Missing.kvn")));
    EXPECT_EQ(paths::getAdminDBPath(), QStringLiteral("/gone/Missing.kvn"));
    EXPECT_TRUE(paths::setAdminDBPath(QString()));
    EXPECT_EQ(paths::getAdminDBPath(), paths::getSampleCompanyFilePath());
}
