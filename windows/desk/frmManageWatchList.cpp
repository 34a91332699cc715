/*
 * Guards the way to the watch list's records. Opening the window and changing a record both go
 * through the same role test, and the window opens only when a company is loaded and its settings
 * name a table to edit. The settings come from the shared company-wide object, not from a copy
 * made here.
 */
#include "windows/desk/frmManageWatchList.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/desk/modDeskTexts.h"
#include "records/editor/infRecordEditorHost.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/company/modFileCompany.h"
#include "visitor/store/modVisitorStores.h"

namespace {

bool mayManage() { return modAdminAccRoles::isAllowed(Role::ManageWatchList); }

} // namespace

namespace modManageWatchList {

std::shared_ptr<clsWatchListSettings> companyWatchList()
{
    return modVisitorStores::watchListSettings();
}

// Print is refused silently and before the role is looked at, so even a user with the role cannot
// print. Other actions refused for want of the role show the message.
bool mayChangeRecords(int32_t action)
{
    // Watch-list entries are not cardholders: nothing is printed for them.
    if (action == infRecordEditorHost::ActionPrint)
        return false;
    if (mayManage())
        return true;
    modDeskTexts::showNotPermitted();
    return false;
}

void showManageWatchListDialog(QWidget* parent, bool showSettingsButton)
{
    if (!modFileCompany::isCompanyLoaded())
        return;
    if (!mayManage()) {
        modDeskTexts::showNotPermitted();
        return;
    }
    // Settings, session and command may each be null; a gap anywhere in the chain counts as having
    // no table.
    const auto settings = companyWatchList();
    const clsZDOSession* stored = settings ? settings->getZDOSession() : nullptr;
    // The list's table: the one its command is linked to, or the table a
    // table command names (as the watch-list check reads it).
    const clsZDOCommand* command = stored ? stored->getCommand() : nullptr;
    // Names are trimmed, so one of blanks only does not count. A command string is accepted only
    // for command type 0.
    const bool hasTable = command
        && (!command->getLinkedTable().trimmed().isEmpty()
            || (command->getCommandType() == 0 && !command->getCommandString().trimmed().isEmpty()));
    if (!hasTable) {
        modCaptionsCommon::showDataErrorText(modL10::getLocalizedString(
            QStringLiteral("The watch list database cannot be opened. Choose it in Company Setup.")));
        return;
    }
    modDialogs::showManageWatchListDialog(showSettingsButton, parent);
}

} // namespace modManageWatchList
