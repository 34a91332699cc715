#include "core/files/modFilePathsCommon.h"
#include "testsupport/fakeShellServices.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "core/taggedtext/modClasses.h"
#include "shell/databases/clsAppDatabases.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/infCompanyFileChooser.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/modServices.h"
#include "shell/tests/shellTestSupport.h"

#include <QFile>

namespace paths = modFilePathsCommon;

namespace {

class CountingDatabase : public infProgramDatabase {
public:
    QString className() const override { return QStringLiteral("CountingDatabase"); }
    bool loadDB() override { ++loads; return false; }
    void makeFile() override { ++made; }
    void assignObject(const infProgramDatabase*) override {}
    int loads = 0;
    int made = 0;
};

class ProgramDatabases : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        testfakes::shellHost().store = [this] { return dbs->getRegistryDB(); };
    }
    void TearDown() override
    {
        testfakes::shellHost().store = nullptr;
        modClasses::unregisterClass(QStringLiteral("clsUccAIDB"));
        FreshAppData::TearDown();
    }

    // Stores a company path in the settings before the databases load.
    void storeCompanyPath(const QString& path)
    {
        clsRegistryDB settings;
        ASSERT_TRUE(settings.loadDB());
        ASSERT_TRUE(settings.getDBIApp()->writeAdminDBPath(path));
    }

    std::shared_ptr<clsAppDatabases> dbs = std::make_shared<clsAppDatabases>();
};

} // namespace

TEST_F(ProgramDatabases, AFreshInstallationOpensTheSampleCompany)
{
    auto barcode = std::make_shared<CountingDatabase>();
    modClasses::registerClass(QStringLiteral("clsUccAIDB"), [barcode] { return KvqObjectPtr(barcode); });
    dbs = std::make_shared<clsAppDatabases>();

    ASSERT_TRUE(dbs->loadDBs());
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(dbs->getRegistryDB()->isLinked());
    EXPECT_TRUE(dbs->getAdminDB()->isLinked());
    EXPECT_EQ(dbs->getAdminDB()->getZDOSession()->filePath(), paths::getSampleCompanyFilePath());
    // A first run makes the barcode table's file at start-up (it is
    // missing), once, and opens the table at its first use, as every later
    // run does; one that fails to open stops nothing.
    EXPECT_EQ(barcode->made, 1);
    EXPECT_EQ(barcode->loads, 0);
    EXPECT_EQ(dbs->getBarcodeDB(), barcode);
    EXPECT_EQ(dbs->getBarcodeDB(), barcode);
    EXPECT_EQ(barcode->loads, 1);
    EXPECT_EQ(dbs->getLabelsDB(), nullptr);

    auto acc = dbs->getAdminDB()->getDBIAcc();
    EXPECT_EQ(acc->getActiveAdminDB(), dbs->getAdminDB().get());
    dbs.reset();
    EXPECT_EQ(acc->getActiveAdminDB(), nullptr);

    // Once its file exists, the table waits for its first use.
    QFile file(modFilePathsCommon::getBarcodeTablesDBPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    dbs = std::make_shared<clsAppDatabases>();
    ASSERT_TRUE(dbs->loadDBs());
    EXPECT_EQ(barcode->loads, 1);
    EXPECT_EQ(dbs->getBarcodeDB(), barcode);
    EXPECT_EQ(dbs->getBarcodeDB(), barcode);
    EXPECT_EQ(barcode->loads, 2);
    EXPECT_EQ(barcode->made, 1);
}

TEST_F(ProgramDatabases, AnInvalidCompanyFileIsQuestionedUntilCancelled)
{
    struct Case {
        const char* name;
        const char* content; // nullptr: a company file lacking resCardSource
    };
    const Case cases[] = {
        {"missing.kvn", ""},
        {"text.kvn", "not a database"},
        {"partial.kvn", nullptr},
    };
    for (const Case& c : cases) {
        const QString path = appData() + QLatin1Char('/') + QString::fromLatin1(c.name);
        if (!c.content) {
            ASSERT_TRUE(modAppDataFiles::createCompanyFile(path));
            ado::Connection conn;
            ASSERT_TRUE(conn.open(QStringLiteral("Data Source=") + path));
            ado::Command drop(std::shared_ptr<ado::Connection>(&conn, [](ado::Connection*) {}),
                              QStringLiteral("DROP TABLE resCardSource"));
            ASSERT_TRUE(drop.execute());
        } else if (*c.content) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        storeCompanyPath(path);
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::Cancel);

        dbs = std::make_shared<clsAppDatabases>();
        EXPECT_FALSE(dbs->loadDBs()) << c.name;
        ASSERT_EQ(shown().size(), 1u) << c.name;
        EXPECT_EQ(shown()[0].text, path + QStringLiteral(" is not a valid Company file."));
        EXPECT_EQ(shown()[0].title, QStringLiteral("Invalid Company File"));
        // The failed session stays held until it is unloaded.
        EXPECT_TRUE(dbs->getAdminDB()->isLoaded()) << c.name;
        dbs->getAdminDB()->unloadDB();
        EXPECT_FALSE(dbs->getAdminDB()->isLoaded());
        EXPECT_EQ(dbs->getAdminDB()->getZDOSession(), nullptr);
    }
}

// Picks from a script of answers; an empty one is a cancelled dialog.
class ScriptedChooser : public infCompanyFileChooser {
public:
    explicit ScriptedChooser(QStringList answers) : m_answers(std::move(answers)) {}
    QString chooseCompanyFile(const QString& startPath) override
    {
        starts << startPath;
        return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
    }
    QStringList starts;

private:
    QStringList m_answers;
};

TEST_F(ProgramDatabases, OkLetsTheUserPickAnotherCompanyStoredOnlyOnceItOpens)
{
    const QString gone = appData() + QStringLiteral("/gone.kvn");
    const QString notACompany = appData() + QStringLiteral("/text.kvn");
    {
        QFile f(notACompany);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a database");
    }
    storeCompanyPath(gone);
    // Cancelled, then a file that is no company, then the sample company:
    // the question comes back after each failed pick.
    auto chooser = std::make_shared<ScriptedChooser>(
        QStringList{QString(), notACompany, paths::getSampleCompanyFilePath()});
    modServices::Service<infCompanyFileChooser>::install(chooser);
    for (int i = 0; i < 3; ++i)
        modMessageBox::recorder().queueReply(mb::OK);

    const bool loaded = dbs->loadDBs();
    modServices::Service<infCompanyFileChooser>::uninstall();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(chooser->starts, (QStringList{gone, gone, gone}));
    ASSERT_EQ(shown().size(), 3u);
    for (const auto& box : shown())
        EXPECT_EQ(box.text, gone + QStringLiteral(" is not a valid Company file."));
    EXPECT_EQ(paths::getAdminDBPath(), paths::getSampleCompanyFilePath());
}

TEST_F(ProgramDatabases, APathIntoAMovedSampleFolderIsRepairedWithoutAMessage)
{
    struct Case {
        const char* name;
        QString stored;
        bool repaired;
    };
    const Case cases[] = {
        {"moved sample folder", QStringLiteral("/old/install/Sample Companies/Sample Company.kvn"), true},
        {"moved, other letter case", QStringLiteral("C:\\Old\\SAMPLE COMPANIES\\Sample Company.kvn"), true},
        {"no such sample", QStringLiteral("/old/install/Sample Companies/Other.kvn"), false},
        {"not a sample folder", QStringLiteral("/old/install/Companies/Sample Company.kvn"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        storeCompanyPath(c.stored);
        modMessageBox::recorder().queueReply(mb::Cancel);
        dbs = std::make_shared<clsAppDatabases>();
        EXPECT_EQ(dbs->loadDBs(), c.repaired);
        if (c.repaired) {
            EXPECT_TRUE(shown().empty());
            EXPECT_EQ(paths::getAdminDBPath(), paths::getSampleCompanyFilePath());
        } else {
            EXPECT_EQ(shown().size(), 1u);
        }
    }
}

TEST_F(ProgramDatabases, SettersCopyIntoTheHeldPartsAndGettersShareThem)
{
    ASSERT_TRUE(dbs->loadDBs());
    const auto heldRegistry = dbs->getRegistryDB();
    const auto heldAdmin = dbs->getAdminDB();

    std::shared_ptr<clsRegistryDB> none;
    dbs->setRegistryDB(none); // a fresh store is put into the argument...
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(dbs->getRegistryDB(), heldRegistry); // ...and copied into the held one
    EXPECT_EQ(heldRegistry->getZDOSession(), none->getZDOSession());

    // A copy of the whole holder shares the company file's session.
    clsAppDatabases other;
    other.assignObject(dbs.get());
    EXPECT_EQ(other.getAdminDB()->getZDOSession(), heldAdmin->getZDOSession());
    EXPECT_TRUE(other.getAdminDB()->isLinked());
}
