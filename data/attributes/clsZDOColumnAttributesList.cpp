/*
 * Holds a record view's column entries in m_list and matches them with the columns of a table or a
 * fetched result. The adds by name go through insertCopy, which turns down a name already present
 * and stores a copy. Lookups go through entries() or getColumnAttriubtesAtIndex and share the
 * stored entry, so a setter called on a result changes the list. synchronize brings the entries in
 * line with a column list, and OrderAttributesList rearranges them. getOrderedColumnList and
 * getVisibleColumnList work the other way and apply the entries to a given column list.
 */
#include "data/attributes/clsZDOColumnAttributesList.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/select/modZDOSQL.h"
#include "texts/modCLShare.h"

#include <algorithm>

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

bool isQualified(const QString& name) { return name.contains(QLatin1Char('.')); }

// The column a record stands for. A custom join's command lists its columns
// qualified by their tables (Cardholders.Last Name) while the fetched result
// names them bare (Last Name); the record view keeps the bare name, so a
// bare record matches a qualified column of that name, and a record stored
// under its qualified name matches the bare column.
const clsZDOXColumn* findSameColumn(const clsZDOXColumnList& columns, const QString& name)
{
    // The list's own lookup wins; the search below runs just when it finds nothing.
    if (const clsZDOXColumn* c = columns.getColumn(name))
        return c;
    const bool qualified = isQualified(name);
    const QString last = modZDOSQL::getUnqualifiedName(name);
    for (int32_t i = 1; i <= columns.getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns.getColumnAtIndex(i);
        // Only pairs with one qualified and one bare name are compared, so People.Name never
        // stands for Cards.Name. When two qualified columns share the bare name, the first in the
        // list is taken.
        if (!c || isQualified(c->getColumnName()) == qualified)
            continue;
        if (qualified ? sameName(c->getColumnName(), last) : sameName(modZDOSQL::getUnqualifiedName(c->getColumnName()), name))
            return c;
    }
    return nullptr;
}

} // namespace

QString clsZDOColumnAttributesList::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeElement(u"AttributesList", m_list.writeObject()));
}

bool clsZDOColumnAttributesList::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // Both early returns come before the clear, so a text without an AttributesList element leaves
    // the present entries in place. From the clear on the old entries are gone, even if the read
    // then reports failure.
    const QVariant inner = modBufferIO::readElement(buffer, u"AttributesList");
    if (!inner.isValid())
        return false;
    m_list.clear();
    const bool ok = m_list.readObject(inner.toString());
    // Only column attributes may stay; anything else read from a damaged
    // file is dropped rather than handed out as an entry.
    for (int32_t i = m_list.getNumberOfItems(); i >= 1; --i)
        if (!m_list.getItemAs<clsZDOColumnAttributes>(i))
            m_list.remove(i);
    // Dropping foreign items does not turn the result false. The loop above runs from the end
    // because a removal shifts the items behind it.
    return ok;
}

bool clsZDOColumnAttributesList::assignObject(const infPersistent& other)
{
    // An object of another class is refused before anything is cleared, so the list keeps its
    // entries.
    const auto* o = dynamic_cast<const clsZDOColumnAttributesList*>(&other);
    if (!o)
        return false;
    if (o == this)
        return true;
    const std::vector<Entry> source = o->entries();
    m_list.clear();
    // add stores copies, so the two lists share no entry afterwards and an edit in one does not
    // show in the other.
    for (const Entry& e : source)
        add(e.get());
    return true;
}

// A snapshot of pointers, not of values: the list may be changed while a caller walks the result,
// yet a setter called on an element reaches the stored entry. An item that is not column
// attributes comes out as null, which is why callers test each element.
std::vector<clsZDOColumnAttributesList::Entry> clsZDOColumnAttributesList::entries() const
{
    std::vector<Entry> out;
    for (int32_t i = 1; i <= m_list.getNumberOfItems(); ++i)
        out.push_back(m_list.getItemAs<clsZDOColumnAttributes>(i));
    return out;
}

// Replaces the whole content without looking for duplicate names, so the caller must pass a set
// that already has none.
void clsZDOColumnAttributesList::takeEntries(const std::vector<Entry>& ordered)
{
    m_list.clear();
    for (const Entry& e : ordered)
        m_list.add(e);
}

// The common gate of add, addAfter, addBefore and addToTop; put decides just the place. Nothing is
// stored for a null pointer or a name already present. A qualified name counts as present when its
// bare part is stored: with an entry Last Name, Cardholders.Last Name is refused.
bool clsZDOColumnAttributesList::insertCopy(const clsZDOColumnAttributes* attributes, const std::function<bool(Entry)>& put)
{
    if (!attributes || doesColumnExistInColumnAttributesList(attributes->getColumnName()))
        return false;
    return put(std::make_shared<clsZDOColumnAttributes>(*attributes));
}

bool clsZDOColumnAttributesList::add(const clsZDOColumnAttributes* attributes)
{
    return insertCopy(attributes, [this](Entry e) { return m_list.add(std::move(e)); });
}

bool clsZDOColumnAttributesList::addAfter(int32_t index, const clsZDOColumnAttributes* attributes)
{
    // In an empty list no index could be valid, so the check is left out and the first entry can
    // be added with any index the array list accepts.
    if (getNumberOfItems() > 0 && (index < 1 || index > getNumberOfItems()))
        return false;
    return insertCopy(attributes, [this, index](Entry e) { return m_list.addAfter(index, std::move(e)); });
}

bool clsZDOColumnAttributesList::addBefore(int32_t index, const clsZDOColumnAttributes* attributes)
{
    // Only the lower bound is checked here; an index past the end is handed on to the array list.
    if (getNumberOfItems() > 0 && index < 1)
        return false;
    return insertCopy(attributes, [this, index](Entry e) { return m_list.addBefore(index, std::move(e)); });
}

std::optional<bool> clsZDOColumnAttributesList::addToTop(const clsZDOColumnAttributes* attributes)
{
    if (insertCopy(attributes, [this](Entry e) { return m_list.addToTop(std::move(e)); }))
        return true;
    return std::nullopt;
}

clsZDOColumnAttributesList::Entry clsZDOColumnAttributesList::pop()
{
    // The pointer is taken before the removal, so the entry outlives its place in the list. An
    // empty list yields null.
    Entry first = getFirstColumnAttributes();
    if (first)
        m_list.remove(1);
    return first;
}

bool clsZDOColumnAttributesList::appendAttributesList(const clsZDOColumnAttributesList* other)
{
    if (!other)
        return false;
    // Entries whose names are already present are passed over, and the result is still true.
    // Walking a snapshot lets a list be appended to itself without running on.
    for (const Entry& e : other->entries())
        add(e.get());
    return true;
}

clsZDOColumnAttributesList::Entry clsZDOColumnAttributesList::getColumnAttriubtesAtIndex(int32_t index) const
{
    if (index < 1 || index > getNumberOfItems())
        return nullptr;
    return m_list.getItemAs<clsZDOColumnAttributes>(index);
}

clsZDOColumnAttributesList::Entry clsZDOColumnAttributesList::getColumnAttributes(const QString& columnName) const
{
    const std::vector<Entry> all = entries();
    auto find = [&all](const QString& name) -> Entry {
        for (const Entry& e : all) {
            if (!e)
                return nullptr;
            if (sameName(e->getColumnName(), name))
                return e;
        }
        return nullptr;
    };
    // The full name is tried against all entries first, so an exact match wins over a bare one
    // further up.
    if (Entry e = find(columnName))
        return e;
    // Cardholders.Last Name falls back to an entry Last Name. The reverse does not hold: asking
    // for Last Name does not find an entry Cardholders.Last Name. Without a dot the section is the
    // whole name, and a second search would be pointless.
    const QString last = columnName.section(QLatin1Char('.'), -1);
    return last == columnName ? nullptr : find(last);
}

int32_t clsZDOColumnAttributesList::getColumnAttributePosition(const QString& columnName) const
{
    for (int32_t i = 1; i <= getNumberOfItems(); ++i) {
        const Entry e = getColumnAttriubtesAtIndex(i);
        if (e && sameName(e->getColumnName(), columnName))
            return i;
    }
    // Positions start at 1, so 0 fails the range checks of getColumnAttriubtesAtIndex and
    // repositionColumn, and callers can pass it on untested.
    return 0;
}

bool clsZDOColumnAttributesList::remove(int32_t index) { return m_list.remove(index); }
bool clsZDOColumnAttributesList::bringToTop(int32_t index) { return m_list.bringToTop(index); }
bool clsZDOColumnAttributesList::raisePosition(int32_t index) { return m_list.raisePosition(index); }
bool clsZDOColumnAttributesList::sendToBottom(int32_t index) { return m_list.sendToBottom(index); }
bool clsZDOColumnAttributesList::lowerPosition(int32_t index) { return m_list.lowerPosition(index); }

bool clsZDOColumnAttributesList::repositionColumn(int32_t index, int32_t newPosition)
{
    const int32_t n = getNumberOfItems();
    if (index < 1 || index > n || newPosition < 1 || newPosition > n)
        return false;
    // Moving an entry to its own place counts as success and leaves the array list alone.
    return index == newPosition || m_list.movePosition(index, newPosition);
}

bool clsZDOColumnAttributesList::swapColumnPositions(const QString& name1, const QString& name2)
{
    if (getNumberOfItems() == 0)
        return false;
    const int32_t a = getColumnAttributePosition(name1);
    const int32_t b = getColumnAttributePosition(name2);
    // An absent name gives position 0 and is refused here, before anything has moved.
    if (!repositionColumn(b, a))
        return false;
    // The first move shifts the entry of name1 by one place, towards the gap the other left. In A
    // B C D, swapping B and D gives a = 2 and b = 4: D moves to 2 (A D B C), B now stands at 3 and
    // moves to 4 (A D C B).
    return repositionColumn(a < b ? a + 1 : a - 1, b);
}

bool clsZDOColumnAttributesList::repositionColumnBounds(const QString& columnName, int32_t left, int32_t top,
                                                        int32_t width, int32_t height)
{
    if (const Entry e = getColumnAttriubtesAtIndex(getColumnAttributePosition(columnName)))
        e->setColumnDimensions(left, top, width, height);
    return false;
}

bool clsZDOColumnAttributesList::OrderAttributesList(int32_t style, const clsZDOXColumnList* columns)
{
    std::vector<Entry> current = entries();
    // The sorts and the copying below dereference each entry, so one null refuses the whole call.
    if (std::any_of(current.begin(), current.end(), [](const Entry& e) { return !e; }))
        return false;
    if (style == 1) {
        if (!columns || columns->getNumberOfColumns() != getNumberOfItems())
            return false;
        std::vector<Entry> ordered;
        for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
            // A qualified column may find its entry by the bare name. Two columns that lead to the
            // same entry place it once, which leaves the result short and is caught by the count
            // below.
            const Entry e = getColumnAttributes(columns->getColumnAtIndex(i)->getColumnName());
            if (e && std::find(ordered.begin(), ordered.end(), e) == ordered.end())
                ordered.push_back(e);
        }
        // Each entry must have found a place; otherwise taking over the result would lose some.
        if (int32_t(ordered.size()) != getNumberOfItems())
            return false;
        current = ordered;
    } else if (style == 2 || style == 3) {
        // With A at (10,0), B at (0,20) and C at (0,0), style 2 sorts by x to B C A and then by y
        // to C A B. Style 3 sorts by y to A C B and then by x to C B A. Entries share a row or
        // column just when their coordinates are exactly equal.
        auto byX = [](const Entry& a, const Entry& b) { return a->getColumnBounds().getX() < b->getColumnBounds().getX(); };
        auto byY = [](const Entry& a, const Entry& b) { return a->getColumnBounds().getY() < b->getColumnBounds().getY(); };
        // Stable sorts: the last decides the main order, the first the order
        // among equal keys.
        std::stable_sort(current.begin(), current.end(), style == 2 ? byX : byY);
        std::stable_sort(current.begin(), current.end(), style == 2 ? byY : byX);
    } else {
        return false;
    }
    // The list ends up with new objects, so an Entry a caller obtained before the ordering no
    // longer belongs to it.
    std::vector<Entry> copies;
    for (const Entry& e : current)
        copies.push_back(std::make_shared<clsZDOColumnAttributes>(*e));
    takeEntries(copies);
    return true;
}

bool clsZDOColumnAttributesList::synchronize(const clsZDOXColumnList* columns)
{
    // Without columns nothing can be kept: the list is emptied, and the false result does not mean
    // it was left unchanged.
    if (!columns || columns->getNumberOfColumns() == 0) {
        clearAttributesList();
        return false;
    }
    // The index advances only when an entry is kept, since a removal brings the next entry to the
    // same position.
    for (int32_t i = 1; i <= getNumberOfItems();) {
        const Entry e = getColumnAttriubtesAtIndex(i);
        if (!e) {
            modCLShare::handleError(QStringLiteral("clsZDOColumnAttributesList.synchronize"), 91,
                                          QStringLiteral("An entry of the column attributes list is missing."));
            return false;
        }
        const clsZDOXColumn* c = findSameColumn(*columns, e->getColumnName());
        // The last condition keeps the rename from producing two entries of one name. A bare entry
        // that matched a qualified column keeps its bare name.
        if (c && !sameName(c->getColumnName(), e->getColumnName()) && !isQualified(c->getColumnName())
            && !getColumnAttributes(c->getColumnName()))
            // A record kept under its table-qualified name takes the name
            // the fetched result gives its column.
            e->setColumnName(c->getColumnName());
        // An entry whose column changed its type is removed here and comes back from the loop
        // below as a fresh one at the end, without its former settings.
        if (c && c->getColumnType() == e->getColumnType() && c->getIsAutoNumber() == e->getIsAutoNumber())
            ++i;
        else
            m_list.remove(i);
    }
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        // The test includes the bare-name fallback, so a kept entry Last Name also covers the
        // column Cardholders.Last Name.
        if (!c || doesColumnExistInColumnAttributesList(c->getColumnName()))
            continue;
        clsZDOColumnAttributes fresh;
        fresh.setColumnInfo(c->getColumnName(), QString::number(c->getColumnType()), c->getIsAutoNumber());
        add(&fresh);
    }
    return true;
}

bool clsZDOColumnAttributesList::isSameAs(const clsZDOColumnAttributesList* other) const
{
    if (!other || other->getNumberOfItems() != getNumberOfItems())
        return false;
    // Entries are compared place by place, so the same entries in another order count as
    // different.
    for (int32_t i = 1; i <= getNumberOfItems(); ++i) {
        const Entry a = getColumnAttriubtesAtIndex(i);
        const Entry b = other->getColumnAttriubtesAtIndex(i);
        if (!a || !a->isSameAs(b.get()))
            return false;
    }
    return true;
}

QString clsZDOColumnAttributesList::getDelimitedCaptions(const QString& delimiter, const QString& textDelimiter) const
{
    QString out;
    for (const Entry& e : entries()) {
        if (!e || !e->getIsVisible())
            continue;
        // The delimiter goes in front of each caption but the first. Captions First and Last with
        // a comma and a single quote give 'First','Last'; a text delimiter inside a caption is not
        // escaped.
        if (!out.isEmpty())
            out += delimiter;
        out += textDelimiter + e->getDisplayCaption() + textDelimiter;
    }
    return out;
}

QStringList clsZDOColumnAttributesList::getVisibleColumnNameArray() const
{
    QStringList names;
    for (const Entry& e : entries())
        if (e && e->getIsVisible())
            names << e->getColumnName();
    return names;
}

// Uses the same filter and order as getVisibleColumnNameArray, so equal indexes in the two results
// belong to the same column.
QList<int32_t> clsZDOColumnAttributesList::getVisibleColumnTypeArray() const
{
    QList<int32_t> types;
    for (const Entry& e : entries())
        if (e && e->getIsVisible())
            types << e->getColumnType();
    return types;
}

void clsZDOColumnAttributesList::renameColumn(const QString& table, const QString& oldName, const QString& newName)
{
    // The snapshot shares the stored entries, so the renames take effect in the list itself.
    for (const Entry& e : entries())
        if (e)
            e->renameColumn(table, oldName, newName);
}

void clsZDOColumnAttributesList::renameTable(const QString& oldName, const QString& newName)
{
    for (const Entry& e : entries())
        if (e)
            e->renameTable(oldName, newName);
}

std::shared_ptr<clsZDOXColumnList> clsZDOColumnAttributesList::getOrderedColumnList(const clsZDOXColumnList* columns) const
{
    if (!columns)
        return nullptr;
    auto copy = std::make_shared<clsZDOXColumnList>();
    // The plain copy is the answer for an empty list and the fallback at the end.
    copy->assignObject(columns);
    const int32_t n = columns->getNumberOfColumns();
    if (n == 0)
        return copy;
    std::vector<const clsZDOXColumn*> placed(size_t(n), nullptr);
    std::vector<const clsZDOXColumn*> unplaced;
    for (int32_t i = 1; i <= n; ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        const int32_t p = getColumnAttributePosition(c->getColumnName());
        // A column takes the slot of its entry's position, matched by exact name. It is set aside
        // when it has no entry, when the position lies beyond n, or when the slot is taken.
        if (p >= 1 && p <= n && !placed[size_t(p - 1)])
            placed[size_t(p - 1)] = c;
        else
            unplaced.push_back(c);
    }
    // Columns set aside fill the gaps in their own order. With columns A B C D and entries C, A,
    // the slots start as C A _ _ and end as C A B D. Each column is either placed or set aside, so
    // the gaps and the leftovers are equal in number.
    auto next = unplaced.begin();
    for (auto& slot : placed)
        if (!slot && next != unplaced.end())
            slot = *next++;
    auto ordered = std::make_shared<clsZDOXColumnList>();
    for (const clsZDOXColumn* c : placed)
        if (c)
            ordered->addColumn(c);
    // If addColumn did not take every column, the unordered copy is returned rather than a list
    // with columns missing.
    return ordered->getNumberOfColumns() == n ? ordered : copy;
}

std::shared_ptr<clsZDOXColumnList> clsZDOColumnAttributesList::getVisibleColumnList(const clsZDOXColumnList* columns) const
{
    if (!columns)
        return nullptr;
    auto visible = std::make_shared<clsZDOXColumnList>();
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        const Entry e = getColumnAttributes(c->getColumnName());
        // A column without an entry counts as visible. The result keeps the order of the given
        // list, not that of the entries.
        if (!e || e->getIsVisible())
            visible->addColumn(c);
    }
    return visible;
}
