#pragma once
// ISBN (symbology 3) and ISSN (symbology 4): EAN-13 symbols of book and
// serial numbers, drawn through an inner EAN-13 object, with a second text
// line ("ISBN ..."/"ISSN ...") in the band opposite the EAN-13 digits. The
// ISBN stores its form (ISBN-13 or ISBN-10) in the block "BarcodeISBN".
#include "barcode/symbologies/clsBarcodeEanUpc.h"

class clsBarcodeIsbnBase : public infSymbology {
public:
    QString getCheckDigit(const QString& refined) const override { return m_ean13.getCheckDigit(refined); }
    int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                       const clsBarcodeProperties* properties) const override
    {
        return m_ean13.getTotalBarsInOriginalData(raw, includeCheckDigit, properties);
    }
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    clsBarcodeEan13* getEan13Barcode() { return &m_ean13; }
    // The line drawn opposite the EAN-13 digits.
    virtual QString getReadableLine(const QString& raw, const clsBarcodeProperties* properties) const = 0;
    // The refined digits the drawing encodes.
    virtual QString getDrawnData(const QString& raw, const clsBarcodeProperties* properties) const = 0;

protected:
    clsBarcodeEan13 m_ean13;
};

class clsBarcodeIsbn : public clsBarcodeIsbnBase {
public:
    void assignObject(const infSymbology& other) override;
    void readObject(const QString& buffer) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("BarcodeISBN"); }
    void setIsISBN13Format(bool v) { m_isbn13 = v; }
    bool getIsISBN13Format() const { return m_isbn13; }
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getFormattedData(const QString& raw, const QString& separator,
                             const clsBarcodeProperties* properties) const override;
    QString getReadableLine(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getDrawnData(const QString& raw, const clsBarcodeProperties* properties) const override;

private:
    bool m_isbn13 = true;
};

class clsBarcodeIssn : public clsBarcodeIsbnBase {
public:
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getFormattedData(const QString& raw, const QString& separator,
                             const clsBarcodeProperties* properties) const override;
    QString getReadableLine(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getDrawnData(const QString& raw, const clsBarcodeProperties* properties) const override
    {
        return getRefinedData(raw, properties);
    }
};
