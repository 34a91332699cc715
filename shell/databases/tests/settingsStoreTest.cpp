/*
 * Drives clsRegistryDB, its typed accessor and its session against a SQLite file on disk, in
 * normal use and when that file is missing, read-only, locked, limited in size or out of reach. A
 * test opens the store with loadDB, writes through setValue or getDBIApp, and then checks both the
 * values read back and the message boxes recorded. The cases that change permissions or take a
 * lock first close the fixture's own session, so that its connection has no part in the outcome.
 * Recorded boxes, the host's store hook, the environment and resource limits belong to the whole
 * process, so a change to one can reach beyond the step that made it.
 */
#include "core/files/modFilePathsCommon.h"
#include "testsupport/fakeShellServices.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/clsRegistryDB.h"
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/builtLanguage.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/tests/shellTestSupport.h"

#include "testsupport/withoutFileRights.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <csignal>
#include <sys/resource.h>

namespace paths = modFilePathsCommon;

namespace {

// Nothing here calls loadDB: each test does so itself once its conditions are in place.
class SettingsStore : public FreshAppData {
protected:
    void TearDown() override
    {
        // Tests install a lambda here that captures the fixture, so it must go before the fixture
        // does or it would be left holding a dead pointer.
        testfakes::shellHost().store = nullptr;
        FreshAppData::TearDown();
    }

    // Counts through the store's own session, so that session must be usable. A failed query is
    // recorded as a test failure.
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
    // The apostrophe would end a quoted SQL literal early if the value were pasted into the
    // statement, so reading it back unchanged covers that case.
    const QString company = QStringLiteral("/data/Companies/O'Brien & Sons.kvn");
    EXPECT_TRUE(app->writeAdminDBPath(company));
    EXPECT_TRUE(app->writeSharedFolderLocation(QStringLiteral("/srv/shared")));
    EXPECT_TRUE(app->writeLocationID(-1));
    EXPECT_EQ(app->readAdminDBPath(), company);
    // The typed write of -1 and the untyped read meet in the same row, where the number is held as
    // the text "-1".
    EXPECT_EQ(store->getValue(QStringLiteral("LocationID")), QStringLiteral("-1"));
    EXPECT_EQ(app->readLocationID(), -1);
    EXPECT_TRUE(app->isProgramDataFolderShared());
    EXPECT_TRUE(app->clearSharedFolderLocation());
    EXPECT_FALSE(app->isProgramDataFolderShared());

    // Writing a key again replaces its one row; keys ignore case.
    const int rows = rowCount();
    // A case-sensitive match would add a second row here, and the count would rise by one.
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
    // A key that was never written reads the same as one stored empty, so getValue alone cannot
    // tell the two apart.
    EXPECT_EQ(store->getValue(QStringLiteral("NeverWritten")), QString());

    struct Case {
        const char* stored;
        int32_t location;
    };
    // The whole text has to be a number: " 7 " gives 7 once its blanks are ignored, but "12abc"
    // gives 0, not 12. 99999999999 is above the 32-bit maximum of 2147483647 and also gives 0
    // instead of being clamped. A result of 0 therefore does not show whether a zero was stored.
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
    // Stored while the file is still writable, so the read after the refused writes can show that
    // the old value survived.
    ASSERT_TRUE(store->setValue(QStringLiteral("AdminDBPath"), QStringLiteral("/before.kvn")));

    // The file opened read-only: both the update and the insert path fail.
    auto readOnly = std::make_shared<clsDBSession>();
    readOnly->setFilePath(paths::getRegistryDBPath());
    readOnly->setReadOnly(true);
    store->setZDOSession(readOnly);
    EXPECT_FALSE(store->getDBIApp()->writeAdminDBPath(QStringLiteral("/after.kvn")));
    EXPECT_FALSE(store->setValue(QStringLiteral("NewKey"), QStringLiteral("v")));
    // Told once, naming the file.
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("read-only"))) << shown()[0].text.toStdString();
    EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(paths::getRegistryDBPath())))
        << shown()[0].text.toStdString();
    EXPECT_EQ(shown()[0].style & 16, 16);
    EXPECT_EQ(store->getValue(QStringLiteral("AdminDBPath")), QStringLiteral("/before.kvn"));
    // Reporting the failure also uses up the error, so a later check does not mistake it for a new
    // one.
    EXPECT_TRUE(store->getZDOSession()->peekErrorMessage().isEmpty());
    EXPECT_FALSE(rt::hasError());

    // A database whose own rule refuses a new key: its text, shown once.
    store->loadDB();
    // The trigger fires on INSERT, so the write below uses a key that has no row yet. RAISE(ABORT)
    // fails that statement with the quoted text. Creating the trigger needs write access, so this
    // also shows that the read-only session is no longer in use.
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
    // With a plain file as its parent, this folder cannot be made by any user, root included,
    // whereas permission bits alone would not stop root.
    qputenv("QUILLORY_APPDATA", blocker.fileName().toUtf8() + "/data");

    // True does not mean that the store is open: only isLinked tells that. A locked store, by
    // contrast, makes loadDB return false.
    EXPECT_TRUE(store->loadDB());
    EXPECT_FALSE(store->isLinked());
    EXPECT_FALSE(shown().empty()); // the database could not be created
    modMessageBox::recorder().clear();

    auto app = store->getDBIApp();
    EXPECT_EQ(app->readAdminDBPath(), QString());
    EXPECT_FALSE(app->writeAdminDBPath(QStringLiteral("/x.kvn")));
    EXPECT_EQ(shown().size(), 1u);
    // The box speaks the user's language.
    {
        testfakes::BuiltLanguage french(1);
        EXPECT_FALSE(app->writeAdminDBPath(QStringLiteral("/x.kvn")));
    }
    // Unlike the read-only refusal, which is told once, this failure shows a box for each refused
    // write.
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown().back().text, QStringLiteral("Le param\u00e8tre n'a pas pu \u00eatre enregistr\u00e9 : la base de "
                                                  "donn\u00e9es des param\u00e8tres ne peut pas \u00eatre ouverte."));

    // The path functions reach the store through this hook. The unlinked store reads as empty,
    // which leads to the sample company.
    testfakes::shellHost().store = [this] { return store; };
    EXPECT_EQ(paths::getAdminDBPath(), paths::getSampleCompanyFilePath());
}

TEST_F(SettingsStore, TypedAccessOutlivingItsStoreFindsNone)
{
    // Declared outside the inner block so that it outlives the store it came from.
    std::shared_ptr<clsRegistryDBIApp> app;
    {
        clsRegistryDB owner;
        ASSERT_TRUE(owner.loadDB());
        app = owner.getDBIApp();
        EXPECT_EQ(app->getActiveRegistryDB(), &owner);
    }
    // The accessor must not keep its store alive or remember its old address: it finds null, reads
    // empty and refuses writes.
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
    // The path comes back as stored, although nothing in this test creates the file.
    EXPECT_EQ(paths::getAdminDBPath(), QStringLiteral("/gone/Missing.kvn"));
    // An empty path counts as none, so the sample company applies again.
    EXPECT_TRUE(paths::setAdminDBPath(QString()));
    EXPECT_EQ(paths::getAdminDBPath(), paths::getSampleCompanyFilePath());
}

namespace {

// A second program's connection that holds the file's exclusive lock.
class ExclusiveLocker {
public:
    // BEGIN EXCLUSIVE takes the lock at once instead of at the first write. The chain stops at the
    // first step that fails and leaves m_held false, so callers check held() before relying on the
    // lock.
    explicit ExclusiveLocker(const QString& path)
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        db.setDatabaseName(path);
        m_held = db.open() && QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"))
            && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    // The inner block ends the QSqlDatabase handle before removeDatabase, because Qt warns about a
    // connection that is still in use when it is removed.
    ~ExclusiveLocker()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(kName);
            QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
            db.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    bool held() const { return m_held; }

private:
    // One fixed name allows one locker at a time: adding a connection under a name already in use
    // replaces the earlier one.
    static inline const QString kName = QStringLiteral("exclusive-locker");
    bool m_held = false;
};

} // namespace

// The engine's words ("database is locked", "attempt to write a readonly
// database", "disk I/O error") name no file and are English only: a failed
// statement is told as what failed, on which file.
TEST_F(SettingsStore, AFailedStatementIsToldNamingTheFile)
{
    ASSERT_TRUE(store->loadDB());
    const QString path = paths::getRegistryDBPath();
    store->getZDOSession()->close();

    // The expected word also selects the branch below, and a word that matches neither comparison
    // runs the file size case.
    struct Case {
        const char* name;
        const char* said;
    };
    const Case cases[] = {{"locked by another program", "locked"},
                          {"read-only file", "read-only"},
                          {"file size limit", "could not be written"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsDBSession session;
        session.setFilePath(path);
        const QByteArray big(256 * 1024, 'x');
        bool failed = false;
        if (c.said == std::string("locked")) {
            ExclusiveLocker locker(path);
            ASSERT_TRUE(locker.held());
            // Opening succeeds despite the lock, so the failure has to come from the INSERT.
            ASSERT_TRUE(session.synchronize());
            failed = !session.execute(QStringLiteral(R"(INSERT INTO registry ("Key", "Value") VALUES ('a', 'b'))"));
        } else if (c.said == std::string("read-only")) {
            QFile::setPermissions(path, QFile::ReadOwner);
            // Root can write to a file whatever its permission bits say, so the statement has to
            // run without those rights.
            WithoutFileRights asUser;
            ASSERT_TRUE(session.synchronize());
            failed = !session.execute(QStringLiteral(R"(INSERT INTO registry ("Key", "Value") VALUES ('a', 'b'))"));
            session.close();
        } else {
            ASSERT_TRUE(session.synchronize());
            rlimit saved {};
            ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
            // By default SIGXFSZ ends the process. Ignored, it lets the oversized write fail with
            // an error that SQLite can return, so this must come before the limit is lowered.
            const auto previous = std::signal(SIGXFSZ, SIG_IGN);
            rlimit small = saved;
            // Only the soft limit drops, so it can be raised again without privileges. The value
            // of 262144 bytes cannot fit in a file held to 65536.
            small.rlim_cur = 64 * 1024;
            ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
            failed = !session.execute(QStringLiteral(R"(INSERT INTO registry ("Key", "Value") VALUES ('big', ?))"),
                                      {QString::fromLatin1(big)});
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);
        }
        // Restored before the assertion, because a failing ASSERT leaves the test at once and
        // would skip this.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(failed);
        const QString told = session.readErrorMessage();
        EXPECT_TRUE(told.contains(QDir::toNativeSeparators(path))) << told.toStdString();
        EXPECT_TRUE(told.contains(QLatin1String(c.said))) << told.toStdString();
    }
}

// A read-only settings file: the first refused write says so, naming the
// file; the next ones do not repeat it.
TEST_F(SettingsStore, AReadOnlyStoreIsToldOnce)
{
    ASSERT_TRUE(store->loadDB());
    const QString path = paths::getRegistryDBPath();
    store->getZDOSession()->close();
    QFile::setPermissions(path, QFile::ReadOwner);
    bool anyWritten = false;
    {
        WithoutFileRights asUser;
        clsRegistryDB readOnly;
        ASSERT_TRUE(readOnly.loadDB());
        auto app = readOnly.getDBIApp();
        EXPECT_EQ(app->readAdminDBPath(), QString());
        // The second write runs only if the first is refused, so two refusals are needed to show
        // that just one box appears.
        anyWritten = app->writeLocationID(3) || app->writeAdminDBPath(QStringLiteral("/x.kvn"));
        readOnly.getZDOSession()->close();
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    // Checked only now, when the guard has ended and the file is writable again.
    EXPECT_FALSE(anyWritten);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(path))) << shown()[0].text.toStdString();
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("read-only"))) << shown()[0].text.toStdString();
}

// Another program keeps the store locked: the start asks once, naming the
// file, and Cancel ends it without a second box.
TEST_F(SettingsStore, ALockedStoreIsAskedAboutOnce)
{
    ASSERT_TRUE(store->loadDB());
    const QString path = paths::getRegistryDBPath();
    store->getZDOSession()->close();
    ExclusiveLocker locker(path);
    ASSERT_TRUE(locker.held());
    // The box is answered inside loadDB, so the reply has to be queued beforehand.
    modMessageBox::recorder().queueReply(mb::Cancel);
    clsRegistryDB locked;
    EXPECT_FALSE(locked.loadDB());
    // Tells the caller that the user already knows why loading failed.
    EXPECT_TRUE(locked.wasReported());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(path))) << shown()[0].text.toStdString();
    EXPECT_EQ(shown()[0].title, QStringLiteral("Settings File Busy"));
}
