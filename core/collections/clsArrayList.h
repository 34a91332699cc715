#pragma once
// The ordered list of objects behind every container and every level of a
// document. Positions run from 1 to the number of items; position 1 is the
// top. An entry may be empty (nullptr). The list holds the caller's
// references; only assignObject and readObject make new items.
//
// Written as tagged text with each item's class name, so one list can hold
// items of different classes; reading re-creates them through the object
// factory by that name.
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIOView.h"
#include "platform/runtime/clsCollection.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>
#include <memory>

class clsArrayList : public infPersistent, public infPersistentView {
public:
    using Item = KvqObjectPtr;
    using Items = rt::clsCollection<Item>;
    // Decides whether an item read from text may stay in this list.
    using ItemCheck = std::function<bool(const infKvqObject&)>;

    // The error reported when a stored count disagrees with the items found.
    static constexpr int32_t kErrDamaged = 321;
    // The class name written for an empty entry.
    static constexpr const char* kNothing = "Nothing";

    clsArrayList() = default;

    QString className() const override { return QStringLiteral("clsArrayList"); }

    // Adds other's items (the same references) at the end; other's count is
    // taken first, so appending a list to itself doubles it. True, also for
    // no other list.
    bool append(const clsArrayList* other);
    bool add(Item item);
    bool remove(int32_t index);
    bool addToTop(Item item);
    // An empty list takes the item whatever the index.
    bool addAfter(int32_t index, Item item);
    // An index beyond the end adds at the end; below 1 (in a non-empty list)
    // adds nothing.
    bool addBefore(int32_t index, Item item);

    // Moves; false when the index is invalid or the move would do nothing,
    // except movePosition, which is true for two equal valid indexes.
    bool bringToTop(int32_t index);
    bool sendToBottom(int32_t index);
    bool lowerPosition(int32_t index);
    bool raisePosition(int32_t index);
    bool movePosition(int32_t from, int32_t to);

    Item getItem(int32_t index) const;
    template <class T>
    std::shared_ptr<T> getItemAs(int32_t index) const
    {
        return std::dynamic_pointer_cast<T>(getItem(index));
    }
    int32_t getNumberOfItems() const { return m_items.count(); }
    Item getLastItem() const { return getItem(getNumberOfItems()); }
    Item getFirstItem() const { return getItem(1); }

    // A stack on position 1. pop leaves an empty entry at the top in place.
    void push(Item item) { addToTop(std::move(item)); }
    Item pop();

    void clear() { m_items.clear(); }
    void initializeObject() { m_items.clear(); }
    // The list's own entries, by reference.
    Items& getList() { return m_items; }
    const Items& getList() const { return m_items; }

    // Items read from text that fail the check are refused and reported,
    // and leave an empty entry so later items keep their positions.
    void setItemCheck(ItemCheck check) { m_check = std::move(check); }

    QString getSaveTag() const override { return QStringLiteral("ArrayList"); }
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    // Reads the first "NumberOfItems" and every outermost "Item" of the
    // buffer. A count that disagrees with the items found keeps the items
    // and reports the damage. False for an empty buffer or a damaged list.
    bool readObject(const QString& buffer) override { return readObjectView(buffer); }
    bool readObjectView(QStringView buffer) override;
    // Deep copy: each item made anew by its class name and assigned from
    // the source's item. A failure stops the copy there and is reported;
    // the items copied so far stay. A list assigned to itself is unchanged.
    bool assignObject(const infPersistent& other) override;

private:
    bool isValidIndex(int32_t index) const { return index >= 1 && index <= m_items.count(); }
    // Takes the entry at from out and puts it back so that it ends at to.
    void moveEntry(int32_t from, int32_t to);
    Item readItem(QStringView section) const;
    bool readItemsInParallel(const QList<QStringView>& sections, std::vector<Item>& items) const;

    Items m_items;
    ItemCheck m_check;
};

using ArrayListPtr = std::shared_ptr<clsArrayList>;
