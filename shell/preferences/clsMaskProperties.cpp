/*
 * Keeps the settings for removing a picture's background, as a tagged block and as copies between
 * records. Reading and copying both pass through the setters, so the tolerance limits hold for
 * stored values as well as for those set by a caller.
 */
#include "shell/preferences/clsMaskProperties.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"

#include <algorithm>

void clsMaskProperties::setMaskTolerance(int32_t v)
{
    // For example, 150 becomes 100 and -5 becomes 0.
    m_maskTolerance = std::clamp<int32_t>(v, 0, 100);
}

QString clsMaskProperties::writeObject() const
{
    using namespace modBufferIO;
    QString c = writeBoolean(u"ApplyMaskColor", m_applyMaskColor);
    c += writeValue(u"MaskColorOption", m_maskColorOption);
    c += writeValue(u"MaskColor", m_maskColor);
    c += writeValue(u"MaskTolerance", m_maskTolerance);
    return writeElement(getSaveTag(), c);
}

bool clsMaskProperties::readObject(const QString& buffer)
{
    using modOptionsCommon::readLong;
    setApplyMaskColor(modBufferIO::readBoolean(buffer, u"ApplyMaskColor", false));
    if (const auto v = readLong(buffer, u"MaskColorOption", 0))
        setMaskColorOption(*v);
    if (const auto v = readLong(buffer, u"MaskColor", 0))
        setMaskColor(*v);
    if (const auto v = readLong(buffer, u"MaskTolerance", 0))
        setMaskTolerance(*v);
    // The result only reports whether there was a buffer; by now an empty one has already reset
    // the fields to False and 0.
    return !buffer.isEmpty();
}

void clsMaskProperties::assignObject(const clsMaskProperties* other)
{
    if (!other)
        return;
    setApplyMaskColor(other->getApplyMaskColor());
    setMaskColorOption(other->getMaskColorOption());
    setMaskColor(other->getMaskColor());
    setMaskTolerance(other->getMaskTolerance());
}

bool clsMaskProperties::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsMaskProperties*>(&other);
    if (!source)
        return false;
    // Passing the pointer picks the overload that copies field by field, so the two forms cannot
    // drift apart.
    assignObject(source);
    return true;
}
