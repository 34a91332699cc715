/*
 * Stores a font name and a character as a tagged block, reads them back and copies them between
 * records.
 */
#include "shell/preferences/clsFontSymbol.h"

#include "core/taggedtext/modBufferIO.h"

QString clsFontSymbol::writeObject() const
{
    QString c = modBufferIO::writeText(u"FontName", m_fontName);
    c += modBufferIO::writeText(u"FontChar", m_fontChar);
    return modBufferIO::writeElement(getSaveTag(), c);
}

// A false result does not mean that nothing changed: both texts are overwritten before the buffer
// is tested for being empty.
bool clsFontSymbol::readObject(const QString& buffer)
{
    m_fontName = modBufferIO::readText(buffer, u"FontName");
    m_fontChar = modBufferIO::readText(buffer, u"FontChar");
    return !buffer.isEmpty();
}

bool clsFontSymbol::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsFontSymbol*>(&other);
    if (!source)
        return false;
    m_fontName = source->m_fontName;
    m_fontChar = source->m_fontChar;
    return true;
}
