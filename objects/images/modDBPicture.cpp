/*
 * Turns a database column into picture bytes, unwrapping binary columns in memory and sending text
 * columns through modPicturePaths.
 */
#include "objects/images/modDBPicture.h"

#include "objects/images/modAccessBitmapObject.h"
#include "objects/images/modPicturePaths.h"

namespace modDBPicture {

QVariant getBinaryValue(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    if (const auto bitmap = modAccessBitmapObject::unwrapOleObject(bytes))
        return *bitmap;
    return bytes;
}

QVariant getPictureColumnValue(const clsZDORecordset::Column& column, const clsDrawContext* context)
{
    if (!column.value.isValid() || column.value.isNull())
        return {};
    if (column.binary)
        return getBinaryValue(column.value.toByteArray());
    const QString path = column.value.toString();
    if (path.isEmpty())
        return {};
    // A refused, missing or zero-length file gives empty bytes, so it ends as no picture, just as
    // a Null column does.
    const QByteArray bytes = modPicturePaths::readOutsidePicture(path, context);
    return bytes.isEmpty() ? QVariant() : QVariant(bytes);
}

} // namespace modDBPicture
