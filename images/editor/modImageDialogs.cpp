#include "images/editor/modImageDialogs.h"

#include "images/editor/frmImageEditor.h"

namespace modImageDialogs {

PicturePtr showImageEditorDialog(PicturePtr picture, bool enableCrop, clsImageAttributes* attributes, QWidget* parent)
{
    frmImageEditor dialog(parent);
    dialog.initializeDialog(picture, enableCrop, attributes);
    dialog.exec();
    if (!dialog.getExitStatus())
        return nullptr;
    if (attributes)
        *attributes = dialog.getImageAttributes();
    return dialog.getFinalImage();
}

} // namespace modImageDialogs
