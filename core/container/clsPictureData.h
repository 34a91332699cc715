#pragma once
// The PictureData block: a picture's bitmap file, zlib-compressed and
// carried as text, one character per byte through Windows-1252:
//   <PictureData><PicOriginalSize>n</PicOriginalSize> CR LF
//   <PicCompressedSize>m</PicCompressedSize> CR LF
//   <PicCompressedData>escaped data</PicCompressedData> CR LF
//   </PictureData> CR LF
// Reading a block that holds no picture is silent; a block whose data is
// damaged, does not decode or states absurd dimensions is reported once
// and leaves no picture.
#include "core/taggedtext/infPersistent.h"
#include "core/container/modPictureFile.h"

#include <QString>
#include <cstdint>

class clsPictureData : public infPersistent {
public:
    // "Invalid picture": damaged data, dimensions beyond the limits, or a
    // picture that cannot be written; the description tells which.
    static constexpr int32_t kErrInvalidPicture = 481;

    QString className() const override { return QStringLiteral("clsPictureData"); }
    QString getSaveTag() const override { return QStringLiteral("PictureData"); }

    modPictureFile::Picture getOriginalPicture() const { return m_picture; }
    // Keeps the reference; no copy.
    void setOriginalPicture(const modPictureFile::Picture& picture) { m_picture = picture; }

    // The block; "" when there is no valid picture or it cannot be written
    // (then reported).
    QString writeObject() const override;
    // As writeObject, false when a valid picture could not be written.
    bool writeBlock(QString& block) const;
    // True when a picture was read. An empty buffer sets no picture.
    bool readObject(const QString& buffer) override;
    // A deep copy of the other's picture and sizes.
    bool assignObject(const infPersistent& other) override;
    // The old-release item names (<#PICOS#>..<##PICOS##> and so on) as the
    // current ones.
    static QString replacePoundTags(const QString& buffer);

    int32_t getOriginalSize() const { return m_originalSize; }
    int32_t getCompressedSize() const { return m_compressedSize; }

private:
    modPictureFile::Picture m_picture;
    int32_t m_originalSize = 0;
    int32_t m_compressedSize = 0;
};
