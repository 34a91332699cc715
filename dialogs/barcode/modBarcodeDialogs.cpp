#include "dialogs/barcode/modBarcodeDialogs.h"

#include "dialogs/barcode/frmUccAIList.h"
#include "shell/launch/modLaunch.h"

namespace modBarcodeDialogs {

QString showApplicationIdentifierDialog(const QString& ai, QWidget* parent)
{
    return modDialogs::quietly(QString(), [&] {
        frmUccAIList dialog(parent);
        dialog.initializeUI(ai);
        modDialogs::showModal(dialog);
        return dialog.isOkClicked() ? dialog.getCode() : QString();
    });
}

} // namespace modBarcodeDialogs
