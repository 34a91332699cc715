#include "app/modMainHalvern.h"

#include "platform/runtime/rtError.h"
#include "desk/admin/frmAdminAccChangePassword.h"
#include "dialogs/launcher/modDialogs.h"
#include "desk/frmHalvern.h"
#include "visitor/company/modCompanyForm.h"
#include "visitor/windows/modVisitorWindows.h"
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
    installCompanyDialogs(getMainWindow);
}

void installCompanyDialogs(QWidget* (*owner)())
{
    modCompanyForm::Dialogs dialogs;
    dialogs.companySetup = [owner] { return modDialogs::showCompanySetupDialog(owner()); };
    dialogs.localSettings = [owner] { return modDialogs::showLocalSettingsDialog(owner()); };
    dialogs.userAccounts = [owner](int32_t userID) { modDialogs::showUserListDialog(userID, owner()); };
    dialogs.changePassword = [owner] { return frmAdminAccChangePassword::changeLoggedInUserPassword(owner()); };
    dialogs.cardSourceList = [owner](int32_t cardSourceID) {
        return modDialogs::showCardSourceListDialog(cardSourceID, owner());
    };
    dialogs.login = [] { return modDialogs::showLoginDialog(); };
    dialogs.accountSetup = [owner](std::function<void(bool)> done) {
        return owner() && modVisitorWindows::offerAccountSetupLater(owner(), std::move(done));
    };
    modCompanyForm::setDialogs(std::move(dialogs));
}

bool initializeAppSpecific() { return true; }
void terminateAppSpecific() {}
void runStartupHook() {}

void showHalvernDialog()
{
    try {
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
