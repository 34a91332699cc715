#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsAppPrds.h"
#include "dialogs/preferences/frmOptions.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "app/modMainTessarySuite.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"
#include "app/tests/headlessTessary.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modTextsHost.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The Options dialog on the real preference records of a fresh company
// file: what OK stores is saved at shut-down and read at the next start.
class PreferenceDialogsWiring : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modMainTessarySuite::registerProgram();
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        ASSERT_TRUE(modApp::initApp());
    }
    void TearDown() override
    {
        modApp::terminateApp(false);
        modProductBuildCommon::resetBuild();
        FreshAppData::TearDown();
    }
};

} // namespace

TEST_F(PreferenceDialogsWiring, OptionsReachTheRecordsAndSurviveARestart)
{
    auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    ASSERT_TRUE(prds->getAdminPrdGlobal()->getSecurityPolicy()) << "the global record holds a real policy";

    {
        frmOptions form;
        form.intializeDialog();
        EXPECT_EQ(form.jstUndoRedoLevel->value(), prds->getAdminPrdLocal()->getUndoRedoLevel());
        form.cboLanguage->setCurrentIndex(3);
        form.jstUndoRedoLevel->setValue(17);
        form.chkSpoolEachPage->setChecked(!prds->getAdminPrdUser()->getOptionsPrinter()->getSpoolEachPage());
        form.cmdOK->click();
    }
    const bool spool = prds->getAdminPrdUser()->getOptionsPrinter()->getSpoolEachPage();
    EXPECT_EQ(prds->getAdminPrdLocal()->getL10Language(), 3);
    EXPECT_EQ(prds->getAdminPrdLocal()->getUndoRedoLevel(), 17);

    modApp::terminateApp(true);
    ASSERT_TRUE(modApp::initApp());
    prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    EXPECT_EQ(prds->getAdminPrdLocal()->getL10Language(), 3);
    EXPECT_EQ(prds->getAdminPrdLocal()->getUndoRedoLevel(), 17);
    EXPECT_EQ(prds->getAdminPrdUser()->getOptionsPrinter()->getSpoolEachPage(), spool);
}

// A language confirmed in Options is written when OK is clicked: a program
// ended without its clean exit (SIGTERM) starts in it next time.
TEST_F(PreferenceDialogsWiring, AConfirmedLanguageIsWrittenAtOnce)
{
    {
        frmOptions form;
        form.intializeDialog();
        form.cboLanguage->setCurrentIndex(2);
        form.cmdOK->click();
    }
    modApp::terminateApp(false);
    ASSERT_TRUE(modApp::initApp());
    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    EXPECT_EQ(prds->getAdminPrdLocal()->getL10Language(), 2);
}

// Reset in the running ID-card program: the built-in account of a program
// without user accounts may configure the workstation, so both records go
// back to their built-in defaults, and the dialog shows them.
using OptionsResetInTessary = HeadlessTessary;

TEST_F(OptionsResetInTessary, TheBuiltInAccountResetsTheWorkstationAndTheUser)
{
    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    prds->getAdminPrdLocal()->setUndoRedoLevel(17);
    prds->getAdminPrdLocal()->setL10Language(3);
    prds->getAdminPrdUser()->setUseWYSIWYG(false);

    frmOptions form;
    form.intializeDialog();
    ASSERT_EQ(form.jstUndoRedoLevel->value(), 17);
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::OK);
    form.cmdReset->click();
    EXPECT_EQ(modApp::getStoredPrds()->getAdminPrdLocal()->getUndoRedoLevel(), 10);
    EXPECT_EQ(modApp::getStoredPrds()->getAdminPrdLocal()->getL10Language(), 0);
    EXPECT_TRUE(modApp::getStoredPrds()->getAdminPrdUser()->getUseWYSIWYG());
    EXPECT_EQ(form.jstUndoRedoLevel->value(), 10);
    EXPECT_EQ(form.cboLanguage->currentIndex(), 0);
    form.cmdCancel->click();
}
