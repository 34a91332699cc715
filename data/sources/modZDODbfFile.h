#pragma once
// What shapelib leaves to us when a dBASE or FoxPro table is read: the
// header's counts checked against the file before a record is read (a
// header may claim more records than the file holds), the fields' raw
// bytes (shapelib trims the blanks a character field begins with), and
// the memo files that hold the text of memo fields: ".dbt" of dBASE III
// and IV, ".fpt" of FoxPro.
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <optional>

namespace modZDODbfFile {

struct Header {
    quint8 version = 0;
    qint64 records = 0;
    int headerLength = 0;
    int recordLength = 0;
    QList<int> fieldWidths;   // from the field descriptors, in order
};

// The header of a table file of fileSize bytes whose first bytes are head
// (its whole header at least); nothing when a count disagrees with the
// file: records that would end past its end, field descriptors past the
// header, or fields wider than a record.
std::optional<Header> readHeader(QByteArrayView head, qint64 fileSize);

// A field's text as stored: the blanks and NUL characters at its end
// dropped, those it begins with kept.
QByteArray fieldText(QByteArrayView raw);

// The memo file beside a table, read when the first memo is asked for.
class MemoFile {
public:
    MemoFile(const QString& tablePath, quint8 version);

    enum class Result { Text, None, Missing, Damaged };
    // The memo a memo field's bytes point at: a block number in digits
    // (dBASE, FoxPro) or four bytes (Visual FoxPro). None for a field
    // that points nowhere; Missing when there is no memo file; Damaged
    // when the block or the memo's length lies outside the file.
    Result read(QByteArrayView field, QByteArray& text);
    // The path the memo file has, or would have.
    QString path() const { return m_path; }

private:
    bool load();

    QString m_path;
    quint8 m_version = 0;
    bool m_fox = false;
    bool m_tried = false;
    bool m_loaded = false;
    QByteArray m_bytes;
    qint64 m_blockSize = 512;
};

} // namespace modZDODbfFile
