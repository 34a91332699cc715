// A company database on a PostgreSQL server opened through a small file
// that names the server but never holds the password.
#include "core/files/modRegularFile.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/databases/infDatabasePasswordPrompt.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "texts/modServices.h"
#include "visitor/store/modCompanyServerFile.h"
#include "visitor/store/tests/companyStoreFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

using modCompanyServerFile::CompanyServer;

// Stands in for the user at the password prompt: it counts the requests and answers as the test
// sets. The password is filled in even when the answer is false, so a cancel is told by the return
// value alone.
struct Prompt : infDatabasePasswordPrompt {
    bool answer = true;
    int asked = 0;
    bool askPassword(const infDataSourceAddress&, QString& password, bool& remember) override
    {
        ++asked;
        password = QStringLiteral("typed secret");
        // Declines to have the password remembered, so a later open without a prompt has to rely
        // on what is kept for the run.
        remember = false;
        return answer;
    }
};

// Every call writes the same company.kvc in the folder, replacing the previous text. The QFile
// closes on return, so the content is flushed before the caller reads the path.
QString writeText(const QTemporaryDir& dir, const QString& text)
{
    const QString path = dir.filePath(QStringLiteral("company.kvc"));
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(text.toUtf8());
    return path;
}

} // namespace

TEST(CompanyServerFile, TheCompanyOpensWithTheAskedPasswordWhichTheFileNeverHolds)
{
    QString why;
    TempPostgres* server = storetest::postgres(&why);
    // Without a PostgreSQL server there is nothing to open, so the test is skipped with the reason
    // instead of failing.
    if (!server)
        GTEST_SKIP() << why.toStdString();
    ado::ConnectionString running;
    // The test server's address is known only at run time, so host and port are taken out of its
    // own connection string.
    ASSERT_TRUE(ado::ConnectionString::parse(server->connectionString(), running));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("company.kvc"));
    const CompanyServer written{running.value(QStringLiteral("Host")), running.value(QStringLiteral("Port")).toInt(),
                                QStringLiteral("postgres"), QStringLiteral("postgres")};
    ASSERT_TRUE(modCompanyServerFile::write(path, written, &why)) << why.toStdString();

    auto prompt = std::make_shared<Prompt>();
    modServices::Service<infDatabasePasswordPrompt>::install(prompt);
    // A password kept by an earlier test would let the open succeed without asking and spoil the
    // count below.
    modDatabaseSecrets::clearSessionPasswords();
    prompt->answer = false;
    // The cancelled prompt must yield no session and give its own reason, not a connection error.
    EXPECT_FALSE(modCompanyServerFile::openSession(path, &why));
    EXPECT_EQ(why, QStringLiteral("No password was given for the company database."));
    prompt->answer = true;
    // The count goes from 1 after the cancel to 2 on the first pass; the second pass must open
    // with the kept password and leave it at 2.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const DBSessionPtr session = modCompanyServerFile::openSession(path, &why);
        ASSERT_TRUE(session) << why.toStdString();
        ado::QueryResult rows;
        // Running a query proves that the session reaches the named database, not merely that an
        // object came back.
        ASSERT_TRUE(session->executeQuery(QStringLiteral("SELECT current_database()"), {}, rows));
        EXPECT_EQ(rows.rows.value(0).value(0).toString(), QStringLiteral("postgres"));
    }
    EXPECT_EQ(prompt->asked, 2) << "asked once more after the cancel, then kept for the run";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("typed secret"));
    modServices::Service<infDatabasePasswordPrompt>::uninstall();
    // Drops the typed password so that later tests in this program start with none kept.
    modDatabaseSecrets::clearSessionPasswords();
}

// A file that holds a password or lacks a value is refused, as is a name
// holding a control character (a line break or NUL, which the file's
// escapes allow), which would not read back as written; what is taken
// writes back and reads again as the same server.
TEST(CompanyServerFile, FilesThatHoldAPasswordLackAValueOrAControlCharacterAreRefused)
{
    QTemporaryDir dir;
    // The refused texts cover a password under either spelling, a port above 65535, a missing user
    // and control characters in a name. The single accepted text leaves out Port and has a
    // semicolon in its database name.
    const struct Case {
        const char* text;
        bool refused;
    } cases[] = {
        {"[Company]\nHost=db\nPort=5432\nDatabase=c\nUser=u\nPassword=x\n", true},
        {"[Company]\nHost=db\nDatabase=c\nUser=u\nPWD=x\n", true},
        {"[Company]\nHost=db\nPort=70000\nDatabase=c\nUser=u\n", true},
        {"[Company]\nHost=db\nDatabase=c\n", true},
        {"[Company]\nHost=db\nDatabase=\"c;Host=evil\"\nUser=u\n", false},
        {"[Company]\nHost=db\nDatabase=c\nUser=\"ad\\nmin\"\n", true},
        {"[Company]\nHost=db\nDatabase=c\nUser=\"ad\\0min\"\n", true},
        {"[Company]\nHost=\"d\\nb\"\nDatabase=c\nUser=u\n", true},
        {"[Company]\nHost=db\nDatabase=\"c\\tx\"\nUser=u\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString path = writeText(dir, QString::fromUtf8(c.text));
        CompanyServer server;
        QString why;
        const bool read = modCompanyServerFile::read(path, server, &why);
        EXPECT_EQ(read, !c.refused) << why.toStdString();
        // Refused texts end here; the literal values expected below belong to the one accepted
        // text.
        if (!read)
            continue;
        // A value with a separator stays one value of the connection.
        ado::ConnectionString cs;
        ASSERT_TRUE(ado::ConnectionString::parse(modCompanyServerFile::connectionString(server), cs));
        // If the semicolon in the database name split the value, the text after it would become a
        // second Host entry; Host must still be db and the database name must come back whole.
        EXPECT_EQ(cs.value(QStringLiteral("Host")), QStringLiteral("db"));
        EXPECT_EQ(cs.value(QStringLiteral("Database")), QStringLiteral("c;Host=evil"));
        // The accepted text names no port, so this checks the default.
        EXPECT_EQ(cs.value(QStringLiteral("Port")), QStringLiteral("5432"));
        // A second file name makes sure the values read back come from what write produced, not
        // from the original text.
        const QString again = dir.filePath(QStringLiteral("again.kvc"));
        ASSERT_TRUE(modCompanyServerFile::write(again, server, &why)) << why.toStdString();
        CompanyServer back;
        ASSERT_TRUE(modCompanyServerFile::read(again, back, &why)) << why.toStdString();
        EXPECT_EQ(back.host, server.host);
        EXPECT_EQ(back.database, server.database);
        EXPECT_EQ(back.user, server.user);
    }
    CompanyServer server;
    QString why;
    // A file that does not exist is a failed read as well, not an empty server.
    EXPECT_FALSE(modCompanyServerFile::read(dir.filePath(QStringLiteral("missing.kvc")), server, &why));
}

// The file is read within a small limit: one larger (a megabyte of
// comments, or a sparse file of 8 GB) is refused at once, naming the file
// and its limit, where it was parsed whole before.
TEST(CompanyServerFile, AFileLargerThanItsLimitIsRefusedNamingIt)
{
    QTemporaryDir dir;
    const QByteArray server = "[Company]\nHost=db\nDatabase=c\nUser=u\n";
    // The limit itself is still allowed: 1048576 bytes are read and 1048577 are refused.
    const qint64 limit = 1024 * 1024;
    const struct Case {
        qint64 size;
        bool sparse;
        bool refused;
    } cases[] = {{limit, false, false}, {limit + 1, false, true}, {8LL << 30, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const QString path = dir.filePath(QStringLiteral("company.kvc"));
        {
            // The inner block closes the file, so buffered bytes are on disk before its size is
            // checked and it is read.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(server);
            if (c.sparse) {
                // Growing the file by resize avoids building 8 GB of content in memory.
                ASSERT_TRUE(file.resize(c.size));
            } else {
                // Fills up to the exact size with comment text: the server text takes 36 bytes, so
                // the case at the limit gets 1048540 bytes of filler.
                QByteArray comments(c.size - server.size(), ';');
                // A line break at offsets 63, 127 and so on gives lines of 63 semicolons, so the
                // filler is many short comments instead of one huge line. Breaks replace filler
                // bytes and leave the size unchanged.
                for (qsizetype at = 63; at < comments.size(); at += 64)
                    comments[at] = '\n';
                file.write(comments);
            }
        }
        // Guards the cases themselves: one byte too few or too many would test the wrong side of
        // the limit.
        ASSERT_EQ(QFileInfo(path).size(), c.size);
        CompanyServer read;
        QString why;
        EXPECT_EQ(modCompanyServerFile::read(path, read, &why), !c.refused) << why.toStdString();
        // A refusal must carry the shared too-large message with this path and limit, so a file
        // refused for another reason fails the test. An accepted file must also yield its host.
        if (c.refused)
            EXPECT_EQ(why, modRegularFile::message(modRegularFile::Status::TooLarge, path, limit));
        else
            EXPECT_EQ(read.host, QStringLiteral("db"));
    }
}
