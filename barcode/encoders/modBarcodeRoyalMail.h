#pragma once
// The Royal Mail 4-State Customer Code: the 36 characters 0-9 and A-Z, four
// bars each (two reaching up, two reaching down), the check character of
// the 6 x 6 matrix, and the start (ascender) and stop (full) bars. Bar
// values are 0 full, 1 ascender, 2 descender, 3 tracker; the bar stream
// writes them 9, 6, 7 and 8.
#include <QString>
#include <cstdint>

namespace modBarcodeRoyalMail {

bool initializeRoyalMailEncodingTable();
// Upper-cased, only 0-9 and A-Z kept.
QString refineData(const QString& data);
QString computeCheckCharacter(const QString& data);
QString getBarValues(const QString& data);
QString getBarStream(const QString& barValues);
int32_t getCharacterIndex(QChar character);
bool hasAscender(QChar barValue);
bool hasDescender(QChar barValue);

} // namespace modBarcodeRoyalMail
