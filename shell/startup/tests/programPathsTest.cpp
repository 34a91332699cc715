#include "core/files/modFilePathsCommon.h"
#include "testsupport/fakeShellServices.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductBuildHalvern.h"
#include "shell/startup/modProductBuildTessary.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace paths = modFilePathsCommon;

namespace {

class ProgramPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = qgetenv("QUILLORY_RESOURCES");
        qputenv("QUILLORY_RESOURCES", m_resources.path().toUtf8());
    }
    void TearDown() override
    {
        qputenv("QUILLORY_RESOURCES", m_saved);
        if (m_saved.isEmpty())
            qunsetenv("QUILLORY_RESOURCES");
        testfakes::shellHost().language = 0;
        modProductBuildCommon::resetBuild();
    }
    QString resources() const { return m_resources.path(); }

private:
    QByteArray m_saved;
    QTemporaryDir m_resources;
};

} // namespace

TEST_F(ProgramPaths, SupportFilesFollowTheLocationLanguageWhenItsFolderExists)
{
    QDir().mkpath(resources() + QStringLiteral("/Support Files/French"));
    modProductBuildHalvern::registerBuild();
    struct Case {
        int32_t language;
        const char* folder;
    };
    const Case cases[] = {{1, "French"}, {2, "English"}, {0, "English"}, {9, "English"}};
    for (const Case& c : cases) {
        testfakes::shellHost().language = c.language;
        const QString folder = resources() + QStringLiteral("/Support Files/") + QString::fromLatin1(c.folder);
        EXPECT_EQ(paths::getSupportFilesFolder(), folder) << c.language;
        EXPECT_EQ(paths::getTooltipsFilePath(), folder + QStringLiteral("/HalvernTooltips.txt"));
    }
    modProductBuildTessary::registerBuild();
    EXPECT_TRUE(paths::getTooltipsFilePath().endsWith(QStringLiteral("/English/TessaryTooltips.txt")));
    EXPECT_EQ(paths::getSampleDesignsFolder(), resources() + QStringLiteral("/Sample Designs/Sample ID Cards"));
    EXPECT_EQ(paths::getSampleDesignsFolder(1), resources() + QStringLiteral("/Sample Designs/Sample Labels"));
}

TEST_F(ProgramPaths, ResourcesComeFromTheEnvironmentElseTheSourceTree)
{
    EXPECT_EQ(paths::getResourcesFolder(), QDir::cleanPath(resources()));
    EXPECT_EQ(paths::getSeedSqlPath(QStringLiteral("x.sql")), QDir::cleanPath(resources()) + QStringLiteral("/sql/x.sql"));
    qunsetenv("QUILLORY_RESOURCES");
    // This build runs from the source tree, whose seed scripts it finds.
    EXPECT_TRUE(QFileInfo(paths::getSeedSqlPath(QStringLiteral("tarvelCompany.sql"))).isFile())
        << paths::getResourcesFolder().toStdString();
}
