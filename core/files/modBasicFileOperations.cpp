/*
 * Holds the program's path arithmetic and its file work: finding, copying, deleting, reading and
 * writing files, making folders and opening documents. Path functions accept both "\" and "/" as
 * separators, and toFileSystemPath converts to "/" before the system is asked. Writers put the new
 * content in a temporary file beside the target and rename it into place, leaving the old content
 * until then. Failures come back as false, an empty value or an invalid handle, with exceptions
 * caught in the functions that touch the system. Open handles, the launcher hook and the last
 * write error are the state kept between calls.
 */
#include "core/files/modBasicFileOperations.h"

#include "platform/runtime/rtVariant.h"
#include "core/files/clsWebRequest.h"
#include "core/files/modRegularFile.h"

#include "core/files/modFilePathsCommon.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"
#include "texts/modL10.h"
#include "texts/modMSGFileKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryFile>

#include <exception>
#include <mutex>
#include <new>
#include <set>

#include <cerrno>
#include <cstdio>
#include <csignal>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modBasicFileOperations {
namespace {

constexpr qint64 kMaxWholeFileSize = qint64(2) * 1024 * 1024 * 1024; // 2 GiB: reads as empty, as before
// Files are copied in pieces of 1 MiB, so memory use does not grow with the file.
constexpr qint64 kCopyChunk = 1024 * 1024;
// A save leftover younger than this may belong to a save still running.
constexpr time_t kLeftoverAgeSeconds = 60;
// Both separators are in the list, so a name with a folder part fails the check in
// isValidFileName.
const QString kInvalidNameCharacters = QStringLiteral("<>:*?\"/\\|");

// Position of the dot that starts the extension of the last path
// component, -1 when that component has none.
qsizetype extensionDot(const QString& path)
{
    // A dot in a folder name does not count: in "/a.b/c" the last dot is at 2 and the last
    // separator at 4, so the result is -1.
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > lastPathSeparator(path) ? dot : -1;
}

bool hasWildcard(const QString& text)
{
    return text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?'));
}

// Windows file-name patterns: "*" any run, "?" one character, and a final
// ".*" also matches names without a dot; case is ignored.
QRegularExpression patternToRegex(const QString& pattern)
{
    // Example: "a*.*" loses its ".*" and becomes "\Aa.*(\..*)?\z", which matches both "abc" and
    // "abc.txt". Other characters are escaped one by one, so a dot inside the pattern means a dot.
    // The anchors make the whole name match, not a part of it.
    QString p = pattern;
    bool optionalExtension = false;
    if (p.endsWith(QStringLiteral(".*"))) {
        p.chop(2);
        optionalExtension = true;
    }
    QString rx = QStringLiteral("\\A");
    for (const QChar c : p) {
        if (c == QLatin1Char('*'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    if (optionalExtension)
        rx += QStringLiteral("(\\..*)?");
    rx += QStringLiteral("\\z");
    return QRegularExpression(rx, QRegularExpression::CaseInsensitiveOption
                                      | QRegularExpression::DotMatchesEverythingOption);
}

bool lstatOf(const QString& path, struct stat& st)
{
    // Describes a link itself, where statOf describes what the link points to. Code that deletes
    // or replaces an entry needs this one.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Guards both the set of open handles and the counter below.
std::mutex g_handleMutex;
std::set<int32_t> g_openHandles;
int32_t g_nextHandle = 1;

// A handle records that a search succeeded and nothing else; it carries no search position. It
// stays in the set until findClose takes it out.
int32_t newHandle()
{
    std::lock_guard<std::mutex> lock(g_handleMutex);
    if (g_nextHandle <= 0)
        g_nextHandle = 1;
    const int32_t h = g_nextHandle++;
    g_openHandles.insert(h);
    return h;
}

// Guards g_launcher, which one thread may replace while another is about to start a program.
std::mutex g_hookMutex;
ProcessLauncher g_launcher;

bool defaultLauncher(const QString& program, const QStringList& arguments, const QString& workingFolder)
{
    // Returns as soon as the program has started or failed to start, and does not wait for it to
    // end.
    return QProcess::startDetached(program, arguments, workingFolder);
}

bool statOf(const QString& path, struct stat& st)
{
    return ::stat(QFile::encodeName(path).constData(), &st) == 0;
}

// The read-only attribute is the owner's write permission bit, whoever
// runs the program (root included).
bool isWritableTarget(const QString& path)
{
    struct stat st {};
    // A link at the name is replaced by what is written, whatever it names.
    if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISLNK(st.st_mode))
        return true;
    // With nothing at the path there is nothing to protect, so a new file may be made there.
    if (!statOf(path, st))
        return true;
    return !S_ISDIR(st.st_mode) && (st.st_mode & S_IWUSR) != 0;
}

} // namespace

// One character replaces one, so positions found in the original path hold in the result too.
QString toFileSystemPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

// Together with getDirectoryPath this splits a path without loss: "/a/b.txt" gives "/a/" and
// "b.txt". Without a separator the position is -1 + 1 = 0, so the whole text is the name and the
// folder part is empty.
QString getFileName(const QString& path)
{
    return path.mid(lastPathSeparator(path) + 1);
}

QString getDirectoryPath(const QString& path)
{
    return path.left(lastPathSeparator(path) + 1);
}

QString removeTrailingBackslash(const QString& path)
{
    // The length test keeps a lone "/", which would otherwise turn from the root into an empty
    // path.
    if (path.size() > 1 && isPathSeparator(path.back()))
        return path.left(path.size() - 1);
    return path;
}

// The result is in lower case and without the dot, so "A.TXT" gives "txt" and callers can compare
// it directly.
QString getFileExtension(const QString& path)
{
    const qsizetype dot = extensionDot(path);
    if (dot < 0)
        return QString();
    return rt::trimBlanks(path.mid(dot + 1)).toLower();
}

QString removeFileExtension(const QString& path)
{
    const QString trimmed = rt::trimBlanks(path);
    if (trimmed.isEmpty())
        return QString();
    // A path ending in a bare dot, such as "a.", has an empty extension and keeps its dot here,
    // whereas stripExtension gives "a".
    if (getFileExtension(trimmed).isEmpty())
        return trimmed;
    return trimmed.left(extensionDot(trimmed));
}

QString stripExtension(const QString& name)
{
    const QString trimmed = rt::trimBlanks(name);
    const qsizetype dot = extensionDot(trimmed);
    // A dot that opens the last component (".profile") starts no extension.
    if (dot > lastPathSeparator(trimmed) + 1)
        return rt::trimBlanks(trimmed.left(dot));
    return trimmed;
}

// With takeNameFromPath the folder part is dropped before the test; without it a separator makes
// the name invalid. Blanks at the ends are ignored, and a name that starts with a dot is refused.
bool isValidFileName(const QString& name, bool takeNameFromPath)
{
    const QString n = rt::trimBlanks(takeNameFromPath ? getFileName(name) : name);
    if (n.isEmpty())
        return false;
    for (const QChar c : n)
        if (kInvalidNameCharacters.contains(c))
            return false;
    return !n.startsWith(QLatin1Char('.'));
}

QString escapeAmpersands(const QString& text)
{
    QString t = text;
    return t.replace(QStringLiteral("&"), QStringLiteral("&&"));
}

// Pairs are replaced from left to right without overlap, so "a&&&&b" becomes "a&&b" and a single
// "&" stays. That undoes escapeAmpersands exactly.
QString unescapeAmpersands(const QString& text)
{
    QString t = text;
    return t.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

bool isWebAddress(const QString& path)
{
    return path.startsWith(QStringLiteral("http://"), Qt::CaseInsensitive)
        || path.startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

bool isTopLevelPath(const QString& path)
{
    if (path.isEmpty())
        return false;
    // Two leading separators open a network path and are skipped. "\\server\share" then has one
    // separator left and counts as top level, while "\\server\share\x" has two and does not.
    // Likewise "/home" is top level and "/home/x" is not.
    const qsizetype start = (path.size() >= 2 && isPathSeparator(path.at(0)) && isPathSeparator(path.at(1))) ? 2 : 0;
    qsizetype first = -1;
    for (qsizetype i = start; i < path.size(); ++i)
        if (isPathSeparator(path.at(i))) {
            first = i;
            break;
        }
    if (first < 0)
        return true;
    for (qsizetype i = first + 1; i < path.size(); ++i)
        if (isPathSeparator(path.at(i)))
            return false;
    return true;
}

// Wildcards are allowed in the last component, not in the folder part. A caller that gets a valid
// handle has to return it through findClose, or it remains in the set of open handles.
int32_t findFirstFile(const QString& pathOrPattern)
{
    try {
        const QString p = toFileSystemPath(pathOrPattern);
        if (p.isEmpty())
            return kInvalidHandle;
        const QString name = getFileName(p);
        if (hasWildcard(name)) {
            const QString folder = getDirectoryPath(p);
            const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
            if (hasWildcard(folder) || !dir.exists())
                return kInvalidHandle;
            const QRegularExpression rx = patternToRegex(name);
            // Hidden and System are needed for dot files and special files to be seen at all.
            const QStringList entries =
                dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& entry : entries)
                if (rx.match(entry).hasMatch())
                    return newHandle();
            return kInvalidHandle;
        }
        struct stat st {};
        // The entry itself is looked up, so a link whose target is gone is still found.
        if (!lstatOf(p, st))
            return kInvalidHandle;
        return newHandle();
    } catch (...) {
        rt::clearError();
        return kInvalidHandle;
    }
}

bool findClose(int32_t handle)
{
    std::lock_guard<std::mutex> lock(g_handleMutex);
    // Closing a handle twice, or one that was not given out, returns false and changes nothing.
    return g_openHandles.erase(handle) > 0;
}

int32_t getFileAttributes(const QString& path)
{
    try {
        struct stat st {};
        // A missing path also gives attrNormal, so this function cannot show whether something
        // exists. findAttributes therefore runs findFirstFile before it.
        if (path.isEmpty() || !statOf(toFileSystemPath(path), st))
            return attrNormal;
        int32_t attributes = 0;
        if (S_ISDIR(st.st_mode))
            attributes |= attrDirectory;
        if ((st.st_mode & S_IWUSR) == 0)
            attributes |= attrReadOnly;
        return attributes == 0 ? attrNormal : attributes;
    } catch (...) {
        rt::clearError();
        return attrNormal;
    }
}

bool setFileAttributes(const QString& path, int32_t attributes)
{
    try {
        const QString p = toFileSystemPath(path);
        struct stat st {};
        if (path.isEmpty() || !statOf(p, st))
            return false;
        // Setting read-only takes the write bit from everyone, but clearing it gives the bit back
        // to the owner alone: 0664 becomes 0444 and then 0644. The remaining permission bits are
        // carried over.
        mode_t mode = st.st_mode & 07777;
        if (attributes & attrReadOnly)
            mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
        else
            mode |= S_IWUSR;
        return ::chmod(QFile::encodeName(p).constData(), mode) == 0;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool isReadOnlyAttribute(int32_t attributes)
{
    return (attributes & attrReadOnly) != 0;
}

bool isDirectoryAttribute(int32_t attributes)
{
    return (attributes & attrDirectory) != 0;
}

bool isNotDirectoryAttribute(int32_t attributes)
{
    return (attributes & attrDirectory) == 0;
}

bool isValidHandle(int32_t handle)
{
    return handle != kInvalidHandle;
}

namespace {

// Whether the path (trimmed, one trailing separator dropped; wildcards in
// its name allowed) finds an entry, and that entry's attributes.
bool findAttributes(const QString& path, bool (*test)(int32_t attributes))
{
    try {
        // The existence test has to come first, because getFileAttributes reports a missing path
        // as an ordinary file.
        const QString p = removeTrailingBackslash(rt::trimBlanks(path));
        const int32_t handle = findFirstFile(p);
        if (!isValidHandle(handle))
            return false;
        findClose(handle);
        return test(getFileAttributes(p));
    } catch (...) {
        rt::clearError();
        return false;
    }
}

} // namespace

// A link whose target is gone counts as an existing file: findFirstFile sees the link, and its
// attributes read as normal. That lets deleteFileIfExists remove such links.
bool doesFileExist(const QString& path)
{
    return findAttributes(path, isNotDirectoryAttribute);
}

bool doesDirectoryExist(const QString& path)
{
    try {
        const QString p = removeTrailingBackslash(rt::trimBlanks(path));
        // No wildcards here, unlike in doesFileExist: the path has to name one folder. A link to a
        // folder passes, since isDir follows it.
        if (p.isEmpty() || hasWildcard(p))
            return false;
        return QFileInfo(toFileSystemPath(p)).isDir();
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool isFileReadOnly(const QString& path)
{
    return findAttributes(path, isReadOnlyAttribute);
}

// Copies one regular file, replacing the target on success. QSaveFile collects the data in a
// temporary file, so a copy that breaks off leaves an existing target as it was.
bool copyFileAPI(const QString& sourcePath, const QString& targetPath)
{
    try {
        const QString source = toFileSystemPath(sourcePath);
        const QString target = toFileSystemPath(targetPath);
        const QFileInfo sourceInfo(source);
        const QFileInfo targetInfo(target);
        struct stat sourceStat {};
        if (source.isEmpty() || target.isEmpty() || !statOf(source, sourceStat) || !S_ISREG(sourceStat.st_mode)
            || !isWritableTarget(target))
            return false;
        // Canonical paths have their links resolved, so a copy of a file onto itself is recognised
        // even when the two paths are spelled differently.
        if (targetInfo.exists() && sourceInfo.canonicalFilePath() == targetInfo.canonicalFilePath())
            return false;

        QFile in;
        if (modRegularFile::open(in, source) != modRegularFile::Status::Opened)
            return false;
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        while (!in.atEnd()) {
            const QByteArray chunk = in.read(kCopyChunk);
            if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
                break;
            if (out.write(chunk) != chunk.size())
                break;
        }
        // The breaks above and a normal end both arrive here; unread input or a read error means
        // the copy is incomplete.
        if (!in.atEnd() || in.error() != QFileDevice::NoError) {
            // After cancelWriting, commit discards the temporary file instead of renaming it.
            out.cancelWriting();
            out.commit();
            return false;
        }
        if (!commitSaveFile(out))
            return false;
        // The copy carries the source's attributes, read-only included.
        ::chmod(QFile::encodeName(target).constData(), sourceStat.st_mode & 0777);
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("copyFileAPI"), &e);
        return false;
    } catch (...) {
        modCLShare::reportCaught(QStringLiteral("copyFileAPI"), nullptr);
        return false;
    }
}

bool deleteFileAPI(const QString& path)
{
    try {
        const int32_t handle = findFirstFile(path);
        if (isValidHandle(handle))
            findClose(handle);
        const QString p = toFileSystemPath(path);
        struct stat st {};
        // A wildcard deletes nothing, even when it matches, and folders are refused. For a link
        // the entry itself is examined and removed, not its target.
        if (p.isEmpty() || hasWildcard(getFileName(p)) || !lstatOf(p, st) || S_ISDIR(st.st_mode))
            return false;
        // Like the system's delete, a read-only file stays.
        if (!S_ISLNK(st.st_mode) && (st.st_mode & S_IWUSR) == 0)
            return false;
        return QFile::remove(p);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool deleteFileIfExists(const QString& path)
{
    try {
        if (!doesFileExist(path))
            return false;
        // deleteFileAPI refuses read-only files, so the owner's write permission is restored
        // first. The result is ignored, because the delete that follows decides the outcome.
        setFileAttributes(path, attrNormal);
        return deleteFileAPI(path);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

void deleteTemporaryFiles()
{
    try {
        const QString folder = modFilePathsCommon::getTempFolder();
        struct stat folderStat {};
        // Only a real folder of this user is cleaned.
        if (!lstatOf(folder, folderStat) || !S_ISDIR(folderStat.st_mode) || folderStat.st_uid != ::getuid())
            return;
        // The final ".*" is optional, so "$$x" matches as well as "$$x.tmp". The second pattern
        // has no such ending and requires ".kvq".
        const QRegularExpression leftovers = patternToRegex(QStringLiteral("$$*.*"));
        const QRegularExpression untitled = patternToRegex(QStringLiteral("untitl*.kvq"));
        const QStringList names =
            QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (!leftovers.match(name).hasMatch() && !untitled.match(name).hasMatch())
                continue;
            const QString file = folder + QLatin1Char('/') + name;
            struct stat st {};
            // The folder belongs to the user, but an entry in it may not; those of other users are
            // skipped.
            if (!lstatOf(file, st) || st.st_uid != ::getuid())
                continue;
            deleteFileAPI(file);
        }
    } catch (...) {
        rt::clearError();
    }
}

// Climbs to the nearest existing folder and creates the missing ones on the way back. With only
// "/a" present, "/a/b/c" first recurses for "/a/b" and then makes "c". The result tells whether
// the last folder was created now, so a folder that already exists gives false.
bool createDirectoryPath(const QString& path)
{
    try {
        const QString p = rt::trimBlanks(path);
        if (p.isEmpty())
            return false;
        const QString parent = removeTrailingBackslash(getDirectoryPath(p));
        // Ends the recursion: the root is its own parent, and a plain name without a folder part
        // has none.
        if (parent.isEmpty() || parent == p)
            return false;
        if (doesDirectoryExist(parent) || createDirectoryPath(parent))
            return ::mkdir(QFile::encodeName(toFileSystemPath(p)).constData(), 0777) == 0;
        return false;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

void setProcessLauncher(ProcessLauncher launcher)
{
    std::lock_guard<std::mutex> lock(g_hookMutex);
    // An empty launcher brings back defaultLauncher, since shellExecute tests the hook before
    // using it.
    g_launcher = std::move(launcher);
}

// Opens a web address, a mail address or an existing file with the desktop's default program. The
// result says whether that helper program was started, not whether it managed to open the target.
int32_t shellExecute(int64_t windowHandle, const QString& operation, const QString& file,
                     const QString& parameters, int32_t showCommand)
{
    Q_UNUSED(windowHandle);
    Q_UNUSED(showCommand);
    try {
        const QString op = rt::trimBlanks(operation);
        const QString target = rt::trimBlanks(file);
        // Parameters are refused rather than dropped, so a caller cannot believe they were passed
        // on.
        if (target.isEmpty() || !rt::trimBlanks(parameters).isEmpty())
            return -1;
        if (!op.isEmpty() && op.compare(QStringLiteral("open"), Qt::CaseInsensitive) != 0)
            return -1;

        // Only addresses and existing files go to the desktop's handler, as
        // one argument, so a text cannot become an option or a command.
        QString argument;
        if (isWebAddress(target) || target.startsWith(QStringLiteral("mailto:"), Qt::CaseInsensitive)) {
            argument = target;
        } else {
            const QFileInfo info(toFileSystemPath(target));
            if (!info.exists())
                return -1;
            // The program is started in the application's folder, where a relative path would
            // point somewhere else.
            argument = info.absoluteFilePath();
        }
        // The hook is copied under the lock and called after its release, so a launcher may itself
        // call setProcessLauncher without a deadlock.
        ProcessLauncher launcher;
        {
            std::lock_guard<std::mutex> lock(g_hookMutex);
            launcher = g_launcher;
        }
        const QString program = QStringLiteral("xdg-open");
        const QStringList arguments{argument};
        const QString folder = modFilePathsCommon::getAppPath();
        const bool started = launcher ? launcher(program, arguments, folder) : defaultLauncher(program, arguments, folder);
        return started ? 42 : -1;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("shellExecute"), &e);
        return -1;
    } catch (...) {
        modCLShare::reportCaught(QStringLiteral("shellExecute"), nullptr);
        return -1;
    }
}

// Chooses the reader by the address prefix. Both readers return an empty array on failure, so a
// caller cannot tell that from an empty file.
QByteArray readFileBytes(const QString& pathOrAddress)
{
    return isWebAddress(pathOrAddress) ? readWebFileBytes(pathOrAddress) : readLocalFileBytes(pathOrAddress);
}

QByteArray readLocalFileBytes(const QString& path)
{
    try {
        QByteArray bytes;
        // A file of 2 GiB or more reads as empty.
        if (modRegularFile::read(toFileSystemPath(path), kMaxWholeFileSize - 1, bytes) != modRegularFile::Status::Opened)
            return QByteArray();
        return bytes;
    } catch (...) {
        rt::clearError();
        return QByteArray();
    }
}

bool isPathSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

// The -1 for "none" is relied on by callers that add 1 and so start at position 0.
qsizetype lastPathSeparator(const QString& path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i)
        if (isPathSeparator(path.at(i)))
            return i;
    return -1;
}

QByteArray readWebFileBytes(const QString& address)
{
    try {
        // The web client checks the status, the size and the time it takes,
        // so an error page or a stalled server never becomes file bytes.
        clsWebRequest request;
        QByteArray body;
        if (request.openSession() == clsWebRequest::statusOK)
            request.getWebReplyBytes(address, body);
        // A failed request leaves body untouched, so it is still empty when returned.
        request.closeSession();
        return body;
    } catch (...) {
        rt::clearError();
        return QByteArray();
    }
}

namespace {

// Kept per thread, so a failed write in one thread does not overwrite the reason another is about
// to show. writeFailed sets the text and the number together.
thread_local QString t_lastWriteError;
thread_local int t_lastWriteErrno = 0;

// Returns false so that a caller can record the reason and leave in one statement. An error of 0
// means no system cause, and lastWriteCause then falls back to the text.
bool writeFailed(const QString& why, int error = 0)
{
    t_lastWriteError = why;
    t_lastWriteErrno = error;
    return false;
}

// The file's own error text; a short write (a full disk or the file-size
// limit part-way through) leaves the device without one, and only errno
// tells the cause.
QString causeOf(const QFileDevice& file, int savedErrno)
{
    if (file.error() != QFileDevice::NoError)
        return file.errorString();
    return savedErrno != 0 ? QString::fromLocal8Bit(std::strerror(savedErrno)) : file.errorString();
}

// Puts the bytes at p in one step: written whole under a temporary name
// beside it (the name QSaveFile would give, so removeSaveLeftovers finds
// what a killed write left) and renamed over it. A link at p is replaced by
// the new file, never written through: its target stays as it was. A file
// replaced keeps its mode; a new one, or one in a link's place, gets the
// user's usual mode. durable: on the disk before the rename, so a power
// cut leaves the old file or the new one whole.
bool replaceWithBytes(const QString& p, const QByteArray& bytes, bool durable)
{
    const QByteArray name = QFile::encodeName(p);
    struct stat there {};
    // lstat does not follow links, so a link counts as "not a regular file" and its target's mode
    // is not taken over.
    const bool replacesFile = ::lstat(name.constData(), &there) == 0 && S_ISREG(there.st_mode);
    const mode_t mode = replacesFile ? there.st_mode & 0777 : static_cast<mode_t>(newFileMode());
    QByteArray part = name + QByteArrayLiteral(".XXXXXX");
    // mkostemp creates the file under an unused name with access for the owner alone, so the
    // content stays private until fchmod. It has to lie in the target's folder, because rename
    // cannot cross file systems. O_CLOEXEC keeps programs started meanwhile from inheriting the
    // descriptor.
    const int fd = ::mkostemp(part.data(), O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        return writeFailed(QString::fromLocal8Bit(std::strerror(error)), error);
    }
    // The error number comes in as an argument, read before close and unlink can change errno.
    const auto failed = [&](int error, bool open) {
        if (open)
            ::close(fd);
        ::unlink(part.constData());
        return writeFailed(QString::fromLocal8Bit(std::strerror(error)), error);
    };
    // write may take fewer bytes than offered, so the loop continues from done until the rest is
    // out. An interruption by a signal is no failure and is simply tried again.
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes nothing and reports no error is treated as a full disk, which also
        // keeps the loop from running forever.
        if (n <= 0)
            return failed(n < 0 ? errno : ENOSPC, true);
        done += n;
    }
    // Mode and sync come before the rename, so the file does not appear under its real name with
    // the temporary mode or, when durable, with data not yet on the disk.
    if (::fchmod(fd, mode) != 0 || (durable && ::fsync(fd) != 0))
        return failed(errno, true);
    // The descriptor counts as released even when close reports an error. Closing it again could
    // hit a file another thread has just opened, hence the false.
    if (::close(fd) != 0)
        return failed(errno, false);
    if (std::rename(part.constData(), name.constData()) != 0)
        return failed(errno, false);
    return true;
}

} // namespace

QString lastWriteError() { return t_lastWriteError; }

// Turns the errno of the last failed write into a text for the user. Causes without a text of
// their own give the recorded message. Ask in the thread that did the write, right after it
// failed.
QString lastWriteCause()
{
    switch (t_lastWriteErrno) {
    case ENOSPC:
    case EDQUOT:
        return modCatalogue::text(modPrintTexts::key::causeDiskFull);
    case EFBIG:
        return modCatalogue::text(modPrintTexts::key::causeFileTooLarge);
    case EACCES:
    case EPERM:
        return modCatalogue::text(modPrintTexts::key::causeNoPermission);
    case EROFS:
        return modCatalogue::text(modPrintTexts::key::causeReadOnlyDisk);
    default:
        return t_lastWriteError;
    }
}

void ignoreFileSizeSignal()
{
    static std::once_flag once;
    // By default this signal ends the process when a write passes the file-size limit. Once
    // ignored, the write fails with EFBIG instead, which lastWriteCause can name. The setting
    // holds for the whole process, so once is enough.
    std::call_once(once, [] { ::signal(SIGXFSZ, SIG_IGN); });
}

// Gives the mode an ordinary new file would get. mkostemp ignores the user's mask, so
// replaceWithBytes has to apply it itself: a mask of 022 gives 0666 & ~022 = 0644.
uint32_t newFileMode()
{
    // The system's umask call both reads and sets the mask, which another
    // thread making a file at that moment would see; the process's status
    // tells it without changing it.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (!line.startsWith("Umask:"))
                continue;
            bool ok = false;
            // The mask is written in octal, hence base 8; the 6 skips "Umask:".
            const uint32_t mask = line.mid(6).trimmed().toUInt(&ok, 8);
            if (ok)
                return 0666u & ~mask;
        }
    }
    // Fallback when the status file gives no mask. The lock keeps two such calls from reading each
    // other's temporary mask. With 077 in between, a file made elsewhere at that moment gets too
    // few permissions rather than too many.
    static std::mutex guard;
    const std::lock_guard<std::mutex> hold(guard);
    const mode_t mask = ::umask(077);
    ::umask(mask);
    return 0666u & ~static_cast<uint32_t>(mask);
}

// Deletes temporary files that interrupted saves of this one file left beside it, and returns how
// many went. For "a.txt" the name "a.txt.Ab12Cd" qualifies and "a.txt.bak" does not.
int removeSaveLeftovers(const QString& path)
{
    try {
        const QFileInfo target(toFileSystemPath(path));
        const QString name = target.fileName();
        if (name.isEmpty())
            return 0;
        // The names QSaveFile gives its temporary files: the file's own
        // name, a dot and six letters or digits.
        const QRegularExpression leftover(QRegularExpression::anchoredPattern(
            QRegularExpression::escape(name) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
        const QDir folder = target.absoluteDir();
        // With the clock at 1000 the cutoff is 940: a file changed at 941 stays, one changed at
        // 940 may go.
        const time_t cutoff = ::time(nullptr) - kLeftoverAgeSeconds;
        int removed = 0;
        // The wildcard filter is a rough first pass; the regular expression decides, because
        // characters in the name itself could act as wildcards here.
        const QStringList names = folder.entryList({name + QStringLiteral(".??????")},
                                                   QDir::Files | QDir::Hidden | QDir::System);
        for (const QString& candidate : names) {
            if (!leftover.match(candidate).hasMatch())
                continue;
            const QString file = folder.filePath(candidate);
            struct stat st {};
            if (!lstatOf(file, st) || !S_ISREG(st.st_mode) || st.st_uid != ::getuid() || st.st_mtime > cutoff)
                continue;
            if (::unlink(QFile::encodeName(file).constData()) == 0)
                ++removed;
        }
        return removed;
    } catch (...) {
        rt::clearError();
        return 0;
    }
}

// The durable way to save: old leftovers are cleared, then the content is replaced as a whole and
// synced to the disk.
bool writeBytesToFile(const QString& path, const QByteArray& bytes)
{
    try {
        t_lastWriteError.clear();
        ignoreFileSizeSignal();
        const QString p = toFileSystemPath(path);
        if (p.isEmpty())
            return false;
        // This test is needed because a rename asks for rights on the folder, not on the file, and
        // would replace a read-only file without complaint.
        if (!isWritableTarget(p))
            return writeFailed(modL10::getLocalizedString(modMSGFile::key::fileReadOnlyOrFolder.toString()));
        removeSaveLeftovers(p);
        return replaceWithBytes(p, bytes, true);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

// For content the program can produce again. It skips the sync and the search for leftovers, which
// makes it quicker, but after a power cut the new content may be missing.
bool writeRemakeableFile(const QString& path, const QByteArray& bytes)
{
    try {
        ignoreFileSizeSignal();
        const QString p = toFileSystemPath(path);
        if (p.isEmpty() || !isWritableTarget(p))
            return false;
        return replaceWithBytes(p, bytes, false);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

// Use this in place of a bare commit so that errno still describes the failed write when false is
// returned. On failure the target keeps its old content.
bool commitSaveFile(QSaveFile& file)
{
    // Small writes sit in the device's buffer until the flush, so a full
    // disk or a size limit shows only here.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        // The failed write's errno tells the cause: the clean-up keeps it.
        const int error = errno;
        file.cancelWriting();
        file.commit();
        errno = error;
        return false;
    }
    return file.commit();
}

bool writeTextToFile(const QString& path, const QString& text)
{
    // Empty text still writes the file, with a length of zero.
    return writeBytesToFile(path, text.isEmpty() ? QByteArray() : rt::cp1252::encode(text));
}

QString getCurrentDirectory()
{
    try {
        // Given no buffer, getcwd allocates one of the right size, which has to be released with
        // free once the text is copied. It returns null when the current folder has been deleted.
        char* cwd = ::getcwd(nullptr, 0);
        if (!cwd)
            return QString();
        const QString result = QFile::decodeName(cwd);
        ::free(cwd);
        return result;
    } catch (...) {
        rt::clearError();
        return QString();
    }
}

void setCurrentDirectory(const QString& path)
{
    try {
        // If the change fails, the current folder stays the one it was and the caller is not told.
        QDir::setCurrent(toFileSystemPath(removeTrailingBackslash(path)));
    } catch (...) {
        rt::clearError();
    }
}

void rectifyCurrentDirectory()
{
    try {
        // A deleted current folder reads as an empty path, which doesDirectoryExist rejects, so
        // the process moves to the application's folder and relative paths work again.
        if (!doesDirectoryExist(getCurrentDirectory()))
            setCurrentDirectory(modFilePathsCommon::getAppPath());
    } catch (...) {
        rt::clearError();
    }
}

} // namespace modBasicFileOperations
