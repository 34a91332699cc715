#pragma once
// The symbology object of a code whose encoder this build does not carry
// yet (Code 39, Codabar, the postal codes ...). It keeps its stored block
// exactly as read, so a document round-trips byte for byte, and it refines
// every data to nothing: such a barcode is drawn as nothing, never as bars
// of another symbology.
#include "barcode/symbologies/infSymbology.h"

class clsSymbologyPlaceholder : public infSymbology {
public:
    explicit clsSymbologyPlaceholder(int32_t code);
    void assignObject(const infSymbology& other) override;
    void readObject(const QString& buffer) override { m_inner = buffer; }
    QString writeObject() const override;
    QString getSaveTag() const override { return m_saveTag; }
    QString getRefinedData(const QString&, const clsBarcodeProperties*) const override { return QString(); }
    int32_t getTotalBarsInOriginalData(const QString&, bool, const clsBarcodeProperties*) const override { return 0; }
    bool renderBarcode(clsDrawTarget*, int32_t, int32_t, const QString&, infBarcodeHost&) const override
    {
        return false;
    }

private:
    QString m_saveTag;
    QString m_inner;
};
