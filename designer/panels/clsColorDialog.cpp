/*
 * Runs a modal colour dialog from the caller's colour and returns a value only when Ok closed it.
 */
#include "designer/panels/clsColorDialog.h"

#include "designer/panels/frmColors.h"

std::optional<int32_t> clsColorDialog::chooseColor(QWidget* parent, int32_t color)
{
    frmColors dialog(parent);
    dialog.setColorInRGBLong(color);
    dialog.exec();
    if (!dialog.getExitStatus())
        return std::nullopt;
    return dialog.getColorInRGBLong();
}
