#pragma once
// The EAN/UPC family: UPC-A (symbology 0), UPC-E (13), EAN-13 (2) and
// EAN-8 (17), each with an optional 2- or 5-digit add-on after its symbol
// (eight space modules apart). None of them stores anything. The check
// digit is always drawn and shown, and is computed over the main digits
// only. In the extended text style (1) the digits stand in groups between
// guard bars that reach into the text band. UPC-E data whose zeros cannot
// be suppressed is refused.
#include "barcode/symbologies/clsBarcodeSupplement.h"
#include "barcode/symbologies/modSymbologyDrawing.h"

#include <QVector>

class clsBarcodeEanUpc : public infSymbology {
public:
    void assignObject(const infSymbology&) override {}
    int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                       const clsBarcodeProperties* properties) const override;
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    QString getFormattedData(const QString& raw, const QString&, const clsBarcodeProperties* properties) const override
    {
        return getRefinedData(raw, properties);
    }
    // Digits only (blanks and hyphens may group them): any other character
    // is refused rather than dropped, which would encode other data.
    int32_t checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const override;
    clsBarcodeSupplement2* getExt2Barcode() { return &m_ext2; }
    clsBarcodeSupplement5* getExt5Barcode() { return &m_ext5; }

    // The digits drawn with their check digit (12 for UPC-A, 13 for EAN-13,
    // 8 for EAN-8 and UPC-E's "0", six digits and check digit).
    virtual QString getMainText(const QString& refined, const clsBarcodeProperties* properties) const = 0;
    // The add-on digits of refined data; empty without an add-on.
    QString getAddOnData(const QString& refined, const clsBarcodeProperties* properties) const;
    // The whole stream as drawn: main symbol, then the add-on part. shortAddOn
    // makes the add-on bars "5" (room for the add-on's own digits).
    QString buildBarStream(const QString& refined, const clsBarcodeProperties* properties, bool shortAddOn) const;

protected:
    struct Piece {
        int32_t left, width, first, count;
    };
    virtual int32_t code() const = 0;
    virtual int32_t mainModules() const = 0;
    virtual int32_t mainDigits() const = 0; // the digits before the add-on in refined data
    virtual QString mainStream(const QString& refined, const clsBarcodeProperties* properties) const = 0;
    virtual int32_t extendedExtra(int32_t extension) const = 0;
    virtual int32_t shiftModules() const = 0;
    virtual QVector<Piece> extendedPieces() const = 0;
    virtual int32_t addOnLeft(bool extended) const = 0;
    virtual bool shortensAddOn(const infBarcodeHost& barcode) const;

public:
    // The readable digits; used by ISBN and ISSN through their inner EAN-13.
    bool drawText(const modBarcode::BarCanvas& canvas, const modSymbologyDrawing::Layout& layout,
                  const QString& refined) const;

protected:
    clsBarcodeSupplement2 m_ext2;
    clsBarcodeSupplement5 m_ext5;
};

class clsBarcodeUpcA : public clsBarcodeEanUpc {
public:
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getMainText(const QString& refined, const clsBarcodeProperties* properties) const override;

protected:
    int32_t code() const override { return 0; }
    int32_t mainModules() const override { return 95; }
    int32_t mainDigits() const override { return 11; }
    QString mainStream(const QString& refined, const clsBarcodeProperties* properties) const override;
    int32_t extendedExtra(int32_t extension) const override { return extension ? 7 : 14; }
    int32_t shiftModules() const override { return 7; }
    QVector<Piece> extendedPieces() const override;
    int32_t addOnLeft(bool extended) const override { return extended ? 110 : 103; }
};

class clsBarcodeUpcE : public clsBarcodeEanUpc {
public:
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getMainText(const QString& refined, const clsBarcodeProperties* properties) const override;
    int32_t checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const override;
    // The six UPC-E digits and the add-on digits (for printer commands).
    QString getUpcEData(const QString& raw, const clsBarcodeProperties* properties) const;
    QString getExpandedData(const QString& refined, const clsBarcodeProperties* properties) const;

protected:
    int32_t code() const override { return 13; }
    int32_t mainModules() const override { return 51; }
    int32_t mainDigits() const override { return 11; }
    QString mainStream(const QString& refined, const clsBarcodeProperties* properties) const override;
    int32_t extendedExtra(int32_t extension) const override { return extension ? 7 : 14; }
    int32_t shiftModules() const override { return 7; }
    QVector<Piece> extendedPieces() const override;
    int32_t addOnLeft(bool extended) const override { return extended ? 66 : 59; }
};

class clsBarcodeEan13 : public clsBarcodeEanUpc {
public:
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getMainText(const QString& refined, const clsBarcodeProperties* properties) const override;
    // The 12 digits and their check digit; the add-on digits.
    QString getFinalData(const QString& refined, const clsBarcodeProperties* properties) const;
    QString getExtFinalData(const QString& refined, const clsBarcodeProperties* properties) const;

protected:
    int32_t code() const override { return 2; }
    int32_t mainModules() const override { return 95; }
    int32_t mainDigits() const override { return 12; }
    QString mainStream(const QString& refined, const clsBarcodeProperties* properties) const override;
    int32_t extendedExtra(int32_t) const override { return 10; }
    int32_t shiftModules() const override { return 7; }
    QVector<Piece> extendedPieces() const override;
    int32_t addOnLeft(bool extended) const override { return extended ? 110 : 103; }
    bool shortensAddOn(const infBarcodeHost& barcode) const override;
};

class clsBarcodeEAN8 : public clsBarcodeEanUpc {
public:
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    QString getMainText(const QString& refined, const clsBarcodeProperties* properties) const override;

protected:
    int32_t code() const override { return 17; }
    int32_t mainModules() const override { return 67; }
    int32_t mainDigits() const override { return 7; }
    QString mainStream(const QString& refined, const clsBarcodeProperties* properties) const override;
    int32_t extendedExtra(int32_t) const override { return 0; }
    int32_t shiftModules() const override { return 0; }
    QVector<Piece> extendedPieces() const override;
    int32_t addOnLeft(bool) const override { return 75; }
};
