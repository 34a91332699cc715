/*
 * Cleans file names, finds or creates temporary files and settles which folder a path given by the
 * user stands for. The simple queries swallow exceptions: they clear the runtime error and answer
 * with an empty string, false or the program folder. rectifyDirectoryPath is the one that talks to
 * the user; it changes the caller's path in place, gathers a reason and a title while checking,
 * and turns them into a message at the end. An unexpected failure there is reported and then
 * treated by the same reset rule.
 */
#include "core/files/modSystemDirectoryPathOperations.h"

#include "platform/runtime/rtVariant.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMSGFileKeys.h"

#include <QFile>
#include <QRandomGenerator>

#include <exception>

namespace modSystemDirectoryPathOperations {
namespace {

constexpr qsizetype kMaxValidFileName = 231;
const QString kInvalidNameCharacters = QStringLiteral("<>:*?\"/\\|");
const QString kTwoLineBreaks = QStringLiteral("\r\n\r\n");

// The directory messages of the file message catalogue.
QString messageNoDestinationDirectory()
{
    return modL10::getLocalizedString(QStringLiteral("No destination directory has been specified."));
}

QString messageDirectoryPathInvalidCharacters()
{
    return modL10::getLocalizedString(QStringLiteral("The directory path contains invalid characters."));
}

QString messageDirectoryDoesNotExist()
{
    return modL10::getLocalizedString(QStringLiteral("The specified directory does not exist."));
}

bool confirmCreateDirectory()
{
    const QString text = messageDirectoryDoesNotExist() + kTwoLineBreaks
        + modL10::getLocalizedString(QStringLiteral("Do you wish to create the specified directory?"))
        + kTwoLineBreaks;
    // A box that could not be shown counts as Yes.
    return modCLShare::showMessage(text, mb::YesNo | mb::Question,
                                   modMSGFile::key::titleInvalidDirectoryPath.toString(), false)
        != mb::No;
}

void showDirectoryPathMessage(const QString& text, const QString& title)
{
    modCLShare::showMessage(text, mb::Information, title, false);
}

// The reset sentence is appended directly, so a text that comes before it has to bring its own
// line breaks.
void showPathResetMessage(const QString& text, const QString& title)
{
    const QString reset = modL10::getLocalizedString(QStringLiteral("The path was reset to {%s}."),
                                                     {modFilePathsCommon::getAppPath().toUpper()});
    modCLShare::showMessage(text + reset, mb::Information, title, false);
}

} // namespace

QString getValidFileName(const QString& name, const QString& replacement)
{
    try {
        QString n = rt::trimBlanks(name);
        if (n.isEmpty())
            return QString();
        for (const QChar c : kInvalidNameCharacters)
            n.replace(c, replacement);
        // Trimmed a second time because replacing can bare blanks at the ends: "a :" with an empty
        // replacement becomes "a " and then "a". The cut comes last, since a replacement longer
        // than one character makes the name grow.
        return rt::trimBlanks(n).left(kMaxValidFileName);
    } catch (...) {
        rt::clearError();
        return QString();
    }
}

// An empty folder part gives false; the current folder is not assumed for it.
bool doesFileDirectoryExist(const QString& filePath)
{
    const QString folder = modBasicFileOperations::getDirectoryPath(filePath);
    return !folder.isEmpty() && modBasicFileOperations::doesDirectoryExist(folder);
}

bool isShortFileName(const QString& path)
{
    try {
        if (!modBasicFileOperations::doesFileExist(path))
            return false;
        // Only the part before the extension is measured, and only for a file that exists:
        // "REPORT12.DAT" has a stem of 8 characters and counts as short.
        const QString stem =
            modBasicFileOperations::removeFileExtension(modBasicFileOperations::getFileName(path));
        return stem.size() <= 8;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

QString getSystemDirectory()
{
    return QString();
}

QString getWindowsDirectory()
{
    return qEnvironmentVariable("WINDIR");
}

QString getTempDirectory()
{
    try {
        const QString folder = modFilePathsCommon::getUserTempLocation();
        // The folder is handed out only after it was made private; otherwise the caller gets an
        // empty string and must not go on to build a path from it.
        return modFilePathsCommon::ensurePrivateFolder(folder) ? folder : QString();
    } catch (...) {
        rt::clearError();
        return QString();
    }
}

QString getTempFileName(const QString& folder, const QString& prefix)
{
    try {
        const QString dir = modBasicFileOperations::removeTrailingBackslash(
            modBasicFileOperations::toFileSystemPath(folder));
        if (dir.isEmpty() || !modBasicFileOperations::doesDirectoryExist(dir))
            return QString();
        const QString stem = prefix.left(3);
        // Like the system's own routine: a 16-bit hexadecimal number, tried
        // from a random start until a name is free.
        const quint32 start = QRandomGenerator::global()->bounded(0x10000u);
        // Visits each 16-bit number once, wrapping at the top: from a start of FFFE it tries FFFE,
        // FFFF, passes over 0 and goes on with 1.
        for (quint32 i = 0; i < 0x10000u; ++i) {
            const quint32 unique = (start + i) & 0xFFFFu;
            if (unique == 0)
                continue;
            const QString path = dir + QLatin1Char('/') + stem
                + QString::number(unique, 16).toUpper() + QStringLiteral(".tmp");
            QFile file(path);
            // NewOnly makes the test for a free name and the creation one step, so two processes
            // cannot both get the same name. The file is left behind empty and closed, which keeps
            // the name taken until the caller uses or removes it.
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner))
                return path;
            // A name already in use is worth another number. Any other failure, such as a folder
            // without write permission, would repeat for the remaining numbers, so the search
            // stops.
            if (file.exists())
                continue;
            return QString();
        }
        return QString();
    } catch (...) {
        rt::clearError();
        return QString();
    }
}

QString getValidDirectoryPath(const QString& path)
{
    try {
        const QString p = modBasicFileOperations::removeTrailingBackslash(rt::trimBlanks(path));
        if (!p.isEmpty() && modBasicFileOperations::doesDirectoryExist(p))
            return p;
    } catch (...) {
        rt::clearError();
    }
    // Reached for an empty path, for one that names no folder and after an exception, so the
    // caller gets the program folder in each of these cases.
    return modFilePathsCommon::getAppPath();
}

// True means that path can be used as it now stands, which may be the program folder instead of
// the one passed in; callers must go on with the changed path. False comes only without
// resetOnFailure.
bool rectifyDirectoryPath(QString& path, bool offerToCreate, bool resetOnFailure)
{
    try {
        path = modBasicFileOperations::removeTrailingBackslash(rt::trimBlanks(path));

        QString reason;
        QString title;
        bool usable = false;
        if (path.isEmpty()) {
            reason = messageNoDestinationDirectory();
            title = modMSGFile::key::titleDirectoryPath.toString();
        } else if (!modBasicFileOperations::doesDirectoryExist(path)) {
            if (!offerToCreate) {
                reason = messageDirectoryDoesNotExist();
                title = modMSGFile::key::titleInvalidDirectoryPath.toString();
            } else if (confirmCreateDirectory()) {
                // Success is judged by looking for the folder afterwards, not by what the creation
                // returned.
                modBasicFileOperations::createDirectoryPath(path);
                if (modBasicFileOperations::doesDirectoryExist(path)) {
                    usable = true;
                } else {
                    reason = messageDirectoryPathInvalidCharacters();
                    title = modMSGFile::key::titleDirectoryPath.toString();
                }
            }
        } else {
            usable = true;
        }
        // When the user declined the creation, usable is false while reason and title are still
        // empty. That case ends without a further message, or with the bare reset sentence when a
        // reset is wanted.
        if (usable)
            return true;

        if (resetOnFailure) {
            path = modFilePathsCommon::getAppPath();
            showPathResetMessage(reason.isEmpty() ? reason : reason + kTwoLineBreaks, title);
            return true;
        }
        if (!reason.isEmpty())
            showDirectoryPathMessage(reason, title);
        return false;
    } catch (const std::exception& e) {
        // An error already raised by the runtime keeps its number and text; only a foreign
        // exception is turned into one, so that the report below has a number to show.
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined, QString::fromLocal8Bit(e.what()));
    } catch (...) {
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined);
    }
    modCLShare::reportError(QStringLiteral("rectifyDirectoryPath"), rt::errNumber());
    // The failure has been reported by now, so without a reset nothing more is shown.
    if (!resetOnFailure)
        return false;
    path = modFilePathsCommon::getAppPath();
    showPathResetMessage(QString(), modMSGFile::key::titleUnknownError.toString());
    return true;
}

} // namespace modSystemDirectoryPathOperations
