// Entry point of every test program: a QApplication on the offscreen
// platform and private application data and settings folders, so tests
// never touch the user's files or need a display, and what one run's
// dialogs keep (the file dialog's last folder and column widths) never
// reaches another run. Scanners are SANE's test backend alone,
// so no test probes the machine's or the network's devices.
#include "platform/ado/adoSqlDrivers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Removes the folder once this process has ended, however it ends: a
// process of its own (not this one's child) waits on a pipe whose only
// writer is this process, and when the pipe closes (at exit, or as the
// kernel ends this process for a signal, a test's time-out among them)
// removes the folder. A folder already removed at a normal end is left as
// it is.
void removeWhenThisProcessEnds(const QString& folder)
{
    const QByteArray path = QFile::encodeName(folder);
    int pipeEnds[2];
    // The writer is closed in the programs this process starts.
    if (::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return;
    const pid_t middle = ::fork();
    if (middle == 0) {
        // Only calls a forked copy of a process with threads may make.
        if (::fork() == 0) {
            ::setsid();
            ::close(pipeEnds[1]);
            const int null = ::open("/dev/null", O_RDWR);
            for (int fd = 0; fd < 3; ++fd)
                ::dup2(null, fd);
            char byte;
            ssize_t got;
            do
                got = ::read(pipeEnds[0], &byte, 1);
            while (got > 0 || (got < 0 && errno == EINTR));
            ::execl("/bin/rm", "rm", "-rf", "--", path.constData(), static_cast<char*>(nullptr));
        }
        ::_exit(0);
    }
    ::close(pipeEnds[0]);
    if (middle > 0)
        ::waitpid(middle, nullptr, 0);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The run's folders lie in one of its own. A test that starts this
    // program again as its second process hands it that folder, and the
    // child makes its own inside it: the parent removes them with its own
    // at its end, also where it ended the child by a signal, which leaves
    // no time for the child to remove anything.
    const QByteArray parentFolder = qgetenv("QUILLORY_TEST_FOLDER");
    QTemporaryDir own(parentFolder.isEmpty() ? QDir::tempPath() + QStringLiteral("/qt_temp-XXXXXX")
                                             : QString::fromUtf8(parentFolder) + QStringLiteral("/child-XXXXXX"));
    qputenv("QUILLORY_TEST_FOLDER", own.path().toUtf8());
    if (own.isValid())
        removeWhenThisProcessEnds(own.path());
    // Every other temporary file of the run lies there too: the folders a
    // test or a shared set-up (the ODBC data sources, a PostgreSQL server,
    // a print scheduler) makes where Qt puts temporary files, and those of
    // the processes it starts, which read the same variable. A set-up kept
    // in a function's static outlives main() and so this folder, and a
    // child ended by a signal removes nothing: neither leaves a folder in
    // the system's temporary folder.
    qputenv("TMPDIR", own.path().toUtf8());
    // Servers a test runs as another user (PostgreSQL as nobody under root,
    // the print scheduler's filters) reach their folders through it.
    QFile::setPermissions(own.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                          | QFileDevice::ExeGroup | QFileDevice::ExeOther);
    QTemporaryDir appData(own.filePath(QStringLiteral("appdata-XXXXXX")));
    qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
    QTemporaryDir settings(own.filePath(QStringLiteral("settings-XXXXXX")));
    qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
    QTemporaryDir saneConfig(own.filePath(QStringLiteral("sane-XXXXXX")));
    QFile dll(saneConfig.filePath(QStringLiteral("dll.conf")));
    if (dll.open(QIODevice::WriteOnly))
        dll.write("test\n");
    dll.close();
    qputenv("SANE_CONFIG_DIR", saneConfig.path().toUtf8());
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QuilloryTests"));
    // Tests make connections from threads of their own as well.
    ado::lookUpSqlDriversOnce();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
