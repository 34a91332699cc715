#include "dialogs/barcode/modBarcodeDialogs.h"

#include "texts/infDialogLauncher.h"
#include "texts/modServices.h"

namespace modBarcodeDialogs {

QString showApplicationIdentifierDialog(const QString& ai, QWidget* parent)
{
    auto* launcher = modServices::Service<infDialogLauncher>::get("modBarcodeDialogs.showApplicationIdentifierDialog");
    return launcher ? launcher->showUccAIListDialog(ai, parent) : QString();
}

} // namespace modBarcodeDialogs
