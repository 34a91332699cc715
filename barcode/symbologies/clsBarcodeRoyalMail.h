#pragma once
// Royal Mail 4-State Customer Code (symbology 20): 7 to 12 letters and
// digits, the check character always drawn, bars 21 wide and 21 apart at
// fixed heights; no settings. The readable text is the data, the check
// character when shown, between "(" and ")" when the start/stop display is
// on, always below the bars.
//
// Refused as typed: characters other than letters, digits and blanks (a
// postcode's blank is not encoded), and data of the wrong length: it is
// never padded or cut into a code of another address.
#include "barcode/symbologies/infSymbology.h"

class clsBarcodeRoyalMail : public infSymbology {
public:
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                       const clsBarcodeProperties* properties) const override;
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    int32_t checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const override;

    QString getFinalData(const QString& refined, bool includeCheckDigit) const;
    QString getBarStream(const QString& refined, bool includeCheckDigit) const;
};
