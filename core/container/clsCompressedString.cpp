#include "core/container/clsCompressedString.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "core/helpers/modByteArray.h"

#include "core/container/modCompression.h"
#include "core/taggedtext/modDamageReports.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtMessage.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modZDOTextsKeys.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

// A 32-bit item of the header, least significant byte first.
uint32_t longAt(const QByteArray& data, int32_t offset)
{
    return static_cast<uint32_t>(modByteArray::bytesToLong(modByteArray::getSubArray(data, offset, 4)));
}

QString localPath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

bool reportDamaged(bool quiet)
{
    modDamageReports::noteDamage();
    if (quiet || modDamageReports::isQuiet())
        return false;
    modCLShare::reportDamage(
        modL10::getLocalizedString(QStringLiteral("The compressed data is damaged and cannot be read.")));
    return false;
}

// The header and the stream of n bytes, in one buffer the stream is packed
// into where it stays.
QByteArray container(uint32_t magic, const char* bytes, qsizetype n)
{
    // The magic number, then the text's length in bytes.
    QByteArray out = modByteArray::concatenateByteArrays(modByteArray::longToBytes(static_cast<int32_t>(magic)),
                                                         modByteArray::longToBytes(static_cast<int32_t>(n)));
    if (out.size() != clsCompressedString::kHeaderSize)
        return QByteArray();
    if (n > 0 && !modCompression::appendCompressed(out, bytes, n))
        return QByteArray();
    // The stream was given room for the worst case; the buffer shrinks
    // where it lies.
    out.squeeze();
    return out;
}

} // namespace

QString clsCompressedString::getUncompressedString() const
{
    return m_bytes.isNull() ? m_text : rt::cp1252::decode(m_bytes);
}

QByteArray clsCompressedString::writeToBuffer() const
{
    if (!m_bytes.isNull()) {
        clsCompressedString widened;
        widened.m_text = getUncompressedString();
        return widened.writeToBuffer();
    }
    try {
        const bool legacy = rt::cp1252::fits(m_text);
        const QByteArray bytes = legacy ? rt::cp1252::encode(m_text) : m_text.toUtf8();
        return container(legacy ? kMagic : kMagicUtf8, bytes.constData(), bytes.size());
    } catch (...) {
        return QByteArray();
    }
}

QByteArray clsCompressedString::takeBuffer()
{
    if (!m_bytes.isNull()) {
        QByteArray out = writeToBuffer();
        m_bytes = QByteArray();
        return out;
    }
    QString text = std::move(m_text);
    m_text = QString();
    // A text shared with another string keeps its characters for it: it is
    // packed as writeToBuffer packs it.
    if (!text.isDetached() || !rt::cp1252::fits(text)) {
        m_text = std::move(text);
        QByteArray out = writeToBuffer();
        m_text = QString();
        return out;
    }
    try {
        const qsizetype n = text.size();
        char* bytes = reinterpret_cast<char*>(text.data());
        rt::cp1252::encodeTo(text.constData(), n, bytes);
        QByteArray out = container(kMagic, bytes, n);
        return out;
    } catch (...) {
        return QByteArray();
    }
}

bool clsCompressedString::writeToFile(const QString& path) const
{
    const QByteArray bytes = writeToBuffer();
    if (bytes.isEmpty())
        return false;
    return modBasicFileOperations::writeBytesToFile(path, bytes);
}

bool clsCompressedString::takeToFile(const QString& path)
{
    const QByteArray bytes = takeBuffer();
    if (bytes.isEmpty())
        return false;
    return modBasicFileOperations::writeBytesToFile(path, bytes);
}

bool clsCompressedString::readFromBuffer(const QByteArray& data, bool quiet)
{
    try {
        const uint32_t magic = data.size() >= kHeaderSize ? longAt(data, 0) : 0;
        if (magic != kMagic && magic != kMagicUtf8) {
            if (m_keepBytes) {
                m_text = QString();
                m_bytes = data.isNull() ? QByteArray("") : data;
            } else {
                m_text = rt::cp1252::decode(data);
                m_bytes = QByteArray();
            }
            return true;
        }
        const auto length = static_cast<int32_t>(longAt(data, 4));
        if (length == 0) {
            m_text.clear();
            m_bytes = QByteArray();
            return true;
        }
        // The packed bytes are read where they lie, not copied first.
        const QByteArray packed = QByteArray::fromRawData(data.constData() + kHeaderSize, data.size() - kHeaderSize);
        if (magic == kMagic) {
            // Windows-1252: one character per byte. The bytes are unpacked
            // into the upper half of the text's own storage and widened in
            // place, so they never need a buffer of their own.
            if (length < 0 || length > modCompression::plausibleUncompressedLength(packed.size()))
                return reportDamaged(quiet);
            if (m_keepBytes) {
                QByteArray bytes(length, Qt::Uninitialized);
                modByteArray::adviseLargePages(bytes.data(), length);
                if (!modCompression::uncompressInto(bytes.data(), length, packed))
                    return reportDamaged(quiet);
                m_bytes = std::move(bytes);
                m_text = QString();
                return true;
            }
            QString text(length, Qt::Uninitialized);
            modByteArray::adviseLargePages(text.data(), 2 * qsizetype(length));
            char* upper = reinterpret_cast<char*>(text.data()) + length;
            if (!modCompression::uncompressInto(upper, length, packed))
                return reportDamaged(quiet);
            rt::cp1252::decodeTo(upper, length, text.data());
            m_text = std::move(text);
            m_bytes = QByteArray();
            return true;
        }
        QByteArray bytes;
        if (!modCompression::uncompressBytes(bytes, length, packed))
            return reportDamaged(quiet);
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8.decode(bytes);
        if (utf8.hasError())
            return reportDamaged(quiet);
        m_text = text;
        m_bytes = QByteArray();
        return true;
    } catch (...) {
        rt::clearError();
        return false;
    }
}

bool clsCompressedString::readFromFile(const QString& path, bool quiet)
{
    // A damaged file is told by its name, so the user knows which of the
    // files they pointed at cannot be read.
    const auto readBytes = [this, &path, quiet](const QByteArray& bytes) {
        if (readFromBuffer(bytes, true))
            return true;
        if (!quiet && !modDamageReports::isQuiet())
            modRegularFile::reportDamaged(path);
        return false;
    };
    // A document or template at a web address is read through the
    // whole-file reader, which fetches its body within its own limits.
    if (modBasicFileOperations::isWebAddress(path)) {
        const QByteArray bytes = modBasicFileOperations::readWebFileBytes(path);
        if (bytes.isEmpty()) {
            m_text.clear();
            m_bytes = QByteArray();
            return true;
        }
        if (bytes.size() > modCompression::kMaxUncompressedLength) {
            modRegularFile::report(modRegularFile::Status::TooLarge, path, modCompression::kMaxUncompressedLength);
            m_text.clear();
            m_bytes = QByteArray();
            return false;
        }
        return readBytes(bytes);
    }
    // No container we write is larger than its text, and no text is larger
    // than the limit: a bigger file is not ours to load.
    QByteArray bytes;
    const modRegularFile::Status status = modRegularFile::read(localPath(path), modCompression::kMaxUncompressedLength, bytes);
    // A file too large is told as such, not as damaged.
    if (status == modRegularFile::Status::TooLarge || status == modRegularFile::Status::NotRegular) {
        modRegularFile::report(status, path, modCompression::kMaxUncompressedLength);
        m_text.clear();
        m_bytes = QByteArray();
        return false;
    }
    if (bytes.isEmpty()) {
        m_text.clear();
        m_bytes = QByteArray();
        return true;
    }
    return readBytes(bytes);
}
