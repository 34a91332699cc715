#pragma once
// Codabar (symbology 11): the symbol text carries its start and stop
// characters (A-D, "A" and "B" when the data gives none); the check-digit
// method is stored as "CheckDigitMethod" in the block "Codabar" (5 MOD 16,
// the default, or 6 MOD 10) and the check character stands before the stop
// character. The readable text drops the start and stop characters unless
// their display is on.
//
// Refused as typed: characters Codabar lacks, and a start/stop character
// inside the data (it would end the symbol for a reader).
#include "barcode/symbologies/clsBarcodeLinear.h"

class clsBarcodeCodabar : public clsBarcodeWithMethod {
public:
    clsBarcodeCodabar() : clsBarcodeWithMethod(11, 5) {}
    QString getSaveTag() const override { return QStringLiteral("Codabar"); }
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const override;
    QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const override;

protected:
    bool isEncodable(const QString& raw) const override;
};
