#pragma once
// POSTNET (symbology 1): a ZIP code of 5, 9 or 11 digits and its check
// digit as tall and short bars of fixed size (20 wide, 25 apart, 125 and 50
// high); no settings. The readable text is the digits with the check digit
// whenever it is drawn, always below the bars.
//
// Refused as typed: anything but digits, hyphens and blanks, and a digit
// count other than 5, 9 or 11 (padding or cutting would make a well-formed
// code of another address).
#include "barcode/symbologies/infSymbology.h"

class clsBarcodePostnet : public infSymbology {
public:
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                       const clsBarcodeProperties* properties) const override;
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    int32_t checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const override;

    QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit) const;
};
