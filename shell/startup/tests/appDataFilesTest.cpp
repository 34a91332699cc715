#include "core/files/modFilePathsCommon.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/databases/modSeedDatabase.h"
#include "shell/tests/shellTestSupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace paths = modFilePathsCommon;

namespace {

std::shared_ptr<ado::Connection> openFile(const QString& path)
{
    auto c = std::make_shared<ado::Connection>();
    EXPECT_TRUE(c->open(QStringLiteral("Data Source=") + path)) << c->lastError().toStdString();
    return c;
}

QVariant scalar(const std::shared_ptr<ado::Connection>& c, const QString& sql)
{
    ado::Command command(c, sql);
    ado::QueryResult r;
    if (!command.executeQuery(r) || r.rows.isEmpty())
        return QVariant();
    return r.rows.first().value(0);
}

// The files of a first start, made here by the program itself.
class AppDataFiles : public FreshAppData {
protected:
    bool startsWithTheShippedSample() const override { return true; }
};

} // namespace

TEST_F(AppDataFiles, FirstRunCreatesTheSettingsDatabaseAndBothCompanyFiles)
{
    ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    EXPECT_TRUE(shown().empty());
    for (const QString& path : {paths::getLocalApplicationDataDBPath(), paths::getMasterCompanyFilePath(),
                                paths::getSampleCompanyFilePath()})
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    EXPECT_EQ(paths::getSampleCompanyFilePath(), appData() + QStringLiteral("/Sample Companies/Sample Company.kvn"));
    // The folder holds settings and company data of this user only.
    EXPECT_EQ(QFileInfo(appData()).permissions() & (QFile::ReadOther | QFile::WriteOther | QFile::ReadGroup), 0);

    auto company = openFile(paths::getSampleCompanyFilePath());
    const QStringList tables = ado::tables(*company);
    for (const char* name :
         {"prdBlock", "accUser", "accFunctionalGroup", "accFunctionalGroupMembership", "accCardSourcePermission",
          "accLocationPermission", "resAccessRule", "resAccessRuleScope", "resAlert", "resAlertScope",
          "resCardSource", "resEquipment", "resLocation", "logPerson", "logEquipment", "logCurrentCheckedIn",
          "logCurrentCheckedInExternalEquipment", "logCurrentCheckedOutInternalEquipment", "defAction",
          "defResult"})
        EXPECT_TRUE(tables.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT Action FROM defAction WHERE ID = 11")).toString(),
              QStringLiteral("Print Report"));
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT COUNT(*) FROM defAction")).toInt(), 12);
    // Only the built-in administrator, without a password: accounts are not
    // set up yet, so the first start logs in without a dialog.
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT COUNT(*) FROM accUser")).toInt(), 1);
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT \"Password\" FROM accUser WHERE UserName = 'Administrator'"))
                  .toString(),
              QString());

    // A new row's ID comes back as the last insert id, and deleting a rule
    // takes its scopes along.
    ado::Command add(company, QStringLiteral("INSERT INTO resAccessRule (Name, AllowAccess) VALUES (?, 1)"));
    add.addParameter(QStringLiteral("Weekdays"));
    ASSERT_TRUE(add.execute());
    const int rule = add.lastInsertId().toInt();
    EXPECT_GT(rule, 0);
    ado::Command pragma(company, QStringLiteral("PRAGMA foreign_keys = ON"));
    pragma.execute();
    ado::Command scope(company, QStringLiteral("INSERT INTO resAccessRuleScope (AccessRuleID, LocationID, CardSourceID) VALUES (?, 0, 1)"));
    scope.addParameter(rule);
    ASSERT_TRUE(scope.execute());
    ado::Command del(company, QStringLiteral("DELETE FROM resAccessRule WHERE ID = ?"));
    del.addParameter(rule);
    ASSERT_TRUE(del.execute());
    EXPECT_EQ(scalar(company, QStringLiteral("SELECT COUNT(*) FROM resAccessRuleScope")).toInt(), 0);
}

// The sample company of a first start is a front desk ready to use: one
// location and the cardholder groups Visitors and Employees, each with the
// sample design that reads its table as its badge, open to the built-in
// Administrators group. The master company file (the source of New
// Company) and a company the user makes hold none of it.
TEST_F(AppDataFiles, OnlyTheSampleCompanyHoldsTheSampleFrontDesk)
{
    ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    EXPECT_TRUE(shown().empty());
    const QString made = appData() + QStringLiteral("/My Company.kvn");
    ASSERT_TRUE(modAppDataFiles::createCompanyFile(made));
    const QString administrators = QStringLiteral("(SELECT ID FROM accFunctionalGroup WHERE Name = 'Administrators')");
    const QString summary = QStringLiteral(
        "SELECT (SELECT group_concat(Name || '/' || FunctionalGroupOption, ',') FROM resLocation), "
        "(SELECT group_concat(l.Name, ',') FROM accLocationPermission p JOIN resLocation l ON l.ID = p.LocationID "
        "WHERE p.FunctionalGroupID = %1), "
        "(SELECT group_concat(Name, ',') FROM (SELECT Name FROM resCardSource ORDER BY Name)), "
        "(SELECT group_concat(c.Name, ',') FROM (SELECT c.Name FROM accCardSourcePermission p "
        "JOIN resCardSource c ON c.ID = p.CardSourceID WHERE p.FunctionalGroupID = %1 ORDER BY c.Name) c), "
        "(SELECT COUNT(*) FROM accLocationPermission) + (SELECT COUNT(*) FROM accCardSourcePermission)")
                                .arg(administrators);
    struct Case {
        QString path;
        QStringList expected;
    };
    const Case cases[] = {
        {paths::getSampleCompanyFilePath(),
         {"Main Reception/1", "Main Reception", "Employees,Visitors", "Employees,Visitors", "3"}},
        {paths::getMasterCompanyFilePath(), {"", "", "", "", "0"}},
        {made, {"", "", "", "", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        auto company = openFile(c.path);
        ado::Command command(company, summary);
        ado::QueryResult r;
        ASSERT_TRUE(command.executeQuery(r) && r.rows.size() == 1) << command.lastError().toStdString();
        QStringList got;
        for (const QVariant& v : r.rows.first())
            got << v.toString();
        EXPECT_EQ(got, c.expected);
    }

    // Each group's badge is the sample design of its name's table, stored
    // whole; its block names the column a scanned card is looked up by.
    auto sample = openFile(paths::getSampleCompanyFilePath());
    const struct {
        const char* group;
        const char* design;
        const char* idColumn;
    } badges[] = {{"Visitors", "Visitor Badge.kvq", "<IDField>CardNumber</IDField>"},
                  {"Employees", "Employee ID Card.kvq", "<IDField>EmployeeNumber</IDField>"}};
    for (const auto& b : badges) {
        SCOPED_TRACE(b.group);
        QFile design(paths::getSampleDesignsFolder(0) + QLatin1Char('/') + QString::fromLatin1(b.design));
        ASSERT_TRUE(design.open(QIODevice::ReadOnly));
        ado::Command row(sample, QStringLiteral("SELECT Document, Contents FROM resCardSource WHERE Name = ?"));
        row.addParameter(QString::fromLatin1(b.group));
        ado::QueryResult r;
        ASSERT_TRUE(row.executeQuery(r) && r.rows.size() == 1);
        EXPECT_TRUE(r.rows.first().value(0).toByteArray() == design.readAll());
        EXPECT_TRUE(r.rows.first().value(1).toString().contains(QString::fromLatin1(b.idColumn)))
            << r.rows.first().value(1).toString().toStdString();
    }
}

// A sample company whose content cannot be added is not made at all: the
// step's failure is told, naming the file, and nothing is left behind.
TEST_F(AppDataFiles, ASeedCompletedByAFailingStepLeavesNoFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("Sample.kvn"));
    QString seen;
    EXPECT_FALSE(modSeedDatabase::createDatabaseFromSeed(
        target, paths::getSeedSqlPath(QString::fromUtf16(modAppDataFiles::kCompanySeed)),
        [&seen](const QString& path, QString& error) {
            seen = path;
            error = QStringLiteral("UNIQUE constraint failed: resLocation.Name");
            return false;
        }));
    EXPECT_FALSE(seen.isEmpty());
    EXPECT_NE(seen, target);
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_FALSE(QFileInfo::exists(seen));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(target))) << shown()[0].text.toStdString();
}

TEST_F(AppDataFiles, ExistingFilesAreLeftAlone)
{
    // A sample company an earlier start made, and changed by its user,
    // stays as the user left it: no sample content is added to it.
    ASSERT_TRUE(modAppDataFiles::createCompanyFile(paths::getSampleCompanyFilePath()));
    {
        auto sample = openFile(paths::getSampleCompanyFilePath());
        ado::Command add(sample, QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')"));
        ASSERT_TRUE(add.execute());
    }
    ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    auto sample = openFile(paths::getSampleCompanyFilePath());
    EXPECT_EQ(scalar(sample, QStringLiteral("SELECT group_concat(Name) FROM resLocation")).toString(),
              QStringLiteral("Lobby"));
    EXPECT_EQ(scalar(sample, QStringLiteral("SELECT COUNT(*) FROM resCardSource")).toInt(), 0);

    // A new company file is never made over an existing one.
    EXPECT_FALSE(modAppDataFiles::createCompanyFile(paths::getSampleCompanyFilePath()));
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(scalar(sample, QStringLiteral("SELECT group_concat(Name) FROM resLocation")).toString(),
              QStringLiteral("Lobby"));
}

TEST_F(AppDataFiles, AFailedSeedIsReportedAndLeavesNoFile)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        const char* script; // nullptr: the seed file is missing
    };
    const Case cases[] = {
        {"missing", nullptr},
        {"bad statement", "CREATE TABLE a (x INTEGER);\nCREATE TABLEX b (y);\n"},
        {"only comments", "-- nothing here\n/* nor here */\n"},
    };
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        const QString seed = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".sql"));
        if (c.script) {
            QFile f(seed);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.script);
        }
        const QString target = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".kvn"));
        EXPECT_FALSE(modSeedDatabase::createDatabaseFromSeed(target, seed)) << c.name;
        EXPECT_FALSE(QFileInfo::exists(target)) << c.name;
        ASSERT_EQ(shown().size(), 1u) << c.name;
        // Said in the user's words, naming the file, not as the program's
        // internal location and error number.
        EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(target))) << shown()[0].text.toStdString();
        EXPECT_FALSE(shown()[0].text.contains(QStringLiteral("Error in"))) << shown()[0].text.toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".seed-*")}, QDir::Files | QDir::Hidden).size(), 0)
            << c.name;
    }
}

TEST(SeedScript, SplitsAtSemicolonsOutsideQuotesAndComments)
{
    struct Case {
        const char* script;
        QStringList statements;
    };
    const Case cases[] = {
        {"CREATE TABLE a (x);CREATE TABLE b (y)", {"CREATE TABLE a (x)", "CREATE TABLE b (y)"}},
        {"INSERT INTO t VALUES ('a;b', 'it''s; fine');", {"INSERT INTO t VALUES ('a;b', 'it''s; fine')"}},
        {"CREATE TABLE \"se;mi\" ([a;b] TEXT);", {"CREATE TABLE \"se;mi\" ([a;b] TEXT)"}},
        {"-- a; comment\nSELECT 1; /* b; c */ SELECT 2;", {"SELECT 1", "SELECT 2"}},
        {" ; ;\n", {}},
        {"SELECT 1 -- to the end", {"SELECT 1"}},
        {"SELECT 'a''' ; SELECT /* open", {"SELECT 'a'''", "SELECT"}},
        {"SELECT [a]]b]; SELECT \"x\"\"y\"", {"SELECT [a]]b]", "SELECT \"x\"\"y\""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(modSeedDatabase::splitStatements(QString::fromUtf8(c.script)), c.statements) << c.script;
}

namespace {

// Every schema item and every row of a SQLite file, each value as SQLite
// quotes it (a NULL, a number and a text of the same digits differ).
QStringList contentOf(QSqlDatabase& db)
{
    QStringList out;
    QSqlQuery q(db);
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name")));
    QStringList tables;
    while (q.next()) {
        out << QStringLiteral("%1 %2 on %3: %4").arg(q.value(0).toString(), q.value(1).toString(),
                                                      q.value(2).toString(), q.value(3).toString());
        if (q.value(0).toString() == QLatin1String("table") && !q.value(1).toString().startsWith(QLatin1String("sqlite_")))
            tables << q.value(1).toString();
    }
    for (const QString& table : tables) {
        QStringList quoted;
        QSqlQuery columns(db);
        EXPECT_TRUE(columns.exec(QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table)));
        while (columns.next())
            quoted << QStringLiteral("quote(\"%1\")").arg(columns.value(0).toString());
        QSqlQuery rows(db);
        EXPECT_TRUE(rows.exec(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY rowid")
                                  .arg(quoted.join(QStringLiteral(" || ',' || ")), table)))
            << table.toStdString();
        while (rows.next())
            out << table + QStringLiteral(": ") + rows.value(0).toString();
    }
    return out;
}

QStringList contentOfFile(const QString& path)
{
    const QString name = QStringLiteral("seedContent");
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open()) << path.toStdString();
        out = contentOf(db);
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

// What the statements make, run one by one through the driver in one
// transaction on a new file at path.
QStringList contentMadeOneByOne(const QStringList& statements, const QString& path)
{
    const QString name = QStringLiteral("seedReference");
    QStringList made;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        EXPECT_TRUE(db.open());
        EXPECT_TRUE(db.transaction());
        QSqlQuery q(db);
        for (const QString& statement : statements)
            EXPECT_TRUE(q.exec(statement)) << statement.left(200).toStdString();
        EXPECT_TRUE(db.commit());
        made = contentOf(db);
    }
    QSqlDatabase::removeDatabase(name);
    return made;
}

} // namespace

// The seeds are run by the engine statement after statement; what they make
// is what their statements, split here and run one by one through the
// driver, make.
TEST_F(AppDataFiles, EachSeedMakesWhatItsStatementsMakeOneByOne)
{
    QTemporaryDir dir;
    for (const char* seedName : {"tarvelLabelTemplates.sql", "tarvelLocalApplicationData.sql", "tarvelCompany.sql"}) {
        const QString seed = paths::getSeedSqlPath(QString::fromLatin1(seedName));
        QFile file(seed);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << seedName;
        const QStringList statements = modSeedDatabase::splitStatements(QString::fromUtf8(file.readAll()));
        ASSERT_FALSE(statements.isEmpty()) << seedName;

        const QString made = dir.filePath(QString::fromLatin1(seedName) + QStringLiteral(".made"));
        ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(made, seed)) << seedName;
        EXPECT_TRUE(shown().empty()) << seedName;

        const QStringList expected = contentMadeOneByOne(
            statements, dir.filePath(QString::fromLatin1(seedName) + QStringLiteral(".reference")));
        EXPECT_GT(expected.size(), statements.size() / 2) << seedName;
        EXPECT_EQ(contentOfFile(made), expected) << seedName;
    }
}

TEST_F(AppDataFiles, AFailingSeedStatementIsNamedAndRollsEverythingBack)
{
    QTemporaryDir dir;
    const QString seed = dir.filePath(QStringLiteral("late.sql"));
    {
        QFile f(seed);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The failure comes after statements that worked, with a semicolon
        // inside a text and a comment before it.
        f.write("CREATE TABLE a (x TEXT);\nINSERT INTO a VALUES ('one; two');\n-- then\n"
                "INSERT INTO a VALUES ('three');\nINSERT INTO missing VALUES (1);\n");
    }
    const QString target = dir.filePath(QStringLiteral("late.kvn"));
    EXPECT_FALSE(modSeedDatabase::createDatabaseFromSeed(target, seed));
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("missing"))) << shown()[0].text.toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral(".seed-*")}, QDir::Files | QDir::Hidden).size(), 0);
}

#ifdef QUILLORY_BUILT_LABEL_SEED
// The catalogue the build made from the label seed holds what the seed's
// statements make, run one by one.
TEST_F(AppDataFiles, TheBuiltCatalogueHoldsWhatItsSeedMakes)
{
    const QString seed = QStringLiteral(QUILLORY_BUILT_LABEL_SEED);
    QFile file(seed);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList statements = modSeedDatabase::splitStatements(QString::fromUtf8(file.readAll()));
    QTemporaryDir dir;
    const QStringList expected = contentMadeOneByOne(statements, dir.filePath(QStringLiteral("reference.dat")));
    EXPECT_GT(expected.size(), 5000);
    EXPECT_EQ(contentOfFile(seed + QStringLiteral(".db")), expected);
    // And a catalogue made from that seed is that file.
    const QString made = dir.filePath(QStringLiteral("made.dat"));
    ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(made, seed));
    EXPECT_EQ(contentOfFile(made), expected);
}
#endif

#ifdef QUILLORY_MADE_SEED_FOLDER
// The company and settings databases the build made from the shipped seeds
// hold what the seeds' statements make, run one by one, and a file made
// from those seeds is a copy of them.
TEST_F(AppDataFiles, TheBuiltCompanyAndSettingsDatabasesHoldWhatTheirSeedsMake)
{
    QTemporaryDir dir;
    for (const char* seedName : {"tarvelCompany.sql", "tarvelLocalApplicationData.sql"}) {
        SCOPED_TRACE(seedName);
        const QString seed = paths::getSeedSqlPath(QString::fromLatin1(seedName));
        const QString built = QStringLiteral(QUILLORY_MADE_SEED_FOLDER "/") + QString::fromLatin1(seedName)
            + QStringLiteral(".db");
        QFile file(seed);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QStringList statements = modSeedDatabase::splitStatements(QString::fromUtf8(file.readAll()));
        const QStringList expected = contentMadeOneByOne(
            statements, dir.filePath(QString::fromLatin1(seedName) + QStringLiteral(".reference")));
        EXPECT_GT(expected.size(), statements.size() / 2);
        EXPECT_EQ(contentOfFile(built), expected);
        const QString made = dir.filePath(QString::fromLatin1(seedName) + QStringLiteral(".made"));
        ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(made, seed));
        QFile madeFile(made), builtFile(built);
        ASSERT_TRUE(madeFile.open(QIODevice::ReadOnly) && builtFile.open(QIODevice::ReadOnly));
        EXPECT_TRUE(madeFile.readAll() == builtFile.readAll()) << "the made file is not the build's copy";
    }
    EXPECT_TRUE(shown().empty());
}
#endif

// A database made from the seed beside it is copied only for the seed it
// was made from: a changed seed is run.
TEST_F(AppDataFiles, AMadeDatabaseIsCopiedOnlyForItsOwnSeed)
{
    QTemporaryDir dir;
    const QString seed = dir.filePath(QStringLiteral("small.sql"));
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    };
    const QByteArray text = "CREATE TABLE a (x INTEGER);\nINSERT INTO a VALUES (1);\n";
    write(seed, text);
    // Made from the seed, it holds another table: which one the new file
    // holds tells whether it was copied.
    {
        const QString name = QStringLiteral("madeBeside");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(seed + QStringLiteral(".db"));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE copied (y TEXT)")));
        }
        QSqlDatabase::removeDatabase(name);
    }
    const QByteArray digest = QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
    write(seed + QStringLiteral(".db.md5"), digest + "\n");
    const auto tablesOf = [](const QString& path) {
        QStringList tables;
        for (const QString& line : contentOfFile(path))
            if (line.startsWith(QLatin1String("table ")))
                tables << line.section(u' ', 1, 1);
        return tables;
    };
    const QString copied = dir.filePath(QStringLiteral("copied.kvn"));
    ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(copied, seed));
    EXPECT_EQ(tablesOf(copied), QStringList{QStringLiteral("copied")});

    write(seed, text + "INSERT INTO a VALUES (2);\n");
    const QString run = dir.filePath(QStringLiteral("run.kvn"));
    ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(run, seed));
    EXPECT_EQ(tablesOf(run), QStringList{QStringLiteral("a")});
    // Nor is one whose digest file is missing.
    write(seed, text);
    QFile::remove(seed + QStringLiteral(".db.md5"));
    const QString unstamped = dir.filePath(QStringLiteral("unstamped.kvn"));
    ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(unstamped, seed));
    EXPECT_EQ(tablesOf(unstamped), QStringList{QStringLiteral("a")});

    // The seed file's size and last change on the digest file's second
    // line stand for its bytes: the file found so is copied without its
    // digest (a wrong one here), a file changed since is taken by its digest.
    const auto stampLine = [&seed] {
        struct stat st {};
        EXPECT_EQ(::stat(QFile::encodeName(seed).constData(), &st), 0);
        return QByteArray::number(qint64(st.st_size)) + ' '
               + QByteArray::number(qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
    };
    const QByteArray otherDigest(32, 'f');
    write(seed + QStringLiteral(".db.md5"), otherDigest + "\n" + stampLine() + "\n");
    const QString byStamp = dir.filePath(QStringLiteral("byStamp.kvn"));
    ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(byStamp, seed));
    EXPECT_EQ(tablesOf(byStamp), QStringList{QStringLiteral("copied")});
    // Changed to bytes of the same length a second later: another stamp.
    const QByteArray stamp = stampLine();
    {
        QByteArray changed = text;
        changed.replace("(1)", "(7)");
        write(seed, changed);
        QFile f(seed);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(QFileInfo(seed).lastModified().addSecs(1), QFileDevice::FileModificationTime));
    }
    ASSERT_NE(stampLine(), stamp);
    write(seed + QStringLiteral(".db.md5"), otherDigest + "\n" + stamp + "\n");
    const QString restamped = dir.filePath(QStringLiteral("restamped.kvn"));
    ASSERT_TRUE(modSeedDatabase::createDatabaseFromSeed(restamped, seed));
    EXPECT_EQ(tablesOf(restamped), QStringList{QStringLiteral("a")});
    EXPECT_TRUE(shown().empty());
}
