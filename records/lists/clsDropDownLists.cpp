/*
 * Keeps named drop-down lists in one ordered array counted from 1 and finds them by name without
 * regard to case. Lookup, renaming, removal by name and the clash check in adding rest on one
 * linear search, whose result 0 means not found. Copying from another collection makes new
 * descriptors and sends them through the same adding step, so a name already held is refused there
 * too. Writing wraps the array's own text in a tagged element, and reading unwraps it and hands
 * the inner text to the array.
 */
#include "records/lists/clsDropDownLists.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "texts/modMessages.h"

void clsDropDownLists::registerClasses()
{
    modClasses::registerClass<clsDropDownListDesc>(QStringLiteral("clsDropDownListDesc"));
}

// Positions start at 1, which leaves 0 free for no match: with lists A, B and C, a search for b
// gives 2. An empty name finds nothing.
int32_t clsDropDownLists::indexOf(const QString& name) const
{
    if (name.isEmpty())
        return 0;
    for (int32_t i = 1; i <= m_lists.getNumberOfItems(); ++i) {
        const auto d = m_lists.getItemAs<clsDropDownListDesc>(i);
        if (d && d->getDropDownListName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return 0;
}

std::shared_ptr<clsDropDownListDesc> clsDropDownLists::getDropDownListDesc(const QString& name) const
{
    const int32_t i = indexOf(name);
    return i > 0 ? m_lists.getItemAs<clsDropDownListDesc>(i) : nullptr;
}

std::shared_ptr<clsDropDownListDesc> clsDropDownLists::getDropDownListDescAtIndex(int32_t position) const
{
    return m_lists.getItemAs<clsDropDownListDesc>(position);
}

bool clsDropDownLists::addDropDownListDesc(std::shared_ptr<clsDropDownListDesc> desc)
{
    if (!desc)
        return false;
    if (doesDropDownListDescExist(desc->getDropDownListName())) {
        modMessages::showDropDownListExistsMessage(desc->getDropDownListName());
        return false;
    }
    return m_lists.add(std::move(desc));
}

void clsDropDownLists::renameList(const QString& oldName, const QString& newName)
{
    // Changing only the case of a list's own name is no clash.
    const int32_t clash = indexOf(newName);
    // Renaming Colors to COLORS finds the same position for both names and goes through; a name
    // held at another position is refused.
    if (clash > 0 && clash != indexOf(oldName)) {
        modMessages::showDropDownListExistsMessage(newName);
        return;
    }
    if (const auto d = getDropDownListDesc(oldName))
        d->setDropDownListName(newName);
}

// A name that is not there counts as success, while removal by position gives false for a position
// out of range.
bool clsDropDownLists::removeDropDownList(const QString& name)
{
    const int32_t i = indexOf(name);
    return i == 0 || m_lists.remove(i);
}

bool clsDropDownLists::removeDropDownListDescAtIndex(int32_t position)
{
    return position >= 1 && position <= m_lists.getNumberOfItems() && m_lists.remove(position);
}

bool clsDropDownLists::appendDropDownListDescs(const clsDropDownLists* other)
{
    if (!other)
        return true;
    // The other's count is taken first, so appending a collection to itself
    // ends.
    const int32_t count = other->getNumberOfDropDownListDescs();
    for (int32_t i = 1; i <= count; ++i) {
        const auto source = other->getDropDownListDescAtIndex(i);
        if (!source)
            continue;
        // addDropDownListDesc keeps the pointer it is given, so without a new descriptor both
        // collections would share one and an edit in either would show in the other.
        auto copy = std::make_shared<clsDropDownListDesc>();
        copy->assignObject(*source);
        addDropDownListDesc(copy);
    }
    return true;
}

bool clsDropDownLists::isSameAs(const clsDropDownLists* other) const
{
    if (!other || other->getNumberOfDropDownListDescs() != getNumberOfDropDownListDescs())
        return false;
    // Order counts: the same lists at other positions compare as different.
    for (int32_t i = 1; i <= getNumberOfDropDownListDescs(); ++i) {
        const auto a = getDropDownListDescAtIndex(i);
        if (!a || !a->isSameAs(other->getDropDownListDescAtIndex(i).get()))
            return false;
    }
    return true;
}

QStringList clsDropDownLists::getNames() const
{
    QStringList names;
    for (int32_t i = 1; i <= getNumberOfDropDownListDescs(); ++i)
        if (const auto d = getDropDownListDescAtIndex(i))
            names << d->getDropDownListName();
    return names;
}

QString clsDropDownLists::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_lists.writeObject());
}

bool clsDropDownLists::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return true;
    const QVariant inner = modBufferIO::readElement(buffer, u"ArrayList");
    // Ends the read before m_lists is touched, so the present lists stay.
    if (!inner.isValid())
        return false;
    // The stored items are made by the object factory: the class it needs
    // is known wherever lists are read.
    if (!modClasses::isClassKnown(QStringLiteral("clsDropDownListDesc")))
        registerClasses();
    m_lists.setItemCheck([](const infKvqObject& o) { return dynamic_cast<const clsDropDownListDesc*>(&o) != nullptr; });
    return m_lists.readObject(inner.toString());
}

bool clsDropDownLists::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsDropDownLists*>(&other);
    if (!o)
        return false;
    // Cleared after the type check, so an object of another class leaves the lists as they were.
    m_lists.clear();
    return appendDropDownListDescs(o);
}
