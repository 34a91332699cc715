/*
 * Runs real child processes through the launch window and through editDesign, and checks the
 * reported outcome, the arguments the child receives and what remains in the temporary folder. The
 * fixture writes small shell scripts to act as children. The editDesign tests first hand
 * modLaunchProcess a provider naming the program to start, which stays set until TearDown clears
 * it.
 */
#include "core/files/modFilePathsCommon.h"
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/frmLaunchProcess.h"
#include "shell/startup/modLaunchProcess.h"
#include "shell/tests/shellTestSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class LaunchProcess : public FreshAppData {
protected:
    void TearDown() override
    {
        // The provider outlives the test body that set it, so without this a later test would
        // still start this test's program.
        modLaunchProcess::setCardProgramPathProvider(nullptr);
        FreshAppData::TearDown();
    }

    // A child program written as a shell script.
    QString script(const QString& name, const QByteArray& body)
    {
        const QString path = m_dir.path() + QLatin1Char('/') + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body + "\n");
        // The file must be closed before it is launched: Linux refuses to execute a file that is
        // still open for writing.
        f.close();
        // A newly written file has no execute permission, and without it the script could not be
        // started.
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }

private:
    // Deletes the folder with its scripts when the fixture is destroyed, so script paths are valid
    // only within one test.
    QTemporaryDir m_dir;
};

} // namespace

TEST_F(LaunchProcess, OnlyANormalExitWithCodeZeroCounts)
{
    struct Case {
        const char* what;
        QString program;
        bool status;
        int exitCode;
    };
    // The code -1 stands for every run without a normal exit: a crash, a program that cannot be
    // started and an empty path. In the crash case $$ is the shell's own process number, so the
    // script kills itself with a signal it cannot catch.
    const Case cases[] = {
        {"ends well", script(QStringLiteral("ok"), "exit 0"), true, 0},
        {"fails", QStringLiteral("/bin/false"), false, 1},
        {"returns 3", script(QStringLiteral("three"), "exit 3"), false, 3},
        {"crashes", script(QStringLiteral("crash"), "kill -KILL $$"), false, -1},
        {"does not exist", QStringLiteral("/nonexistent/tessary"), false, -1},
        {"no program", QString(), false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        frmLaunchProcess window;
        window.initialize(c.program, {}, QStringLiteral("Editing Design..."), QStringLiteral("Close it"));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Editing Design..."));
        window.exec();
        EXPECT_EQ(window.getExitStatus(), c.status);
        EXPECT_EQ(window.getExitCode(), c.exitCode);
        // Showing it again starts nothing more.
        window.show();
        EXPECT_TRUE(window.isLaunchDone());
    }
}

TEST_F(LaunchProcess, TheChildGetsTheStartupRecordAsAPrivateFileAndTheDesignPath)
{
    // The child checks what it is given: the option, a file only the user
    // can read holding the record, the design path; then takes the file.
    const QString child = script(QStringLiteral("child"),
        "[ \"$1\" = --startup ] || exit 10\n"
        "[ \"$(stat -c %a \"$2\")\" = 600 ] || exit 11\n"
        "grep -q '<UserName>clerk</UserName>' \"$2\" || exit 12\n"
        "[ \"$3\" = /designs/badge.kvq ] || exit 13\n"
        "rm \"$2\"");
    modLaunchProcess::setCardProgramPathProvider([child] { return child; });
    clsAppStartup record;
    record.setAutoLogin(true);
    record.setUserName(QStringLiteral("clerk"));
    record.setPassword(QStringLiteral("pw"));
    EXPECT_TRUE(modLaunchProcess::editDesign(record, QStringLiteral("/designs/badge.kvq")));
}

TEST_F(LaunchProcess, AFailedChildLeavesNoStartupFileBehind)
{
    // Covers both ways to fail: /bin/false starts and exits with 1, while the other path never
    // becomes a process.
    for (const QString& program : {QStringLiteral("/bin/false"), QStringLiteral("/nonexistent/tessary")}) {
        SCOPED_TRACE(program.toStdString());
        modLaunchProcess::setCardProgramPathProvider([program] { return program; });
        clsAppStartup record;
        record.setPassword(QStringLiteral("pw"));
        EXPECT_FALSE(modLaunchProcess::editDesign(record, QStringLiteral("/designs/badge.kvq")));
        // The private temporary folder holds no start-up file.
        const QString temp = modFilePathsCommon::getTempFolder();
        EXPECT_TRUE(QDir(temp).entryList(QDir::Files).isEmpty()) << QDir(temp).entryList(QDir::Files).join(',').toStdString();
    }
}
