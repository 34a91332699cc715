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

