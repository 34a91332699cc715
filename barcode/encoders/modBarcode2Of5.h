#pragma once
// The numeric 2 of 5 symbologies, sharing one digit table of five N/W
// elements with two wide: Interleaved 2 of 5 (digits in pairs, the first
// in the bars and the second in the spaces; start "NNNN" and stop "WNN" at
// the bar ratio) and Standard (Industrial) 2 of 5 (five bars per digit with
// narrow spaces; start "11011010" and stop "11010110" as modules whatever
// the ratio).
#include <QString>
#include <cstdint>

namespace modBarcodeInterleaved2Of5 {

bool initializeInt2Of5EncodingTable();
// Weights 3 and 1 from the rightmost digit; "0" for an empty text.
QString computeCheckDigit(const QString& digits);
QChar checkDigitOf(QStringView digits);
QString getPatternString(const QString& digits);
// For an even number of digits.
QString getBarStream(const QString& patternString, double ratio);
// getBarStream(getPatternString(digits), ratio) in one pass.
QString getDigitsBarStream(QStringView digits, double ratio);

} // namespace modBarcodeInterleaved2Of5

namespace modBarcodeStandard2Of5 {

bool initializeStd2Of5EncodingTable();
// The helper library's digit; empty when it gives none.
QString computeCheckDigit(const QString& digits);
QString getPatternString(const QString& digits);
QString getBarStream(const QString& patternString, double ratio);

} // namespace modBarcodeStandard2Of5
