#include "app/modUpperForms.h"

#include "desk/admin/frmAdminAccChangePassword.h"
#include "desk/admin/frmAdminResCardSourceList.h"
#include "desk/admin/frmAdminResLocation.h"
#include "desk/admin/frmReportFields.h"
#include "desk/admin/modAdminWindows.h"
#include "desk/equipment/frmAdminPrdEquipmentLabels.h"
#include "desk/equipment/frmAdminResEquipment.h"
#include "desk/equipment/frmEquipmentMigrator.h"
#include "desk/equipment/modEquipmentDesk.h"
#include "desk/rules/frmAdminResAccessRule.h"
#include "desk/rules/frmAdminResAccessRuleList.h"
#include "desk/rules/frmAdminResAlert.h"
#include "desk/rules/frmAdminResAlertList.h"
#include "desk/frmCardholderGroup.h"
#include "desk/frmCompanySetup.h"
#include "desk/frmCompanyLocalSettings.h"
#include "desk/frmManageWatchList.h"
#include "records/source/frmDBSetup.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "visitor/company/clsWatchListSettings.h"
#include "desk/frmWatchListResults.h"
#include "desk/logs/frmAdminLogDefinition.h"
#include "desk/logs/frmAdminLogView.h"
#include "desk/scan/frmScanner.h"
#include "desk/frmWatchListSettings.h"
#include "operator/window/frmHistory.h"
#include "shell/databases/clsAdminAccUser.h"
#include "dialogs/launcher/modDialogForms.h"
#include "dialogs/launcher/modDialogs.h"
#include "document/clsTemplateInfo.h"
#include "operator/print/frmPreview.h"
#include "operator/print/frmPrint.h"
#include "operator/print/frmPrintOptions.h"
#include "operator/report/frmReportPrint.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"

#include <optional>

namespace modUpperForms {
namespace {

using modDialogs::showModal;

// Copies the form's edited record into the caller's when it was accepted.
template <class Record>
bool copiedBack(bool accepted, Record& target, const Record& edited)
{
    if (accepted)
        target.assignObject(edited);
    return accepted;
}

void fillPrintForms(modDialogForms::Forms& f)
{
    f.print = [](const modDialogForms::DocumentPtr& document, bool recordSelection, QWidget* owner) {
        std::shared_ptr<clsDocument> target = document;
        frmPrint dialog(owner);
        dialog.setDocument(target);
        dialog.showRecordSelectionButton(recordSelection);
        showModal(dialog);
        infPrintDialogs::Result result;
        result.printed = dialog.isPrinted();
        result.previewed = dialog.isPreviewed();
        result.modified = dialog.isModified();
        return result;
    };
    f.printOptions = [](const modDialogForms::DocumentPtr& document, int32_t tabs, bool forReport, QWidget* owner) {
        frmPrintOptions dialog(owner);
        dialog.setDocument(document, tabs, forReport);
        showModal(dialog);
        return dialog.getExitStatus();
    };
    f.preview = [](const modDialogForms::DocumentPtr& document, QWidget* owner) {
        frmPreview dialog(owner);
        dialog.setDocument(document);
        showModal(dialog);
    };
    f.reportPrint = [](ado::Recordset* records, infReportRows* rows, const QList<modZDOExport::Column>& columns,
                       int32_t locationID, int32_t cardSourceID, QWidget* owner) {
        frmReportPrint dialog(owner);
        if (records)
            dialog.initializeDialog(records, columns, locationID, cardSourceID);
        else
            dialog.initializeDialog(rows, columns, locationID, cardSourceID);
        showModal(dialog);
    };
}

void fillAdministrationForms(modDialogForms::Forms& f)
{
    f.location = [](clsAdminResLocation& location, bool edit, QWidget* owner) {
        frmAdminResLocation dialog(owner);
        dialog.initializeHVLocation(&location, edit);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        location.assignObject(&dialog.getLocation());
        return true;
    };
    f.equipmentMigrator = [](int32_t locationID, const QString& locationName, QWidget* owner) {
        const auto store = modEquipmentDesk::resources();
        const auto items = store ? store->getAllEquipmentFromLocation(locationID) : std::nullopt;
        if (!items || items->isEmpty())
            return false;
        frmEquipmentMigrator dialog(owner);
        dialog.initializeDialog(locationName, *items);
        showModal(dialog);
        return true;
    };
    f.equipment = [](clsAdminResEquipment& item, bool edit, const QString& assetID, QWidget* owner) {
        frmAdminResEquipment dialog(owner);
        dialog.initializeEquipmentUI(item, edit, assetID);
        const bool accepted = showModal(dialog) == QDialog::Accepted && dialog.getExitStatus();
        return copiedBack(accepted, item, dialog.getEquipment());
    };
    f.accessRuleList = [](int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                          QWidget* owner) {
        frmAdminResAccessRuleList dialog(owner);
        dialog.initializeDialog(selectID, scope, cardSourceID, cardHolderID);
        showModal(dialog);
        return dialog.areRulesChanged();
    };
    f.alertList = [](int32_t selectID, int32_t scope, int32_t cardSourceID, const QString& cardHolderID,
                     QWidget* owner) {
        frmAdminResAlertList dialog(owner);
        dialog.initializeDialog(selectID, scope, cardSourceID, cardHolderID);
        showModal(dialog);
        return dialog.areAlertsChanged();
    };
    f.accessRule = [](clsAdminResAccessRule& rule, int32_t scope, bool edit, int32_t cardSourceID,
                      const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                      QWidget* owner) {
        frmAdminResAccessRule dialog(owner);
        dialog.initializeResAccessRule(rule, edit, scope, cardSourceID, cardHolderID, entries, session);
        showModal(dialog);
        return copiedBack(dialog.getExitStatus(), rule, dialog.getAccessRule());
    };
    f.alert = [](clsAdminResAlert& alert, bool edit, int32_t scope, int32_t cardSourceID,
                 const QString& cardHolderID, const clsItemDescList* entries, clsZDOSession* session,
                 QWidget* owner) {
        frmAdminResAlert dialog(owner);
        dialog.initializeDialog(alert, edit, scope, cardSourceID, cardHolderID, entries, session);
        showModal(dialog);
        return copiedBack(dialog.getIsOKClicked(), alert, dialog.getAlert());
    };
    // The company-wide captions; changed ones are taken only from a user who
    // may change the company setup.
    f.reportFields = [](QWidget* owner) {
        const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
        if (!global)
            return false;
        const auto held =
            std::dynamic_pointer_cast<clsReportFields>(global->getMember(clsAdminPrdGlobal::ReportFields));
        frmReportFields dialog(owner);
        dialog.initializeReportFields(held.get());
        showModal(dialog);
        if (!dialog.getExitStatus() || !modAdminWindows::mayChangeCompanySetup())
            return false;
        const ReportFieldsPtr changed = dialog.getReportFields();
        global->setMember(clsAdminPrdGlobal::ReportFields, changed.get());
        return true;
    };
    f.cardSource = [](int32_t groupID, QWidget* owner) {
        frmCardholderGroup dialog(groupID, owner);
        return showModal(dialog) == QDialog::Accepted ? dialog.getGroupID() : 0;
    };
    f.cardSourceList = [](int32_t cardSourceID, QWidget* owner) {
        frmAdminResCardSourceList dialog(owner);
        dialog.initializeDialog(cardSourceID);
        showModal(dialog);
        return dialog.isSetupChanged();
    };
    f.equipmentLabelList = [](const QString& nameToSelect, QWidget* owner) {
        frmAdminPrdEquipmentLabels dialog(owner);
        dialog.initializeDialog(nameToSelect);
        showModal(dialog);
        return dialog.wasListModified();
    };
    f.changePassword = [](clsAdminAccUser& account, QWidget* owner) {
        frmAdminAccChangePassword dialog(owner);
        dialog.initializeData(&account);
        showModal(dialog);
        if (!dialog.getExitStatus())
            return false;
        account.assignObject(&dialog.getUser());
        return true;
    };
    f.companySetup = [](QWidget* owner) {
        frmCompanySetup dialog(owner);
        return showModal(dialog) == QDialog::Accepted;
    };
    f.localSettings = [](QWidget* owner) {
        frmCompanyLocalSettings dialog(owner);
        dialog.initializeDialog();
        showModal(dialog);
        return dialog.getExitStatus();
    };
    f.watchListSettings = [](QWidget* owner) {
        frmWatchListSettings dialog(owner);
        dialog.initializeDialog();
        return showModal(dialog) == QDialog::Accepted && dialog.getExitStatus();
    };
    f.watchListResults = [](const QStringList& columns, const QList<QVariantList>& rows, QWidget* owner) {
        frmWatchListResults dialog(owner);
        dialog.initializeDialog(columns, rows);
        showModal(dialog);
        return dialog.getIsPersonAllowed();
    };
    f.manageWatchList = [](bool showSettingsButton, QWidget* owner) {
        const auto settings = modManageWatchList::companyWatchList();
        if (!settings || !settings->getZDOSession())
            return;
        // A scratch document holds a copy of the company's watch-list
        // session; the records are edited in Database Setup.
        auto document = std::make_shared<clsDocument>();
        document->getZDOSession()->assignObject(*settings->getZDOSession());
        document->getZDOSession()->synchronize(false);
        frmDBSetup window(owner);
        window.setActionPermission(&modManageWatchList::mayChangeRecords);
        window.setWatchListSettingsCommand([&window, settings](QWidget* o, clsDocument& d) {
            // The view changed so far (captions, columns shown) goes into
            // the company's settings first: the dialog edits those, and on
            // Ok the records are shown again from them.
            if (d.getNeedToSave() || window.isRecordViewChanged())
                settings->getZDOSession()->assignObject(*d.getZDOSession());
            if (!modDialogs::showWatchListSettingsDialog(o))
                return false;
            const auto now = modManageWatchList::companyWatchList();
            if (!now || !now->getZDOSession())
                return false;
            d.getZDOSession()->assignObject(*now->getZDOSession());
            return true;
        });
        window.initializeEditor(document, false, false, false, showSettingsButton);
        showModal(window);
        // A changed record view (columns' formats, the filter or the sort)
        // goes back into the company's watch-list settings.
        if (document->getNeedToSave() || window.isRecordViewChanged())
            settings->getZDOSession()->assignObject(*document->getZDOSession());
    };
    f.scannerConfiguration = [](const ScannerPtr& scanner, clsZDORecordView* recordView, QWidget* owner) {
        frmScanner dialog(owner);
        dialog.setData(scanner, recordView);
        showModal(dialog);
    };
    f.logDefinition = [](clsAdminLogDefinition& definition, int32_t cardSourceID, int32_t locationID,
                         const QStringList& otherNames, QWidget* owner) {
        frmAdminLogDefinition dialog(owner);
        dialog.initializeDialog(&definition, cardSourceID, locationID, otherNames);
        showModal(dialog);
        return dialog.getExitStatus();
    };
    f.logView = [](int32_t cardSourceID, int32_t locationID, const modDialogForms::ViewRecord& viewRecord,
                   QWidget* owner) {
        frmAdminLogView dialog(owner);
        dialog.initializeLogView(cardSourceID, locationID);
        std::optional<std::pair<int32_t, QString>> opened;
        QObject::connect(&dialog, &frmAdminLogView::viewRecord, &dialog,
                         [&](int32_t group, const QString& cardHolderID) {
                             opened = std::make_pair(group, cardHolderID);
                             dialog.reject();
                         });
        showModal(dialog);
        if (opened && viewRecord)
            viewRecord(opened->first, opened->second);
    };
    f.history = [](int32_t locationID, int32_t cardSourceID, const modDialogForms::HistoryQuery& query,
                   QWidget* owner) {
        frmHistory dialog(owner);
        if (query.equipment)
            dialog.initializeEquipmentDialog(locationID, cardSourceID, {query.sql, query.values});
        else
            dialog.initializeDialog(locationID, cardSourceID, {query.sql, query.values});
        showModal(dialog);
    };
}

} // namespace

void install()
{
    modDialogForms::Forms f;
    fillPrintForms(f);
    fillAdministrationForms(f);
    modDialogForms::setForms(std::move(f));
}

} // namespace modUpperForms
