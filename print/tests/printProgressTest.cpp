// The progress window runs the job and reports its true outcome: Stop
// (confirmed) ends it normally, Cancel drops it, and a missing document runs
// nothing. Both buttons act at the first label here, so nothing is printed
// and no file is left (the engine's tests stop after printed labels).
#include "print/dialogs/frmPrintProgress.h"
#include "print/tests/printTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QFile>
#include <QTimer>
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
        EXPECT_EQ(window.spawnPrintTask(frmPrintProgress::taskPrint, document, nullptr, nullptr, 1, 2, 0, true),
                  c.result);
        EXPECT_EQ(window.getOutcome(), c.outcome);
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(QFile::exists(path), c.fileKept);
    }
    frmPrintProgress window;
    EXPECT_FALSE(window.spawnPrintTask(frmPrintProgress::taskPrint, nullptr, nullptr, nullptr, 1, 1, 0, true));
    EXPECT_FALSE(window.spawnPrintTask(7, makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed), nullptr, nullptr, 1, 1,
                                       0, true));
}
