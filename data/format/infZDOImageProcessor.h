#pragma once
// What the binary column format asks of the image layer: a picture
// processed by an "ImageAttributes" block (crop, adjustments, flip,
// rotation). The image layer installs it as a service.
#include "core/container/modPictureFile.h"

#include <QString>

class infZDOImageProcessor {
public:
    static constexpr const char* serviceName = "infZDOImageProcessor";
    virtual ~infZDOImageProcessor() = default;
    virtual modPictureFile::Picture getProcessedImage(const modPictureFile::Picture& picture,
                                                      const QString& imageAttributesBlock) = 0;
};
