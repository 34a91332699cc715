#pragma once
// Interleaved 2 of 5 (symbology 10) and Standard (Industrial) 2 of 5 (9):
// digits only, no settings, the check digit optional (on by default), the
// bar ratio of the properties. Interleaved 2 of 5 puts a "0" in front of an
// odd count of digits; its readable text shows the digits of the bars (the
// check digit left out when it is not shown), so a "0" stands in the text
// only when the bars carry it. Anything but digits is refused.
#include "barcode/symbologies/clsBarcodeLinear.h"

class clsBarcode2Of5 : public clsBarcodeLinear {
public:
    using clsBarcodeLinear::clsBarcodeLinear;
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    virtual QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const override;
    QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const override;

protected:
    bool isEncodable(const QString& raw) const override;
};

class clsBarcodeInterleaved2Of5 : public clsBarcode2Of5 {
public:
    clsBarcodeInterleaved2Of5() : clsBarcode2Of5(10) {}
    QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const override;
    QString getShownText(const QString& refined, bool included, bool showCheck, bool showStartStop) const override;
};

class clsBarcodeStandard2Of5 : public clsBarcode2Of5 {
public:
    clsBarcodeStandard2Of5() : clsBarcode2Of5(9) {}
};
