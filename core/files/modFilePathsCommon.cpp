/*
 * Composes the paths the programs use by joining fixed names onto three roots: the resources
 * folder, the application data folder and the per-user temporary folder. The roots are worked out
 * again on each call, since nothing is cached here. Nearly all of the code only builds text and
 * does not say whether the path exists. The disk is changed in one place, ensurePrivateFolder,
 * which ensureTempFolder applies to the temporary folder; call that first and write there only
 * when it returned true.
 */
#include "core/files/modFilePathsCommon.h"

#include "platform/runtime/rtAppData.h"
#include "texts/modLanguageDatabase.h"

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

// Keeps ASCII letters, digits, ".", "_" and "-", so the result is one path component without
// separators. Two accounts can shrink to the same text; the uid that getUserTempLocation appends
// keeps their folders apart.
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
    // Qt knows the program's folder only through the application object, so the answer before it
    // exists is an empty text.
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath();
}

QString getAppDataFolder() { return rt::applicationDataFolder(); }

QString getUserTempLocation()
{
    // With "/tmp" as the temporary location, the user name "kiosk" and uid 1000 this gives
    // "/tmp/quillory-kiosk-1000".
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/quillory-")
        + userNameForFolder() + QLatin1Char('-') + QString::number(::getuid());
}

QString getTempFolder()
{
    // A variable that is set but empty counts as not set.
    if (!qEnvironmentVariable("QUILLORY_APPDATA").isEmpty())
        return getAppDataFolder() + QStringLiteral("/Temp");
    return getUserTempLocation();
}

bool ensurePrivateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    // The POSIX calls below need the bytes of the file name, not the QString.
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    // lstat describes a link itself, not its target, so a link to a folder fails the directory
    // test below.
    if (::lstat(native.constData(), &st) != 0) {
        const QFileInfo info(path);
        // Only the parents are made here, with default permissions; the folder itself follows with
        // its own mode.
        if (!QDir().mkpath(info.absolutePath()))
            return false;
        // The mode goes into mkdir so that the folder is closed to others from its first moment.
        // EEXIST is accepted because another process may have made it since the lstat; the second
        // lstat then supplies what the checks judge.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (::lstat(native.constData(), &st) != 0)
            return false;
    }
    // A folder someone else made (or a link they planted) in a shared
    // location must not receive this user's files.
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        return false;
    // 077 selects the bits of group and others: 0755 leaves 055, so the mode is tightened to 0700,
    // while 0700 leaves 0 and is not touched.
    if ((st.st_mode & 077) != 0 && ::chmod(native.constData(), 0700) != 0)
        return false;
    return true;
}

bool ensureTempFolder()
{
    return ensurePrivateFolder(getTempFolder());
}

QString getLanguageDatabasePath() { return modLanguageDatabase::getLanguageDatabasePath(); }

QString getResourcesFolder()
{
    // The variable wins without a test that the folder exists.
    const QString fromEnv = qEnvironmentVariable("QUILLORY_RESOURCES");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
#ifdef QUILLORY_SOURCE_RESOURCES
    const QString source = QStringLiteral(QUILLORY_SOURCE_RESOURCES);
    if (QFileInfo(source).isDir())
        return QDir::cleanPath(source);
#endif
    // A program in "/opt/app/bin" gets "/opt/app/share/quillory".
    return QDir::cleanPath(getAppPath() + QStringLiteral("/../share/quillory"));
}

QString getSeedSqlFolder()
{
    return getResourcesFolder() + QStringLiteral("/sql");
}

QString getSeedSqlPath(const QString& fileName)
{
    return getSeedSqlFolder() + QLatin1Char('/') + fileName;
}

QString getLocalApplicationDataDBPath()
{
    return getAppDataFolder() + QStringLiteral("/tarvelLocalApplicationData.dat");
}

QString getRegistryDBPath()
{
    return getLocalApplicationDataDBPath();
}

QString getLanguageStringsDBPath()
{
    return getLanguageDatabasePath();
}

QString getLabelTemplatesDBPath()
{
    return getAppDataFolder() + QStringLiteral("/tarvelLabelTemplates.dat");
}

QString getBarcodeTablesDBPath()
{
    return getAppDataFolder() + QStringLiteral("/tarvelBarcodeTables.dat");
}

QString getKeptPicturesPath()
{
    return getAppDataFolder() + QStringLiteral("/tarvelBarPictures.dat");
}

QString getMasterCompanyFilePath()
{
    return getAppDataFolder() + QStringLiteral("/tarvelMasterCompany.kvn");
}

QString getSampleCompaniesFolder()
{
    return getAppDataFolder() + QStringLiteral("/Sample Companies");
}

QString getSampleCompanyFilePath()
{
    return getSampleCompaniesFolder() + QStringLiteral("/Sample Company.kvn");
}

QString getSampleDatabasesFolder()
{
    return getAppDataFolder() + QStringLiteral("/Sample Databases");
}

QString getSampleDatabasePath()
{
    return getSampleDatabasesFolder() + QStringLiteral("/SampleDatabase.mdb");
}

QString getShippedSampleDatabasePath()
{
    return getResourcesFolder() + QStringLiteral("/Sample Databases/SampleDatabase.mdb");
}

QString getSampleImagesFolder()
{
    return getResourcesFolder() + QStringLiteral("/Sample Images");
}

QString getClipArtFolder()
{
    return getSampleImagesFolder() + QStringLiteral("/Clip Art");
}

QString getSymbolsFolder()
{
    return getSampleImagesFolder() + QStringLiteral("/Symbols");
}

QString getSampleDesignsFolder(int32_t buildKind)
{
    return getResourcesFolder() + QStringLiteral("/Sample Designs")
        + (buildKind == 1 ? QStringLiteral("/Sample Labels") : QStringLiteral("/Sample ID Cards"));
}

QString getSupportFilesFolder(const QString& languageName)
{
    const QString base = getResourcesFolder() + QStringLiteral("/Support Files/");
    // The name is tested first because an empty one would leave the base folder itself, which can
    // exist, and that would be returned instead of a language folder.
    if (!languageName.isEmpty() && QFileInfo(base + languageName).isDir())
        return base + languageName;
    return base + QStringLiteral("English");
}

QString getTooltipsFilePath(const QString& supportFolder, const QString& programBaseName)
{
    // The base name is joined without a separator: "Label" gives "LabelTooltips.txt".
    return supportFolder + QLatin1Char('/') + programBaseName + QStringLiteral("Tooltips.txt");
}

QString getHelpFilePath(const QString& supportFolder, const QString& programBaseName)
{
    return supportFolder + QLatin1Char('/') + programBaseName + QStringLiteral("Help/index.html");
}

} // namespace modFilePathsCommon
