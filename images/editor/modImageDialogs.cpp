/*
 * Runs the modal dialogs that capture, edit and save a picture. captureImageToFile ties them
 * together: it takes a picture from a device, optionally passes it through the editor, asks for a
 * path when it was given none, and writes the file. A null picture or an empty path means that a
 * step was cancelled or failed, and each caller stops there.
 */
#include "images/editor/modImageDialogs.h"

#include "images/acquire/frmCaptureImage.h"
#include "images/acquire/modCaptureImage.h"
#include "images/editor/frmImageEditor.h"
#include "images/files/modImageFiles.h"
#include "core/files/modBasicFileOperations.h"
#include "data/session/modSaveDialogs.h"
#include "objects/images/clsImageAttributes.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

namespace modImageDialogs {

PicturePtr showImageEditorDialog(PicturePtr picture, bool enableCrop, clsImageAttributes* attributes, QWidget* parent)
{
    frmImageEditor dialog(parent);
    dialog.initializeDialog(picture, enableCrop, attributes);
    dialog.exec();
    // The dialog's own exit status decides, not what exec returned. On a cancel the caller's
    // attributes are left as they were.
    if (!dialog.getExitStatus())
        return nullptr;
    if (attributes)
        *attributes = dialog.getImageAttributes();
    return dialog.getFinalImage();
}

PicturePtr showCaptureImageDialog(const QString& device, bool showDialog, bool edit, QWidget* parent)
{
    frmCaptureImage dialog(parent);
    // The order of the tests matters: the device list is asked for here only when a device is
    // named and no dialog is wanted.
    if (!device.isEmpty() && !showDialog && !modCaptureImage::beginAcquisitionDevices()) {
        // A picture taken at once from a named device shows no window, but
        // whether the device is listed is known only once the list is in:
        // meanwhile the window shows that the devices are being looked for
        // and can be cancelled, and takes the picture when the list comes.
        dialog.acquireWhenListed(device);
        dialog.exec();
    } else {
        // The device is set even when the dialog will be shown. Only a device that was found, with
        // no dialog wanted, is used directly; an empty or unknown name leads to the dialog.
        const bool found = !device.isEmpty() && dialog.setAcquisitionDevice(device);
        if (!found || showDialog)
            dialog.exec();
        else
            dialog.directAcquisition();
    }
    // Every route ends here, and the image alone tells whether anything was taken.
    const QImage image = dialog.getAcquiredImage();
    if (image.isNull())
        return nullptr;
    PicturePtr picture = makePicture(image);
    // Cancelling the editor gives null, so the captured picture is dropped too. No attributes are
    // passed, so the settings chosen there are not handed back.
    return edit ? showImageEditorDialog(picture, true, nullptr, parent) : picture;
}

QString captureImageToFile(const QString& path, const QString& device, bool showDevices, bool edit, QWidget* parent)
{
    const PicturePtr picture = showCaptureImageDialog(device, showDevices, edit, parent);
    if (!picture)
        return {};
    QString target = path;
    // Asked only after the capture, so a user who cancels that is not asked for a name.
    if (target.isEmpty())
        target = askPictureSavePath(QStringLiteral("new"), parent);
    if (target.isEmpty())
        return {};
    // A captured picture never goes through a link put under its name.
    QString error;
    if (!modImageFiles::savePicture(picture->image(), target, 90, &error, modImageFiles::Links::refuse)) {
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, modL10::tr(QStringLiteral("Save Image as...")), false);
        return {};
    }
    return target;
}

QString askPictureSavePath(const QString& proposedName, QWidget* parent)
{
    namespace fo = modBasicFileOperations;
    const auto attributes = clsImageAttributes::ofWorkstation();
    clsCommonDialogControl& dialog = modCommonDialog::getCommonDialogControl();
    modSaveDialogs::prepareSaveDialog(dialog, modSaveDialogs::sdtPicture,
                                      attributes ? attributes->getExtensionFilterIndex() : 1);
    dialog.FileName = proposedName;
    dialog.Owner = parent;
    const QString chosen = modSaveDialogs::showPreparedSaveDialog(dialog);
    // The dialog control outlives this call, so it must not keep a pointer to a parent that may be
    // destroyed later.
    dialog.Owner = nullptr;
    // A cancel returns before the working directory and the remembered filter are touched.
    if (chosen.isEmpty())
        return QString();
    modShellUiHost::setWorkingDirectory(fo::removeTrailingBackslash(fo::getDirectoryPath(chosen)));
    if (attributes)
        attributes->setExtensionFilterIndex(dialog.FilterIndex);
    // The old extension goes first, so "photo.bmp" saved under a JPEG filter does not end up with
    // two.
    return modSaveDialogs::addSaveTypeExtension(modSaveDialogs::sdtPicture, dialog.FilterIndex,
                                                fo::stripExtension(chosen));
}

} // namespace modImageDialogs
