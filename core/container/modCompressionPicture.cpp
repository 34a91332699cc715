#include "core/container/modCompressionPicture.h"

#include "core/container/modCompression.h"

#include <QCache>
#include <QCryptographicHash>
#include <QHashFunctions>
#include <QMutex>

namespace modCompression {
namespace {

// The packed file of each recent picture: a picture written again unchanged
// (the preferences write every record as they load it, to tell later
// whether it changed) or written as it was read is not encoded and packed
// again. A picture is the same while its image's cache key is (every change
// made through QImage gives a new one) and its pixels have the same
// checksum (for a change made to the image's memory behind its back).
class PackedPictures {
public:
    bool find(const QImage& image, QByteArray& compressed, int32_t& fileSize)
    {
        const size_t sum = checksum(image);
        const QMutexLocker lock(&m_mutex);
        const Packed* packed = m_cache.object(image.cacheKey());
        if (!packed || packed->checksum != sum)
            return false;
        compressed = packed->compressed;
        fileSize = packed->fileSize;
        return true;
    }
    void keep(const QImage& image, const QByteArray& compressed, int32_t fileSize)
    {
        auto* packed = new Packed{compressed, fileSize, checksum(image)};
        const QMutexLocker lock(&m_mutex);
        m_cache.insert(image.cacheKey(), packed, static_cast<qsizetype>(compressed.size() / 1024 + 1));
    }

private:
    struct Packed {
        QByteArray compressed;
        int32_t fileSize;
        size_t checksum;
    };
    static size_t checksum(const QImage& image)
    {
        const size_t shape = qHashMulti(0, image.width(), image.height(), static_cast<int>(image.format()));
        return qHashBits(image.constBits(), static_cast<size_t>(image.sizeInBytes()), shape);
    }
    QMutex m_mutex;
    // At most 16 MiB of packed files (the cost is in KiB).
    QCache<qint64, Packed> m_cache{16 * 1024};
};

PackedPictures& packedPictures()
{
    static PackedPictures cache;
    return cache;
}

} // namespace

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
    if (packedPictures().find(*picture, compressed, fileSize)) {
        if (fault)
            *fault = Fault::None;
        return true;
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
    packedPictures().keep(*picture, compressed, fileSize);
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
    // Written again unchanged, the picture keeps the file it was read from.
    packedPictures().keep(*picture, compressed, fileSize);
    return true;
}

QByteArray packedPictureSource(const QByteArray& pictureFile)
{
    const QImage fresh(1, 1, QImage::Format_RGB32);
    return "md5 " + QCryptographicHash::hash(pictureFile, QCryptographicHash::Md5).toHex() + "\ndots-per-meter "
        + QByteArray::number(fresh.dotsPerMeterX()) + " " + QByteArray::number(fresh.dotsPerMeterY()) + "\n";
}

} // namespace modCompression
