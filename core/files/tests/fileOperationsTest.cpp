/*
 * Checks the basic file calls against real files: existence, attributes, searches, whole-file
 * reads and writes, copies, folder creation, temporary file cleanup, launching a target and the
 * current directory. Most tests build their files in a temporary folder, make a call and then look
 * at the disk as well as the returned value, since a refused call must also leave the old content
 * alone. Several tests change state of the whole process, such as the current directory, the file
 * size limit, a signal handler or the process launcher. They put it back before they end, as later
 * tests run in the same process.
 */
#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "texts/clsRecordingMessageBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bfo = modBasicFileOperations;

namespace {

// Fixture with a temporary folder of its own and helpers that read and write through QFile, so
// that the calls under test are not used to check themselves.
class FileOperations : public ::testing::Test {
protected:
    void SetUp() override { modMessageBox::recorder().clear(); }

    QString path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

    // A failed assertion in here ends only this helper, not the test that called it. The file is
    // closed, and its bytes flushed, when the QFile goes out of scope.
    void makeFile(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The marker text keeps a file that cannot be opened apart from an empty one, which gives an
    // empty array.
    static QByteArray contents(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_F(FileOperations, ExistenceTests)
{
    makeFile(QStringLiteral("a.kvq"), "x");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    const QString windowsStyle = QString(m_dir.path()).replace(QLatin1Char('/'), QLatin1Char('\\'));

    struct Case {
        QString path;
        bool file;
        bool directory;
    };
    // Surrounding blanks are ignored, both separators work, and a pattern counts as a file if
    // something matches it without regard to case: "*.KVQ" finds a.kvq, "*.bmp" finds nothing. A
    // folder is never reported as a file here, nor a file as a folder.
    const Case cases[] = {
        {path(QStringLiteral("a.kvq")), true, false},
        {QLatin1Char(' ') + path(QStringLiteral("a.kvq")) + QLatin1Char(' '), true, false},
        {windowsStyle + QStringLiteral("\\a.kvq"), true, false},
        {path(QStringLiteral("sub")), false, true},
        {path(QStringLiteral("sub/")), false, true},
        {windowsStyle + QStringLiteral("\\sub\\"), false, true},
        {path(QStringLiteral("missing")), false, false},
        {path(QStringLiteral("*.KVQ")), true, false},
        {path(QStringLiteral("*.bmp")), false, false},
        {QStringLiteral("/"), false, true},
        {QString(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bfo::doesFileExist(c.path), c.file) << qPrintable(c.path);
        EXPECT_EQ(bfo::doesDirectoryExist(c.path), c.directory) << qPrintable(c.path);
    }
}

TEST_F(FileOperations, AttributesAndReadOnlyFiles)
{
    makeFile(QStringLiteral("ro.txt"), "keep");
    const QString ro = path(QStringLiteral("ro.txt"));
    EXPECT_EQ(bfo::getFileAttributes(ro), bfo::attrNormal);
    // A missing file has the same attributes as an ordinary one, so this call cannot be used to
    // test for existence.
    EXPECT_EQ(bfo::getFileAttributes(path(QStringLiteral("missing"))), bfo::attrNormal);
    EXPECT_TRUE(bfo::isDirectoryAttribute(bfo::getFileAttributes(m_dir.path())));

    ASSERT_TRUE(bfo::setFileAttributes(ro, bfo::attrReadOnly));
    EXPECT_TRUE(bfo::isFileReadOnly(ro));
    // A read-only file is neither overwritten nor deleted by the plain calls.
    EXPECT_FALSE(bfo::writeBytesToFile(ro, "new"));
    // On Linux the folder's permissions decide whether a file can be removed, not the file's own,
    // so the refusal has to come from the call itself.
    EXPECT_FALSE(bfo::deleteFileAPI(ro));
    EXPECT_EQ(contents(ro), QByteArray("keep"));
    // deleteFileIfExists makes it normal first.
    EXPECT_TRUE(bfo::deleteFileIfExists(ro));
    EXPECT_FALSE(QFile::exists(ro));
    // Nothing is left to delete the second time, and that is reported as false rather than as
    // success.
    EXPECT_FALSE(bfo::deleteFileIfExists(ro));
    EXPECT_FALSE(bfo::deleteFileAPI(m_dir.path()));
}

TEST_F(FileOperations, SearchHandles)
{
    makeFile(QStringLiteral("$$one.tmp"), "1");
    const int32_t handle = bfo::findFirstFile(path(QStringLiteral("$$*.*")));
    ASSERT_TRUE(bfo::isValidHandle(handle));
    EXPECT_TRUE(bfo::findClose(handle));
    // A handle is used up by its first close; closing it again must fail.
    EXPECT_FALSE(bfo::findClose(handle));
    EXPECT_EQ(bfo::findFirstFile(path(QStringLiteral("zz*"))), bfo::kInvalidHandle);
}

TEST_F(FileOperations, WholeFileWriteReplacesAtomically)
{
    const QString p = path(QStringLiteral("doc.kvq"));
    ASSERT_TRUE(bfo::writeBytesToFile(p, QByteArray(1000, 'a')));
    // The new content is much shorter than the 1000 bytes before it, so any remainder of the old
    // content would show.
    ASSERT_TRUE(bfo::writeBytesToFile(p, "short"));
    EXPECT_EQ(contents(p), QByteArray("short"));
    // The file keeps its permissions.
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    // Writing no bytes empties the file; it does not remove it.
    ASSERT_TRUE(bfo::writeBytesToFile(p, QByteArray()));
    // Qt keeps one hexadecimal digit each for owner, user, group and others. The mask drops the
    // owner digit, and 0x0640 is left: read and write for the user, read for the group, nothing
    // for others.
    EXPECT_EQ(QFileInfo(p).permissions() & 0x0FFF, QFileDevice::Permissions(0x0640));
    EXPECT_TRUE(QFileInfo::exists(p));
    EXPECT_EQ(QFileInfo(p).size(), 0);

    // A folder that cannot be written: the write fails, the old file stays.
    ASSERT_TRUE(bfo::writeBytesToFile(p, "old"));
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool written = bfo::writeBytesToFile(p, "new content");
    // Write access is restored before the checks, because the later steps and the removal of the
    // temporary folder need it.
    QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Root may write regardless of folder permissions, so the failure can be expected only for
    // other users.
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);
        EXPECT_EQ(contents(p), QByteArray("old"));
    }
    // A write that fails half-way (file size limit) keeps the old file too.
    ASSERT_TRUE(bfo::writeBytesToFile(p, "old"));
    rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Exceeding the size limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // Both sizes exceed the 4096 byte limit but may fail at different moments: 100000 bytes during
    // the write, 8000 bytes only when the buffer is flushed. Results are kept in variables and
    // checked after the limit is lifted.
    const bool bigWritten = bfo::writeBytesToFile(p, QByteArray(100000, 'z'));
    // Small enough to sit in the write buffer until the final flush.
    const bool bufferedWritten = bfo::writeBytesToFile(p, QByteArray(8000, 'z'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    // The limit and the handler apply to the whole process, so both are restored before any check
    // can fail.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(bigWritten);
    EXPECT_FALSE(bufferedWritten);
    EXPECT_EQ(contents(p), QByteArray("old"));
    // The failed writes must not leave partial or temporary files beside the document.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("doc.kvq")});

    // The write does not create missing folders, and a folder is refused as a target.
    EXPECT_FALSE(bfo::writeBytesToFile(path(QStringLiteral("nofolder/x.kvq")), "x"));
    EXPECT_FALSE(bfo::writeBytesToFile(m_dir.path(), "x"));

    // Text is stored in the Windows-1252 code page, one byte per character: the accented e becomes
    // E9 and the euro sign 80.
    ASSERT_TRUE(bfo::writeTextToFile(p, QStringLiteral("caf\u00e9 \u20ac")));
    EXPECT_EQ(contents(p), QByteArray("caf\xe9 \x80"));
}

TEST_F(FileOperations, WholeFileRead)
{
    makeFile(QStringLiteral("empty"), QByteArray());
    makeFile(QStringLiteral("http"), "local");
    // An empty file, a missing file and a folder all give an empty array, so a caller cannot tell
    // them apart by the result.
    EXPECT_TRUE(bfo::readLocalFileBytes(path(QStringLiteral("empty"))).isEmpty());
    EXPECT_TRUE(bfo::readLocalFileBytes(path(QStringLiteral("missing"))).isEmpty());
    EXPECT_TRUE(bfo::readLocalFileBytes(m_dir.path()).isEmpty());

    // A relative path that only begins with the letters http is a local file.
    const QString before = QDir::currentPath();
    // The relative name resolves against the current directory, which belongs to the process and
    // is therefore set back below.
    QDir::setCurrent(m_dir.path());
    EXPECT_EQ(bfo::readFileBytes(QStringLiteral("http")), QByteArray("local"));
    QDir::setCurrent(before);
}

TEST_F(FileOperations, CopyOverwritesAndKeepsTargetOnFailure)
{
    makeFile(QStringLiteral("src"), "source bytes");
    // The target starts out longer than the source, so leftover bytes after the copy would be
    // noticed.
    makeFile(QStringLiteral("dst"), "a longer old target content");
    EXPECT_TRUE(bfo::copyFileAPI(path(QStringLiteral("src")), path(QStringLiteral("dst"))));
    EXPECT_EQ(contents(path(QStringLiteral("dst"))), QByteArray("source bytes"));

    // The read-only attribute travels with the copy; a read-only target is refused.
    ASSERT_TRUE(bfo::setFileAttributes(path(QStringLiteral("src")), bfo::attrReadOnly));
    EXPECT_TRUE(bfo::copyFileAPI(path(QStringLiteral("src")), path(QStringLiteral("ro"))));
    EXPECT_TRUE(bfo::isFileReadOnly(path(QStringLiteral("ro"))));
    // The source is writable here, so the refusal comes from the target, which took over the
    // read-only attribute in the copy above.
    EXPECT_FALSE(bfo::copyFileAPI(path(QStringLiteral("dst")), path(QStringLiteral("ro"))));
    EXPECT_EQ(contents(path(QStringLiteral("ro"))), QByteArray("source bytes"));

    // Missing source, a file onto itself, a folder as target.
    EXPECT_FALSE(bfo::copyFileAPI(path(QStringLiteral("missing")), path(QStringLiteral("dst"))));
    EXPECT_EQ(contents(path(QStringLiteral("dst"))), QByteArray("source bytes"));
    // Copying a file onto itself must fail before the target is emptied, or the only copy of the
    // content would be lost.
    EXPECT_FALSE(bfo::copyFileAPI(path(QStringLiteral("dst")), path(QStringLiteral("dst"))));
    EXPECT_EQ(contents(path(QStringLiteral("dst"))), QByteArray("source bytes"));
    EXPECT_FALSE(bfo::copyFileAPI(path(QStringLiteral("dst")), m_dir.path()));
    // Failures are told by the returned value alone; a caller that wants the user to know must
    // show its own box.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(FileOperations, CreateDirectoryPath)
{
    const QString deep = path(QStringLiteral("one\\two/three"));
    EXPECT_TRUE(bfo::createDirectoryPath(deep));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("one/two/three"))).isDir());
    // True means that the folder was made by this call. An existing folder gives false, so false
    // does not prove that the folder is absent.
    EXPECT_FALSE(bfo::createDirectoryPath(deep));
    // A trailing separator gives False although the folder is made.
    EXPECT_FALSE(bfo::createDirectoryPath(path(QStringLiteral("four/"))));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("four"))).isDir());
    EXPECT_FALSE(bfo::createDirectoryPath(QStringLiteral("  ")));
    makeFile(QStringLiteral("plain"), "x");
    // A plain file in the middle of the path cannot hold a folder, so the creation fails.
    EXPECT_FALSE(bfo::createDirectoryPath(path(QStringLiteral("plain/sub"))));
}

TEST_F(FileOperations, TemporaryFileCleanupTouchesOnlyItsPatterns)
{
    const QString temp = modFilePathsCommon::getTempFolder();
    // The cleanup works on the program's own temporary folder, not on the fixture's. The test
    // stops here unless that folder lies under the application data folder set in the environment.
    ASSERT_TRUE(temp.startsWith(qEnvironmentVariable("QUILLORY_APPDATA")));
    ASSERT_TRUE(modFilePathsCommon::ensureTempFolder());
    // Group and others must not be able to read what the program puts in this folder.
    EXPECT_EQ(QFileInfo(temp).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    // Names beginning with "$$" go, with or without an extension, and so does an untitled kvq
    // document in any letter case. "a$$.tmp" stays because the signs are not at its start,
    // "untitled.kvr" because of its extension, and the read-only file despite its matching name.
    const QStringList doomed{QStringLiteral("$$a.tmp"), QStringLiteral("$$b"), QStringLiteral("Untitled1.KVQ")};
    const QStringList kept{QStringLiteral("a$$.tmp"), QStringLiteral("untitled.kvr"), QStringLiteral("card.kvq"),
                           QStringLiteral("$$readonly.tmp")};
    for (const QString& name : doomed + kept) {
        QFile f(temp + QLatin1Char('/') + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(bfo::setFileAttributes(temp + QStringLiteral("/$$readonly.tmp"), bfo::attrReadOnly));
    // The folder's name matches the pattern too, but only files may be deleted.
    ASSERT_TRUE(QDir(temp).mkdir(QStringLiteral("$$folder")));
    // Another user's file in the folder is left alone (needs root to plant).
    const QString foreign = temp + QStringLiteral("/$$foreign.tmp");
    bool planted = false;
    if (::geteuid() == 0) {
        QFile(foreign).open(QIODevice::WriteOnly);
        // Only root can give a file to another owner, so the result is remembered and the check
        // below is left out when this did not work.
        planted = ::chown(QFile::encodeName(foreign).constData(), 65534, 65534) == 0;
    }

    bfo::deleteTemporaryFiles();
    for (const QString& name : doomed)
        EXPECT_FALSE(QFileInfo::exists(temp + QLatin1Char('/') + name)) << qPrintable(name);
    for (const QString& name : kept + QStringList{QStringLiteral("$$folder")})
        EXPECT_TRUE(QFileInfo::exists(temp + QLatin1Char('/') + name)) << qPrintable(name);
    if (planted) {
        EXPECT_TRUE(QFileInfo::exists(foreign));
    }

    // The temporary folder outlives the fixture, so it is removed by hand, after the one read-only
    // file has been made normal again.
    bfo::setFileAttributes(temp + QStringLiteral("/$$readonly.tmp"), bfo::attrNormal);
    QDir(temp).removeRecursively();
}

TEST_F(FileOperations, ShellExecuteHandsOneArgumentToTheDesktop)
{
    // Records what the launcher was asked to start, so no real program is run.
    struct Call {
        QString program;
        QStringList arguments;
        QString folder;
    };
    std::vector<Call> calls;
    bfo::setProcessLauncher([&](const QString& program, const QStringList& arguments, const QString& folder) {
        calls.push_back({program, arguments, folder});
        return true;
    });
    // Results above 32 mean success, as with the Windows call of this name. The address contains
    // characters that a shell would interpret, and it must still arrive as a single unchanged
    // argument.
    EXPECT_GT(bfo::shellExecute(0, QString(), QStringLiteral("https://example.org/?a=1;b=`x`"), QString(), 1), 32);
    EXPECT_GT(bfo::shellExecute(0, QString(), QStringLiteral("mailto:help@example.org"), QString(), 1), 32);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments, QStringList{QStringLiteral("https://example.org/?a=1;b=`x`")});
    // With no folder given, the program is started in the program folder.
    EXPECT_EQ(calls[0].folder, modFilePathsCommon::getAppPath());

    // Refused: an option-like or missing target, another verb, parameters.
    EXPECT_EQ(bfo::shellExecute(0, QString(), QStringLiteral("--help"), QString(), 1), -1);
    EXPECT_EQ(bfo::shellExecute(0, QStringLiteral("print"), QStringLiteral("http://x"), QString(), 1), -1);
    EXPECT_EQ(bfo::shellExecute(0, QString(), QStringLiteral("http://x"), QStringLiteral("-x"), 1), -1);
    // The refused calls never reached the launcher: the count is still the two from above.
    EXPECT_EQ(calls.size(), 2u);

    bfo::setProcessLauncher([](const QString&, const QStringList&, const QString&) { return false; });
    // A launcher that cannot start the program turns into -1, the same result as a refused target.
    EXPECT_EQ(bfo::shellExecute(0, QString(), QStringLiteral("http://x"), QString(), 1), -1);
    // The replacement launcher is taken out again so that it does not serve later tests.
    bfo::setProcessLauncher(nullptr);
}

TEST_F(FileOperations, CurrentDirectory)
{
    const QString before = bfo::getCurrentDirectory();
    bfo::setCurrentDirectory(m_dir.path() + QLatin1Char('/'));
    // Canonical paths are compared because the temporary folder may be reached through a symbolic
    // link, and a trailing separator was passed in.
    EXPECT_EQ(QFileInfo(bfo::getCurrentDirectory()).canonicalFilePath(), QFileInfo(m_dir.path()).canonicalFilePath());

    // A current directory that has vanished falls back to the program folder.
    const QString gone = path(QStringLiteral("gone"));
    ASSERT_TRUE(QDir().mkdir(gone));
    bfo::setCurrentDirectory(gone);
    // Linux lets a process remove the folder it is currently in, which leaves it without a valid
    // current directory.
    ASSERT_TRUE(QDir().rmdir(gone));
    bfo::rectifyCurrentDirectory();
    EXPECT_EQ(QFileInfo(bfo::getCurrentDirectory()).canonicalFilePath(),
              QFileInfo(modFilePathsCommon::getAppPath()).canonicalFilePath());
    bfo::setCurrentDirectory(before);
}
