#pragma once
// An ordered list of named objects with one current item: the designs of a
// document, the layers of a design side, the objects of a layer. Items are
// told apart by their names (the first item with an equal name, compared
// with case) and must answer infNamedObject. The current item is held by
// reference, so it keeps being current when items move.
#include "core/collections/clsArrayList.h"
#include "core/taggedtext/infNamedObject.h"
#include "core/taggedtext/infPersistent.h"
#include "core/taggedtext/modBufferIOView.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsNamedList : public infPersistent, public infPersistentView {
public:
    using Item = clsArrayList::Item;

    clsNamedList();

    QString className() const override { return QStringLiteral("clsNamedList"); }

    // Drops every item and the current item; the base name stays.
    void clear();
    QString getBaseName() const { return m_baseName; }
    void setBaseName(const QString& name) { m_baseName = name; }

    // 0 when there is no current item or no item has its name.
    int32_t getCurrentItemIndex() const { return getItemPosition(m_current); }
    // Nothing changes for an index outside 1 to the number of items.
    void setCurrentItemIndex(int32_t index);
    Item getCurrentItem() const { return m_current; }
    // Taken as given, whether or not the item is in the list.
    void setCurrentItem(Item item) { m_current = std::move(item); }
    // Both wrap around and do nothing unless the list holds two items or more.
    void setCurrentItemToNext();
    void setCurrentItemToPrevious();
    bool isCurrentItemAtFront() const { return getCurrentItemIndex() == 1; }
    bool isCurrentItemAtBack() const { return getCurrentItemIndex() == getNumberOfItems(); }

    // An item without a name is named with the base name and the next free
    // number; the added item becomes current. False for no item or one that
    // has no name protocol. addItemAtPosition is true (and the item current)
    // even when the position below 1 keeps it out of the list.
    bool addToTop(Item item);
    bool addToBottom(Item item);
    bool addItemAtPosition(int32_t position, Item item);

    Item getItem(int32_t index) const { return m_items->getItem(index); }
    template <class T>
    std::shared_ptr<T> getItemAs(int32_t index) const
    {
        return m_items->getItemAs<T>(index);
    }
    int32_t getNumberOfItems() const { return m_items->getNumberOfItems(); }
    // The list's own items, by reference.
    const std::shared_ptr<clsArrayList>& getItems() const { return m_items; }
    // Removing the current item first makes the next one current.
    bool removeItem(int32_t index);
    int32_t getItemPosition(const Item& item) const;
    Item getFirstItem() const { return m_items->getFirstItem(); }
    Item getLastItem() const { return m_items->getLastItem(); }
    bool bringToTop(int32_t index) { return m_items->bringToTop(index); }
    bool sendToBottom(int32_t index) { return m_items->sendToBottom(index); }
    bool raisePosition(int32_t index) { return m_items->raisePosition(index); }
    bool lowerPosition(int32_t index) { return m_items->lowerPosition(index); }

    // The prefix followed by one more than the largest number that follows
    // the prefix (ignoring case) in an item's name: "Layer 1", "layer 4"
    // give "Layer 5". Reports a failure and gives "".
    QString getUniqueNameForPrefix(const QString& prefix) const;

    QString getSaveTag() const override { return QStringLiteral("NamedList"); }
    QString writeObject() const override;
    void appendObject(QString& out) const override;
    // Items come back by class name; a stored current index outside the
    // list keeps the current item as it was.
    bool readObject(const QString& buffer) override { return readObjectView(buffer); }
    bool readObjectView(QStringView buffer) override;
    // Deep copies of other's items and other's current position; the base
    // name is kept.
    bool assignObject(const infPersistent& other) override;

private:
    enum class Where { Top, Bottom, Before };
    bool addNamed(Item item, Where where, int32_t position);
    bool highestNumber(const QString& prefix, bool stopAtFailure, int64_t& highest) const;

    std::shared_ptr<clsArrayList> m_items;
    Item m_current;
    QString m_baseName = QStringLiteral("item");
};
