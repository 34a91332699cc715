/*
 * Finds the help pages and the tips file by trying candidate paths in a fixed order and taking the
 * first that exists. Both lookups go through the support folders of languageNames() first and then
 * through the shipped resources. Nothing is cached, so a change of language or of resources folder
 * counts from the next call.
 */
#include "shell/help/modHelpPaths.h"

#include "core/files/modFilePathsCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modL10.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace modHelpPaths {
namespace {

QString& resourcesOverride()
{
    static QString folder;
    return folder;
}

bool isFile(const QString& path)
{
    return QFileInfo(path).isFile();
}

// Candidates in order of preference: the workstation's language, then English.
QStringList languageNames()
{
    // A language named French gives French, then English; English gives itself alone, so no path
    // is tried twice.
    const QString language = modL10::getLanguageName(modShellUiHost::languageCode());
    QStringList names{language};
    if (language != QStringLiteral("English"))
        names << QStringLiteral("English");
    return names;
}

} // namespace

QString getSupportFilesFolder(int languageCode)
{
    return QDir(modFilePathsCommon::getAppDataFolder())
        .filePath(QStringLiteral("Support Files/") + modL10::getLanguageName(languageCode));
}

void setResourcesFolder(const QString& folder)
{
    resourcesOverride() = folder;
}

QString getResourcesFolder()
{
    if (!resourcesOverride().isEmpty())
        return resourcesOverride();
    return modFilePathsCommon::getResourcesFolder();
}

// An English copy in the support folder beats a shipped copy in the workstation's own language.
// For French the order is Support Files/French/Help, Support Files/English/Help, help/French,
// help.
QString getHelpFolder()
{
    const QString index = QStringLiteral("index.html");
    for (const QString& language : languageNames()) {
        const QString support = QDir(modFilePathsCommon::getAppDataFolder())
                                    .filePath(QStringLiteral("Support Files/") + language + QStringLiteral("/Help"));
        if (isFile(QDir(support).filePath(index)))
            return support;
    }
    const QString resources = getResourcesFolder();
    // An empty path would make QDir look in the current directory.
    if (!resources.isEmpty()) {
        for (const QString& language : languageNames()) {
            const QString shipped = QDir(resources).filePath(
                language == QStringLiteral("English") ? QStringLiteral("help") : QStringLiteral("help/") + language);
            if (isFile(QDir(shipped).filePath(index)))
                return shipped;
        }
    }
    // Nothing was found: the folder returned has no index.html, which is how modHelp learns that
    // the pages are missing.
    return QDir(getSupportFilesFolder(modShellUiHost::languageCode())).filePath(QStringLiteral("Help"));
}

QString getTooltipsFilePath()
{
    const QString fileName = modShellUiHost::productTexts().programBaseName + QStringLiteral("Tooltips.txt");
    for (const QString& language : languageNames()) {
        const QString support = QDir(modFilePathsCommon::getAppDataFolder())
                                    .filePath(QStringLiteral("Support Files/") + language + QLatin1Char('/') + fileName);
        if (isFile(support))
            return support;
    }
    const QString resources = getResourcesFolder();
    if (!resources.isEmpty()) {
        for (const QString& language : languageNames()) {
            // Unlike the help pages, the shipped English tips lie in a folder named after their
            // language.
            const QString shipped =
                QDir(resources).filePath(QStringLiteral("tips/") + language + QLatin1Char('/') + fileName);
            if (isFile(shipped))
                return shipped;
        }
    }
    return QDir(getSupportFilesFolder(modShellUiHost::languageCode())).filePath(fileName);
}

} // namespace modHelpPaths
