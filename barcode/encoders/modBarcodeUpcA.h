#pragma once
// UPC-A: refinement to 11 digits (plus the add-on's), the check digit and
// the 95-module symbol.
#include <QString>

class clsBarcodeProperties;
class clsHRTextProperties;

namespace modBarcodeUpcA {

QString refineData(const QString& data, const clsBarcodeProperties* properties);
// Over the first 11 digits; empty when there are fewer.
QString computeCheckDigit(const QString& data);
QString getBarStream(const QString& mainData, const clsHRTextProperties* text);

} // namespace modBarcodeUpcA
