/*
 * Holds one string that reading or assigning replaces as a whole, with no parsing in between.
 */
#include "document/clsOpaqueBlock.h"

#include "core/taggedtext/modBufferIO.h"

QString clsOpaqueBlock::writeObject() const
{
    if (!m_text.isEmpty())
        return m_text;
    return modBufferIO::writeElement(m_saveTag, u"");
}

bool clsOpaqueBlock::readObject(const QString& buffer)
{
    m_text = buffer;
    return true;
}

bool clsOpaqueBlock::assignObject(const infPersistent& other)
{
    if (&other == this)
        return true;
    // Copying m_text directly keeps an empty source empty; its written form would be an element
    // instead.
    if (const auto* o = dynamic_cast<const clsOpaqueBlock*>(&other)) {
        m_text = o->m_text;
        return true;
    }
    m_text = other.writeObject();
    return true;
}
