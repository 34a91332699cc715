#pragma once
// Code 128 (symbology 8): the code-set setting "Code128CodeSet" stored in
// the block "Code 128"; the check value is always drawn; the readable text
// is the refined data. Data the chosen code set cannot carry is refused.
#include "barcode/symbologies/infSymbology.h"

#include <QVector>

class clsBarcodeCode128 : public infSymbology {
public:
    clsBarcodeCode128();
    void assignObject(const infSymbology& other) override;
    void readObject(const QString& buffer) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("Code 128"); }
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getCheckDigit(const QString& refined) const override;
    int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                       const clsBarcodeProperties* properties) const override;
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    int32_t checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const override;
    void holdEncodings(bool hold) const override { m_memo.hold(hold); }

    void setCode128CodeSet(int32_t codeSet) { m_codeSet = codeSet; }
    int32_t getCode128CodeSet() const { return m_codeSet; }
    // Values with (or without) the check value, and the stop value.
    QVector<int32_t> getSymbolValueList(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit) const;

private:
    int32_t m_codeSet;
    mutable EncodingMemo m_memo;
};
