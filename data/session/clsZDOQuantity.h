#pragma once
// How many labels each selected record prints when a column of the data
// source holds the number, and which record prints a given label. Block
// "Quantity" (the older key "QuantityField" reads as "QuantityColumnName");
// the quantities themselves are reread, never stored.
//
// A value that cannot be read as a number counts 0 for its own record; the
// records after it keep their own quantities.
#include "core/taggedtext/infPersistent.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <vector>

class infZDOQuantitySource;

class clsZDOQuantity : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsZDOQuantity"); }
    QString getSaveTag() const override { return QStringLiteral("Quantity"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    bool getApplyToPrinting() const { return m_apply; }
    void setApplyToPrinting(bool v) { m_apply = v; }
    QString getQuantityColumn() const { return m_column; }
    void setQuantityColumn(const QString& v) { m_column = v; }
    // 1-based; 0 outside the list.
    int32_t getQuantity(int32_t index) const;
    int32_t getNumOfQuantities() const { return int32_t(m_quantities.size()); }
    const QList<int32_t>& getQuantities() const { return m_quantities; }
    void setQuantities(const QList<int32_t>& quantities);
    int64_t getTotalQuantity() const;
    // The labels of the first count records.
    int64_t getQuantityUpto(int32_t count) const;
    // The record that prints the label; n + 1 past the last label.
    int32_t getRecordIndex(int64_t labelNumber) const;

    void renameTable(const QString& oldTable, const QString& newTable);
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn);
    // Switches the flag off when the column is gone or neither numeric nor
    // text; rereads the quantities while it is on.
    bool synchronize(infZDOQuantitySource* source);

    // A stored value as a quantity: whole, never below 0, 0 when unreadable.
    static int32_t quantityOf(const QVariant& value);

private:
    bool readQuantities(infZDOQuantitySource* source);
    void sumQuantities();

    bool m_apply = false;
    QString m_column;
    QList<int32_t> m_quantities;
    // m_upto[i]: the labels of the first i records, made when the
    // quantities are read: the print dialog and the job ask for totals and
    // for the record of a label many times over a list read once.
    std::vector<int64_t> m_upto;
};
