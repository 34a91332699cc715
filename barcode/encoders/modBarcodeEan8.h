#pragma once
// EAN-8: the check digit and the 67-module symbol.
#include <QString>

class clsHRTextProperties;

namespace modBarcodeEan8 {

// Over the first 7 digits; empty when there are fewer.
QString computeCheckDigit(const QString& data);
QString getBarStream(const QString& mainData, const clsHRTextProperties* text);

} // namespace modBarcodeEan8
