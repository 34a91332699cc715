// The launchers of the print condition, report print, account and
// signature dialogs the windows open.
#include "dialogs/launcher/modDialogs.h"

#include "designer/layers/frmPrintability.h"
#include "dialogs/launcher/modDialogForms.h"
#include "document/clsPrintability.h"
#include "images/signature/frmSignatureCapture.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "visitor/windows/frmAdminAccGroupList.h"
#include "visitor/windows/frmAdminAccGroupSetup.h"
#include "visitor/windows/frmAdminAccUserSetup.h"

namespace modDialogs {

bool showPrintabilityDialog(const QString& title, const QString& appliesTo, clsZDOSession* session,
                            clsPrintability& printability, QWidget* owner)
{
    return launch("modDialogs.showPrintabilityDialog", false, [&] {
        frmPrintability dialog(owner);
        dialog.initializePrintability(title, appliesTo, session, &printability);
        showModal(dialog);
        if (!dialog.getExitStatus() || !dialog.getPrintability())
            return false;
        printability.assignObject(*dialog.getPrintability());
        return true;
    });
}

namespace {

bool printReport(ado::Recordset* records, infReportRows* rows, const QList<modZDOExport::Column>& columns,
                 int32_t locationID, int32_t cardSourceID, QWidget* owner)
{
    return launch("modDialogs.showPrintReportDialog", false, [&] {
        const auto& form = modDialogForms::need(modDialogForms::forms().reportPrint, "frmReportPrint");
        form(records, rows, columns, locationID, cardSourceID, owner);
        // True only once the dialog is gone.
        return true;
    });
}

} // namespace

bool showPrintReportDialog(ado::Recordset* records, const QList<modZDOExport::Column>& columns, int32_t locationID,
                           int32_t cardSourceID, QWidget* owner)
{
    return printReport(records, nullptr, columns, locationID, cardSourceID, owner);
}

bool showPrintReportDialog(infReportRows* rows, const QList<modZDOExport::Column>& columns, int32_t locationID,
                           int32_t cardSourceID, QWidget* owner)
{
    return printReport(nullptr, rows, columns, locationID, cardSourceID, owner);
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

bool showIntegriSignDialog(const QString& deviceName, const QString& path, QWidget* owner)
{
    return quietly(false, [&] {
        frmIntegriSign dialog(owner);
        dialog.setDevice(deviceName);
        dialog.setFilePath(path);
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

bool showTopazDialog(const QString& path, QWidget* owner)
{
    return quietly(false, [&] {
        frmTopaz dialog(owner);
        dialog.setFilePath(path);
        showModal(dialog);
        return dialog.getExitStatus();
    });
}

bool captureSignature(const QString& deviceName, const QString& path, QWidget* owner)
{
    // The pad's name as the settings spell it, letter case included.
    if (deviceName == QLatin1String("Topaz Signature Pad"))
        return showTopazDialog(path, owner);
    return showIntegriSignDialog(deviceName, path, owner);
}

} // namespace modDialogs
