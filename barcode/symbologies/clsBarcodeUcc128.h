#pragma once
// UCC/EAN-128, GS1-128 (symbology 12): elements "(" AI ")" data refined by
// the rules of each AI from the application-identifier table, encoded as
// Code 128 with FNC1 first and after every element whose length is not
// predefined. The code set is stored in the block "UCC 128". An AI the
// table does not hold, or a missing table, is refused.
#include "barcode/symbologies/infSymbology.h"

#include <QVector>

class clsUccAIDB;
class clsUccAISpec;

class clsBarcodeUcc128 : public infSymbology {
public:
    clsBarcodeUcc128();
    void assignObject(const infSymbology& other) override;
    void readObject(const QString& buffer) override;
    QString writeObject() const override;
    QString getSaveTag() const override { return QStringLiteral("UCC 128"); }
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
    QVector<int32_t> getSymbolValueList(const QString& refined, bool includeCheckDigit) const;
    QString getBarStreamForData(const QString& refined, bool includeCheckDigit) const;
    // The table used; the application's unless one was given.
    void setAITable(std::shared_ptr<clsUccAIDB> table) { m_table = std::move(table); }
    std::shared_ptr<clsUccAIDB> table() const;

private:
    QString refineElement(const QString& element, bool pad, const clsUccAIDB* table) const;
    // The refined element "(" AI ")" data appended to out, by the table's
    // flat rules (the table has them).
    void appendRefinedElement(QString& out, QStringView element, bool pad, const clsUccAIDB& table) const;
    QString refineAIData(const clsUccAISpec& spec, QString& ai, bool pad, const QString& data) const;
    QString padElementsForCodeSetC(const QString& refined, const clsUccAIDB* table) const;
    // checkData by the table's flat rules (the table has them).
    int32_t checkDataWithFlatRules(const QString& raw, const clsBarcodeProperties* properties, const clsUccAIDB& t,
                                   QString* detail) const;

    int32_t m_codeSet;
    mutable EncodingMemo m_memo;
    std::shared_ptr<clsUccAIDB> m_table;
};
