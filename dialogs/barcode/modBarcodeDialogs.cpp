/*
 * Each function builds its dialog on the stack, shows it modally and reads the result before the
 * dialog is destroyed. The empty string handed to quietly is the result on failure.
 */
#include "dialogs/barcode/modBarcodeDialogs.h"

#include "dialogs/barcode/frmUccAIData.h"
#include "dialogs/barcode/frmUccAIList.h"
#include "shell/launch/modLaunch.h"

namespace modBarcodeDialogs {

QString showApplicationIdentifierDialog(const QString& ai, QWidget* parent)
{
    return modDialogs::quietly(QString(), [&] {
        frmUccAIList dialog(parent);
        dialog.initializeUI(ai);
        modDialogs::showModal(dialog);
        // The flag decides, since getCode already holds the starting AI after Cancel.
        return dialog.isOkClicked() ? dialog.getCode() : QString();
    });
}

QString showUccAIDataDialog(const QString& element, int32_t codeSet, QWidget* parent)
{
    return modDialogs::quietly(QString(), [&] {
        frmUccAIData dialog(parent);
        dialog.setCodeSet(codeSet);
        dialog.setBarcodeData(element);
        modDialogs::showModal(dialog);
        return dialog.getExitStatus() ? dialog.getBarcodeData() : QString();
    });
}

} // namespace modBarcodeDialogs
