/*
 * Keeps selections as 0-based positions into the entries, in the order they were made, so the last
 * one is the current entry.
 */
#include "core/collections/clsBoxList.h"

void clsBoxList::append(const clsBoxList& other)
{
    // Taken before the entries grow: with 3 entries here, other's selected index 0 becomes 3.
    const int32_t offset = count();
    m_entries.append(other.m_entries);
    for (const int32_t index : other.m_selected)
        m_selected.append(offset + index);
}

void clsBoxList::selectIndex(int32_t index)
{
    if (index < 0 || index >= count())
        return;
    // Selecting an index again moves it to the end, making it current without a duplicate.
    m_selected.removeAll(index);
    m_selected.append(index);
}

QString clsBoxList::currentText() const
{
    const int32_t index = currentIndex();
    return index < 0 ? QString() : m_entries.at(index).text;
}

void clsBoxList::fillWith(const QStringList& texts)
{
    clear();
    for (const QString& text : texts)
        addItem(text);
    selectIndex(0);
}

void clsBoxList::selectFirstWhenNone()
{
    if (!isAnySelected())
        selectIndex(0);
}

QStringList clsBoxList::texts() const
{
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry& e : m_entries)
        out << e.text;
    return out;
}
