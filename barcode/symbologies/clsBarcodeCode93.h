#pragma once
// Code 93 (symbology 15) and Code 93 Full ASCII (18): no settings, two check
// characters C and K always drawn, no bar ratio. The Full ASCII class
// converts printable ASCII and "[[CR]]"-style tags to Code 93 characters and
// shift tokens. The readable text is the data as typed; a check character
// that is a shift character has no printed form and is left out of it, so
// the text never shows a shift token such as "(%)".
//
// Refused as typed: characters Code 93 lacks (Code 93), characters outside
// printable ASCII (Full ASCII).
#include "barcode/symbologies/clsBarcodeLinear.h"

class clsBarcodeCode93 : public clsBarcodeLinear {
public:
    clsBarcodeCode93() : clsBarcodeLinear(15) {}
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const override;
    QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const override;

    // The check characters without shift tokens, as the readable text shows them.
    static QString printableCheckCharacters(const QString& checks);

protected:
    bool isEncodable(const QString& raw) const override;
};

class clsBarcodeCode93FullAscii : public clsBarcodeLinear {
public:
    clsBarcodeCode93FullAscii() : clsBarcodeLinear(18) {}
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const override;
    QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const override;

protected:
    bool isEncodable(const QString& raw) const override;
};
