/*
 * Converts records to and from their compressed column bytes, and reads whole numbers out of
 * tagged text or query rows without letting a bad value wrap.
 */
#include "visitor/store/modStoredBlock.h"

#include "core/container/clsCompressedString.h"
#include "core/container/modCompressedString.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <limits>

namespace modStoredBlock {

QByteArray pack(const infPersistent& record)
{
    return modCompressedString::writeStringToBytes(record.writeObject());
}

bool unpack(infPersistent& record, const QByteArray& bytes)
{
    // Read quietly: the caller names the record that is damaged ("The
    // access rule 3 is damaged."), which the packed data cannot.
    clsCompressedString packed;
    // The order matters: a container that fails to unpack stops here, before the record's
    // readObject is called.
    return packed.readFromBuffer(bytes, true) && record.readObject(packed.getUncompressedString());
}

int32_t readInt(QStringView buffer, QStringView key, int32_t defaultValue)
{
    return rt::toInt32(modBufferIO::readValue(buffer, key, defaultValue)).value_or(defaultValue);
}

bool readWholeColumn(const QSqlQuery& row, const QString& column, int32_t& out)
{
    const int index = row.record().indexOf(column);
    if (index < 0 || row.isNull(index)) {
        out = 0;
        return true;
    }
    bool ok = false;
    // Going through text accepts a number however the column stores it: " 3 " and "3.0" both give
    // 3, while "3.5" fails the floor test.
    const double number = row.value(index).toString().trimmed().toDouble(&ok);
    // The range is tested before the cast, which is undefined for a double outside int32_t; on
    // failure out keeps its old value.
    if (!ok || !std::isfinite(number) || number != std::floor(number)
        || number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max())
        return false;
    out = static_cast<int32_t>(number);
    return true;
}

} // namespace modStoredBlock
