#pragma once
// The ordered column attributes of a record view: one entry per column of
// the session's table, never two for one name (compared without regard to
// case). The order is the order of the record grid, the record form, the
// field pickers and the tab order. Positions run from 1. Adds store copies;
// lookups hand out the stored entry itself. Block "ZDOColumnAttributesList"
// holding the entries as an object list in "AttributesList".
#include "core/collections/clsArrayList.h"
#include "data/attributes/clsZDOColumnAttributes.h"

#include <QStringList>
#include <optional>

class clsZDOXColumnList;

class clsZDOColumnAttributesList : public infPersistent {
public:
    using Entry = std::shared_ptr<clsZDOColumnAttributes>;

    QString className() const override { return QStringLiteral("clsZDOColumnAttributesList"); }
    QString getSaveTag() const override { return QStringLiteral("ZDOColumnAttributesList"); }
    QString writeObject() const override;
    // The inner text of the list's element; an empty text changes nothing.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getNumberOfItems() const { return m_list.getNumberOfItems(); }
    bool add(const clsZDOColumnAttributes* attributes);
    bool addAfter(int32_t index, const clsZDOColumnAttributes* attributes);
    bool addBefore(int32_t index, const clsZDOColumnAttributes* attributes);
    // Empty when nothing was added, else true.
    std::optional<bool> addToTop(const clsZDOColumnAttributes* attributes);
    void push(const clsZDOColumnAttributes* attributes) { addToTop(attributes); }
    Entry pop();
    bool appendAttributesList(const clsZDOColumnAttributesList* other);
    void clearAttributesList() { m_list.clear(); }

    Entry getFirstColumnAttributes() const { return getColumnAttriubtesAtIndex(1); }
    Entry getColumnAttriubtesAtIndex(int32_t index) const;
    Entry getLastColumnAttriubtes() const { return getColumnAttriubtesAtIndex(getNumberOfItems()); }
    // By name; when none matches, by the part after the name's last ".".
    Entry getColumnAttributes(const QString& columnName) const;
    // Exact name (without regard to case) only; 0 when absent.
    int32_t getColumnAttributePosition(const QString& columnName) const;
    bool doesColumnExistInColumnAttributesList(const QString& columnName) const
    {
        return getColumnAttributes(columnName) != nullptr;
    }

    bool remove(int32_t index);
    bool bringToTop(int32_t index);
    bool raisePosition(int32_t index);
    bool sendToBottom(int32_t index);
    bool lowerPosition(int32_t index);
    bool repositionColumn(int32_t index, int32_t newPosition);
    bool swapColumnPositions(const QString& name1, const QString& name2);
    bool repositionColumnBounds(const QString& columnName, int32_t left, int32_t top, int32_t width, int32_t height);

    // Style 1: the column list's order; 2: left to right, then down; 3: down,
    // then across. False (unchanged) for any other style or a mismatch.
    bool OrderAttributesList(int32_t style, const clsZDOXColumnList* columns);
    // Keeps entries whose column still exists with the same type and
    // auto-number flag, drops the others, appends new columns in table order.
    bool synchronize(const clsZDOXColumnList* columns);
    bool isSameAs(const clsZDOColumnAttributesList* other) const;

    QString getDelimitedCaptions(const QString& delimiter, const QString& textDelimiter) const;
    QStringList getVisibleColumnNameArray() const;
    QList<int32_t> getVisibleColumnTypeArray() const;
    void renameColumn(const QString& table, const QString& oldName, const QString& newName);
    void renameTable(const QString& oldName, const QString& newName);

    // New lists of copies; the given list's copy when it cannot be ordered.
    std::shared_ptr<clsZDOXColumnList> getOrderedColumnList(const clsZDOXColumnList* columns) const;
    std::shared_ptr<clsZDOXColumnList> getVisibleColumnList(const clsZDOXColumnList* columns) const;

private:
    bool insertCopy(const clsZDOColumnAttributes* attributes, const std::function<bool(Entry)>& put);
    std::vector<Entry> entries() const;
    void takeEntries(const std::vector<Entry>& ordered);

    clsArrayList m_list;
};
