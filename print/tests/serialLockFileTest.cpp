// The serial numbers' lock file beside a design: something planted at its
// name that is no lock file (a link, a folder) holds the job as a lock
// another station holds would: the job waits its bounded time, then is
// refused naming the lock file; a link is never followed, so the file it
// names is never made.
#include "document/modDocumentFile.h"
#include "fields/modFieldsRegistration.h"
#include "print/engine/clsPrintEngine.h"
#include "print/engine/clsSerialReservation.h"
#include "print/tests/printTestSupport.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace printTest;

TEST(SerialLockFile, ALinkOrAFolderAtTheLocksNameHoldsTheJobAndIsNeverFollowed)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    modFieldsRegistration::registerClasses();
    QTemporaryDir dir;
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const QString target = dir.filePath(QStringLiteral("planted"));
    const QString lockFile = clsSerialReservation::lockFileName(kvq);
    const struct {
        const char* name;
        std::function<bool()> plant;
    } cases[] = {
        {"a link", [&] { return QFile::link(target, lockFile); }},
        {"a folder", [&] { return QDir().mkdir(lockFile); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = serialCard();
        printToPdf(*document, pdf);
        ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
        document->setFilePath(kvq);
        const QStringList starts = serialStarts(document->writeObject());
        ASSERT_TRUE(c.plant());
        modMessageBox::recorder().clear();
        {
            clsPrintEngine engine;
            engine.setSerialLockWait(300);
            EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
            EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
        }
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text, clsSerialReservation::lockedMessage(kvq, 300));
        EXPECT_FALSE(QFile::exists(target)) << "the link was followed";
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(serialStarts(document->writeObject()), starts);
        // Once the name is free the job prints and takes its number.
        ASSERT_TRUE(QFile::remove(lockFile) || QDir().rmdir(lockFile));
        modMessageBox::recorder().clear();
        {
            clsPrintEngine engine;
            EXPECT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        }
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        EXPECT_TRUE(QFile::exists(pdf));
        EXPECT_FALSE(QFile::exists(lockFile)) << "the job's own lock file goes with it";
        QFile::remove(pdf);
    }
}
