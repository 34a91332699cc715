#pragma once
// Reads the RTF that design documents hold into the run model: groups and
// ignorable destinations ({\*...} and the tables and pictures a text never
// shows), the font table with \fcharset and \ansicpg (\'xx bytes decoded
// with the code page of the font they are written in, several bytes
// together for the double-byte pages), the colour table, \uN with \ucN
// skipping, \par, \line, \tab, \b \i \ul \strike \cf \fs \f \ql \qc \qr \qj,
// \pard, \plain and \tx. Unknown control words are skipped.
//
// Any input either reads or is reported: text that does not open with
// "{\rtf" is not RTF; groups nested deeper than maxDepth make it damaged.
// A text cut short (groups left open) reads as far as it goes and is
// flagged truncated.
#include "platform/rtf/rtfDocument.h"

#include <QByteArrayView>
#include <QStringView>

namespace rtf {

constexpr int32_t maxDepth = 200;

enum class ReadStatus { Ok, NotRtf, Damaged };

struct ReadResult {
    ReadStatus status = ReadStatus::NotRtf;
    Document document;
    bool truncated = false;
    QString message; // why the text was refused

    bool ok() const { return status == ReadStatus::Ok; }
};

// RTF held as text (as documents keep it): characters above 127 written
// literally are taken as they are.
ReadResult read(QStringView text);
// RTF as bytes from a file: literal bytes above 127 are in the code page of
// the font in force, like \'xx.
ReadResult readBytes(QByteArrayView bytes);

// The code page of a \fcharset value; ansiCodePage for 0 (ANSI) and 1
// (default).
int32_t codePageOfCharset(int32_t charset, int32_t ansiCodePage);
// Decodes bytes of a Windows code page; Windows-1252 for a page that cannot
// be decoded here.
QString decodeCodePage(QByteArrayView bytes, int32_t codePage);

} // namespace rtf
