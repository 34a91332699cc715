// Mail sent through a real SMTP server the test starts (aiosmtpd), plain
// and with STARTTLS and AUTH, checked as a mail reader parses it; refusals,
// silence and the queue's retries and failure reports.
#include "visitor/mail/clsMailQueue.h"
#include "visitor/mail/clsSmtpMail.h"
#include "testsupport/waitFor.h"
#include "visitor/mail/modMailSecrets.h"
#include "visitor/mail/tests/tempSmtpServer.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTimeZone>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// finished means that one of the two closing signals arrived. It stays false both when sendMessage
// refuses the mail and when the wait runs out; a refusal can be told by its error text. permanent
// has a meaning only after a failed signal.
struct Outcome {
    bool finished = false;
    bool sent = false;
    QString error;
    bool permanent = false;
};

// Sends and waits for the one signal that ends the conversation.
Outcome sendAndWait(clsSmtpMail& mail, int waitMs = 60000)
{
    Outcome o;
    QEventLoop loop;
    // The loop is the context object of both connections, so on the early return below they end
    // when it is destroyed, and no later signal can write to the local variables.
    const auto a = QObject::connect(&mail, &clsSmtpMail::messageSent, &loop, [&] {
        o.finished = o.sent = true;
        loop.quit();
    });
    const auto b = QObject::connect(&mail, &clsSmtpMail::failed, &loop, [&](const QString& e, bool p) {
        o.finished = true;
        o.error = e;
        o.permanent = p;
        loop.quit();
    });
    // A refused message emits no signal, so waiting for one would last until the time limit. The
    // reason is taken from the object instead.
    if (!mail.sendMessage()) {
        o.error = mail.getLastError();
        return o;
    }
    // Bounds the wait: if neither signal comes within waitMs the loop quits and the outcome is
    // returned with finished still false.
    QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(a);
    QObject::disconnect(b);
    return o;
}

// Runs the event loop until the condition holds; false on time-out.
template <typename Condition> bool waitUntil(Condition done, int ms)
{
    const QDeadlineTimer deadline(ms);
    // The condition is tested before the deadline, so one that is already met succeeds whatever
    // the time limit, and what the last round of events brought about is still looked at.
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Fills a complete message whose values are awkward on purpose: quotes inside a display name,
// letters from several scripts in name and subject, and body lines beginning with a dot. Tests
// then change the one field they are about.
void fillMessage(clsSmtpMail& mail, const QString& host)
{
    mail.setEnabled(true);
    mail.setHostName(host);
    mail.setSenderName(QStringLiteral("Desk \"North\" Gate"));
    mail.setSenderAddress(QStringLiteral("desk@example.org"));
    mail.setRecipientName(QStringLiteral("Zoë Ñúñez-Łukasz नमस्ते"));
    mail.setRecipientAddress(QStringLiteral("guard@example.org"));
    mail.setSubject(QStringLiteral("Alert: visitor Ærøskøbing Ünsal arrived at the north gate — काउंटर पर प्रतीक्षा"));
    // A line holding a single dot ends the message in SMTP, so the second line would cut the body
    // short unless dots are doubled on the way out. The third line shows that a dot followed by
    // text survives as well.
    mail.setMessageText(QStringLiteral("Line one: café\r\n.\r\n.hidden line\r\nLast line"));
}

class SmtpMailTest : public ::testing::Test {
protected:
    // Returns void because a fatal gtest assertion returns from the function it stands in.
    void startServer(bool tls)
    {
        QString why;
        ASSERT_TRUE(server.start(tls, &why)) << why.toStdString();
    }
    // gtest builds a new fixture for each test, so servers and the mails they received are not
    // shared between tests.
    TempSmtpServer server;
};

TEST_F(SmtpMailTest, PlainServerReceivesUtf8HeadersBodyAndDotLines)
{
    startServer(false);
    clsSmtpMail mail;
    fillMessage(mail, server.hostName());
    mail.setReplyToName(QStringLiteral("Front Office"));
    mail.setReplyToAddress(QStringLiteral("office@example.org"));
    const Outcome o = sendAndWait(mail);
    ASSERT_TRUE(o.sent) << o.error.toStdString();

    const QList<QJsonObject> got = server.received();
    ASSERT_EQ(got.size(), 1);
    const QJsonObject m = got[0];
    EXPECT_EQ(m[QStringLiteral("mailFrom")].toString(), QStringLiteral("desk@example.org"));
    EXPECT_EQ(m[QStringLiteral("rcptTos")].toArray().first().toString(), QStringLiteral("guard@example.org"));
    // The server reports headers as decoded by its mail parser, so comparing with the getter
    // checks encoding and quoting together.
    EXPECT_EQ(m[QStringLiteral("from")].toObject()[QStringLiteral("name")].toString(), mail.getSenderName());
    EXPECT_EQ(m[QStringLiteral("to")].toObject()[QStringLiteral("name")].toString(), mail.getRecipientName());
    EXPECT_EQ(m[QStringLiteral("replyTo")].toObject()[QStringLiteral("address")].toString(), QStringLiteral("office@example.org"));
    EXPECT_EQ(m[QStringLiteral("subject")].toString(), mail.getSubject());
    // The dot lines come back as written: stuffed on the wire, unstuffed by the server.
    EXPECT_EQ(m[QStringLiteral("body")].toString().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QStringLiteral("Line one: café\n.\n.hidden line\nLast line\n"));
    // No date was set on this mail, so sending has to supply one.
    EXPECT_FALSE(m[QStringLiteral("date")].toString().isEmpty());
    EXPECT_TRUE(m[QStringLiteral("messageId")].toString().endsWith(QStringLiteral("@example.org>")));
    // The parser lists here what it found malformed; the whole record is printed if there is
    // anything.
    EXPECT_TRUE(m[QStringLiteral("defects")].toArray().isEmpty()) << QJsonDocument(m).toJson().toStdString();
    EXPECT_FALSE(m[QStringLiteral("tls")].toBool());

    // The same object sends again, and without a reply-to no such line goes.
    mail.setReplyToAddress(QString());
    // Clears nothing but the reply-to address; the name "Front Office" is still set. The check on
    // the raw text therefore shows that the address decides whether the header is written.
    ASSERT_TRUE(sendAndWait(mail).sent);
    ASSERT_EQ(server.received().size(), 2);
    EXPECT_FALSE(server.received()[1][QStringLiteral("raw")].toString().contains(QStringLiteral("Reply-To")));
}

// One server with STARTTLS and login serves three attempts. The first has the right password and a
// trusted certificate, and the other two spoil one of these each, so a failure can be traced to
// that one cause.
TEST_F(SmtpMailTest, StartTlsAndLoginWithTheRightPasswordOnly)
{
    startServer(true);
    struct Case {
        const char* name;
        QString password;
        bool trustCertificate;
        bool sent;
    };
    const Case cases[] = {
        {"right password", QString::fromLatin1(TempSmtpServer::kPassword), true, true},
        {"wrong password", QStringLiteral("guess"), true, false},
        {"untrusted certificate", QString::fromLatin1(TempSmtpServer::kPassword), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The server keeps its mails across the loop, so counts are taken relative to this value:
        // the first case goes from 0 to 1, and the other two must leave it at 1.
        const qsizetype before = server.received().size();
        clsSmtpMail mail;
        fillMessage(mail, server.hostName());
        mail.setUserName(QString::fromLatin1(TempSmtpServer::kUser));
        mail.setPassword(c.password);
        if (c.trustCertificate)
            mail.setExtraCaCertificates(server.certificates());
        const Outcome o = sendAndWait(mail);
        EXPECT_TRUE(o.finished);
        EXPECT_EQ(o.sent, c.sent) << o.error.toStdString();
        // The error is shown to users and reported by the queue, so the password must not appear
        // in it, even when the login was what failed.
        EXPECT_FALSE(o.error.contains(c.password));
        ASSERT_EQ(server.received().size(), before + (c.sent ? 1 : 0));
        if (c.sent) {
            const QJsonObject m = server.received().last();
            EXPECT_TRUE(m[QStringLiteral("tls")].toBool());
            EXPECT_EQ(m[QStringLiteral("login")].toString(), QString::fromLatin1(TempSmtpServer::kUser));
            EXPECT_EQ(m[QStringLiteral("to")].toObject()[QStringLiteral("name")].toString(), mail.getRecipientName());
        } else {
            // Both a refused login and an untrusted certificate must be marked permanent, as a new
            // attempt with the same settings would end the same way.
            EXPECT_TRUE(o.permanent);
        }
    }
}

// Settings copied from the company's record carry no password: the queue
// logs in with the one kept for that server and user.
TEST_F(SmtpMailTest, QueueLogsInWithTheKeptPassword)
{
    startServer(true);
    clsSmtpMail company;
    fillMessage(company, server.hostName());
    company.setUserName(QString::fromLatin1(TempSmtpServer::kUser));
    company.setPassword(QString::fromLatin1(TempSmtpServer::kPassword));
    company.setExtraCaCertificates(server.certificates());
    // Has to come before the password is blanked, since keepPassword stores nothing for settings
    // without one. After that the mail holds user, server and certificates, and a successful login
    // can only come from the kept password.
    modMailSecrets::keepPassword(company);
    company.setPassword(QString());

    clsMailQueue queue;
    QSignalSpy sent(&queue, &clsMailQueue::mailSent);
    QSignalSpy failed(&queue, &clsMailQueue::mailFailed);
    ASSERT_GT(queue.enqueue(company), 0);
    // Waiting for the sum lets a failure end the wait too, so the next assertion can print its
    // reason instead of running into the time limit.
    ASSERT_TRUE(waitUntil([&] { return sent.count() + failed.count() == 1; }, 20000));
    ASSERT_EQ(sent.count(), 1) << failed.first().at(1).toString().toStdString();
    EXPECT_EQ(server.received().first()[QStringLiteral("login")].toString(), QString::fromLatin1(TempSmtpServer::kUser));
}

// The server offers no encryption and the mail leaves the security at its default, which would go
// on in plain text. Having a login to send is what must stop it, for good and before any message
// is delivered.
TEST_F(SmtpMailTest, PasswordIsNeverSentWithoutEncryption)
{
    startServer(false);
    clsSmtpMail mail;
    fillMessage(mail, server.hostName());
    mail.setUserName(QStringLiteral("desk"));
    mail.setPassword(QStringLiteral("never in clear"));
    const Outcome o = sendAndWait(mail);
    EXPECT_FALSE(o.sent);
    EXPECT_TRUE(o.permanent);
    EXPECT_TRUE(server.received().isEmpty());

    // Required STARTTLS against a server without it fails the same way.
    mail.setUserName(QString());
    // With the user name cleared there is no login left to protect, so this failure is due to the
    // security setting alone.
    mail.setSecurity(clsSmtpMail::kStartTlsRequired);
    EXPECT_FALSE(sendAndWait(mail).sent);
    EXPECT_TRUE(server.received().isEmpty());
}

// A line break in a header value could start a header of its own, and a bracket or line break in
// an address could add to the SMTP command. Such values must be refused, not repaired, and before
// the network is used.
TEST(SmtpMailRefusalTest, HeaderValuesAndAddressesThatWouldChangeTheMessageAreRefused)
{
    // No server listens: a refused message must not even connect.
    struct Case {
        const char* name;
        // A pointer to the setter lets one table cover different fields: each row starts from the
        // same valid message and spoils a single value.
        void (clsSmtpMail::*set)(const QString&);
        QString value;
    };
    const Case cases[] = {
        {"subject with LF", &clsSmtpMail::setSubject, QStringLiteral("Hi\nBcc: all@example.org")},
        {"subject with CR", &clsSmtpMail::setSubject, QStringLiteral("Hi\rX: y")},
        {"sender name", &clsSmtpMail::setSenderName, QStringLiteral("Desk\r\nBcc: all@example.org")},
        {"recipient name", &clsSmtpMail::setRecipientName, QStringLiteral("Guard\n")},
        {"reply-to name", &clsSmtpMail::setReplyToName, QStringLiteral("Office\r\n")},
        {"recipient address with CRLF", &clsSmtpMail::setRecipientAddress, QStringLiteral("a@b.org\r\nRCPT TO:<c@d.org>")},
        {"recipient address with bracket", &clsSmtpMail::setRecipientAddress, QStringLiteral("a@b.org> NOTIFY=NEVER")},
        {"empty recipient", &clsSmtpMail::setRecipientAddress, QString()},
        {"sender address with blank", &clsSmtpMail::setSenderAddress, QStringLiteral("desk @example.org")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsSmtpMail mail;
        fillMessage(mail, QStringLiteral("127.0.0.1:%1").arg(TempSmtpServer::freePort()));
        // Without a reply-to address no Reply-To line is written, so it is set here to make the
        // bad reply-to name part of the message.
        mail.setReplyToAddress(QStringLiteral("office@example.org"));
        (mail.*c.set)(c.value);
        QSignalSpy failed(&mail, &clsSmtpMail::failed);
        EXPECT_FALSE(mail.sendMessage());
        EXPECT_FALSE(mail.getLastError().isEmpty());
        EXPECT_FALSE(mail.isSending());
        // A refusal is told by the return value and getLastError, not by the signal. Callers that
        // handle everything in a failed handler have to pass the refusal on themselves, as the
        // settings page does for its test message.
        EXPECT_EQ(failed.count(), 0);
    }
}

// Shows which host texts sendMessage takes. Refused are a missing host, a port above 65535, one
// that is not a number, and an IPv6 address without its closing bracket. An empty port after the
// colon is accepted.
TEST(SmtpMailRefusalTest, HostAndPortForms)
{
    struct Case {
        QString host;
        bool starts;
    };
    const Case cases[] = {
        {QStringLiteral(":25"), false},         {QString(), false},
        {QStringLiteral("mail:99999"), false},  {QStringLiteral("mail:abc"), false},
        {QStringLiteral("[::1"), false},        {QStringLiteral("127.0.0.1:2525"), true},
        {QStringLiteral("[::1]:2525"), true},   {QStringLiteral("127.0.0.1:"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        clsSmtpMail mail;
        fillMessage(mail, c.host);
        EXPECT_EQ(mail.sendMessage(), c.starts) << mail.getLastError().toStdString();
        // An accepted host text merely starts an attempt. It is broken off here, as no answer is
        // needed and nothing has to listen on these ports.
        mail.abort();
    }
    clsSmtpMail off;
    // A mail that is not enabled, as a newly made one is, reports success without starting
    // anything. A true result therefore does not prove that a conversation has begun.
    EXPECT_TRUE(off.sendMessage());
    EXPECT_FALSE(off.isSending());
}

// Why a mail is not sent is said in the user's language, the values it
// names kept as typed; so is a server that cannot be reached.
TEST(SmtpMailRefusalTest, TheReasonIsGivenInTheUsersLanguage)
{
    // Switches the texts to French for the length of the test. The work sits in constructor and
    // destructor so that the strings are put back even when an assertion leaves the test early;
    // otherwise later tests would compare against French.
    struct French {
        French()
        {
            testfakes::session().ready = true;
            modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), 1);
        }
        ~French()
        {
            modL10::releaseLanguageDatabase();
            modL10::clearStrings();
            testfakes::session().ready = false;
        }
    } french;
    struct Case {
        QString host;
        QString subject;
        QString reason;
    };
    // Each row has one thing wrong: the first two a bad host with a plain subject, the third a
    // good host with a line break in the subject. The expected reason is thus not a matter of
    // which check runs first.
    const Case cases[] = {
        {QStringLiteral(":25"), QStringLiteral("Visitor"), QStringLiteral("Aucun serveur de messagerie n'est défini.")},
        {QStringLiteral("mail:abc"), QStringLiteral("Visitor"),
         QStringLiteral("Le port « abc » du serveur de messagerie n'est pas un numéro de port.")},
        {QStringLiteral("mail"), QStringLiteral("Visitor\r\nBcc: all@example.org"),
         QStringLiteral("Une valeur d'en-tête contient un saut de ligne ; le message n'est pas envoyé.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        clsSmtpMail mail;
        fillMessage(mail, c.host);
        mail.setSubject(c.subject);
        EXPECT_FALSE(mail.sendMessage());
        EXPECT_EQ(mail.getLastError(), c.reason);
    }
    // A port nobody listens on.
    quint16 port = 0;
    {
        // Listening on port 0 makes the system pick a free port. The probe closes at the end of
        // the block, which leaves a number that was just free, so connecting to it is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    clsSmtpMail mail;
    fillMessage(mail, QStringLiteral("127.0.0.1:%1").arg(port));
    const Outcome outcome = sendAndWait(mail);
    ASSERT_TRUE(outcome.finished) << outcome.error.toStdString();
    EXPECT_FALSE(outcome.sent);
    // The reason too: the toolkit's own words were English.
    EXPECT_EQ(outcome.error, QStringLiteral("Le serveur de messagerie 127.0.0.1:%1 est injoignable : le serveur a refusé la connexion")
                                 .arg(port));
}

// A server that greets and then never answers again.
class SilentServer {
public:
    SilentServer()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        // Counts connections and sends a greeting, but never reads or answers what the client says
        // next, so the client's step timeout is what ends the conversation. The sockets belong to
        // the QTcpServer and go with it.
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = m_server.nextPendingConnection()) {
                s->write("220 silent.example ESMTP\r\n");
                ++connections;
            }
        });
    }
    QString hostName() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    int connections = 0;

private:
    QTcpServer m_server;
};

TEST(SmtpMailTimeoutTest, ServerThatStopsAnsweringTimesOutAndTheQueueReportsIt)
{
    SilentServer silent;
    clsSmtpMail mail;
    fillMessage(mail, silent.hostName());
    // Short, so that the test does not sit through the normal waiting time for a server's answer.
    mail.setStepTimeoutMs(300);
    const Outcome o = sendAndWait(mail);
    ASSERT_TRUE(o.finished);
    EXPECT_FALSE(o.sent);
    // Silence is not permanent, unlike a refusal, and that is what makes the queue below try
    // again.
    EXPECT_FALSE(o.permanent);
    EXPECT_TRUE(o.error.contains(QStringLiteral("did not answer")));

    clsMailQueue queue;
    // One delay per retry: the first attempt is followed by one after 50 ms and one after a
    // further 100 ms, which makes three attempts before the mail is given up.
    queue.setRetryDelaysMs({50, 100});
    QSignalSpy retrying(&queue, &clsMailQueue::mailRetrying);
    QSignalSpy failed(&queue, &clsMailQueue::mailFailed);
    QSignalSpy sent(&queue, &clsMailQueue::mailSent);
    const int id = queue.enqueue(mail);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(failed.wait(60000));
    EXPECT_EQ(failed.first().at(0).toInt(), id);
    EXPECT_EQ(retrying.count(), 2);
    // One connection from sendAndWait above plus the queue's three attempts, the first and two
    // retries.
    EXPECT_EQ(silent.connections, 1 + 3);
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(queue.sentCount(), 0);
    EXPECT_EQ(queue.failedCount(), 1);
    // A mail that was given up counts as failed and no longer as pending.
    EXPECT_EQ(queue.pendingCount(), 0);
}

// A server that answers each line the client sends with the next reply of
// its script (the greeting first) and hangs up when the script is done.
class ScriptedServer {
public:
    explicit ScriptedServer(QList<QByteArray> script) : m_script(std::move(script))
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            if (!s)
                return;
            QObject::connect(s, &QTcpSocket::disconnected, [this] { closed = true; });
            // One reply goes out per read, not per line, so this relies on a client that sends a
            // command and waits for its answer before the next.
            QObject::connect(s, &QTcpSocket::readyRead, [this, s] {
                const QByteArray lines = s->readAll();
                // The message body goes without replies until its end.
                m_inData = m_inData || lines.startsWith("DATA");
                // "DATA" sets the flag and still gets its reply, the 354. Parts of the body that
                // follow return here without one. The part holding the lone dot line clears the
                // flag and takes the next reply, so a body arriving in several reads does not use
                // up the script.
                if (m_inData && !lines.contains("\r\n.\r\n") && !lines.startsWith("DATA"))
                    return;
                if (m_inData && lines.contains("\r\n.\r\n"))
                    m_inData = false;
                answer(s);
            });
            // The greeting is the first entry of the script and goes out before the client has
            // said anything.
            answer(s);
        });
    }
    QString hostName() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    // Set whichever side ends the connection, so a test can wait for the conversation to be over.
    bool closed = false;

private:
    // The position in the script belongs to the server and not to a connection: a second client
    // would go on where the first one stopped.
    void answer(QTcpSocket* s)
    {
        if (m_next < m_script.size())
            s->write(m_script.at(m_next++));
        else
            s->disconnectFromHost();
    }
    QTcpServer m_server;
    QList<QByteArray> m_script;
    qsizetype m_next = 0;
    bool m_inData = false;
};

// Once the server accepted the message it is sent: a garbled answer to the
// closing QUIT is no failure (the queue would send it again).
TEST(SmtpMailScriptTest, AGarbledAnswerToQuitAfterTheMessageWasAcceptedIsNoFailure)
{
    // In order these answer the connection, EHLO, MAIL FROM, RCPT TO, DATA, the end of the body
    // and QUIT. The mail counts as accepted with "250 queued", so the garbled line comes when the
    // result is already settled.
    ScriptedServer server({"220 script.example ESMTP\r\n", "250 script.example\r\n", "250 ok\r\n", "250 ok\r\n",
                           "354 go ahead\r\n", "250 queued\r\n", "garbled\r\n"});
    clsSmtpMail mail;
    fillMessage(mail, server.hostName());
    mail.setSecurity(3); // never encrypted: the script has no STARTTLS
    int failures = 0;
    // A counter of its own is needed because sendAndWait disconnects its handlers when it returns.
    // A failed signal emitted after messageSent would be missed by the outcome, but not here.
    QObject::connect(&mail, &clsSmtpMail::failed, [&failures] { ++failures; });
    const Outcome o = sendAndWait(mail);
    ASSERT_TRUE(o.finished);
    EXPECT_TRUE(o.sent) << o.error.toStdString();
    // The connection ends after the answer to QUIT; nothing follows it.
    WAIT_FOR_TRUE(server.closed && !mail.isSending());
    EXPECT_EQ(failures, 0);
}

// The refused mail stands between two good ones, which shows that the queue goes on after a
// refusal. A retry delay is set so that a wrong retry would happen soon enough to be counted.
TEST_F(SmtpMailTest, QueueCountsOnlyAcceptedMailsAndDoesNotRetryARefusal)
{
    startServer(false);
    clsMailQueue queue;
    queue.setRetryDelaysMs({50});
    QSignalSpy sent(&queue, &clsMailQueue::mailSent);
    QSignalSpy failed(&queue, &clsMailQueue::mailFailed);
    QSignalSpy retrying(&queue, &clsMailQueue::mailRetrying);

    clsSmtpMail mail;
    fillMessage(mail, server.hostName());
    const int first = queue.enqueue(mail);
    // The same object is changed between the calls, so the queue has to hold each mail as it was
    // when it was enqueued. The test server turns this recipient down with a 550.
    mail.setRecipientAddress(QStringLiteral("reject@example.org"));
    const int refused = queue.enqueue(mail);
    mail.setRecipientAddress(QStringLiteral("second@example.org"));
    const int second = queue.enqueue(mail);
    mail.setEnabled(false);
    // A switched-off mail is not queued. It gets 0, which no queued mail has as its number, and it
    // is missing from the three results awaited next.
    EXPECT_EQ(queue.enqueue(mail), 0);

    ASSERT_TRUE(waitUntil([&] { return sent.count() + failed.count() == 3; }, 20000));
    EXPECT_EQ(sent.at(0).at(0).toInt(), first);
    // Index 1 of the sent signals is the third mail, as the refused one reports through
    // mailFailed.
    EXPECT_EQ(sent.at(1).at(0).toInt(), second);
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().at(0).toInt(), refused);
    EXPECT_TRUE(failed.first().at(1).toString().contains(QStringLiteral("550")));
    EXPECT_EQ(retrying.count(), 0);
    EXPECT_EQ(queue.sentCount(), 2);
    EXPECT_EQ(queue.failedCount(), 1);
    const QList<QJsonObject> got = server.received();
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[1][QStringLiteral("rcptTos")].toArray().first().toString(), QStringLiteral("second@example.org"));
}

TEST(SmtpMailSettingsTest, BlockRoundTripsWithoutThePassword)
{
    clsSmtpMail a;
    fillMessage(a, QStringLiteral("smtp.example.org:587"));
    a.setSecurity(clsSmtpMail::kStartTlsRequired);
    a.setUserName(QStringLiteral("desk"));
    a.setPassword(QStringLiteral("top secret"));
    // These characters have a meaning in the stored markup, so the name comes back intact only if
    // they are escaped on writing and restored on reading.
    a.setReplyToName(QStringLiteral("Office <&>"));
    a.setReplyToAddress(QStringLiteral("office@example.org"));
    // The moment is kept whatever the time zone of the desk that reads it.
    a.setDate(QDateTime(QDate(2027, 1, 2), QTime(21, 5, 9, 250), QTimeZone(3600)));
    const QString block = a.writeObject();
    // The block is what gets stored, so the password must not be in it; the copy read back has
    // none either.
    EXPECT_FALSE(block.contains(QStringLiteral("top secret")));

    clsSmtpMail b;
    ASSERT_TRUE(b.readObject(block));
    // Writing the copy again must give the same text, which also covers fields that are not
    // compared one by one below.
    EXPECT_EQ(b.writeObject(), block);
    EXPECT_EQ(b.getRecipientName(), a.getRecipientName());
    EXPECT_EQ(b.getReplyToName(), a.getReplyToName());
    EXPECT_EQ(b.getMessageText(), a.getMessageText());
    // QDateTime compares moments, not clock readings: 21:05:09.250 at an offset of 3600 seconds
    // equals 20:05:09.250 UTC. The milliseconds have to survive as well.
    EXPECT_EQ(b.getDate(), a.getDate());
    EXPECT_TRUE(b.getPassword().isEmpty());

    // An empty block resets every field.
    b.readObject(QString());
    EXPECT_FALSE(b.getEnabled());
    EXPECT_TRUE(b.getHostName().isEmpty());
    EXPECT_TRUE(b.getSenderAddress().isEmpty());
    EXPECT_EQ(b.getSecurity(), clsSmtpMail::kStartTlsWhenOffered);
    EXPECT_FALSE(b.getDate().isValid());
}

// The stored security is rounded half to even; one no 32-bit value holds
// (a damaged company record), or one that names no kind, reads as a
// missing one does: STARTTLS when the server offers it.
TEST(SmtpMailSettingsTest, TheStoredSecurityIsRoundedAndAnOutOfRangeOneReadsAsMissing)
{
    // Half to even takes 2.5 down to 2 and 0.5 down to 0, while 1.6 becomes 2 and 3.4 becomes 3.
    // The value 4 fits an integer but names no kind. 4294967298 is 2 to the power of 32 plus 2, so
    // cutting it to 32 bits would wrongly give 2, which is TLS.
    struct Case {
        const char* stored;
        int security;
    } cases[] = {{"2", clsSmtpMail::kTls},        {"1.6", clsSmtpMail::kTls},
                 {"2.5", clsSmtpMail::kTls},      {"0.5", clsSmtpMail::kStartTlsWhenOffered},
                 {"3.4", clsSmtpMail::kPlain},    {"4", clsSmtpMail::kStartTlsWhenOffered},
                 {"1e300", clsSmtpMail::kStartTlsWhenOffered}, {"-1e19", clsSmtpMail::kStartTlsWhenOffered},
                 {"4294967298", clsSmtpMail::kStartTlsWhenOffered}};
    for (const Case& c : cases) {
        clsSmtpMail mail;
        // Starts from a kind that no row expects, so a reader that left the field untouched on a
        // bad value would fail instead of passing by chance.
        mail.setSecurity(clsSmtpMail::kStartTlsRequired);
        ASSERT_TRUE(mail.readObject(QStringLiteral("<Security>%1</Security>\r\n").arg(QLatin1String(c.stored))));
        EXPECT_EQ(mail.getSecurity(), c.security) << c.stored;
    }
}

} // namespace

namespace {

TEST(SmtpMailRecipientsTest, AListIsSplitIntoNamesAndAddressesAsPeopleWriteIt)
{
    struct Case {
        const char* list;
        QStringList expected; // "name|address" each
    };
    // Semicolons and commas both separate entries, but not inside quotes, where a backslash also
    // lets a quote be part of the name. Entries made of blanks are dropped. The last row shows
    // that splitting does not judge addresses: the blank in it is passed on as written.
    const Case cases[] = {
        {"guard@example.org; reject@example.org", {"|guard@example.org", "|reject@example.org"}},
        {"Béatrice Çelik <host1@example.org>", {"Béatrice Çelik|host1@example.org"}},
        {"\"Ørsted, Hans\" <host2@example.org>, a@b.org", {"Ørsted, Hans|host2@example.org", "|a@b.org"}},
        {"\"Say \\\"hi\\\"; now\" <q@example.org>", {"Say \"hi\"; now|q@example.org"}},
        {" ; , ", {}},
        {"Front <front desk@example.org>", {"Front|front desk@example.org"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        QStringList got;
        // The list holds UTF-8 bytes, so it is decoded as such; read as Latin-1, the accented
        // names would not match.
        for (const clsSmtpMail::Recipient& r : clsSmtpMail::splitRecipients(QString::fromUtf8(c.list)))
            got << r.name + u'|' + r.address;
        EXPECT_EQ(got, c.expected);
    }
}

// A domain outside ASCII goes in its ASCII form; a local part outside ASCII
// goes as UTF-8 to a server that offers SMTPUTF8, and a server that does
// not is refused for good, naming the address, before MAIL FROM is sent.
TEST_F(SmtpMailTest, AddressesOutsideAsciiGoAsMailAllows)
{
    startServer(false);
    clsSmtpMail mail;
    fillMessage(mail, server.hostName());
    // The order matters for the checks by index below: the address with the foreign domain arrives
    // first, the one with the foreign local part second.
    for (const QString& address : {QStringLiteral("anna@bücher.example"), QStringLiteral("béatrice@example.org")}) {
        mail.setRecipientAddress(address);
        const Outcome sent = sendAndWait(mail);
        ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    }
    ASSERT_EQ(server.received().size(), 2);
    EXPECT_EQ(server.received()[0][QStringLiteral("rcptTos")].toArray().first().toString(),
              QStringLiteral("anna@xn--bcher-kva.example"));
    EXPECT_EQ(server.received()[1][QStringLiteral("rcptTos")].toArray().first().toString(),
              QStringLiteral("béatrice@example.org"));
    // (The server's parser reads header bytes as ASCII: the raw text shows them.)
    EXPECT_TRUE(server.received()[1][QStringLiteral("raw")].toString().contains(QStringLiteral("<béatrice@example.org>\r\n")));

    // Greeting and EHLO answered without SMTPUTF8; the next line would be
    // taken as accepting MAIL FROM.
    ScriptedServer plain({"220 script.example ESMTP\r\n", "250 script.example\r\n", "250 ok\r\n"});
    fillMessage(mail, plain.hostName());
    // The script offers no STARTTLS, so plain is chosen to leave the address as the one reason to
    // refuse.
    mail.setSecurity(clsSmtpMail::kPlain);
    mail.setRecipientAddress(QStringLiteral("béatrice@example.org"));
    const Outcome refused = sendAndWait(mail);
    EXPECT_FALSE(refused.sent);
    EXPECT_TRUE(refused.permanent);
    // The exact text tells the intended refusal from an accidental one. Had MAIL FROM been sent,
    // the third reply would have accepted it, and the script would have run out at the next
    // command, ending in a dropped connection.
    EXPECT_EQ(refused.error, QStringLiteral("The mail server takes no address with letters outside ASCII (SMTPUTF8), so "
                                            "\"béatrice@example.org\" cannot be mailed."));
}

} // namespace
