/*
 * Checks the progress dialog, the timer control and the tray icon through their public members and
 * signals. The dialog tests run real modal loops: showing the dialog raises startProcess, and the
 * connected handler plays the task. Waits on real time are bounded, so a missing event fails a
 * test instead of hanging it.
 */
#include "widgets/progress/clsSystemTrayIcon.h"
#include "widgets/progress/frmProcessProgress.h"
#include "widgets/progress/jTimer.h"
#include "testsupport/waitFor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gtest/gtest.h>

// The click arrives inside the task's own event pumping. It raises endProcess, which sets cancel
// and ends the loop; the later hideForm and unload must not raise a second end.
TEST(ProcessProgress, TaskRunsOnceAndCancelStopsIt)
{
    frmProcessProgress dialog;
    int starts = 0;
    int ends = 0;
    bool cancel = false;
    int steps = 0;
    QObject::connect(&dialog, &frmProcessProgress::endProcess, [&] {
        ++ends;
        cancel = true;
    });
    QObject::connect(&dialog, &frmProcessProgress::startProcess, [&] {
        ++starts;
        // The task pumps events between steps; the dots move and Cancel is pressed.
        QTimer::singleShot(1200, dialog.cmdCancel, [&] { QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton); });
        QElapsedTimer clock;
        clock.start();
        // The time limit ends the loop even if the click never arrives.
        while (!cancel && clock.elapsed() < kWaitForDefaultMs) {
            ++steps;
            dialog.setProgress(steps % 100, 100);
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        dialog.hideForm();
    });
    frmProcessProgress::showProcessProgressDialog(dialog, "Find", "Searching database for 'Smith'.",
                                                  "Searching records");
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(dialog.wasCancelled());
    // The dots advance every 500 ms, so two ticks fall due before the click at 1200 ms, taking the
    // text from 2 dots to 6.
    EXPECT_GT(dialog.lblProgress->text().size(), 2);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Find"));

    // Showing it again raises no second start; unloading no second end.
    dialog.show();
    // Lets any queued start attempt run, so that a second start would be counted.
    QApplication::processEvents();
    dialog.hide();
    dialog.unload();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST(ProcessProgress, DotsRunFromTwoToTwentyAndAFinishedTaskEndsOnce)
{
    QString dots = QStringLiteral("..");
    // From 2 dots, nine steps reach 20 and the tenth returns to 2, so 30 steps cover three full
    // rounds.
    for (int i = 0; i < 30; ++i) {
        dots = frmProcessProgress::nextDots(dots);
        EXPECT_LE(dots.size(), 20);
        EXPECT_EQ(dots.size() % 2, 0);
    }
    EXPECT_EQ(frmProcessProgress::nextDots(QString(20, u'.')), QStringLiteral(".."));

    int ends = 0;
    {
        // The inner scope destroys the dialog before the count is checked, so an extra end raised
        // by the destructor would show.
        frmProcessProgress dialog;
        QObject::connect(&dialog, &frmProcessProgress::endProcess, [&] { ++ends; });
        QObject::connect(&dialog, &frmProcessProgress::startProcess, [&] { dialog.hideForm(); });
        frmProcessProgress::showProcessProgressDialog(dialog, "T", "M", "C");
        // hideForm closes the dialog without setting the cancelled flag.
        EXPECT_FALSE(dialog.wasCancelled());
    }
    EXPECT_EQ(ends, 1);

    // Escape cancels like the button.
    frmProcessProgress escape;
    QSignalSpy ended(&escape, &frmProcessProgress::endProcess);
    // The handler never calls hideForm, so the key press alone has to end the modal loop.
    QObject::connect(&escape, &frmProcessProgress::startProcess,
                     [&] { QTest::keyClick(&escape, Qt::Key_Escape); });
    frmProcessProgress::showProcessProgressDialog(escape, "T", "M", "C");
    EXPECT_TRUE(escape.wasCancelled());
    EXPECT_EQ(ended.count(), 1);
}

TEST(Timer, TicksOnlyWhenEnabledWithAnInterval)
{
    jTimer timer;
    // An empty bag gives the defaults, enabled with interval 0, and so no ticks.
    timer.readProperties({});
    EXPECT_TRUE(timer.getTimerEnabled());
    EXPECT_EQ(timer.getInterval(), 0);
    QSignalSpy ticks(&timer, &jTimer::Timer);
    QTest::qWait(60);
    EXPECT_EQ(ticks.count(), 0);
    // The timer is already enabled, so setting the interval is enough to start it.
    timer.setInterval(10);
    // A first tick of a 10 ms timer: a busy machine may take a while to give it.
    EXPECT_TRUE(ticks.wait(kWaitForDefaultMs));
    timer.setTimerEnabled(false);
    // Cleared after disabling, so that earlier ticks do not count.
    ticks.clear();
    QTest::qWait(60);
    EXPECT_EQ(ticks.count(), 0);
    QVariantMap bag;
    timer.writeProperties(bag);
    EXPECT_EQ(bag.value("Interval").toInt(), 10);
    EXPECT_FALSE(bag.value("Enabled").toBool());
}

TEST(SystemTrayIcon, TipAndMouseMessages)
{
    EXPECT_EQ(clsSystemTrayIcon::cutTip(QString(80, u'x')).size(), 63);
    EXPECT_EQ(clsSystemTrayIcon::cutTip("short"), QStringLiteral("short"));
    clsSystemTrayIcon icon;
    // No icon has been created yet, so there is nothing to remove.
    EXPECT_FALSE(icon.showIconInSystemTray(false));
    QWidget owner;
    owner.setToolTip(QString(70, u'y'));
    icon.initializeData(&owner);
    EXPECT_EQ(icon.getTip().size(), 63);
    QSignalSpy left(&icon, &clsSystemTrayIcon::leftButtonDown);
    QSignalSpy right(&icon, &clsSystemTrayIcon::rightButtonDown);
    QSignalSpy move(&icon, &clsSystemTrayIcon::mouseMove);
    // 512, 513 and 516 raise one signal each; 514, 515 and 517 must raise none.
    for (int message : {512, 513, 514, 516, 515, 517})
        icon.handleMouseMessage(message);
    EXPECT_EQ(move.count(), 1);
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(right.count(), 1);
    // The offscreen platform has no notification area: the add is refused.
    EXPECT_EQ(icon.showIconInSystemTray(true), QSystemTrayIcon::isSystemTrayAvailable());
}
