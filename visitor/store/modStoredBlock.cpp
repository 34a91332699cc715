#include "visitor/store/modStoredBlock.h"

#include "core/container/modCompressedString.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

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

int32_t readInt(QStringView buffer, QStringView key, int32_t defaultValue)
{
    return rt::toInt32(modBufferIO::readValue(buffer, key, defaultValue)).value_or(defaultValue);
}

} // namespace modStoredBlock
