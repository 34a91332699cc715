/*
 * Tests the tips window, the splash screen and the about box by clicking their widgets and calling
 * their timer slot. The tips tests share a fixture that writes a small tips file and sets the
 * stored tip counter, which lives outside the dialogs and decides which tip the next one opens on.
 * Language, product texts and startup option come from the fake shell host, installed anew around
 * the tests that change it, and message boxes are recorded instead of shown.
 */
#include "testsupport/waitFor.h"
#include "core/files/modBasicFileOperations.h"
#include "testsupport/fakeShellServices.h"
#include "shell/help/frmAbout.h"
#include "shell/startup/frmSplashScreen.h"
#include "shell/help/frmTooltip.h"
#include "shell/help/modHelpPaths.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/clsRecordingMessageBox.h"

#include "shell/tests/modalDriver.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TipsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        testfakes::installShellFakes();
        modMessageBox::recorder().clear();
        frmTooltip::storeTipCount(QStringLiteral("0"));
        m_path = m_dir.filePath(QStringLiteral("tips.txt"));
        // Holds three tips among the lines to be skipped: two that start with a hash and an empty
        // one. One line ends in a carriage return and line feed, which must not stay in the tip.
        writeTips("# heading\nfirst\n\nsecond\r\n   # blanks then a hash is a tip\n#last comment\n");
    }
    // Installed again because tests below replace the host's language and texts.
    void TearDown() override { testfakes::installShellFakes(); }

    // A failed assertion in here ends only this helper, not the test that called it. The file is
    // closed on return, so the text is on disk before a dialog reads it.
    void writeTips(const QByteArray& text)
    {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    QTemporaryDir m_dir;
    QString m_path;
};

// Only a hash in the first column makes a comment: the line with blanks before it is a tip, and
// its blanks are kept.
TEST_F(TipsTest, SkipsEmptyAndCommentLinesAndKeepsLeadingBlanks)
{
    frmTooltip::storeTipCount(QStringLiteral("0"));
    frmTooltip dialog(m_path, nullptr);
    EXPECT_EQ(dialog.tips(), (QStringList{QStringLiteral("first"), QStringLiteral("second"),
                                          QStringLiteral("   # blanks then a hash is a tip")}));
    EXPECT_EQ(dialog.lblTipText->text(), QStringLiteral("first"));
    EXPECT_TRUE(dialog.chkLoadTipsAtStartup->isChecked());
}

TEST_F(TipsTest, StartsAfterTheTipSeenLastAndWraps)
{
    struct Case {
        const char* stored;
        int32_t opensOn;
    };
    // The window opens on the stored number plus one, counted from 1: 1 gives 2. With three tips,
    // 3 wraps to 1, and numbers outside the list, 7 or -4, start at 1 too.
    const Case cases[] = {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 1}, {"7", 1}, {"-4", 1}};
    for (const auto& c : cases) {
        frmTooltip::storeTipCount(QString::fromUtf8(c.stored));
        frmTooltip dialog(m_path, nullptr);
        EXPECT_EQ(dialog.currentTip(), c.opensOn) << c.stored;
        // Opening alone already stores the tip shown, without a button being pressed.
        EXPECT_EQ(frmTooltip::storedTipCount(), QString::number(c.opensOn));
    }
}

TEST_F(TipsTest, NextAndPreviousWrapAndStoreTheCounter)
{
    // A stored 3 opens on tip 1. Previous then wraps back to 3, Next wraps to 1 and a second Next
    // reaches 2, which is also the number stored.
    frmTooltip::storeTipCount(QStringLiteral("3"));
    frmTooltip dialog(m_path, nullptr);
    ASSERT_EQ(dialog.currentTip(), 1);
    QTest::mouseClick(dialog.cmdPrevTip, Qt::LeftButton);
    EXPECT_EQ(dialog.currentTip(), 3);
    QTest::mouseClick(dialog.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(dialog.currentTip(), 1);
    QTest::mouseClick(dialog.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(dialog.lblTipText->text(), QStringLiteral("second"));
    EXPECT_EQ(frmTooltip::storedTipCount(), QStringLiteral("2"));
}

// The window opens with the focus on Ok, its default button, not on
// "Show Tips at Startup", whose box a Space there would clear.
TEST_F(TipsTest, TheWindowOpensOnOk)
{
    frmTooltip dialog(m_path, nullptr);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Focus is reported only for the active window, so the test waits for activation before it
    // asks.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kWaitForDefaultMs));
    EXPECT_EQ(QApplication::focusWidget(), dialog.cmdOK);
    EXPECT_TRUE(dialog.cmdOK->isDefault());
}

// The window has one size for every tip, the longest shown whole: fixed,
// it has no resize handle (drawn by some window managers as a bar along
// its bottom edge), and it does not jump from a short tip to a long one.
TEST_F(TipsTest, TheWindowKeepsOneSizeThatShowsTheLongestTipWhole)
{
    const QByteArray longTip = QByteArray("Hold down Shift while you drag an object's corner to keep its proportions. ")
                                   .repeated(6);
    writeTips("short\n" + longTip + "\nshort again\n");
    frmTooltip dialog(m_path, nullptr);
    dialog.show();
    QApplication::processEvents();
    // Equal minimum and maximum sizes are what makes the window fixed.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    const QSize opened = dialog.size();
    // The window opened on tip 1, so three clicks show 2, 3 and 1: the long tip and both short
    // ones are measured.
    for (int tip = 1; tip <= 3; ++tip) {
        SCOPED_TRACE(tip);
        QTest::mouseClick(dialog.cmdNextTip, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialog.size(), opened);
        // The label must be at least as high as its wrapped text needs at this width, and it must
        // also end inside its parent, or the last lines would be cut off there.
        EXPECT_GE(dialog.lblTipText->height(), dialog.lblTipText->heightForWidth(dialog.lblTipText->width()));
        EXPECT_LE(dialog.lblTipText->geometry().bottom(), dialog.lblTipText->parentWidget()->contentsRect().bottom());
    }
}

// Both cases show the same text but differ in the message: a missing file is silent, while a
// stored counter that is no number is reported once, under the name of the method that failed.
TEST_F(TipsTest, MissingFileOrBadCounterShowsTheMissingListText)
{
    frmTooltip missing(m_dir.filePath(QStringLiteral("none.txt")), nullptr);
    EXPECT_EQ(missing.lblTipText->text(), QStringLiteral("'Tip of the day' list missing!"));
    // With no tips there is nothing to step to; the button must leave the text as it is.
    QTest::mouseClick(missing.cmdNextTip, Qt::LeftButton);
    EXPECT_EQ(missing.lblTipText->text(), QStringLiteral("'Tip of the day' list missing!"));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    frmTooltip::storeTipCount(QStringLiteral("many"));
    frmTooltip bad(m_path, nullptr);
    EXPECT_EQ(bad.lblTipText->text(), QStringLiteral("'Tip of the day' list missing!"));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("frmTooltip.loadTips")));
}

TEST_F(TipsTest, OkAndEscapeStoreTheStartupOptionButTheFrameDoesNot)
{
    // Key 0 stands for a click on Ok, the others are sent to the dialog as keys. Each way must
    // close the window and store the cleared box.
    for (int key : {0, int(Qt::Key_Escape), int(Qt::Key_Return)}) {
        // Set to true for each round, so that false afterwards can only come from this dialog.
        modShellUiHost::setShowTipsDialog(true);
        frmTooltip dialog(m_path, nullptr);
        dialog.show();
        dialog.chkLoadTipsAtStartup->setChecked(false);
        if (key == 0)
            QTest::mouseClick(dialog.cmdOK, Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key(key));
        EXPECT_FALSE(dialog.isVisible()) << key;
        EXPECT_FALSE(modShellUiHost::getShowTipsDialog()) << key;
    }
    modShellUiHost::setShowTipsDialog(true);
    frmTooltip dialog(m_path, nullptr);
    dialog.show();
    dialog.chkLoadTipsAtStartup->setChecked(false);
    // Closing the window directly is the way its frame does it: the cleared box is dropped and the
    // option stays true.
    dialog.close();
    EXPECT_TRUE(modShellUiHost::getShowTipsDialog());
}

// Every language ships both programs' tips, twenty each, in UTF-8.
TEST_F(TipsTest, ShippedTipsFilesHoldTwentyTipsEachInEveryLanguage)
{
    modHelpPaths::setResourcesFolder(sourceResourcesFolder());
    struct Case {
        int language;
        const char* program;
        const char* firstWord;
    };
    const Case cases[] = {
        {0, "Tessary", "Hold"},      {0, "Halvern", "Scan"},
        {1, "Tessary", "Maintenez"}, {1, "Halvern", "Numérisez"},
        {2, "Tessary", "Mantenga"},  {2, "Halvern", "Escanee"},
        {3, "Tessary", "Houd"},      {3, "Halvern", "Scan"},
        {4, "Tessary", "किसी"},      {4, "Halvern", "बिना"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.program);
        testfakes::shellHost().language = c.language;
        testfakes::shellHost().texts = [c] {
            modShellUiHost::ProductTexts texts;
            texts.programBaseName = QString::fromUtf8(c.program);
            return texts;
        };
        // Made without a path, the dialog finds its file by the host's language and program name,
        // so both are set before it.
        frmTooltip dialog;
        ASSERT_EQ(dialog.tips().size(), 20);
        EXPECT_EQ(dialog.tips().first().section(QLatin1Char(' '), 0, 0), QString::fromUtf8(c.firstWord));
    }
    modHelpPaths::setResourcesFolder(QString());
}

// A tips file of an older release is in the Windows code page.
TEST_F(TipsTest, ReadsUtf8AndTheOlderWindowsCodePage)
{
    // These bytes are not valid UTF-8, so the text has to be read as Windows-1252, where they are
    // an accented letter and curly quotes.
    writeTips("caf\xE9 \x93quoted\x94\n");
    EXPECT_EQ(frmTooltip(m_path, nullptr).tips(), QStringList{QStringLiteral("café “quoted”")});
    // The literal is split after the byte order mark because c, a and f are hex digits and would
    // be taken into the escape. The mark itself must not show up in the first tip.
    writeTips("\xEF\xBB\xBF" "caf\xC3\xA9\n\xE0\xA4\x95\n");
    EXPECT_EQ(frmTooltip(m_path, nullptr).tips(), (QStringList{QStringLiteral("café"), QStringLiteral("क")}));
}

TEST(SplashScreenTest, ClosesOnTheSecondTickOrAtOnceOnAClick)
{
    // The splash screen deletes itself, so it is made with new and watched by a QPointer, which
    // turns null once the object is gone.
    QPointer<frmSplashScreen> splash = new frmSplashScreen;
    splash->show();
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The slot is called by hand so the test need not wait for the timer: the first tick leaves
    // the window open, the second closes it.
    splash->tmrSplash_Timer();
    EXPECT_TRUE(splash->isVisible());
    splash->tmrSplash_Timer();
    // No event loop runs here, so the deferred deletion has to be sent before the pointer can be
    // checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());

    QPointer<frmSplashScreen> clicked = new frmSplashScreen;
    clicked->show();
    EXPECT_EQ(clicked->tmrSplash->interval(), 1000);
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(clicked.isNull());
}

// The colour of the top left pixel is the key, and the shape holds just the pixels that differ
// from it.
TEST(SplashScreenTest, ShapeLeavesOutTheKeyColourRuns)
{
    QImage picture(6, 3, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    picture.setPixel(2, 1, qRgb(0, 0, 0));
    picture.setPixel(3, 1, qRgb(0, 0, 0));
    // The three rows cover a row with no run, a run of two in the middle and a run that reaches
    // the right edge, where no key pixel follows to end it.
    picture.setPixel(5, 2, qRgb(9, 9, 9));
    const QRegion shape = frmSplashScreen::shapeFromPicture(picture);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(shape.contains(QPoint(x, y)), picture.pixel(x, y) != picture.pixel(0, 0)) << x << "," << y;
}

TEST(AboutBoxTest, ShowsTheProductTextsAndOpensTheWebAddress)
{
    testfakes::shellHost().texts = [] {
        modShellUiHost::ProductTexts texts;
        texts.programName = QStringLiteral("Card Studio");
        texts.versionText = QStringLiteral("3.1.0");
        texts.makerContactText = QStringLiteral("1 Main Street\r\nSpringfield");
        texts.makerWebAddress = QStringLiteral("https://maker.test/");
        return texts;
    };
    QStringList opened;
    // Takes the place of starting a program: it records the arguments and reports success, so no
    // browser opens.
    modBasicFileOperations::setProcessLauncher(
        [&](const QString&, const QStringList& arguments, const QString&) {
            opened << arguments;
            return true;
        });
    frmAbout about;
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Card Studio"));
    EXPECT_EQ(about.lblProgramTitle->text(), QStringLiteral("Card Studio"));
    EXPECT_EQ(about.lblBuild->text(), QStringLiteral("[build 3.1.0]"));
    EXPECT_EQ(about.lblAddress->text(), QStringLiteral("1 Main Street\r\nSpringfield"));
    // The texts above set no credit, and the label then stays empty.
    EXPECT_TRUE(about.lblProgramCredit->text().isEmpty());
    QTest::mouseClick(about.lblWWW, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://maker.test/")});
    QTest::keyClick(&about, Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    // The launcher refers to the local list, so it must be taken out before the list goes out of
    // scope.
    modBasicFileOperations::setProcessLauncher(nullptr);
    testfakes::installShellFakes();
}

} // namespace
