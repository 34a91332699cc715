#pragma once
// UPC-E (number system 0): zero suppression of an 11-digit UPC-A number to
// its six UPC-E digits and back, the check digit and the 51-module symbol.
#include <QString>
#include <cstdint>

class clsHRTextProperties;

namespace modBarcodeUpcE {

bool initializeUpcEEncodingTable();
// "0" and the six UPC-E digits; empty when the number cannot be suppressed.
QString compressToUpcE(const QString& data);
// The UPC-A number of compressible data (its first 11 digits); else empty.
QString expandToUpcA(const QString& data);
// The UPC-A check digit of the expanded form; empty when not compressible.
QString computeCheckDigit(const QString& data);
// The symbol of the expanded data.
QString getBarStream(const QString& data, const clsHRTextProperties* text);

QString getManufacturerCode(const QString& data);
QString getProductCode(const QString& data);
// 1-4, or 0 when the number cannot be compressed.
int32_t getCompressionCase(const QString& manufacturer, const QString& product);

} // namespace modBarcodeUpcE
