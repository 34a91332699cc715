#pragma once
// Australia Post 4-state customer barcode (symbology 19): the format
// (0 standard customer, 1 customer 2, 2 customer 3, 3 reply paid) stored as
// "AustraliaPostFormat" in the block "Australia Post" fixes the format
// control code put in front of the data and the bar count. Bars are 21 wide
// and 21 apart at fixed heights; the readable text (the FCC, DPID and
// customer information, with the four parity numbers when the check digit
// is shown) is always below the bars.
//
// The data is the 8-digit DPID followed, for formats 1 and 2, by the
// customer information. Refused as typed: a DPID that is not exactly 8
// digits, and customer information the format cannot hold whole (more
// digits or characters than it takes, characters outside its table, or any
// for formats 0 and 3): the encoder would drop or pad it into a well-formed
// barcode of another address.
#include "barcode/symbologies/infSymbology.h"

class clsBarcodeAustraliaPost : public infSymbology {
public:
    void assignObject(const infSymbology& other) override;
    void readObject(const QString& buffer) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("Australia Post"); }
    void setAustraliaPostFormat(int32_t format) { m_format = format; }
    int32_t getAustraliaPostFormat() const { return m_format; }
    QString getRefinedData(const QString& raw, const clsBarcodeProperties* properties) const override;
    QString getFormattedData(const QString& raw, const QString& separator,
                             const clsBarcodeProperties* properties) const override;
    int32_t getTotalBarsInOriginalData(const QString& raw, bool includeCheckDigit,
                                       const clsBarcodeProperties* properties) const override;
    bool renderBarcode(clsDrawTarget* device, int32_t x, int32_t y, const QString& raw,
                       infBarcodeHost& barcode) const override;
    int32_t checkData(const QString& raw, const clsBarcodeProperties* properties, QString* detail) const override;

    QString getBarStream(const QString& refined) const;
    QString getHumanReadableText(const QString& refined, bool showParity) const;

private:
    int32_t m_format = 0;
};
