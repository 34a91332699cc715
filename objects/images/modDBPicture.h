#pragma once
// Pictures in database columns. A binary column (BLOB, bytea, ODBC binary)
// holds the bytes of an image file, or a bitmap wrapped as an OLE object
// of the class "PBrush" by older databases (modAccessBitmapObject, which
// also makes the value a column stores); a text column holds the path of
// an image file. Reading recognises every form by its content.
#include "data/session/clsZDORecordset.h"

#include <QByteArray>
#include <QVariant>
#include <cstdint>
#include <optional>

class clsDrawContext;

namespace modDBPicture {

// The picture value of a binary column's bytes: the bitmap of an OLE
// wrapper, else the bytes themselves; Empty for none.
QVariant getBinaryValue(const QByteArray& bytes);
// The picture value of a column: the bytes of a binary column, or the
// bytes of the file whose path a text column holds (read only inside the
// picture folders); Empty for none.
QVariant getPictureColumnValue(const clsZDORecordset::Column& column, const clsDrawContext* context = nullptr);

} // namespace modDBPicture
