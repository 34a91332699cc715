// The checked opener of outside files: only a regular file is opened, and a
// whole-file read stops one byte past its limit, whatever size the file
// system states (files under /proc state 0 and hold more).
#include "core/files/modRegularFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using modRegularFile::Status;

TEST(RegularFile, ReadsUpToTheLimitAndRefusesWhatIsNoRegularFile)
{
    QTemporaryDir dir;
    const QString ten = dir.filePath(QStringLiteral("ten.bin"));
    {
        QFile f(ten);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0123456789");
    }
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    struct Case {
        const char* name;
        QString path;
        int64_t limit;
        Status status;
        int bytes; // read, when opened
    };
    const Case cases[] = {
        {"exactly the limit", ten, 10, Status::Opened, 10},
        {"one byte over", ten, 9, Status::TooLarge, 0},
        {"a size of 0 that holds more", QStringLiteral("/proc/self/status"), 8, Status::TooLarge, 0},
        {"a pipe", pipe, 100, Status::NotRegular, 0},
        {"a device", QStringLiteral("/dev/zero"), 100, Status::NotRegular, 0},
        {"a folder", dir.path(), 100, Status::NotRegular, 0},
        {"missing", dir.filePath(QStringLiteral("none")), 100, Status::Missing, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QByteArray bytes("left over");
        EXPECT_EQ(modRegularFile::read(c.path, c.limit, bytes), c.status);
        EXPECT_EQ(bytes.size(), c.bytes);
        if (c.status != Status::Opened) {
            EXPECT_EQ(modRegularFile::lastStatus(), c.status);
        }
    }
    // What /proc holds beyond its stated size is read whole within a limit.
    QByteArray status;
    ASSERT_EQ(modRegularFile::read(QStringLiteral("/proc/self/status"), 1 << 20, status), Status::Opened);
    EXPECT_TRUE(status.startsWith("Name:"));

    // The refusal names the file.
    EXPECT_TRUE(modRegularFile::message(Status::NotRegular, pipe).contains(pipe));
    EXPECT_TRUE(modRegularFile::message(Status::Opened, pipe).isEmpty());
}

TEST(RegularFile, CopiesUpToTheLimitIntoANewFileOfTheProgramsMode)
{
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.bin"));
    QByteArray bytes;
    for (int i = 0; i < 300000; ++i)
        bytes.append(char(i * 7));
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The source may be read-only; the copy is the program's to write.
    ASSERT_EQ(::chmod(QFile::encodeName(big).constData(), 0444), 0);
    const QString target = dir.filePath(QStringLiteral("copy.bin"));

    struct Case {
        const char* name;
        QString source;
        int64_t limit;
        bool copied;
        QByteArray expected; // the target's bytes afterwards
        Status status;       // lastStatus() after a refused source
    };
    const Case cases[] = {
        {"whole, over one left there before", big, bytes.size(), true, bytes, Status::Opened},
        {"one byte over the limit", big, bytes.size() - 1, false, "left over", Status::TooLarge},
        {"a size of 0 that holds more", QStringLiteral("/proc/self/status"), 8, false, QByteArray(), Status::TooLarge},
        {"a device", QStringLiteral("/dev/zero"), 100, false, "left over", Status::NotRegular},
        {"missing", dir.filePath(QStringLiteral("none")), 100, false, "left over", Status::Missing},
    };
    const mode_t mask = ::umask(0);
    ::umask(mask);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("left over");
        }
        EXPECT_EQ(modRegularFile::copy(c.source, c.limit, target), c.copied);
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll() == c.expected);
        if (!c.copied && c.status != Status::Opened) {
            EXPECT_EQ(modRegularFile::lastStatus(), c.status);
        }
    }
    // What /proc holds beyond its stated size is copied whole within a limit.
    ASSERT_TRUE(modRegularFile::copy(QStringLiteral("/proc/self/status"), 1 << 20, target));
    QFile status(target);
    ASSERT_TRUE(status.open(QIODevice::ReadOnly));
    EXPECT_TRUE(status.readAll().startsWith("Name:"));
    // A new file gets the mode any new file gets, not the source's.
    const QString made = dir.filePath(QStringLiteral("made.bin"));
    ASSERT_TRUE(modRegularFile::copy(big, bytes.size(), made));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(made).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
}

} // namespace
