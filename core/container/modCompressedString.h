#pragma once
// Entry points of the compressed container (see clsCompressedString) for
// texts, persistent objects, files and byte arrays (database column values).
#include "core/taggedtext/infPersistent.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace modCompressedString {

bool writeStringToFile(const QString& path, const QString& text);
// The empty text for a missing, unreadable or damaged file.
QString readStringFromFile(const QString& path);
// The same, without reporting a damaged container: *ok is false for one
// (the text empty), so the caller can say what it could not read. A file
// too large, or no regular file, is still told as such.
QString readStringFromFileQuietly(const QString& path, bool* ok);

// Empty when the text cannot be packed.
QByteArray writeStringToBytes(const QString& text);
// *ok is false, and the text empty, when the container is damaged.
QString readStringFromBytes(const QByteArray& bytes, bool* ok = nullptr);

// The container of the object's block, as a column value (a byte array);
// the empty text when the object cannot be written.
QVariant writeObjectToBytes(const PersistentPtr& object);
// Reads the object from a column value; an empty value leaves it as it is.
// False for no object or a damaged container (the object is untouched).
bool readObjectFromBytes(const PersistentPtr& object, const QByteArray& bytes);

// False, without touching the file, when nothing could be packed.
bool writeObjectToFile(const PersistentPtr& object, const QString& path);
// False for a missing or empty file, a damaged container or no object;
// the object is then untouched.
bool readObjectFromFile(const PersistentPtr& object, const QString& path);

} // namespace modCompressedString
