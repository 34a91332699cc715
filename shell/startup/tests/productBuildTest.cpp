/*
 * Checks what each program's registration makes the build, label and texts modules answer, and how
 * those answers change with the start-up record. The record and the registered build are state
 * shared across the process, so the fixture installs a record before each test and clears both
 * afterwards. Tests change the record in place and ask again.
 */
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductBuildHalvern.h"
#include "shell/startup/modProductBuildTessary.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/modTextsHost.h"
#include "texts/modTextsProduct.h"
#include "shell/startup/modShellServices.h"
#include "testsupport/fakeTextsServices.h"

#include <gtest/gtest.h>

namespace build = modProductBuildCommon;

namespace {

class ProductBuild : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The build module is given this same object, so later changes a test makes to startup
        // show in its answers without registering again.
        build::useStartupRecord(startup);
        // The texts layer learns the build through the shell's identity service.
        modServices::Service<infProgramIdentity>::install(std::make_shared<clsBuildProgramIdentity>());
    }
    void TearDown() override
    {
        build::useStartupRecord(nullptr);
        build::resetBuild();
        // Puts the fake services back in place of the identity service installed in SetUp, so
        // later tests do not get answers from the real one.
        testfakes::installTextsFakes();
    }
    std::shared_ptr<clsAppStartup> startup = std::make_shared<clsAppStartup>();
};

} // namespace

TEST_F(ProductBuild, EachProgramRegistersItsKindNamesAndAddresses)
{
    struct Case {
        void (*registerBuild)();
        int32_t kind;
        bool idCard, visitor;
        const char* name;
        const char* versionFile;
        bool operatorWithInterface1;
    };
    // The cases run without a reset in between, so the second registration must replace everything
    // the first one set.
    const Case cases[] = {
        {modProductBuildHalvern::registerBuild, 2, false, true, "Halvern",
         "https://www.tarvel.example/download/halvern_version.txt", false},
        {modProductBuildTessary::registerBuild, 0, true, false, "Tessary",
         "https://www.tarvel.example/download/tessary_version.txt", true},
    };
    for (const Case& c : cases) {
        c.registerBuild();
        EXPECT_EQ(build::getBuildKind(), c.kind) << c.name;
        EXPECT_EQ(build::isIDCardBuild(), c.idCard) << c.name;
        EXPECT_EQ(build::isVisitorBuild(), c.visitor) << c.name;
        EXPECT_FALSE(build::isLabelBuild()) << c.name;
        EXPECT_EQ(modProductLabelCommon::getProgramName(), QString::fromLatin1(c.name));
        EXPECT_EQ(modProductLabelCommon::getProgramBaseName(), QString::fromLatin1(c.name));
        EXPECT_EQ(modTextsHost::programName(), QString::fromLatin1(c.name));
        EXPECT_EQ(modTextsProduct::buildKind(), c.kind) << c.name;
        // The card program's name is the same under both builds, unlike the program's own name
        // checked above.
        EXPECT_EQ(modTextsProduct::cardProgramName(), QStringLiteral("Tessary"));
        EXPECT_EQ(modProductLabelCommon::getVersionFileAddress(), QString::fromLatin1(c.versionFile));
        EXPECT_EQ(build::getVersionText(), QStringLiteral("3.1.0"));
        EXPECT_EQ(build::getDocumentFormatVersion(), 3);

        // Set back to 0 on each round, because the round before leaves the shared record at 1.
        startup->setAppInterface(0);
        EXPECT_FALSE(build::isOperatorInterface()) << c.name;
        startup->setAppInterface(1);
        // The answer depends on build and record together: with interface 1 Tessary is an operator
        // interface and Halvern is not.
        EXPECT_EQ(build::isOperatorInterface(), c.operatorWithInterface1) << c.name;
        EXPECT_EQ(modTextsHost::isOperatorInterface(), c.operatorWithInterface1) << c.name;
    }
}

TEST_F(ProductBuild, TemplateGroupsFollowTheDesignMode)
{
    struct Case {
        void (*registerBuild)();
        int32_t designMode;
        const char* group;
        const char* category;
    };
    // Design mode 3 turns Tessary's group from ID Cards to Labels, while Halvern stays with ID
    // Cards under the same mode.
    const Case cases[] = {
        {modProductBuildTessary::registerBuild, 0, "ID Cards", "Custom Badges"},
        {modProductBuildTessary::registerBuild, 3, "Labels", "Custom Labels"},
        {modProductBuildHalvern::registerBuild, 3, "ID Cards", "Custom Badges"},
    };
    for (const Case& c : cases) {
        c.registerBuild();
        startup->setAppDesignMode(c.designMode);
        EXPECT_EQ(build::getDefaultDocumentGroup(), QString::fromLatin1(c.group));
        EXPECT_EQ(build::getCustomTemplateCategory(), QString::fromLatin1(c.category));
    }
}

TEST_F(ProductBuild, NothingRegisteredAnswersNoKind)
{
    // Takes away the record SetUp installed, so the questions below are asked with neither a
    // record nor a build registered by this test.
    build::useStartupRecord(nullptr);
    EXPECT_FALSE(build::isIDCardBuild() || build::isVisitorBuild() || build::isLabelBuild());
    EXPECT_FALSE(build::isOperatorInterface());
    // Four line breaks mean the contact text splits into five parts even when no program is
    // registered.
    EXPECT_EQ(modProductLabelCommon::getMakerContactText().count(QStringLiteral("\r\n")), 4);
    EXPECT_TRUE(modProductLabelCommon::getSplashScreenImage().isNull());
}
