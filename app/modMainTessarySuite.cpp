#include "app/modMainTessarySuite.h"

#include "core/files/modFilePathsCommon.h"
#include "shell/databases/clsAppDatabases.h"
#include "app/frmPlaceholderMain.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppStartupFile.h"
#include "app/modMainCommon.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductBuildTessary.h"
#include "texts/modCLShare.h"

#include <QCoreApplication>
#include <QPointer>
#include <optional>

namespace modMainTessarySuite {
namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> w;
    return w;
}

std::optional<QStringList>& commandLine()
{
    static std::optional<QStringList> args;
    return args;
}

} // namespace

void registerProgram()
{
    modProductBuildTessary::registerBuild();
    modMainCommon::BuildHooks h;
    h.initializeAppSpecific = initializeAppSpecific;
    h.terminateAppSpecific = terminateAppSpecific;
    h.runStartupHook = runStartupHook;
    h.loadAppSpecificComponents = loadAppSpecificComponents;
    h.getMainWindow = getMainWindow;
    h.getAppSpecificRequiredFiles = getAppSpecificRequiredFiles;
    modMainCommon::setBuildHooks(std::move(h));
}

bool initializeAppSpecific() { return true; }
void terminateAppSpecific() {}

void setCommandLine(const QStringList& arguments) { commandLine() = arguments; }

void runStartupHook()
{
    processCommandLine(commandLine() ? *commandLine() : QCoreApplication::arguments().mid(1));
}

void processCommandLine(const QStringList& arguments)
{
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] != kStartupOption || i + 1 >= arguments.size())
            continue;
        const auto record = modApp::getAppStartup();
        if (record)
            modAppStartupFile::readStartupFile(arguments[++i], *record);
    }
}

bool showAppropriateInterface()
{
    try {
        const bool operatorInterface = modProductBuildCommon::isOperatorInterface();
        auto* window = new frmPlaceholderMain(
            operatorInterface ? QStringLiteral("frmOperator") : QStringLiteral("frmMain"),
            modProductLabelTessary::getProgramName());
        mainWindow() = window;
        window->show();
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("showAppropriateInterface"), &e);
        return false;
    }
}

void loadAppSpecificComponents()
{
    if (!showAppropriateInterface())
        modMainCommon::shutdown(QString());
}

QWidget* getMainWindow() { return mainWindow().data(); }

QStringList getAppSpecificRequiredFiles()
{
    if (!clsAppDatabases::hasLabelsDBFactory())
        return {};
    return {modFilePathsCommon::getLabelTemplatesDBPath()};
}

} // namespace modMainTessarySuite
