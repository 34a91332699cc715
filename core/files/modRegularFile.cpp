/*
 * Opens a path as a descriptor, proves on that descriptor that it is a regular file and only then
 * hands it to a QFile. read and copy both start from open and add their size limit. Refusals on
 * that route pass through remember, which keeps them in a record of the calling thread, so
 * lastStatus and lastMessage must be asked on the same thread. check only looks at the path and
 * leaves that record alone.
 */
#include "core/files/modRegularFile.h"

#include "platform/runtime/rtFileCopy.h"

#include "texts/modCatalogue.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modRegularFile {
namespace {

namespace key = modMSGReliability::key;

struct Last {
    Status status = Status::Opened;
    QString path;
    int64_t limit = 0;
};

Last& last()
{
    static thread_local Last l;
    return l;
}

// Hands back the status it was given, so a refusal is recorded and returned in one statement.
// Opened does not clear the record: an earlier refusal stays there after a success, so the record
// speaks for a call only when that call failed.
Status remember(Status status, const QString& path, int64_t limit = 0)
{
    if (status != Status::Opened)
        last() = Last{status, path, limit};
    return status;
}

QByteArray nativePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QFile::encodeName(p);
}

// A path that runs through a plain file, such as "a.txt/b", gives ENOTDIR and counts as missing
// too.
Status statusOfErrno(int error)
{
    return error == ENOENT || error == ENOTDIR ? Status::Missing : Status::Unreadable;
}

} // namespace

Status check(const QString& path)
{
    if (path.isEmpty())
        return Status::Missing;
    struct stat st {};
    if (::stat(nativePath(path).constData(), &st) != 0)
        return statusOfErrno(errno);
    return S_ISREG(st.st_mode) ? Status::Opened : Status::NotRegular;
}

Status open(QFile& file, const QString& path)
{
    if (path.isEmpty())
        return remember(Status::Missing, path);
    // O_NONBLOCK: opening a pipe with no writer returns at once instead of
    // waiting for one.
    const int fd = ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return remember(statusOfErrno(errno), path);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return remember(Status::NotRegular, path);
    }
    // Not blocking was wanted for the opening alone; with the flag taken off, reads behave as on a
    // file opened the usual way.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    // Once this succeeds the QFile owns the descriptor and closes it; until then every way out has
    // to close it here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return remember(Status::Unreadable, path);
    }
    return Status::Opened;
}

Status read(const QString& path, int64_t limit, QByteArray& bytes)
{
    // Emptied first and filled only by the move at the end, so a refusal never leaves part of a
    // file in bytes.
    bytes.clear();
    QFile file;
    const Status opened = open(file, path);
    if (opened != Status::Opened)
        return opened;
    if (file.size() > limit)
        return remember(Status::TooLarge, path, limit);
    // Room for the size the file states and one byte more, which tells a
    // file that grew (or states less than it holds); it grows up to the
    // limit plus one byte, never further.
    QByteArray buffer;
    // A file of 100 bytes gets a buffer of 101: the first read may fill 100, the next still has
    // one byte of room and returns 0, which ends the loop without another allocation.
    buffer.resize(qsizetype(std::min<int64_t>(std::max<int64_t>(file.size(), 0), limit) + 1));
    qsizetype got = 0;
    for (;;) {
        // A full buffer means more may follow. It doubles up to limit + 1, and once that last byte
        // is filled the file is proven too large.
        if (got == buffer.size()) {
            if (got > limit)
                return remember(Status::TooLarge, path, limit);
            buffer.resize(qsizetype(std::min<int64_t>(limit + 1, int64_t(buffer.size()) * 2)));
        }
        const qint64 n = file.read(buffer.data() + got, buffer.size() - got);
        if (n < 0)
            return remember(Status::Unreadable, path);
        if (n == 0)
            break;
        got += qsizetype(n);
    }
    if (got > limit)
        return remember(Status::TooLarge, path, limit);
    buffer.resize(got);
    bytes = std::move(buffer);
    return Status::Opened;
}

bool copy(const QString& source, int64_t limit, const QString& target)
{
    QFile in;
    if (open(in, source) != Status::Opened)
        return false;
    if (in.size() > limit) {
        remember(Status::TooLarge, source, limit);
        return false;
    }
    if (rt::copyInto(in.handle(), QFile::decodeName(nativePath(target)), limit) >= 0)
        return true;
    // Read past the limit (a file that grew, or states less than it
    // holds), rather than a target that could not be written.
    if (::lseek(in.handle(), 0, SEEK_CUR) > limit)
        remember(Status::TooLarge, source, limit);
    return false;
}

QString message(Status status, const QString& path, int64_t limit)
{
    switch (status) {
    case Status::Opened:
        return QString();
    case Status::NotRegular:
        return modCatalogue::text(key::fileNotRegular, {path});
    case Status::TooLarge:
        // The limit is shown in whole MiB, rounded up: 65,536 bytes give 1, and 1,048,577 bytes
        // give 2, so a small limit never reads as 0.
        return modCatalogue::text(key::fileTooLarge, {path, QString::number((limit + (1 << 20) - 1) >> 20)});
    case Status::Missing:
        return modCatalogue::text(key::fileMissing, {path});
    case Status::Unreadable:
        break;
    }
    return modCatalogue::text(key::fileUnreadable, {path});
}

void report(Status status, const QString& path, int64_t limit)
{
    if (status != Status::Opened)
        modCatalogue::showFinished(message(status, path, limit), mb::OKOnly | mb::Exclamation, key::titleFileNotOpened);
}

void reportDamaged(const QString& path)
{
    modCatalogue::showFinished(modCatalogue::text(modZDOTexts::key::fileIsDamaged, {path}), mb::OKOnly | mb::Exclamation,
                               key::titleFileNotOpened);
}

Status lastStatus() { return last().status; }

// The text is built at the time of the call from the stored path and limit; it is empty while this
// thread has had no refusal.
QString lastMessage()
{
    const Last& l = last();
    return message(l.status, l.path, l.limit);
}

} // namespace modRegularFile
