#pragma once
// What the root answers for the layers that are not built yet, so that
// every service a built layer asks for is installed and the answer is the
// true one for this build. Each class gives way to the real layer when
// that is built. Also here: the column pictures' processing by
// the image objects' attributes.
#include "document/infDocumentServices.h"
#include "shell/startup/infShellServices.h"
#include "data/format/infZDOImageProcessor.h"

// Pictures of database columns processed by their stored image attributes
// (crop, adjustments, flip, rotation), as the image objects process them.
class clsColumnImageProcessor : public infZDOImageProcessor {
public:
    modPictureFile::Picture getProcessedImage(const modPictureFile::Picture& picture,
                                              const QString& imageAttributesBlock) override;
};
