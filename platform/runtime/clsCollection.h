#pragma once
// The runtime's Collection: an ordered list counted from 1 whose items may
// carry a unique key (compared without regard to case). Out-of-range
// positions and absent keys give a default value and set the current error
// (9 for a position, 5 for a key), as the original's collection raised them.
#include "platform/runtime/rtError.h"

#include <QString>
#include <vector>

namespace rt {

template <class T>
class clsCollection {
    // Declared before the iterator that names it (clang requires it).
    struct Entry {
        T value;
        QString key;
    };

public:
    int count() const { return static_cast<int>(m_items.size()); }
    bool isEmpty() const { return m_items.empty(); }

    // Adds at the end, or before/after the 1-based position given (0 = unused).
    // A key already present refuses the item (error 457).
    bool add(const T& item, const QString& key = QString(), int before = 0, int after = 0)
    {
        if (!key.isEmpty() && indexOfKey(key) > 0) {
            raise(457, QStringLiteral("This key is already associated with an element of this collection"));
            return false;
        }
        size_t at = m_items.size();
        if (before > 0) {
            if (before > count()) {
                raise(errSubscript);
                return false;
            }
            at = static_cast<size_t>(before - 1);
        } else if (after > 0) {
            if (after > count()) {
                raise(errSubscript);
                return false;
            }
            at = static_cast<size_t>(after);
        }
        m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(at), Entry{item, key});
        return true;
    }

    T item(int index) const
    {
        if (index < 1 || index > count()) {
            raise(errSubscript);
            return T{};
        }
        return m_items[static_cast<size_t>(index - 1)].value;
    }

    T item(const QString& key) const
    {
        const int i = indexOfKey(key);
        if (i < 1) {
            raise(errInvalidCall);
            return T{};
        }
        return m_items[static_cast<size_t>(i - 1)].value;
    }

    bool contains(const QString& key) const { return indexOfKey(key) > 0; }

    // 1-based position of a key, 0 when absent.
    int indexOfKey(const QString& key) const
    {
        if (key.isEmpty())
            return 0;
        for (size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].key.compare(key, Qt::CaseInsensitive) == 0)
                return static_cast<int>(i + 1);
        return 0;
    }

    QString keyAt(int index) const
    {
        if (index < 1 || index > count())
            return QString();
        return m_items[static_cast<size_t>(index - 1)].key;
    }

    bool remove(int index)
    {
        if (index < 1 || index > count()) {
            raise(errSubscript);
            return false;
        }
        m_items.erase(m_items.begin() + (index - 1));
        return true;
    }

    bool remove(const QString& key)
    {
        const int i = indexOfKey(key);
        if (i < 1) {
            raise(errInvalidCall);
            return false;
        }
        return remove(i);
    }

    void clear() { m_items.clear(); }

    // Iteration over the values, in order.
    class const_iterator {
    public:
        using It = typename std::vector<typename clsCollection::Entry>::const_iterator;
        explicit const_iterator(It it) : m_it(it) {}
        const T& operator*() const { return m_it->value; }
        const_iterator& operator++() { ++m_it; return *this; }
        bool operator!=(const const_iterator& o) const { return m_it != o.m_it; }
    private:
        It m_it;
    };
    const_iterator begin() const { return const_iterator(m_items.begin()); }
    const_iterator end() const { return const_iterator(m_items.end()); }

private:
    std::vector<Entry> m_items;
};

} // namespace rt
