/*
 * Converts pictures between plain image files and the OLE-wrapped bitmaps of older databases.
 * unwrapOleObject walks the wrapper block by block, each block's position following from the
 * lengths read before it, and wrapOleObject writes the same layout. valueForColumn joins the steps
 * for storing: it compresses, or re-encodes through toBitmapFile, and wraps last, because the
 * wrapper must enclose the finished bitmap. The byte helpers fix little-endian order whatever the
 * machine.
 */
#include "objects/images/modAccessBitmapObject.h"

#include "core/container/modPictureFile.h"
#include "objects/images/clsFieldValue.h"

#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace modAccessBitmapObject {

namespace {

constexpr int32_t kHeaderSize = 20;
constexpr int32_t kBlockSize = 12;

// The value is signed: the bytes FF FF give -1, not 65535. Callers therefore have to reject
// negative lengths as well as nullopt, which means the two bytes do not lie wholly inside the
// array.
std::optional<int32_t> read16(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return std::nullopt;
    return qFromLittleEndian<int16_t>(b.constData() + at);
}

std::optional<int64_t> read32(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size())
        return std::nullopt;
    return qFromLittleEndian<int32_t>(b.constData() + at);
}

void put16(QByteArray& b, int32_t v)
{
    char c[2];
    qToLittleEndian<int16_t>(static_cast<int16_t>(v), c);
    b.append(c, 2);
}

void put32(QByteArray& b, uint32_t v)
{
    char c[4];
    qToLittleEndian<uint32_t>(v, c);
    b.append(c, 4);
}

} // namespace

bool isBitmap(const QByteArray& bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

std::optional<QByteArray> unwrapOleObject(const QByteArray& bytes)
{
    if (bytes.size() <= kHeaderSize)
        return std::nullopt;
    const auto headerSize = read16(bytes, 2);
    const auto nameLength = read16(bytes, 8);
    const auto classLength = read16(bytes, 10);
    if (!headerSize || !nameLength || !classLength || *nameLength < 0 || *classLength < 0)
        return std::nullopt;
    if (bytes.size() <= *headerSize + kBlockSize)
        return std::nullopt;
    // With the names wrapOleObject writes, this is 20 + 13 + 14 = 47. The class name length is
    // then read at 55 and is 7, the data block starts at 47 + 12 + 7 = 66, its size is read at 74
    // and the bitmap begins at 78. The sums are 64-bit, so large lengths cannot wrap round and
    // slip past the size checks.
    const int64_t oleHeader = int64_t(kHeaderSize) + *nameLength + *classLength;
    if (oleHeader > 32767)
        return std::nullopt;
    const auto classNameLength = read32(bytes, oleHeader + 8);
    if (!classNameLength || *classNameLength < 0 || oleHeader + kBlockSize + *classNameLength > bytes.size())
        return std::nullopt;
    QByteArray className = bytes.mid(oleHeader + kBlockSize, *classNameLength);
    // The stored length counts the closing zero byte, which would make the comparison with
    // "pbrush" fail if it stayed.
    while (!className.isEmpty() && (className.endsWith('\0') || className.endsWith(' ')))
        className.chop(1);
    if (className.trimmed().toLower() != "pbrush")
        return std::nullopt;
    const int64_t dataBlock = oleHeader + kBlockSize + *classNameLength;
    const auto nativeSize = read32(bytes, dataBlock + 8);
    if (!nativeSize || *nativeSize < 0)
        return std::nullopt;
    const int64_t start = dataBlock + kBlockSize;
    if (start + *nativeSize > bytes.size())
        return std::nullopt;
    return bytes.mid(start, *nativeSize);
}

QByteArray wrapOleObject(const QByteArray& bitmap)
{
    // The explicit lengths 13 and 14 keep the closing zero byte inside each array, so the sizes
    // written below count it.
    const QByteArray name("Bitmap Image\0", 13);
    const QByteArray oleClass("Paint.Picture\0", 14);
    QByteArray out;
    put16(out, 0x1C15);
    put16(out, kHeaderSize + name.size() + oleClass.size());
    put32(out, 2);
    put16(out, name.size());
    put16(out, oleClass.size());
    put16(out, kHeaderSize);
    // This is the offset of the class name, 20 + 13 = 33, directly after the object name. Changing
    // the order of the two appends below would make both offsets wrong.
    put16(out, kHeaderSize + name.size());
    put16(out, -1);
    put16(out, -1);
    out += name;
    out += oleClass;
    put32(out, 0x00000501);
    put32(out, 2);
    put32(out, 7);
    out += QByteArray("PBrush\0", 7);
    put32(out, 0);
    put32(out, 0);
    put32(out, static_cast<uint32_t>(bitmap.size()));
    out += bitmap;
    // This closing block lies beyond the native size, so unwrapOleObject leaves it out of the
    // bitmap it returns.
    put32(out, 0x00000501);
    put32(out, 0);
    put32(out, 0xFE05AD00u);
    return out;
}

std::optional<QByteArray> toBitmapFile(const QByteArray& imageFile)
{
    const auto image = modPictureFile::loadPictureBytes(imageFile);
    if (!image || image->isNull())
        return std::nullopt;
    // RGB32 has no transparency, so see-through pixels need a background to blend with. The
    // resolution is copied because a new QImage does not take it from the source.
    QImage onWhite(image->size(), QImage::Format_RGB32);
    onWhite.fill(Qt::white);
    onWhite.setDotsPerMeterX(image->dotsPerMeterX());
    onWhite.setDotsPerMeterY(image->dotsPerMeterY());
    {
        // The inner block ends the painter before the image is saved, so that painting is finished
        // by then.
        QPainter painter(&onWhite);
        painter.drawImage(0, 0, *image);
    }
    QByteArray bmp;
    if (!modPictureFile::savePictureBytes(onWhite, bmp))
        return std::nullopt;
    return bmp;
}

std::optional<QVariant> valueForColumn(const QVariant& pictureValue, int32_t imageFormat)
{
    clsFieldValue value;
    value.setValue(pictureValue);
    // The Null still carries the byte array type, so it stays recognisable as a binary value.
    if (value.isBlank())
        return QVariant(QMetaType::fromType<QByteArray>());
    if (imageFormat == 2)
        value.compressPictureData();
    QByteArray bytes = value.bytes();
    // Bytes that already begin with "BM" skip the re-encoding and are stored as they are.
    if ((imageFormat == 0 || imageFormat == 1) && !isBitmap(bytes)) {
        if (const auto bmp = toBitmapFile(bytes))
            bytes = *bmp;
    }
    if (imageFormat == 1)
        bytes = wrapOleObject(bytes);
    return QVariant(bytes);
}

} // namespace modAccessBitmapObject
