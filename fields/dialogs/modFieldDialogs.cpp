/*
 * Runs the serial number options dialog modally, localising the form before filling it, and
 * returns the dialog's field when its exit status is true, otherwise the very pointer the caller
 * passed in.
 */
#include "fields/dialogs/modFieldDialogs.h"

#include "fields/dialogs/frmSerialNumberOptions.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "texts/modL10.h"

namespace modFieldDialogs {

std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                  bool showSubsequentTermOptions, QWidget* parent)
{
    frmSerialNumberOptions dialog(parent);
    modL10::localizeForm(&dialog);
    dialog.initializeUI(field.get(), showSubsequentTermOptions);
    dialog.exec();
    return dialog.getExitStatus() ? dialog.getVFSerialNumber() : field;
}

} // namespace modFieldDialogs
