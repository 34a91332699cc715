/*
 * Answers the designer main window's questions about the company and the logged-in user, and turns
 * command names into calls of the dialogs and help topics behind them. No state is held between
 * calls: the account is looked up for each question, so a change of user shows in the next answer.
 * Commands arrive as plain strings, and the list the window is given has to agree with the
 * branches that run them. The rights read here are plain flags for the window to act on;
 * runCommand itself does not consult them.
 */
#include "app/clsDesignerHost.h"
#include "windows/admin/frmAdminAccChangePassword.h"

#include "designer/surface/jDesignSurface.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"

#include "app/modMainCommon.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/main/modDesignerUIState.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/help/modHelp.h"
#include "shell/help/modHelpTopics.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "shell/startup/modApp.h"
#include "designer/main/frmMain.h"
#include "texts/modL10.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "windows/accounts/modVisitorWindows.h"
#include "visitor/company/modFileCompany.h"

// A closed company keeps its database object, unloaded.
bool clsDesignerHost::isCompanyLoaded() const { return modFileCompany::isCompanyLoaded(); }

// Either right is enough: with a company loaded, a user allowed only the local settings gets true
// as well. Without a loaded company the answer is false, whatever the roles say.
bool clsDesignerHost::canConfigureCompany() const
{
    const Rights r = loggedInUserRights();
    return isCompanyLoaded() && (r.companySetup || r.localSettings);
}

infDesignerHost::Rights clsDesignerHost::loggedInUserRights() const
{
    // Returned as it stands when there is no account, so the default values of Rights have to mean
    // that nothing is allowed.
    Rights r;
    const AdminAccAccountPtr account = modAdminAccRoles::loggedInAccount();
    if (!account)
        return r;
    const clsAdminAccRoles& roles = account->getRoles();
    // Set as soon as an account is found, even if each role below turns out to be refused. It lets
    // a caller tell "no account" from "an account without rights".
    r.hasRoles = true;
    r.design = roles.isAllowed(Role::Design);
    r.print = roles.isAllowed(Role::Print);
    r.setupDatabase = roles.isAllowed(Role::SetupDBSource);
    r.companySetup = roles.isAllowed(Role::CompanySetup);
    r.localSettings = roles.isAllowed(Role::ConfigureLocalSettings);
    // Administrator status comes from group membership, not from a role. One matching group is
    // enough and later groups never clear the flag; a null entry in the list is skipped. The
    // built-in mark is passed along with the name, so the name is not the only thing the test is
    // given.
    for (const AdminAccFunctionalGroupPtr& group : account->getFunctionalGroupList())
        if (group && modDesignerUIState::isAdministratorsGroup(group->getName(), group->getIsBuiltIn()))
            r.administrator = true;
    return r;
}

QString clsDesignerHost::loggedInUserName() const
{
    // Nobody logged in gives an empty name, not an error.
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    return user ? user->getUserName() : QString();
}

QStringList clsDesignerHost::availableCommands() const
{
    // Each name here has a branch in runCommand and is compared there exactly, letter case
    // included. A name added or respelled in one place only would be offered and then do nothing
    // when run, without a message.
    return {QStringLiteral("mnuOptions"),       QStringLiteral("HelpContents"),     QStringLiteral("HelpIndex"),
            QStringLiteral("HelpSearch"),       QStringLiteral("HelpWhatsNew"),     QStringLiteral("HelpExamples"),
            QStringLiteral("HelpShortcutKeys"), QStringLiteral("HelpContactUs"),    QStringLiteral("HelpUpdates"),
            QStringLiteral("HelpAbout"),        QStringLiteral("EditProperties"),   QStringLiteral("FileNew"),
            QStringLiteral("Welcome"),          QStringLiteral("mnuDocumentProperties"), QStringLiteral("mnuDBSetup"),
            QStringLiteral("mnuAdminUserAccounts"), QStringLiteral("mnuAdminChangePassword"),
            QStringLiteral("mnuSpacingHorizontal"),
            QStringLiteral("mnuSpacingVertical"), QStringLiteral("mnuCaptureImage"), QStringLiteral("mnuPageSetup"),
            QStringLiteral("mnuViewCustomTemplates"), QStringLiteral("mnuStandardTemplates"),
            QStringLiteral("TipOfTheDay"), QStringLiteral("mnuGridProperties"), QStringLiteral("ObjectsMagStripe")};
}

// The first matching branch runs, and an unknown command falls through without effect. The owner
// is the parent handed to most dialogs. The window may be null: the branches that call its methods
// test it first, while the others pass it on to the dialog as it is.
void clsDesignerHost::runCommand(const QString& command, QWidget* owner, frmOUDoc* window)
{
    if (command == QLatin1String("mnuDBSetup")) {
        modDialogs::showDatabaseSetupDialog(window, owner);
    } else if (command == QLatin1String("mnuCaptureImage")) {
        // Device chosen, picture captured and edited, saved where the user
        // chooses.
        modDialogs::captureImageToFile(QString(), 0, QString(), true, true, owner);
    } else if (command == QLatin1String("mnuAdminChangePassword")) {
        frmAdminAccChangePassword::changeLoggedInUserPassword(owner);
    } else if (command == QLatin1String("mnuAdminUserAccounts")) {
        // Only a user who may manage the accounts sees them, however the
        // command was run (the windows check every change again). The list
        // opens on the logged-in user; that user's groups and roles may
        // have changed there, so they are read again afterwards.
        if (!modVisitorWindows::mayManageAccounts())
            return;
        // The list is given user ID 0 when nobody is logged in.
        const AdminAccUserPtr user = modApp::getAdminAccUser();
        modDialogs::showUserListDialog(user ? user->getUserID() : 0, owner);
        modAdminAccRoles::reloadLoggedInUser();
    } else if (command == QLatin1String("EditProperties")) {
        // Without a design window there is no object to edit, and the command does nothing.
        if (window)
            window->editObjectProperties();
    } else if (command == QLatin1String("mnuSpacingHorizontal") || command == QLatin1String("mnuSpacingVertical")) {
        // One number, 0 for horizontal and 1 for vertical, goes both to the dialog and to
        // spaceSelection, so the two have to read it alike.
        const int32_t direction = command == QLatin1String("mnuSpacingHorizontal") ? 0 : 1;
        if (!window)
            return;
        // The window is tested before this point because the dialog needs its display unit and the
        // result is applied to its surface. If the dialog yields no gap, the selection stays as it
        // was; a gap of 0 is still a value and is applied, since the test is for presence, not for
        // size.
        if (const auto gap = modDialogs::showInterspacingDialog(owner, direction, window->getDisplayUnit()))
            window->surface()->spaceSelection(direction, *gap);
    } else if (command == QLatin1String("mnuGridProperties")) {
        modDialogs::showGridPropertiesDialog(window, owner);
    } else if (command == QLatin1String("ObjectsMagStripe")) {
        modDialogs::showMagStripeDialog(window, owner);
    } else if (command == QLatin1String("mnuDocumentProperties")) {
        modDialogs::showDocumentPropertiesDialog(window, owner);
    } else if (command == QLatin1String("mnuPageSetup")) {
        modDialogs::showPageSetupDialog(window, owner);
    } else if (command == QLatin1String("mnuViewCustomTemplates")) {
        modDialogs::showCustomTemplateManagerDialog(owner);
    } else if (command == QLatin1String("mnuStandardTemplates")) {
        modDialogs::showStandardTemplateManagerDialog(owner);
    } else if (command == QLatin1String("FileNew")) {
        // The cast gives null when the owner is not the designer's main window, and the dialog is
        // then handed null. The Welcome command below works the same way.
        modDialogs::showNewDocumentDialog(qobject_cast<frmMain*>(owner));
    } else if (command == QLatin1String("Welcome")) {
        modDialogs::showWelcomeDialog(qobject_cast<frmMain*>(owner), true);
    } else if (command == QLatin1String("mnuOptions")) {
        modDialogs::showOptionsDialog(window, owner);
    } else if (command == QLatin1String("HelpContents")) {
        modHelp::showHelpContents();
    } else if (command == QLatin1String("HelpIndex")) {
        modHelp::showHelpIndex();
    } else if (command == QLatin1String("HelpSearch")) {
        modHelp::F1Search();
    } else if (command == QLatin1String("HelpWhatsNew")) {
        modHelp::showHelpTopic(modHelpTopics::kWhatsNewTopic);
    } else if (command == QLatin1String("HelpExamples")) {
        modHelp::showHelpTopic(modHelpTopics::kExamplesTopic);
    } else if (command == QLatin1String("HelpShortcutKeys")) {
        modHelp::showHelpTopic(modHelpTopics::kShortcutKeysTopic);
    } else if (command == QLatin1String("HelpContactUs")) {
        modHelp::contactSupport(owner);
    } else if (command == QLatin1String("HelpUpdates")) {
        modDialogs::showSoftwareUpdateDialog(owner);
    } else if (command == QLatin1String("TipOfTheDay")) {
        modDialogs::showTooltipDialog(owner);
    } else if (command == QLatin1String("HelpAbout")) {
        modDialogs::showAboutDialog(owner);
    }
}

void clsDesignerHost::mainWindowClosed(const QString& formName) { modMainCommon::shutdown(formName); }
