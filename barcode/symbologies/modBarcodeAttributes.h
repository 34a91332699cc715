#pragma once
// The barcode attribute table: one record of constants per symbology code
// 0-20, built once at start-up and only read afterwards. Every accessor
// takes the symbology code; a code outside 0-20 (or a table not yet built)
// gives the neutral value: an empty text, 0 or false.
#include <QString>
#include <cstdint>

class clsBarcodeProperties;

namespace modBarcodeAttributes {

// Symbology codes.
enum Symbology : int32_t {
    UpcA = 0, Postnet = 1, Ean13 = 2, Isbn = 3, Issn = 4, Code39 = 5, Supplement5 = 6, Supplement2 = 7,
    Code128 = 8, Industrial2Of5 = 9, Interleaved2Of5 = 10, Codabar = 11, Ucc128 = 12, UpcE = 13,
    Code39FullAscii = 14, Code93 = 15, Msi = 16, Ean8 = 17, Code93FullAscii = 18, AustraliaPost = 19,
    RoyalMail = 20,
};
inline constexpr int32_t kSymbologyCount = 21;

// Builds the table (idempotent); true.
bool initializeBarcodeAttributesTable();
bool isTableBuilt();

QString getBarcodeIdentifier(int32_t code);
QString getStartBitPattern(int32_t code);
QString getStopBitPattern(int32_t code);
QString getCenterBitPattern(int32_t code);
QString getSeparatorBitPattern(int32_t code);
QString getTerminationBarPattern(int32_t code);
int32_t getLeftHandBars(int32_t code);
int32_t getRightHandBars(int32_t code);
int32_t getTotalBarsInChar(int32_t code);
int32_t getTotalBarsInBarcode(int32_t code);
int32_t getTotalBarsInBarcodeNotExtended(int32_t code);
int32_t getSpaceInBarsForOuterDigits(int32_t code);
int32_t getMinimumLengthOfCode(int32_t code);
// The maximum data length, plus 2 (extension type 1) or 5 (type 2) when
// properties are given; added for every code.
int32_t getMaximumLengthOfCode(int32_t code, const clsBarcodeProperties* properties = nullptr);
// The default data, followed by the add-on zeros for the EAN/UPC codes
// (after a "-" for ISBN and ISSN) when properties select an add-on.
QString getDefaultBarcodeData(int32_t code, const clsBarcodeProperties* properties = nullptr);
bool getDefaultCheckDigitPresent(int32_t code);
int32_t getDefaultTextAlignment(int32_t code);
int32_t getDefaultTextPlacement(int32_t code);
int32_t getDefaultTextStyle(int32_t code);
bool getIsSeparatorCharPresent(int32_t code);
bool getIsCheckDigitAvailable(int32_t code);
bool getIsCheckDigitIncludedInHRText(int32_t code);
bool getIsCheckDigitOptional(int32_t code);
bool getIsShowCheckDigitInHRTextAvailable(int32_t code);
bool getIsShowStartStopBitInHRTextAvailable(int32_t code);
bool getIsTextStyleAvailable(int32_t code);
bool getIsTextPlacementAvailable(int32_t code);
bool getIsTextAlignmentAvailableForExtendedStyle(int32_t code);
bool getIsTextFormatAvailable(int32_t code);
bool getIsBarRatioAllowed(int32_t code);
bool getIsBarWidthConstant(int32_t code);
bool getIsBarHeightConstant(int32_t code);

} // namespace modBarcodeAttributes
