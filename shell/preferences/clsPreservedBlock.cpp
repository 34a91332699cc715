#include "shell/preferences/clsPreservedBlock.h"

#include "core/taggedtext/modBufferIO.h"

QString clsPreservedBlock::writeObject() const
{
    return modBufferIO::writeElement(m_saveTag, m_inner);
}

bool clsPreservedBlock::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_inner = buffer;
    return true;
}

bool clsPreservedBlock::assignObject(const infPersistent& other)
{
    const auto* kept = dynamic_cast<const clsPreservedBlock*>(&other);
    if (!kept || kept->m_saveTag != m_saveTag)
        return false;
    m_inner = kept->m_inner;
    return true;
}
