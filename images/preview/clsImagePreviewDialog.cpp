/*
 * Shows frmImagePreview modally over the owner, then lets getExitStatus decide whether its bytes
 * are handed back.
 */
#include "images/preview/clsImagePreviewDialog.h"

#include "images/preview/frmImagePreview.h"

QVariant clsImagePreviewDialog::showImagePreviewDialog(const QVariant& image, QWidget* owner)
{
    frmImagePreview dialog(owner);
    dialog.setImageBytes(image);
    dialog.exec();
    return dialog.getExitStatus() ? dialog.getImageBytes() : QVariant(QString());
}
