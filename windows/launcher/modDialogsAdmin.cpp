// The launchers of Halvern's administration, company, watch-list, scanner
// and log windows, each opening its window directly.
#include "windows/launcher/modWindowDialogs.h"

#include "document/clsDocument.h"
#include "records/source/frmDBSetup.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modMessages.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "windows/admin/frmAdminAccChangePassword.h"
#include "windows/admin/frmAdminResCardSourceList.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/admin/frmReportFields.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "windows/admin/modAdminWindows.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/frmManageWatchList.h"
#include "windows/desk/frmWatchListResults.h"
#include "windows/desk/frmWatchListSettings.h"
#include "windows/equipment/frmAdminPrdEquipmentLabels.h"
#include "windows/equipment/frmAdminResEquipment.h"
#include "windows/equipment/frmEquipmentMigrator.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/logs/frmAdminLogView.h"
#include "windows/operator/frmHistory.h"
#include "windows/rules/frmAdminResAccessRule.h"
#include "windows/rules/frmAdminResAccessRuleList.h"
#include "windows/rules/frmAdminResAlert.h"
#include "windows/rules/frmAdminResAlertList.h"
#include "windows/scan/frmScanner.h"

#include <optional>

namespace modDialogs {
namespace {

// Copies the window's edited record into the caller's when it was accepted.
template <class Record>
bool copiedBack(bool accepted, Record& target, const Record& edited)
{
    if (accepted)
        target.assignObject(edited);
    return accepted;
}

} // namespace

bool showLocationDialog(clsAdminResLocation& location, bool edit, QWidget* owner)
{
    return launch("modDialogs.showLocationDialog", false, [&] {
        frmAdminResLocation dialog(owner);
        dialog.initializeHVLocation(&location, edit);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        location.assignObject(&dialog.getLocation());
        return true;
    });
}

bool showEquipmentMigratorDialog(int32_t locationID, const QString& locationName, QWidget* owner)
{
    return launch("modDialogs.showEquipmentMigratorDialog", false, [&] {
        const auto store = modEquipmentDesk::resources();
        const auto items = store ? store->getAllEquipmentFromLocation(locationID) : std::nullopt;
        if (!items || items->isEmpty())
            return false;
        frmEquipmentMigrator dialog(owner);
        dialog.initializeDialog(locationName, *items);
        showModal(dialog);
        return true;
    });
}

bool showAddEquipmentDialog(clsAdminResEquipment& item, bool edit, const QString& assetID, QWidget* owner)
{
    return launch("modDialogs.showAddEquipmentDialog", false, [&] {
        frmAdminResEquipment dialog(owner);
        dialog.initializeEquipmentUI(item, edit, assetID);
        const bool accepted = showModal(dialog) == QDialog::Accepted && dialog.getExitStatus();
        return copiedBack(accepted, item, dialog.getEquipment());
    });
}

bool showAccessRuleListDialog(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                              QWidget* owner)
{
    return launch("modDialogs.showAccessRuleListDialog", false, [&] {
        frmAdminResAccessRuleList dialog(owner);
        dialog.initializeDialog(selectID, scope, cardSourceID, cardHolderID);
        showModal(dialog);
        return dialog.areRulesChanged();
    });
}

bool showAlertListDialog(int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                         QWidget* owner)
{
    return launch("modDialogs.showAlertListDialog", false, [&] {
        frmAdminResAlertList dialog(owner);
        dialog.initializeDialog(selectID, scope, cardSourceID, cardHolderID);
        showModal(dialog);
        return dialog.areAlertsChanged();
    });
}

bool showAccessRuleDialog(clsAdminResAccessRule& rule, int32_t scope, bool edit, int32_t cardSourceID,
                          const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                          QWidget* owner)
{
    return launch("modDialogs.showAccessRuleDialog", false, [&] {
        frmAdminResAccessRule dialog(owner);
        dialog.initializeResAccessRule(rule, edit, scope, cardSourceID, cardHolderID, entries, session);
        showModal(dialog);
        return copiedBack(dialog.getExitStatus(), rule, dialog.getAccessRule());
    });
}

bool showAlertDialog(clsAdminResAlert& alert, bool edit, int32_t scope, int32_t cardSourceID,
                     const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                     QWidget* owner)
{
    return launch("modDialogs.showAlertDialog", false, [&] {
        frmAdminResAlert dialog(owner);
        dialog.initializeDialog(alert, edit, scope, cardSourceID, cardHolderID, entries, session);
        showModal(dialog);
        return copiedBack(dialog.getIsOKClicked(), alert, dialog.getAlert());
    });
}

bool showReportFieldsDialog(QWidget* owner)
{
    // The company-wide captions; changed ones are taken only from a user who
    // may change the company setup.
    return launch("modDialogs.showReportFieldsDialog", false, [&] {
        const auto global = modApp::getPrdGlobal();
        if (!global)
            return false;
        const auto held = global->getReportFields();
        frmReportFields dialog(owner);
        dialog.initializeReportFields(held.get());
        // Unknown (the company cannot be read): every place counts as
        // meaning something, so nothing moves.
        dialog.setFieldsInUse(modCardholderGroupStore::reportFieldsInUse().value_or(QList<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
        showModal(dialog);
        if (!dialog.getExitStatus() || !modAdminWindows::mayChangeCompanySetup())
            return false;
        const ReportFieldsPtr changed = dialog.getReportFields();
        global->setMember(clsAdminPrdGlobal::ReportFields, changed.get());
        return true;
    });
}

int32_t showCardSourceDialog(int32_t groupID, QWidget* owner)
{
    return launch("modDialogs.showCardSourceDialog", 0, [&] {
        frmCardholderGroup dialog(groupID, owner);
        return showModal(dialog) == QDialog::Accepted ? dialog.getGroupID() : 0;
    });
}

bool showCardSourceListDialog(int32_t cardSourceID, QWidget* owner)
{
    // The caller refreshes its groups only on true.
    return quietly(false, [&] {
        frmAdminResCardSourceList dialog(owner);
        dialog.initializeDialog(cardSourceID);
        showModal(dialog);
        return dialog.isSetupChanged();
    });
}

bool showChangePasswordDialog(clsAdminAccUser* account, QWidget* owner)
{
    if (!account)
        return false;
    return launch("modDialogs.showChangePasswordDialog", false, [&] {
        frmAdminAccChangePassword dialog(owner);
        dialog.initializeData(account);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        account->assignObject(&dialog.getUser());
        return true;
    });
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
    const bool shown = launch("modDialogs.showCompanySetupDialog", false, [&] {
        frmCompanySetup dialog(owner);
        showModal(dialog);
        return true;
    });
    open = false;
    return shown;
}

bool showLocalSettingsDialog(QWidget* owner)
{
    return launch("modDialogs.showLocalSettingsDialog", false, [&] {
        frmCompanyLocalSettings dialog(owner);
        dialog.initializeDialog();
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

bool showWatchListSettingsDialog(QWidget* owner)
{
    return launch("modDialogs.showWatchListSettingsDialog", false, [&] {
        frmWatchListSettings dialog(owner);
        dialog.initializeDialog();
        return showModal(dialog) == QDialog::Accepted && dialog.getExitStatus();
    });
}

bool showWatchListResultsDialog(const QStringList& columns, const QList<QVariantList>& rows, QWidget* owner)
{
    return launch("modDialogs.showWatchListResultsDialog", false, [&] {
        frmWatchListResults dialog(owner);
        dialog.initializeDialog(columns, rows);
        showModal(dialog);
        return dialog.getIsPersonAllowed();
    });
}

frmDBSetup* makeManageWatchListWindow(bool showSettingsButton, QWidget* owner)
{
    const auto settings = modManageWatchList::companyWatchList();
    if (!settings || !settings->getZDOSession())
        return nullptr;
    // A scratch document holds a copy of the company's watch-list
    // session; the records are edited in Database Setup.
    auto document = std::make_shared<clsDocument>();
    document->getZDOSession()->assignObject(*settings->getZDOSession());
    document->getZDOSession()->synchronize(false);
    auto* window = new frmDBSetup(owner);
    window->setActionPermission(&modManageWatchList::mayChangeRecords);
    window->setWatchListSettingsCommand([window, settings](QWidget* o, clsDocument& d) {
        // The view changed so far (captions, columns shown) goes into
        // the company's settings first: the dialog edits those, and on
        // Ok the records are shown again from them.
        if (d.getNeedToSave() || window->isRecordViewChanged())
            settings->getZDOSession()->assignObject(*d.getZDOSession());
        if (!showWatchListSettingsDialog(o))
            return false;
        const auto now = modManageWatchList::companyWatchList();
        if (!now || !now->getZDOSession())
            return false;
        d.getZDOSession()->assignObject(*now->getZDOSession());
        return true;
    });
    window->initializeEditor(document, false, false, false, showSettingsButton);
    // A changed record view (columns' formats, the filter or the sort)
    // goes back into the company's watch-list settings as the window closes.
    QObject::connect(window, &QDialog::finished, window, [window, document, settings] {
        if (document->getNeedToSave() || window->isRecordViewChanged())
            settings->getZDOSession()->assignObject(*document->getZDOSession());
    });
    return window;
}

bool showManageWatchListDialog(bool showSettingsButton, QWidget* owner)
{
    launch("modDialogs.showManageWatchListDialog", false, [&] {
        const std::unique_ptr<frmDBSetup> window(makeManageWatchListWindow(showSettingsButton, owner));
        if (!window)
            return false;
        showModal(*window);
        return true;
    });
    return true;
}

bool showScannerConfigurationDialog(const ScannerPtr& scanner, clsZDORecordView* recordView, QWidget* owner)
{
    launch("modDialogs.showScannerConfigurationDialog", false, [&] {
        frmScanner dialog(owner);
        dialog.setData(scanner, recordView);
        showModal(dialog);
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
        frmAdminLogDefinition dialog(owner);
        dialog.initializeDialog(definition, cardSourceID, locationID, otherNames);
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

void showLogViewDialog(int32_t cardSourceID, int32_t locationID,
                       const std::function<void(int32_t cardSourceID, const QString& cardHolderID)>& viewRecord,
                       QWidget* owner)
{
    std::optional<std::pair<int32_t, QString>> opened;
    launch("modDialogs.showLogViewDialog", false, [&] {
        frmAdminLogView dialog(owner);
        dialog.initializeLogView(cardSourceID, locationID);
        QObject::connect(&dialog, &frmAdminLogView::viewRecord, &dialog,
                         [&](int32_t group, const QString& cardHolderID) {
                             opened = std::make_pair(group, cardHolderID);
                             dialog.reject();
                         });
        showModal(dialog);
        return true;
    });
    // The record is shown once the Logs window is gone.
    if (opened && viewRecord)
        viewRecord(opened->first, opened->second);
}

bool showHistoryDialog(int32_t locationID, int32_t cardSourceID, const clsHistoryQuery& query, QWidget* owner)
{
    launch("modDialogs.showHistoryDialog", false, [&] {
        frmHistory dialog(owner);
        dialog.initializeDialog(locationID, cardSourceID, query);
        showModal(dialog);
        return true;
    });
    return false;
}

bool showEquipmentLabelListDialog(const QString& nameToSelect, QWidget* owner)
{
    return launch("modDialogs.showEquipmentLabelListDialog", false, [&] {
        frmAdminPrdEquipmentLabels dialog(owner);
        dialog.initializeDialog(nameToSelect);
        showModal(dialog);
        return dialog.wasListModified();
    });
}

} // namespace modDialogs
