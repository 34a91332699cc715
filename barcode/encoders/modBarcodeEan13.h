#pragma once
// EAN-13: the number sets and the first-digit parity table, the check
// digit and the 95-module symbol. The digit lookup serves UPC and EAN-8.
#include <QString>
#include <cstdint>

class clsHRTextProperties;

namespace modBarcodeEan13 {

bool initializeEan13EncodingTable();
// Set 0 A, 1 B, 2 C, 3 the parity table, at the index the digit text reads
// as (an empty text reads 0); empty for another set or index.
QString getEncoding(const QString& digit, int32_t set);
QString getEncoding(QChar digit, int32_t set);
// Over the first 12 digits; empty when there are fewer.
QString computeCheckDigit(const QString& data);
// The symbol of 13 digits of main data; guard bars become "2" when the
// text is shown in the extended style.
QString getBarStream(const QString& mainData, const clsHRTextProperties* text);
// True when the text is shown in the extended style (1).
bool isExtendedStyle(const clsHRTextProperties* text);
// Every "1" of the pattern as "2".
QString markGuards(const QString& pattern);

} // namespace modBarcodeEan13
