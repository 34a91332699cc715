#pragma once
// MSI Plessey (symbology 16): digits only, the MSI MOD 10 check digit, the
// bar ratio of the properties; no settings. With the start/stop display on,
// the readable text stands between two "*". Anything but digits is refused.
#include "barcode/symbologies/clsBarcodeLinear.h"

class clsBarcodeMSI : public clsBarcodeLinear {
public:
    clsBarcodeMSI() : clsBarcodeLinear(16) {}
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const override;
    QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const override;

protected:
    bool isEncodable(const QString& raw) const override;
};
