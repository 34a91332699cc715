/*
 * Applies a set of edits to a picture and keeps those edits as a tagged block. getProcessedImage
 * runs crop, tone, flip and turn in a fixed order, each step working on the result of the one
 * before, and leaves the settings untouched. The settings arrive through the setters, a block or
 * another object, and are not checked against a picture until they are applied.
 */
#include "objects/images/clsImageAttributes.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/geoLong.h"
#include "graphics/modPictureBox.h"
#include "objects/images/modImageTone.h"
#include "platform/runtime/rtError.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "texts/modCLShare.h"

namespace {
const QString kLocation = QStringLiteral("clsImageAttributes.getProcessedImage");
}

std::shared_ptr<clsImageAttributes> clsImageAttributes::ofWorkstation()
{
    const auto local = modApp::getPrdLocal();
    // The cast shares ownership with the local record, so changes made through the result reach
    // the record's object. An object of another type gives null.
    return local ? std::dynamic_pointer_cast<clsImageAttributes>(local->getImageAttributes()) : nullptr;
}

QString clsImageAttributes::writeObject() const
{
    QString content = modBufferIO::writeValue(u"MeasuringUnit", m_unit);
    content += modBufferIO::writeBoolean(u"MaintainAspectRatio", m_keepAspect);
    content += modBufferIO::writeBoolean(u"CropEnabled", m_cropEnabled);
    // The crop box writes its own tags, which is why readObject fetches it with its tags included.
    content += m_crop.writeObject();
    content += modBufferIO::writeValue(u"Flip", m_flip);
    content += modBufferIO::writeValue(u"Angle", m_angle);
    content += modBufferIO::writeValue(u"Brightness", m_brightness);
    content += modBufferIO::writeValue(u"Contrast", m_contrast);
    content += modBufferIO::writeValue(u"Exposure", m_exposure);
    content += modBufferIO::writeValue(u"ExtensionFilterIndex", m_filterIndex);
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsImageAttributes::readObject(const QString& buffer)
{
    const auto whole = [&](QStringView key) { return geoLong::round(modBufferIO::readValue(buffer, key)).value_or(0); };
    m_unit = whole(u"MeasuringUnit");
    m_keepAspect = modBufferIO::readBoolean(buffer, u"MaintainAspectRatio", true);
    m_cropEnabled = modBufferIO::readBoolean(buffer, u"CropEnabled", false);
    // Cleared first, so a block without a crop box cannot leave the previous one in place.
    m_crop.setBounds(0, 0, 0, 0);
    m_crop.readObject(modBufferIO::getElementWithTags(buffer, u"BoundingBox").toString());
    m_flip = whole(u"Flip");
    m_angle = whole(u"Angle");
    m_brightness = whole(u"Brightness");
    m_contrast = whole(u"Contrast");
    m_exposure = modBufferIO::readValue(buffer, u"Exposure", 1.0);
    // Goes through the setter because a number that cannot be read gives 0, which the setter
    // raises to 1.
    setExtensionFilterIndex(whole(u"ExtensionFilterIndex"));
    return !buffer.isEmpty();
}

bool clsImageAttributes::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsImageAttributes*>(&other);
    if (!source)
        return false;
    *this = *source;
    return true;
}

void clsImageAttributes::setCropBounds(const clsBoundingBox* box)
{
    if (box)
        m_crop.assignObject(box);
}

bool clsImageAttributes::isSameAs(const clsImageAttributes* o) const
{
    // Compares the editor's settings too, so two objects that would process a picture alike still
    // differ if only their measuring unit does. Exposure must match exactly.
    return o && m_unit == o->m_unit && m_keepAspect == o->m_keepAspect && m_cropEnabled == o->m_cropEnabled &&
           m_crop.isSameAs(&o->m_crop) && m_flip == o->m_flip && m_angle == o->m_angle &&
           m_brightness == o->m_brightness && m_contrast == o->m_contrast && m_exposure == o->m_exposure &&
           m_filterIndex == o->m_filterIndex;
}

PicturePtr clsImageAttributes::getProcessedImage(const PicturePtr& original) const
{
    // Reports the error and hands back the untouched original, so results of earlier steps are
    // dropped.
    const auto fail = [&](int32_t number, const QString& description = QString()) {
        rt::raise(number, description);
        modCLShare::reportError(kLocation, number);
        return original;
    };
    if (!modPictureBox::isValidPicture(original))
        return fail(rt::errInvalidPropertyValue);
    PicturePtr picture = original;
    // The crop box is measured on the picture as it came, so cropping must precede the flip and
    // the turn, which would move the chosen area.
    if (m_cropEnabled) {
        const auto crop = std::make_shared<clsBoundingBox>(m_crop);
        picture = modPictureBox::getCroppedImage(modPictureBox::getCropBoundsInPicture(crop, picture), picture);
        if (!modPictureBox::isValidPicture(picture))
            return fail(rt::errInvalidPropertyValue);
    }
    QString toneError;
    const auto toned = modImageTone::adjust(picture->image(), m_brightness, m_contrast, m_exposure, &toneError);
    if (!toned)
        return fail(rt::errInvalidPropertyValue, toneError);
    // The toned pixels get the resolution of the picture before toning, which keeps its physical
    // size.
    picture = makePicture(*toned, picture->dpiX(), picture->dpiY());
    if (m_flip != 0) {
        picture = modPictureBox::getFlippedImage(picture, m_flip);
        if (!modPictureBox::isValidPicture(picture))
            return fail(rt::errInvalidPropertyValue);
    }
    if (m_angle != 0) {
        const int32_t quarters = modImageTone::quadrantIndex(m_angle);
        // An angle that comes to no quarter turn leaves the picture as it is.
        if (quarters != 0)
            picture = modPictureBox::getRotatedImage(picture, quarters * 90.0, 0xFFFFFF);
        if (!modPictureBox::isValidPicture(picture))
            return fail(rt::errInvalidPropertyValue);
    }
    return picture;
}
