#include "app/modMainTessarySuite.h"

#include "core/files/modFilePathsCommon.h"
#include "shell/databases/clsAppDatabases.h"
#include "app/frmPlaceholderMain.h"
#include "designer/main/frmMain.h"
#include "texts/infMessageBox.h"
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
    QStringList documents;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == kStartupOption) {
            if (i + 1 >= arguments.size()) {
                modCLShare::showMessage(QStringLiteral("The option {%s} needs the path of a start-up file."),
                                        mb::OKOnly | mb::Exclamation, QString(), true, {argument});
                continue;
            }
            // An unreadable or refused start-up file is reported by the reader.
            if (const auto record = modApp::getAppStartup())
                modAppStartupFile::readStartupFile(arguments[++i], *record);
        } else if (argument.startsWith(QLatin1Char('-'))) {
            modCLShare::showMessage(QStringLiteral("Unknown command-line option: {%s}"), mb::OKOnly | mb::Exclamation,
                                    QString(), true, {argument});
        } else {
            documents << argument;
        }
    }
    frmMain::setCommandLineDocuments(documents);
}

bool showAppropriateInterface()
{
    try {
        const bool operatorInterface = modProductBuildCommon::isOperatorInterface();
        QWidget* window = nullptr;
        if (operatorInterface)
            window = new frmPlaceholderMain(QStringLiteral("frmOperator"), modProductLabelTessary::getProgramName());
        else
            window = new frmMain;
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
