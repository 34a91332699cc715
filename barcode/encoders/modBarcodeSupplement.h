#pragma once
// The EAN/UPC 2- and 5-digit add-ons: check values and bar streams (start
// "1011", digits in sets A and B by the parity of the check value, "01"
// between digits; 20 and 47 modules).
#include <QString>

namespace modBarcodeSupplement2 {
bool initializeSupplement2EncodingTable();
QString computeCheckDigit(const QString& data);
// An empty check value reads as 0 and a non-digit as the digit 0.
QString getBarStream(const QString& data);
} // namespace modBarcodeSupplement2

namespace modBarcodeSupplement5 {
bool initializeSupplement5EncodingTable();
QString computeCheckDigit(const QString& data);
// An empty check value gives an empty stream; a non-digit ends it.
QString getBarStream(const QString& data);
} // namespace modBarcodeSupplement5
