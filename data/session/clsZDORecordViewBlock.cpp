/*
 * Saves and restores one block of text without looking into it, and keeps itself listening to
 * whichever command it was last given.
 */
#include "data/session/infZDORecordView.h"

#include "core/taggedtext/modBufferIO.h"

QString clsZDORecordViewBlock::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_content);
}

bool clsZDORecordViewBlock::readObject(const QString& buffer)
{
    // An empty buffer is refused, so the earlier content and read flag stay.
    if (buffer.isEmpty())
        return false;
    m_content = buffer;
    m_read = true;
    return true;
}

bool clsZDORecordViewBlock::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDORecordViewBlock*>(&other);
    if (!o)
        return false;
    m_content = o->m_content;
    m_read = o->m_read;
    return true;
}

void clsZDORecordViewBlock::setActiveCommand(clsZDOCommand* command)
{
    if (m_command)
        m_command->removeListener(this);
    m_command = command;
    if (m_command)
        m_command->addListener(this);
}
