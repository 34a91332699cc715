#pragma once
// The rows of the Equipment tab for its table view: the items as the store
// lists them, each cell's text made only when the view asks for it, so a
// company with thousands of items lists them without a widget item per
// cell. Check pictures are check states; a picture that does not apply to
// the row's kind is greyed (not enabled). The item's ID is the UserRole
// data of the tag column.
#include "visitor/rules/clsAdminDBIRes.h"

#include <QAbstractTableModel>
#include <QLocale>
#include <QStringList>

class clsEquipmentListModel : public QAbstractTableModel {
public:
    enum Column {
        ColTag, ColName, ColDescription, ColLocation, ColOwner, ColLoanPeriod, ColAllowCheckOut, ColOwnersName,
        ColDeleteAfterCheckOut, ColStatus, ColCheckOutDate, ColDueDate, ColumnCount
    };
    using Entry = clsAdminDBIRes::EquipmentListing;

    explicit clsEquipmentListModel(QObject* parent = nullptr);

    // Replaces every row (the texts of the user's language are taken anew).
    void setEntries(QList<Entry> entries);
    // Adds an item at the end, replaces one row or removes it.
    void appendEntry(const Entry& entry);
    void setEntry(int row, const Entry& entry);
    void removeEntry(int row);
    const Entry* entry(int row) const;
    const QList<Entry>& entries() const { return m_entries; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The texts every row shares, in the user's language.
    void takeTexts();
    QString text(const Entry& entry, int column) const;

    QList<Entry> m_entries;
    QLocale m_locale;
    QString m_day, m_days, m_locationNotFound, m_company, m_cardHolder, m_checkedIn, m_checkedOut;
};
