/*
 * Issues and redeems single-use login tokens, keeping one small private file per token in the
 * temporary folder. issue draws a random token, derives the file's name from its SHA-256 digest
 * and writes the user name and expiry time into it. redeem derives the same name from the token it
 * is given, opens that file, removes it and then judges its contents. The folder is the only state
 * the two share, so issuer and redeemer may be different processes as long as they run as the same
 * system user.
 */
#include "shell/startup/modLoginToken.h"

#include "core/files/modFilePathsCommon.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modLoginToken {
namespace {

// Caps what redeem reads into memory; a larger file is treated as having no contents and is
// refused.
constexpr qint64 kMaxEntrySize = 4096;

// "$$" names are swept from the temporary folder at shut-down, so a token
// nobody redeemed does not outlive the program that issued it.
QString entryPath(const QString& token)
{
    // Only the digest reaches the disk, so listing the folder does not reveal a token that can be
    // redeemed.
    const QByteArray digest = QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
    return modFilePathsCommon::getTempFolder() + QStringLiteral("/$$login-") + QString::fromLatin1(digest);
}

bool isWellFormed(const QString& token)
{
    // issue turns 32 random bytes into 64 lower-case hex digits, and this accepts exactly that
    // form. Upper-case digits are refused too: they would give another digest and so another file
    // name.
    if (token.size() != 64)
        return false;
    for (QChar c : token)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

} // namespace

QString issue(const QString& userName)
{
    if (userName.isEmpty() || !modFilePathsCommon::ensureTempFolder())
        return {};
    // Eight 32-bit words from the operating system's generator give 256 random bits.
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    const QString token =
        QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
    const QByteArray path = QFile::encodeName(entryPath(token));
    // For "anna" issued at second 1000 the entry is "anna", a line feed and "1120".
    const QByteArray entry = (userName + QLatin1Char('\n') +
                              QString::number(QDateTime::currentSecsSinceEpoch() + kLifetimeSeconds))
                                 .toUtf8();
    // O_EXCL makes the call fail rather than reuse an existing file, and mode 0600 gives the
    // private permissions that redeem insists on.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A short write counts as failure, since a truncated entry could hold a wrong expiry.
    bool ok = fd >= 0 && ::write(fd, entry.constData(), size_t(entry.size())) == entry.size();
    // close comes first in the expression so that it runs even when the write failed; its own
    // error also fails the issue.
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(path.constData());
        rt::raise(rt::errPathFileAccess, QStringLiteral("Path/File access error"));
        modCLShare::reportError(QStringLiteral("modLoginToken.issue"), rt::errPathFileAccess);
        return {};
    }
    return token;
}

bool redeem(const QString& userName, const QString& token)
{
    if (userName.isEmpty() || !isWellFormed(token))
        return false;
    const QByteArray path = QFile::encodeName(entryPath(token));
    // O_NOFOLLOW refuses a symbolic link under this name, and O_NONBLOCK keeps the open from
    // hanging on a named pipe without a writer.
    const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    // Gone before it is judged: a token serves one login at most.
    ::unlink(path.constData());
    struct stat st {};
    QByteArray bytes;
    // The checks use the open descriptor, so they concern the very file that is read below. A file
    // that fails them leaves bytes empty, which splits into one part and is refused.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0 &&
        st.st_size <= kMaxEntrySize) {
        bytes.resize(qsizetype(st.st_size));
        const ssize_t n = ::read(fd, bytes.data(), size_t(bytes.size()));
        bytes.resize(n < 0 ? 0 : qsizetype(n));
    }
    ::close(fd);
    const QStringList parts = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // A wrong user name is refused here after the file has gone, so the token is used up by that
    // attempt as well.
    if (parts.size() != 2 || parts[0] != userName)
        return false;
    bool number = false;
    const qint64 expiry = parts[1].toLongLong(&number);
    // The last second counts: an expiry of 1120 is accepted at 1120 and refused at 1121.
    return number && QDateTime::currentSecsSinceEpoch() <= expiry;
}

} // namespace modLoginToken
