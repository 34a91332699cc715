#pragma once
// The bitmap of a picture column as older databases stored it: a Windows
// bitmap file wrapped as an OLE 1.0 object of the class "PBrush" (with the
// names "Bitmap Image" and "Paint.Picture"), and the value a picture column
// takes in the image format of the data session: 0 a bitmap file, 1 a bitmap
// in the OLE wrapper, 2 JPEG, any other the value's bytes unchanged.
#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace modAccessBitmapObject {

// The first two bytes are "BM".
bool isBitmap(const QByteArray& bytes);
// The native data of an OLE object of class "PBrush"; nullopt when the
// bytes are no such object or any length in them runs past their end.
std::optional<QByteArray> unwrapOleObject(const QByteArray& bytes);
// A bitmap file wrapped as the OLE object older databases stored.
QByteArray wrapOleObject(const QByteArray& bitmap);
// The picture re-encoded as a bitmap file drawn on white at its own size.
std::optional<QByteArray> toBitmapFile(const QByteArray& imageFile);
// The value to store in a binary column for a picture value: Null for a
// blank value; nullopt when a conversion the format needs fails.
std::optional<QVariant> valueForColumn(const QVariant& pictureValue, int32_t imageFormat);

} // namespace modAccessBitmapObject
