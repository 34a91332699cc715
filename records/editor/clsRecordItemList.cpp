/*
 * Turns a table's column names into one jRecordItem each, then passes records and state changes on
 * to those items. build fills m_columns, which keeps the form's order, and m_items, which finds an
 * item by the exact spelling of its column; until then the other methods find no items and do
 * nothing. A QHash has no fixed order, so anything that depends on the order of the fields must go
 * by m_columns. The item pointers are not owned here: clear forgets them and deletes no widget.
 */
#include "records/editor/clsRecordItemList.h"

#include "data/format/clsDBColumnFormatText.h"
#include "data/types/modADODataTypes.h"
#include "records/forms/jRecordItem.h"
#include "records/lists/clsDropDownLists.h"

#include <QSet>

#include <algorithm>

void clsRecordItemList::clear()
{
    m_items.clear();
    m_columns.clear();
}

void clsRecordItemList::build(QWidget* form, const QStringList& columns,
                              const std::shared_ptr<const std::vector<clsZDOColumnAttributes>>& shared,
                              const QStringList& pictureColumns, const QHash<QString, int32_t>& columnTypes,
                              const clsDropDownLists* lists, bool showFormatted)
{
    // Without this, the contains test below would find the items of the last build and skip their
    // columns.
    clear();
    const std::vector<clsZDOColumnAttributes>& attributes = *shared;
    // The attributes by column name in lower case (the column of a
    // "table.column" name), the first of a name counting.
    QHash<QString, qsizetype> described;
    described.reserve(qsizetype(attributes.size()));
    for (size_t k = 0; k < attributes.size(); ++k) {
        const QString& full = attributes[k].getColumnName();
        const qsizetype dot = full.lastIndexOf(u'.');
        const QString name = (dot < 0 ? full : full.mid(dot + 1)).toLower();
        if (!described.contains(name))
            described.insert(name, qsizetype(k));
    }
    struct Place {
        qsizetype attribute;
        qsizetype column;
    };
    // One past the last attribute, so undescribed columns sort to the end. With attributes B and
    // T.A and columns a, b, x the ranks are 1, 0 and 2, and the form shows b, a, x. Equal ranks
    // need the stable sort to stay in the table's order.
    const auto undescribedRank = qsizetype(attributes.size());
    std::vector<Place> order;
    order.reserve(size_t(columns.size()));
    for (qsizetype i = 0; i < columns.size(); ++i)
        order.push_back({described.value(columns.at(i).toLower(), undescribedRank), i});
    std::stable_sort(order.begin(), order.end(),
                     [](const Place& x, const Place& y) { return x.attribute < y.attribute; });
    m_columns.reserve(columns.size());
    m_items.reserve(columns.size());
    for (const Place& place : order) {
        const QString& c = columns.at(place.column);
        // The test minds case, unlike the lookup of attributes: ID and id each get an item and
        // share one description, while an exact repeat gets none.
        if (m_items.contains(c))
            continue;
        const clsZDOColumnAttributes* found =
            place.attribute < undescribedRank ? &attributes[size_t(place.attribute)] : nullptr;
        clsDropDownListProperties* list = nullptr;
        // The cast gives null for a missing format object as well as for another kind of format,
        // so only a text format brings a value list.
        if (const auto* text = found ? dynamic_cast<const clsDBColumnFormatText*>(found->getColumnFormatObject())
                                     : nullptr;
            text && lists)
            if (const auto desc = lists->getDropDownListDesc(text->getDropDownListName()))
                list = desc->getDropDownListProperties();
        auto* item = new jRecordItem(form);
        item->setShowFormatted(showFormatted);
        // Shares the attributes (and keeps them alive) without a copy. A
        // date column without attributes gets ones that give it its type
        // alone (still no name: it stays an undescribed column).
        std::shared_ptr<const clsZDOColumnAttributes> given;
        if (found) {
            // Points at one element but counts as an owner of the whole vector.
            given = std::shared_ptr<const clsZDOColumnAttributes>(shared, found);
        } else if (const int32_t type = columnTypes.value(c, 0); modADODataTypes::isDateTimeDataType(type)) {
            auto typed = std::make_shared<clsZDOColumnAttributes>();
            typed->setColumnInfo(QString(), QString::number(type), false);
            given = std::move(typed);
        }
        item->initializeUI(c, given, pictureColumns.contains(c), list);
        m_items.insert(c, item);
        m_columns << c;
    }
}

void clsRecordItemList::showRecord(const clsKeyedTable::Row* row, const QStringList& columns) const
{
    // Counts the items reached, so that the set of names below is built only when some were not:
    // with items A, B, C and a record read with A and C, 2 is less than 3 and B is told its field
    // is missing.
    qsizetype shown = 0;
    for (int i = 0; i < columns.size(); ++i)
        if (jRecordItem* item = m_items.value(columns.at(i))) {
            if (row)
                item->showValue(row->values.value(i));
            else
                item->clearValue(false);
            ++shown;
        }
    if (row && shown < m_items.size()) {
        const QSet<QString> read(columns.cbegin(), columns.cend());
        for (auto it = m_items.cbegin(); it != m_items.cend(); ++it)
            if (!read.contains(it.key()))
                it.value()->showMissingField();
    }
}

void clsRecordItemList::clearEntries(bool withDefaults) const
{
    for (jRecordItem* item : m_items)
        item->clearValue(withDefaults);
}

void clsRecordItemList::setEditable(bool editable) const
{
    for (jRecordItem* item : m_items)
        item->setEditable(editable);
}

void clsRecordItemList::refillLists() const
{
    for (jRecordItem* item : m_items)
        item->refillList();
}
