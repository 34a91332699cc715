/*
 * Applies a stored attributes block to a column's picture, handing back the picture unchanged if
 * the block cannot be read or processing yields no image.
 */
#include "app/clsPendingLayers.h"

#include "objects/images/clsFieldValue.h"
#include "objects/images/clsImageAttributes.h"
#include "shell/filedialogs/modCommonDialog.h"

modPictureFile::Picture clsColumnImageProcessor::getProcessedImage(const modPictureFile::Picture& picture,
                                                                   const QString& imageAttributesBlock)
{
    // The result is null only when the given picture is null.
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
