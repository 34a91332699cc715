#pragma once
// Values between our runtime and Qt SQL. A SQL NULL reads as rt::Null();
// rt::Null() and Empty bind as NULL. A text or byte array always binds as
// itself, even when empty: Qt would bind a null QString as NULL, which would
// turn an empty text into a Null.
#include <QVariant>

namespace ado {

QVariant toBindValue(const QVariant& value);
QVariant fromSqlValue(const QVariant& value);

} // namespace ado
