/*
 * Runs the dialog until it closes and returns its code, or a null string unless OK was clicked.
 */
#include "barcode/dialogs/modBarcodeDialogs.h"

#include "barcode/dialogs/frmUccAIList.h"

namespace modBarcodeDialogs {

QString showApplicationIdentifierDialog(const QString& ai, QWidget* parent)
{
    frmUccAIList dialog(parent);
    dialog.initializeUI(ai);
    dialog.exec();
    return dialog.isOkClicked() ? dialog.getCode() : QString();
}

} // namespace modBarcodeDialogs
