#include "core/container/modCompressionPicture.h"

#include "core/container/modCompression.h"

namespace modCompression {

bool pictureToCompressedBytes(QByteArray& compressed, const modPictureFile::Picture& picture,
                              int32_t& fileSize, modPictureFile::Fault* fault)
{
    using modPictureFile::Fault;
    fileSize = 0;
    if (!modPictureFile::isValidPicture(picture)) {
        if (fault)
            *fault = Fault::NoPicture;
        return false;
    }
    QByteArray file;
    if (!modPictureFile::savePictureBytes(*picture, file, fault))
        return false;
    if (file.size() > kMaxUncompressedLength || !compressBytes(compressed, file)) {
        if (fault)
            *fault = Fault::TooLarge;
        return false;
    }
    fileSize = static_cast<int32_t>(file.size());
    if (fault)
        *fault = Fault::None;
    return true;
}

bool compressedBytesToPicture(modPictureFile::Picture& picture, int32_t fileSize,
                              QByteArray& compressed, modPictureFile::Fault* fault)
{
    QByteArray file;
    if (!uncompressBytes(file, fileSize, compressed)) {
        picture = nullptr;
        if (fault)
            *fault = modPictureFile::Fault::Undecodable;
        return false;
    }
    picture = modPictureFile::loadPictureBytes(file, fault);
    if (!picture) {
        compressed.clear();
        return false;
    }
    return true;
}

} // namespace modCompression
