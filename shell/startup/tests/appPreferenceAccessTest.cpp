// What the start-up object hands out of its preference holder: the stored
// holder's own records as their types, and nothing typed (but the records
// still held) while a stand-in holder holds them.
#include "shell/databases/clsAdminDBIPrd.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/clsApp.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductBuildTessary.h"
#include "shell/tests/shellTestSupport.h"
#include "testsupport/fakeShellServices.h"
#include "testsupport/fakeTextsServices.h"

namespace {

class AppPreferenceAccess : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modProductBuildTessary::registerBuild();
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    }
    void TearDown() override
    {
        modApp::terminateApp(false);
        // The application registered the program's texts; later tests expect none.
        testfakes::installShellFakes();
        clsApp::setPrdsFactory(nullptr);
        modProductBuildCommon::resetBuild();
        testfakes::installTextsFakes();
        FreshAppData::TearDown();
    }
};

} // namespace

TEST_F(AppPreferenceAccess, TheStoredHoldersRecordsAreHandedOutAsTheirTypes)
{
    ASSERT_TRUE(modApp::initApp());
    const auto stored = modApp::getStoredPrds();
    ASSERT_TRUE(stored);
    EXPECT_EQ(static_cast<infAppPrds*>(stored.get()), modApp::getAppPrds().get());
    ASSERT_TRUE(modApp::getPrdUser());
    EXPECT_EQ(modApp::getPrdGlobal(), stored->getAdminPrdGlobal());
    EXPECT_EQ(modApp::getPrdLocal(), stored->getAdminPrdLocal());
    EXPECT_EQ(modApp::getPrdUser(), stored->getAdminPrdUser());
    EXPECT_EQ(modApp::getPrdGlobalEditing().get(), static_cast<infGlobalPreferenceEditing*>(modApp::getPrdGlobal().get()));
    EXPECT_EQ(modApp::getPrdLocalEditing().get(), static_cast<infLocalPreferenceEditing*>(modApp::getPrdLocal().get()));
    EXPECT_EQ(modApp::getPrdUserEditing().get(), static_cast<infUserPreferenceEditing*>(modApp::getPrdUser().get()));
    EXPECT_EQ(modApp::getDBIPrd(), modApp::getAdminDB()->getDBIPrd());
    ASSERT_TRUE(modApp::getDBIPrd());

    // A reset through the handed-out resets puts new records in place, and
    // the accessors hand out the new ones.
    const auto before = modApp::getPrdUser();
    const auto resets = modApp::getPrdResets();
    ASSERT_TRUE(resets);
    resets->resetPrdUser();
    ASSERT_TRUE(modApp::getPrdUser());
    EXPECT_NE(modApp::getPrdUser(), before);
    EXPECT_EQ(modApp::getPrdUser(), stored->getAdminPrdUser());
}

TEST_F(AppPreferenceAccess, AStandInHoldersRecordsAreHeldButNotHandedOutTyped)
{
    clsApp::setPrdsFactory([] { return std::make_shared<clsAppPrdsBlank>(); });
    ASSERT_TRUE(modApp::initApp());
    const AppPrdsPtr prds = modApp::getAppPrds();
    ASSERT_TRUE(prds);
    EXPECT_TRUE(prds->getPrdGlobal() && prds->getPrdLocal() && prds->getPrdUser());
    EXPECT_EQ(modApp::getStoredPrds(), nullptr);
    EXPECT_EQ(modApp::getPrdGlobal(), nullptr);
    EXPECT_EQ(modApp::getPrdLocal(), nullptr);
    EXPECT_EQ(modApp::getPrdUser(), nullptr);
    EXPECT_EQ(modApp::getPrdGlobalEditing(), nullptr);
    EXPECT_EQ(modApp::getPrdLocalEditing(), nullptr);
    EXPECT_EQ(modApp::getPrdUserEditing(), nullptr);
    EXPECT_EQ(modApp::getPrdResets(), nullptr);
}
