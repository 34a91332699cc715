// The log store on both engines: check-in state carried by the entries'
// flags, one open check-in per cardholder, loans, and purges that never
// remove what is still open.
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/store/tests/companyStoreFixture.h"
#include "testsupport/waitFor.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <csignal>
#include <sqlite3.h>
#include <sys/resource.h>

using storetest::CompanyStoreTest;

namespace {

clsAdminLogPerson entry(LogAction action, const QString& holder, int32_t location = 1,
                        LogResult result = LogResult::Succeeded)
{
    clsAdminLogPerson e;
    e.action = action;
    e.result = result;
    e.dateOfEvent = QDateTime(QDate(2026, 3, 1), QTime(9, 0));
    e.userID = 1;
    e.locationID = location;
    e.cardSourceID = 1;
    e.cardHolderID = holder;
    e.reportFields[0] = QStringLiteral("O'Hara");
    return e;
}

// The system's own file layer with a fault a test sets: the next writes of
// the database's files fail as a write the system refuses does (EIO).
// Installed as the default, it serves the connections opened after it.
struct FlakyDisk {
    static inline sqlite3_vfs* real = nullptr;
    static inline sqlite3_vfs vfs {};
    static inline sqlite3_io_methods methods {};
    static inline const sqlite3_io_methods* realMethods = nullptr;
    static inline int writesToFail = 0;

    static int write(sqlite3_file* file, const void* data, int size, sqlite3_int64 offset)
    {
        if (writesToFail > 0) {
            --writesToFail;
            errno = EIO;
            return SQLITE_IOERR_WRITE;
        }
        return realMethods->xWrite(file, data, size, offset);
    }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        const int rc = real->xOpen(real, name, file, flags, outFlags);
        if (rc == SQLITE_OK && file->pMethods && (!realMethods || realMethods == file->pMethods)) {
            realMethods = file->pMethods;
            methods = *file->pMethods;
            methods.xWrite = write;
            file->pMethods = &methods;
        }
        return rc;
    }
    FlakyDisk()
    {
        real = sqlite3_vfs_find(nullptr);
        vfs = *real;
        vfs.zName = "flaky-disk";
        vfs.xOpen = open;
        sqlite3_vfs_register(&vfs, 1);
    }
    ~FlakyDisk()
    {
        writesToFail = 0;
        sqlite3_vfs_register(real, 1);
        sqlite3_vfs_unregister(&vfs);
    }
};

} // namespace

class LogStore : public CompanyStoreTest {};
STORE_TEST_ENGINES(LogStore);

TEST_P(LogStore, FlagsFollowCheckInsAndCheckOuts)
{
    clsAdminDBILog& log = *desk->log;
    const QString holder = QStringLiteral("V-1'7");
    struct Step {
        LogAction action;
        LogResult result;
        bool succeeds;
        bool inAfter;
    } steps[] = {
        {LogAction::CheckIn, LogResult::Failed, true, false},
        {LogAction::CheckIn, LogResult::Succeeded, true, true},
        {LogAction::CheckIn, LogResult::Succeeded, false, true},
        {LogAction::CheckInOnly, LogResult::Succeeded, true, true},
        {LogAction::CheckInRepeated, LogResult::Succeeded, true, true},
        {LogAction::CheckOut, LogResult::Failed, true, true},
        {LogAction::CheckOut, LogResult::Succeeded, true, false},
        {LogAction::CheckInRepeated, LogResult::Succeeded, true, true},
        {LogAction::CheckOutAuto, LogResult::Succeeded, true, false},
    };
    int i = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(++i);
        clsAdminLogPerson e = entry(s.action, holder, 1, s.result);
        EXPECT_EQ(log.addPersonLogEntry(e), s.succeeds) << log.lastError().toStdString();
        EXPECT_EQ(log.alreadyCheckedIn(), !s.succeeds);
        const auto current = log.getCurrentCheckIn(1, holder);
        ASSERT_TRUE(current);
        EXPECT_EQ(current->id != 0, s.inAfter);
        if (s.inAfter) {
            EXPECT_EQ(current->reportFields[0], QStringLiteral("O'Hara"));
            EXPECT_EQ(current->dateOfEvent, QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
        }
    }
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE FlagID = 1")).toInt(), 0);
}

TEST_P(LogStore, OpenCheckInsSurviveDeletedLocationsAndUsersAndAreListedByLocation)
{
    clsAdminDBILog& log = *desk->log;
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby'), ('Dock')")));
    clsAdminAccUser clerk;
    clerk.setUserName(QStringLiteral("clerk"));
    ASSERT_TRUE(desk->acc->addUser(clerk));
    for (auto [holder, location] : {std::pair{"A", 1}, std::pair{"B", 2}, std::pair{"C", 2}}) {
        clsAdminLogPerson e = entry(LogAction::CheckIn, QString::fromLatin1(holder), location);
        e.userID = clerk.getUserID();
        ASSERT_TRUE(log.addPersonLogEntry(e)) << log.lastError().toStdString();
    }
    ASSERT_TRUE(desk->res->deleteLocation(2));
    ASSERT_TRUE(desk->acc->deleteUser(clerk.getUserID()));
    EXPECT_EQ(log.getNotCheckedOut(0, 1)->size(), 3);
    EXPECT_EQ(log.getNotCheckedOut(2, 1)->size(), 2);
    EXPECT_EQ(log.getNotCheckedOut(1, 2)->size(), 0);
}

TEST_P(LogStore, LoansAndVisitorsItemsFollowTheirLastMovement)
{
    clsAdminDBILog& log = *desk->log;
    auto move = [&](LogAction action, bool internal, int32_t item) {
        clsAdminLogPerson e = entry(action, QStringLiteral("A"));
        QList<clsAdminLogEquipment> items(1);
        items[0].equipmentID = item;
        items[0].dueDate = QDateTime(QDate(2026, 3, 8), QTime(17, 0));
        return log.addPersonLogEntry(e, &items, internal);
    };
    ASSERT_TRUE(move(LogAction::CheckOutEquipment, true, 7));
    ASSERT_TRUE(move(LogAction::CheckOutEquipment, true, 7));
    ASSERT_TRUE(move(LogAction::CheckInEquipment, false, 9));
    auto loans = log.getEquipmentWithFlag(modLogFlags::kInternalOut);
    ASSERT_TRUE(loans);
    ASSERT_EQ(loans->size(), 1);
    EXPECT_EQ(loans->first().dueDate, QDateTime(QDate(2026, 3, 8), QTime(17, 0)));
    EXPECT_EQ(log.getEquipmentWithFlag(modLogFlags::kExternalInside, 9)->size(), 1);
    ASSERT_TRUE(move(LogAction::CheckInEquipment, true, 7));
    ASSERT_TRUE(move(LogAction::CheckOutEquipment, false, 9));
    EXPECT_TRUE(log.getEquipmentWithFlag(modLogFlags::kInternalOut)->isEmpty());
    EXPECT_TRUE(log.getEquipmentWithFlag(modLogFlags::kExternalInside)->isEmpty());
}

TEST_P(LogStore, PurgesKeepOpenCheckInsAndLoansAndTakeEquipmentRowsWithTheirEntries)
{
    clsAdminDBILog& log = *desk->log;
    // Entries 1..6: a closed visit of A, B still in, a loan still out, and
    // two closed loans, dated one day apart.
    const QDateTime day0(QDate(2026, 1, 1), QTime(8, 0));
    auto add = [&](LogAction action, const char* holder, int day, int32_t item = 0) {
        clsAdminLogPerson e = entry(action, QString::fromLatin1(holder));
        e.dateOfEvent = day0.addDays(day);
        QList<clsAdminLogEquipment> items(item ? 1 : 0);
        if (item)
            items[0].equipmentID = item;
        ASSERT_TRUE(log.addPersonLogEntry(e, item ? &items : nullptr, true)) << log.lastError().toStdString();
    };
    add(LogAction::CheckIn, "A", 0);
    add(LogAction::CheckIn, "B", 1);
    add(LogAction::CheckOut, "A", 2);
    add(LogAction::CheckOutEquipment, "C", 3, 5);
    add(LogAction::CheckOutEquipment, "C", 4, 6);
    add(LogAction::CheckInEquipment, "C", 5, 6);
    const QString people = QStringLiteral("SELECT COUNT(*) FROM logPerson");
    const QString items = QStringLiteral("SELECT COUNT(*) FROM logEquipment");

    int deleted = -1;
    ASSERT_TRUE(log.deleteLogEntriesBefore(day0.addDays(2), &deleted));
    EXPECT_EQ(deleted, 1); // A's check-in; B's is open
    // Keeping the newest entry only: B's check-in and the loan of item 5
    // stay open, so A's check-out and the returned loan of item 6 go.
    ASSERT_TRUE(log.deleteLogEntriesBeyond(1, &deleted));
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(desk->scalar(items).toInt(), 2);
    EXPECT_TRUE(log.getCurrentCheckIn(1, QStringLiteral("B"))->id != 0);
    ASSERT_TRUE(log.deleteLogEntriesBeyond(10, &deleted));
    EXPECT_EQ(deleted, 0);
    ASSERT_TRUE(log.deleteAllLogs(&deleted));
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(desk->scalar(people).toInt(), 2);
    EXPECT_EQ(desk->scalar(items).toInt(), 1);
    EXPECT_EQ(log.getEquipmentWithFlag(modLogFlags::kInternalOut)->size(), 1);
}

TEST_P(LogStore, AMaximumThatIsNotANumberIsRefusedNeverTakenAsZero)
{
    clsAdminDBILog& log = *desk->log;
    for (const char* holder : {"A", "B"}) {
        clsAdminLogPerson e = entry(LogAction::CheckInOnly, QString::fromLatin1(holder));
        ASSERT_TRUE(log.addPersonLogEntry(e));
    }
    for (const char* typed : {"", "ten", "-1", "1e3", "0x10"}) {
        SCOPED_TRACE(typed);
        int deleted = -1;
        EXPECT_FALSE(log.deleteLogEntriesBeyond(QString::fromLatin1(typed), &deleted));
        EXPECT_EQ(deleted, 0);
        EXPECT_FALSE(log.lastError().isEmpty());
    }
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson")).toInt(), 2);
    EXPECT_TRUE(log.deleteLogEntriesBeyond(QStringLiteral(" 1 ")));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson")).toInt(), 1);
}

// Culling when the desk closes: the age counts in whole days from the
// start of today, whatever the time of closing, and the total keeps the
// newest entries; nothing switched on deletes nothing.
TEST_P(LogStore, CullingCountsTheAgeInWholeDaysAndKeepsTheNewestEntries)
{
    clsAdminDBILog& log = *desk->log;
    const QDate today(2026, 3, 10);
    const QList<QDateTime> dates{QDateTime(today.addDays(-2), QTime(12, 0)), QDateTime(today.addDays(-1), QTime(23, 59, 59)),
                                 QDateTime(today, QTime(0, 0)), QDateTime(today, QTime(7, 30))};
    for (const QDateTime& when : dates) {
        clsAdminLogPerson e = entry(LogAction::CheckInOnly, QStringLiteral("V"));
        e.dateOfEvent = when;
        ASSERT_TRUE(log.addPersonLogEntry(e)) << log.lastError().toStdString();
    }
    const QString count = QStringLiteral("SELECT COUNT(*) FROM logPerson");
    const QDateTime closing(today, QTime(18, 45));
    clsOptionsHVGlobal options;
    ASSERT_TRUE(modAdminDBILog::cullLogs(log, options, closing));
    EXPECT_EQ(desk->scalar(count).toInt(), 4) << "both switches are off by default";

    options.setCullLogsByAge(true);
    options.setCullLogsMaxAge(1);
    ASSERT_TRUE(modAdminDBILog::cullLogs(log, options, closing));
    EXPECT_EQ(desk->scalar(count).toInt(), 3) << "one day keeps yesterday, even its last second";
    options.setCullLogsMaxAge(0);
    ASSERT_TRUE(modAdminDBILog::cullLogs(log, options, closing));
    EXPECT_EQ(desk->scalar(count).toInt(), 2) << "no days keeps today from midnight on";

    options.setCullLogsByAge(false);
    options.setCullLogsByTotalEntries(true);
    options.setCullLogsMaxEntries(1);
    ASSERT_TRUE(modAdminDBILog::cullLogs(log, options, closing));
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(1) AS LOG_ENTRY_COUNT FROM logPerson")).toInt(), 1);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT ID FROM logPerson")).toInt(), 4) << "the newest entry stays";
}

// A server that stops answering while it commits a check-in may have kept
// it: the desk is told the visit may have been recorded, not that nothing
// was changed; a statement refused before the commit is still told as
// nothing changed. Once the server answers, the log tells what was stored.
TEST_P(LogStore, ACheckInWhoseCommitTheServerStoppedAnsweringMayHaveBeenRecorded)
{
    if (GetParam() != storetest::Engine::PostgreSQL)
        GTEST_SKIP() << "a file's commit is the engine's own";
    storetest::Desk admin(address);
    // The desk's connection ends as the server commits its entry.
    ASSERT_TRUE(admin.run(QStringLiteral(
        "CREATE FUNCTION end_at_commit() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$")));
    ASSERT_TRUE(admin.run(QStringLiteral("CREATE CONSTRAINT TRIGGER end_at_commit AFTER INSERT ON logPerson "
                                         "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION end_at_commit()")));
    clsAdminDBILog& log = *desk->log;
    clsAdminLogPerson visit = entry(LogAction::CheckIn, QStringLiteral("V-5"));
    EXPECT_FALSE(log.addPersonLogEntry(visit));
    EXPECT_TRUE(log.lastFailureMayHaveBeenStored());
    const std::string told = log.lastError().toStdString();
    EXPECT_NE(told.find("may have been recorded"), std::string::npos) << told;
    EXPECT_EQ(told.find("Nothing was changed"), std::string::npos) << told;
    ASSERT_TRUE(admin.run(QStringLiteral("DROP TRIGGER end_at_commit ON logPerson")));

    // The server answers again: what was stored is read.
    WAIT_FOR_TRUE(log.getCurrentCheckIn(1, QStringLiteral("V-5")).has_value());
    EXPECT_EQ(log.getCurrentCheckIn(1, QStringLiteral("V-5"))->id, 0) << "the server undid this one";

    // A refusal before any commit changed nothing, and says so.
    EXPECT_FALSE(log.inTransaction([&] { return log.addPersonLogEntry(visit) && false; }));
    EXPECT_FALSE(log.lastFailureMayHaveBeenStored());
}

// SQLite says "disk I/O error" for a write the system refused as it does for
// a full disk: a check-in whose write fails once (as when another program
// holds the file at that moment) is tried again and kept once; one that
// keeps failing is told as an input/output error on the file, not as a
// full disk, and nothing of it is kept.
TEST_P(LogStore, AWriteTheSystemFailsIsTriedOnceMoreAndToldAsWhatItIs)
{
    if (GetParam() != storetest::Engine::SQLite)
        GTEST_SKIP() << "the file layer is the SQLite engine's";
    const FlakyDisk disk;
    storetest::Desk second(address);
    clsAdminDBILog& log = *second.log;
    clsAdminLogPerson kept = entry(LogAction::CheckIn, QStringLiteral("V-7"));
    FlakyDisk::writesToFail = 1;
    EXPECT_TRUE(log.addPersonLogEntry(kept)) << log.lastError().toStdString();
    EXPECT_EQ(FlakyDisk::writesToFail, 0) << "no write was made";
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE CardHolderID = 'V-7'")).toInt(), 1);

    clsAdminLogPerson lost = entry(LogAction::CheckIn, QStringLiteral("V-8"));
    FlakyDisk::writesToFail = 1000;
    EXPECT_FALSE(log.addPersonLogEntry(lost));
    FlakyDisk::writesToFail = 0;
    const std::string told = log.lastError().toStdString();
    EXPECT_NE(told.find("input/output error"), std::string::npos) << told;
    EXPECT_NE(told.find("The disk is not full"), std::string::npos) << told;
    EXPECT_EQ(told.find("disk is full or"), std::string::npos) << told;
    EXPECT_NE(told.find(QDir::toNativeSeparators(address.filePath).toStdString()), std::string::npos) << told;
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE CardHolderID = 'V-8'")).toInt(), 0);
}

// A check-in that meets the file size limit (a full disk alike) says the
// company file could not be written, naming it, instead of the engine's
// "disk I/O error"; the entry is not half kept.
TEST_P(LogStore, ACheckInThatCannotBeWrittenSaysSoNamingTheFile)
{
    if (GetParam() != storetest::Engine::SQLite)
        GTEST_SKIP() << "the size limit binds this process, not the server's";
    clsAdminDBILog& log = *desk->log;
    clsAdminLogPerson e = entry(LogAction::CheckIn, QStringLiteral("V-9"));
    e.reportFields[1] = QString(512 * 1024, u'x');
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = QFileInfo(address.filePath).size() + 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool added = log.addPersonLogEntry(e);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_FALSE(added);
    EXPECT_TRUE(log.lastError().contains(QStringLiteral("could not be written"))) << log.lastError().toStdString();
    EXPECT_TRUE(log.lastError().contains(QDir::toNativeSeparators(address.filePath))) << log.lastError().toStdString();
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson")).toInt(), 0);
}
