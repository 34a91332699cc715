/*
 * Forwards each company command that needs a dialog to the function that shows it, and passes the
 * user's answer straight back. No state is kept here. All but login() take the program's main
 * window, looked up afresh at each call, as the dialog's parent.
 */
#include "windows/desk/clsCompanyDialogs.h"

#include "shell/startup/modShellUiHost.h"
#include "windows/accounts/frmCompanyServer.h"
#include "windows/accounts/modVisitorWindows.h"
#include "windows/admin/frmAdminAccChangePassword.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"

bool clsCompanyDialogs::login() { return modDialogs::showLoginDialog(); }

bool clsCompanyDialogs::companySetup() { return modDialogs::showCompanySetupDialog(modShellUiHost::mainWindow()); }

bool clsCompanyDialogs::localSettings() { return modDialogs::showLocalSettingsDialog(modShellUiHost::mainWindow()); }

void clsCompanyDialogs::userAccounts(int32_t userID)
{
    modDialogs::showUserListDialog(userID, modShellUiHost::mainWindow());
}

bool clsCompanyDialogs::changePassword()
{
    return frmAdminAccChangePassword::changeLoggedInUserPassword(modShellUiHost::mainWindow());
}

bool clsCompanyDialogs::cardSourceList(int32_t cardSourceID)
{
    return modDialogs::showCardSourceListDialog(cardSourceID, modShellUiHost::mainWindow());
}

bool clsCompanyDialogs::offerAccountSetup(std::function<void(bool changed)> done)
{
    QWidget* owner = modShellUiHost::mainWindow();
    // Without a main window the offer is not made: the result is false and done is not called from
    // here, so a caller must not wait for it.
    return owner && modVisitorWindows::offerAccountSetupLater(owner, std::move(done));
}

bool clsCompanyDialogs::askCompanyServer(modCompanyServerFile::CompanyServer& server)
{
    return frmCompanyServer::ask(server, modShellUiHost::mainWindow());
}
