#include "core/taggedtext/modBufferIOView.h"

#include "core/helpers/modByteArray.h"
#include "platform/runtime/rtCodePage.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <iterator>

namespace modBufferIO {

namespace {

constexpr std::string_view kData = "<PicCompressedData>";
constexpr std::string_view kDataEnd = "</PicCompressedData>";
// The items whose pictures their readers keep as the text holds them: an
// image's original and the header's snapshot of the design.
constexpr std::string_view kItems[] = {"<OriginalImage>", "<SNAPSHOT>"};
// A picture item's own items before its data ("<PictureData>", its
// original and packed sizes) take a few dozen bytes.
constexpr qsizetype kItemReach = 512;
// The bytes of a large text are widened, and given back once walked, this
// many at a time.
constexpr qsizetype kReleasedSlice = qsizetype(1) << 20;

bool startsWith(const char* p, const char* e, std::string_view s)
{
    return e - p >= static_cast<qsizetype>(s.size()) && std::memcmp(p, s.data(), s.size()) == 0;
}

// [from, to) of the bytes.
struct Span {
    qsizetype from;
    qsizetype to;
};

// The first <PicCompressedData> tag in [p, e), or nullptr. Sixteen bytes
// at a time, where "<", "P" and the closing ">" all stand where the tag's
// would; only those places are compared whole.
const char* nextData(const char* p, const char* e)
{
#ifdef __SSE2__
    constexpr qsizetype kLast = static_cast<qsizetype>(kData.size()) - 1;
    const __m128i lt = _mm_set1_epi8('<');
    const __m128i first = _mm_set1_epi8(kData[1]);
    const __m128i gt = _mm_set1_epi8('>');
    for (; e - p >= kLast + 16; p += 16) {
        const auto load = [&](qsizetype k) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k)); };
        const __m128i hit = _mm_and_si128(_mm_and_si128(_mm_cmpeq_epi8(load(0), lt), _mm_cmpeq_epi8(load(1), first)),
                                          _mm_cmpeq_epi8(load(kLast), gt));
        for (auto m = static_cast<unsigned>(_mm_movemask_epi8(hit)); m; m &= m - 1) {
            const char* at = p + __builtin_ctz(m);
            if (std::memcmp(at, kData.data(), kData.size()) == 0)
                return at;
        }
    }
#endif
    const size_t at = std::string_view(p, static_cast<size_t>(e - p)).find(kData);
    return at == std::string_view::npos ? nullptr : p + at;
}

// The content of each large <PicCompressedData> item that opens within a
// short reach of one of those items' tags: everything up to the next "<",
// which must be the item's close tag. The data itself is passed over a
// vector at a time.
std::vector<Span> largeData(const char* b, qsizetype n)
{
    std::vector<Span> found;
    const char* e = b + n;
    for (const char* p = b; (p = nextData(p, e));) {
        const char* from = p + kData.size();
        const auto* to = static_cast<const char*>(std::memchr(from, '<', static_cast<size_t>(e - from)));
        if (!to)
            break;
        const char* reach = std::max(b, p - kItemReach);
        const std::string_view before(reach, static_cast<size_t>(p - reach));
        if (to - from >= HeldOutText::kMinHeldOut && startsWith(to, e, kDataEnd) &&
            std::any_of(std::begin(kItems), std::end(kItems),
                        [&](std::string_view item) { return before.rfind(item) != std::string_view::npos; }))
            found.push_back({from - b, to - b});
        p = to;
    }
    return found;
}

// A stated block size: decimal digits only, as every writer puts them.
std::optional<qsizetype> blockSize(const char* p, qsizetype n)
{
    if (n <= 0 || n > 12)
        return std::nullopt;
    qsizetype v = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9')
            return std::nullopt;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

struct Block {
    Span size;    // the digits of its size
    Span content; // what the size counts
};

// The sized blocks of the text, walked as clsDocument::findBlockDamage
// walks them; nullopt when they are not whole (or state their sizes in
// any other form than plain digits).
std::optional<std::vector<Block>> sizedBlocks(const char* b, qsizetype n)
{
    const std::string_view text(b, static_cast<size_t>(n));
    std::vector<Block> blocks;
    const size_t first = text.find("<BlockName>");
    if (first == std::string_view::npos)
        return blocks;
    const size_t last = text.rfind("</Document>");
    if (last == std::string_view::npos || last < first)
        return std::nullopt;
    size_t at = first;
    const auto expect = [&](std::string_view tag) {
        if (text.substr(at, tag.size()) != tag)
            return false;
        at += tag.size();
        return true;
    };
    const auto upTo = [&](std::string_view tag, Span& value) {
        const size_t stop = text.find(tag, at);
        if (stop == std::string_view::npos || stop > last)
            return false;
        value = {static_cast<qsizetype>(at), static_cast<qsizetype>(stop)};
        at = stop + tag.size();
        return true;
    };
    while (at < last) {
        Block block{};
        Span name{};
        if (!expect("<BlockName>") || !upTo("</BlockName>", name) || !expect("<BlockSize>") ||
            !upTo("</BlockSize>", block.size))
            return std::nullopt;
        const auto size = blockSize(b + block.size.from, block.size.to - block.size.from);
        if (!size || !expect("<Block>") || at + static_cast<size_t>(*size) > last)
            return std::nullopt;
        block.content = {static_cast<qsizetype>(at), static_cast<qsizetype>(at) + *size};
        at += static_cast<size_t>(*size);
        if (!expect("</Block>"))
            return std::nullopt;
        blocks.push_back(block);
        while (at < last && (text[at] == '\r' || text[at] == '\n'))
            ++at;
    }
    return blocks;
}

} // namespace

std::optional<HeldOutText> HeldOutText::make(QByteArray bytes) { return take(bytes); }

std::optional<HeldOutText> HeldOutText::take(QByteArray& given)
{
    const qsizetype n = given.size();
    if (n < kMinHeldOut)
        return std::nullopt;
    // Given alone, the bytes are the text's only copy, and can be moved
    // within.
    const bool own = given.isDetached() || !given.data_ptr().isMutable();
    // Kept parts share the bytes: they must be the array's own.
    QByteArray bytes = given.data_ptr().isMutable() ? given : QByteArray(given.constData(), n);
    const char* b = bytes.constData();
    const std::vector<Span> held = largeData(b, n);
    if (held.empty())
        return std::nullopt;
    const auto blocks = sizedBlocks(b, n);
    if (!blocks)
        return std::nullopt;

    // What changes, in text order: content taken out, and the size of each
    // block that held some written anew.
    struct Change {
        Span span;
        QString digits; // null: content taken out
    };
    std::vector<Change> changes;
    auto h = held.begin();
    for (const Block& block : *blocks) {
        qsizetype taken = 0;
        std::vector<Change> inside;
        for (; h != held.end() && h->from < block.content.to; ++h) {
            // Data that begins before the block or runs past its end means
            // the sizes do not describe the text as its tags do.
            if (h->from < block.content.from || h->to > block.content.to)
                return std::nullopt;
            taken += h->to - h->from;
            inside.push_back({*h, QString()});
        }
        if (taken > 0)
            changes.push_back({block.size, QString::number(block.content.to - block.content.from - taken)});
        changes.insert(changes.end(), inside.begin(), inside.end());
    }
    // Data outside every block (a text without blocks) needs no size.
    for (; h != held.end(); ++h)
        changes.push_back({*h, QString()});
    std::sort(changes.begin(), changes.end(),
              [](const Change& x, const Change& y) { return x.span.from < y.span.from; });

    qsizetype length = n;
    for (const Change& c : changes)
        length += c.digits.size() - (c.span.to - c.span.from);
    HeldOutText out;
    out.m_length = n;
    // Bytes given alone keep only what a reader keeps of them: a picture
    // item's content begins after the item's tag, within reach before the
    // data, and ends a line or two after it (a part reaching further is
    // copied, and the text read whole).
    if (own) {
        constexpr qsizetype kBefore = kItemReach + static_cast<qsizetype>(kData.size());
        constexpr qsizetype kAfter = kItemReach;
        for (const Span& h : held) {
            const qsizetype from = std::max<qsizetype>(0, h.from - kBefore);
            const qsizetype to = std::min(n, h.to + kAfter);
            if (!out.m_windows.empty() && from <= out.m_windows.back().to)
                out.m_windows.back().to = to;
            else
                out.m_windows.push_back({from, to, 0});
        }
    }
    // Given alone, the bytes are this array's only now, so they are
    // written where they lie.
    if (own)
        given = QByteArray();
    char* const d = own ? bytes.data() : nullptr;
    // While the text is widened, each window walked past is moved to the
    // front of the storage, and the bytes walked past besides are given
    // back to the system, so that the bytes and their characters are not
    // both held whole. A smaller text keeps its pages until the end (see
    // kMinReleasedBytes).
    const bool releaseWhileWalked = own && n >= kMinReleasedBytes;
    qsizetype kept = 0; // the bytes moved to the front so far
    // The windows' bytes end up in front of this: their pages are written
    // again by the moves, and are not given back to be taken again.
    qsizetype keptInAll = 0;
    for (const Window& w : out.m_windows)
        keptInAll += w.to - w.from;
    qsizetype released = keptInAll; // given back up to here
    size_t moved = 0; // windows moved
    const auto walked = [&](qsizetype upTo) {
        for (; moved < out.m_windows.size() && out.m_windows[moved].to <= upTo; ++moved) {
            Window& w = out.m_windows[moved];
            std::memmove(d + kept, d + w.from, static_cast<size_t>(w.to - w.from));
            w.at = kept;
            kept += w.to - w.from;
        }
        if (!releaseWhileWalked)
            return;
        const qsizetype freeTo = moved < out.m_windows.size() ? std::min(upTo, out.m_windows[moved].from) : upTo;
        const qsizetype freeFrom = released;
        if (freeTo - freeFrom >= kReleasedSlice) {
            modByteArray::releasePages(d + freeFrom, freeTo - freeFrom);
            released = freeTo;
        }
    };
    out.m_text = QString(length, Qt::Uninitialized);
    QChar* t = out.m_text.data();
    modByteArray::adviseLargePages(t, length * qsizetype(sizeof(QChar)));
    qsizetype at = 0;
    qsizetype from = 0;
    bool heldBefore = false;
    const auto copy = [&](qsizetype to) {
        if (to > from || heldBefore) {
            out.m_pieces.push_back({at, from, to - from, heldBefore, 0});
            // A slice at a time where the walked bytes are given back.
            const qsizetype slice = releaseWhileWalked ? kReleasedSlice : to - from;
            for (qsizetype k = from; k < to;) {
                const qsizetype m = std::min(slice, to - k);
                rt::cp1252::decodeTo(b + k, m, t + at);
                at += m;
                k += m;
                if (own)
                    walked(k);
            }
        }
    };
    for (const Change& c : changes) {
        copy(c.span.from);
        heldBefore = c.digits.isNull();
        if (!heldBefore) {
            out.m_sizes.emplace_back(c.span.from, QString::fromLatin1(b + c.span.from, c.span.to - c.span.from));
            std::copy(c.digits.cbegin(), c.digits.cend(), t + at);
            at += c.digits.size();
        }
        from = c.span.to;
        if (own)
            walked(from);
    }
    copy(n);
    if (own) {
        walked(n);
        // What lies past the windows is let go of before the storage
        // shrinks: the heap would keep it, in use, for whatever it is
        // asked for next. The first bytes stay: the heap marks the cut
        // there.
        constexpr qsizetype kCutMark = 256;
        const qsizetype freeFrom = releaseWhileWalked ? released : kept + kCutMark;
        if (n > freeFrom)
            modByteArray::releasePages(d + freeFrom, n - freeFrom);
        bytes.truncate(kept);
        bytes.squeeze();
    }
    out.m_bytes = std::move(bytes);
    return out;
}

qsizetype HeldOutText::bytesAt(qsizetype from, qsizetype to) const
{
    if (m_windows.empty())
        return from;
    const auto after = [](qsizetype at, const Window& w) { return at < w.from; };
    auto w = std::upper_bound(m_windows.begin(), m_windows.end(), from, after);
    if (w == m_windows.begin())
        return -1;
    --w;
    return to <= w->to ? w->at + (from - w->from) : -1;
}

QString HeldOutText::wholeText() const
{
    if (m_windows.empty())
        return rt::cp1252::decode(m_bytes);
    // Every byte of the text lies in a piece, in a window (the held-out
    // content among them) or in a rewritten size.
    QString out(m_length, Qt::Uninitialized);
    QChar* t = out.data();
    for (const Piece& p : m_pieces)
        std::copy(m_text.constData() + p.at, m_text.constData() + p.at + p.size, t + p.from);
    for (const Window& w : m_windows)
        rt::cp1252::decodeTo(m_bytes.constData() + w.at, w.to - w.from, t + w.from);
    for (const auto& [from, digits] : m_sizes)
        std::copy(digits.cbegin(), digits.cend(), t + from);
    return out;
}

qsizetype HeldOutText::heldOutCount() const
{
    return std::count_if(m_pieces.begin(), m_pieces.end(), [](const Piece& p) { return p.heldBefore; });
}

bool HeldOutText::allTakenBack() const
{
    return std::all_of(m_pieces.begin(), m_pieces.end(),
                       [](const Piece& p) { return !p.heldBefore || p.takenBack == 1; });
}

void HeldOutText::letGoOfText()
{
    // The first and last bytes stay: the heap marks its blocks there.
    constexpr qsizetype kCutMark = 256;
    const qsizetype bytes = m_text.size() * qsizetype(sizeof(QChar));
    if (m_text.isDetached() && bytes >= kMinReleasedBytes)
        modByteArray::releasePages(reinterpret_cast<char*>(const_cast<QChar*>(m_text.constData())) + kCutMark, bytes - 2 * kCutMark);
    m_text = QString();
}

QString KeptText::toString() const
{
    if (!m_bytes.isNull()) {
        QString out(m_size, Qt::Uninitialized);
        rt::cp1252::decodeTo(m_bytes.constData() + m_from, m_size, out.data());
        return out;
    }
    if (m_from == 0 && m_size == m_text.size())
        return m_text;
    return m_text.sliced(m_from, m_size);
}

void KeptText::appendTo(QString& out) const
{
    if (m_bytes.isNull()) {
        out.append(view());
        return;
    }
    const qsizetype at = out.size();
    out.resize(at + m_size);
    rt::cp1252::decodeTo(m_bytes.constData() + m_from, m_size, out.data() + at);
}

} // namespace modBufferIO
