/*
 * Stores an image column's capture settings as one tagged block, reads them back, and passes a
 * picture through the image processor service when the settings ask for it. The element names in
 * writeObject and readObject must stay in step, or a saved setting is lost on reading. The image
 * attributes are carried as finished block text that is never interpreted here, only handed to the
 * processor.
 */
#include "data/format/clsDBColumnFormatBinary.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "data/format/infZDOImageProcessor.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modServices.h"

QString clsDBColumnFormatBinary::writeObject() const
{
    QString c;
    c += modBufferIO::writeText(u"DeviceName", m_device);
    c += modBufferIO::writeBoolean(u"ShowDeviceSelection", m_showDevices);
    c += modBufferIO::writePicture(u"DefaultImage", m_defaultImage);
    c += modBufferIO::writeValue(u"ActionAfterCapture", m_action);
    // The attributes already include their own tags, so they are appended as they are; writing
    // them as a text element would wrap them a second time.
    if (!m_attributes.isEmpty())
        c += m_attributes + QStringLiteral("\r\n");
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsDBColumnFormatBinary::readObject(const QString& buffer)
{
    m_device = modBufferIO::readText(buffer, u"DeviceName");
    // An absent element reads as true, the same value a new object starts with.
    m_showDevices = modBufferIO::readBoolean(buffer, u"ShowDeviceSelection", true);
    // A missing or blank element gives no picture, and readPicture is called only when there is
    // content to decode.
    const QVariant picture = modBufferIO::readElement(buffer, u"DefaultImage");
    m_defaultImage = picture.toString().trimmed().isEmpty() ? nullptr : modBufferIO::readPicture(buffer, u"DefaultImage");
    m_action = rt::roundToInt32(modBufferIO::readValue(buffer, u"ActionAfterCapture"));
    // The block as it stands, so it is written back unchanged.
    m_attributes = modBufferIO::isElementPresent(buffer, u"ImageAttributes")
        ? (QStringLiteral("<ImageAttributes>") + modBufferIO::readElement(buffer, u"ImageAttributes").toString()
           + QStringLiteral("</ImageAttributes>"))
              .trimmed()
        : QString();
    return true;
}

bool clsDBColumnFormatBinary::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsDBColumnFormatBinary*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

bool clsDBColumnFormatBinary::isSameAs(const clsDBColumnFormatBinary* o) const
{
    return o && m_device == o->m_device && m_showDevices == o->m_showDevices && m_action == o->m_action
        && m_attributes == o->m_attributes;
}

modPictureFile::Picture clsDBColumnFormatBinary::getFormattedData(const modPictureFile::Picture& picture) const
{
    // Only action 2 alters the picture; for other values the processor service is not even looked
    // up.
    if (m_action != 2)
        return picture;
    auto* processor = modServices::Service<infZDOImageProcessor>::get("clsDBColumnFormatBinary.getFormattedData");
    if (!processor)
        return picture;
    const modPictureFile::Picture out = processor->getProcessedImage(picture, m_attributes);
    return out ? out : picture;
}
