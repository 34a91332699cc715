#pragma once
// Describes one named item of a list editor: an identifier, a display name,
// three flags and the descriptor's own copy of the described object.
#include "core/taggedtext/infPersistent.h"

#include <cstdint>

class clsItemDesc : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsItemDesc"); }
    QString getSaveTag() const override { return QStringLiteral("ItemDesc"); }

    void setID(int32_t id) { m_id = id; }
    int32_t getID() const { return m_id; }
    void setName(const QString& name) { m_name = name; }
    const QString& getName() const { return m_name; }
    // The class name of the attached item; empty without one.
    QString getTypeName() const;
    // Attaches a copy of the item made by the object factory (the caller's
    // object is never stored). Nothing keeps the current item; a class the
    // factory cannot make leaves no item.
    void setItem(const PersistentPtr& item);
    // The attached object itself, so a caller may change it in place.
    const PersistentPtr& getItem() const { return m_item; }
    void setVisible(bool flag) { m_visible = flag; }
    bool getVisible() const { return m_visible; }
    void setAccessible(bool flag) { m_accessible = flag; }
    bool getAccessible() const { return m_accessible; }
    void setEditable(bool flag) { m_editable = flag; }
    bool getEditable() const { return m_editable; }

    // Copies ID, name, a copy of the item (an other without item keeps this
    // descriptor's item) and the flags; false for another class.
    bool assignObject(const infPersistent& other) override;
    // Missing keys read as ID 0, empty name, Visible and Accessible true,
    // Editable false. Without "TypeName" the current item stays; otherwise
    // the named class is made (only a persistent class is accepted) and
    // reads its own block from the buffer.
    bool readObject(const QString& buffer) override;
    // The descriptor's own items first, then "TypeName" and the item's block,
    // so first-match lookups never find keys of the item instead.
    QString writeObject() const override;

private:
    int32_t m_id = 0;
    QString m_name;
    PersistentPtr m_item;
    bool m_visible = false;
    bool m_accessible = false;
    bool m_editable = false;
};

using ItemDescPtr = std::shared_ptr<clsItemDesc>;
