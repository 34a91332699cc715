// Tessary's command line: design files to open, the interface and design
// mode options, and anything else reported instead of passing silently.
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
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
        frmMain::setCommandLineDocuments({});
        modMainCommon::shutdown(QString());
        modMainCommon::setBuildHooks({});
        modProductBuildCommon::resetBuild();
        FreshAppData::TearDown();
    }
};

TEST_F(TessaryCommandLine, OptionsDocumentsAndStrayArguments)
{
    struct Case {
        const char* name;
        QStringList arguments;
        int32_t appInterface;
        int32_t designMode;
        QStringList documents;
        QStringList reported;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 0, {}, {}},
        {"two designs in order", {QStringLiteral("/a/b c.kvq"), QStringLiteral("second.KVQ")}, 0, 0,
         {QStringLiteral("/a/b c.kvq"), QStringLiteral("second.KVQ")}, {}},
        {"headless checks", {QStringLiteral("--check"), QStringLiteral("--check-window")}, 0, 0, {}, {}},
        {"operator", {QStringLiteral("/operator")}, 1, 0, {}, {}},
        {"edit only", {QStringLiteral("/EditOnly"), QStringLiteral("badge.kvq")}, 0, 1, {QStringLiteral("badge.kvq")}, {}},
        {"equipment label", {QStringLiteral("--equipmentlabel")}, 0, 3, {}, {}},
        {"unknown option", {QStringLiteral("/verbose"), QStringLiteral("card.kvq")}, 0, 0, {QStringLiteral("card.kvq")},
         {QStringLiteral("/verbose")}},
        {"stray value", {QStringLiteral("notes.txt")}, 0, 0, {}, {QStringLiteral("notes.txt")}},
        {"start-up option without its file", {QStringLiteral("--startup")}, 0, 0, {}, {QStringLiteral("--startup")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto record = modApp::getAppStartup();
        ASSERT_TRUE(record);
        record->setAppInterface(0);
        record->setAppDesignMode(0);
        modMessageBox::recorder().clear();
        modMainTessarySuite::processCommandLine(c.arguments);
        EXPECT_EQ(record->getAppInterface(), c.appInterface);
        EXPECT_EQ(record->getAppDesignMode(), c.designMode);
        EXPECT_EQ(frmMain::commandLineDocuments(), c.documents);
        ASSERT_EQ(shown().size(), static_cast<size_t>(c.reported.size()));
        for (qsizetype i = 0; i < c.reported.size(); ++i)
            EXPECT_TRUE(shown()[static_cast<size_t>(i)].text.contains(c.reported[i])) << shown()[0].text.toStdString();
    }
}

TEST_F(TessaryCommandLine, AnUnreadableStartupFileIsReported)
{
    modMessageBox::recorder().clear();
    modMainTessarySuite::processCommandLine({QStringLiteral("--startup"), appData() + QStringLiteral("/missing.rec")});
    EXPECT_FALSE(shown().empty());
}

} // namespace
