// Raw jobs arrive byte for byte at a file and at a TCP listener on the
// loopback interface; failed destinations, cancels and closed handles.
#include "testsupport/waitFor.h"
#include "platform/spool/modCupsLibrary.h"
#include "platform/spool/modSpool.h"

#include <QCoreApplication>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Holds the values that careless code alters: 0, which ends a C string, 10 and 13, which a text
// mode may translate, and 128 to 255, which an encoding could change.
QByteArray everyByteValue()
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    return bytes;
}

TEST(SpoolDestination, ParsesEachKind)
{
    // Port 9100 stands in the file and queue rows too, since Destination starts with it and
    // nothing in those texts replaces it. The three slashes of the first row must come out as the
    // one that begins the path.
    struct Case {
        const char* text;
        modSpool::DestinationKind kind;
        const char* path;
        uint16_t port;
    } cases[] = {
        {"file:///tmp/a.prn", modSpool::DestinationKind::File, "/tmp/a.prn", 9100},
        {"/var/tmp/b.zpl", modSpool::DestinationKind::File, "/var/tmp/b.zpl", 9100},
        {"socket://printer.local", modSpool::DestinationKind::Socket, "printer.local", 9100},
        {"socket://10.0.0.5:6101", modSpool::DestinationKind::Socket, "10.0.0.5", 6101},
        {"Label_Printer", modSpool::DestinationKind::CupsQueue, "Label_Printer", 9100},
    };
    for (const Case& c : cases) {
        const auto d = modSpool::parseDestination(QString::fromLatin1(c.text));
        // The text is added to each failure because the loop goes on after one, and the line
        // number alone would not tell which row failed.
        EXPECT_EQ(d.kind, c.kind) << c.text;
        EXPECT_EQ(d.path, QString::fromLatin1(c.path)) << c.text;
        EXPECT_EQ(d.port, c.port) << c.text;
    }
}

TEST(SpoolFile, JobArrivesByteForByteAndCancelLeavesNoFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.prn"));
    // This job uses the "file:" form and the cancelled one below the bare absolute path, so both
    // spellings are opened for real.
    const int32_t handle = modSpool::openRawJob(QStringLiteral("file:") + path, QStringLiteral("Quillory 2.0"));
    // Without a handle the rest would mean nothing, so the test ends here rather than going on.
    ASSERT_GT(handle, 0);
    const QByteArray first = everyByteValue();
    // Ten bytes with two CR LF pairs, which a file opened in text mode could change.
    const QByteArray second("^XA\r\n^XZ\r\n");
    EXPECT_EQ(modSpool::writeRaw(handle, first), 256);
    EXPECT_EQ(modSpool::writeRaw(handle, second), second.size());
    EXPECT_FALSE(QFile::exists(path)) << "the file appears only when the job ends";
    EXPECT_TRUE(modSpool::endRawJob(handle));
    EXPECT_FALSE(modSpool::isOpen(handle));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The second write must follow the first with nothing between, 266 bytes in all.
    EXPECT_EQ(file.readAll(), first + second);

    const QString cancelled = dir.filePath(QStringLiteral("cancelled.prn"));
    const int32_t other = modSpool::openRawJob(cancelled, QStringLiteral("x"));
    ASSERT_GT(other, 0);
    // Something is written first, so that the cancel has bytes to throw away.
    modSpool::writeRaw(other, second);
    EXPECT_TRUE(modSpool::cancelRawJob(other));
    EXPECT_FALSE(QFile::exists(cancelled));
}

TEST(SpoolFile, ClosedHandlesAndUnwritableFilesFail)
{
    EXPECT_EQ(modSpool::writeRaw(0, QByteArray("x")), 0);
    EXPECT_FALSE(modSpool::endRawJob(0));
    EXPECT_FALSE(modSpool::cancelRawJob(0));
    // The directory is missing, so the open itself must fail; the caller learns it before writing
    // anything.
    EXPECT_EQ(modSpool::openRawJob(QStringLiteral("/nonexistent-dir/sub/job.prn"), QStringLiteral("x")), 0);
    EXPECT_FALSE(modSpool::lastError().isEmpty());
    EXPECT_EQ(modSpool::openRawJob(QString(), QStringLiteral("x")), 0);
}

TEST(SpoolSocket, JobArrivesAtListenerByteForByte)
{
    QTcpServer server;
    // Port 0 lets the system choose a free port, so runs side by side do not collide.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const uint16_t port = server.serverPort();

    QByteArray payload = everyByteValue();
    // With the first copy this makes 2001 times 256, or 512256 bytes.
    for (int i = 0; i < 2000; ++i)
        payload += everyByteValue(); // larger than one socket buffer
    QByteArray received;
    std::atomic<bool> done{false};

    const QString destination = QStringLiteral("socket://127.0.0.1:%1").arg(port);
    // The job runs on its own thread because a write may wait until the other end takes bytes, and
    // this thread is the one that accepts and reads. On a single thread the two could wait for
    // each other.
    std::thread sender([&] {
        const int32_t handle = modSpool::openRawJob(destination, QStringLiteral("Quillory 2.0"));
        if (handle > 0) {
            // 1000 is three runs of 256 and 232 bytes more, so the cut falls inside a run and a
            // byte lost or doubled at the join shifts all that follows.
            modSpool::writeRaw(handle, payload.left(1000));
            modSpool::writeRaw(handle, payload.mid(1000));
            modSpool::endRawJob(handle);
        }
        // Set even when no job was opened, so it shows only that the thread got to its end; the
        // comparison of the bytes below judges the job.
        done = true;
    });
    ASSERT_TRUE(server.waitForNewConnection(kWaitForDefaultMs));
    // The socket is a child of the server and is deleted with it.
    QTcpSocket* peer = server.nextPendingConnection();
    ASSERT_NE(peer, nullptr);
    // Ends when all bytes are in, or when a wait brings no more because the time ran out or the
    // connection closed. A short job therefore fails the comparison instead of hanging the test.
    while (received.size() < payload.size() && peer->waitForReadyRead(kWaitForDefaultMs))
        received += peer->readAll();
    // The sender uses this function's locals by reference, so it must finish before they go. What
    // is still buffered is read after that.
    sender.join();
    received += peer->readAll();
    EXPECT_TRUE(done);
    // Sizes are compared first, as two short numbers; the bytes follow as a plain true or false,
    // which keeps half a megabyte out of the failure text.
    EXPECT_EQ(received.size(), payload.size());
    EXPECT_TRUE(received == payload);
}

TEST(SpoolSocket, RefusedConnectionOpensNoJob)
{
    // Listening and closing again yields a port that was just free and has no listener, so the
    // connection is refused at once.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const uint16_t port = server.serverPort();
    server.close();
    EXPECT_EQ(modSpool::openRawJob(QStringLiteral("socket://127.0.0.1:%1").arg(port), QStringLiteral("x")), 0);
    EXPECT_FALSE(modSpool::lastError().isEmpty());
}

} // namespace

namespace {

// A queue the scheduler does not know (or no scheduler at all) opens no
// job and says why; nothing is left queued.
TEST(SpoolCups, UnknownQueueOpensNoJob)
{
    EXPECT_EQ(modSpool::openRawJob(QStringLiteral("Quillory_No_Such_Queue_7f3a"), QStringLiteral("Quillory 2.0")), 0);
    EXPECT_FALSE(modSpool::lastError().isEmpty());
}

// The installed libcups opens on first use and has every function the
// program calls (a misspelt or missing one would leave queues silently
// empty); the table is filled once.
TEST(SpoolCups, TheLibraryOpensWithEveryFunction)
{
    rt::Message error;
    const modCupsLibrary::Functions* cups = modCupsLibrary::functions(&error);
    ASSERT_NE(cups, nullptr) << error.english().toStdString();
    // The second call must give the same table, also when no place for an error is passed.
    EXPECT_EQ(modCupsLibrary::functions(), cups);
    // Calling two of the functions shows that the pointers lead to working code and are not merely
    // filled in.
    EXPECT_GT(cups->ippPort(), 0);
    EXPECT_NE(cups->cupsServer(), nullptr);
}

} // namespace
