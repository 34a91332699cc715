#include "images/editor/modImageDialogs.h"

#include "images/acquire/frmCaptureImage.h"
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

PicturePtr showCaptureImageDialog(const QString& device, bool showDialog, bool edit, QWidget* parent)
{
    frmCaptureImage dialog(parent);
    const bool found = !device.isEmpty() && dialog.setAcquisitionDevice(device);
    if (!found || showDialog)
        dialog.exec();
    else
        dialog.directAcquisition();
    const QImage image = dialog.getAcquiredImage();
    if (image.isNull())
        return nullptr;
    PicturePtr picture = makePicture(image);
    return edit ? showImageEditorDialog(picture, true, nullptr, parent) : picture;
}

} // namespace modImageDialogs
