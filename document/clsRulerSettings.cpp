/*
 * Saves, reads and copies the one visibility flag; reading reports success even for an empty text,
 * while copying from an object of another class returns false and changes nothing.
 */
#include "document/clsRulerSettings.h"

#include "core/taggedtext/modBufferIO.h"

QString clsRulerSettings::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeBoolean(u"RulerVisibility", m_visible));
}

bool clsRulerSettings::readObject(const QString& buffer)
{
    m_visible = modBufferIO::readBoolean(buffer, u"RulerVisibility", true);
    return true;
}

bool clsRulerSettings::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsRulerSettings*>(&other);
    if (!o)
        return false;
    m_visible = o->m_visible;
    return true;
}
