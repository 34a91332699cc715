/*
 * Keeps named objects in an array list and remembers the current one by pointer instead of by
 * position. Its index is worked out on demand as the position of the first item with the same
 * name, so stepping, removing and saving all rest on names telling the items apart. The three
 * adding methods share one routine that names an unnamed object, places it and makes it current.
 * Saved text carries the index, which reading turns back into an item once the items are loaded.
 */
#include "core/collections/clsNamedList.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <exception>
#include <limits>
#include <optional>

namespace {

// The item's name; none for an empty entry or an item without names.
std::optional<QString> nameOf(const clsNamedList::Item& item)
{
    // A dynamic_cast of a null pointer gives null, so an empty entry leaves by the same exit as an
    // object without a name.
    const auto* named = dynamic_cast<const infNamedObject*>(item.get());
    if (!named)
        return std::nullopt;
    return named->getObjectName();
}

QStringView trimSpaces(QStringView text)
{
    while (!text.isEmpty() && text.front() == u' ')
        text = text.sliced(1);
    while (!text.isEmpty() && text.back() == u' ')
        text.chop(1);
    return text;
}

} // namespace

clsNamedList::clsNamedList() : m_items(std::make_shared<clsArrayList>())
{
    m_items->setItemCheck(
        [](const infKvqObject& item) { return dynamic_cast<const infNamedObject*>(&item) != nullptr; });
}

void clsNamedList::clear()
{
    m_items->clear();
    m_current = nullptr;
}

void clsNamedList::setCurrentItemIndex(int32_t index)
{
    if (index >= 1 && index <= getNumberOfItems())
        m_current = getItem(index);
}

void clsNamedList::setCurrentItemToNext()
{
    const int32_t n = getNumberOfItems();
    if (n <= 1)
        return;
    const int32_t position = getCurrentItemIndex();
    // In a list of three, 3 wraps to 1. When the current item is not found its position is 0, and
    // stepping on leads to the first item.
    setCurrentItemIndex(position == n ? 1 : position + 1);
}

void clsNamedList::setCurrentItemToPrevious()
{
    const int32_t n = getNumberOfItems();
    if (n <= 1)
        return;
    const int32_t position = getCurrentItemIndex();
    // With no current item found the position is 0, and setCurrentItemIndex ignores the resulting
    // -1, so nothing changes.
    setCurrentItemIndex(position == 1 ? n : position - 1);
}

bool clsNamedList::addToTop(Item item) { return addNamed(std::move(item), Where::Top, 1); }

bool clsNamedList::addToBottom(Item item) { return addNamed(std::move(item), Where::Bottom, 0); }

bool clsNamedList::addItemAtPosition(int32_t position, Item item)
{
    return addNamed(std::move(item), Where::Before, position);
}

// Only Where::Before uses position; the 1 and 0 passed for top and bottom have no effect.
bool clsNamedList::addNamed(Item item, Where where, int32_t position)
{
    try {
        auto* named = dynamic_cast<infNamedObject*>(item.get());
        if (!named)
            return false;
        // The object itself is renamed, so other holders of it see the new name. With the base
        // name "item" and the names "item1" and "item4" in the list, it becomes "item5".
        if (named->getObjectName().isEmpty()) {
            int64_t highest = 0;
            highestNumber(m_baseName, false, highest);
            named->setObjectName(m_baseName + QString::number(highest + 1));
        }
        if (where == Where::Top)
            m_items->addToTop(item);
        else if (where == Where::Bottom)
            m_items->add(item);
        else
            m_items->addBefore(position, item);
        m_current = std::move(item);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsNamedList::removeItem(int32_t index)
{
    if (index < 1 || index > getNumberOfItems())
        return false;
    const std::optional<QString> removed = nameOf(getItem(index));
    const std::optional<QString> current = nameOf(m_current);
    // Stepping on must come before the removal, while the current item's position can still be
    // found. Removing the current item 3 of 3 makes item 1 current.
    if (removed && current && *removed == *current)
        setCurrentItemToNext();
    return m_items->remove(index);
}

int32_t clsNamedList::getItemPosition(const Item& item) const
{
    const std::optional<QString> name = nameOf(item);
    if (!name)
        return 0;
    const int32_t n = getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        // Empty entries (a class that could not be read) are passed over.
        const std::optional<QString> other = nameOf(getItem(i));
        if (other && *other == *name)
            return i;
    }
    return 0;
}

// Finds the largest number behind the prefix, or 0 if there is none. With stopAtFailure, an empty
// entry or a number outside the int32 range raises an error and gives false; without it, such
// entries are passed over.
bool clsNamedList::highestNumber(const QString& prefix, bool stopAtFailure, int64_t& highest) const
{
    highest = 0;
    const QString lowerPrefix = prefix.toLower();
    const int32_t n = getNumberOfItems();
    for (int32_t i = 1; i <= n; ++i) {
        const std::optional<QString> name = nameOf(getItem(i));
        if (!name) {
            if (!stopAtFailure)
                continue;
            rt::raise(rt::errObjectNotSet);
            return false;
        }
        if (name->left(prefix.size()).toLower() != lowerPrefix)
            continue;
        // sliced must not start beyond the end of the text, hence the cap at the name's own
        // length.
        const double number = rt::roundHalfEven(rt::val(trimSpaces(QStringView(*name).sliced(
            std::min(prefix.size(), name->size()))).toString()));
        // Negating the range test also turns away a NaN, which fails both comparisons. The limit
        // keeps the cast below valid, and the callers' highest + 1 fits in 64 bits even for
        // 2147483647.
        if (!(number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())) {
            if (!stopAtFailure)
                continue;
            rt::raise(rt::errOverflow);
            return false;
        }
        if (number > static_cast<double>(highest))
            highest = static_cast<int64_t>(number);
    }
    return true;
}

QString clsNamedList::getUniqueNameForPrefix(const QString& prefix) const
{
    try {
        int64_t highest = 0;
        if (highestNumber(prefix, true, highest))
            return prefix + QString::number(highest + 1);
    } catch (const std::exception&) {
        // highestNumber has raised its own error when it returns false, but an exception may come
        // without one.
        if (!rt::hasError())
            rt::raise(rt::errOutOfMemory);
    }
    modCLShare::reportError(QStringLiteral("NamedList.getUniqueNameForPrefix"), rt::errNumber());
    return QString();
}

QString clsNamedList::writeObject() const
{
    QString out;
    appendObject(out);
    return out;
}

void clsNamedList::appendObject(QString& out) const
{
    modBufferIO::appendOpenTag(out, getSaveTag());
    modBufferIO::appendValue(out, u"CurrentItemIndex", getCurrentItemIndex());
    modBufferIO::appendText(out, u"BaseName", m_baseName);
    m_items->appendObject(out);
    out.append(u"\r\n");
    modBufferIO::appendCloseTag(out, getSaveTag());
}

bool clsNamedList::readObjectView(QStringView buffer)
{
    try {
        // The items are read first, since the stored index is checked against their number and
        // looked up among them.
        const bool itemsRead = m_items->readObjectView(buffer);
        const double index = rt::roundHalfEven(modBufferIO::readValue(buffer, u"CurrentItemIndex"));
        // The range is tested while the index is still a double, so no value too large for int32
        // is ever cast. An index of 0, written when nothing was current, fails the test.
        if (index >= 1 && index <= getNumberOfItems())
            setCurrentItemIndex(static_cast<int32_t>(index));
        setBaseName(modBufferIO::readText(buffer, u"BaseName"));
        return itemsRead;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsNamedList::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsNamedList*>(&other);
    if (!source)
        return false;
    if (source == this)
        return true;
    const bool copied = m_items->assignObject(*source->m_items);
    // The position is carried over and not the pointer, because the source's current item belongs
    // to the source; the entry at the same index here is its copy.
    setCurrentItemIndex(source->getCurrentItemIndex());
    return copied;
}
