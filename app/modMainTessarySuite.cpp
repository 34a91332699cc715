#include "app/modMainTessarySuite.h"

#include "barcode/encoders/modBarcode.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/databases/clsAppDatabases.h"
#include "windows/operator/frmOperator.h"
#include "app/modMainHalvern.h"
#include "designer/main/frmMain.h"
#include "designer/main/infDesignerHost.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modServices.h"
#include "texts/infMessageBox.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppStartupFile.h"
#include "app/modFontDatabaseWarmUp.h"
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

// The design interface needs the user's design right; without it the user
// is told and the program ends.
bool canLoggedInUserDesign()
{
    auto* host = modServices::Service<infDesignerHost>::get("showDesignInterface");
    if (host && host->loggedInUserRights().design)
        return true;
    modFontDatabaseWarmUp::awaitConfiguration();
    modCaptionsCommon::showDesignInterfaceInaccessibleMessage(host ? host->loggedInUserName() : QString());
    return false;
}

} // namespace

void registerProgram()
{
    modProductBuildTessary::registerBuild();
    modMainCommon::BuildHooks h;
    h.initializeAppSpecific = initializeAppSpecific;
    h.terminateAppSpecific = terminateAppSpecific;
    h.runStartupHook = runStartupHook;
    // The design window's pictures are read before it waits for the fonts.
    h.prepareAppSpecificComponents = [] {
        if (!modProductBuildCommon::isOperatorInterface())
            frmMain::readPictures();
    };
    h.loadAppSpecificComponents = loadAppSpecificComponents;
    // The design window makes its menus and bars while the font thread may
    // still read the font configuration, and waits for it before its first
    // text; the other ways of loadAppSpecificComponents wait before theirs.
    h.windowAwaitsFonts = true;
    frmMain::setBeforeFirstText(modFontDatabaseWarmUp::awaitConfiguration);
    h.getMainWindow = getMainWindow;
    h.getAppSpecificRequiredFiles = getAppSpecificRequiredFiles;
    modMainCommon::setBuildHooks(std::move(h));
}

bool initializeAppSpecific()
{
    // The barcode dialog's symbology notes, in the language chosen at start-up.
    modBarcode::fillSymbologyNotes();
    return true;
}

void terminateAppSpecific() { modBarcode::clearSymbologyNotes(); }

void setCommandLine(const QStringList& arguments) { commandLine() = arguments; }

void runStartupHook()
{
    processCommandLine(commandLine() ? *commandLine() : QCoreApplication::arguments().mid(1));
}

void processCommandLine(const QStringList& arguments)
{
    const auto record = modApp::getAppStartup();
    QStringList documents;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Options are written "/name" or "--name", in any letter case.
        QString option;
        if (argument.startsWith(QStringLiteral("--")))
            option = argument.mid(2).toLower();
        else if (argument.startsWith(QLatin1Char('/')) && !argument.endsWith(QStringLiteral(".kvq"), Qt::CaseInsensitive))
            option = argument.mid(1).toLower();
        if (option == QLatin1String("startup")) {
            if (i + 1 >= arguments.size()) {
                modCLShare::showMessage(QStringLiteral("The option {%s} needs the path of a start-up file."),
                                        mb::OKOnly | mb::Exclamation, QString(), true, {argument});
                continue;
            }
            // An unreadable or refused start-up file is reported by the reader.
            if (record)
                modAppStartupFile::readStartupFile(arguments[++i], *record);
        } else if (option == QLatin1String("check") || option == QLatin1String("check-window")) {
            // The headless start-up checks, which the program's main runs.
        } else if (option == QLatin1String("operator")) {
            if (record)
                record->setAppInterface(clsAppStartup::OperatorInterface);
        } else if (option == QLatin1String("editonly")) {
            if (record)
                record->setAppDesignMode(clsAppStartup::EditOnly);
        } else if (option == QLatin1String("equipmentlabel")) {
            if (record)
                record->setAppDesignMode(clsAppStartup::EquipmentLabel);
        } else if (option.isEmpty() && argument.endsWith(QStringLiteral(".kvq"), Qt::CaseInsensitive)) {
            documents << argument;
        } else {
            modCLShare::showMessage(QStringLiteral("Unknown command-line option: {%s}"), mb::OKOnly | mb::Exclamation,
                                    QString(), true, {argument});
        }
    }
    frmMain::setCommandLineDocuments(documents);
}

bool showOperatorInterface()
{
    modFontDatabaseWarmUp::awaitConfiguration();
    try {
        auto* window = new frmOperator([](const QString& formName) { modMainCommon::shutdown(formName); });
        mainWindow() = window;
        window->show();
        return true;
    } catch (const std::exception& e) {
        modFontDatabaseWarmUp::awaitConfiguration();
        modCLShare::reportCaught(QStringLiteral("showOperatorInterface"), &e);
        return false;
    }
}

bool showDesignInterface()
{
    try {
        if (!canLoggedInUserDesign())
            return false;
        auto* window = new frmMain;
        mainWindow() = window;
        window->show();
        return true;
    } catch (const std::exception& e) {
        modFontDatabaseWarmUp::awaitConfiguration();
        modCLShare::reportCaught(QStringLiteral("showDesignInterface"), &e);
        return false;
    }
}

bool showAppropriateInterface()
{
    try {
        return modProductBuildCommon::isOperatorInterface() ? showOperatorInterface() : showDesignInterface();
    } catch (const std::exception& e) {
        modFontDatabaseWarmUp::awaitConfiguration();
        modCLShare::reportCaught(QStringLiteral("showAppropriateInterface"), &e);
        return false;
    }
}

void loadAppSpecificComponents()
{
    bool shown = false;
    try {
        shown = showAppropriateInterface();
    } catch (const std::exception& e) {
        modFontDatabaseWarmUp::awaitConfiguration();
        modCLShare::reportCaught(QStringLiteral("loadAppSpecificComponents"), &e);
    }
    // Whatever came of it, what follows may show a text.
    modFontDatabaseWarmUp::awaitConfiguration();
    if (!shown)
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
