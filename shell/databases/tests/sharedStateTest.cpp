// The settings store and the company file when several desks share them,
// when another program keeps them locked, and when what start-up finds is
// damaged: nothing fails silently, a damaged file is reported once and
// replaced, and a busy file is waited for rather than called invalid.
#include "core/container/modCompressedString.h"
#include "testsupport/fakeShellServices.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/databases/clsAdminDBIPrd.h"
#include "shell/startup/clsApp.h"
#include "shell/databases/clsAppDatabases.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/infDatabasePasswordPrompt.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "shell/startup/modFilePathsProgram.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOSecret.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modLanguageDatabase.h"
#include "texts/modServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/waitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace paths = modFilePathsCommon;

namespace {

constexpr int kDesks = 4;
constexpr int kRounds = 25;

// One workstation: an application object on the company file, with its
// own connections to it and to the settings store.
struct Desk {
    std::shared_ptr<clsApp> app = std::make_shared<clsApp>();

    explicit Desk(const QString& companyFile)
    {
        auto session = std::make_shared<clsDBSession>();
        session->setFilePath(companyFile);
        EXPECT_TRUE(session->synchronize());
        app->getAppDatabases()->getAdminDB()->setZDOSession(session);
        EXPECT_TRUE(app->getAppDatabases()->getRegistryDB()->loadDB());
    }
    std::shared_ptr<clsAppPrds> prds() const { return app->getStoredPrds(); }
    std::shared_ptr<clsRegistryDB> store() const { return app->getAppDatabases()->getRegistryDB(); }
};

// A second connection that runs one statement on a file and keeps nothing.
QVariant scalar(const QString& file, const QString& sql, const QVariantList& values = {})
{
    const QString name = QStringLiteral("shared-state-peek");
    QVariant out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        q.prepare(sql);
        for (const QVariant& v : values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        if (q.next())
            out = q.value(0);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

class SharedState : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        company = appData() + QStringLiteral("/company.kvn");
        ASSERT_TRUE(modAppDataFiles::ensureSettingsDatabase());
        ASSERT_TRUE(modAppDataFiles::createCompanyFile(company));
        modServices::clearMissingReported();
    }
    void TearDown() override
    {
        modDatabaseSecrets::clearSessionPasswords();
        modServices::Service<infDatabasePasswordPrompt>::uninstall();
        FreshAppData::TearDown();
    }

    QString company;

    // Runs `count` copies of a child test of this program at once, each
    // told its number in `indexVariable`, and expects each to pass.
    void runChildren(int count, const char* indexVariable, const char* test)
    {
        std::vector<std::unique_ptr<QProcess>> children;
        for (int k = 0; k < count; ++k) {
            auto p = std::make_unique<QProcess>();
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(indexVariable), QString::number(k));
            env.insert(QStringLiteral("QUILLORY_TEST_DESK_FOLDER"), appData());
            env.insert(QStringLiteral("QUILLORY_TEST_DESK_COMPANY"), company);
            p->setProcessEnvironment(env);
            p->setProcessChannelMode(QProcess::MergedChannels);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=") + QString::fromLatin1(test)});
            children.push_back(std::move(p));
        }
        for (auto& p : children) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
        }
    }
};

// The user record of user 1 as stored in its row.
QString storedUserText(const QString& company)
{
    const QByteArray blob =
        scalar(company, QStringLiteral("SELECT Blob FROM prdBlock WHERE LocationID = 0 AND UserID = 1")).toByteArray();
    return modCompressedString::readStringFromBytes(blob);
}

} // namespace

// Run by DesksSavingAtOnce as a child process, never on its own: one desk
// that saves its own preference field and its own and a shared settings key
// in every round, and fails on any save that fails or any message shown.
TEST(SharedStateChild, DeskSavesEveryRound)
{
    const QByteArray desk = qgetenv("QUILLORY_TEST_DESK");
    if (desk.isEmpty())
        GTEST_SKIP() << "run by SharedState.DesksSavingAtOnce";
    qputenv("QUILLORY_APPDATA", qgetenv("QUILLORY_TEST_DESK_FOLDER"));
    modMessageBox::recorder().clear();
    const int k = desk.toInt();
    Desk d(qEnvironmentVariable("QUILLORY_TEST_DESK_COMPANY"));
    ASSERT_TRUE(d.prds()->loadPrds());
    const auto user = d.prds()->getAdminPrdUser();
    for (int round = 1; round <= kRounds; ++round) {
        switch (k) {
        case 0: user->setTextStyle(round); break;
        case 1: user->setDrawMode(round); break;
        case 2: user->setImageSourceChoice(round); break;
        default: user->setDataSourceChoice(round); break;
        }
        ASSERT_TRUE(d.prds()->savePrds()) << "desk " << k << " round " << round;
        ASSERT_TRUE(d.store()->setValue(QStringLiteral("Desk%1").arg(k), QString::number(round)));
        ASSERT_TRUE(d.store()->setValue(QStringLiteral("Shared%1").arg(round), QString::number(k)));
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// Four programs saving preferences and settings at the same moment: every
// save succeeds (each waits its turn for the write lock) and no update is
// lost.
TEST_F(SharedState, DesksSavingAtOnce)
{
    runChildren(kDesks, "QUILLORY_TEST_DESK", "SharedStateChild.DeskSavesEveryRound");
    Desk check(company);
    ASSERT_TRUE(check.prds()->loadPrds());
    const auto user = check.prds()->getAdminPrdUser();
    EXPECT_EQ(user->getTextStyle(), kRounds);
    EXPECT_EQ(user->getDrawMode(), kRounds);
    EXPECT_EQ(user->getImageSourceChoice(), kRounds);
    EXPECT_EQ(user->getDataSourceChoice(), kRounds);
    for (int k = 0; k < kDesks; ++k)
        EXPECT_EQ(check.store()->getValue(QStringLiteral("Desk%1").arg(k)), QString::number(kRounds));
    for (int round = 1; round <= kRounds; ++round)
        EXPECT_FALSE(check.store()->getValue(QStringLiteral("Shared%1").arg(round)).isEmpty());
    EXPECT_TRUE(shown().empty());
}

// Threads with their own stores adding the same new keys at once: one
// statement per write, so no "UNIQUE constraint failed" and no lost key.
TEST_F(SharedState, AddingTheSameKeyAtOnceNeverCollides)
{
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kDesks; ++t) {
        threads.emplace_back([&, t] {
            clsRegistryDB store;
            if (!store.loadDB()) {
                ++failures;
                return;
            }
            for (int i = 0; i < 40; ++i)
                if (!store.setValue(QStringLiteral("Key%1").arg(i), QStringLiteral("%1-%2").arg(t).arg(i)))
                    ++failures;
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(scalar(paths::getRegistryDBPath(), QStringLiteral("SELECT COUNT(*) FROM registry WHERE \"Key\" LIKE 'Key%'"))
                  .toInt(),
              40);
    EXPECT_TRUE(shown().empty());
}

namespace {

// The recording box, which first tells the test that a box shows.
class TellingRecorder : public clsRecordingMessageBox {
public:
    std::function<void()> onShow;
    int32_t show(const QString& text, int32_t style, const QString& title) override
    {
        if (onShow)
            onShow();
        return clsRecordingMessageBox::show(text, style, title);
    }
};

} // namespace

// A company file that another desk keeps locked beyond the busy time-out is
// reported as busy with a retry, not as an invalid company file; the retry
// after the lock is released opens it.
TEST_F(SharedState, AHeldLockIsBusyAndRetried)
{
    {
        clsRegistryDB store;
        ASSERT_TRUE(store.loadDB());
        ASSERT_TRUE(store.getDBIApp()->writeAdminDBPath(company));
    }
    // Another desk: its own connection in its own thread, holding the
    // exclusive lock until the program has said the file is busy (however
    // long a busy machine takes to get there); the box is answered once the
    // lock is let go, so the retry finds the file free.
    std::atomic<bool> locked{false};
    std::atomic<bool> told{false};
    std::atomic<bool> released{false};
    const auto waitUntil = [](const std::atomic<bool>& flag) {
        QElapsedTimer waited;
        waited.start();
        while (!flag && waited.elapsed() < kWaitForDefaultMs)
            QThread::msleep(10);
        return flag.load();
    };
    std::thread other([&] {
        const QString name = QStringLiteral("lock-holder");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(company);
            if (db.open()) {
                QSqlQuery q(db);
                if (q.exec(QStringLiteral("BEGIN EXCLUSIVE")) && q.exec(QStringLiteral("UPDATE prdBlock SET UserID = UserID"))) {
                    locked = true;
                    waitUntil(told);
                    q.exec(QStringLiteral("ROLLBACK"));
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(name);
        locked = true;
        released = true;
    });
    waitUntil(locked);

    auto box = std::make_shared<TellingRecorder>();
    box->onShow = [&] {
        told = true;
        EXPECT_TRUE(waitUntil(released)) << "the other desk kept its lock";
    };
    modMessageBox::setService(box);
    const std::unique_ptr<TellingRecorder, void (*)(TellingRecorder*)> restore(
        box.get(), [](TellingRecorder*) { modMessageBox::setService(nullptr); });
    modMessageBox::recorder().queueReply(mb::Retry);
    auto databases = std::make_shared<clsAppDatabases>();
    testfakes::shellHost().store = [&] { return databases->getRegistryDB(); };
    const bool loaded = databases->loadDBs();
    other.join();
    testfakes::shellHost().store = nullptr;
    EXPECT_TRUE(loaded);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("in use by another workstation"))) << shown()[0].text.toStdString();
    EXPECT_EQ(shown()[0].style & 0xF, mb::RetryCancel);
}

// Each damaged settings file start-up may find is reported once, kept
// aside under a new name, and replaced by a fresh store that works.
TEST_F(SharedState, ADamagedSettingsStoreIsReportedOnceAndReplaced)
{
    struct Case {
        const char* what;
        std::function<QByteArray(const QByteArray&)> damage;
    };
    const Case cases[] = {
        {"empty", [](const QByteArray&) { return QByteArray(); }},
        {"cut short", [](const QByteArray& good) { return good.left(good.size() / 3); }},
        {"random bytes", [](const QByteArray& good) {
             QByteArray noise(good.size(), '\0');
             for (qsizetype i = 0; i < noise.size(); ++i)
                 noise[i] = static_cast<char>((i * 7919 + 13) % 251);
             return noise;
         }},
    };
    const QString path = paths::getRegistryDBPath();
    QFile original(path);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray good = original.readAll();
    original.close();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString& old : QDir(appData()).entryList({QStringLiteral("*.damaged-*")}))
            QFile::remove(appData() + QLatin1Char('/') + old);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.damage(good));
        f.close();
        modMessageBox::recorder().clear();

        clsRegistryDB store;
        ASSERT_TRUE(store.loadDB());
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("is damaged"))) << shown()[0].text.toStdString();
        const QStringList aside = QDir(appData()).entryList({QStringLiteral("*.damaged-*")});
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(shown()[0].text.contains(aside.first()));
        QFile kept(appData() + QLatin1Char('/') + aside.first());
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), c.damage(good));
        // The fresh store reads and writes without another message.
        EXPECT_TRUE(store.getDBIApp()->writeLocationID(3));
        EXPECT_EQ(store.getDBIApp()->readLocationID(), 3);
        EXPECT_EQ(shown().size(), 1u);
    }
}

// An application data folder that is a link, or another user's folder, is
// refused: reported once, start-up ends, nothing is made in it.
TEST_F(SharedState, ARefusedApplicationDataFolderIsNotUsed)
{
    const QString target = appData() + QStringLiteral("-elsewhere");
    QDir(target).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(target));
    const QString link = appData() + QStringLiteral("-link");
    QFile::remove(link);
    ASSERT_TRUE(QFile::link(target, link));
    const QByteArray saved = qgetenv("QUILLORY_APPDATA");
    qputenv("QUILLORY_APPDATA", link.toUtf8());
    auto databases = std::make_shared<clsAppDatabases>();
    EXPECT_FALSE(databases->loadDBs());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("is a link or belongs to another user")));
    EXPECT_FALSE(databases->getRegistryDB()->isLinked());
    EXPECT_FALSE(modLanguageDatabase::ensureLanguageDatabase());
    EXPECT_TRUE(QDir(target).isEmpty());

    if (::getuid() == 0) {
        // A folder that belongs to somebody else.
        const QString foreign = appData() + QStringLiteral("-foreign");
        ASSERT_TRUE(QDir().mkpath(foreign));
        ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
        qputenv("QUILLORY_APPDATA", foreign.toUtf8());
        EXPECT_TRUE(modAppDataFiles::isApplicationDataFolderRefused());
        EXPECT_FALSE(modAppDataFiles::ensureSettingsDatabase());
        EXPECT_TRUE(QDir(foreign).isEmpty());
    }
    qputenv("QUILLORY_APPDATA", saved);
}

// A preference row that holds no record is reported once; the next save
// replaces it with what the held record has.
TEST_F(SharedState, ADamagedPreferenceRowIsReportedOnceAndReplaced)
{
    {
        Desk setup(company);
        ASSERT_TRUE(setup.prds()->loadPrds());
    }
    scalar(company, QStringLiteral("UPDATE prdBlock SET Blob = ? WHERE LocationID = 0 AND UserID = 1"),
           {QByteArray("this row was overwritten by something else")});
    Desk desk(company);
    ASSERT_TRUE(desk.prds()->loadPrds());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("preferences (user) are damaged"))) << shown()[0].text.toStdString();
    // The log-in reads the row again: not said twice.
    ASSERT_TRUE(desk.prds()->loadPrdUser());
    EXPECT_EQ(shown().size(), 1u);
    desk.prds()->getAdminPrdUser()->setDrawMode(1);
    ASSERT_TRUE(desk.prds()->savePrds());
    EXPECT_EQ(shown().size(), 1u);
    Desk check(company);
    ASSERT_TRUE(check.prds()->loadPrds());
    EXPECT_EQ(check.prds()->getAdminPrdUser()->getDrawMode(), 1);
    EXPECT_EQ(shown().size(), 1u);
    // What the row held is kept beside the company file.
    const QStringList aside = QDir(appData()).entryList({QStringLiteral("company preferences *.unreadable")});
    ASSERT_EQ(aside.size(), 1);
    QFile kept(QDir(appData()).filePath(aside.first()));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("this row was overwritten by something else"));
}

// Run by WorkstationsWithoutALocationSavingAtOnce as a child process: one
// program that changes its own field of the workstation's local record in
// every round and saves it.
TEST(SharedStateChild, UnassignedWorkstationSavesEveryRound)
{
    const QByteArray program = qgetenv("QUILLORY_TEST_LOCAL");
    if (program.isEmpty())
        GTEST_SKIP() << "run by SharedState.WorkstationsWithoutALocationSavingAtOnce";
    qputenv("QUILLORY_APPDATA", qgetenv("QUILLORY_TEST_DESK_FOLDER"));
    modMessageBox::recorder().clear();
    const int k = program.toInt();
    Desk d(qEnvironmentVariable("QUILLORY_TEST_DESK_COMPANY"));
    ASSERT_TRUE(d.prds()->loadPrds());
    const auto local = d.prds()->getAdminPrdLocal();
    for (int round = 1; round <= kRounds; ++round) {
        switch (k % 4) {
        case 0: local->setLastLoginID(round); break;
        case 1: local->setLastCardSourceID(round); break;
        case 2: local->setSaveAsDPI(100 + round); break;
        default: local->setAcquisitionDevice(QStringLiteral("scanner %1").arg(round)); break;
        }
        ASSERT_TRUE(d.prds()->savePrdLocal()) << "program " << k << " round " << round;
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// Eight programs of a workstation that has no location yet save its local
// record (kept in the settings store) at the same moment: each merges with
// what the others stored, so no field is lost.
TEST_F(SharedState, WorkstationsWithoutALocationSavingAtOnce)
{
    constexpr int kPrograms = 8;
    runChildren(kPrograms, "QUILLORY_TEST_LOCAL", "SharedStateChild.UnassignedWorkstationSavesEveryRound");
    Desk check(company);
    ASSERT_TRUE(check.prds()->loadPrds());
    const auto local = check.prds()->getAdminPrdLocal();
    EXPECT_EQ(local->getLastLoginID(), kRounds);
    EXPECT_EQ(local->getLastCardSourceID(), kRounds);
    EXPECT_EQ(local->getSaveAsDPI(), 100 + kRounds);
    EXPECT_EQ(local->getAcquisitionDevice(), QStringLiteral("scanner %1").arg(kRounds));
    EXPECT_TRUE(shown().empty());
}

// An unreadable local record of a workstation without a location is kept
// aside in the settings store before the next save replaces it; a save
// without an open company file fails without a message.
TEST_F(SharedState, AnUnreadableLocalRecordIsKeptAsideAndNoCompanyFileSaysNothing)
{
    const QString unreadable = QStringLiteral("<AdminPrdLocal><Undo");
    {
        Desk setup(company);
        ASSERT_TRUE(setup.store()->setValue(QStringLiteral("UnassignedLocationPreferences"), unreadable));
    }
    Desk desk(company);
    ASSERT_TRUE(desk.prds()->loadPrds());
    desk.prds()->getAdminPrdLocal()->setSaveAsDPI(150);
    ASSERT_TRUE(desk.prds()->savePrdLocal());
    const QVariant aside = scalar(paths::getRegistryDBPath(),
                                  QStringLiteral("SELECT \"Value\" FROM registry WHERE \"Key\" LIKE "
                                                 "'UnassignedLocationPreferences.unreadable-%'"));
    EXPECT_EQ(aside.toString(), unreadable);
    Desk check(company);
    ASSERT_TRUE(check.prds()->loadPrds());
    EXPECT_EQ(check.prds()->getAdminPrdLocal()->getSaveAsDPI(), 150);

    // The company file goes away: the save fails quietly.
    const auto session = desk.app->getAppDatabases()->getAdminDB()->getZDOSession();
    session->close();
    session->setFilePath(appData() + QStringLiteral("/gone/company.kvn"));
    desk.prds()->getAdminPrdUser()->setDrawMode(1);
    EXPECT_FALSE(desk.prds()->savePrds());
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
}

// A cardholder database password that an older release stored in the
// user's preferences (as the address's password, or inside its connection
// string) is read once, kept for the run, and gone from the company file
// after the next save; the user ID and the rest of the string stay.
TEST_F(SharedState, AStoredDatabasePasswordIsDroppedAtTheNextSave)
{
    struct Case {
        const char* name;
        int32_t type;
        const char* settingsAsStored; // as the older release wrote them
        const char* settingsKept;
        bool asUserPassword;
    };
    const Case cases[] = {
        {"the address's password", 1, "/data/cards.mdb", "/data/cards.mdb", true},
        {"PWD in an ODBC string", 8, "Driver={SQLite3 ODBC Driver};Database=/data/c.db;PWD={s3cret}",
         "Driver={SQLite3 ODBC Driver};Database=/data/c.db", false},
        {"Password in a quoted pair", 8, "Password='s3cret';Server=db;Port=5432", "Server=db;Port=5432", false},
        {"the Jet database password", 8, "Provider=Microsoft.Jet.OLEDB.4.0;Jet OLEDB:Database Password=s3cret;Data Source=x.mdb",
         "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=x.mdb", false},
    };
    {
        Desk setup(company);
        ASSERT_TRUE(setup.prds()->loadPrds());
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modDatabaseSecrets::clearSessionPasswords();
        clsAdminPrdUser old;
        const auto address = old.getOptionsDatabase()->getZDOAddress();
        address->setDBType(c.type);
        address->setUserID(QStringLiteral("clerk"));
        QString text = old.writeObject();
        text.replace(QStringLiteral("<ConnectionSettings></ConnectionSettings>"),
                     modBufferIO::writeText(u"ConnectionSettings", QString::fromLatin1(c.settingsAsStored)).trimmed());
        if (c.asUserPassword)
            text.replace(QStringLiteral("<UserPassword></UserPassword>\r\n"),
                         modBufferIO::writeEncryptedText(u"UserPassword", QStringLiteral("s3cret")));
        ASSERT_TRUE(clsAdminDBIPrd::holdsPassword(text));
        scalar(company, QStringLiteral("UPDATE prdBlock SET Blob = ? WHERE LocationID = 0 AND UserID = 1"),
               {modCompressedString::writeStringToBytes(text)});

        Desk desk(company);
        ASSERT_TRUE(desk.prds()->loadPrds());
        const auto held = desk.prds()->getAdminPrdUser()->getOptionsDatabase()->getZDOAddress();
        EXPECT_EQ(held->getUserPassword(), QStringLiteral("s3cret"));
        EXPECT_EQ(held->getConnectionSettings(), QString::fromLatin1(c.settingsKept));
        // Nothing changed, yet the save rewrites the row without the password.
        ASSERT_TRUE(desk.prds()->savePrds());
        const QString stored = storedUserText(company);
        EXPECT_FALSE(clsAdminDBIPrd::holdsPassword(stored));
        EXPECT_FALSE(stored.contains(QStringLiteral("s3cret")));
        EXPECT_TRUE(stored.contains(QStringLiteral("<UserId>")));
        EXPECT_FALSE(stored.contains(QStringLiteral("<UserId></UserId>")));

        // The connection finds the password kept for this run without asking.
        Desk later(company);
        ASSERT_TRUE(later.prds()->loadPrds());
        const auto reread = later.prds()->getAdminPrdUser()->getOptionsDatabase()->getZDOAddress();
        EXPECT_TRUE(reread->getUserPassword().isEmpty());
        EXPECT_EQ(reread->getUserID(), QStringLiteral("clerk"));
        EXPECT_EQ(reread->getConnectionSettings(), QString::fromLatin1(c.settingsKept));
        EXPECT_TRUE(modDatabaseSecrets::providePasswordForConnecting(*reread));
        EXPECT_EQ(reread->getUserPassword(), QStringLiteral("s3cret"));
    }
    EXPECT_TRUE(shown().empty());
}

// Connecting without a kept password asks through the prompt service; a
// cancelled prompt gives no password.
TEST_F(SharedState, AMissingPasswordIsAskedWhenConnecting)
{
    struct Prompt : infDatabasePasswordPrompt {
        bool answer = true;
        int asked = 0;
        bool askPassword(const infDataSourceAddress&, QString& password, bool& remember) override
        {
            ++asked;
            password = QStringLiteral("typed");
            remember = false;
            return answer;
        }
    };
    auto prompt = std::make_shared<Prompt>();
    modServices::Service<infDatabasePasswordPrompt>::install(prompt);
    clsAdminPrdUser record;
    const auto address = record.getOptionsDatabase()->getZDOAddress();
    address->setDBType(8);
    address->setConnectionSettings(QStringLiteral("Cards"));
    address->setUserID(QStringLiteral("clerk"));
    prompt->answer = false;
    EXPECT_FALSE(modDatabaseSecrets::providePasswordForConnecting(*address));
    prompt->answer = true;
    EXPECT_TRUE(modDatabaseSecrets::providePasswordForConnecting(*address));
    EXPECT_EQ(address->getUserPassword(), QStringLiteral("typed"));
    // Asked once; the next connection of the run finds it kept.
    address->setUserPassword(QString());
    EXPECT_TRUE(modDatabaseSecrets::providePasswordForConnecting(*address));
    EXPECT_EQ(prompt->asked, 2);
    // The record written for the company file never holds it.
    address->setUserPassword(QStringLiteral("typed"));
    EXPECT_FALSE(clsAdminDBIPrd::holdsPassword(record.writeObject()));
}

// A company file made in a folder its group may write is the group's to
// read and write; one made in a private folder stays private.
TEST_F(SharedState, ACompanyFileInASharedFolderIsOpenToItsGroup)
{
    struct Case {
        const char* folder;
        mode_t folderMode;
        mode_t fileMode;
    };
    const Case cases[] = {{"shared", 02770, 0660}, {"private", 0700, 0600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        const QString folder = appData() + QLatin1Char('/') + QLatin1String(c.folder);
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), c.folderMode), 0);
        const QString file = folder + QStringLiteral("/company.kvn");
        ASSERT_TRUE(modAppDataFiles::createCompanyFile(file));
        struct stat st {};
        struct stat dir {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &dir), 0);
        EXPECT_EQ(st.st_mode & 0777, c.fileMode);
        EXPECT_EQ(st.st_gid, dir.st_gid);
    }
}
