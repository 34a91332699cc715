// Feeds arbitrary replies of a mail server to the desk's SMTP client over
// a real connection. The input's first byte picks the security (none, or
// STARTTLS with a user and password); the rest is split at each NUL byte
// into the server's answers: the first is sent when the client connects,
// each next one when the client has sent a line, and the server hangs up
// when none is left. Beyond the sanitizers it checks that every
// conversation ends with exactly one of "sent" and "failed", that a
// failure says why, and that the password never goes out before TLS.
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fuzzSupport.h"
#include "visitor/mail/clsSmtpMail.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cstdint>
#include <cstdio>

using fuzzsupport::check;

namespace {

constexpr char kPassword[] = "fuzz-secret-7Q";

QTcpServer& server()
{
    static QTcpServer s;
    if (!s.isListening())
        check(s.listen(QHostAddress::LocalHost, 0));
    return s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QCoreApplication app(*argc, *argv);
    testfakes::installTextsFakes();
    server();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool tls = data[0] % 2 == 1;
    QList<QByteArray> answers =
        QByteArray(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1)).split('\0');
    if (answers.size() > 24)
        answers.resize(24);

    QByteArray sentByClient;
    QTcpSocket* peer = nullptr;
    qsizetype next = 0;
    const auto answer = [&] {
        if (!peer)
            return;
        if (next >= answers.size()) {
            peer->disconnectFromHost();
            return;
        }
        peer->write(answers.at(next++));
    };
    QObject scope;
    QObject::connect(&server(), &QTcpServer::newConnection, &scope, [&] {
        QTcpSocket* socket = server().nextPendingConnection();
        if (!socket)
            return;
        if (peer) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        peer = socket;
        QObject::connect(peer, &QTcpSocket::readyRead, &scope, [&] {
            const QByteArray bytes = peer->readAll();
            sentByClient += bytes;
            for (char c : bytes)
                if (c == '\n')
                    answer();
        });
        answer();
    });

    clsSmtpMail mail;
    mail.setEnabled(true);
    mail.setHostName(QStringLiteral("127.0.0.1:%1").arg(server().serverPort()));
    mail.setSecurity(tls ? 0 : 3); // STARTTLS when offered, or never encrypted
    if (tls) {
        mail.setUserName(QStringLiteral("desk"));
        mail.setPassword(QString::fromLatin1(kPassword));
    }
    mail.setSenderAddress(QStringLiteral("desk@example.org"));
    mail.setRecipientAddress(QStringLiteral("host@example.org"));
    mail.setSubject(QStringLiteral("Visitor arrived"));
    mail.setMessageText(QStringLiteral("A visitor is waiting.\r\n.\r\nSecond line."));
    // A server that stays silent ends the conversation by the step time-out.
    // Client and server share this process and answer within a millisecond,
    // so a short step keeps the silent conversations (nearly half of all
    // inputs: an answer cut short, an empty one) from dominating the run.
    mail.setStepTimeoutMs(5);

    int ends = 0;
    QString failure;
    QEventLoop loop;
    QObject::connect(&mail, &clsSmtpMail::messageSent, &loop, [&] {
        ++ends;
        loop.quit();
    });
    QObject::connect(&mail, &clsSmtpMail::failed, &loop, [&](const QString& error, bool) {
        ++ends;
        failure = error;
        loop.quit();
    });
    check(mail.sendMessage());
    loop.exec();
    // Nothing more may follow the end of the conversation.
    QCoreApplication::processEvents();
    if (ends != 1 && qEnvironmentVariableIsSet("FUZZ_DEBUG"))
        std::fprintf(stderr, "ends %d, failure: %s\n", ends, qPrintable(failure));
    check(ends == 1);
    check(failure.isEmpty() || !failure.trimmed().isEmpty());
    if (peer) {
        peer->abort();
        delete peer;
    }
    // In the clear the password never goes out, not even base64-encoded.
    check(!sentByClient.contains(kPassword));
    check(!sentByClient.contains(QByteArray(kPassword).toBase64()));
    check(!sentByClient.contains(QByteArray(QByteArray("\0desk\0", 6) + kPassword).toBase64()));
    return 0;
}
