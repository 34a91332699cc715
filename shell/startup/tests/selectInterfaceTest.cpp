#include "shell/startup/frmSelectInterface.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fakeShellServices.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/modProductBuildTessary.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modTextsHost.h"
#include "shell/tests/shellTestSupport.h"

#include <QRadioButton>
#include <QTest>

namespace {

class SelectInterface : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modProductBuildTessary::registerBuild();
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        ASSERT_TRUE(modApp::initApp());
        modApp::setAppInterface(0);
    }
    void TearDown() override
    {
        modApp::terminateApp(false);
        testfakes::installShellFakes();
        modProductBuildCommon::resetBuild();
        testfakes::installTextsFakes();
        FreshAppData::TearDown();
    }
};

} // namespace

TEST_F(SelectInterface, EscapeStoresNothing)
{
    frmSelectInterface form;
    form.show();
    form.optOperatorInterface->setChecked(true);
    QTest::keyClick(form.optOperatorInterface, Qt::Key_Escape);
    EXPECT_FALSE(form.isNextClicked());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(modApp::getAppInterface(), 0);
}

TEST_F(SelectInterface, NextAndDoubleClickStoreTheChoice)
{
    {
        frmSelectInterface form;
        form.show();
        QTest::mouseDClick(form.optOperatorInterface, Qt::LeftButton);
        EXPECT_TRUE(form.isNextClicked());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(modApp::getAppInterface(), 1);
    }
    frmSelectInterface form;
    form.show();
    form.optDesignInterface->setChecked(true);
    form.cmdNext_Click();
    EXPECT_TRUE(form.isNextClicked());
    EXPECT_EQ(modApp::getAppInterface(), 0);
}
