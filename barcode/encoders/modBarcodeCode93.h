#pragma once
// Code 93: 47 character values drawn as 9 modules each, the 43 data
// characters and four shift characters written as the tokens "($)", "(%)",
// "(/)" and "(+)" (a token counts as one character everywhere), the two
// modulo-47 check characters C and K, and the bar stream: start, the
// characters, stop and the one-module termination bar. No bar ratio.
#include <QString>
#include <cstdint>

namespace modBarcodeCode93 {

bool initializeCode93EncodingTable();
// Upper-cased, only the 43 data characters kept.
QString refineData(const QString& data);
// True when every character of the data, upper-cased, is a data character.
bool isEncodable(const QString& raw);
bool isCode93Character(QStringView text);
int32_t getCharacterValue(QStringView text);
// The entry of a value 0-46 (a character or a shift token).
QLatin1StringView getCharacter(int32_t value);
// Weights 1 to the maximum, repeating from the rightmost character.
QString computeCheckCharacter(const QString& data, int32_t maximumWeight);
// C (weights to 20) followed by K (to 15, over the data and C).
QString computeCheckCharacters(const QString& data);
QString getBarStream(const QString& data);

} // namespace modBarcodeCode93
