// The test's own PostgreSQL server as deployed (on a TCP port of localhost):
// a port another program takes between its choice and the server's start
// (another test's server or printer) leaves the server started on another.
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/tempPostgres.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TEST(TempPostgresStart, APortAnotherProgramHoldsLeavesTheServerOnAnother)
{
    // Another program listens on the port the server tries first.
    const int holder = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(holder, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(holder, 4), 0);
    ASSERT_EQ(::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const int held = ntohs(address.sin_port);

    TempPostgres server(TempPostgres::Setup::AsDeployed);
    server.tryPortFirst(held);
    QString why;
    const bool started = server.start(&why);
    ::close(holder);
    if (!started && why.contains(QStringLiteral("not installed")))
        GTEST_SKIP() << why.toStdString();
    ASSERT_TRUE(started) << why.toStdString();
    const QString port = QRegularExpression(QStringLiteral("Port=(\\d+)")).match(server.connectionString()).captured(1);
    EXPECT_NE(port.toInt(), held);
    auto connection = std::make_shared<ado::Connection>();
    ASSERT_TRUE(connection->open(server.connectionString())) << connection->lastError().toStdString();
    ado::Command answer(connection, QStringLiteral("SELECT 1"));
    ado::QueryResult rows;
    EXPECT_TRUE(answer.executeQuery(rows)) << answer.lastError().toStdString();
}
