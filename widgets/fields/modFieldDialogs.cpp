/*
 * Forwards the call to the launcher registered with modServices, which keeps the dialog's own code
 * out of this module.
 */
#include "widgets/fields/modFieldDialogs.h"

#include "fields/kinds/clsVFSerialNumber.h"
#include "texts/infDialogLauncher.h"
#include "texts/modServices.h"

namespace modFieldDialogs {

std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                  bool showSubsequentTermOptions, QWidget* parent)
{
    auto* launcher = modServices::Service<infDialogLauncher>::get("modFieldDialogs.showSerialNumberOptionsDialog");
    // Without a launcher the given field comes back unchanged, the same result as after Cancel.
    return launcher ? launcher->showSerialNumberOptionsDialog(field, showSubsequentTermOptions, parent) : field;
}

} // namespace modFieldDialogs
