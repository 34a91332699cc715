// Feeds arbitrary HTTP replies, over a real connection, to the web request
// the programs read web files and the update check's version text with,
// then gives the body to the version comparison as the update check does.
// The server answers every request with the input (redirects to itself
// come back to it) and hangs up. Beyond the sanitizers it checks that a
// reply that is not a body leaves the caller's bytes alone and that a body
// never exceeds the size cap.
#include "core/files/clsWebRequest.h"
#include "shell/update/modProductUpdate.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fuzzSupport.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdint>

using fuzzsupport::check;

namespace {

constexpr qint64 kCap = 4096;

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
    clsWebRequest::Limits limits;
    // The server is in this process and answers at once; what runs into the
    // deadline is a reply the network layer never ends (a broken chunked
    // body the server hung up on), and a long deadline made those few
    // inputs take nearly all of the time.
    limits.timeoutMs = 100;
    limits.maxBodyBytes = kCap;
    limits.maxRedirects = 2;
    clsWebRequest::setDefaultLimits(limits);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray reply(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QObject scope;
    QObject::connect(&server(), &QTcpServer::newConnection, &scope, [&] {
        while (QTcpSocket* socket = server().nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The request is read (and dropped) before the answer goes, as
            // a server does; then the connection ends.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, reply] {
                socket->readAll();
                if (socket->property("answered").toBool())
                    return;
                socket->setProperty("answered", true);
                socket->write(reply);
                socket->disconnectFromHost();
            });
        }
    });

    // One session for the whole run, as a program keeps it between reads.
    static clsWebRequest request;
    static const bool opened = request.openSession() == clsWebRequest::statusOK;
    check(opened);
    QByteArray body("untouched");
    const int32_t status =
        request.getWebReplyBytes(QStringLiteral("http://127.0.0.1:%1/version.txt").arg(server().serverPort()), body);
    if (status != clsWebRequest::statusOK) {
        check(body == "untouched");
        return 0;
    }
    check(body.size() <= kCap);
    const QString published = QString::fromLatin1(body).trimmed();
    modProductUpdate::getComparableVersion(published);
    modProductUpdate::isNewerVersion(QStringLiteral("3.2.1"), published);
    return 0;
}
