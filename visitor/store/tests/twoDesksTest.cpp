// Two desks (two processes) on one company database at once: the same new
// user name and the same cardholder's check-in. The database lets exactly
// one of each through, and the other desk gets a refusal it can show.
#include "visitor/store/tests/companyStoreFixture.h"

#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include <cstdio>

using storetest::CompanyStoreTest;

namespace {

const char* const kRoleVariable = "QUILLORY_TWO_DESKS_ROLE";
const char* const kFileVariable = "QUILLORY_TWO_DESKS_FILE";
const char* const kServerVariable = "QUILLORY_TWO_DESKS_SERVER";

} // namespace

// The desk's side: run only as a child process of the test below. It waits
// for the start signal (a file), then adds the user and checks the
// cardholder in, printing what the store answered.
TEST(TwoDesksChild, Desk)
{
    const QString role = qEnvironmentVariable(kRoleVariable);
    if (role.isEmpty())
        GTEST_SKIP() << "runs only as a desk of TwoDesks";
    storetest::CompanyAddress address;
    address.filePath = qEnvironmentVariable(kFileVariable);
    address.connectionString = qEnvironmentVariable(kServerVariable);
    storetest::Desk desk(address);
    const QString go = role + QStringLiteral(".go");
    for (int i = 0; i < 3000 && !QFile::exists(go); ++i)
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
    std::fflush(stdout);
}

class TwoDesks : public CompanyStoreTest {};
STORE_TEST_ENGINES(TwoDesks);

TEST_P(TwoDesks, OnlyOneOfTwoDesksAddsTheSameUserOrChecksInTheSamePerson)
{
    const QString signal = m_dir.filePath(QStringLiteral("desk"));
    QList<QProcess*> desks;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kRoleVariable), signal);
        env.insert(QString::fromLatin1(kFileVariable), address.filePath);
        env.insert(QString::fromLatin1(kServerVariable), address.connectionString);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=TwoDesksChild.Desk")});
        ASSERT_TRUE(p->waitForStarted());
        desks.append(p);
    }
    QThread::msleep(300);
    QFile go(signal + QStringLiteral(".go"));
    ASSERT_TRUE(go.open(QIODevice::WriteOnly));
    go.close();
    QStringList lines;
    for (QProcess* p : desks) {
        EXPECT_TRUE(p->waitForFinished(60000));
        for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split(u'\n'))
            if (line.startsWith(QStringLiteral("user ")) || line.startsWith(QStringLiteral("checkin ")))
                lines.append(line);
        delete p;
    }
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("user added")).size(), 1) << lines.join(u'\n').toStdString();
    const QStringList refusedUser = lines.filter(QStringLiteral("user refused"));
    ASSERT_EQ(refusedUser.size(), 1);
    EXPECT_TRUE(refusedUser.first().contains(QStringLiteral("already exists"))) << refusedUser.first().toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("checkin done")).size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_EQ(lines.filter(QStringLiteral("checkin refused 1")).size(), 1) << lines.join(u'\n').toStdString();

    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM accUser WHERE lower(UserName) = 'night porter'")).toInt(), 1);
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE FlagID = 1")).toInt(), 1);
}
