/*
 * Turns pictures into image-file bytes and back, around one QVariant that holds either a byte
 * array or text. The load methods replace that value from a picture, a file or a picture path, and
 * compressPictureData rewrites it in place. bytes() gives the byte view that saveToFile writes and
 * generatePicture decodes. Resolution travels along, converted between dots per inch and the dots
 * per metre a QImage stores.
 */
#include "objects/images/clsFieldValue.h"

#include "core/files/modBasicFileOperations.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modNumericHandler.h"
#include "core/container/modPictureFile.h"
#include "graphics/clsDIBSection.h"
#include "graphics/modPictureBox.h"
#include "objects/images/modPicturePaths.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

// Dots per metre times 0.0254 is dots per inch: 3780 gives 96.012.
PicturePtr toPicture(const QImage& image)
{
    return makePicture(image, image.dotsPerMeterX() * 0.0254, image.dotsPerMeterY() * 0.0254);
}

QImage withResolution(const PicturePtr& picture)
{
    // Works on a copy, so the picture's own image keeps its density. QImage takes whole numbers
    // only: 96 dpi is about 3779.5 and is stored as 3780.
    QImage image = picture->image();
    image.setDotsPerMeterX(qRound(picture->dpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(picture->dpiY() / 0.0254));
    return image;
}

bool isBitmapFile(const QByteArray& bytes) { return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M'; }

std::optional<QByteArray> jpegOf(const QImage& image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(clsFieldValue::kJpegQuality);
    // RGB32 carries no alpha channel, which JPEG cannot store either.
    if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
        return std::nullopt;
    return out;
}

} // namespace

QString clsFieldValue::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(),
                                     modBufferIO::writeElement(u"Value", m_value.toString()) + QStringLiteral("\r\n"));
}

bool clsFieldValue::readObject(const QString& buffer)
{
    m_value = modBufferIO::readElement(buffer, u"Value");
    return !buffer.isEmpty();
}

bool clsFieldValue::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsFieldValue*>(&other);
    m_value = source ? source->m_value : QVariant(QString());
    return source != nullptr;
}

bool clsFieldValue::isBlank() const { return modNumericHandler::isEmptyValue(m_value); }

QByteArray clsFieldValue::bytes() const
{
    if (m_value.typeId() == QMetaType::QByteArray)
        return m_value.toByteArray();
    return m_value.toString().toUtf8();
}

void clsFieldValue::loadFromPicture(const PicturePtr& picture)
{
    QByteArray out;
    // A failed save ends like an invalid picture: the value becomes an empty text, which counts as
    // blank.
    if (!modPictureBox::isValidPicture(picture) || !modPictureFile::savePictureBytes(withResolution(picture), out)) {
        m_value = QString();
        return;
    }
    m_value = out;
}

void clsFieldValue::loadFromPictureAndCompress(const PicturePtr& picture)
{
    if (!modPictureBox::isValidPicture(picture)) {
        m_value = QString();
        return;
    }
    // When encoding fails the earlier value stays, whereas an invalid picture has emptied it
    // above.
    if (const auto jpeg = jpegOf(withResolution(picture)))
        m_value = *jpeg;
}

void clsFieldValue::compressPictureData()
{
    const QByteArray current = bytes();
    if (!isBitmapFile(current))
        return;
    // Read as a 24-bit bitmap, the form the JPEG is written from.
    clsDIBSection dib;
    // A value that starts with BM but does not load stays as it was.
    if (!dib.LoadBytes(current))
        return;
    if (const auto jpeg = jpegOf(dib.image()))
        m_value = *jpeg;
    dib.cleanUp();
}

void clsFieldValue::loadFromFile(const QString& path) { m_value = modBasicFileOperations::readFileBytes(path); }

void clsFieldValue::loadFromPicPath(const QString& path, const clsDrawContext* context)
{
    m_value = modPicturePaths::readOutsidePicture(path, context);
}

void clsFieldValue::saveToFile(const QString& path) const { modBasicFileOperations::writeBytesToFile(path, bytes()); }

PicturePtr clsFieldValue::generatePicture() const { return generatePicture(QSize()); }

PicturePtr clsFieldValue::generatePicture(QSize cover) const
{
    if (isBlank())
        return nullptr;
    const auto image = modPictureFile::loadPictureBytesCovering(bytes(), cover);
    // No result and a null image both end as nullptr; the first test must come before the
    // dereference.
    return image && !image->isNull() ? toPicture(*image) : nullptr;
}
