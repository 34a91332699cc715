#pragma once
// Reads the worksheets of an Office Open XML workbook (.xlsx: a zip of XML
// parts) with libzip and QXmlStreamReader, and writes them as the decoder
// child writes an Excel workbook's (see programs/decoder): per sheet a
// true, its name, its row and column counts up to the last cell holding a
// value, then each cell's kind and value row by row; a false after the
// last sheet. Dates are the cells whose number format shows a date or a
// time, counted in the workbook's date system (1900 or 1904).
//
// Only Qt Core and libzip are used, so the decoder child builds it too.
// What it reads is bounded (each part's size, the strings, the cells and
// the answer): a workbook past a bound is damaged, never an allocation.
#include <QByteArray>
#include <QString>

class QIODevice;

namespace modZDOXlsxWorkbook {

// The bounds of one workbook.
struct Limits {
    qint64 partBytes = qint64(256) << 20;  // one part, unpacked
    qint64 totalBytes = qint64(1) << 30;   // all parts read, unpacked
    qint64 strings = qint64(1) << 20;      // shared strings
    qint64 stringChars = qint64(64) << 20; // their characters together
    qint64 cells = qint64(1) << 21;        // cells holding a value
    qint64 gridCells = qint64(1) << 22;    // rows times columns written, all sheets
    qint64 answerBytes = qint64(512) << 20;
};

// True when the bytes start as a zip archive does.
bool looksLikeZip(const QByteArray& head);

// The sheets of the workbook at path (or held in bytes) written to out;
// false when it is damaged, not a workbook or past a bound (then what was
// written is to be dropped).
bool writeSheets(const QString& path, QIODevice& out, const Limits& limits = Limits());
bool writeSheets(const QByteArray& bytes, QIODevice& out, const Limits& limits = Limits());

} // namespace modZDOXlsxWorkbook
