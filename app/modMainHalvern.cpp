#include "app/modMainHalvern.h"

#include "app/modFontDatabaseWarmUp.h"

#include "platform/runtime/rtError.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/desk/frmHalvern.h"
#include "app/modMainCommon.h"
#include "shell/startup/modProductBuildHalvern.h"
#include "texts/modCLShare.h"

#include <QPointer>

namespace modMainHalvern {
namespace {

QPointer<QWidget>& mainWindow()
{
    static QPointer<QWidget> w;
    return w;
}

} // namespace

void registerProgram()
{
    modProductBuildHalvern::registerBuild();
    modMainCommon::BuildHooks h;
    h.initializeAppSpecific = initializeAppSpecific;
    h.terminateAppSpecific = terminateAppSpecific;
    h.runStartupHook = runStartupHook;
    h.loadAppSpecificComponents = loadAppSpecificComponents;
    h.getMainWindow = getMainWindow;
    h.getAppSpecificRequiredFiles = [] { return QStringList(); };
    modMainCommon::setBuildHooks(std::move(h));
}

bool initializeAppSpecific() { return true; }
void terminateAppSpecific() {}
void runStartupHook() {}

void showHalvernDialog()
{
    try {
        // The desk measures its tabs' texts first thing, in fonts of several
        // sizes, while the font thread is still filling the database: their
        // family is named first, so that each is found at once.
        modFontDatabaseWarmUp::nameApplicationFamily();
        auto* window = new frmHalvern([](const QString& formName) { modMainCommon::shutdown(formName); });
        mainWindow() = window;
        window->show();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modMainHalvern.showHalvernDialog"), &e);
        if (mainWindow())
            mainWindow()->close();
        else
            modMainCommon::shutdown(QString());
    }
}

void loadAppSpecificComponents()
{
    try {
        showHalvernDialog();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("loadAppSpecificComponents"), &e);
        modMainCommon::shutdown(QString());
    }
}

QWidget* getMainWindow() { return mainWindow().data(); }

} // namespace modMainHalvern
