#include "shell/startup/modAppStartupFile.h"

#include "core/files/modFilePathsCommon.h"
#include "platform/runtime/rtError.h"
#include "shell/startup/clsAppStartup.h"
#include "texts/modCLShare.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modAppStartupFile {
namespace {

constexpr qint64 kMaxRecordSize = 64 * 1024;

template <typename T>
T fail(const char* location, int32_t number, const QString& description, T result)
{
    rt::raise(number, description);
    modCLShare::reportError(QString::fromLatin1(location), number);
    return result;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return ::fsync(fd) == 0;
}

} // namespace

QString writeStartupFile(const clsAppStartup& record)
{
    constexpr const char* where = "modAppStartupFile.writeStartupFile";
    try {
        if (!modFilePathsCommon::ensureTempFolder())
            return fail(where, rt::errPathFileAccess, QStringLiteral("Path/File access error"), QString());
        // "$$" names are swept from the temporary folder at shut-down, so a
        // file a crashed child never read does not stay behind.
        QByteArray name = QFile::encodeName(modFilePathsCommon::getTempFolder() + QStringLiteral("/$$startupXXXXXX.txt"));
        const int fd = ::mkstemps(name.data(), 4); // mode 0600, never an existing file
        if (fd < 0)
            return fail(where, rt::errPermissionDenied, QStringLiteral("Permission denied"), QString());
        const bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, record.writeObject().toUtf8());
        ::close(fd);
        if (!ok) {
            ::unlink(name.constData());
            return fail(where, rt::errDeviceIO, QStringLiteral("Device I/O error"), QString());
        }
        return QFile::decodeName(name);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QString::fromLatin1(where), &e);
        return QString();
    }
}

bool readStartupFile(const QString& path, clsAppStartup& record)
{
    constexpr const char* where = "modAppStartupFile.readStartupFile";
    try {
        const QByteArray native = QFile::encodeName(path);
        const int fd = ::open(native.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return fail(where, rt::errFileNotFound, QStringLiteral("File not found"), false);
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid()) {
            ::close(fd);
            return fail(where, rt::errPermissionDenied, QStringLiteral("Permission denied"), false);
        }
        if ((st.st_mode & 077) != 0 || st.st_size > kMaxRecordSize) {
            ::close(fd);
            ::unlink(native.constData());
            return fail(where, rt::errPermissionDenied, QStringLiteral("Permission denied"), false);
        }
        QByteArray bytes;
        bytes.resize(qsizetype(st.st_size));
        qsizetype done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += n;
        }
        ::close(fd);
        ::unlink(native.constData());
        if (done != bytes.size())
            return fail(where, rt::errDeviceIO, QStringLiteral("Device I/O error"), false);
        return record.readObject(QString::fromUtf8(bytes));
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QString::fromLatin1(where), &e);
        return false;
    }
}

} // namespace modAppStartupFile
