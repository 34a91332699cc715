// The scripts tests run on dialogs from inside their modal loops: a script
// starts once its dialog takes keys, however late the dialog comes, and a
// script whose step fails closes its dialog at once, naming it and where
// the script was given, instead of leaving the test waiting in the loop.
#include "shell/tests/modalDriver.h"
#include "testsupport/waitFor.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <QVBoxLayout>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A dialog with one box, which has the focus once the dialog is active.
struct OneBoxDialog {
    QDialog dialog;
    QLineEdit* box = new QLineEdit(&dialog);
    OneBoxDialog()
    {
        dialog.setWindowTitle(QStringLiteral("Choose a Stock"));
        (new QVBoxLayout(&dialog))->addWidget(box);
    }
};

// The dialog comes a while after its script was given, as on a busy
// machine: the script's poll is due as soon as the dialog's loop runs,
// before the window is activated. The keys it types still reach the box.
TEST(ModalDriver, AScriptStartsOnceItsDialogTakesKeysThoughTheDialogComesLate)
{
    OneBoxDialog d;
    bool ran = false;
    whenModalShows([&](QWidget* modal) {
        ran = true;
        EXPECT_EQ(QApplication::focusWidget(), d.box);
        QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : modal, QStringLiteral("Ada"));
        d.dialog.accept();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    d.dialog.exec();
    EXPECT_TRUE(ran);
    EXPECT_EQ(d.box->text(), QStringLiteral("Ada"));
}

// A script whose step fails and leaves its dialog open, given on the line
// the constant names.
void giveAFailingScript() { whenModalShows([](QWidget*) { ASSERT_TRUE(false) << "the script's failed step"; }); }
constexpr int kFailingScriptLine = __LINE__ - 1;

// Run by the test below in a process of its own.
TEST(ModalDriverChild, DISABLED_AStepOfTheScriptFails)
{
    OneBoxDialog d;
    giveAFailingScript();
    d.dialog.exec();
}

TEST(ModalDriver, AScriptWhoseStepFailsClosesItsDialogAndSaysWhere)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=ModalDriverChild.DISABLED_AStepOfTheScriptFails"),
                 QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(child.waitForStarted());
    const bool ended = child.waitForFinished(kWaitForDefaultMs);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    const QString output = QString::fromUtf8(child.readAll());
    ASSERT_TRUE(ended) << "the dialog stayed open after its script failed:\n" << output.toStdString();
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(child.exitCode(), 0) << "the failure is the test's";
    EXPECT_TRUE(output.contains(QStringLiteral("the script's failed step"))) << output.toStdString();
    const QString closed = QStringLiteral("modalDriverTest.cpp:%1: Failure\nFailed\nQDialog \"Choose a Stock\" stayed open "
                                          "after its script")
                               .arg(kFailingScriptLine);
    EXPECT_TRUE(output.contains(closed)) << output.toStdString();
}

} // namespace
