#pragma once
// An ordered list of item descriptors (positions from 1) with lookups by
// name (without regard to case), identifier and position. The list owns its
// descriptors: adding stores copies; lookups return the stored descriptors.
//
// No two descriptors share both name and ID; the adding operations check
// only the first descriptor of the name.
#include "core/collections/clsArrayList.h"
#include "core/collections/clsItemDesc.h"
#include "core/taggedtext/infPersistent.h"
#include "platform/runtime/clsCollection.h"

#include <cstdint>
#include <memory>

class clsItemDescList;
using ItemDescListPtr = std::shared_ptr<clsItemDescList>;

class clsItemDescList : public infPersistent {
public:
    clsItemDescList();

    QString className() const override { return QStringLiteral("clsItemDescList"); }
    QString getSaveTag() const override { return QStringLiteral("ItemDescList"); }

    // Clears the list, then appends copies of the other's descriptors.
    bool assignObject(const infPersistent& other) override;
    // Adds a descriptor with the name, a copy of the item (may be nullptr)
    // and the ID, all flags false; false for a duplicate or a failure.
    bool addItem(const QString& name, const PersistentPtr& item, int32_t id);
    // Adds a copy of the descriptor; false for nothing or a duplicate.
    bool addItemDesc(const clsItemDesc* desc);
    bool removeItemDescByName(const QString& name);
    bool removeItemDescByID(int32_t id);
    bool removeItemDescAtPosition(int32_t position);
    ItemDescPtr getItemDescByName(const QString& name) const;
    ItemDescPtr getItemDescByID(int32_t id) const;
    ItemDescPtr getItemDescAtPosition(int32_t position) const;
    // 1-based; 0 when there is none.
    int32_t getItemDescPositionByName(const QString& name) const;
    int32_t getItemDescPositionByID(int32_t id) const;
    int32_t getNumberOfItemDescs() const { return m_items.getNumberOfItems(); }
    rt::clsCollection<QString> getItemNames() const;
    // New lists of copies of the descriptors with the flag set.
    ItemDescListPtr getVisibleItemDescList() const;
    ItemDescListPtr getAccessibleItemDescList() const;
    void setListAccessibility(bool accessible);
    // As a three-state check box: 0 none (or an empty list), 1 all, 2 mixed.
    int32_t getListAccessibility() const;
    void clearList() { m_items.clear(); }
    // Adds copies of the other's descriptors in order, skipping duplicates;
    // false for no other list.
    bool appendItemDescs(const clsItemDescList* other);
    bool doesItemDescExist(const QString& name) const { return getItemDescPositionByName(name) > 0; }
    // The base name ("Field" when empty) followed by one more than the
    // largest number after it in the names that begin with it (a bare match
    // counts as 0). With bareNameFirst and no such name: the base name alone.
    QString getUniqueName(const QString& baseName, bool bareNameFirst) const;
    bool raisePosition(int32_t position) { return m_items.raisePosition(position); }
    bool lowerPosition(int32_t position) { return m_items.lowerPosition(position); }

    // Reads the list's "ArrayList" element; only descriptors are accepted,
    // and entries that could not be read are left out.
    bool readObject(const QString& buffer) override;
    // <ItemDescList><ArrayList>...</ArrayList> CR LF </ItemDescList> CR LF
    QString writeObject() const override;

private:
    ItemDescPtr at(int32_t position) const { return m_items.getItemAs<clsItemDesc>(position); }
    bool isDuplicate(const QString& name, int32_t id) const;
    ItemDescListPtr copiesWhere(bool (clsItemDesc::*flag)() const, const QString& procedure) const;

    clsArrayList m_items;
};
