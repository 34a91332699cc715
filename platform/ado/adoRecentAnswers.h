#pragma once
// The last few answers of a pure computation that callers ask again with the
// same question (a command's text translated, a filter checked, a text's
// kind): looked up in the order kept, the oldest let go past the limit.
#include <cstddef>
#include <utility>
#include <vector>

namespace ado {

template <typename Entry, std::size_t Kept = 8>
class RecentAnswers {
public:
    // The first kept entry `matches` accepts, or none.
    template <typename Matches>
    const Entry* find(Matches&& matches) const
    {
        for (const Entry& entry : m_entries)
            if (matches(entry))
                return &entry;
        return nullptr;
    }

    void keep(Entry entry)
    {
        if (m_entries.size() == Kept)
            m_entries.erase(m_entries.begin());
        m_entries.push_back(std::move(entry));
    }

private:
    std::vector<Entry> m_entries;
};

} // namespace ado
