#pragma once
// What the width-modulated symbologies of one row of bars share (Code 39,
// Code 93, MSI, Codabar, the 2 of 5 codes and the Full ASCII variants): the
// bar count is the length of the bar stream for the refined data at the
// properties' bar ratio; drawing refuses data the symbology cannot carry as
// typed (diInvalidData), spreads the stream over the box with the text band
// and draws the readable text, through the text format mask when it is on.
#include "barcode/symbologies/infSymbology.h"

class clsBarcodeLinear : public infSymbology {
public:
    explicit clsBarcodeLinear(int32_t code) : m_code(code) {}
    int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                       const clsBarcodeProperties* properties) const override;
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    int32_t checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const override;

    // The modules of the symbol for refined data.
    virtual QString getBarStreamForData(const QString& refined, bool includeCheckDigit, double ratio) const = 0;
    // The readable text before the format mask: the refined data, the check
    // character when showCheck, the start and stop characters when
    // showStartStop.
    virtual QString getReadableText(const QString& refined, bool showCheck, bool showStartStop) const = 0;
    // The text drawn for a symbol whose check character is included or not
    // and shown or not; by default getReadableText.
    virtual QString getShownText(const QString& refined, bool included, bool showCheck, bool showStartStop) const
    {
        return getReadableText(refined, included && showCheck, showStartStop);
    }

protected:
    // True when every character of the raw data is carried by the symbol.
    virtual bool isEncodable(const QString& raw) const = 0;
    // The properties' bar ratio; the default one outside (0, 100].
    static double ratioOf(const clsBarcodeProperties* properties);

    int32_t m_code;
};

// The check-digit methods of Code 39 and Code 39 Full ASCII (0 "MOD 43",
// 1 "MOD 11", 2 "UCC MOD 10", 3 "MSI MOD 10", 4 "UNISON MOD 10") and of
// Codabar (5 "MOD 16", 6 "MOD 10"), stored as "CheckDigitMethod" in the
// class's block.
class clsBarcodeWithMethod : public clsBarcodeLinear {
public:
    clsBarcodeWithMethod(int32_t code, int32_t defaultMethod)
        : clsBarcodeLinear(code), m_defaultMethod(defaultMethod), m_method(defaultMethod)
    {
    }
    void assignObject(const infSymbology& other) override;
    void readObject(const QString& buffer) override;
    QString writeObject() const override;
    void setCheckDigitMethod(int32_t method) { m_method = method; }
    int32_t getCheckDigitMethod() const { return m_method; }

protected:
    int32_t m_defaultMethod;
    int32_t m_method;
};
