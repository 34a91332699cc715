/*
 * Looks for the files and the SQL driver that start-up needs, and asks the user about what is
 * absent. The file check runs before the driver check, and a refusal at the first skips the
 * second. The driver name is held once for the whole process, so a change applies to later checks.
 */
#include "shell/startup/modValidation.h"

#include "core/files/modFilePathsCommon.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsAppDatabases.h"
#include "shell/startup/modStartupMessages.h"
#include "texts/modL10.h"
#include "texts/modMSGFile.h"
#include "texts/modTextsHost.h"

#include <QFileInfo>

namespace modValidation {
namespace {

QString& requiredDriver()
{
    static QString driver = QStringLiteral("QSQLITE");
    return driver;
}

QString missingText(const QStringList& paths)
{
    QString text;
    for (const QString& path : paths) {
        // Stays false when the look-up throws, so a path that cannot be examined is listed as
        // missing.
        bool present = false;
        try {
            present = QFileInfo(path).isFile();
        } catch (...) {
        }
        if (!present)
            text += QStringLiteral("\r\n") + modL10::getLocalizedString(QStringLiteral("missing file {%s}"), {path});
    }
    return text;
}

} // namespace

void setRequiredSqlDriver(const QString& driverName) { requiredDriver() = driverName; }

QStringList getRequiredApplicationDataFiles()
{
    QStringList files{modFilePathsCommon::getLocalApplicationDataDBPath(),
                      modFilePathsCommon::getLanguageStringsDBPath()};
    // Depends on the factories present at the time of the call, so they must be set before the
    // check runs.
    if (clsAppDatabases::hasLabelsDBFactory())
        files << modFilePathsCommon::getLabelTemplatesDBPath();
    if (clsAppDatabases::hasBarcodeDBFactory())
        files << modFilePathsCommon::getBarcodeTablesDBPath();
    return files;
}

QString getMissingApplicationDataFiles() { return missingText(getRequiredApplicationDataFiles()); }

QString getMissingBuildFiles(const QStringList& buildFiles)
{
    try {
        return missingText(buildFiles);
    } catch (...) {
        return QString();
    }
}

bool checkRequiredFiles(const QStringList& buildFiles)
{
    // Both lists are joined so that one question covers every missing file.
    const QString missing = getMissingApplicationDataFiles() + getMissingBuildFiles(buildFiles);
    if (missing.isEmpty())
        return true;
    return modMSGFile::confirmRunAutoRepairForMissingFiles(missing);
}

bool checkDataAccessComponents()
{
    bool available = false;
    try {
        available = ado::isDriverInstalled(requiredDriver());
    } catch (...) {
    }
    // The question is put only when the driver was not found or the look-up threw.
    return available || modStartupMessages::confirmRunAutoRepair(modTextsHost::programName());
}

bool checkPrerequisites(const QStringList& buildFiles)
{
    if (!checkRequiredFiles(buildFiles))
        return false;
    return checkDataAccessComponents();
}

} // namespace modValidation
