// The headless check of a program's main window (--check-window): the
// window paints without the dialogs of its first showing, and a modal
// window that opens anyway is closed and named instead of waiting for an
// answer nobody gives.
#include "app/modFirstFrame.h"
#include "app/modMainCommon.h"
#include "app/modMainHalvern.h"
#include "app/modMainTessarySuite.h"
#include "app/modProgramMain.h"
#include "app/tests/programRun.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"

#include <QApplication>
#include <QDialog>

namespace {

class WindowCheck : public FreshAppData {
protected:
    void TearDown() override
    {
        programRun::forget(programRun::ShellServices);
        FreshAppData::TearDown();
    }
};

// A fresh workstation asks for the Tip of the Day and the welcome screens:
// the check passes only when none of them opens.
TEST_F(WindowCheck, PaintsEachProgramsMainWindowWithoutItsFirstDialogs)
{
    const std::pair<const char*, void (*)()> programs[] = {
        {"Tessary", modMainTessarySuite::registerProgram},
        {"Halvern", modMainHalvern::registerProgram},
    };
    for (const auto& [name, registerProgram] : programs) {
        SCOPED_TRACE(name);
        registerProgram();
        EXPECT_EQ(modProgramMain::checkMainWindow(), 0);
        EXPECT_TRUE(modFirstUseDialogs::areWanted());
        programRun::forget();
    }
}

TEST_F(WindowCheck, AModalWindowIsClosedAndNamed)
{
    modProgramMain::ModalRefusal refusal;
    QDialog question;
    question.setObjectName(QStringLiteral("frmQuestion"));
    EXPECT_EQ(question.exec(), QDialog::Rejected);
    QWidget plain;
    plain.show();
    QApplication::processEvents();
    EXPECT_TRUE(plain.isVisible());
    EXPECT_EQ(refusal.refused(), QStringList{QStringLiteral("frmQuestion")});
}

TEST_F(WindowCheck, AWindowThatNeverShowsDoesNotPaint)
{
    QWidget hidden;
    EXPECT_FALSE(modFirstFrame::showAndWaitForFirstPaint([&hidden] { return &hidden; }, 200));
    EXPECT_FALSE(modFirstFrame::showAndWaitForFirstPaint([] { return nullptr; }, 200));
}

} // namespace
