#include "data/sources/modZDODbfFile.h"

#include "core/files/modRegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modZDODbfFile {

namespace {

constexpr int kDescriptor = 32;

quint32 le32(QByteArrayView b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}

quint32 be32(QByteArrayView b, qsizetype at)
{
    return quint32(quint8(b[at])) << 24 | quint32(quint8(b[at + 1])) << 16 | quint32(quint8(b[at + 2])) << 8
        | quint32(quint8(b[at + 3]));
}

int le16(QByteArrayView b, qsizetype at) { return quint8(b[at]) | quint8(b[at + 1]) << 8; }

// FoxPro tables (2.x and Visual FoxPro) keep their memos in ".fpt" files.
bool isFoxPro(quint8 version) { return version == 0xF5 || version == 0x30 || version == 0x31 || version == 0x32; }

// The memo file beside the table, whatever the case of its extension.
QString memoPathFor(const QString& tablePath, bool fox)
{
    const QFileInfo table(tablePath);
    const QString wanted = table.completeBaseName() + (fox ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
    const QDir dir = table.absoluteDir();
    for (const QString& name : dir.entryList(QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return dir.filePath(name);
    return dir.filePath(wanted);
}

} // namespace

std::optional<Header> readHeader(QByteArrayView head, qint64 fileSize)
{
    if (fileSize < kDescriptor + 1 || head.size() < kDescriptor)
        return std::nullopt;
    Header h;
    h.version = quint8(head[0]);
    h.records = le32(head, 4);
    h.headerLength = le16(head, 8);
    h.recordLength = le16(head, 10);
    if (h.headerLength > fileSize || h.headerLength > head.size() || h.headerLength < 2 * kDescriptor + 1)
        return std::nullopt;
    qint64 width = 1;   // the deletion mark
    for (qsizetype at = kDescriptor; at + kDescriptor <= h.headerLength && head[at] != '\r'; at += kDescriptor) {
        const char type = head[at + 11];
        // Numbers keep their decimals in the byte after the width; other
        // fields may use it as the width's high byte.
        const int w = type == 'N' || type == 'F' ? quint8(head[at + 16]) : le16(head, at + 16);
        h.fieldWidths << w;
        width += w;
    }
    if (h.fieldWidths.isEmpty() || h.recordLength < width)
        return std::nullopt;
    if (h.records * h.recordLength > fileSize - h.headerLength)
        return std::nullopt;
    return h;
}

QByteArray fieldText(QByteArrayView raw)
{
    qsizetype n = raw.size();
    while (n > 0 && (raw[n - 1] == ' ' || raw[n - 1] == '\0'))
        --n;
    return raw.first(n).toByteArray();
}

MemoFile::MemoFile(const QString& tablePath, quint8 version)
    : m_path(memoPathFor(tablePath, isFoxPro(version))), m_version(version), m_fox(isFoxPro(version))
{
}

bool MemoFile::load()
{
    if (m_tried)
        return m_loaded;
    m_tried = true;
    // A memo file is at most as large as its blocks can address.
    if (modRegularFile::read(m_path, int64_t(1) << 30, m_bytes) != modRegularFile::Status::Opened)
        return false;
    if (m_fox) {
        // FoxPro: the block size, big-endian, in bytes 6 and 7; 0 counts
        // in single bytes.
        m_blockSize = m_bytes.size() >= 8 ? (quint8(m_bytes[6]) << 8 | quint8(m_bytes[7])) : 0;
        if (m_blockSize == 0)
            m_blockSize = 1;
    } else if (m_version != 0x83 && m_bytes.size() >= 22 && le16(m_bytes, 20) > 0) {
        // dBASE IV keeps its block size in bytes 20 and 21; dBASE III
        // always uses 512.
        m_blockSize = le16(m_bytes, 20);
    }
    m_loaded = true;
    return true;
}

MemoFile::Result MemoFile::read(QByteArrayView field, QByteArray& text)
{
    text.clear();
    const QByteArray digits = field.trimmed().toByteArray();
    qint64 block = 0;
    if (digits.isEmpty())
        return Result::None;
    bool number = true;
    for (char c : digits)
        number = number && c >= '0' && c <= '9';
    if (number)
        block = digits.toLongLong();
    else if (field.size() == 4)
        block = le32(field, 0);   // Visual FoxPro keeps the number as four bytes
    else
        return Result::Damaged;
    if (block == 0)
        return Result::None;
    if (!load())
        return Result::Missing;
    const qint64 size = m_bytes.size();
    if (block > size / m_blockSize)
        return Result::Damaged;
    const qint64 at = block * m_blockSize;
    if (m_fox) {
        if (at + 8 > size)
            return Result::Damaged;
        const qint64 length = be32(m_bytes, at + 4);
        if (length > size - at - 8)
            return Result::Damaged;
        text = m_bytes.mid(at + 8, length);
        return Result::Text;
    }
    // dBASE IV marks its memos with FF FF 08 00 and a length that counts
    // this eight-byte head; dBASE III ends a memo with 1A.
    if (at + 8 <= size && quint8(m_bytes[at]) == 0xFF && quint8(m_bytes[at + 1]) == 0xFF && m_bytes[at + 2] == 0x08
        && m_bytes[at + 3] == 0x00) {
        const qint64 length = le32(m_bytes, at + 4);
        if (length < 8 || length - 8 > size - at - 8)
            return Result::Damaged;
        text = m_bytes.mid(at + 8, length - 8);
        return Result::Text;
    }
    if (at >= size)
        return Result::Damaged;
    qint64 end = m_bytes.indexOf('\x1A', at);
    if (end < 0)
        end = size;
    text = m_bytes.mid(at, end - at);
    return Result::Text;
}

} // namespace modZDODbfFile
