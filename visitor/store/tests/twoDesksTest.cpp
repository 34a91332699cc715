// Two desks, then eight (each its own process) on one company database at
// once: the same new user name, the same cardholder's check-in, a check-in
// of each desk's own visitor, a loan of the one projector to each desk's
// own borrower and a purge of the log; and one item taken back at two
// desks. The database lets exactly one user, one check-in of the shared
// visitor, one loan and one return through, every other desk gets a
// refusal it can show, and no desk's own check-in is lost.
#include "visitor/store/tests/companyStoreFixture.h"
#include "testsupport/waitFor.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <cstdio>

using storetest::CompanyStoreTest;

namespace {

const char* const kRoleVariable = "QUILLORY_TWO_DESKS_ROLE";
const char* const kFileVariable = "QUILLORY_TWO_DESKS_FILE";
const char* const kServerVariable = "QUILLORY_TWO_DESKS_SERVER";
const char* const kIndexVariable = "QUILLORY_TWO_DESKS_INDEX";

// The file a desk makes once it is ready to start.
QString readyFile(const QString& role, const QString& index) { return role + QStringLiteral(".ready") + index; }

} // namespace

// The desk's side: run only as a child process of the test below. Once its
// store is open it says so (a file of its own), waits for the start signal
// (a file), then adds the user and checks the cardholder in, printing what
// the store answered.
TEST(TwoDesksChild, Desk)
{
    const QString role = qEnvironmentVariable(kRoleVariable);
    if (role.isEmpty())
        GTEST_SKIP() << "runs only as a desk of TwoDesks";
    storetest::CompanyAddress address;
    address.filePath = qEnvironmentVariable(kFileVariable);
    address.connectionString = qEnvironmentVariable(kServerVariable);
    storetest::Desk desk(address);
    QFile ready(readyFile(role, qEnvironmentVariable(kIndexVariable)));
    if (ready.open(QIODevice::WriteOnly))
        ready.close();
    const QString go = role + QStringLiteral(".go");
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(go) && waited.elapsed() < kWaitForDefaultMs)
        QThread::msleep(5);

    clsAdminAccUser user;
    user.setUserName(QStringLiteral("Night Porter"));
    const bool added = desk.acc->addUser(user);
    std::printf("user %s %s\n", added ? "added" : "refused", qPrintable(desk.acc->lastError()));
    clsAdminLogPerson entry;
    entry.action = LogAction::CheckIn;
    entry.dateOfEvent = QDateTime::currentDateTime();
    entry.cardSourceID = 1;
    entry.cardHolderID = QStringLiteral("V-42");
    const bool checkedIn = desk.log->addPersonLogEntry(entry);
    std::printf("checkin %s %d %s\n", checkedIn ? "done" : "refused", desk.log->alreadyCheckedIn() ? 1 : 0,
                qPrintable(desk.log->lastError()));
    clsAdminLogPerson own = entry;
    own.cardHolderID = QStringLiteral("Own-") + qEnvironmentVariable(kIndexVariable);
    const bool ownIn = desk.log->addPersonLogEntry(own);
    std::printf("own %s %s\n", ownIn ? "done" : "refused", qPrintable(desk.log->lastError()));
    // The one projector, shown in at every desk, lent to each desk's own
    // borrower.
    clsAdminLogPerson loan;
    loan.action = LogAction::CheckOutEquipment;
    loan.dateOfEvent = QDateTime::currentDateTime();
    loan.cardSourceID = 1;
    loan.cardHolderID = QStringLiteral("Borrower-") + qEnvironmentVariable(kIndexVariable);
    clsAdminLogEquipment projector;
    projector.equipmentID = desk.scalar(QStringLiteral("SELECT ID FROM resEquipment WHERE AssetID = 'PRJ1'")).toInt();
    projector.assetID = QStringLiteral("PRJ1");
    projector.name = QStringLiteral("Projector");
    projector.shownIn = true;
    QList<clsAdminLogEquipment> items{projector};
    const bool lent = desk.log->addPersonLogEntry(loan, &items);
    std::printf("loan %s %d %s\n", lent ? "done" : "refused", desk.log->alreadyLent() ? 1 : 0,
                qPrintable(desk.log->lastError()));
    int purged = 0;
    const bool purgeDone = desk.log->deleteAllLogs(&purged);
    std::printf("purge %s %d %s\n", purgeDone ? "done" : "refused", purged, qPrintable(desk.log->lastError()));
    std::fflush(stdout);
}

class TwoDesks : public CompanyStoreTest {};
STORE_TEST_ENGINES(TwoDesks);

TEST_P(TwoDesks, OnlyOneOfTwoOrEightDesksAddsTheSameUserChecksInTheSamePersonOrLendsTheSameItem)
{
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resEquipment (AssetID, Name, IsInternal, AllowCheckOut) "
                                         "VALUES ('PRJ1', 'Projector', TRUE, TRUE)")));
    for (const int count : {2, 8}) {
        SCOPED_TRACE(count);
        ASSERT_TRUE(desk->run(QStringLiteral("DELETE FROM logEquipment")));
        ASSERT_TRUE(desk->run(QStringLiteral("DELETE FROM logPerson")));
        ASSERT_TRUE(desk->run(QStringLiteral("DELETE FROM accUser WHERE lower(UserName) = 'night porter'")));
        const QString signal = m_dir.filePath(QStringLiteral("desk%1").arg(count));
        QList<QProcess*> desks;
        for (int i = 0; i < count; ++i) {
            auto* p = new QProcess;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kRoleVariable), signal);
            env.insert(QString::fromLatin1(kFileVariable), address.filePath);
            env.insert(QString::fromLatin1(kServerVariable), address.connectionString);
            env.insert(QString::fromLatin1(kIndexVariable), QString::number(i));
            p->setProcessEnvironment(env);
            p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TwoDesksChild.Desk")});
            ASSERT_TRUE(p->waitForStarted());
            desks.append(p);
        }
        // All start together once every desk has its store open, however
        // long a busy machine takes to start them; desks that never come
        // are started anyway, so that none is left waiting.
        const bool allReady = QTest::qWaitFor(
            [&] {
                for (int i = 0; i < count; ++i)
                    if (!QFile::exists(readyFile(signal, QString::number(i))))
                        return false;
                return true;
            },
            kWaitForDefaultMs);
        QFile go(signal + QStringLiteral(".go"));
        ASSERT_TRUE(go.open(QIODevice::WriteOnly));
        go.close();
        EXPECT_TRUE(allReady) << "not every desk opened its store";
        QStringList lines;
        for (QProcess* p : desks) {
            EXPECT_TRUE(p->waitForFinished(120000));
            for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split(u'\n'))
                for (const char* kind : {"user ", "checkin ", "own ", "loan ", "purge "})
                    if (line.startsWith(QString::fromLatin1(kind)))
                        lines.append(line);
            delete p;
        }
        const std::string all = lines.join(u'\n').toStdString();
        ASSERT_EQ(lines.size(), 5 * count) << all;
        EXPECT_EQ(lines.filter(QStringLiteral("user added")).size(), 1) << all;
        const QStringList refusedUser = lines.filter(QStringLiteral("user refused"));
        ASSERT_EQ(refusedUser.size(), count - 1) << all;
        for (const QString& line : refusedUser)
            EXPECT_TRUE(line.contains(QStringLiteral("already exists"))) << line.toStdString();
        EXPECT_EQ(lines.filter(QStringLiteral("checkin done")).size(), 1) << all;
        EXPECT_EQ(lines.filter(QStringLiteral("checkin refused 1")).size(), count - 1) << all;
        EXPECT_EQ(lines.filter(QStringLiteral("own done")).size(), count) << all;
        EXPECT_EQ(lines.filter(QStringLiteral("loan done")).size(), 1) << all;
        const QStringList refusedLoan = lines.filter(QStringLiteral("loan refused 1"));
        ASSERT_EQ(refusedLoan.size(), count - 1) << all;
        for (const QString& line : refusedLoan)
            EXPECT_TRUE(line.contains(QStringLiteral("PRJ1"))) << line.toStdString();
        // Purges run while others check in; each is done or says why, and
        // none takes an open check-in.
        for (const QString& line : lines.filter(QStringLiteral("purge refused")))
            EXPECT_GT(line.trimmed().size(), QStringLiteral("purge refused 0").size()) << "a refusal says why";

        EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM accUser WHERE lower(UserName) = 'night porter'")).toInt(), 1);
        EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE FlagID = 1")).toInt(), 1 + count);
        EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson")).toInt(), 2 + count) << "no lost or extra row";
        // One loan, open, under the one equipment entry of the step that lent
        // it: a refused desk left no entry of its step.
        EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logEquipment")).toInt(), 1);
        EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logEquipment WHERE FlagID = 2")).toInt(), 1);
        EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE ActionID = 10")).toInt(), 1);
    }
}

// The one projector lent, both desks showing it out: the first desk to take
// it back does, the second is told in words naming the item that another
// desk took it back meanwhile, and its step leaves no entry (the item was
// logged as returned twice, its loan closed by the second desk's step).
TEST_P(TwoDesks, AnItemTakenBackAtOneDeskIsNotTakenBackAgainAtTheOther)
{
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO resEquipment (AssetID, Name, IsInternal, AllowCheckOut) "
                                         "VALUES ('PRJ1', 'Projector', TRUE, TRUE)")));
    storetest::Desk other(address);
    clsAdminLogEquipment projector;
    projector.equipmentID = desk->scalar(QStringLiteral("SELECT ID FROM resEquipment WHERE AssetID = 'PRJ1'")).toInt();
    projector.assetID = QStringLiteral("PRJ1");
    projector.name = QStringLiteral("Projector");
    const auto step = [&](storetest::Desk& at, LogAction action) {
        clsAdminLogPerson entry;
        entry.action = action;
        entry.dateOfEvent = QDateTime::currentDateTime();
        entry.cardSourceID = 1;
        entry.cardHolderID = QStringLiteral("Borrower");
        QList<clsAdminLogEquipment> items{projector};
        items.first().shownIn = action == LogAction::CheckOutEquipment;
        items.first().shownOut = action == LogAction::CheckInEquipment;
        return at.log->addPersonLogEntry(entry, &items);
    };
    ASSERT_TRUE(step(*desk, LogAction::CheckOutEquipment)) << desk->log->lastError().toStdString();
    ASSERT_TRUE(step(*desk, LogAction::CheckInEquipment)) << desk->log->lastError().toStdString();
    EXPECT_FALSE(desk->log->alreadyReturned());
    EXPECT_FALSE(step(other, LogAction::CheckInEquipment));
    EXPECT_TRUE(other.log->alreadyReturned());
    EXPECT_FALSE(other.log->alreadyLent());
    EXPECT_EQ(other.log->lastError().toStdString(),
              "The piece of equipment with the ID PRJ1 was checked in at another workstation meanwhile. "
              "Nothing was changed.");
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE ActionID = %1")
                               .arg(static_cast<int>(LogAction::CheckInEquipment)))
                  .toInt(),
              1);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logEquipment")).toInt(), 2);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logEquipment WHERE FlagID <> 0")).toInt(), 0);
    // Lent again, it can be taken back again.
    ASSERT_TRUE(step(other, LogAction::CheckOutEquipment)) << other.log->lastError().toStdString();
    EXPECT_TRUE(step(other, LogAction::CheckInEquipment)) << other.log->lastError().toStdString();
}

// A desk keeps the statements it reads with from one read to the next:
// another desk's check-in goes through meanwhile and is seen by the next
// read, and a table whose shape another desk changed is read right.
TEST_P(TwoDesks, ADeskKeepingItsReadsLetsAnotherDeskWriteAndReadsATableAnotherDeskChanged)
{
    addVisitorsLobbyAndDock();
    storetest::Desk other(address);
    const auto addRule = [](storetest::Desk& d, const QString& name, int32_t locationID) {
        clsAdminResAccessRule rule;
        rule.name = name;
        rule.allowAccess = true;
        clsAdminResScope scope;
        scope.setCardSourceID(1);
        scope.setLocationID(locationID);
        EXPECT_TRUE(d.res->addAccessRule(rule, {scope})) << d.res->lastError().toStdString();
        return rule.id;
    };
    const int32_t lobby = addRule(*desk, QStringLiteral("Lobby pass"), 1);
    for (int round = 0; round < 2; ++round) {
        const auto scopes = desk->res->getAccessRuleScopes(lobby);
        ASSERT_TRUE(scopes && scopes->size() == 1);
        EXPECT_EQ(scopes->first().getLocationID(), 1);
        const auto open = desk->log->getCurrentCheckIn(1, QStringLiteral("V-7"));
        ASSERT_TRUE(open);
        EXPECT_TRUE(open->cardHolderID.isEmpty());
    }

    clsAdminLogPerson entry;
    entry.action = LogAction::CheckIn;
    entry.dateOfEvent = QDateTime::currentDateTime();
    entry.cardSourceID = 1;
    entry.cardHolderID = QStringLiteral("V-7");
    ASSERT_TRUE(other.log->addPersonLogEntry(entry)) << other.log->lastError().toStdString();
    const auto open = desk->log->getCurrentCheckIn(1, QStringLiteral("V-7"));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->cardHolderID, QStringLiteral("V-7"));

    ASSERT_TRUE(other.run(QStringLiteral("ALTER TABLE resAccessRuleScope ADD COLUMN Remark VARCHAR(20)")));
    const int32_t dock = addRule(other, QStringLiteral("Dock pass"), 2);
    for (const auto& [rule, location] : {std::pair{lobby, 1}, std::pair{dock, 2}}) {
        const auto scopes = desk->res->getAccessRuleScopes(rule);
        ASSERT_TRUE(scopes && scopes->size() == 1) << desk->res->lastError().toStdString();
        EXPECT_EQ(scopes->first().getLocationID(), location);
    }
}
