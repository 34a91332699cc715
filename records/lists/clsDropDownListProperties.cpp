/*
 * Keeps the entries in the order they were added and stores them with three flags as tagged text.
 * The flags are only carried here: adding does not consult them, and the order changes only when
 * sortList is called. Typed and stored texts both enter through addListEntry, which keeps entries
 * trimmed and unique.
 */
#include "records/lists/clsDropDownListProperties.h"

#include "core/taggedtext/modBufferIO.h"

#include <algorithm>

namespace {

// Strips the space character alone; tabs stay. For "  Red " start stops at 2 and end at 5, giving
// "Red"; a text of blanks gives an empty one.
QString trimBlanks(const QString& text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start);
}

} // namespace

bool clsDropDownListProperties::addListEntry(const QString& text)
{
    const QString entry = trimBlanks(text);
    // Tested after trimming, so " Red" counts as present once "Red" is.
    if (entry.isEmpty() || doesListEntryExist(entry))
        return false;
    m_entries.append(entry);
    return true;
}

void clsDropDownListProperties::removeListEntry(int32_t position)
{
    if (position >= 1 && position <= getNumberOfListEntries())
        m_entries.removeAt(position - 1);
}

QString clsDropDownListProperties::getListEntry(int32_t position) const
{
    return position >= 1 && position <= getNumberOfListEntries() ? m_entries.at(position - 1) : QString();
}

void clsDropDownListProperties::sortList()
{
    // Ordinal comparison of character codes; stable_sort keeps equal texts
    // in their order as the merge sort of the stored lists did.
    std::stable_sort(m_entries.begin(), m_entries.end(),
                     [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseSensitive) < 0; });
}

bool clsDropDownListProperties::isSameAs(const clsDropDownListProperties* other) const
{
    // Order counts: the same entries sorted differently compare as unequal.
    return other && other->m_entries == m_entries && other->m_sort == m_sort && other->m_allow == m_allow
        && other->m_add == m_add;
}

QString clsDropDownListProperties::writeObject() const
{
    // The count goes in with the entries so that readObject can check them against it.
    QString inner = modBufferIO::writeBoolean(u"SortListAlphabetically", m_sort)
        + modBufferIO::writeBoolean(u"AllowNonListEntries", m_allow)
        + modBufferIO::writeBoolean(u"AddNonListEntries", m_add)
        + modBufferIO::writeValue(u"NumberOfListEntries", getNumberOfListEntries());
    for (const QString& e : m_entries)
        inner += modBufferIO::writeText(u"ListEntry", e);
    return modBufferIO::writeElement(getSaveTag(), inner);
}

bool clsDropDownListProperties::readObject(const QString& buffer)
{
    m_sort = modBufferIO::readBoolean(buffer, u"SortListAlphabetically", false);
    m_allow = modBufferIO::readBoolean(buffer, u"AllowNonListEntries", false);
    m_add = modBufferIO::readBoolean(buffer, u"AddNonListEntries", false);
    const auto count = int32_t(modBufferIO::readValue(buffer, u"NumberOfListEntries", 0));
    const auto entries = modBufferIO::ReadSectionsBetween(buffer, u"ListEntry");
    // With a count of 3 and two sections found, no entry is added, yet the flags just read stay
    // and the result is still true.
    if (entries.count() != count)
        return true;
    // Blank or repeated texts are dropped here, so fewer entries than the count may result.
    for (const QString& e : entries)
        addListEntry(modBufferIO::unescapeText(e));
    return true;
}

bool clsDropDownListProperties::assignObject(const infPersistent& other)
{
    // An object of another type leaves this one untouched.
    const auto* o = dynamic_cast<const clsDropDownListProperties*>(&other);
    if (!o)
        return false;
    m_entries = o->m_entries;
    m_sort = o->m_sort;
    m_allow = o->m_allow;
    m_add = o->m_add;
    return true;
}
