#pragma once
// A stored block of Boolean switches: one "True"/"False" item per switch,
// in table order, inside the block's save tag. A missing item or one that
// is neither "true" nor "false" (any case, blanks trimmed) reads as the
// switch's default; an empty buffer leaves every switch as it is.
#include "core/taggedtext/infPersistent.h"

#include <array>
#include <cstddef>

struct FlagRow {
    const char16_t* key;
    bool defaultValue;
};

template <std::size_t N>
class clsFlagBlock : public infPersistent {
public:
    explicit clsFlagBlock(const std::array<FlagRow, N>& rows) : m_rows(rows)
    {
        for (std::size_t i = 0; i < N; ++i)
            m_values[i] = rows[i].defaultValue;
    }

    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    bool value(std::size_t index) const { return m_values[index]; }
    void setValue(std::size_t index, bool v) { m_values[index] = v; }

protected:
    // Assigning from no record: back to the defaults.
    void resetToDefaults()
    {
        for (std::size_t i = 0; i < N; ++i)
            m_values[i] = m_rows[i].defaultValue;
    }

private:
    const std::array<FlagRow, N>& m_rows;
    std::array<bool, N> m_values{};
};
