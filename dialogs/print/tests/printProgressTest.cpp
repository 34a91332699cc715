// The progress window runs the job and reports its true outcome: Stop
// (confirmed) ends it normally, Cancel drops it, and a missing document runs
// nothing. Both buttons act at the first label here, so nothing is printed
// and no file is left (the engine's tests stop after printed labels). A
// job waiting for its design's serial numbers says so and can be cancelled.
#include "document/clsIDModules.h"
#include "document/modDocumentFile.h"
#include "dialogs/print/frmPrintProgress.h"
#include "graphics/clsDrawTarget.h"
#include "fields/modFieldsRegistration.h"
#include "print/engine/clsSerialReservation.h"
#include "print/stripe/clsMagStripe.h"
#include "print/tests/printTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"
#include "testsupport/waitFor.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QWindow>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>
#include <gtest/gtest.h>

using namespace printTest;

TEST(PrintProgress, StopKeepsTheJobCancelDropsItAndTheWindowCloses)
{
    struct Case {
        const char* name;
        bool cancel;
        bool result;
        clsPrintEngine::Outcome outcome;
        bool fileKept;
    };
    const Case cases[] = {
        {"stop", false, true, clsPrintEngine::Outcome::stopped, false},
        {"cancel", true, false, clsPrintEngine::Outcome::cancelled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.pdf"));
        auto document = makeDocument({8500, 3500, 2, 3, 2000, 1000, 500, 500, 250, 250}, kRed);
        optionsOf(*document)->setCopies(12);
        printToPdf(*document, path);
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::Yes);
        frmPrintProgress window;
        QTimer::singleShot(0, &window, c.cancel ? &frmPrintProgress::cmdCancel_Click : &frmPrintProgress::cmdStop_Click);
        EXPECT_EQ(window.spawnPrintTask(frmPrintProgress::taskPrint, document, nullptr, nullptr, 1, 2, PrintSide::front,
                                        true),
                  c.result);
        EXPECT_EQ(window.getOutcome(), c.outcome);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(QFile::exists(path), c.fileKept);
    }
    frmPrintProgress window;
    EXPECT_FALSE(
        window.spawnPrintTask(frmPrintProgress::taskPrint, nullptr, nullptr, nullptr, 1, 1, PrintSide::front, true));
    const auto unknown = static_cast<frmPrintProgress::Task>(7);
    EXPECT_FALSE(window.spawnPrintTask(unknown, makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed), nullptr, nullptr, 1,
                                       1, PrintSide::front, true));
}

// A stripe track on a printer that is no card printer asks before the job:
// No ends the run before anything prints (not a cancel), Yes prints; a card
// printer is not asked.
// A page drawn for the preview shows its progress over the preview a moment;
// once it has hidden the keys are the preview's again: the window manager
// gives the preview the focus back without telling it again, and the
// program must not be left counting no window (or the hidden progress)
// active, or the preview's keys do nothing. The offscreen platform the suite
// runs on activates every window it shows, so the test is skipped there; on
// a display with a window manager (Xvfb and openbox will do) run the test
// program with "-platform xcb".
TEST(PrintProgress, AfterAPreviewPageIsDrawnTheKeysAreThePreviewsAgain)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        GTEST_SKIP() << "the offscreen platform activates every window it shows";
    auto document = makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed);
    QWidget preview;
    preview.resize(400, 300);
    preview.show();
    QApplication::setActiveWindow(&preview);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview, kWaitForDefaultMs));
    frmPrintProgress window(&preview);
    QImage page(337, 213, QImage::Format_RGB32);
    page.fill(Qt::white);
    EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPreview, document,
                                      std::make_shared<clsDrawTarget>(&page), nullptr, 1, 1, PrintSide::front, false));
    // What the window system answers to the progress shown and hidden comes
    // later; the X11 platform tells a window's loss of the focus only after
    // a pause in which no other window took it. Nothing is there to wait for
    // but that pause.
    QTest::qWait(500);
    EXPECT_EQ(window.getOutcome(), clsPrintEngine::Outcome::printed);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::activeWindow(), &preview)
        << "the keys go to " << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString()
                                                              : std::string("no window"));
}

// On an X11 display the focus the progress window was given as it showed
// can be told after it hid: the window system then delivers the keys typed
// (Esc, Tab, letters) to the hidden progress while the access keys work in
// the preview. Such keys reach the window the progress was shown over, its
// focused control first, here Esc closing a preview dialog and a letter
// typed into its box.
TEST(PrintProgress, KeysDeliveredToTheHiddenProgressReachTheWindowItWasShownOver)
{
    auto document = makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed);
    QDialog preview;
    auto* box = new QLineEdit(&preview);
    preview.resize(400, 300);
    preview.show();
    QApplication::setActiveWindow(&preview);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&preview, kWaitForDefaultMs));
    box->setFocus();
    frmPrintProgress window(&preview);
    QImage page(337, 213, QImage::Format_RGB32);
    page.fill(Qt::white);
    EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPreview, document,
                                      std::make_shared<clsDrawTarget>(&page), nullptr, 1, 1, PrintSide::front, false));
    ASSERT_FALSE(window.isVisible());
    ASSERT_TRUE(window.windowHandle());
    QTest::keyClick(window.windowHandle(), Qt::Key_A);
    EXPECT_EQ(box->text(), QStringLiteral("a")) << "the letter stayed in the hidden progress";
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(preview.isVisible()) << "Esc stayed in the hidden progress";
    EXPECT_FALSE(window.isVisible());
}

TEST(PrintProgress, AStripeOnAPrinterWithoutStripesIsConfirmedFirst)
{
    struct Case {
        const char* name;
        int32_t printerType;
        int32_t reply;
        bool asked;
        clsPrintEngine::Outcome outcome;
    };
    const Case cases[] = {
        {"standard printer, no", 8, mb::No, true, clsPrintEngine::Outcome::notRun},
        {"standard printer, yes", 8, mb::Yes, true, clsPrintEngine::Outcome::printed},
        {"card printer", 1, mb::No, false, clsPrintEngine::Outcome::printed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("job.pdf"));
        auto document = makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed);
        const auto stripe = clsMagStripe::ofDocument(*document);
        ASSERT_TRUE(stripe);
        stripe->getTrackData(1)->setTrackEnabled(true);
        printToPdf(*document, path);
        settingsOf(*document)->setPrinterType(c.printerType);
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.reply);
        frmPrintProgress window;
        EXPECT_TRUE(window.spawnPrintTask(frmPrintProgress::taskPrint, document, nullptr, nullptr, 1, 1,
                                          PrintSide::front, false));
        EXPECT_EQ(window.getOutcome(), c.outcome);
        const auto& shown = modMessageBox::recorder().shown();
        const bool asked = std::any_of(shown.begin(), shown.end(), [](const clsRecordingMessageBox::Shown& s) {
            return s.title == QStringLiteral("Magnetic Stripe Not Supported");
        });
        EXPECT_EQ(asked, c.asked);
        if (asked) {
            EXPECT_TRUE(shown.front().text.startsWith(clsPrinter::pdfPrinterName()));
        }
        EXPECT_EQ(QFile::exists(path), c.outcome == clsPrintEngine::Outcome::printed);
    }
}

// While another job (or anyone) holds the design's serial numbers the
// window says the job waits for them. Cancel ends the wait at once: the
// job is dropped, long before its wait would run out, with nothing printed
// and no number moved. A hold that ends while the job waits lets it print.
TEST(PrintProgress, AJobWaitingForItsSerialNumbersSaysSoAndCancelEndsTheWait)
{
    modFieldsRegistration::registerClasses();
    const struct Case {
        const char* name;
        bool cancel;
        clsPrintEngine::Outcome outcome;
    } cases[] = {{"cancel", true, clsPrintEngine::Outcome::cancelled},
                 {"hold ends", false, clsPrintEngine::Outcome::printed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
        auto document = serialCard();
        printToPdf(*document, pdf);
        ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
        document->setFilePath(kvq);
        const QByteArray design = bytesOf(kvq);
        int held = ::open(QFile::encodeName(clsSerialReservation::lockFileName(kvq)).constData(),
                          O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        ASSERT_GE(held, 0);
        struct flock range = {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(held, F_OFD_SETLK, &range), 0);

        modMessageBox::recorder().clear();
        frmPrintProgress window;
        auto* status = window.findChild<QLabel*>(QStringLiteral("lblPageStatus"));
        auto* cancel = window.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        ASSERT_TRUE(status && cancel);
        bool sawWaiting = false;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, &window, [&] {
            if (sawWaiting || status->text() != modCatalogue::text(modPrintTexts::key::waitingForSerialNumbers))
                return;
            sawWaiting = true;
            if (c.cancel) {
                QTest::mouseClick(cancel, Qt::LeftButton);
            } else {
                ::close(held);
                held = -1;
            }
        });
        watch.start();
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(window.spawnPrintTask(frmPrintProgress::taskPrint, document, nullptr, nullptr, 1, 1,
                                        PrintSide::front, false),
                  !c.cancel);
        watch.stop();
        EXPECT_LT(clock.elapsed(), clsSerialReservation::kLockWaitMs);
        if (held >= 0)
            ::close(held);
        EXPECT_TRUE(sawWaiting);
        EXPECT_EQ(window.getOutcome(), c.outcome);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        EXPECT_EQ(QFile::exists(pdf), !c.cancel);
        EXPECT_EQ(bytesOf(kvq) == design, c.cancel) << "a printed job moved the file's numbers past it";
    }
}
