#pragma once
// A dynamic array with its own lower bound, as the original's arrays were
// (a text array may run from 1 to 3). An array without elements has no
// storage; its bounds are then 0 and -1.
#include "platform/runtime/rtError.h"

#include <cstdint>
#include <utility>
#include <vector>

template <class T>
class clsBoundedArray {
public:
    clsBoundedArray() = default;
    clsBoundedArray(int32_t lower, std::vector<T> items) : m_lower(lower), m_items(std::move(items))
    {
        if (m_items.empty())
            m_lower = 0;
    }

    bool isEmpty() const { return m_items.empty(); }
    int32_t lBound() const { return m_lower; }
    int32_t uBound() const { return m_lower + static_cast<int32_t>(m_items.size()) - 1; }
    int32_t count() const { return static_cast<int32_t>(m_items.size()); }

    // New bounds, former content dropped (every element default); an upper
    // bound below the lower one leaves the array without elements.
    void redim(int32_t lower, int32_t upper)
    {
        m_items.clear();
        if (upper < lower) {
            m_lower = 0;
            return;
        }
        m_lower = lower;
        m_items.resize(static_cast<size_t>(static_cast<int64_t>(upper) - lower + 1));
    }

    void erase()
    {
        m_items.clear();
        m_lower = 0;
    }

    bool contains(int32_t index) const { return !isEmpty() && index >= m_lower && index <= uBound(); }

    // Out of the bounds: the default value and error 9.
    T value(int32_t index) const
    {
        if (!contains(index)) {
            rt::raise(rt::errSubscript);
            return T{};
        }
        return m_items[static_cast<size_t>(index - m_lower)];
    }

    bool setValue(int32_t index, const T& v)
    {
        if (!contains(index)) {
            rt::raise(rt::errSubscript);
            return false;
        }
        m_items[static_cast<size_t>(index - m_lower)] = v;
        return true;
    }

    const std::vector<T>& items() const { return m_items; }

    bool operator==(const clsBoundedArray& o) const { return m_lower == o.m_lower && m_items == o.m_items; }

private:
    int32_t m_lower = 0;
    std::vector<T> m_items;
};
