#pragma once
// The drop-down value lists of one owner (a record view, a document), in
// the order they were added or read. Names are compared without regard to
// case; a second list of an existing name is refused with a message.
#include "core/collections/clsArrayList.h"
#include "records/lists/clsDropDownListDesc.h"

class clsDropDownLists : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsDropDownLists"); }
    QString getSaveTag() const override { return QStringLiteral("DropDownLists"); }
    QString writeObject() const override;
    // An empty text leaves the lists; otherwise they are replaced by the
    // stored ones.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Takes the descriptor itself (not a copy).
    bool addDropDownListDesc(std::shared_ptr<clsDropDownListDesc> desc);
    void renameList(const QString& oldName, const QString& newName);
    bool removeDropDownList(const QString& name);
    std::shared_ptr<clsDropDownListDesc> getDropDownListDesc(const QString& name) const;
    bool removeDropDownListDescAtIndex(int32_t position);
    std::shared_ptr<clsDropDownListDesc> getDropDownListDescAtIndex(int32_t position) const;
    int32_t getNumberOfDropDownListDescs() const { return m_lists.getNumberOfItems(); }
    void clearDropDownListDescs() { m_lists.clear(); }
    // Deep copies of the other's lists; a name already present is told and
    // left out.
    bool appendDropDownListDescs(const clsDropDownLists* other);
    bool doesDropDownListDescExist(const QString& name) const { return getDropDownListDesc(name) != nullptr; }
    bool isSameAs(const clsDropDownLists* other) const;
    // The lists' names, in order.
    QStringList getNames() const;

    // The class the stored lists' items are made of, for the object
    // factory.
    static void registerClasses();

private:
    int32_t indexOf(const QString& name) const;

    clsArrayList m_lists;
};
