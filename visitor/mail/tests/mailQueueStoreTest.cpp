// Alert mails waiting in the company database: one queued while the SMTP
// server is down survives the desk that queued it and is sent by the next
// desk to run once the server is up, on SQLite and on PostgreSQL; two
// desks never send the same mail.
#include "visitor/mail/clsMailQueue.h"
#include "visitor/mail/clsMailQueueStore.h"
#include "visitor/mail/tests/tempSmtpServer.h"
#include "testsupport/waitFor.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

using storetest::Engine;

class MailQueueStore : public ::testing::TestWithParam<Engine> {
protected:
    void SetUp() override
    {
        QString why;
        if (!storetest::createCompany(GetParam(), m_dir, m_address, &why)) {
            if (GetParam() == Engine::PostgreSQL)
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
    }

    static void fillAlertMail(clsSmtpMail& mail, int port, const QString& subject)
    {
        mail.setEnabled(true);
        mail.setHostName(QStringLiteral("127.0.0.1:%1").arg(port));
        mail.setSenderAddress(QStringLiteral("desk@example.org"));
        mail.setRecipientAddress(QStringLiteral("guard@example.org"));
        mail.setSubject(subject);
        mail.setMessageText(QStringLiteral("A visitor on the watch list is at the north gate."));
    }

    QTemporaryDir m_dir;
    storetest::CompanyAddress m_address;
};

TEST_P(MailQueueStore, AMailQueuedWhileTheServerIsDownIsSentByTheNextDesk)
{
    const int port = TempSmtpServer::freePort();
    clsMailQueueStore waiting;
    int queued = 0;
    QDateTime queuedAt;
    QDateTime failedAt;
    {
        storetest::Desk first(m_address);
        clsMailQueue queue;
        queue.setCompany([&first] { return first.holder.get(); });
        QSignalSpy retrying(&queue, &clsMailQueue::mailRetrying);
        clsSmtpMail mail;
        fillAlertMail(mail, port, QStringLiteral("Watch list: north gate"));
        queuedAt = QDateTime::currentDateTime();
        queued = queue.enqueue(mail, QStringLiteral("Watch list"));
        ASSERT_GT(queued, 0);
        // Nothing listens on the port: the attempt fails and waits.
        WAIT_FOR_EQ_WITH_TIMEOUT(retrying.count(), 1, 60000);
        failedAt = QDateTime::currentDateTime();
        EXPECT_EQ(queue.pendingCount(), 1);
        waiting.setOwnerQuery([&first] { return first.holder.get(); });
        EXPECT_EQ(waiting.count(), 1);
        waiting.setOwnerQuery(nullptr);
    }

    // The next desk sends it in a later second than it was queued and
    // failed in, so the mail's date tells the one from the other.
    WAIT_FOR_TRUE_WITH_TIMEOUT(QDateTime::currentSecsSinceEpoch() > failedAt.toSecsSinceEpoch(), 60000);
    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(false, &why, port)) << why.toStdString();

    storetest::Desk next(m_address);
    clsMailQueue queue;
    queue.setCompany([&next] { return next.holder.get(); });
    QSignalSpy sent(&queue, &clsMailQueue::mailSent);
    WAIT_FOR_EQ_WITH_TIMEOUT(sent.count(), 1, 60000);
    EXPECT_EQ(queue.description(sent.first().at(0).toInt()), QStringLiteral("Watch list"));
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().first()[QStringLiteral("subject")].toString(), QStringLiteral("Watch list: north gate"));
    // Dated when it was queued, not when it got through.
    const QDateTime dated = QDateTime::fromString(server.received().first()[QStringLiteral("date")].toString(), Qt::RFC2822Date);
    ASSERT_TRUE(dated.isValid()) << server.received().first()[QStringLiteral("date")].toString().toStdString();
    EXPECT_GE(dated.toSecsSinceEpoch(), queuedAt.toSecsSinceEpoch());
    EXPECT_LE(dated.toSecsSinceEpoch(), failedAt.toSecsSinceEpoch());
    waiting.setOwnerQuery([&next] { return next.holder.get(); });
    EXPECT_EQ(waiting.count(), 0);
}

// A desk whose mail waits in one company (its server down) opens another
// company, where another desk left a mail: that mail goes out as it was
// queued there, known by its own description, and the first company's mail
// stays in its own database for its next desk.
TEST_P(MailQueueStore, ADeskOpeningAnotherCompanySendsThatCompanysMailAndLeavesTheFirstOneThere)
{
    QTemporaryDir branchDir;
    storetest::CompanyAddress branch;
    QString why;
    ASSERT_TRUE(storetest::createCompany(GetParam(), branchDir, branch, &why)) << why.toStdString();
    TempSmtpServer branchServer;
    ASSERT_TRUE(branchServer.start(false, &why)) << why.toStdString();
    {
        storetest::Desk other(branch);
        clsMailQueueStore left;
        left.setOwnerQuery([&other] { return other.holder.get(); });
        clsSmtpMail mail;
        fillAlertMail(mail, branchServer.port(), QStringLiteral("Branch: south gate"));
        mail.setRecipientAddress(QStringLiteral("branch-guard@example.org"));
        int32_t id = 0;
        ASSERT_TRUE(left.add(mail.writeObject(), QStringLiteral("Branch alert"), id)) << left.lastError().toStdString();
        left.setOwnerQuery(nullptr);
    }

    storetest::Desk desk(m_address);
    clsMailQueue queue;
    // The first try again comes after the desk has changed company.
    queue.setRetryDelaysMs({1000, 600000});
    queue.setCompany([&desk] { return desk.holder.get(); });
    QSignalSpy retrying(&queue, &clsMailQueue::mailRetrying);
    QSignalSpy sent(&queue, &clsMailQueue::mailSent);
    clsSmtpMail mail;
    fillAlertMail(mail, TempSmtpServer::freePort(), QStringLiteral("Head office: north gate"));
    const int headOffice = queue.enqueue(mail, QStringLiteral("Head office alert"));
    ASSERT_GT(headOffice, 0);
    WAIT_FOR_EQ_WITH_TIMEOUT(retrying.count(), 1, 60000);

    // The head office closed, the branch opened in the same holder.
    desk.holder->setZDOSession(branch.openSession());
    WAIT_FOR_EQ_WITH_TIMEOUT(sent.count(), 1, 60000);
    const int branchMail = sent.first().at(0).toInt();
    EXPECT_NE(branchMail, headOffice);
    EXPECT_EQ(queue.description(branchMail), QStringLiteral("Branch alert"));
    ASSERT_EQ(branchServer.received().size(), 1);
    EXPECT_EQ(branchServer.received().first()[QStringLiteral("subject")].toString(), QStringLiteral("Branch: south gate"));
    EXPECT_EQ(branchServer.received().first()[QStringLiteral("rcptTos")].toArray().first().toString(),
              QStringLiteral("branch-guard@example.org"));
    clsMailQueueStore waiting;
    waiting.setOwnerQuery([&desk] { return desk.holder.get(); });
    EXPECT_EQ(waiting.count(), 0);
    storetest::Desk headOfficeAgain(m_address);
    waiting.setOwnerQuery([&headOfficeAgain] { return headOfficeAgain.holder.get(); });
    EXPECT_EQ(waiting.count(), 1) << "the head office's mail left its queue";
    waiting.setOwnerQuery(nullptr);
}

TEST_P(MailQueueStore, TwoDesksNeverClaimTheSameMail)
{
    storetest::Desk a(m_address), b(m_address);
    clsMailQueueStore atA, atB;
    atA.setOwnerQuery([&a] { return a.holder.get(); });
    atB.setOwnerQuery([&b] { return b.holder.get(); });
    int32_t id = 0;
    ASSERT_TRUE(atA.add(QStringLiteral("<SmtpMail></SmtpMail>"), QStringLiteral("one"), id)) << atA.lastError().toStdString();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    clsMailQueueStore::Mail mail;
    ASSERT_TRUE(atA.claimDue(now, QStringLiteral("desk A"), now + 60000, mail));
    EXPECT_EQ(mail.id, id);
    EXPECT_FALSE(atB.claimDue(now, QStringLiteral("desk B"), now + 60000, mail));
    EXPECT_TRUE(atB.lastError().isEmpty()) << atB.lastError().toStdString();
    // A claim that ran out (its desk ended mid-conversation) is taken again.
    EXPECT_TRUE(atB.claimDue(now + 60001, QStringLiteral("desk B"), now + 120000, mail));
    // A rescheduled mail waits for its time.
    ASSERT_TRUE(atB.reschedule(id, 1, now + 5000));
    EXPECT_FALSE(atA.claimDue(now + 1000, QStringLiteral("desk A"), now + 60000, mail));
    EXPECT_TRUE(atA.claimDue(now + 5000, QStringLiteral("desk A"), now + 60000, mail));
    EXPECT_EQ(mail.attempts, 1);
    atA.setOwnerQuery(nullptr);
    atB.setOwnerQuery(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, MailQueueStore, ::testing::Values(Engine::SQLite, Engine::PostgreSQL),
                         storetest::engineName);

} // namespace
