#pragma once
// Pictures in database columns. A binary column (BLOB, bytea, ODBC binary)
// holds the bytes of an image file, or a bitmap wrapped as an OLE object
// of the class "PBrush" by older databases; a text column holds the path of
// an image file. Reading recognises every form by its content; writing uses
// the image format of the data session: 0 a bitmap file, 1 a bitmap in the
// OLE wrapper, 2 JPEG, any other the value's bytes unchanged.
#include "data/session/clsZDORecordset.h"

#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <optional>

class clsDrawContext;

namespace modDBPicture {

// The first two bytes are "BM".
bool isBitmap(const QByteArray& bytes);
// The native data of an OLE object of class "PBrush"; nullopt when the
// bytes are no such object or any length in them runs past their end.
std::optional<QByteArray> unwrapOleObject(const QByteArray& bytes);
// A bitmap file wrapped as the OLE object older databases stored.
QByteArray wrapOleObject(const QByteArray& bitmap);
// The picture value of a binary column's bytes: the bitmap of an OLE
// wrapper, else the bytes themselves; Empty for none.
QVariant getBinaryValue(const QByteArray& bytes);
// The picture value of a column: the bytes of a binary column, or the
// bytes of the file whose path a text column holds (read only inside the
// picture folders); Empty for none.
QVariant getPictureColumnValue(const clsZDORecordset::Column& column, const clsDrawContext* context = nullptr);
// The value to store in a binary column for a picture value: Null for a
// blank value; nullopt when a conversion the format needs fails.
std::optional<QVariant> valueForColumn(const QVariant& pictureValue, int32_t imageFormat);
// The picture re-encoded as a bitmap file drawn on white at its own size.
std::optional<QByteArray> toBitmapFile(const QByteArray& imageFile);

} // namespace modDBPicture
