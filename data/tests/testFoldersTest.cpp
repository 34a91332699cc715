// Where the test program's temporary files lie: inside its own folder,
// which goes at its end, also when a signal ends it, so that no run leaves
// anything behind in the system's temporary folder; a server's socket made
// there still fits a socket address.
#include "data/tests/odbcEnvironment.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/waitFor.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/un.h>
#include <unistd.h>

TEST(TestFolders, SharedSetUpsAndServersLieInTheProgramsOwnFolder)
{
    const QString own = qEnvironmentVariable("QUILLORY_TEST_FOLDER") + u'/';
    ASSERT_NE(own, QStringLiteral("/"));
    QTemporaryDir made;
    TempPostgres server;
    const QString host =
        QRegularExpression(QStringLiteral("Host=([^;]*)")).match(server.connectionString()).captured(1);
    const struct {
        const char* what;
        QString path;
    } cases[] = {{"the ODBC data sources", dataTests::odbcEnvironment().dir.path()},
                 {"a temporary folder", made.path()},
                 {"a PostgreSQL server", host},
                 {"Qt's temporary location", QDir::tempPath() + u'/'}};
    for (const auto& c : cases)
        EXPECT_TRUE(c.path.startsWith(own)) << c.what << ": " << c.path.toStdString();
    const QByteArray socket = QFile::encodeName(host + QStringLiteral("/.s.PGSQL.65535.lock"));
    EXPECT_LT(socket.size(), qsizetype(sizeof(sockaddr_un::sun_path))) << socket.constData();
}

// Run only as the second process of the test below: says its folder and
// waits to be ended.
TEST(TestFoldersChild, DISABLED_SaysItsFolderAndWaits)
{
    std::printf("folder=%s\n", qgetenv("QUILLORY_TEST_FOLDER").constData());
    std::fflush(stdout);
    for (;;)
        ::pause();
}

TEST(TestFolders, AProgramEndedByASignalLeavesNoFolder)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=TestFoldersChild.DISABLED_SaysItsFolderAndWaits"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    QString folder;
    const auto said = [&] {
        child.waitForReadyRead(100);
        folder = QRegularExpression(QStringLiteral("folder=(\\S+)\\n"))
                     .match(QString::fromLocal8Bit(child.peek(child.bytesAvailable())))
                     .captured(1);
        return !folder.isEmpty();
    };
    WAIT_FOR_TRUE(said());
    ASSERT_TRUE(QDir(folder).exists()) << folder.toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(60000));
    WAIT_FOR_TRUE(!QDir(folder).exists());
}
