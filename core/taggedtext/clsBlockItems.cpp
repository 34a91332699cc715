#include "core/taggedtext/clsBlockItems.h"

#include "core/taggedtext/modBufferIOView.h"

#include <algorithm>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <atomic>
#include <limits>

namespace {

// The positions modBufferIO's searches take.
constexpr qsizetype kMaxPosition = std::numeric_limits<int32_t>::max();

// Open search scopes: a document's readers may read its objects on
// several threads at once, all under the scope of the one that reads it.
std::atomic<int> g_searched{0};

} // namespace

clsBlockSearchScope::clsBlockSearchScope() { ++g_searched; }

clsBlockSearchScope::~clsBlockSearchScope() { --g_searched; }

clsBlockWalk::clsBlockWalk(QStringView block) : m_items(block)
{
    if (block.size() > kMaxPosition || g_searched.load(std::memory_order_relaxed) > 0)
        return;
    const char16_t* const data = reinterpret_cast<const char16_t*>(block.utf16());
    const qsizetype n = block.size();
    // Every "<" and ">" in order: a ">" closes the tag of the last "<"
    // before it when no other ">" came between; a "<" met before the ">"
    // leaves the one before it without a tag.
    qsizetype lt = -1;
    const auto at = [&](qsizetype i) {
        if (data[i] == u'<') {
            lt = i;
        } else if (lt >= 0) {
            const auto size = static_cast<uint32_t>(i - lt + 1);
            const uint32_t head = size >= 3 ? uint32_t(data[lt + 1]) | uint32_t(data[lt + 2]) << 16 : 0;
            m_tags.append({static_cast<uint32_t>(lt), size, head});
            lt = -1;
        }
    };
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen characters at a time: an object's tags stand a few apart.
    const __m128i open = _mm_set1_epi16(static_cast<short>(u'<'));
    const __m128i close = _mm_set1_epi16(static_cast<short>(u'>'));
    for (; n - i >= 16; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i + 8));
        const __m128i ma = _mm_or_si128(_mm_cmpeq_epi16(a, open), _mm_cmpeq_epi16(a, close));
        const __m128i mb = _mm_or_si128(_mm_cmpeq_epi16(b, open), _mm_cmpeq_epi16(b, close));
        auto m = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(ma, mb)));
        while (m) {
            at(i + __builtin_ctz(m));
            m &= m - 1;
        }
    }
#endif
    for (; i < n; ++i)
        if (data[i] == u'<' || data[i] == u'>')
            at(i);
    m_items = clsBlockItems(block, block.data(), m_tags.cbegin(), m_tags.cend());
}

// Names whose tags the walk lists as they are searched for: "<name>" is
// found at a "<" exactly where the tag listed there is "<name>". Other
// names (with "<" or ">", a leading "/", none at all) and texts too large
// to walk are searched by modBufferIO itself.
bool clsBlockItems::walks(QStringView name) const
{
    if (!m_data || name.isEmpty() || name.front() == u'/')
        return false;
    return std::none_of(name.begin(), name.end(), [](QChar c) { return c == u'<' || c == u'>'; });
}

bool clsBlockItems::bounds(QStringView name, const Tag* from, const Tag*& open, const Tag*& close) const
{
    // "<name>" and "</name>" by their size and head, then their name.
    const auto* c = reinterpret_cast<const char16_t*>(name.utf16());
    const auto n = static_cast<uint32_t>(name.size());
    const auto* d = reinterpret_cast<const char16_t*>(m_data);
    const uint32_t openHead = uint32_t(c[0]) | uint32_t(n > 1 ? c[1] : u'>') << 16;
    const uint32_t closeHead = uint32_t(u'/') | uint32_t(c[0]) << 16;
    const auto isOpen = [&](const Tag& t) {
        return t.size == n + 2 && t.head == openHead && std::equal(c, c + n, d + t.at + 1);
    };
    const auto isClose = [&](const Tag& t) {
        return t.size == n + 3 && t.head == closeHead && std::equal(c, c + n, d + t.at + 2);
    };
    const Tag* o = from;
    while (o != m_end && !isOpen(*o))
        ++o;
    if (o == m_end)
        return false;
    // Each close tag met takes a level off, each further open tag adds
    // one, as the walk from the open tag counts them.
    qsizetype depth = 1;
    for (const Tag* t = o + 1; t != m_end; ++t) {
        if (isClose(*t)) {
            if (--depth == 0) {
                open = o;
                close = t;
                return true;
            }
        } else if (isOpen(*t)) {
            ++depth;
        }
    }
    return false;
}

// The inner text between the two tags, with the tags that lie in it: a
// walk of that text alone lists the same ones (each ends before the close
// tag's "<").
clsBlockItems clsBlockItems::between(const Tag* open, const Tag* close) const
{
    const qsizetype from = open->at + open->size;
    const QStringView text(m_data + from, close->at - from);
    return clsBlockItems(text, m_data, open + 1, close);
}

std::optional<QStringView> clsBlockItems::inner(QStringView name) const
{
    if (!walks(name))
        return modBufferIO::elementView(m_block, name);
    const Tag* open = nullptr;
    const Tag* close = nullptr;
    if (!bounds(name, m_begin, open, close))
        return std::nullopt;
    return between(open, close).m_block;
}

QStringView clsBlockItems::element(QStringView name) const
{
    if (!walks(name)) {
        // The whole text, which a reader searches as modBufferIO does.
        return modBufferIO::elementView(m_block, name) ? m_block : QStringView();
    }
    const Tag* open = nullptr;
    const Tag* close = nullptr;
    if (!bounds(name, m_begin, open, close))
        return QStringView();
    return QStringView(m_data + open->at, close->at + close->size - open->at);
}

std::optional<clsBlockItems> clsBlockItems::part(QStringView name) const
{
    if (!walks(name)) {
        if (const auto found = modBufferIO::elementView(m_block, name))
            return clsBlockItems(*found);
        return std::nullopt;
    }
    const Tag* open = nullptr;
    const Tag* close = nullptr;
    if (!bounds(name, m_begin, open, close))
        return std::nullopt;
    return between(open, close);
}

QList<clsBlockItems> clsBlockItems::sections(QStringView name) const
{
    QList<clsBlockItems> out;
    if (!walks(name)) {
        for (const QStringView s : modBufferIO::sectionViews(m_block, name))
            out.append(clsBlockItems(s));
        return out;
    }
    // Each search starts after the last close tag, where the next tag
    // stands.
    const Tag* from = m_begin;
    const Tag* open = nullptr;
    const Tag* close = nullptr;
    while (bounds(name, from, open, close)) {
        out.append(between(open, close));
        from = close + 1;
    }
    return out;
}

QVariant clsBlockItems::elementText(QStringView name) const
{
    const auto t = inner(name);
    return t ? QVariant(t->toString()) : QVariant();
}
