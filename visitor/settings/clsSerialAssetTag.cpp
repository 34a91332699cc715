/*
 * Saves, loads and copies two flags and a serial-number field, and gives out the tags that field
 * generates. Each way of copying or loading writes values into the field already held and never
 * replaces m_serial, so a reference from getSerialNumber stays on the live field.
 */
#include "visitor/settings/clsSerialAssetTag.h"

#include "core/taggedtext/modBufferIO.h"

QString clsSerialAssetTag::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeBoolean(u"UseAutoTag", m_useAutoTag);
    inner += modBufferIO::writeBoolean(u"AllowOverwrite", m_allowOverwrite);
    inner += m_serial->writeObject();
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsSerialAssetTag::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    // A buffer without this block's own element is taken as the element's content already.
    const QString inner = (found ? *found : QStringView(buffer)).toString();
    m_useAutoTag = modBufferIO::readBoolean(inner, u"UseAutoTag", false);
    m_allowOverwrite = modBufferIO::readBoolean(inner, u"AllowOverwrite", false);
    // Filled apart from m_serial, so a block without a serial element gives a new field's values
    // instead of keeping the earlier sequence.
    auto serial = std::make_shared<clsVFSerialNumber>();
    if (modBufferIO::isElementPresent(inner, serial->getSaveTag()))
        serial->readObject(inner);
    m_serial->assignObject(*serial);
    return true;
}

bool clsSerialAssetTag::assignObject(const infPersistent& other)
{
    const auto* tag = dynamic_cast<const clsSerialAssetTag*>(&other);
    if (!tag)
        return false;
    copyFrom(*tag);
    return true;
}

void clsSerialAssetTag::copyFrom(const clsSerialAssetTag& other)
{
    if (&other == this)
        return;
    m_useAutoTag = other.m_useAutoTag;
    m_allowOverwrite = other.m_allowOverwrite;
    m_serial->assignObject(*other.m_serial);
}

void clsSerialAssetTag::setSerialNumber(const clsVFSerialNumber* serial)
{
    const clsVFSerialNumber fresh;
    m_serial->assignObject(serial ? *serial : fresh);
}

QString clsSerialAssetTag::getAssetTag() const { return m_serial->generateSerialNumber(1); }

void clsSerialAssetTag::advanceTag() { m_serial->incrementStart(); }

// Steps before it reads: with the sequence at its first term this returns the second, and
// getAssetTag then starts from there.
QString clsSerialAssetTag::getNextAssetTag()
{
    advanceTag();
    return getAssetTag();
}
