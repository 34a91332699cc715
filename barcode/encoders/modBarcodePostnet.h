#pragma once
// POSTNET: a ZIP code of 5, 9 or 11 digits and its check digit, written as
// five tall ("4") or short ("3") bars per digit between two tall frame bars.
#include <QString>
#include <cstdint>

namespace modBarcodePostnet {

bool initializePostNetEncodingTable();
// The digits, left-padded with "0" or cut to 5 (up to 5 digits), 9 (6-9)
// or 11 (10 and more).
QString refineData(const QString& raw);
// The helper library's digit; empty when it gives none.
QString computeCheckDigit(const QString& refined);
QString getPatternString(const QString& digits);
QString getBarStream(const QString& patternString);

} // namespace modBarcodePostnet
