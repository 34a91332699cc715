// A company database of an older release (without the unique indexes, the
// record version column, the newest log actions, the log-on lock-out columns,
// the security log or the mail queue) is brought up to date
// once, after its backup, in one transaction; one whose rows the new
// indexes do not allow is left exactly as it was.
#include "visitor/store/tests/companyStoreFixture.h"
#include "visitor/company/modFileCompany.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/databases/modSeedDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using storetest::CompanyStoreTest;

class CompanyUpgrade : public CompanyStoreTest {
protected:
    // What an older release's company file looked like.
    void makeOld()
    {
        for (const char* sql : {"DROP INDEX accUser_UserName", "DROP INDEX logPerson_OpenCheckIn",
                                "ALTER TABLE prdBlock DROP COLUMN Version", "DELETE FROM defAction WHERE ID >= 9",
                                "DROP TABLE logSecurity", "ALTER TABLE accUser DROP COLUMN FailedLogins",
                                "ALTER TABLE accUser DROP COLUMN LockedUntil", "DROP TABLE sysMailQueue",
                                "DROP TABLE accLogonFailure"})
            ASSERT_TRUE(desk->run(QString::fromLatin1(sql)));
    }
    bool hasVersionColumn() const
    {
        return desk->scalar(QStringLiteral("SELECT COUNT(Version) FROM prdBlock")).isValid();
    }
    bool upgrade(int& backups, bool& upgraded, QString& why)
    {
        return modCompanySchema::upgradeCompanyTables(
            *desk->session(),
            [&backups](QString*) {
                ++backups;
                return true;
            },
            &upgraded, &why);
    }
};

TEST_P(CompanyUpgrade, AnOlderCompanyGetsTheNewSchemaOnceAfterItsBackup)
{
    int backups = 0;
    bool upgraded = true;
    QString why;
    ASSERT_TRUE(upgrade(backups, upgraded, why)) << why.toStdString();
    EXPECT_FALSE(upgraded) << "a current company is left alone";
    EXPECT_EQ(backups, 0);

    makeOld();
    ASSERT_FALSE(hasVersionColumn());
    ASSERT_TRUE(upgrade(backups, upgraded, why)) << why.toStdString();
    EXPECT_TRUE(upgraded);
    EXPECT_EQ(backups, 1);
    EXPECT_TRUE(hasVersionColumn());
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT Action FROM defAction WHERE ID = 11")).toString(),
              QStringLiteral("Print Report"));
    // The log-on lock-out columns (zero for every account) and the
    // security log.
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT FailedLogins + LockedUntil FROM accUser WHERE ID = 1")).toInt(), 0);
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO logSecurity (EventID, UserName) VALUES (1, 'x')")));
    // The failures counted per workstation, one row per name and desk.
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO accLogonFailure (UserID, Workstation) VALUES (1, 'a')")));
    EXPECT_FALSE(desk->session()->execute(QStringLiteral("INSERT INTO accLogonFailure (UserID, Workstation) VALUES (1, 'a')")));
    // The mail queue of a later release is made, with its index.
    EXPECT_TRUE(desk->run(QStringLiteral("INSERT INTO sysMailQueue (Mail, DueAt) VALUES ('m', 1)")));
    // The restored indexes refuse a second "administrator" and a second
    // open check-in.
    EXPECT_FALSE(desk->session()->execute(QStringLiteral("INSERT INTO accUser (UserName) VALUES ('ADMINISTRATOR')")));
    desk->session()->readErrorMessage();
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO logPerson (CardSourceID, CardHolderID, FlagID) VALUES (1, '7', 1)")));
    EXPECT_FALSE(desk->session()->execute(
        QStringLiteral("INSERT INTO logPerson (CardSourceID, CardHolderID, FlagID) VALUES (1, '7', 1)")));
    desk->session()->readErrorMessage();

    ASSERT_TRUE(upgrade(backups, upgraded, why)) << why.toStdString();
    EXPECT_FALSE(upgraded);
    EXPECT_EQ(backups, 1) << "upgraded once";
}

TEST_P(CompanyUpgrade, RowsTheNewIndexesRefuseOrAFailedBackupLeaveTheCompanyAsItWas)
{
    makeOld();
    ASSERT_TRUE(desk->run(QStringLiteral("INSERT INTO accUser (UserName) VALUES ('bob'), ('BOB')")));
    int backups = 0;
    bool upgraded = true;
    QString why;
    EXPECT_FALSE(upgrade(backups, upgraded, why));
    EXPECT_FALSE(upgraded);
    EXPECT_TRUE(why.contains(QStringLiteral("accUser_UserName"))) << why.toStdString();
    EXPECT_FALSE(hasVersionColumn()) << "nothing of the upgrade is kept";
    EXPECT_EQ(desk->scalar(QStringLiteral("SELECT COUNT(*) FROM defAction")).toInt(), 9);

    ASSERT_TRUE(desk->run(QStringLiteral("DELETE FROM accUser WHERE UserName = 'BOB'")));
    EXPECT_FALSE(modCompanySchema::upgradeCompanyTables(
        *desk->session(),
        [](QString* e) {
            *e = QStringLiteral("disk full");
            return false;
        },
        &upgraded, &why));
    EXPECT_EQ(why, QStringLiteral("disk full"));
    EXPECT_FALSE(hasVersionColumn());
}

STORE_TEST_ENGINES(CompanyUpgrade);

// A current company file at path, then the statements run on it.
void makeCompanyFile(const QString& path, const QStringList& afterwards)
{
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    auto session = std::make_shared<clsDBSession>();
    session->setFilePath(path);
    ASSERT_TRUE(modCompanySchema::createCompanyTables(*session));
    for (const QString& statement : afterwards)
        ASSERT_TRUE(session->execute(statement)) << statement.toStdString();
}

// A desk that holds an older company file for itself alone backs it up
// through its own connection: a second reader of the file would wait for
// that desk's lock for ever.
TEST(CompanyFileUpgrade, AnOlderFileOpenedExclusivelyIsBackedUpAndUpgraded)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("company.kvn"));
    ASSERT_NO_FATAL_FAILURE(makeCompanyFile(path, {QStringLiteral("DROP TABLE logSecurity")}));
    QString why;
    bool busy = true;
    const DBSessionPtr session = modFileCompany::openCompanySession(path, true, &why, &busy);
    ASSERT_NE(session, nullptr) << why.toStdString();
    EXPECT_FALSE(busy);
    ado::QueryResult rows;
    EXPECT_TRUE(session->executeQuery(QStringLiteral("SELECT COUNT(*) FROM logSecurity"), {}, rows));
    const QStringList backups = QDir(dir.path()).entryList({QStringLiteral("company (*).kvn")}, QDir::Files);
    EXPECT_EQ(backups.size(), 1) << backups.join(QLatin1Char(' ')).toStdString();
}

// A company file this run made from the installed seed opens as complete
// (and is remembered so); one written after it was made is compared with
// the seed as any other and made whole.
TEST(CompanyFileUpgrade, AFileMadeFromTheSeedIsTakenAsCompleteOnlyAsItWasMade)
{
    QTemporaryDir dir;
    const QString seed = modFilePathsCommon::getSeedSqlPath(QStringLiteral("tarvelCompany.sql"));
    const QString memory =
        QDir(modFilePathsCommon::getAppDataFolder()).filePath(QStringLiteral("tarvelCompanySchemaChecks.txt"));
    const auto remembered = [&memory](const QString& path) {
        QFile file(memory);
        return file.open(QIODevice::ReadOnly) && file.readAll().contains(QFileInfo(path).absoluteFilePath().toUtf8());
    };
    for (const bool writtenSince : {false, true}) {
        SCOPED_TRACE(writtenSince ? "written since it was made" : "as made");
        const QString path = dir.filePath(writtenSince ? QStringLiteral("written.kvn") : QStringLiteral("made.kvn"));
        ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(path, seed));
        if (writtenSince) {
            auto writer = std::make_shared<clsDBSession>();
            writer->setFilePath(path);
            ASSERT_TRUE(writer->synchronize());
            ASSERT_TRUE(writer->execute(QStringLiteral("DROP TABLE logSecurity"))) << writer->peekErrorMessage().toStdString();
        }
        QString why;
        bool busy = true;
        const DBSessionPtr session = modFileCompany::openCompanySession(path, false, &why, &busy);
        ASSERT_NE(session, nullptr) << why.toStdString();
        ado::QueryResult rows;
        EXPECT_TRUE(session->executeQuery(QStringLiteral("SELECT COUNT(*) FROM logSecurity"), {}, rows));
        // Remembered when found complete; an upgraded file is compared at its next open.
        EXPECT_EQ(remembered(path), !writtenSince);
    }
}

// A file whose stored schema is damaged is told as damaged, never as in use
// by another desk, whatever words the damaged text holds.
TEST(CompanyFileUpgrade, ADamagedSchemaQuotingTheWordLockedIsNotTakenForALock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("company.kvn"));
    ASSERT_NO_FATAL_FAILURE(makeCompanyFile(path, {QStringLiteral("PRAGMA writable_schema = ON"),
                           QStringLiteral("UPDATE sqlite_master SET sql = 'CREATE TABLE accUser (Name ''is locked'"
                                          " WHERE name = 'accUser'")}));
    QString why;
    bool busy = true;
    const DBSessionPtr session = modFileCompany::openCompanySession(path, true, &why, &busy);
    EXPECT_EQ(session, nullptr);
    EXPECT_FALSE(busy) << why.toStdString();
}

} // namespace

namespace {

// The one value of a query on the session.
QVariant scalarOf(clsDBSession& session, const QString& sql)
{
    ado::QueryResult result;
    if (!session.executeQuery(sql, {}, result) || result.rows.isEmpty() || result.rows.first().isEmpty())
        return {};
    return result.rows.first().first();
}

// A file found complete at one open is not compared with the seed again
// while it stays as it was; whatever then changes what the comparison read
// (its schema, its reference rows, the file at the path, the memory
// itself) brings the comparison back, and the file is made whole again.
TEST(CompanyFileUpgrade, ACompanyFoundCompleteIsComparedAgainOnceItChanges)
{
    const QString memory = QDir(modFilePathsCommon::getAppDataFolder()).filePath(QStringLiteral("tarvelCompanySchemaChecks.txt"));
    struct Case {
        const char* name;
        QStringList change;      // run on the file after it was found complete
        bool replaceFile = false; // an older copy then takes the file's path
        bool damageMemory = false;
        bool otherTables = false; // the memory names other reference tables
        bool stillCompany = true;  // false: the file lost one of the company's tables
    };
    const QList<Case> cases{
        {"reference rows deleted", {QStringLiteral("DELETE FROM defAction WHERE ID >= 9")}},
        {"index dropped", {QStringLiteral("DROP INDEX accUser_UserName")}},
        {"definition rewritten in place",
         {QStringLiteral("PRAGMA writable_schema = ON"),
          QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, ',\n    Comments    TEXT', '')"
                         " WHERE name = 'logSecurity'")}},
        {"another file at the path", {}, true},
        {"memory unreadable", {QStringLiteral("DELETE FROM defResult WHERE ID = 2")}, false, true},
        {"memory naming other tables", {QStringLiteral("DELETE FROM defResult WHERE ID = 2")}, false, false, true},
        {"a company table dropped", {QStringLiteral("DROP TABLE prdBlock")}, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("company.kvn"));
        ASSERT_NO_FATAL_FAILURE(makeCompanyFile(path, {}));
        QString why;
        bool busy = false;
        ASSERT_NE(modFileCompany::openCompanySession(path, true, &why, &busy), nullptr) << why.toStdString();
        // The memory holds the file: the next open compares nothing.
        QFile held(memory);
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        ASSERT_TRUE(QString::fromUtf8(held.readAll()).contains(QFileInfo(path).absoluteFilePath()));
        held.close();

        if (c.replaceFile) {
            const QString older = dir.filePath(QStringLiteral("older.kvn"));
            ASSERT_NO_FATAL_FAILURE(makeCompanyFile(older, {QStringLiteral("DROP INDEX accUser_UserName"),
                                                            QStringLiteral("DELETE FROM defAction WHERE ID >= 9")}));
            ASSERT_TRUE(QFile::remove(path));
            ASSERT_TRUE(QFile::rename(older, path));
        } else {
            clsDBSession session;
            session.setFilePath(path);
            ASSERT_TRUE(session.synchronize());
            for (const QString& statement : c.change)
                ASSERT_TRUE(session.execute(statement)) << statement.toStdString();
        }
        if (c.otherTables) {
            QFile kept(memory);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(kept.readAll());
            kept.close();
            ASSERT_TRUE(text.contains(QStringLiteral("\tdefAction,defResult\t")));
            text.replace(QStringLiteral("\tdefAction,defResult\t"), QStringLiteral("\tdefAction\t"));
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
            kept.write(text.toUtf8());
        }
        if (c.damageMemory) {
            QFile damaged(memory);
            ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
            damaged.write("\x01\xff not a line\t\n\t\t");
        }

        const DBSessionPtr session = modFileCompany::openCompanySession(path, true, &why, &busy);
        if (!c.stillCompany) {
            EXPECT_EQ(session, nullptr) << "no company file any more";
            continue;
        }
        ASSERT_NE(session, nullptr) << why.toStdString();
        EXPECT_EQ(scalarOf(*session, QStringLiteral("SELECT count(*) FROM defAction")).toInt(), 12);
        EXPECT_EQ(scalarOf(*session, QStringLiteral("SELECT count(*) FROM defResult")).toInt(), 2);
        EXPECT_EQ(scalarOf(*session, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'accUser_UserName'"))
                      .toInt(),
                  1);
        if (QString(c.name) == QLatin1String("definition rewritten in place")) {
            EXPECT_EQ(scalarOf(*session, QStringLiteral("SELECT count(*) FROM pragma_table_info('logSecurity') "
                                                        "WHERE name = 'Comments'"))
                          .toInt(),
                      1);
        }
    }
}

// The memory of checked files is a few lines in the application data
// folder: a pipe there, a link to a device that never ends, or a huge
// sparse file is taken as no memory (the file is compared with the seed
// and made whole), never read until it ends.
TEST(CompanyFileUpgrade, AMemoryThatIsNoSmallRegularFileIsNoMemory)
{
    const QString memory = QDir(modFilePathsCommon::getAppDataFolder()).filePath(QStringLiteral("tarvelCompanySchemaChecks.txt"));
    const QByteArray native = QFile::encodeName(memory);
    struct Case {
        const char* name;
        std::function<bool()> plant;
    };
    const Case cases[] = {
        {"a pipe", [&] { return ::mkfifo(native.constData(), 0600) == 0; }},
        {"a link to /dev/zero", [&] { return ::symlink("/dev/zero", native.constData()) == 0; }},
        {"a sparse file of 4 GB", [&] {
             QFile f(memory);
             return f.open(QIODevice::WriteOnly) && f.resize(qint64(4) << 30);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("company.kvn"));
        ASSERT_NO_FATAL_FAILURE(makeCompanyFile(path, {QStringLiteral("DELETE FROM defResult WHERE ID = 2")}));
        ::unlink(native.constData());
        ASSERT_TRUE(c.plant());
        QString why;
        bool busy = false;
        const DBSessionPtr session = modFileCompany::openCompanySession(path, true, &why, &busy);
        ASSERT_NE(session, nullptr) << why.toStdString();
        EXPECT_EQ(scalarOf(*session, QStringLiteral("SELECT count(*) FROM defResult")).toInt(), 2);
        ::unlink(native.constData());
    }
}

} // namespace
