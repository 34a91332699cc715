// Where the test program's temporary files lie: inside its own folder,
// which it removes at its end, so that no run leaves anything behind in
// the system's temporary folder; a server's socket made there still fits
// a socket address.
#include "data/tests/odbcEnvironment.h"
#include "testsupport/tempPostgres.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/un.h>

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
