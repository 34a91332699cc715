#pragma once
// Code 39 (symbology 5) and Code 39 Full ASCII (14): the check-digit method
// stored as "CheckDigitMethod" in the blocks "Code 39" and "Code 39 Full
// Ascii" (default 0, MOD 43); whether the check character is drawn is the
// barcode's own choice. Methods other than MOD 43 take digits only. The
// Full ASCII class converts printable ASCII and "[[CR]]"-style tags to
// Code 39 characters; its readable text is the data as typed, never the
// converted shift pairs.
//
// Refused as typed: characters Code 39 lacks (an asterisk too: it would
// end the symbol for a reader), characters outside printable ASCII for Full
// ASCII, and anything but digits under the methods 1-4.
#include "barcode/symbologies/clsBarcodeLinear.h"

class clsBarcodeCode39 : public clsBarcodeWithMethod {
public:
    clsBarcodeCode39() : clsBarcodeWithMethod(5, 0) {}
    QString getSaveTag() const override { return QStringLiteral("Code 39"); }
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    // "*", the data, the check character when included, "*".
    QString getEncodedData(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const override;
    QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const override;

    // The check character of methods 1-4 over digits (shared with Full ASCII).
    static QString getNumericCheckDigit(int32_t method, const QString& digits);

protected:
    bool isEncodable(const QString& raw) const override;
};

class clsBarcodeCode39FullAscii : public clsBarcodeWithMethod {
public:
    clsBarcodeCode39FullAscii() : clsBarcodeWithMethod(14, 0) {}
    QString getSaveTag() const override { return QStringLiteral("Code 39 Full Ascii"); }
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    // The converted data, followed by the check character when included.
    QString getDataWithCheckDigit(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const override;
    QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const override;

protected:
    bool isEncodable(const QString& raw) const override;
};
