/*
 * Works out the program's folders and prepares the temporary one. The environment variable
 * QUILLORY_APPDATA moves both the data folder and the temporary folder; without it they come from
 * the standard locations. The path functions only build strings, so ensureTempFolder must succeed
 * before files are written to the temporary folder.
 */
#include "core/modFilePathsCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace modFilePathsCommon {
namespace {

// Keeps ASCII letters, digits, dots, underscores and hyphens, so the name cannot add a path
// separator: "jörg" gives "jrg". Names may coincide after this; the user id that
// getUserTempLocation appends keeps the folders apart.
QString userNameForFolder()
{
    QString name;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name)
        name = QString::fromLocal8Bit(pw->pw_name);
    QString safe;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            safe += c;
        else if (c == QLatin1Char('.') || c == QLatin1Char('_') || c == QLatin1Char('-'))
            safe += c;
    }
    return safe.isEmpty() ? QStringLiteral("user") : safe;
}

} // namespace

QString getAppPath()
{
    // Qt can only tell the program's directory once an application object exists.
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath();
}

QString getAppDataFolder()
{
    const QString fromEnv = qEnvironmentVariable("QUILLORY_APPDATA");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/Application Data");
}

QString getUserTempLocation()
{
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/quillory-")
        + userNameForFolder() + QLatin1Char('-') + QString::number(::getuid());
}

QString getTempFolder()
{
    if (!qEnvironmentVariable("QUILLORY_APPDATA").isEmpty())
        return getAppDataFolder() + QStringLiteral("/Temp");
    return getUserTempLocation();
}

bool ensurePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat does not follow a link, so a link fails the directory test below even if it leads to a
    // folder.
    if (::lstat(native.constData(), &st) != 0) {
        const QFileInfo info(path);
        if (!QDir().mkpath(info.absolutePath()))
            return false;
        // Another process may create the folder in between; EEXIST is accepted because the second
        // lstat examines whatever is there now.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (::lstat(native.constData(), &st) != 0)
            return false;
    }
    // A folder someone else made (or a link they planted) in a shared
    // location must not receive this user's files.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

bool ensureTempFolder()
{
    return ensurePrivateFolder(getTempFolder());
}

QString getLanguageDatabasePath()
{
    return getAppDataFolder() + QStringLiteral("/tarvelLanguageStrings.dat");
}

} // namespace modFilePathsCommon
