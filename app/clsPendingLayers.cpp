#include "app/clsPendingLayers.h"

#include "objects/images/clsImageAttributes.h"

#include <QPageSize>
#include <QSizeF>

bool clsStandardPaperSizes::paperSize(int32_t paperNumber, double& width, double& height) const
{
    const QPageSize::PageSizeId id = QPageSize::id(paperNumber);
    if (id == QPageSize::Custom)
        return false;
    const QSizeF inches = QPageSize::size(id, QPageSize::Inch);
    if (!inches.isValid() || inches.isEmpty())
        return false;
    width = inches.width() * 1000.0;
    height = inches.height() * 1000.0;
    return true;
}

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
