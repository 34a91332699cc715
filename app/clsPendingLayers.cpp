#include "app/clsPendingLayers.h"

#include "objects/images/clsFieldValue.h"
#include "objects/images/clsImageAttributes.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/startup/modApp.h"

modPictureFile::Picture clsColumnImageProcessor::getProcessedImage(const modPictureFile::Picture& picture,
                                                                   const QString& imageAttributesBlock)
{
    if (!picture || picture->isNull())
        return picture;
    clsImageAttributes attributes;
    if (!attributes.readObject(imageAttributesBlock))
        return picture;
    const PicturePtr processed = attributes.getProcessedImage(makePicture(*picture));
    if (!processed || processed->image().isNull())
        return picture;
    return std::make_shared<QImage>(processed->image());
}

bool clsPendingAccessRights::mayConfigureLocalSettings() const
{
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    return user && user->getIsBuiltIn();
}

QVariant clsPendingImagePreviewDialog::showImagePreviewDialog(const QVariant& image, QWidget* owner)
{
    clsFieldValue current;
    current.setValue(image);
    const PicturePtr picture = current.isBlank() ? nullptr : current.generatePicture();
    const QString path =
        modCommonDialog::browseForImage(QString(), picture ? picture->image() : QImage(), QString(), owner);
    if (path.isEmpty())
        return QString();
    clsFieldValue chosen;
    chosen.loadFromFile(path);
    if (chosen.isBlank() || !chosen.generatePicture())
        return QString();
    return chosen.getValue();
}
