// The launchers of User Accounts, User Setup, User Groups and User Group
// Properties.
#include "windows/launcher/modWindowDialogs.h"

#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "windows/accounts/frmAdminAccGroupList.h"
#include "windows/accounts/frmAdminAccGroupSetup.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAdminAccUserSetup.h"

namespace modDialogs {

bool showUserListDialog(int32_t userIDToSelect, QWidget* owner)
{
    // The list stores its own changes; only whether it changed is read back.
    return launch("modDialogs.showUserListDialog", false, [&] {
        frmAdminAccUserList dialog(owner);
        dialog.initializeUI(userIDToSelect);
        showModal(dialog);
        return dialog.isSetupChanged();
    });
}

int32_t showUserDialog(int32_t userID, QWidget* owner)
{
    return launch("modDialogs.showUserDialog", 0, [&] {
        frmAdminAccUserSetup dialog(owner);
        // An account it cannot open (gone, or not to be changed) is not shown.
        if (!dialog.initializeUI(userID))
            return 0;
        return showModal(dialog) == QDialog::Accepted ? dialog.userID() : 0;
    });
}

bool showFunctionalGroupDialog(int32_t groupID, clsAdminAccFunctionalGroup& stored, QWidget* owner)
{
    return launch("modDialogs.showFunctionalGroupDialog", false, [&] {
        frmAdminAccGroupSetup dialog(owner);
        if (!dialog.initializeUI(groupID) || showModal(dialog) != QDialog::Accepted)
            return false;
        stored.assignObject(dialog.getFunctionalGroup());
        return true;
    });
}

bool showFunctionalGroupListDialog(int32_t groupIDToSelect, QWidget* owner)
{
    return launch("modDialogs.showFunctionalGroupListDialog", false, [&] {
        frmAdminAccGroupList dialog(owner);
        dialog.initializeDialog(groupIDToSelect);
        showModal(dialog);
        return dialog.isSetupChanged();
    });
}

} // namespace modDialogs
