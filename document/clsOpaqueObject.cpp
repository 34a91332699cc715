#include "document/clsOpaqueObject.h"

#include "core/modBufferIO.h"

bool clsOpaqueObject::readObjectView(QStringView buffer)
{
    if (const auto inner = modBufferIO::elementView(buffer, getSaveTag()))
        m_content = inner->toString();
    else
        m_content = buffer.toString();
    return !buffer.isEmpty();
}

QString clsOpaqueObject::writeObject() const { return modBufferIO::writeElement(getSaveTag(), m_content); }

void clsOpaqueObject::appendObject(QString& out) const { modBufferIO::appendElement(out, getSaveTag(), m_content); }

bool clsOpaqueObject::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOpaqueObject*>(&other);
    if (!source || source->getSaveTag() != getSaveTag())
        return false;
    m_content = source->m_content;
    return true;
}
