#pragma once
// Code 39: the 43 data characters and the start/stop character "*" with
// their 9-element N/W patterns (three wide), refinement, the MOD 43 check
// character, the "UNISON MOD 10" check digit and the bar stream for a bar
// ratio. An asterisk typed in the data is kept and drawn with the start/stop
// pattern; it counts 43 (nothing) in the MOD 43 sum.
#include <QString>
#include <cstdint>

namespace modBarcodeCode39 {

// Builds the tables (idempotent); true.
bool initializeCode39EncodingTable();
// The index 0-43 of the character (exact), or -1.
int32_t getCharacterIndex(QChar character);
int32_t getCharacterIndex(const QString& character);
// Upper-cased, only table characters kept, in order.
QString refineData(const QString& raw);
// True when every character of the data, upper-cased, is in the table.
bool isEncodable(const QString& raw);
// The character of (sum of the indexes) modulo 43; empty for nothing.
QString computeMod43CheckCharacter(const QString& data);
// Odd positions from the left doubled (digit sums), even positions added;
// (10 - total mod 10) mod 10. "0" for an empty text.
QString computeMod10CheckDigit(const QString& digits);
// The patterns of the table characters of the data, joined.
QString getPatternString(const QString& data);
// Each 9-element character bars first, a narrow space between characters.
QString getBarStream(const QString& patternString, double ratio);
// The symbol "*", data, check, "*" as modules in one pass: the same as
// getBarStream(getPatternString(...), ratio) without the pattern string.
QString getSymbolBarStream(QStringView data, QStringView check, double ratio);
// The pattern of the character at an index 0-43.
const char* getPattern(int32_t index);

} // namespace modBarcodeCode39
