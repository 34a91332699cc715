#include "visitor/store/modStoredBlock.h"

#include "core/container/modCompressedString.h"
#include "core/taggedtext/modBufferIO.h"

#include <cmath>
#include <limits>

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
    const double value = modBufferIO::readValue(buffer, key, defaultValue);
    if (!std::isfinite(value) || value < std::numeric_limits<int32_t>::min()
        || value > std::numeric_limits<int32_t>::max())
        return defaultValue;
    return static_cast<int32_t>(value);
}

} // namespace modStoredBlock
