/*
 * Keeps an ordered collection of descriptors on top of an array list that is told to accept no
 * other class. Lookups by name or ID scan for a position first and then fetch the entry there,
 * with 0 standing for not found. Assigning, appending and filtering all pass through addItemDesc,
 * so they copy descriptors and skip duplicates in the same way. Positions shift when entries are
 * removed or moved, so they should not be kept across changes.
 */
#include "core/collections/clsItemDescList.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modString.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <exception>

namespace {

bool isItemDesc(const infKvqObject& item)
{
    return dynamic_cast<const clsItemDesc*>(&item) != nullptr;
}

// An exception such as a failed allocation may arrive with no runtime error set; a general one is
// raised then, so that the report has a number to show.
void report(const QString& procedure)
{
    if (!rt::hasError())
        rt::raise(rt::errOutOfMemory);
    modCLShare::reportError(QStringLiteral("clsItemDescList.") + procedure, rt::errNumber());
}

bool sameName(const QString& a, const QString& b)
{
    return modString::areStringsEqual(a, b, true);
}

// Takes off the space character only, where QString::trimmed would also remove tabs and line
// breaks.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ')
        ++first;
    while (last > first && text[last - 1] == u' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace

clsItemDescList::clsItemDescList()
{
    m_items.setItemCheck(isItemDesc);
}

bool clsItemDescList::assignObject(const infPersistent& other)
{
    const auto* list = dynamic_cast<const clsItemDescList*>(&other);
    if (!list)
        return false;
    // Without this exit clearList would empty the source before anything was copied from it.
    if (list == this)
        return true;
    clearList();
    appendItemDescs(list);
    return true;
}

// The same name with another ID is no duplicate: once "A" with ID 1 is stored, "a" with ID 1 is
// refused and "A" with ID 2 is accepted.
bool clsItemDescList::isDuplicate(const QString& name, int32_t id) const
{
    const ItemDescPtr first = getItemDescByName(name);
    return first && first->getID() == id;
}

bool clsItemDescList::addItem(const QString& name, const PersistentPtr& item, int32_t id)
{
    try {
        if (isDuplicate(name, id))
            return false;
        auto desc = std::make_shared<clsItemDesc>();
        desc->setName(name);
        desc->setItem(item);
        desc->setID(id);
        return m_items.add(desc);
    } catch (const std::exception&) {
        // The caller gets the same false as for a duplicate, and no pending error is left for
        // later code to trip over.
        rt::clearError();
        return false;
    }
}

bool clsItemDescList::addItemDesc(const clsItemDesc* desc)
{
    if (!desc)
        return false;
    try {
        if (isDuplicate(desc->getName(), desc->getID()))
            return false;
        auto copy = std::make_shared<clsItemDesc>();
        copy->assignObject(*desc);
        return m_items.add(copy);
    } catch (const std::exception&) {
        rt::clearError();
        return false;
    }
}

bool clsItemDescList::removeItemDescByName(const QString& name)
{
    const int32_t position = getItemDescPositionByName(name);
    // The test keeps the not-found position 0 from reaching the array list.
    return position > 0 && m_items.remove(position);
}

bool clsItemDescList::removeItemDescByID(int32_t id)
{
    const int32_t position = getItemDescPositionByID(id);
    return position > 0 && m_items.remove(position);
}

bool clsItemDescList::removeItemDescAtPosition(int32_t position)
{
    return m_items.remove(position);
}

ItemDescPtr clsItemDescList::getItemDescByName(const QString& name) const
{
    // An unknown name passes position 0 straight on, so this relies on the array list answering
    // null there; isDuplicate in turn relies on that null.
    return at(getItemDescPositionByName(name));
}

ItemDescPtr clsItemDescList::getItemDescByID(int32_t id) const
{
    return at(getItemDescPositionByID(id));
}

ItemDescPtr clsItemDescList::getItemDescAtPosition(int32_t position) const
{
    return at(position);
}

int32_t clsItemDescList::getItemDescPositionByName(const QString& name) const
{
    try {
        const int32_t n = getNumberOfItemDescs();
        for (int32_t i = 1; i <= n; ++i) {
            const ItemDescPtr desc = at(i);
            if (desc && sameName(desc->getName(), name))
                return i;
        }
    } catch (const std::exception&) {
        report(QStringLiteral("getItemDescPositionByName"));
    }
    return 0;
}

// Descriptors with different names may share an ID; the first one in list order is found.
int32_t clsItemDescList::getItemDescPositionByID(int32_t id) const
{
    const int32_t n = getNumberOfItemDescs();
    for (int32_t i = 1; i <= n; ++i) {
        const ItemDescPtr desc = at(i);
        if (desc && desc->getID() == id)
            return i;
    }
    return 0;
}

rt::clsCollection<QString> clsItemDescList::getItemNames() const
{
    rt::clsCollection<QString> names;
    try {
        const int32_t n = getNumberOfItemDescs();
        for (int32_t i = 1; i <= n; ++i) {
            if (const ItemDescPtr desc = at(i))
                names.add(desc->getName());
        }
    } catch (const std::exception&) {
        rt::clearError();
    }
    return names;
}

// Serves both public filters, which differ only in the getter passed as a member pointer;
// procedure is the name shown in the error report. The result holds copies, so changing it leaves
// this list alone. An exception is reported and gives a null pointer, whereas no match gives an
// empty list.
ItemDescListPtr clsItemDescList::copiesWhere(bool (clsItemDesc::*flag)() const, const QString& procedure) const
{
    try {
        auto list = std::make_shared<clsItemDescList>();
        const int32_t n = getNumberOfItemDescs();
        for (int32_t i = 1; i <= n; ++i) {
            const ItemDescPtr desc = at(i);
            if (desc && ((*desc).*flag)())
                list->addItemDesc(desc.get());
        }
        return list;
    } catch (const std::exception&) {
        report(procedure);
        return nullptr;
    }
}

ItemDescListPtr clsItemDescList::getVisibleItemDescList() const
{
    return copiesWhere(&clsItemDesc::getVisible, QStringLiteral("getVisibleItemDescList"));
}

ItemDescListPtr clsItemDescList::getAccessibleItemDescList() const
{
    return copiesWhere(&clsItemDesc::getAccessible, QStringLiteral("getAccessibleItemDescList"));
}

void clsItemDescList::setListAccessibility(bool accessible)
{
    const int32_t n = getNumberOfItemDescs();
    for (int32_t i = 1; i <= n; ++i) {
        if (const ItemDescPtr desc = at(i))
            desc->setAccessible(accessible);
    }
}

int32_t clsItemDescList::getListAccessibility() const
{
    const int32_t n = getNumberOfItemDescs();
    const ItemDescPtr first = at(1);
    if (!first)
        return 0;
    // The first descriptor sets the flag the others are compared with: true, true, false ends with
    // 2 at the third, while true, true runs through and gives 1.
    const bool flag = first->getAccessible();
    for (int32_t i = 2; i <= n; ++i) {
        const ItemDescPtr desc = at(i);
        if (desc && desc->getAccessible() != flag)
            return 2;
    }
    return flag ? 1 : 0;
}

// The result does not tell whether anything was added: descriptors refused as duplicates are
// passed over and the answer is still true.
bool clsItemDescList::appendItemDescs(const clsItemDescList* other)
{
    if (!other)
        return false;
    try {
        // Counted first, so appending a list to itself copies each once.
        const int32_t n = other->getNumberOfItemDescs();
        for (int32_t i = 1; i <= n; ++i) {
            if (const ItemDescPtr desc = other->at(i))
                addItemDesc(desc.get());
        }
        return true;
    } catch (const std::exception&) {
        report(QStringLiteral("appendItemDescs"));
        return false;
    }
}

QString clsItemDescList::getUniqueName(const QString& baseName, bool bareNameFirst) const
{
    const QString base = baseName.isEmpty() ? QStringLiteral("Field") : baseName;
    const QString lowered = base.toLower();
    // Starting at -1 lets a bare match, which counts as 0, be told from no match at all. With base
    // "Field" and the names "Field" and "field 7", highest goes to 0 and then 7, giving "Field8".
    // With no matching name it stays -1 and "Field" itself is returned, or starts at 0 and gives
    // "Field1" when bareNameFirst is false.
    double highest = bareNameFirst ? -1 : 0;
    const int32_t n = getNumberOfItemDescs();
    for (int32_t i = 1; i <= n; ++i) {
        const ItemDescPtr desc = at(i);
        if (!desc)
            continue;
        const QString& name = desc->getName();
        if (name.left(base.size()).toLower() != lowered)
            continue;
        // Blanks around the rest are dropped first, so "Field 7" and "Field7" count alike.
        const double number = rt::roundHalfEven(rt::val(trimBlanks(name.mid(base.size()))));
        if (number > highest)
            highest = number;
    }
    if (highest == -1)
        return base;
    // The fixed format with no decimals keeps large numbers out of exponent notation; the default
    // format would turn 1000000 into "1e+06".
    return base + QString::number(highest + 1, 'f', 0);
}

bool clsItemDescList::readObject(const QString& buffer)
{
    const bool whole = m_items.readObject(modBufferIO::getElementWithTags(buffer, m_items.getSaveTag()).toString());
    // Runs backwards because removing entry 3 moves entry 4 into its place, where a forward loop
    // would step over it.
    for (int32_t i = m_items.getNumberOfItems(); i >= 1; --i) {
        if (!m_items.getItem(i))
            m_items.remove(i);
    }
    return whole;
}

QString clsItemDescList::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_items.writeObject());
}
