#pragma once
// One text and its packed form, the container of documents, templates and
// objects kept in database columns:
//   offset 0, 4 bytes: magic, little-endian
//   offset 4, 4 bytes: byte count of the uncompressed text (signed)
//   offset 8:          zlib stream (RFC 1950) of the text's bytes
// Under kMagic the bytes are Windows-1252, one per character; a text that
// Windows-1252 cannot hold is written under kMagicUtf8 as UTF-8 rather than
// losing characters. Data without either magic reads as plain Windows-1252
// text, so plain tagged-text files open too.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>

class clsCompressedString {
public:
    static constexpr uint32_t kMagic = 0x06162004;
    static constexpr uint32_t kMagicUtf8 = 0x06162005;
    static constexpr qsizetype kHeaderSize = 8;
    // Reported when a container is damaged ("Invalid file format").
    static constexpr int32_t kErrDamaged = 321;

    QString getUncompressedString() const;
    void setUncompressedString(const QString& text) { m_text = text, m_bytes = QByteArray(); }
    void setUncompressedString(QString&& text) { m_text = std::move(text), m_bytes = QByteArray(); }
    // Asked before reading: a Windows-1252 text read is kept as its bytes,
    // as unpacked (or as the plain file holds them), and not widened to
    // characters; getUncompressedString widens them when asked.
    void keepWindows1252Bytes() { m_keepBytes = true; }
    // The bytes of a text kept so; null when the text read is not held as
    // bytes (a UTF-8 container, or bytes not asked for).
    const QByteArray& windows1252Bytes() const { return m_bytes; }
    // The same bytes handed over: the container holds no text afterwards.
    QByteArray takeWindows1252Bytes() { return std::exchange(m_bytes, QByteArray()); }

    // The container of the text; empty when it cannot be packed (zlib
    // failure, or a text above the size limit).
    QByteArray writeToBuffer() const;
    // Writes the container atomically; false when it cannot be packed or
    // written, leaving a previous file intact.
    bool writeToFile(const QString& path) const;
    // The same container, made from the text's own storage, which it
    // uses up: a Windows-1252 text is narrowed in place and packed from
    // there, so a save holds the text and the packed bytes and no copy
    // between them. The text is empty afterwards, whatever the outcome.
    QByteArray takeBuffer();
    bool takeToFile(const QString& path);

    // Sets the text from a container or plain text. A container whose
    // stream is damaged, cut short or disagrees with its stated length is
    // reported and gives false, leaving the text as it was. Quiet, nothing
    // is reported: the caller tells the user itself.
    bool readFromBuffer(const QByteArray& data, bool quiet = false);
    // A missing, unreadable or empty file gives the empty text and true; a
    // file larger than any container (or no regular file) is told as such,
    // naming it, quiet or not, and gives the empty text and false; quiet, a
    // damaged container is not reported.
    bool readFromFile(const QString& path, bool quiet = false);

private:
    QString m_text;
    QByteArray m_bytes;
    bool m_keepBytes = false;
};
