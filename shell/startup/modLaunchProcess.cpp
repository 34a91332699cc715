#include "shell/startup/modLaunchProcess.h"

#include "shell/startup/clsAppStartup.h"
#include "shell/startup/frmLaunchProcess.h"
#include "shell/startup/modAppStartupFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace modLaunchProcess {
namespace {

std::function<QString()>& pathProvider()
{
    static std::function<QString()> provider;
    return provider;
}

} // namespace

void setCardProgramPathProvider(std::function<QString()> provider) { pathProvider() = std::move(provider); }

QString getCardProgramPath()
{
    if (pathProvider())
        return pathProvider()();
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& candidate : {dir + QStringLiteral("/tessary"), dir + QStringLiteral("/../tessary/tessary")}) {
        const QFileInfo info(candidate);
        if (info.isFile() && info.isExecutable())
            return info.canonicalFilePath();
    }
    return QString();
}

QStringList buildEditDesignArguments(const QString& startupFilePath, const QString& designPath)
{
    QStringList args{modAppStartupFile::kStartupOption, startupFilePath};
    if (!designPath.isEmpty())
        args << designPath;
    return args;
}

bool editDesign(const clsAppStartup& record, const QString& designPath)
{
    const QString program = getCardProgramPath();
    if (program.isEmpty())
        return false;
    const QString startupFile = modAppStartupFile::writeStartupFile(record);
    if (startupFile.isEmpty())
        return false;
    const bool status = modDialogs::showLaunchProcess(program, buildEditDesignArguments(startupFile, designPath));
    // It holds the password: never leave it behind.
    if (QFileInfo::exists(startupFile))
        QFile::remove(startupFile);
    return status;
}

} // namespace modLaunchProcess
