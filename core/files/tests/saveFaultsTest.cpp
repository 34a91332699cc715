// Whole-file saves under faults: a program killed between writing and
// renaming, a process file-size limit. The old file always survives, the
// failure is reported with its cause, and leftovers are cleared.
#include "core/files/modBasicFileOperations.h"
#include "testsupport/builtLanguage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace {

QStringList leftoversOf(const QString& file)
{
    const QFileInfo info(file);
    return info.absoluteDir().entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
}

void age(const QString& file, int seconds)
{
    struct utimbuf times {};
    times.actime = times.modtime = ::time(nullptr) - seconds;
    ASSERT_EQ(::utime(QFile::encodeName(file).constData(), &times), 0);
}

QByteArray readAll(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Children killed while they save over and over leave the old or the new
// file, and their temporary files are removed by the next save once they
// are old enough not to belong to a save still running.
TEST(SaveFaults, ALeftoverOfAKilledSaveIsRemovedByTheNextSave)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("card.kvq"));
    const QByteArray oldBytes(64 * 1024, 'o');
    const QByteArray newBytes(4 * 1024 * 1024, 'n');
    ASSERT_TRUE(modBasicFileOperations::writeBytesToFile(doc, oldBytes));
    for (int kill = 0; kill < 30; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;)
                modBasicFileOperations::writeBytesToFile(doc, newBytes);
        }
        ::usleep(2000 + 1000 * kill);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        const QByteArray now = readAll(doc);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "after kill " << kill;
    }
    // A kill between linking and renaming is rare by chance; one made the
    // way such a kill leaves it stands in for it.
    const QString planted = doc + QStringLiteral(".aB3dE9");
    QFile leftover(planted);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write(newBytes.left(100));
    leftover.close();
    const QString young = doc + QStringLiteral(".Zz0Yy1");
    QFile(planted).copy(young);
    const QString other = dir.filePath(QStringLiteral("card.kvq.bak"));
    QFile(planted).copy(other);
    for (const QString& name : leftoversOf(doc))
        if (dir.filePath(name) != young)
            age(dir.filePath(name), 120);

    ASSERT_TRUE(modBasicFileOperations::writeBytesToFile(doc, oldBytes));
    EXPECT_EQ(leftoversOf(doc), QStringList{QFileInfo(young).fileName()});
    EXPECT_TRUE(QFileInfo::exists(other));
    EXPECT_EQ(readAll(doc), oldBytes);
    // The young one goes too once it has aged.
    age(young, 120);
    EXPECT_EQ(modBasicFileOperations::removeSaveLeftovers(doc), 1);
    EXPECT_TRUE(leftoversOf(doc).isEmpty());
}

// Over the process's file-size limit the save fails with its cause instead
// of the signal ending the program, and the old file stays.
TEST(SaveFaults, AFileSizeLimitFailsTheSaveWithItsCause)
{
    QTemporaryDir dir;
    const QString doc = dir.filePath(QStringLiteral("card.kvq"));
    const QByteArray oldBytes(1000, 'o');
    ASSERT_TRUE(modBasicFileOperations::writeBytesToFile(doc, oldBytes));
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = 64 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const bool ok = modBasicFileOperations::writeBytesToFile(doc, QByteArray(1024 * 1024, 'n'));
        const QByteArray why = modBasicFileOperations::lastWriteError().toUtf8();
        (void)!::write(pipeFds[1], why.constData(), static_cast<size_t>(why.size()));
        ::_exit(ok ? 1 : 0);
    }
    ::close(pipeFds[1]);
    QByteArray why;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        why.append(buffer, static_cast<qsizetype>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(why.contains("too large")) << why.toStdString();
    EXPECT_EQ(readAll(doc), oldBytes);
    EXPECT_TRUE(leftoversOf(doc).isEmpty());
}

namespace {

// Makes the process (a forked child) its own mount namespace, as root of a
// user namespace when it is not root, so it can mount a small file system.
bool privateMounts()
{
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWNS) != 0) {
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        const auto put = [](const char* file, const QByteArray& text) {
            QFile f(QString::fromLatin1(file));
            return f.open(QIODevice::WriteOnly) && f.write(text) == text.size();
        };
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", QByteArray("0 ") + QByteArray::number(uid) + " 1")
            || !put("/proc/self/gid_map", QByteArray("0 ") + QByteArray::number(gid) + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

// A save onto a full disk fails with the system's cause, and the old file
// stays. The disk is a 64 KiB file system of a child's own.
TEST(SaveFaults, AFullDiskFailsTheSaveWithItsCause)
{
    QTemporaryDir dir;
    const QString mountPoint = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(mountPoint));
    const QString doc = mountPoint + QStringLiteral("/card.kvq");
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        QByteArray report;
        int code = 0;
        if (!privateMounts()
            || ::mount("tmpfs", QFile::encodeName(mountPoint).constData(), "tmpfs", 0, "size=64k") != 0) {
            code = 2;
        } else {
            const QByteArray oldBytes(1000, 'o');
            const bool first = modBasicFileOperations::writeBytesToFile(doc, oldBytes);
            const bool second = modBasicFileOperations::writeBytesToFile(doc, QByteArray(256 * 1024, 'n'));
            report = modBasicFileOperations::lastWriteError().toUtf8();
            if (!first || second || readAll(doc) != oldBytes || !leftoversOf(doc).isEmpty())
                code = 1;
        }
        (void)!::write(pipeFds[1], report.constData(), static_cast<size_t>(report.size()));
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    QByteArray why;
    char buffer[256];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        why.append(buffer, static_cast<qsizetype>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "no private mount namespace here";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(why.contains("No space left on device")) << why.toStdString();
}

// A save refused before anything is written says why in the user's language.
TEST(SaveFaults, ASaveOntoAFolderSaysWhyInTheUsersLanguage)
{
    QTemporaryDir dir;
    const testfakes::BuiltLanguage french(1);
    EXPECT_FALSE(modBasicFileOperations::writeBytesToFile(dir.path(), QByteArray("x")));
    EXPECT_EQ(modBasicFileOperations::lastWriteError(),
              QStringLiteral("Le fichier est en lecture seule ou est un dossier."));
}
