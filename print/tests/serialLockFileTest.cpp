// The serial numbers' lock file beside a design: something planted at its
// name that is no lock file (a link, a folder) holds the job as a lock
// another station holds would: the job waits its bounded time, then is
// refused naming the lock file; a link is never followed, so the file it
// names is never made. A lock file left by a program that ended, which
// this user may not open (another user's), holds nothing: the job puts its
// own in its place, prints and takes its numbers; where it cannot, the job
// is refused as by a held lock.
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

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The text of the design in the file.
QString bytesOfDesign(const QString& path)
{
    auto saved = std::make_shared<clsDocument>();
    return modDocumentFile::openDocument(*saved, path) ? saved->writeObject() : QString();
}

// The files a job of this thread opens are opened as another user's are
// (root's right to open any file set aside) while this lives.
class AsAnotherUser {
public:
    AsAnotherUser()
    {
        if (::geteuid() == 0) {
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
    }
    ~AsAnotherUser()
    {
        if (::geteuid() == 0) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
};

TEST(SerialLockFile, AnotherUsersLockFileHoldsTheJobOnlyWhileAJobHoldsIt)
{
    if (!havePoppler())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    modFieldsRegistration::registerClasses();
    QTemporaryDir dir;
    // A folder the badge office shares: every user may write there.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
    const QString lockFile = clsSerialReservation::lockFileName(kvq);
    auto document = serialCard();
    printToPdf(*document, pdf);
    ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    ASSERT_EQ(::chmod(QFile::encodeName(kvq).constData(), 0666), 0);
    document->setFilePath(kvq);
    const QStringList before = serialStarts(document->writeObject());
    // The lock file of a job whose program was killed, readable by all and
    // written by its owner alone, no job holding it.
    {
        QFile left(lockFile);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0444), 0);
    const auto printAsAnotherUser = [&] {
        modMessageBox::recorder().clear();
        const AsAnotherUser otherUser;
        clsPrintEngine engine;
        engine.setSerialLockWait(300);
        return engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false);
    };
    // While its owner's job holds it, the job waits and is refused.
    {
        // (Its lock taken through a read: the file is read-only here.)
        const int holder = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(holder, 0);
        struct flock range = {};
        range.l_type = F_RDLCK;
        range.l_whence = SEEK_SET;
        ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &range), 0);
        EXPECT_FALSE(printAsAnotherUser());
        ::close(holder);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text, clsSerialReservation::lockedMessage(kvq, 300));
        EXPECT_FALSE(QFile::exists(pdf));
        EXPECT_EQ(serialStarts(bytesOfDesign(kvq)), before);
    }
    // Once its program has ended, the job prints, holding a lock file of
    // its own put in the left one's place (which goes with the job).
    EXPECT_TRUE(printAsAnotherUser());
    EXPECT_TRUE(modMessageBox::recorder().shown().empty())
        << modMessageBox::recorder().last().text.toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(lockFile)) << "the left lock file was not replaced";
    // The numbers the job printed are taken in the design's file.
    const QStringList taken = serialStarts(bytesOfDesign(kvq));
    EXPECT_NE(taken, before);

    // In a folder where only a file's owner may replace it (the sticky
    // bit), the left lock file cannot be replaced: the job waits its
    // bounded time and is refused, naming the lock file, and the design
    // is not changed without the lock.
    {
        QFile left(lockFile);
        ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    }
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile).constData(), 0444), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    QFile::remove(pdf);
    EXPECT_FALSE(printAsAnotherUser());
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, clsSerialReservation::lockedMessage(kvq, 300));
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(serialStarts(bytesOfDesign(kvq)), taken);
    EXPECT_TRUE(QFile::exists(lockFile));
}
