#include "core/container/modCompressedString.h"

#include "core/container/clsCompressedString.h"
#include "core/container/modCompression.h"
#include "core/files/modRegularFile.h"
#include "platform/runtime/rtError.h"

#include <QFile>

namespace modCompressedString {
namespace {

QString localPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

// The whole file; no bytes when it cannot be read. A file above the size
// limit gives no bytes too and is told as too large, naming it (no
// container we write is that large).
QByteArray readFileBytes(const QString& path)
{
    QByteArray bytes;
    const modRegularFile::Status status = modRegularFile::read(localPath(path), modCompression::kMaxUncompressedLength, bytes);
    if (status == modRegularFile::Status::TooLarge || status == modRegularFile::Status::NotRegular)
        modRegularFile::report(status, path, modCompression::kMaxUncompressedLength);
    return bytes;
}

} // namespace

bool writeStringToFile(const QString& path, const QString& text)
{
    clsCompressedString packed;
    packed.setUncompressedString(text);
    return packed.writeToFile(path);
}

QString readStringFromFile(const QString& path)
{
    clsCompressedString packed;
    packed.readFromFile(path);
    return packed.getUncompressedString();
}

QString readStringFromFileQuietly(const QString& path, bool* ok)
{
    clsCompressedString packed;
    const bool read = packed.readFromFile(path, true);
    if (ok)
        *ok = read;
    return read ? packed.getUncompressedString() : QString();
}

QByteArray writeStringToBytes(const QString& text)
{
    clsCompressedString packed;
    packed.setUncompressedString(text);
    return packed.writeToBuffer();
}

QString readStringFromBytes(const QByteArray& bytes, bool* ok)
{
    clsCompressedString packed;
    const bool read = packed.readFromBuffer(bytes);
    if (ok)
        *ok = read;
    return packed.getUncompressedString();
}

QVariant writeObjectToBytes(const PersistentPtr& object)
{
    try {
        if (!object)
            return QVariant(QString());
        clsCompressedString packed;
        packed.setUncompressedString(object->writeObject());
        return QVariant(packed.takeBuffer());
    } catch (...) {
        rt::clearError();
        return QVariant(QString());
    }
}

bool readObjectFromBytes(const PersistentPtr& object, const QByteArray& bytes)
{
    try {
        if (!object)
            return false;
        bool ok = false;
        const QString text = readStringFromBytes(bytes, &ok);
        if (!ok)
            return false;
        if (!text.isEmpty())
            object->readObject(text);
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool writeObjectToFile(const PersistentPtr& object, const QString& path)
{
    try {
        if (!object)
            return false;
        clsCompressedString packed;
        packed.setUncompressedString(object->writeObject());
        return packed.takeToFile(path);
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool readObjectFromFile(const PersistentPtr& object, const QString& path)
{
    try {
        if (!object)
            return false;
        const QByteArray bytes = readFileBytes(path);
        if (bytes.isEmpty())
            return false;
        bool ok = false;
        const QString text = readStringFromBytes(bytes, &ok);
        if (!ok)
            return false;
        object->readObject(text);
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

} // namespace modCompressedString
