#pragma once
// Code 39 Full ASCII: every ASCII code written with the 43 Code 39 data
// characters (a shift "$", "%", "/" or "+" before a capital letter for the
// codes Code 39 lacks). Control characters are entered as tags "[[CR]]".
// The conversion passes no token through unchanged: "$" becomes "/D".
// The thermal printer writers rely on its form: Code 39 data characters
// only, each shift directly followed by one capital letter, input order kept.
#include <QString>
#include <cstdint>

namespace modBarcodeCode39FullAscii {

bool initializeCode39FullAsciiEncodingTable();
// The printable ASCII characters (32-126) of the raw data, case kept.
QString refineData(const QString& raw);
// The Code 39 characters of the data; tokens naming no code are dropped.
QString encodeFullAscii(const QString& data);
// The token at the 1-based position (moved to the last "]" of a tag).
QString getNextToken(const QString& data, int32_t& position);
int32_t getAsciiIndex(const QString& token);
bool isFullAsciiCharacter(const QString& token);
// The encoding-table entry of an ASCII code 0-127.
QLatin1StringView getEncoding(int32_t ascii);
// MOD 43 of the converted data.
QString computeMod43CheckCharacter(const QString& data);
// "*" pattern, the patterns of the converted data, "*" pattern.
QString getPatternString(const QString& converted);
QString getBarStream(const QString& patternString, double ratio);

} // namespace modBarcodeCode39FullAscii
