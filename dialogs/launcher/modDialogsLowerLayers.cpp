// The launcher of the dialog that a layer below the launcher opens through
// infDialogLauncher.
#include "dialogs/launcher/modDialogs.h"

#include "dialogs/fields/frmSerialNumberOptions.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "texts/modL10.h"

namespace modDialogs {

std::shared_ptr<clsVFSerialNumber> showSerialNumberOptionsDialog(const std::shared_ptr<clsVFSerialNumber>& field,
                                                                 bool showSubsequentTermOptions, QWidget* owner)
{
    return quietly(field, [&] {
        frmSerialNumberOptions dialog(owner);
        modL10::localizeForm(&dialog);
        dialog.initializeUI(field.get(), showSubsequentTermOptions);
        showModal(dialog);
        return dialog.getExitStatus() ? dialog.getVFSerialNumber() : field;
    });
}

} // namespace modDialogs
