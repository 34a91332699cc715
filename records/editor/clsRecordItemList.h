#pragma once
// The record form's field items: one per column of the table, in the order
// of the record view's columns (columns differing only in case in the
// table's order), then the columns the view does not describe in the
// table's order; each column once, and each item found by its column name,
// never by position. The list makes the items for the form that holds them,
// each labelled, limited and typed as its column's attributes say (found by
// name) with the value list its format names, and fills them with one
// record; the form lays them out and owns their widgets.
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/recordpages/clsKeyedTable.h"

#include <QHash>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class QWidget;
class clsDropDownLists;
class jRecordItem;

class clsRecordItemList {
public:
    // Makes the items of the columns in the form, after the old ones are
    // let go. Picture columns (binary) get a picture item. The attributes
    // are shared by the items, not copied. columnTypes gives the table's
    // data types by column name: a date or time column the attributes do
    // not describe still gets a date item.
    void build(QWidget* form, const QStringList& columns,
               const std::shared_ptr<const std::vector<clsZDOColumnAttributes>>& attributes,
               const QStringList& pictureColumns, const QHash<QString, int32_t>& columnTypes,
               const clsDropDownLists* lists, bool showFormatted);
    // Lets go of the items; their widgets go with the form's.
    void clear();

    // The columns that have an item, in the form's order.
    const QStringList& columns() const { return m_columns; }
    const QHash<QString, jRecordItem*>& items() const { return m_items; }
    jRecordItem* item(const QString& column) const { return m_items.value(column); }

    // Shows a record read with those columns (none: empties the items, a
    // numbered key saying so); an item whose column the record was read
    // without says so rather than keep the value shown before.
    void showRecord(const clsKeyedTable::Row* row, const QStringList& columns) const;
    // Empties the items; for a new record the columns' default values are
    // entered.
    void clearEntries(bool withDefaults) const;
    void setEditable(bool editable) const;
    // The drop-downs again from their lists, after a list learned an entry.
    void refillLists() const;

private:
    QStringList m_columns;
    QHash<QString, jRecordItem*> m_items;
};
