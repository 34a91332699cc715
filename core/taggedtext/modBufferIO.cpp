#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"
#include "core/taggedtext/modCastCache.h"

#include "core/helpers/modByteArray.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtThreads.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QHash>
#include <QRegularExpression>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <iterator>
#include <string>
#include <exception>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <cstring>
#include <limits>
#include <atomic>
#include <memory>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace modBufferIO {

// The tags of a text, while a TextScope is open on it on this thread. A
// tag is "<" + a name without "<" or ">" + ">"; at each "<" of the text
// stands at most one (up to the first ">" after it, when no "<" comes
// first). One pass over the text, made on the first search, lists them
// all, each distinct tag once in a hash table, and then the positions of
// each tag in one array, tag after tag, in text order. An element's bounds
// are found by walking the positions of its own open and close tags only,
// so the nested readers of a large text never pass over its content again
// (a photo's data above all).
struct LtIndex {
    // The tags of one length and one key (see tagKey): while the index is
    // made, tags are told apart by these alone, so tags that differ only
    // where the key does not look share an entry; a search checks the
    // positions of the entry it finds against its own tag (see
    // tagPositions).
    struct Distinct {
        uint64_t key;
        uint32_t first;  // where it first stands, for its text
        uint32_t length;
        uint32_t count;  // how often it stands
        uint32_t offset; // where its positions begin in `positions`
        // 0 not yet checked; 1 every position holds the text at `first`;
        // 2 some hold another tag of the same key.
        mutable uint32_t checked = 0;
        // [forgotFrom, forgotTo): where positions of it were let go of (see
        // forgetTags); a search reaching there walks the text.
        uint32_t forgotFrom = std::numeric_limits<uint32_t>::max();
        uint32_t forgotTo = 0;
    };
    const char16_t* begin = nullptr;
    const char16_t* end = nullptr;
    // The string the text lies in, when the scope was given it and it owns
    // its characters (kept parts then share them); null otherwise.
    QString owner;
    // The text's held-out content, when it is the text of a HeldOutText.
    const HeldOutText* held = nullptr;
    bool built = false;
    // False in a scope shared with another thread (SharedTextScope): its
    // searches walk, as the index belongs to the thread that made it.
    bool searchable = true;
    // Searches made in the text of a copied element before its index is
    // made: a reader that asks for a few items walks them faster.
    int walks = 0;
    std::vector<Distinct> distinct;
    // Open addressing over `distinct` (index + 1; 0 is a free slot), a
    // power of two at least four times its size.
    std::vector<uint32_t> buckets;
    std::vector<uint32_t> positions;
    // The positions of each tag searched for that shares its entry with
    // another tag or is not the tag the entry first met.
    std::unordered_map<std::u16string, std::vector<uint32_t>> ownPositions;
};

namespace {

constexpr QStringView kCrLf = u"\r\n";
constexpr qsizetype kMaxPosition = std::numeric_limits<int32_t>::max();
// Longer tags are not listed; a search for one walks the text itself.
constexpr qsizetype kMaxIndexedTag = 256;

thread_local LtIndex* t_index = nullptr;
// The index of the copy of an element a reader that takes a string of its
// own is handed (see readObjectView), while it reads it: such a reader
// looks up each of its items from the start of its element.
thread_local LtIndex* t_block = nullptr;

// The key of a tag: its length and its first, middle and last four
// characters, read eight bytes at a time, mixed; its high half is the
// tag's hash in the table. Every tag of a text is keyed while its index is
// made. A tag of up to 12 characters is covered whole by the characters
// read; longer ones that differ elsewhere may share a key.
uint64_t tagKey(const char16_t* t, qsizetype n)
{
    uint64_t a = 0;
    uint64_t b = 0;
    uint64_t c = 0;
    if (n >= 4) {
        std::memcpy(&a, t, 8);
        std::memcpy(&b, t + n / 2 - 2, 8);
        std::memcpy(&c, t + n - 4, 8);
    } else {
        for (qsizetype k = 0; k < n; ++k)
            a = (a << 16) | t[k];
    }
    // Three products side by side: a short chain, taken at every tag.
    const uint64_t h = (a ^ static_cast<uint64_t>(n)) * 0x9E3779B97F4A7C15ull + b * 0xC2B2AE3D27D4EB4Full +
                       (c ^ (c >> 23)) * 0x165667B19E3779F9ull;
    return h ^ (h >> 29);
}

inline uint32_t hashOf(uint64_t key) { return static_cast<uint32_t>(key >> 32); }

// Room for up to n items of T of which only those written are given
// memory: a large one is a mapping of its own, without large pages (a
// large page is given whole at its first write), handed back whole when it
// goes. The items are not initialised.
template <class T>
class WrittenRoom {
public:
    explicit WrittenRoom(size_t n)
    {
#ifdef __linux__
        constexpr size_t kMapped = size_t(256) << 10;
        const size_t bytes = n * sizeof(T);
        if (bytes >= kMapped) {
            void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
            if (p != MAP_FAILED) {
#ifdef MADV_NOHUGEPAGE
                madvise(p, bytes, MADV_NOHUGEPAGE);
#endif
                m_data = static_cast<T*>(p);
                m_mapped = bytes;
                return;
            }
        }
#endif
        m_own = std::make_unique_for_overwrite<T[]>(n);
        m_data = m_own.get();
    }
    ~WrittenRoom()
    {
#ifdef __linux__
        if (m_mapped)
            munmap(m_data, m_mapped);
#endif
    }
    WrittenRoom(const WrittenRoom&) = delete;
    WrittenRoom& operator=(const WrittenRoom&) = delete;
    T* data() const { return m_data; }

private:
    std::unique_ptr<T[]> m_own;
    T* m_data = nullptr;
    size_t m_mapped = 0;
};

#ifdef __SSE2__
// Bit 2k set where the k-th of the 8 characters in v is c.
inline unsigned maskOf(__m128i v, __m128i c)
{
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(v, c))) & 0x5555u;
}
#endif

// The first "<", ">" or "&" in [p, e) (the characters escaping looks
// at), or e. "<" and ">" differ in one bit only: with it set, both read as
// ">".
const char16_t* nextEscapable(const char16_t* p, const char16_t* e)
{
#ifdef __SSE2__
    const __m128i bit = _mm_set1_epi16(2);
    const __m128i gt = _mm_set1_epi16(static_cast<short>(u'>'));
    const __m128i amp = _mm_set1_epi16(static_cast<short>(u'&'));
    while (e - p >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i hit = _mm_or_si128(_mm_cmpeq_epi16(_mm_or_si128(v, bit), gt), _mm_cmpeq_epi16(v, amp));
        const unsigned m = static_cast<unsigned>(_mm_movemask_epi8(hit));
        if (m)
            return p + (__builtin_ctz(m) >> 1);
        p += 8;
    }
#endif
    while (p < e && (*p | 2) != u'>' && *p != u'&')
        ++p;
    return p;
}

// The tags of a run of characters from p whose "<" and ">" stand where
// the bits 2k of lt and gt are set (character k), as a walk from one to
// the next finds them: at each ">", the last "<" that no ">" has followed
// since opens its tag, and tag(open, close) is called. `open` carries that
// "<" (or nullptr) from run to run.
template <class Tag>
inline __attribute__((always_inline)) void tagsOfRun(const char16_t* p, uint32_t lt, uint32_t gt,
                                                     const char16_t*& open, Tag& tag)
{
    while (gt) {
        const unsigned j = static_cast<unsigned>(__builtin_ctz(gt));
        if (const uint32_t before = lt & ((1u << j) - 1))
            open = p + ((31 - __builtin_clz(before)) >> 1);
        if (open)
            tag(open, p + (j >> 1));
        open = nullptr;
        lt &= ~((2u << j) - 1);
        gt &= gt - 1;
    }
    if (lt)
        open = p + ((31 - __builtin_clz(lt)) >> 1);
}

#if defined(__x86_64__) && defined(__GNUC__)
#define QUILLORY_TAGS_AVX2 1
bool hasAvx2()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
}

// Calls tag(open, close) at each tag of [p, e), sixteen characters at a
// time, up to the last whole sixteen (see tagsOfRun); gives where it
// stopped. Most of a large text is picture data without "<" or ">",
// passed over at this rate.
template <class Tag>
__attribute__((target("avx2"))) const char16_t* tagsAvx2(const char16_t* p, const char16_t* e, const char16_t*& open,
                                                         Tag& tag)
{
    const __m256i lt = _mm256_set1_epi16(static_cast<short>(u'<'));
    const __m256i gt = _mm256_set1_epi16(static_cast<short>(u'>'));
    for (; e - p >= 16; p += 16) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
        const auto l = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(v, lt))) & 0x55555555u;
        const auto g = static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi16(v, gt))) & 0x55555555u;
        if ((l | g) != 0)
            tagsOfRun(p, l, g, open, tag);
    }
    return p;
}
#endif

// The slot of the tags of n characters and that key in the table: the
// one that holds them, or the free one where they go.
inline uint32_t* slotOf(LtIndex& index, uint32_t n, uint64_t key)
{
    const size_t mask = index.buckets.size() - 1;
    for (size_t k = hashOf(key) & mask;; k = (k + 1) & mask) {
        uint32_t& slot = index.buckets[k];
        if (slot == 0)
            return &slot;
        const LtIndex::Distinct& d = index.distinct[slot - 1];
        if (d.key == key && d.length == n)
            return &slot;
    }
}

void growBuckets(LtIndex& index)
{
    // A small text starts with a table to its measure: a tag takes at
    // least three characters.
    size_t first = 16;
    while (first < 256 && 3 * 2 * first < size_t(index.end - index.begin))
        first *= 2;
    index.buckets.assign(index.buckets.empty() ? first : 2 * index.buckets.size(), 0);
    const size_t mask = index.buckets.size() - 1;
    for (uint32_t i = 0; i < index.distinct.size(); ++i) {
        size_t k = hashOf(index.distinct[i].key) & mask;
        while (index.buckets[k] != 0)
            k = (k + 1) & mask;
        index.buckets[k] = i + 1;
    }
}

// Calls tag(open, close) at each tag of [from, to), as a walk from one
// "<" to the next ">" meets them (see tagsOfRun). A run that starts at a
// "<" meets the tags a walk of the whole text meets in it: the walk's tag
// in hand is given up at every "<".
template <class Tag>
inline __attribute__((always_inline)) void walkTags(const char16_t* from, const char16_t* to, Tag& tag)
{
    const char16_t* open = nullptr;
    const char16_t* p = from;
#ifdef QUILLORY_TAGS_AVX2
    if (hasAvx2())
        p = tagsAvx2(from, to, open, tag);
#endif
#ifdef __SSE2__
    const __m128i lt = _mm_set1_epi16(static_cast<short>(u'<'));
    const __m128i gt = _mm_set1_epi16(static_cast<short>(u'>'));
    for (; to - p >= 8; p += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned l = maskOf(v, lt);
        const unsigned g = maskOf(v, gt);
        if ((l | g) != 0)
            tagsOfRun(p, l, g, open, tag);
    }
#endif
    for (; p < to; ++p) {
        if (*p == u'<') {
            open = p;
        } else if (*p == u'>') {
            if (open)
                tag(open, p);
            open = nullptr;
        }
    }
}

// Lists each tag of [from, to) in `table` (each distinct tag once, with how
// often it stands) and the number of its distinct tag in `out`, in text
// order; gives the end of what it wrote. Positions count from `base`.
uint32_t* listTags(LtIndex& table, const char16_t* base, const char16_t* from, const char16_t* to, uint32_t* out)
{
    growBuckets(table);
    uint32_t* next = out;
    const auto tag = [&](const char16_t* open, const char16_t* close) __attribute__((always_inline)) {
        const qsizetype n = close - open + 1;
        if (n > kMaxIndexedTag)
            return;
        const uint64_t key = tagKey(open, n);
        const auto length = static_cast<uint32_t>(n);
        uint32_t* slot = slotOf(table, length, key);
        uint32_t distinct = *slot - 1;
        if (*slot == 0) {
            table.distinct.push_back({key, static_cast<uint32_t>(open - base), length, 0, 0});
            distinct = static_cast<uint32_t>(table.distinct.size()) - 1;
            *slot = distinct + 1;
            if (4 * table.distinct.size() > table.buckets.size())
                growBuckets(table);
        }
        *next++ = distinct;
        ++table.distinct[distinct].count;
    };
    walkTags(from, to, tag);
    return next;
}

// Puts the position of each tag of [from, to) that listTags listed, in
// text order, at the next place of its distinct tag: the tags are met
// again by the same walk, the k-th listed tag being the k-th met, so the
// list holds a tag's number and not its position as well.
void placeTags(const char16_t* base, const char16_t* from, const char16_t* to, const uint32_t* numbers,
               uint32_t* next, uint32_t* positions)
{
    const uint32_t* number = numbers;
    const auto tag = [&](const char16_t* open, const char16_t* close) __attribute__((always_inline)) {
        if (close - open + 1 > kMaxIndexedTag)
            return;
        positions[next[*number++]++] = static_cast<uint32_t>(open - base);
    };
    walkTags(from, to, tag);
}

// Texts this long are listed in runs side by side on the shared workers,
// each run a table of its own, the tables then merged in text order.
constexpr qsizetype kMinRunIndexed = qsizetype(128) << 10;

void buildIndex(LtIndex& index)
{
    index.built = true;
    const char16_t* const begin = index.begin;
    const char16_t* const end = index.end;
    const qsizetype n = end - begin;
    // Each tag met, as the number of its distinct tag, in text order, in
    // room for as many as the text can hold (a tag takes two characters or
    // more), so the list never moves: a list grown by moving it to a
    // larger one held both at once, the largest memory of a design's open.
    // Only the tags met are given memory.
    const int threads = rt::parallelThreads();
    const int runs = threads < 2 ? 1 : static_cast<int>(std::min<qsizetype>(2 * threads, n / kMinRunIndexed));
    const WrittenRoom<uint32_t> met(static_cast<size_t>(n) / 2 + static_cast<size_t>(std::max(runs, 1)) + 2);
    if (runs < 2) {
        listTags(index, begin, begin, end, met.data());
        // The positions grouped by tag, each group in text order.
        uint32_t offset = 0;
        std::vector<uint32_t> fill(index.distinct.size());
        for (size_t i = 0; i < index.distinct.size(); ++i) {
            LtIndex::Distinct& d = index.distinct[i];
            d.offset = offset;
            fill[i] = offset;
            offset += d.count;
        }
        index.positions.reserve(offset);
        modByteArray::adviseLargePages(index.positions.data(), qsizetype(offset) * qsizetype(sizeof(uint32_t)));
        index.positions.resize(offset);
        placeTags(begin, begin, end, met.data(), fill.data(), index.positions.data());
        return;
    }

    // Runs cut at a "<" (see walkTags), each writing its tags in its own
    // part of the room: a run of m characters holds at most m / 2 + 1.
    std::vector<const char16_t*> cut(static_cast<size_t>(runs) + 1);
    cut.front() = begin;
    cut.back() = end;
    for (int k = 1; k < runs; ++k)
        cut[static_cast<size_t>(k)] = std::max(cut[static_cast<size_t>(k) - 1], std::find(begin + n * k / runs, end, u'<'));
    std::vector<LtIndex> tables(static_cast<size_t>(runs));
    std::vector<uint32_t*> firsts(static_cast<size_t>(runs));
    rt::forEachInParallel(runs, [&](int k) {
        const auto r = static_cast<size_t>(k);
        LtIndex& table = tables[r];
        table.begin = cut[r];
        table.end = cut[r + 1];
        firsts[r] = met.data() + (cut[r] - begin) / 2 + k;
        listTags(table, begin, cut[r], cut[r + 1], firsts[r]);
    });
    // The runs' tables merged in text order: each distinct tag numbered
    // where it first stands, as one walk numbers it.
    std::vector<std::vector<uint32_t>> numbers(static_cast<size_t>(runs));
    growBuckets(index);
    for (size_t r = 0; r < tables.size(); ++r) {
        numbers[r].reserve(tables[r].distinct.size());
        for (const LtIndex::Distinct& d : tables[r].distinct) {
            uint32_t* slot = slotOf(index, d.length, d.key);
            uint32_t number = *slot - 1;
            if (*slot == 0) {
                index.distinct.push_back({d.key, d.first, d.length, 0, 0});
                number = static_cast<uint32_t>(index.distinct.size()) - 1;
                *slot = number + 1;
                if (4 * index.distinct.size() > index.buckets.size())
                    growBuckets(index);
            }
            index.distinct[number].count += d.count;
            numbers[r].push_back(number);
        }
    }
    // The positions grouped by tag, each group in text order: each run
    // writes its own positions of a tag after those of the runs before it.
    uint32_t offset = 0;
    std::vector<uint32_t> fill(index.distinct.size());
    for (size_t i = 0; i < index.distinct.size(); ++i) {
        index.distinct[i].offset = offset;
        fill[i] = offset;
        offset += index.distinct[i].count;
    }
    std::vector<std::vector<uint32_t>> starts(static_cast<size_t>(runs));
    for (size_t r = 0; r < tables.size(); ++r) {
        starts[r].resize(tables[r].distinct.size());
        for (size_t local = 0; local < tables[r].distinct.size(); ++local) {
            const uint32_t number = numbers[r][local];
            starts[r][local] = fill[number];
            fill[number] += tables[r].distinct[local].count;
        }
    }
    index.positions.reserve(offset);
    modByteArray::adviseLargePages(index.positions.data(), qsizetype(offset) * qsizetype(sizeof(uint32_t)));
    index.positions.resize(offset);
    rt::forEachInParallel(runs, [&](int k) {
        const auto r = static_cast<size_t>(k);
        placeTags(begin, cut[r], cut[r + 1], firsts[r], starts[r].data(), index.positions.data());
    });
}

// The positions (from the text's start) where one tag stands, in order.
struct Positions {
    const uint32_t* first = nullptr;
    const uint32_t* last = nullptr;
    const uint32_t* begin() const { return first; }
    const uint32_t* end() const { return last; }
};

// The positions of the tag x; nullopt when the tag cannot be listed, or
// when positions of it within [from, to) of the text were let go of.
std::optional<Positions> tagPositions(LtIndex& index, QStringView x, uint32_t from, uint32_t to)
{
    if (x.size() > kMaxIndexedTag)
        return std::nullopt;
    if (!index.built)
        buildIndex(index);
    const auto* t = reinterpret_cast<const char16_t*>(x.utf16());
    const auto n = static_cast<uint32_t>(x.size());
    const uint32_t slot = *slotOf(index, n, tagKey(t, x.size()));
    if (slot == 0)
        return Positions{};
    const LtIndex::Distinct& d = index.distinct[slot - 1];
    if (d.forgotFrom < to && from < d.forgotTo)
        return std::nullopt;
    const uint32_t* at = index.positions.data() + d.offset;
    const auto holds = [&](uint32_t position, const char16_t* tag) {
        return std::equal(tag, tag + n, index.begin + position);
    };
    if (d.checked == 0) {
        const char16_t* firstTag = index.begin + d.first;
        d.checked = std::all_of(at, at + d.count, [&](uint32_t position) { return holds(position, firstTag); }) ? 1 : 2;
    }
    if (d.checked == 1 && holds(d.first, t))
        return Positions{at, at + d.count};
    // The entry holds other tags of the same key: this tag's own
    // positions, listed once.
    const std::u16string tag(t, n);
    auto found = index.ownPositions.find(tag);
    if (found == index.ownPositions.end()) {
        std::vector<uint32_t> own;
        std::copy_if(at, at + d.count, std::back_inserter(own), [&](uint32_t position) { return holds(position, t); });
        found = index.ownPositions.emplace(tag, std::move(own)).first;
    }
    return Positions{found->second.data(), found->second.data() + found->second.size()};
}

// Lets go of the positions of the tags in [from, to) of the text, the
// rest moved up in place and the memory past them given back: a reader
// that has the items of a large list read apart (each item's own searches
// walk it) needs none of the list's tags meanwhile, and the index of a
// design's text is mostly those. A later search of a tag that stood there
// walks its view whenever the view reaches there (see tagPositions).
constexpr qsizetype kMinReleasedPositions = qsizetype(1) << 20;

void forgetTags(LtIndex& index, uint32_t from, uint32_t to)
{
    if (!index.built || from >= to)
        return;
    uint32_t* const p = index.positions.data();
    uint32_t kept = 0;
    for (LtIndex::Distinct& d : index.distinct) {
        uint32_t* const a = p + d.offset;
        uint32_t* const e = a + d.count;
        uint32_t* const lo = std::lower_bound(a, e, from);
        uint32_t* const hi = std::lower_bound(lo, e, to);
        if (lo != hi) {
            d.forgotFrom = std::min(d.forgotFrom, from);
            d.forgotTo = std::max(d.forgotTo, to);
        }
        // Moved only towards the front: what is read is never yet written.
        const auto before = static_cast<uint32_t>(lo - a);
        const auto after = static_cast<uint32_t>(e - hi);
        std::memmove(p + kept, a, size_t(before) * sizeof(uint32_t));
        std::memmove(p + kept + before, hi, size_t(after) * sizeof(uint32_t));
        d.offset = kept;
        d.count = before + after;
        kept += before + after;
    }
    index.positions.resize(kept);
    // Fewer pages stay with the heap: giving them back and taking them
    // again for the next text costs more than they weigh.
    const auto unused = qsizetype(index.positions.capacity() - kept) * qsizetype(sizeof(uint32_t));
    if (unused >= kMinReleasedPositions)
        modByteArray::releasePages(p + kept, unused);
}

// Views shorter than this are searched directly: walking a few hundred
// characters costs less than listing the tags asked for in them.
constexpr qsizetype kMinIndexedView = 16384;
// Searches in a copied element walked before its index is made (about
// two a lookup: the open tag, then its close).
constexpr int kWalksBeforeIndex = 8;
// Copies shorter than this are always walked: a design's usual object
// block is a few hundred characters, passed over sooner than its tags are
// hashed and listed.
constexpr qsizetype kMinIndexedBlock = 2048;

// The index that covers b, if a scope is open on the text b lies in and b
// is large enough to be worth it. In a copied element the index is made
// once its reader has searched it a few times: a reader of many items
// then looks each up without walking the items before it. (A short view
// of a large text is walked: the few tags in it are passed over sooner
// than a tag is found among all of the text's.)
LtIndex* indexFor(QStringView b)
{
    const auto* data = reinterpret_cast<const char16_t*>(b.utf16());
    const auto covers = [&](const LtIndex* index) {
        return index && data >= index->begin && data + b.size() <= index->end;
    };
    if (covers(t_block) && (t_block->built || (t_block->end - t_block->begin >= kMinIndexedBlock &&
                                                ++t_block->walks > kWalksBeforeIndex)))
        return t_block;
    if (covers(t_index) && t_index->searchable && b.size() >= kMinIndexedView)
        return t_index;
    return nullptr;
}

// While it lives, searches in views of `text` (a reader's own copy of an
// element) may go through an index of its tags (see indexFor). The scope
// opened before it is restored after it.
class BlockScope {
public:
    explicit BlockScope(const QString& text) : m_previous(t_block)
    {
        if (text.size() > kMaxPosition)
            return;
        m_index.begin = reinterpret_cast<const char16_t*>(text.utf16());
        m_index.end = m_index.begin + text.size();
        t_block = &m_index;
    }
    ~BlockScope() { t_block = m_previous; }
    BlockScope(const BlockScope&) = delete;
    BlockScope& operator=(const BlockScope&) = delete;

private:
    LtIndex m_index;
    LtIndex* m_previous;
};

// Calls f(i) for the 0-based index i of every "<" in b at or after `from`,
// in order, until f gives true; returns that i, or -1.
template <class F>
qsizetype forEachLt(QStringView b, qsizetype from, F&& f)
{
    const auto* data = reinterpret_cast<const char16_t*>(b.utf16());
    if (from >= b.size())
        return -1;
    const char16_t* const e = data + b.size();
    const char16_t* p = data + from;
#ifdef __SSE2__
    // Sixteen characters at a time, each "<" among them taken from one
    // mask: the tags of an object's block stand a few characters apart.
    const __m128i lt = _mm_set1_epi16(static_cast<short>(u'<'));
    for (; e - p >= 16; p += 16) {
        const __m128i a = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), lt);
        const __m128i c = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8)), lt);
        auto m = static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(a, c)));
        while (m) {
            const qsizetype i = p + __builtin_ctz(m) - data;
            if (f(i))
                return i;
            m &= m - 1;
        }
    }
#endif
    for (; p < e; ++p) {
        if (*p != u'<')
            continue;
        const qsizetype i = p - data;
        if (f(i))
            return i;
    }
    return -1;
}

// True when the tag x stands in b at i.
inline bool tagAt(QStringView b, qsizetype i, QStringView x)
{
    const qsizetype n = x.size();
    if (i + n > b.size())
        return false;
    const char16_t* t = reinterpret_cast<const char16_t*>(b.utf16()) + i;
    const char16_t* y = reinterpret_cast<const char16_t*>(x.utf16());
    if (n >= 4) {
        // The first four characters in one comparison, which ends nearly
        // every "<" that is not the tag; then the last four, and what lies
        // between.
        uint64_t u = 0;
        uint64_t v = 0;
        std::memcpy(&u, t, 8);
        std::memcpy(&v, y, 8);
        if (u != v)
            return false;
        std::memcpy(&u, t + n - 4, 8);
        std::memcpy(&v, y + n - 4, 8);
        if (u != v)
            return false;
        for (qsizetype k = 4; k < n - 4; ++k)
            if (t[k] != y[k])
                return false;
        return true;
    }
    for (qsizetype k = 1; k < n; ++k)
        if (t[k] != y[k])
            return false;
    return t[0] == y[0];
}

// A tag the index lists: "<", a name without "<" or ">", ">".
bool isListedTag(QStringView x)
{
    if (x.size() < 2 || x.front() != u'<' || x.back() != u'>')
        return false;
    for (qsizetype k = 1; k + 1 < x.size(); ++k)
        if ((x[k].unicode() | 2) == u'>')
            return false;
    return true;
}

// First 0-based index at or after `from` where the tag `x` (a text that
// starts with "<" and holds no other "<") occurs in `b`, or -1.
qsizetype findTag(QStringView b, QStringView x, qsizetype from)
{
    if (LtIndex* index = indexFor(b); index && isListedTag(x)) {
        const auto offset = static_cast<uint32_t>(reinterpret_cast<const char16_t*>(b.utf16()) - index->begin);
        const auto end = offset + static_cast<uint32_t>(b.size());
        if (const std::optional<Positions> list = tagPositions(*index, x, offset, end)) {
            const auto it = std::lower_bound(list->begin(), list->end(), offset + static_cast<uint32_t>(from));
            if (it == list->end() || *it - offset + x.size() > b.size())
                return -1;
            return *it - offset;
        }
    }
    return forEachLt(b, from, [&](qsizetype i) { return tagAt(b, i, x); });
}

bool isPlainTag(QStringView x)
{
    if (x.size() < 2 || x.front() != u'<')
        return false;
    for (qsizetype k = 1; k < x.size(); ++k)
        if (x[k] == u'<')
            return false;
    return true;
}

// First 1-based position at or after `from` where `x` occurs in `b`, or 0.
// An empty `x` is found at `from` itself, as long as `from` lies in the text.
// With `plain` telling whether x is a plain tag (isPlainTag).
qsizetype find(QStringView b, QStringView x, qsizetype from, bool plain)
{
    if (from < 1 || from > b.size())
        return 0;
    if (x.isEmpty())
        return from;
    const qsizetype i = plain ? findTag(b, x, from - 1) : b.indexOf(x, from - 1);
    return i < 0 ? 0 : i + 1;
}

qsizetype find(QStringView b, QStringView x, qsizetype from) { return find(b, x, from, isPlainTag(x)); }

// As find, but only occurrences that start before position `before`: the
// nested-tag walk needs to know only whether another open tag precedes the
// close tag in hand, so it never scans past it.
qsizetype findBefore(QStringView b, QStringView x, qsizetype from, qsizetype before)
{
    if (from >= before)
        return 0;
    const qsizetype limit = std::min(b.size(), before - 2 + x.size());
    return find(b.first(limit), x, from);
}

// The close tag matching the open tag at 1-based position p, in one walk
// from one "<" to the next: each open tag met adds a level and each close
// tag takes one off. This finds the same close tag as taking the close tags
// in turn while another open tag precedes the one in hand (see bounds), for
// tags that cannot start at the same place (a name that does not begin
// with "/"). 0 when the element never closes.
qsizetype matchingClose(QStringView b, qsizetype p, QStringView open, QStringView close)
{
    qsizetype depth = 1;
    if (LtIndex* index = indexFor(b); index && isListedTag(open) && isListedTag(close)) {
        const auto offset = static_cast<uint32_t>(reinterpret_cast<const char16_t*>(b.utf16()) - index->begin);
        const auto end = offset + static_cast<uint32_t>(b.size());
        const std::optional<Positions> opens = tagPositions(*index, open, offset, end);
        const std::optional<Positions> closes = tagPositions(*index, close, offset, end);
        if (opens && closes) {
            // The two tags' positions merged in order: the same walk as
            // below, over nothing but the tags it looks at.
            const uint32_t from = offset + static_cast<uint32_t>(p);
            auto o = std::lower_bound(opens->begin(), opens->end(), from);
            for (auto c = std::lower_bound(closes->begin(), closes->end(), from); c != closes->end(); ++c) {
                if (*c - offset + close.size() > b.size())
                    return 0;
                while (o != opens->end() && *o < *c) {
                    ++depth;
                    ++o;
                }
                if (--depth == 0)
                    return *c - offset + 1;
            }
            return 0;
        }
    }
    const qsizetype i = forEachLt(b, p, [&](qsizetype at) {
        if (tagAt(b, at, close))
            return --depth == 0;
        if (tagAt(b, at, open))
            ++depth;
        return false;
    });
    return i < 0 ? 0 : i + 1;
}

// The element readPart hands its part, while the part reads it: the view
// from its open tag to its matching close tag and its name. A search in
// that very view for that element from its start finds the open tag at
// its start and the same close tag, as the walk from the open tag meets
// the same tags in it; so the part's first search of it needs no walk.
struct HandedElement {
    const QChar* data = nullptr;
    qsizetype size = 0;
    QStringView name;
    qsizetype close = 0; // 1-based position of the close tag in the view
};
thread_local HandedElement t_handed;

bool isTagOf(QStringView tag, QStringView name, qsizetype lead)
{
    return tag.size() == name.size() + lead + 1 && tag.back() == u'>' && tag.sliced(lead, name.size()) == name;
}

bool isHanded(QStringView b, qsizetype start, QStringView open, QStringView close)
{
    const HandedElement& h = t_handed;
    return h.data && start == 1 && b.data() == h.data && b.size() == h.size && isTagOf(open, h.name, 1) &&
           open.front() == u'<' && isTagOf(close, h.name, 2) && close.startsWith(u"</");
}

// The element search on 1-based positions; see findElementBounds. `plain`
// is 1 when both tags are known to be plain tags (isPlainTag), as tags
// made from a name without "<" are; -1 when they are to be looked at.
bool bounds(QStringView b, qsizetype start, QStringView open, QStringView close, qsizetype& p,
            qsizetype& q, int plain = -1)
{
    p = 0;
    q = 0;
    if (start < 1 || b.size() > kMaxPosition)
        return false;
    if (isHanded(b, start, open, close)) {
        p = 1;
        q = t_handed.close;
        return true;
    }
    const bool openPlain = plain == 1 || (plain < 0 && isPlainTag(open));
    p = find(b, open, start, openPlain);
    if (open.isEmpty()) {
        q = find(b, close, start);
    } else if (close.isEmpty()) {
        q = b.size();
    } else if (p > 0 && openPlain && (plain == 1 || isPlainTag(close)) && open.size() >= 3 && open[1] != u'/') {
        q = matchingClose(b, p, open, close);
    } else if (p > 0) {
        // Each further open tag met before the close tag in hand pushes the
        // match to the next close tag, so nested equal elements are skipped.
        qsizetype a = p;
        qsizetype c = p;
        for (;;) {
            a = find(b, close, a + 1);
            if (a == 0)
                break;
            c = findBefore(b, open, c + 1, a);
            if (c == 0)
                break;
        }
        q = a;
    }
    return p > 0 && q > 0;
}

// The inner text of the first element from `start`, as a view.
std::optional<QStringView> inner(QStringView b, qsizetype start, QStringView open, QStringView close,
                                 qsizetype* closePos = nullptr, int plain = -1)
{
    qsizetype p = 0;
    qsizetype q = 0;
    if (!bounds(b, start, open, close, p, q, plain))
        return std::nullopt;
    const qsizetype from = p + open.size();
    const qsizetype length = q - from;
    if (length < 0)
        return std::nullopt;
    if (closePos)
        *closePos = q;
    return b.mid(from - 1, length);
}

QString openTag(QStringView name)
{
    QString t;
    t.reserve(name.size() + 2);
    t.append(u'<').append(name).append(u'>');
    return t;
}

QString closeTag(QStringView name)
{
    QString t;
    t.reserve(name.size() + 3);
    t.append(u"</").append(name).append(u'>');
    return t;
}

// "<name>" and "</name>", in place for names of usual length: a reader
// looks items up by the thousand and need not allocate their tags.
class Tags {
public:
    explicit Tags(QStringView name)
    {
        const qsizetype n = name.size();
        char16_t* t = m_small;
        if (n > kSmallName) {
            m_large.resize(2 * n + 5);
            t = reinterpret_cast<char16_t*>(m_large.data());
        }
        const auto* c = reinterpret_cast<const char16_t*>(name.utf16());
        t[0] = u'<';
        std::copy(c, c + n, t + 1);
        t[n + 1] = u'>';
        t[n + 2] = u'<';
        t[n + 3] = u'/';
        std::copy(c, c + n, t + n + 4);
        t[2 * n + 4] = u'>';
        open = QStringView(t, n + 2);
        close = QStringView(t + n + 2, n + 3);
        plain = std::find(c, c + n, u'<') == c + n ? 1 : 0;
    }
    Tags(const Tags&) = delete;
    Tags& operator=(const Tags&) = delete;

    QStringView open;
    QStringView close;
    // 1 when both are plain tags (the name holds no "<"), else 0.
    int plain = 0;

private:
    static constexpr qsizetype kSmallName = 48;
    char16_t m_small[2 * kSmallName + 5];
    QString m_large;
};

std::optional<QStringView> element(QStringView b, QStringView name)
{
    const Tags tags(name);
    return inner(b, 1, tags.open, tags.close, nullptr, tags.plain);
}

void appendItem(QString& out, QStringView name, QStringView value)
{
    out.append(u'<').append(name).append(u'>').append(value);
    out.append(u"</").append(name).append(u'>').append(kCrLf);
}

QString item(QStringView name, QStringView value)
{
    QString out;
    out.reserve(2 * name.size() + value.size() + 7);
    appendItem(out, name, value);
    return out;
}

// True when the text holds a character that escaping may change.
bool mayNeedEscape(QStringView text)
{
    const char16_t* const end = text.utf16() + text.size();
    return nextEscapable(text.utf16(), end) != end;
}

// The 0-based position of the first open tag of every whole-number key
// ("<12>", "<-3>") in the text, found in one pass: the entries of a stored
// collection or array are then looked up without searching the element
// again from its start for each one.
QHash<QStringView, qsizetype> firstNumberTags(QStringView text)
{
    QHash<QStringView, qsizetype> first;
    const qsizetype n = text.size();
    forEachLt(text, 0, [&](qsizetype lt) {
        qsizetype j = lt + 1;
        if (j < n && text[j] == u'-')
            ++j;
        const qsizetype digits = j;
        while (j < n && text[j].unicode() >= u'0' && text[j].unicode() <= u'9')
            ++j;
        if (j == digits || j >= n || text[j] != u'>')
            return false;
        const QStringView key = text.sliced(lt + 1, j - lt - 1);
        if (!first.contains(key))
            first.insert(key, lt);
        return false;
    });
    return first;
}

// The text item <key> of the element, from its first open tag as found by
// firstNumberTags: the same as readText(element, key).
QString numberedText(QStringView e, const QHash<QStringView, qsizetype>& first, const QString& key)
{
    const auto at = first.constFind(QStringView(key));
    if (at == first.cend())
        return QString();
    const Tags tags(key);
    const auto t = inner(e, *at + 1, tags.open, tags.close, nullptr, tags.plain);
    return t ? unescapeText(*t) : QString();
}

bool isAsciiCi(QStringView text, qsizetype at, QStringView upper)
{
    if (at + upper.size() > text.size())
        return false;
    for (qsizetype i = 0; i < upper.size(); ++i) {
        char16_t c = text[at + i].unicode();
        if (c >= u'a' && c <= u'z')
            c = static_cast<char16_t>(c - (u'a' - u'A'));
        if (c != upper[i].unicode())
            return false;
    }
    return true;
}

// For an "&" at `at`: how many "AMP;" follow it, and whether an entity
// ("LT;" or "GT;", any case) comes after them. The original reads "&LT;" and
// "&GT;" as "<" and ">"; we also write "&AMP;" before such a sequence when
// its "&" is the value's own, which the original never wrote.
struct EntityRun {
    int amps = 0;
    char16_t entity = 0; // '<', '>' or 0 when none follows
    qsizetype end = 0;   // index after the entity
};

EntityRun entityAt(QStringView text, qsizetype at)
{
    EntityRun r;
    qsizetype j = at + 1;
    while (text.sliced(j).startsWith(u"AMP;")) {
        j += 4;
        ++r.amps;
    }
    if (isAsciiCi(text, j, u"LT;"))
        r.entity = u'<';
    else if (isAsciiCi(text, j, u"GT;"))
        r.entity = u'>';
    r.end = j + 3;
    return r;
}

// A collection or array may hold at most one entry per 7 characters of its
// element ("<1></1>"); a stated count beyond that is damage, not data.
bool countFits(qsizetype count, qsizetype elementLength)
{
    return count <= elementLength / 7 + 1;
}

// A value in the one fixed form of numbers, Booleans and texts in items.
QString valueText(const QVariant& value)
{
    QString text;
    switch (value.typeId()) {
    case QMetaType::Bool:
        text = rt::boolToText(value.toBool());
        break;
    case QMetaType::Double:
        text = rt::numberToText(value.toDouble());
        break;
    case QMetaType::Float: {
        const float f = value.toFloat();
        text = f == 0.0f ? QStringLiteral("0") : QString::number(static_cast<double>(f), 'g', 7);
        const qsizetype e = text.indexOf(u'e');
        if (e >= 0)
            text[e] = u'E';
        break;
    }
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::SChar:
    case QMetaType::Char:
    case QMetaType::Long:
    case QMetaType::LongLong:
        text = QString::number(value.toLongLong());
        break;
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        text = QString::number(value.toULongLong());
        break;
    case QMetaType::QString:
        text = value.toString();
        break;
    default: {
        bool ok = false;
        text = rt::cStr(value, &ok);
        if (!ok) {
            rt::clearError();
            text.clear();
        }
        break;
    }
    }
    return text;
}

template <class T>
QString collectionItem(QStringView name, const rt::clsCollection<T>* collection)
{
    try {
        const int n = collection ? collection->count() : 0;
        QString out;
        appendOpenTag(out, name);
        appendOpenTag(out, u"Collection");
        appendValue(out, u"Count", n);
        if (collection) {
            int i = 0;
            for (const T& entry : *collection) {
                ++i;
                if constexpr (std::is_same_v<T, QString>)
                    appendText(out, QString::number(i), entry);
                else
                    appendText(out, QString::number(i), valueText(entry));
            }
        }
        appendCloseTag(out, u"Collection");
        appendCloseTag(out, name);
        return out;
    } catch (const std::exception&) {
        rt::clearError();
        return QString();
    }
}

} // namespace

QString getOpenTag(QStringView name) { return openTag(name); }

QString getCloseTag(QStringView name) { return closeTag(name); }

bool findElementBounds(QStringView buffer, int32_t start, QStringView openTag, QStringView closeTag,
                       int32_t& openPos, int32_t& closePos)
{
    qsizetype p = 0;
    qsizetype q = 0;
    const bool found = bounds(buffer, start, openTag, closeTag, p, q);
    openPos = static_cast<int32_t>(p);
    closePos = static_cast<int32_t>(q);
    return found;
}

qsizetype matchingCloseAt(QStringView buffer, qsizetype at, QStringView open, QStringView close)
{
    if (buffer.size() > kMaxPosition)
        return -1;
    return matchingClose(buffer, at + 1, open, close) - 1;
}

QVariant getTextBetweenTags(QStringView buffer, int32_t start, QStringView openTag,
                            QStringView closeTag)
{
    try {
        const auto v = inner(buffer, start, openTag, closeTag);
        return v ? QVariant(v->toString()) : QVariant();
    } catch (const std::exception&) {
        rt::clearError();
        return QVariant();
    }
}

bool isElementPresent(QStringView buffer, QStringView name)
{
    qsizetype p = 0;
    qsizetype q = 0;
    const Tags tags(name);
    return bounds(buffer, 1, tags.open, tags.close, p, q, tags.plain);
}

std::optional<QStringView> elementView(QStringView buffer, QStringView name)
{
    return element(buffer, name);
}

QString escapeText(QStringView text)
{
    const char16_t* const src = text.utf16();
    const char16_t* const end = src + text.size();
    // What a character at p turns into; empty when it stays as it is.
    const auto escapeOf = [&](const char16_t* p) -> std::u16string_view {
        if (*p == u'<')
            return u"&LT;";
        if (*p == u'>')
            return u"&GT;";
        return entityAt(text, p - src).entity ? u"&AMP;" : u"";
    };
    // The size first, so that the text is written once into its place:
    // the runs between the characters that change copied whole.
    qsizetype extra = 0;
    for (const char16_t* p = nextEscapable(src, end); p < end; p = nextEscapable(p + 1, end))
        if (const std::u16string_view e = escapeOf(p); !e.empty())
            extra += qsizetype(e.size()) - 1;
    if (extra == 0)
        return text.toString();
    QString out(text.size() + extra, Qt::Uninitialized);
    char16_t* d = reinterpret_cast<char16_t*>(out.data());
    const char16_t* run = src;
    for (const char16_t* p = nextEscapable(src, end); p < end; p = nextEscapable(p + 1, end)) {
        const std::u16string_view e = escapeOf(p);
        if (e.empty())
            continue;
        d = std::copy(run, p, d);
        d = std::copy(e.begin(), e.end(), d);
        run = p + 1;
    }
    std::copy(run, end, d);
    return out;
}

QString unescapeText(QStringView text)
{
    qsizetype i = text.indexOf(u'&');
    if (i < 0)
        return text.toString();
    const char16_t* src = text.utf16();
    const qsizetype n = text.size();
    QString out(n, Qt::Uninitialized);
    char16_t* const begin = reinterpret_cast<char16_t*>(out.data());
    char16_t* d = std::copy(src, src + i, begin);
    // One pass from left to right, so what one entity turns into is never
    // read again as part of another.
    while (i < n) {
        const char16_t c = src[i];
        if (c != u'&') {
            *d++ = c;
            ++i;
            continue;
        }
        const EntityRun r = entityAt(text, i);
        if (r.entity && r.amps == 0) {
            *d++ = r.entity;
            i = r.end;
        } else if (r.entity) {
            // "&AMP;" before an entity: the value's own "&"; what follows
            // holds no "&" up to the entity's end and is copied as it is.
            *d++ = u'&';
            d = std::copy(src + i + 5, src + r.end, d);
            i = r.end;
        } else {
            *d++ = c;
            ++i;
        }
    }
    out.truncate(d - begin);
    return out;
}

QString writeValue(QStringView name, const QVariant& value) { return item(name, valueText(value)); }

namespace {

// rt::val of a text that is a sign and up to 15 digits alone (nearly every
// value a design holds), read where it lies: the same sum rt::val makes of
// such a text, without copying it twice first. nullopt for any other text.
std::optional<double> plainWholeValue(QStringView t)
{
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    const qsizetype digits = t.size() - i;
    if (digits < 1 || digits > 15)
        return std::nullopt;
    double whole = 0;
    for (qsizetype k = i; k < t.size(); ++k) {
        const char16_t c = t[k].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        whole = whole * 10 + (c - u'0');
    }
    return t[0] == u'-' ? -whole : whole;
}

} // namespace

double readValue(QStringView buffer, QStringView name, const QVariant& defaultValue)
{
    const auto t = element(buffer, name);
    if (t && !t->isEmpty())
        if (const std::optional<double> v = plainWholeValue(*t))
            return *v;
    if ((t && !t->isEmpty()) || !defaultValue.isValid())
        return t ? rt::val(t->toString()) : 0.0;
    if (defaultValue.typeId() == QMetaType::QString)
        return rt::val(defaultValue.toString());
    bool ok = false;
    const double d = rt::cDbl(defaultValue, &ok);
    if (!ok)
        rt::clearError();
    return ok ? d : 0.0;
}

QString writeText(QStringView name, QStringView text) { return item(name, escapeText(text)); }

QString readText(QStringView buffer, QStringView name)
{
    const auto t = element(buffer, name);
    return t ? unescapeText(*t) : QString();
}

QString writeBoolean(QStringView name, bool flag) { return item(name, rt::boolToText(flag)); }

bool readBoolean(QStringView buffer, QStringView name, bool defaultValue)
{
    const auto t = element(buffer, name);
    if (!t)
        return defaultValue;
    // Spaces only, as the original trims; a line end inside is not a Boolean.
    QStringView v = *t;
    while (!v.isEmpty() && v.front() == u' ')
        v = v.sliced(1);
    while (!v.isEmpty() && v.back() == u' ')
        v.chop(1);
    if (v.compare(u"true", Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(u"false", Qt::CaseInsensitive) == 0)
        return false;
    return defaultValue;
}

QString writeElement(QStringView name, QStringView content) { return item(name, content); }

QVariant readElement(QStringView buffer, QStringView name)
{
    const auto t = element(buffer, name);
    return t ? QVariant(t->toString()) : QVariant();
}

QVariant getElementWithTags(QStringView buffer, QStringView name)
{
    const auto t = element(buffer, name);
    if (!t || t->isEmpty())
        return QVariant();
    QString out;
    out.reserve(2 * name.size() + t->size() + 9);
    out.append(openTag(name)).append(kCrLf).append(*t).append(kCrLf).append(closeTag(name));
    return out;
}

rt::clsCollection<QString> ReadSectionsBetween(QStringView buffer, QStringView name)
{
    rt::clsCollection<QString> sections;
    try {
        const QString open = openTag(name);
        const QString close = closeTag(name);
        qsizetype start = 1;
        qsizetype q = 0;
        while (const auto t = inner(buffer, start, open, close, &q)) {
            sections.add(t->toString());
            start = q + close.size();
        }
    } catch (const std::exception&) {
        if (!rt::hasError())
            rt::raise(rt::errOutOfMemory);
        modCLShare::reportError(QStringLiteral("ReadSectionsBetween"), rt::errNumber());
    }
    return sections;
}

QString renameElementTags(QStringView buffer, QStringView oldName, QStringView newName)
{
    QString out = buffer.toString();
    out.replace(openTag(oldName), openTag(newName), Qt::CaseInsensitive);
    out.replace(closeTag(oldName), closeTag(newName), Qt::CaseInsensitive);
    return out;
}

QString comparableText(QString text)
{
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n]+"));
    return text.replace(breaks, QStringLiteral("\n"));
}

QString convertPoundTags(QStringView buffer, QStringView oldName, QStringView newName)
{
    QString open = QStringLiteral("<#");
    open.append(oldName).append(u"#>");
    QString close = QStringLiteral("<##");
    close.append(oldName).append(u"##>");
    QString out = buffer.toString();
    out.replace(open, openTag(newName), Qt::CaseInsensitive);
    out.replace(close, closeTag(newName), Qt::CaseInsensitive);
    return out;
}

QString writeDate(QStringView name, const rt::OleDate& date) { return writeText(name, date.toText()); }

rt::OleDate readDate(QStringView buffer, QStringView name)
{
    const QString t = readText(buffer, name).trimmed();
    if (t.isEmpty())
        return rt::OleDate();
    return rt::OleDate::fromText(t);
}

QString writeCollection(QStringView name, const rt::clsCollection<QString>* collection)
{
    return collectionItem(name, collection);
}

QString writeCollection(QStringView name, const rt::clsCollection<QVariant>* collection)
{
    return collectionItem(name, collection);
}

QString writeCollection(QStringView name, std::nullptr_t)
{
    return collectionItem<QString>(name, nullptr);
}

rt::clsCollection<QString> readCollection(QStringView buffer, QStringView name)
{
    rt::clsCollection<QString> out;
    try {
        const auto outer = element(buffer, name);
        const auto e = outer ? element(*outer, u"Collection") : std::nullopt;
        if (!e)
            return out;
        const int32_t n = rt::roundToInt32(readValue(*e, u"Count"));
        if (!countFits(n, e->size()))
            return out;
        const auto first = firstNumberTags(*e);
        for (int32_t i = 1; i <= n; ++i)
            out.add(numberedText(*e, first, QString::number(i)));
    } catch (const std::exception&) {
        rt::clearError();
    }
    return out;
}

QString writeArray(QStringView name, const TextArray& array)
{
    try {
        QString out;
        appendOpenTag(out, name);
        appendOpenTag(out, u"Array");
        if (array.isEmpty()) {
            appendValue(out, u"LBound", 0);
            appendValue(out, u"UBound", -1);
        } else {
            appendValue(out, u"LBound", array.lowerBound);
            appendValue(out, u"UBound", array.upperBound());
            for (qsizetype k = 0; k < array.values.size(); ++k)
                appendText(out, QString::number(array.lowerBound + k), array.values[k]);
        }
        appendCloseTag(out, u"Array");
        appendCloseTag(out, name);
        return out;
    } catch (const std::exception&) {
        rt::clearError();
        return QString();
    }
}

TextArray readArray(QStringView buffer, QStringView name)
{
    TextArray out;
    try {
        const auto outer = element(buffer, name);
        const QStringView e = outer ? element(*outer, u"Array").value_or(QStringView()) : QStringView();
        const int32_t lb = rt::roundToInt32(readValue(e, u"LBound"));
        const int32_t ub = rt::roundToInt32(readValue(e, u"UBound"));
        if (ub < lb)
            return out;
        const qint64 count = qint64(ub) - lb + 1;
        if (!countFits(count, e.size()))
            return out;
        out.lowerBound = lb;
        out.values.reserve(count);
        const auto first = firstNumberTags(e);
        for (qint64 i = lb; i <= ub; ++i)
            out.values.append(numberedText(e, first, QString::number(i)));
    } catch (const std::exception&) {
        rt::clearError();
        out = TextArray();
    }
    return out;
}

QString writeSizedBlock(QStringView name, QStringView content)
{
    QString out;
    out.reserve(name.size() + content.size() + 64);
    const qsizetype start = beginSizedBlock(out);
    out.append(content);
    endSizedBlock(out, name, start);
    return out;
}

TextScope::TextScope(QStringView text)
{
    // A short text is searched directly (see indexFor): no index for it.
    if (t_index || text.size() < kMinIndexedView || text.size() > kMaxPosition)
        return;
    m_index = new LtIndex;
    m_index->begin = reinterpret_cast<const char16_t*>(text.utf16());
    m_index->end = m_index->begin + text.size();
    t_index = m_index;
}

TextScope::TextScope(const HeldOutText& held)
{
    // However short the text is, its kept parts must find what it holds out.
    const QString& text = held.text();
    if (t_index || text.size() > kMaxPosition)
        return;
    m_index = new LtIndex;
    m_index->begin = reinterpret_cast<const char16_t*>(text.utf16());
    m_index->end = m_index->begin + text.size();
    m_index->owner = text;
    m_index->held = &held;
    t_index = m_index;
}

TextScope::TextScope(QStringView text, const QString& owner) : TextScope(text)
{
    const auto* b = reinterpret_cast<const char16_t*>(owner.utf16());
    const auto* t = reinterpret_cast<const char16_t*>(text.utf16());
    // A string over characters it does not own (fromRawData) is not shared:
    // what is kept could outlive them.
    if (m_index && owner.data_ptr().isMutable() && t >= b && t + text.size() <= b + owner.size())
        m_index->owner = owner;
}

KeptText keepText(QStringView part, bool shareText)
{
    // Small parts are copied: sharing them would keep the whole text alive
    // for a few characters.
    constexpr qsizetype kMinShared = 4096;
    if (const LtIndex* index = t_index; index && index->held) {
        const auto* b = reinterpret_cast<const char16_t*>(index->owner.utf16());
        const auto* p = reinterpret_cast<const char16_t*>(part.utf16());
        // The part as the bytes it stands for, shared with them, when it
        // lies in one run of pieces with only held-out content between
        // them (each then counted as taken back); else a copy.
        const auto& pieces = index->held->m_pieces;
        const qsizetype a = p - b;
        const qsizetype e = a + part.size();
        const auto after = [](qsizetype at, const HeldOutText::Piece& piece) { return at < piece.at; };
        auto first = std::upper_bound(pieces.begin(), pieces.end(), a, after);
        auto last = std::upper_bound(pieces.begin(), pieces.end(), std::max(a, e - 1), after);
        if (p < b || p + part.size() > b + index->owner.size() || first == pieces.begin() || last == pieces.begin())
            return KeptText(part.toString(), 0, part.size());
        --first;
        --last;
        bool whole = a < first->at + first->size && e <= last->at + last->size;
        for (auto q = first + 1; whole && q <= last; ++q)
            whole = q->heldBefore;
        const qsizetype from = first->from + (a - first->at);
        const qsizetype to = last->from + (e - last->at);
        const qsizetype at = whole ? index->held->bytesAt(from, to) : -1;
        if (at < 0 || (last == first && to - from < kMinShared))
            return KeptText(part.toString(), 0, part.size());
        // Parts of one text may be kept on several threads at once.
        for (auto q = first + 1; q <= last; ++q)
            std::atomic_ref<int>(q->takenBack).fetch_add(1, std::memory_order_relaxed);
        return KeptText(index->held->m_bytes, at, to - from);
    }
    if (const LtIndex* index = t_index; shareText && index && !index->owner.isNull() && part.size() >= kMinShared) {
        const auto* b = reinterpret_cast<const char16_t*>(index->owner.utf16());
        const auto* p = reinterpret_cast<const char16_t*>(part.utf16());
        if (p >= b && p + part.size() <= b + index->owner.size())
            return KeptText(index->owner, p - b, part.size());
    }
    return KeptText(part.toString(), 0, part.size());
}

TextScope::~TextScope()
{
    if (!m_index)
        return;
    t_index = nullptr;
    delete m_index;
}

namespace {
std::atomic<int> g_allTagsKept{0};
} // namespace

AllTagsKeptScope::AllTagsKeptScope() { g_allTagsKept.fetch_add(1); }

AllTagsKeptScope::~AllTagsKeptScope() { g_allTagsKept.fetch_sub(1); }

void forgetTagsOf(QStringView part)
{
    if (g_allTagsKept.load(std::memory_order_relaxed) > 0)
        return;
    LtIndex* const index = t_index;
    const auto* data = reinterpret_cast<const char16_t*>(part.utf16());
    if (!index || !index->searchable || part.isEmpty() || data < index->begin || data + part.size() > index->end)
        return;
    const auto from = static_cast<uint32_t>(data - index->begin);
    forgetTags(*index, from, from + static_cast<uint32_t>(part.size()));
}

SharedTextScope::SharedTextScope() : m_from(t_index) {}

SharedTextScope::Open::Open(const SharedTextScope& shared)
{
    const LtIndex* from = shared.m_from;
    if (!from || t_index)
        return;
    m_index = new LtIndex;
    m_index->begin = from->begin;
    m_index->end = from->end;
    m_index->owner = from->owner;
    m_index->held = from->held;
    m_index->built = true;
    m_index->searchable = false;
    t_index = m_index;
}

SharedTextScope::Open::~Open()
{
    if (!m_index)
        return;
    t_index = nullptr;
    delete m_index;
}

qsizetype beginSizedBlock(const QString& out) { return out.size(); }

void endSizedBlock(QString& out, QStringView name, qsizetype start)
{
    const qsizetype size = out.size() - start;
    QString head;
    head.reserve(name.size() + 64);
    head.append(u"<BlockName>").append(name).append(u"</BlockName>");
    head.append(u"<BlockSize>").append(QString::number(size)).append(u"</BlockSize>");
    head.append(u"<Block>");
    // The content moves up in place; the reserve keeps it from moving twice.
    out.reserve(out.size() + head.size() + 8);
    out.insert(start, head);
    out.append(u"</Block>");
}

std::optional<QStringView> sizedBlockView(QStringView buffer, QStringView name)
{
    try {
        QStringView w = buffer;
        for (;;) {
            const auto blockName = element(w, u"BlockName");
            const bool named = blockName && (blockName->indexOf(u'&') < 0 ? *blockName == name
                                                                         : unescapeText(*blockName) == name);
            if (named || (!blockName && name.isEmpty()))
                return element(w, u"Block");
            qsizetype p = 0;
            qsizetype q = 0;
            if (!bounds(w, 1, u"<BlockSize>", u"</BlockSize>", p, q))
                return std::nullopt;
            const double size = rt::roundHalfEven(readValue(w, u"BlockSize", 0));
            // A size no writer produces would walk backwards or off the text.
            if (!(size >= 0 && size <= static_cast<double>(w.size())))
                return std::nullopt;
            const qsizetype next = q + 12 + 7 + static_cast<qsizetype>(size) + 8;
            if (next > w.size())
                w = QStringView();
            else
                w = w.sliced(next - 1);
        }
    } catch (const std::exception&) {
        rt::clearError();
        return std::nullopt;
    }
}

QVariant readSizedBlock(QStringView buffer, QStringView name)
{
    try {
        const auto content = sizedBlockView(buffer, name);
        return content ? QVariant(content->toString()) : QVariant();
    } catch (const std::exception&) {
        rt::clearError();
        return QVariant();
    }
}

void appendValue(QString& out, QStringView name, const QVariant& value) { appendItem(out, name, valueText(value)); }

void appendText(QString& out, QStringView name, QStringView text)
{
    if (mayNeedEscape(text))
        appendItem(out, name, escapeText(text));
    else
        appendItem(out, name, text);
}

void appendBoolean(QString& out, QStringView name, bool flag) { appendItem(out, name, rt::boolToText(flag)); }

void appendElement(QString& out, QStringView name, QStringView content) { appendItem(out, name, content); }

void appendOpenTag(QString& out, QStringView name) { out.append(u'<').append(name).append(u'>'); }

void appendCloseTag(QString& out, QStringView name) { out.append(u"</").append(name).append(u'>').append(kCrLf); }

QList<QStringView> sectionViews(QStringView buffer, QStringView name)
{
    QList<QStringView> sections;
    try {
        const QString open = openTag(name);
        const QString close = closeTag(name);
        qsizetype start = 1;
        qsizetype q = 0;
        while (const auto t = inner(buffer, start, open, close, &q)) {
            sections.append(*t);
            start = q + close.size();
        }
    } catch (const std::exception&) {
        if (!rt::hasError())
            rt::raise(rt::errOutOfMemory);
        modCLShare::reportError(QStringLiteral("ReadSectionsBetween"), rt::errNumber());
    }
    return sections;
}

bool readObjectView(infPersistent& object, QStringView buffer)
{
    if (auto* v = modCastCache::cast<infPersistentView>(object))
        return v->readObjectView(buffer);
    return readObjectCopy(object, buffer.toString());
}

bool readObjectCopy(infPersistent& object, const QString& buffer)
{
    const BlockScope scope(buffer);
    return object.readObject(buffer);
}

void appendObject(const infPersistent& object, QString& out)
{
    if (const auto* v = dynamic_cast<const infPersistentView*>(&object))
        v->appendObject(out);
    else
        out.append(object.writeObject());
}

namespace {
// readElementPart of a part already asked whether it reads views (v), with
// its element's tags made.
bool readElementPart(infPersistent& part, infPersistentView* v, QStringView element, QStringView name,
                     const Tags& tags);
} // namespace

bool readPart(infPersistent& part, QStringView buffer, QStringView name)
{
    auto* v = modCastCache::cast<infPersistentView>(part);
    if (!v || !v->readsElementInPlace())
        return readObjectCopy(part, getElementWithTags(buffer, name).toString());
    const Tags tags(name);
    qsizetype p = 0;
    qsizetype q = 0;
    if (!bounds(buffer, 1, tags.open, tags.close, p, q, tags.plain) || q - p - tags.open.size() <= 0)
        return v->readObjectView(QStringView());
    return readElementPart(part, v, buffer.sliced(p - 1, q - p + tags.close.size()), name, tags);
}

bool readElementPart(infPersistent& part, QStringView element, QStringView name)
{
    const Tags tags(name);
    return readElementPart(part, modCastCache::cast<infPersistentView>(part), element, name, tags);
}

namespace {

bool readElementPart(infPersistent& part, infPersistentView* v, QStringView element, QStringView name,
                     const Tags& tags)
{
    // Only for names the walk from the open tag reads (see bounds).
    const bool walked = isPlainTag(tags.open) && isPlainTag(tags.close) && tags.open.size() >= 3 &&
                        tags.open[1] != u'/' && element.startsWith(tags.open) && element.endsWith(tags.close);
    struct Handed {
        HandedElement previous = t_handed;
        void set(bool on, QStringView text, QStringView name, qsizetype closeSize)
        {
            if (on)
                t_handed = {text.data(), text.size(), name, text.size() - closeSize + 1};
        }
        ~Handed() { t_handed = previous; }
    } handed;
    if (v) {
        handed.set(walked, element, name, tags.close.size());
        return v->readObjectView(element);
    }
    const QString copy = element.toString();
    const BlockScope scope(copy);
    handed.set(walked, copy, name, tags.close.size());
    return part.readObject(copy);
}

} // namespace

} // namespace modBufferIO
