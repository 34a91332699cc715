// Tessary's command line: design files to open, the interface and design
// mode options, the start-up record, and anything else passing silently.
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "app/tests/programRun.h"
#include "designer/main/frmMain.h"
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"

namespace {

class TessaryCommandLine : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modMainTessarySuite::registerProgram();
        ASSERT_TRUE(modMainCommon::initApplication());
    }
    void TearDown() override
    {
        programRun::end(programRun::CommandLine);
        FreshAppData::TearDown();
    }
};

// Each argument as the shell hands it over: options by "/" or "--" in any
// case, each taking the value after it; designs listed in order; unknown
// options and stray words pass silently.
TEST_F(TessaryCommandLine, OptionsDocumentsAndStrayArgumentsPassSilently)
{
    const QString record3 = QStringLiteral("<AppStartup><AppDesignMode>3</AppDesignMode></AppStartup>");
    const QString operatorRecord = QStringLiteral(
        "<AppStartup><UserName>ann</UserName><AppInterface>1</AppInterface><AppDesignMode>1</AppDesignMode></AppStartup>");
    struct Case {
        const char* name;
        QStringList arguments;
        int32_t appInterface;
        int32_t designMode;
        QStringList documents;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0, {}},
        {"two designs in order", {QStringLiteral("/a/b c.kvq"), QStringLiteral("second.KVQ")}, 0, 0,
         {QStringLiteral("/a/b c.kvq"), QStringLiteral("second.KVQ")}},
        {"headless checks", {QStringLiteral("--check"), QStringLiteral("--check-window")}, 0, 0, {}},
        {"operator in capitals", {QStringLiteral("/OPERATOR")}, 1, 0, {}},
        {"two options", {QStringLiteral("/operator"), QStringLiteral("/editonly")}, 1, 1, {}},
        {"edit only and a design", {QStringLiteral("/EditOnly"), QStringLiteral("badge.KVQ")}, 0, 1,
         {QStringLiteral("badge.KVQ")}},
        {"equipment label last", {QStringLiteral("--equipmentlabel")}, 0, 3, {}},
        {"unknown option and its word", {QStringLiteral("/foo"), QStringLiteral("bar"), QStringLiteral("/operator")}, 1,
         0, {}},
        {"stray words", {QStringLiteral("notes.txt"), QStringLiteral("a.kv"), QStringLiteral("kvq")}, 0, 0, {}},
        {"a path is no option", {QStringLiteral("/tmp/notes"), QStringLiteral("/operator")}, 1, 0, {}},
        {"a slash alone", {QStringLiteral("/equipmentlabel"), QStringLiteral("/"), QStringLiteral("x")}, 0, 3, {}},
        {"the record and a design", {QStringLiteral("/startup"), record3, QStringLiteral("/tmp/edit.kvq")}, 0, 3,
         {QStringLiteral("/tmp/edit.kvq")}},
        {"an option before the record is overridden",
         {QStringLiteral("/equipmentlabel"), QStringLiteral("/startup"), QStringLiteral("<AppStartup></AppStartup>")},
         0, 0, {}},
        {"an option after it wins", {QStringLiteral("/startup"), record3, QStringLiteral("/editonly")}, 0, 1, {}},
        {"the record chooses the interface", {QStringLiteral("--startup"), operatorRecord}, 1, 1, {}},
        {"start-up without its value", {QStringLiteral("/editonly"), QStringLiteral("/startup")}, 0, 0, {}},
        {"an empty value ends it", {QStringLiteral("/startup"), QString(), QStringLiteral("late.kvq")}, 0, 0, {}},
        {"a design is no value", {QStringLiteral("/startup"), QStringLiteral("x.kvq")}, 0, 0, {QStringLiteral("x.kvq")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = modApp::getAppStartup();
        ASSERT_TRUE(record);
        record->setAppInterface(1);
        record->setAppDesignMode(1);
        record->setUserName(QStringLiteral("before"));
        const bool readsRecord = c.arguments.contains(QStringLiteral("/startup"), Qt::CaseInsensitive)
            || c.arguments.contains(QStringLiteral("--startup"));
        if (!readsRecord) {
            record->setAppInterface(0);
            record->setAppDesignMode(0);
        }
        modMessageBox::recorder().clear();
        modMainTessarySuite::processCommandLine(c.arguments);
        EXPECT_EQ(record->getAppInterface(), c.appInterface);
        EXPECT_EQ(record->getAppDesignMode(), c.designMode);
        EXPECT_EQ(frmMain::commandLineDocuments(), c.documents);
        if (readsRecord)
            EXPECT_EQ(record->getUserName(), c.arguments.contains(operatorRecord) ? QStringLiteral("ann") : QString());
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    }
}

// A record written on the command line, which every user of the machine
// can read, logs nobody in by itself: its password and log-in proof are
// dropped. A start-up file that is not there sets the record's fields to
// their defaults and is not told.
TEST_F(TessaryCommandLine, ARecordOnTheCommandLineCarriesNoProofAndAMissingFileIsNoRecord)
{
    auto record = modApp::getAppStartup();
    ASSERT_TRUE(record);
    modMessageBox::recorder().clear();
    modMainTessarySuite::processCommandLine(
        {QStringLiteral("/startup"),
         QStringLiteral("<AppStartup><AutoLogin>True</AutoLogin><UserName>ann</UserName><Password>secret</Password>"
                        "<LoginToken>abc</LoginToken></AppStartup>")});
    EXPECT_TRUE(record->getAutoLogin());
    EXPECT_EQ(record->getUserName(), QStringLiteral("ann"));
    EXPECT_TRUE(record->getPassword().isEmpty());
    EXPECT_TRUE(record->getLoginToken().isEmpty());

    record->setAppDesignMode(3);
    modMainTessarySuite::processCommandLine({QStringLiteral("--startup"), appData() + QStringLiteral("/missing.rec")});
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(record->getAppDesignMode(), 0);
    EXPECT_FALSE(record->getAutoLogin());
    EXPECT_TRUE(record->getUserName().isEmpty());
}

} // namespace
