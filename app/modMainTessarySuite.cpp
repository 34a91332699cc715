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
#include <QFileInfo>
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

namespace {

// "/name" or "--name", in any letter case; a path is no option on Linux,
// where an absolute path starts with a slash too: an argument that holds a
// second slash or ends in ".kvq" is a value.
std::optional<QString> optionName(const QString& argument)
{
    if (argument.startsWith(QStringLiteral("--")))
        return argument.mid(2).toLower();
    if (!argument.startsWith(QLatin1Char('/')) || argument.indexOf(QLatin1Char('/'), 1) > 0
        || argument.endsWith(QStringLiteral(".kvq"), Qt::CaseInsensitive))
        return std::nullopt;
    return argument.mid(1).toLower();
}

// The start-up record from the value of the start-up option: the record's
// own tagged text, or the path of the private file the visitor program
// hands it over in. Either way every field is set: what the value lacks
// (no value, one that is neither) becomes 0, False or empty. A command line
// is readable by every user of the machine, so a password or log-in proof
// written on it is dropped: the proof of an automatic log-in comes only in
// the private file, and without it the log-in asks as it always does.
void readStartupValue(const QString& value, clsAppStartup& record)
{
    if (value.contains(QStringLiteral("<") + record.getSaveTag() + QStringLiteral(">"))) {
        record.readObject(value);
        record.setPassword(QString());
        record.setLoginToken(QString());
        return;
    }
    record.readObject(QString());
    // A file that is there but not this user's own private file is refused
    // and told by the reader: it may have been put there by someone else.
    if (!value.isEmpty() && QFileInfo::exists(value))
        modAppStartupFile::readStartupFile(value, record);
}

void applyCommandLineOption(const QString& option, const QString& value, clsAppStartup* record)
{
    if (!record)
        return;
    if (option == QLatin1String("operator"))
        record->setAppInterface(clsAppStartup::OperatorInterface);
    else if (option == QLatin1String("editonly"))
        record->setAppDesignMode(clsAppStartup::EditOnly);
    else if (option == QLatin1String("equipmentlabel"))
        record->setAppDesignMode(clsAppStartup::EquipmentLabel);
    else if (option == QLatin1String("startup"))
        readStartupValue(value, *record);
    // Any other option ("--check" of the headless start-up checks among
    // them) has no effect here.
}

} // namespace

void processCommandLine(const QStringList& arguments)
{
    const auto record = modApp::getAppStartup();
    QStringList documents;
    // The last option seen whose value has not come yet.
    std::optional<QString> pending;
    for (const QString& argument : arguments) {
        // An empty argument ends the command line; nothing is told of
        // options or words that mean nothing here.
        if (argument.isEmpty())
            break;
        if (const std::optional<QString> option = optionName(argument)) {
            if (pending)
                applyCommandLineOption(*pending, QString(), record.get());
            pending = option;
            continue;
        }
        // A value: a design to open is listed, and is no option's value.
        QString value = argument;
        if (argument.endsWith(QStringLiteral(".kvq"), Qt::CaseInsensitive)) {
            documents << argument;
            value.clear();
        }
        if (pending) {
            applyCommandLineOption(*pending, value, record.get());
            pending.reset();
        }
    }
    if (pending)
        applyCommandLineOption(*pending, QString(), record.get());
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
