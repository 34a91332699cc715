#include "visitor/store/modStoredBlock.h"

#include "core/container/modCompressedString.h"

namespace modStoredBlock {

QByteArray pack(const infPersistent& record)
{
    return modCompressedString::writeStringToBytes(record.writeObject());
}

bool unpack(infPersistent& record, const QByteArray& bytes)
{
    bool ok = false;
    const QString text = modCompressedString::readStringFromBytes(bytes, &ok);
    return ok && record.readObject(text);
}

} // namespace modStoredBlock
