/*
 * Holds a custom join list as the raw text of its saved block, without parsing it, so copying and
 * comparing work on that text alone.
 */
#include "data/catalog/infZDOSchemaJoinList.h"

#include "core/taggedtext/modBufferIO.h"

QString clsZDOSchemaJoinBlock::writeObject() const
{
    return m_block.isEmpty() ? modBufferIO::writeElement(getSaveTag(), QString()) : m_block;
}

bool clsZDOSchemaJoinBlock::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // The block as it stands, so it is written back unchanged.
    m_block = modBufferIO::isElementPresent(buffer, getSaveTag())
        ? modBufferIO::getOpenTag(getSaveTag()) + modBufferIO::readElement(buffer, getSaveTag()).toString()
            + modBufferIO::getCloseTag(getSaveTag())
        : buffer;
    // Text that arrives without a final line break gets one, so the same block read with and
    // without it is stored alike and isSameAs finds the two equal.
    if (!m_block.endsWith(QStringLiteral("\r\n")))
        m_block += QStringLiteral("\r\n");
    return true;
}

bool clsZDOSchemaJoinBlock::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOSchemaJoinBlock*>(&other);
    if (!o)
        return false;
    m_block = o->m_block;
    return true;
}

bool clsZDOSchemaJoinBlock::isSameAs(const infZDOSchemaJoinList* other) const
{
    const auto* o = dynamic_cast<const clsZDOSchemaJoinBlock*>(other);
    return o && o->m_block == m_block;
}
