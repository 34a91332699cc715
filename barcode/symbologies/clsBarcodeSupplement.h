#pragma once
// The EAN/UPC add-ons: the 2-digit (symbology 7, 20 modules) and 5-digit
// (symbology 6, 47 modules) symbols, drawn on their own or held by the UPC
// and EAN classes for the add-on after their symbol. They store nothing.
#include "barcode/symbologies/infSymbology.h"

class clsBarcodeSupplement : public infSymbology {
public:
    // digits 2 or 5.
    explicit clsBarcodeSupplement(int32_t digits) : m_digits(digits) {}
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    int32_t getTotalBarsInOriginalData(const QString&, bool, const clsBarcodeProperties*) const override
    {
        return m_digits == 2 ? 20 : 47;
    }
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    // The add-on's symbol for data padded with "0" in front or cut to size.
    QString getBarStream(const QString& data) const;
    int32_t symbology() const;

private:
    QString padData(const QString& data) const;
    int32_t m_digits;
};

class clsBarcodeSupplement2 : public clsBarcodeSupplement {
public:
    clsBarcodeSupplement2() : clsBarcodeSupplement(2) {}
};

class clsBarcodeSupplement5 : public clsBarcodeSupplement {
public:
    clsBarcodeSupplement5() : clsBarcodeSupplement(5) {}
};
