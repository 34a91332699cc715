// The launchers of Halvern's administration, company and log dialogs. Their
// forms live with the desk's windows and come from the table the root
// fills; User Accounts lives below and is opened here.
#include "dialogs/launcher/modDialogs.h"

#include "dialogs/launcher/modDialogForms.h"
#include "texts/modMessages.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/windows/frmAdminAccUserList.h"

namespace modDialogs {
namespace {

using modDialogForms::forms;
using modDialogForms::need;

} // namespace

bool showLocationDialog(clsAdminResLocation& location, bool edit, QWidget* owner)
{
    return launch("modDialogs.showLocationDialog", false,
                  [&] { return need(forms().location, "frmAdminResLocation")(location, edit, owner); });
}

bool showEquipmentMigratorDialog(int32_t locationID, const QString& locationName, QWidget* owner)
{
    return launch("modDialogs.showEquipmentMigratorDialog", false, [&] {
        return need(forms().equipmentMigrator, "frmEquipmentMigrator")(locationID, locationName, owner);
    });
}

bool showAddEquipmentDialog(clsAdminResEquipment& item, bool edit, const QString& assetID, QWidget* owner)
{
    return launch("modDialogs.showAddEquipmentDialog", false,
                  [&] { return need(forms().equipment, "frmAdminResEquipment")(item, edit, assetID, owner); });
}

bool showAccessRuleListDialog(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                              QWidget* owner)
{
    return launch("modDialogs.showAccessRuleListDialog", false, [&] {
        return need(forms().accessRuleList, "frmAdminResAccessRuleList")(selectID, scope, cardSourceID, cardHolderID,
                                                                         owner);
    });
}

bool showAlertListDialog(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                         QWidget* owner)
{
    return launch("modDialogs.showAlertListDialog", false, [&] {
        return need(forms().alertList, "frmAdminResAlertList")(selectID, scope, cardSourceID, cardHolderID, owner);
    });
}

bool showAccessRuleDialog(clsAdminResAccessRule& rule, int32_t scope, bool edit, int32_t cardSourceID,
                          const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                          QWidget* owner)
{
    return launch("modDialogs.showAccessRuleDialog", false, [&] {
        return need(forms().accessRule, "frmAdminResAccessRule")(rule, scope, edit, cardSourceID, cardHolderID,
                                                                 entries, session, owner);
    });
}

bool showAlertDialog(clsAdminResAlert& alert, bool edit, int32_t scope, int32_t cardSourceID,
                     const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                     QWidget* owner)
{
    return launch("modDialogs.showAlertDialog", false, [&] {
        return need(forms().alert, "frmAdminResAlert")(alert, edit, scope, cardSourceID, cardHolderID, entries,
                                                       session, owner);
    });
}

bool showReportFieldsDialog(QWidget* owner)
{
    return launch("modDialogs.showReportFieldsDialog", false,
                  [&] { return need(forms().reportFields, "frmReportFields")(owner); });
}

int32_t showCardSourceDialog(int32_t groupID, QWidget* owner)
{
    return launch("modDialogs.showCardSourceDialog", 0,
                  [&] { return need(forms().cardSource, "frmCardholderGroup")(groupID, owner); });
}

bool showCardSourceListDialog(int32_t cardSourceID, QWidget* owner)
{
    // The caller refreshes its groups only on true.
    return quietly(false,
                   [&] { return need(forms().cardSourceList, "frmAdminResCardSourceList")(cardSourceID, owner); });
}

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

bool showChangePasswordDialog(clsAdminAccUser* account, QWidget* owner)
{
    if (!account)
        return false;
    return launch("modDialogs.showChangePasswordDialog", false,
                  [&] { return need(forms().changePassword, "frmAdminAccChangePassword")(*account, owner); });
}

bool showCompanySetupDialog(QWidget* owner)
{
    // One Company Setup at a time: a second one, started from a window the
    // first left reachable, would store over the first's changes.
    static bool open = false;
    if (open) {
        modMessages::showConfigurationNotAvailableMessage();
        return false;
    }
    open = true;
    const bool shown = launch("modDialogs.showCompanySetupDialog", false,
                              [&] {
                                  need(forms().companySetup, "frmCompanySetup")(owner);
                                  return true;
                              });
    open = false;
    return shown;
}

bool showLocalSettingsDialog(QWidget* owner)
{
    return launch("modDialogs.showLocalSettingsDialog", false,
                  [&] { return need(forms().localSettings, "frmCompanyLocalSettings")(owner); });
}

bool showWatchListSettingsDialog(QWidget* owner)
{
    return launch("modDialogs.showWatchListSettingsDialog", false,
                  [&] { return need(forms().watchListSettings, "frmWatchListSettings")(owner); });
}

bool showWatchListResultsDialog(const QStringList& columns, const QList<QVariantList>& rows, QWidget* owner)
{
    return launch("modDialogs.showWatchListResultsDialog", false,
                  [&] { return need(forms().watchListResults, "frmWatchListResults")(columns, rows, owner); });
}

bool showManageWatchListDialog(bool showSettingsButton, QWidget* owner)
{
    launch("modDialogs.showManageWatchListDialog", false, [&] {
        need(forms().manageWatchList, "frmManageWatchList")(showSettingsButton, owner);
        return true;
    });
    return true;
}

bool showScannerConfigurationDialog(const ScannerPtr& scanner, clsZDORecordView* recordView, QWidget* owner)
{
    launch("modDialogs.showScannerConfigurationDialog", false, [&] {
        need(forms().scannerConfiguration, "frmScanner")(scanner, recordView, owner);
        return true;
    });
    return true;
}

bool showLogDefinitionDialog(clsAdminLogDefinition* definition, int32_t cardSourceID, int32_t locationID,
                             const QStringList& otherNames, QWidget* owner)
{
    // The built-in logs are not edited.
    if (!definition || definition->getIsBuiltIn())
        return false;
    return launch("modDialogs.showLogDefinitionDialog", false, [&] {
        return need(forms().logDefinition, "frmAdminLogDefinition")(*definition, cardSourceID, locationID,
                                                                    otherNames, owner);
    });
}

void showLogViewDialog(int32_t cardSourceID, int32_t locationID,
                       const std::function<void(int32_t cardSourceID, const QString& cardHolderID)>& viewRecord,
                       QWidget* owner)
{
    launch("modDialogs.showLogViewDialog", false, [&] {
        need(forms().logView, "frmAdminLogView")(cardSourceID, locationID, viewRecord, owner);
        return true;
    });
}

bool showHistoryDialog(int32_t locationID, int32_t cardSourceID, const QString& sql, const QVariantList& values,
                       bool equipment, QWidget* owner)
{
    launch("modDialogs.showHistoryDialog", false, [&] {
        need(forms().history, "frmHistory")(locationID, cardSourceID, {sql, values, equipment}, owner);
        return true;
    });
    return false;
}

bool showEquipmentLabelListDialog(const QString& nameToSelect, QWidget* owner)
{
    return launch("modDialogs.showEquipmentLabelListDialog", false,
                  [&] { return need(forms().equipmentLabelList, "frmAdminPrdEquipmentLabels")(nameToSelect, owner); });
}

} // namespace modDialogs
