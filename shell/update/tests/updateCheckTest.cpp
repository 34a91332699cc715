/*
 * Tests the update check from the version arithmetic up to the dialog, with real HTTP over
 * loopback. LoopbackServer and the dialog share the test's thread, so both advance only while an
 * event loop runs, mostly inside QSignalSpy::wait. Dialog tests pass address, own version and
 * time-out directly, while the others steer the check through the fake shell host's settings.
 * Those fakes are shared between tests, so a test that replaces a reader ends by installing the
 * fakes again.
 */
#include "shell/update/frmSoftwareUpdate.h"
#include "testsupport/fakeShellServices.h"
#include "shell/update/modProductUpdate.h"
#include "shell/startup/modShellUiHost.h"
#include "testsupport/waitFor.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace {

// The request's time-out where the loopback server answers: the reply comes
// at once, so only a hang reaches it, however busy the machine; the wait for
// the outcome outlasts it.
constexpr int kAnswerMs = kWaitForDefaultMs;
constexpr int kOutcomeMs = kAnswerMs + kWaitForDefaultMs;

// A loopback web server that answers every request with one fixed reply
// (or never answers, to test the time-out).
class LoopbackServer {
public:
    // An empty reply makes a server that accepts the connection and reads the request but stays
    // silent.
    explicit LoopbackServer(QByteArray reply) : m_reply(std::move(reply))
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // A request may arrive in several pieces, so they are gathered until the blank
                    // line that ends the headers.
                    m_request += socket->readAll();
                    if (!m_request.contains("\r\n\r\n") || m_reply.isEmpty())
                        return;
                    socket->write(m_reply);
                    // Closes only after the written reply has been sent, which matches the
                    // "Connection: close" header.
                    socket->disconnectFromHost();
                });
            }
        });
        // No port is given, so the system picks a free one and address() asks the server for it.
        m_server.listen(QHostAddress::LocalHost);
    }
    // With an empty path this is just the scheme, host and port, which can serve as the
    // "UpdateHost" setting.
    QString address(const char* path = "/download/quillory_version.txt") const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QString::fromUtf8(path));
    }
    const QByteArray& request() const { return m_request; }

    static QByteArray ok(const QByteArray& body)
    {
        // The length is the true one, so an oversized body is already refused on its headers.
        return "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    QTcpServer m_server;
    QByteArray m_reply;
    QByteArray m_request;
};

TEST(UpdateCheckTest, ComparableVersions)
{
    struct Case {
        const char* version;
        const char* comparable;
    };
    // "3.1" and "3.1.0" must come out equal, since missing parts are filled with zeros. "12345.1"
    // shows the cut to four digits, and four parts give 16 digits because 12 is only a minimum.
    const Case cases[] = {
        {"3.1.0", "000300010000"}, {"3.1", "000300010000"},         {"3.10.2", "000300100002"},
        {"3.1.0.7", "0003000100000007"}, {"12345.1", "123400010000"}, {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modProductUpdate::getComparableVersion(QString::fromUtf8(c.version)), QString::fromUtf8(c.comparable))
            << c.version;
}

TEST(UpdateCheckTest, NewerVersion)
{
    struct Case {
        const char* published;
        bool newer;
    };
    // The own version is 3.1.0, that is 000300010000. "3.2" gives 000300020000 and is newer, while
    // "2.9.99" gives 000200090099 and is not, although its later parts are larger. "3.1.x" fails
    // on its last character.
    const Case cases[] = {
        {"3.1.0", false}, {"3.1.1", true}, {"3.2", true},      {"2.9.99", false},
        {"4", true},      {"", false},     {"<html>", false},  {"3.1.x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(modProductUpdate::isNewerVersion(QStringLiteral("3.1.0"), QString::fromUtf8(c.published)), c.newer)
            << c.published;
}

TEST(UpdateCheckTest, AddressesFollowTheHostSetting)
{
    EXPECT_TRUE(modProductUpdate::getVersionFileAddress().startsWith(QStringLiteral("https://")));
    // The trailing slash in the host must not show up twice in the addresses, and the capital in
    // the base name must become lower case in the file name.
    testfakes::shellHost().settingReader = [](const QString& name, const QVariant& def) -> QVariant {
        return name == QStringLiteral("UpdateHost") ? QVariant(QStringLiteral("https://updates.test/")) : def;
    };
    testfakes::shellHost().texts = [] {
        modShellUiHost::ProductTexts texts;
        texts.programBaseName = QStringLiteral("Tessary");
        texts.versionText = QStringLiteral("3.1.0");
        return texts;
    };
    EXPECT_EQ(modProductUpdate::getVersionFileAddress(), QStringLiteral("https://updates.test/download/tessary_version.txt"));
    EXPECT_EQ(modProductUpdate::getUpdatesPageAddress(), QStringLiteral("https://updates.test/downloads/updates.php"));
    // The reader and texts set above belong to the shared fake host and would otherwise reach the
    // tests that follow.
    testfakes::installShellFakes();
}

// Holds copies, because the dialog they come from is destroyed when runDialog returns.
struct Outcome {
    frmSoftwareUpdate::State state;
    QString status;
};

// Opens the dialog on the server and waits for the outcome; the dialog
// must be in its searching state right after it was made.
Outcome runDialog(const QString& address, int timeoutMs = kAnswerMs)
{
    frmSoftwareUpdate dialog(address, QStringLiteral("3.1.0"), timeoutMs);
    dialog.show();
    EXPECT_EQ(dialog.state(), frmSoftwareUpdate::State::Searching);
    EXPECT_EQ(dialog.lblStatus->text(), QStringLiteral("Searching for updates. . ."));
    // Making the spy after the dialog has started its check loses nothing, since the outcome is
    // delivered only once wait() runs the event loop.
    QSignalSpy finished(&dialog, &frmSoftwareUpdate::checkFinished);
    EXPECT_TRUE(finished.wait(timeoutMs + kWaitForDefaultMs));
    return {dialog.state(), dialog.lblStatus->text()};
}

TEST(UpdateCheckTest, DialogReportsTheOutcomeOfTheServersReply)
{
    struct Case {
        QByteArray reply;
        frmSoftwareUpdate::State state;
        const char* status;
    };
    // Each row takes another way through onFinished: a newer version, an equal one with white
    // space to trim, an older one, and text that is no version and so counts as not newer. The 404
    // fails on its status, and the 20000 bytes on the limit of 4096.
    const Case cases[] = {
        {LoopbackServer::ok("3.1.1"), frmSoftwareUpdate::State::UpdateFound,
         "The following update was found: Version 3.1.1"},
        {LoopbackServer::ok("  3.1.0\r\n"), frmSoftwareUpdate::State::UpToDate,
         "There are no new updates available at this time."},
        {LoopbackServer::ok("2.9.99"), frmSoftwareUpdate::State::UpToDate,
         "There are no new updates available at this time."},
        {LoopbackServer::ok("<html>moved</html>"), frmSoftwareUpdate::State::UpToDate,
         "There are no new updates available at this time."},
        // An error page is a failure, not an answer.
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found",
         frmSoftwareUpdate::State::Failed, "Unable to connect to server."},
        // A reply far larger than a version line is refused.
        {LoopbackServer::ok(QByteArray(20000, '9')), frmSoftwareUpdate::State::Failed,
         "Unable to connect to server."},
    };
    for (const auto& c : cases) {
        LoopbackServer server(c.reply);
        const Outcome outcome = runDialog(server.address());
        // The start of the reply names the failing row in the test output.
        EXPECT_EQ(outcome.state, c.state) << c.reply.left(40).constData();
        EXPECT_EQ(outcome.status, QString::fromUtf8(c.status));
        // Shows that the request really reached the server, with the path and the user agent the
        // check sends.
        EXPECT_TRUE(server.request().startsWith("GET /download/quillory_version.txt"));
        EXPECT_TRUE(server.request().contains("User-Agent: Quillory 2E"));
    }
}

TEST(UpdateCheckTest, UpdateFoundShowsTheLinkAndFailureOffersRetry)
{
    {
        LoopbackServer server(LoopbackServer::ok("3.2"));
        frmSoftwareUpdate dialog(server.address(), QStringLiteral("3.1.0"), kAnswerMs);
        dialog.show();
        QSignalSpy finished(&dialog, &frmSoftwareUpdate::checkFinished);
        ASSERT_TRUE(finished.wait(kOutcomeMs));
        EXPECT_TRUE(dialog.jHyperLabelUpdates->isVisible());
        EXPECT_TRUE(dialog.lblLinkLabel->isVisible());
        EXPECT_FALSE(dialog.cmdRetry->isVisible());
        // Only the ending is compared, because the link is built from the host setting and not
        // from the server's address.
        EXPECT_TRUE(dialog.jHyperLabelUpdates->text().endsWith(QStringLiteral("/downloads/updates.php")));
    }
    // Nothing listens on the port: failure; Retry once the server is up.
    quint16 port = 0;
    {
        // Borrows a free port just to learn its number. The probe closes at the end of the block,
        // so the dialog's first request is refused.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        port = probe.serverPort();
    }
    const QString address = QStringLiteral("http://127.0.0.1:%1/v.txt").arg(port);
    frmSoftwareUpdate dialog(address, QStringLiteral("3.1.0"), kAnswerMs);
    dialog.show();
    QSignalSpy finished(&dialog, &frmSoftwareUpdate::checkFinished);
    ASSERT_TRUE(finished.wait(kOutcomeMs));
    EXPECT_EQ(dialog.state(), frmSoftwareUpdate::State::Failed);
    EXPECT_TRUE(dialog.cmdRetry->isVisible());
    EXPECT_FALSE(dialog.jHyperLabelUpdates->isVisible());

    QTcpServer server;
    // Takes the same port again, since Retry asks the address the dialog was made with.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, port));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write(LoopbackServer::ok("3.1.0"));
            socket->disconnectFromHost();
        });
    });
    // The click runs cmdRetry_Click before it returns, so the searching state can be checked on
    // the next line without waiting.
    QTest::mouseClick(dialog.cmdRetry, Qt::LeftButton);
    EXPECT_EQ(dialog.state(), frmSoftwareUpdate::State::Searching);
    EXPECT_FALSE(dialog.cmdRetry->isVisible());
    // The same spy is used again; wait() returns on a new emission, not on the one already
    // recorded.
    ASSERT_TRUE(finished.wait(kOutcomeMs));
    EXPECT_EQ(dialog.state(), frmSoftwareUpdate::State::UpToDate);
}

TEST(UpdateCheckTest, SilentServerTimesOutWithoutBlockingTheWindow)
{
    LoopbackServer server{QByteArray()};
    // The window keeps handling events while the request waits: a tick due
    // before the request's time-out comes while the dialog still searches.
    // It is set before the dialog starts its request, so a show slowed by a
    // busy machine cannot let the time-out come first.
    bool ticked = false;
    const frmSoftwareUpdate* searching = nullptr;
    // Due at 50 ms against a time-out of 300 ms. The pointer is null until the dialog exists, so a
    // tick before that would leave ticked false and fail the test.
    QTimer::singleShot(50, [&] { ticked = searching && searching->state() == frmSoftwareUpdate::State::Searching; });
    frmSoftwareUpdate dialog(server.address(), QStringLiteral("3.1.0"), 300);
    searching = &dialog;
    dialog.show();
    QSignalSpy finished(&dialog, &frmSoftwareUpdate::checkFinished);
    // The server sends nothing, so the deadline timer alone ends this request, and its abort is
    // reported as a failed request.
    ASSERT_TRUE(finished.wait(kOutcomeMs));
    EXPECT_TRUE(ticked);
    EXPECT_EQ(dialog.state(), frmSoftwareUpdate::State::Failed);
}

TEST(UpdateCheckTest, BlockingCheckUsesTheSettingsAndFails)
{
    // The line break must be gone from the published text. The server lives in this thread, so it
    // can answer only if the blocking call keeps handling events while it waits.
    LoopbackServer server(LoopbackServer::ok("9.0.0\r\n"));
    const QString host = server.address("");
    testfakes::shellHost().settingReader = [host](const QString& name, const QVariant& def) -> QVariant {
        return name == QStringLiteral("UpdateHost") ? QVariant(host) : def;
    };
    bool newer = false;
    QString published;
    EXPECT_EQ(modProductUpdate::checkForUpdate(newer, published), modProductUpdate::errNone);
    EXPECT_TRUE(newer);
    EXPECT_EQ(published, QStringLiteral("9.0.0"));

    // This host is not empty and has no reserved ending, so it passes the configuration test and
    // the failure comes from the request itself.
    testfakes::shellHost().settingReader = [](const QString& name, const QVariant& def) -> QVariant {
        return name == QStringLiteral("UpdateHost") ? QVariant(QStringLiteral("file:///etc")) : def;
    };
    // Starts as true to show that a failing check clears it.
    newer = true;
    EXPECT_EQ(modProductUpdate::checkForUpdate(newer, published), modProductUpdate::errRequestFailed);
    EXPECT_FALSE(newer);
    testfakes::installShellFakes();
}

} // namespace

namespace {

TEST(UpdateCheckTest, WithoutAConfiguredServerTheWindowSaysSoAndOffersNoRetry)
{
    struct Case {
        const char* host; // nullptr: the setting is not there
        bool configured;
    };
    // An unset setting falls back to the built-in host, which ends in ".example", while an empty
    // one is taken as it is. In the ".invalid" row the ending is recognised only after the
    // trailing slash and the scheme are set aside.
    const Case cases[] = {{nullptr, false}, {"", false}, {"https://updates.example.invalid/", false},
                          {"http://127.0.0.1:1", true}, {"file:///etc", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host ? c.host : "(unset)");
        testfakes::shellHost().settingReader = [&c](const QString& name, const QVariant& def) -> QVariant {
            // Hands back the default for the null row, as a missing setting would.
            return name == QStringLiteral("UpdateHost") && c.host ? QVariant(QString::fromUtf8(c.host)) : def;
        };
        EXPECT_EQ(modProductUpdate::isUpdateServerConfigured(), c.configured);
        bool newer = true;
        QString published;
        const int32_t error = modProductUpdate::checkForUpdate(newer, published);
        EXPECT_FALSE(newer);
        // For the configured rows only the cleared flag is checked, since their error depends on
        // how the request goes.
        if (!c.configured) {
            EXPECT_EQ(error, modProductUpdate::errNoServer);
        }
    }

    // Every setting now has its default, so the dialog below works with the built-in host.
    testfakes::shellHost().settingReader = [](const QString&, const QVariant& def) { return def; };
    // The empty address makes the check consult the host setting. It then reports errNoServer from
    // a zero timer without sending a request, so the spy made afterwards still catches the
    // outcome.
    frmSoftwareUpdate dialog(QString(), QStringLiteral("3.1.0"), kAnswerMs);
    dialog.show();
    QSignalSpy finished(&dialog, &frmSoftwareUpdate::checkFinished);
    ASSERT_TRUE(finished.wait(kOutcomeMs));
    EXPECT_EQ(dialog.state(), frmSoftwareUpdate::State::Failed);
    EXPECT_EQ(dialog.lblStatus->text(), QStringLiteral("No update server is configured."));
    EXPECT_FALSE(dialog.cmdRetry->isVisible());
    testfakes::installShellFakes();
}

} // namespace
