// Alert mails waiting in the company database: one queued while the SMTP
// server is down survives the desk that queued it and is sent by the next
// desk to run once the server is up, on SQLite and on PostgreSQL; two
// desks never send the same mail.
#include "visitor/mail/clsMailQueue.h"
#include "visitor/mail/clsMailQueueStore.h"
#include "visitor/mail/tests/tempSmtpServer.h"
#include "testsupport/waitFor.h"
#include "visitor/store/tests/companyStoreFixture.h"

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
    {
        storetest::Desk first(m_address);
        clsMailQueue queue;
        queue.setCompany([&first] { return first.holder.get(); });
        QSignalSpy retrying(&queue, &clsMailQueue::mailRetrying);
        clsSmtpMail mail;
        fillAlertMail(mail, port, QStringLiteral("Watch list: north gate"));
        queued = queue.enqueue(mail, QStringLiteral("Watch list"));
        ASSERT_GT(queued, 0);
        // Nothing listens on the port: the attempt fails and waits.
        WAIT_FOR_EQ_WITH_TIMEOUT(retrying.count(), 1, 60000);
        EXPECT_EQ(queue.pendingCount(), 1);
        waiting.setOwnerQuery([&first] { return first.holder.get(); });
        EXPECT_EQ(waiting.count(), 1);
        waiting.setOwnerQuery(nullptr);
    }

    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(false, &why, port)) << why.toStdString();

    storetest::Desk next(m_address);
    clsMailQueue queue;
    queue.setCompany([&next] { return next.holder.get(); });
    QSignalSpy sent(&queue, &clsMailQueue::mailSent);
    WAIT_FOR_EQ_WITH_TIMEOUT(sent.count(), 1, 60000);
    EXPECT_EQ(sent.first().at(0).toInt(), queued);
    EXPECT_EQ(queue.description(queued), QStringLiteral("Watch list"));
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().first()[QStringLiteral("subject")].toString(), QStringLiteral("Watch list: north gate"));
    waiting.setOwnerQuery([&next] { return next.holder.get(); });
    EXPECT_EQ(waiting.count(), 0);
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
