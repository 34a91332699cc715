#pragma once
// MSI (modified Plessey): digits only, each digit's four bits (most
// significant first) written as bar-space pairs, "NW" for 0 and "WN" for 1;
// start "WN", stop "NWN" from the attribute table; the MSI MOD 10 check
// digit, computed exactly for any length.
#include <QString>
#include <cstdint>

namespace modBarcodeMSI {

bool initializeMSIEncodingTable();
int32_t getDigitIndex(const QString& text);
QString refineData(const QString& data);
// Empty for empty data.
QString computeMod10CheckDigit(const QString& data);
// E: the digits at even positions from the right; D: the digit sum of twice
// the number formed by the odd-position digits.
void getMod10Sums(const QString& data, int32_t& evenSum, int32_t& doubledSum);
QString getPatternString(const QString& data);
QString getBarStream(const QString& patternString, double ratio);

} // namespace modBarcodeMSI
