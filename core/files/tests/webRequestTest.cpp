/*
 * Runs clsWebRequest against a small HTTP server on the loopback address, so no outside network is
 * needed. A test registers prepared responses by path, sends a request and compares the status,
 * the reply and the targets the server recorded. Server and client share one thread, so the server
 * can answer only while the request waits in its event loop. Status 0 means a complete reply and 2
 * a failure that leaves the reply variable as it was. The last test takes the same route through
 * readFileBytes.
 */
#include "core/files/clsWebRequest.h"
#include "core/files/modBasicFileOperations.h"

#include "platform/runtime/rtCodePage.h"

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace {

// Each extra header must bring its own line end, because the blank line that closes the headers
// follows directly. Without a length, the end of the body is marked only by the closing
// connection.
QByteArray httpResponse(const QByteArray& statusLine, const QByteArray& body, const QByteArray& extraHeaders = {},
                        bool withLength = true)
{
    QByteArray r = "HTTP/1.1 " + statusLine + "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (withLength)
        r += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    return r + extraHeaders + "\r\n" + body;
}

// A loopback HTTP server answering canned responses by path. It runs on the
// test's thread: the request's own event loop serves it.
class CannedServer {
public:
    struct Route {
        QByteArray response; // empty: never answer
        // Leaves the connection open after the response, so a body shorter than announced looks
        // unfinished instead of ended.
        bool keepOpen = false;
    };

    CannedServer()
    {
        // Port 0 lets the system choose a free port, which url() then reads back.
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { accept(); });
    }

    void route(const QByteArray& path, Route r) { m_routes.insert(path, std::move(r)); }
    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    const QList<QByteArray>& targets() const { return m_targets; }

private:
    void accept()
    {
        while (QTcpSocket* s = m_server.nextPendingConnection()) {
            // The socket is freed through the event loop, not inside its own signal.
            QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // A request may arrive in several pieces, so the bytes are gathered for each
                // socket until the blank line that ends the headers.
                QByteArray& buffer = m_buffers[s];
                buffer += s->readAll();
                if (!buffer.contains("\r\n\r\n"))
                    return;
                // The second word of "GET /q?ID=2 HTTP/1.1" is the target. It is recorded whole,
                // while only the part before the question mark picks the route.
                const QByteArray target = buffer.split(' ').value(1);
                buffer.clear();
                m_targets << target;
                const QByteArray path = target.split('?').value(0);
                const Route r = m_routes.value(path, Route{httpResponse("404 Not Found", "<html>no such page</html>")});
                // Returning without closing keeps the client waiting until its own time limit.
                if (r.response.isEmpty())
                    return;
                s->write(r.response);
                // Closing waits until the written bytes have been sent, so the response is not cut
                // short.
                if (!r.keepOpen)
                    s->disconnectFromHost();
            });
        }
    }

    QTcpServer m_server;
    QHash<QByteArray, Route> m_routes;
    QHash<QTcpSocket*, QByteArray> m_buffers;
    QList<QByteArray> m_targets;
};

clsWebRequest::Limits testLimits()
{
    // The time limit is short because two routes can end only by running into it. The body limit
    // equals the size of /exact, and three redirects are enough for /moved but not for /loop.
    clsWebRequest::Limits limits;
    limits.timeoutMs = 400;
    limits.maxBodyBytes = 1024;
    limits.maxRedirects = 3;
    return limits;
}

} // namespace

TEST(WebRequest, OnlyAComplete2xxBodyWithinTheLimitsIsAReply)
{
    CannedServer server;
    server.route("/ok", {httpResponse("200 OK", "hello")});
    server.route("/gone", {httpResponse("404 Not Found", "<html>error page</html>")});
    server.route("/fail", {httpResponse("500 Internal Server Error", "<html>oops</html>")});
    server.route("/moved", {httpResponse("302 Found", {}, "Location: /ok\r\n")});
    server.route("/loop", {httpResponse("302 Found", {}, "Location: /loop\r\n")});
    server.route("/exact", {httpResponse("200 OK", QByteArray(1024, 'x'))});
    server.route("/big", {httpResponse("200 OK", QByteArray(4096, 'x'))});
    // With no announced length the excess shows only while the data arrives, so the limit has to
    // hold during the download as well as for the header.
    server.route("/bigUndeclared", {httpResponse("200 OK", QByteArray(4096, 'x'), {}, false)});
    server.route("/silent", {QByteArray(), true});
    // Announces 100 bytes and sends three, so a status of 200 alone must not count as success.
    server.route("/stalls", {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nabc", true});

    struct Case {
        const char* path;
        int32_t status;
        QByteArray body;
    };
    const Case cases[] = {
        {"/ok", 0, "hello"},
        {"/gone", 2, {}},
        {"/fail", 2, {}},
        {"/moved", 0, "hello"},
        {"/loop", 2, {}},
        {"/exact", 0, QByteArray(1024, 'x')},
        {"/big", 2, {}},
        {"/bigUndeclared", 2, {}},
        {"/silent", 2, {}},
        {"/stalls", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        clsWebRequest request;
        request.setLimits(testLimits());
        // The marker shows that a failed request writes nothing into the reply, not even the text
        // of the error page.
        QVariant reply(QStringLiteral("untouched"));
        EXPECT_EQ(request.getWebReply(server.url(QString::fromLatin1(c.path)), reply), c.status);
        if (c.status == 0)
            EXPECT_EQ(reply.toString(), QString::fromLatin1(c.body));
        else
            EXPECT_EQ(reply.toString(), QStringLiteral("untouched"));
    }
}

TEST(WebRequest, AddressesThatCannotBeFetchedFailAndLeaveTheReply)
{
    quint16 closedPort = 0;
    {
        // The probe is closed at the end of this block, which leaves a port number where nobody
        // listens and the connection is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const QString addresses[] = {
        QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort),
        QStringLiteral("file:///etc/hostname"),
        QStringLiteral("ftp://127.0.0.1/x"),
        QStringLiteral("not an address"),
    };
    for (const QString& address : addresses) {
        SCOPED_TRACE(address.toStdString());
        clsWebRequest request;
        request.setLimits(testLimits());
        QVariant reply;
        EXPECT_EQ(request.getWebReply(address, reply), 2);
        EXPECT_FALSE(reply.isValid());
    }
}

TEST(WebRequest, BodyBytesSurviveAsOneCharacterPerByte)
{
    QByteArray all;
    // All byte values take part, including zero, so a reply cut at a null character would come out
    // shorter than 256.
    for (int b = 0; b < 256; ++b)
        all += char(b);
    CannedServer server;
    server.route("/bin", {httpResponse("200 OK", all)});

    clsWebRequest request;
    request.setLimits(testLimits());
    QVariant reply;
    ASSERT_EQ(request.getWebReply(server.url(QStringLiteral("/bin")), reply), 0);
    EXPECT_EQ(reply.toString().size(), 256);
    // Windows-1252 turns byte 0x80 into the euro sign and leaves five values undefined, such as
    // 0x81. Encoding the text again must still give back each byte.
    EXPECT_EQ(rt::cp1252::encode(reply.toString()), all);
}

TEST(WebRequest, TokensFormTheQueryInFirstSetOrder)
{
    CannedServer server;
    server.route("/q", {httpResponse("200 OK", "v")});

    clsWebRequest request;
    request.setLimits(testLimits());
    QVariant reply;
    // Sent before any token is set, so the target must carry no question mark.
    ASSERT_EQ(request.getWebReply(server.url(QStringLiteral("/q")), reply), 0);

    EXPECT_TRUE(request.setTokenValue(QStringLiteral("ID"), QStringLiteral("1")));
    EXPECT_TRUE(request.setTokenValue(QStringLiteral("a"), QStringLiteral("x y")));
    // Token names ignore case: this replaces the value of ID, which keeps its first spelling and
    // its place ahead of a.
    EXPECT_TRUE(request.setTokenValue(QStringLiteral("id"), QStringLiteral("2")));
    EXPECT_TRUE(request.setTokenValue(QStringLiteral("b"), QStringLiteral("1&2")));
    EXPECT_EQ(request.getQueryString(), QStringLiteral("ID=2&a=x+y&b=1%262"));
    ASSERT_EQ(request.getWebReply(server.url(QStringLiteral("/q")), reply), 0);

    ASSERT_EQ(server.targets().size(), 2);
    EXPECT_EQ(server.targets()[0], "/q");
    EXPECT_EQ(server.targets()[1], "/q?ID=2&a=x+y&b=1%262");

    EXPECT_EQ(request.closeSession(), 0);
    // Closing a session that is already closed succeeds too.
    EXPECT_EQ(request.closeSession(), 0);
}

TEST(WebRequest, QueryTextEncoding)
{
    struct Case {
        QString text;
        QString encoded;
    };
    // Only letters and digits stay as they are. Characters of Windows-1252 become one byte, as the
    // euro sign gives %80, and others use their UTF-8 bytes. The last case is a surrogate pair in
    // UTF-16 and must be encoded as one character of four bytes.
    const Case cases[] = {
        {QString(), QString()},
        {QStringLiteral("Az09"), QStringLiteral("Az09")},
        {QStringLiteral("x y"), QStringLiteral("x+y")},
        {QStringLiteral("-._~"), QStringLiteral("%2D%2E%5F%7E")},
        {QStringLiteral("\u00e9\u20ac"), QStringLiteral("%E9%80")},
        {QStringLiteral("\u4e2d"), QStringLiteral("%E4%B8%AD")},
        {QString::fromUcs4(U"\U0001F600"), QStringLiteral("%F0%9F%98%80")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clsWebRequest::encodeQueryText(c.text), c.encoded) << c.text.toStdString();
}

TEST(WebRequest, FileReaderTakesWebAddressesThroughTheClient)
{
    CannedServer server;
    QByteArray bytes(256, '\0');
    for (int i = 0; i < 256; ++i)
        bytes[i] = static_cast<char>(i);
    server.route("/file.bin", {httpResponse("200 OK", bytes)});
    server.route("/missing.bin", {httpResponse("404 Not Found", "<html>error page</html>")});

    EXPECT_EQ(modBasicFileOperations::readFileBytes(server.url(QStringLiteral("/file.bin"))), bytes);
    // A failed download gives an empty result, so the server's error page is never taken for the
    // file's content.
    EXPECT_TRUE(modBasicFileOperations::readFileBytes(server.url(QStringLiteral("/missing.bin"))).isEmpty());
}
