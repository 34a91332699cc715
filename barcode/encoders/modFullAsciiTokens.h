#pragma once
// What the two Full ASCII encoders share: the names of the 128 ASCII codes
// (control abbreviations "NUL" to "US", the printable characters, "DEL")
// and the reading of data as tokens: one character, or the name inside a
// special-character tag "[[NAME]]" when that name is in the table.
#include <QString>
#include <cstdint>

namespace modFullAsciiTokens {

// The index 0-127 of the name (exact), or -1.
int32_t getAsciiIndex(QStringView token);
// The token at the 0-based position; a resolved tag moves the position to
// its last "]".
QStringView getNextToken(QStringView data, qsizetype& position);
// Calls code(ascii index) for every token of the data that names a code,
// in order; other tokens are passed to other(token).
template <class Code, class Other>
void forEachToken(QStringView data, Code code, Other other)
{
    const qsizetype length = data.size();
    for (qsizetype p = 0; p < length; ++p) {
        const QStringView token = getNextToken(data, p);
        const int32_t k = getAsciiIndex(token);
        if (k >= 0)
            code(k, token);
        else
            other(token);
    }
}
// The printable ASCII characters (32-126) of the data, in order.
QString refineData(const QString& raw);
// True when every character of the data is printable ASCII.
bool isPrintableAscii(const QString& raw);

} // namespace modFullAsciiTokens
