#include "platform/runtime/rtCodePage.h"

#include <array>
#include <cstdint>
#include <memory>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <tmmintrin.h>
#define RT_CP1252_SSSE3 1
#endif

namespace rt::cp1252 {
namespace {

// 0x80..0x9F; the rest of the page equals Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

namespace {

// Reverse table over the whole 16-bit range, so encoding a multi-megabyte
// picture text costs one lookup per character.
const std::array<int16_t, 65536>& reverseTable()
{
    static const auto table = [] {
        auto t = std::make_unique<std::array<int16_t, 65536>>();
        t->fill(-1);
        for (int b = 0; b < 256; ++b)
            (*t)[toUnicode(static_cast<unsigned char>(b)).unicode()] = static_cast<int16_t>(b);
        return t;
    }();
    return *table;
}

} // namespace

int fromUnicode(QChar ch)
{
    return reverseTable()[ch.unicode()];
}

namespace {

// The whole page, one lookup per byte.
const std::array<char16_t, 256>& forwardTable()
{
    static const auto table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            t[static_cast<size_t>(b)] = toUnicode(static_cast<unsigned char>(b)).unicode();
        return t;
    }();
    return table;
}

} // namespace

#ifdef RT_CP1252_SSSE3
namespace {

// The low and the high bytes of the characters of 0x80..0x8F and of
// 0x90..0x9F, as byte shuffle tables.
struct HighHalves {
    __m128i low0, low1, high0, high1;
};

HighHalves highHalves()
{
    alignas(16) unsigned char b[4][16];
    for (int k = 0; k < 16; ++k) {
        b[0][k] = static_cast<unsigned char>(kHigh[k] & 0xFF);
        b[1][k] = static_cast<unsigned char>(kHigh[16 + k] & 0xFF);
        b[2][k] = static_cast<unsigned char>(kHigh[k] >> 8);
        b[3][k] = static_cast<unsigned char>(kHigh[16 + k] >> 8);
    }
    return {_mm_load_si128(reinterpret_cast<const __m128i*>(b[0])), _mm_load_si128(reinterpret_cast<const __m128i*>(b[1])),
            _mm_load_si128(reinterpret_cast<const __m128i*>(b[2])), _mm_load_si128(reinterpret_cast<const __m128i*>(b[3]))};
}

// Sixteen bytes at a time with no branch on their values: the bytes
// 0x80..0x9F are looked up in registers (byte shuffles of the page's
// table), every other byte is widened as it is, so packed picture data,
// where nearly every block holds such a byte, costs what plain text costs.
// Each block is loaded before its characters are stored, so the bytes may
// lie in the upper half of the characters' own storage. Gives the number
// of bytes decoded (a multiple of 16).
__attribute__((target("ssse3"))) qsizetype decodeBlocksSsse3(const unsigned char* s, qsizetype n, char16_t* d)
{
    static const HighHalves t = highHalves();
    const __m128i base = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i span = _mm_set1_epi8(static_cast<char>(0x1F));
    const __m128i second = _mm_set1_epi8(0x10);
    qsizetype i = 0;
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // (v - 0x80) <= 0x1F unsigned marks the bytes 0x80..0x9F; their
        // offset's low four bits index a half of the table, bit 4 picks it.
        const __m128i k = _mm_sub_epi8(v, base);
        const __m128i high = _mm_cmpeq_epi8(_mm_min_epu8(k, span), k);
        const __m128i upper = _mm_cmpeq_epi8(_mm_and_si128(k, second), second);
        const __m128i lo = _mm_or_si128(_mm_and_si128(upper, _mm_shuffle_epi8(t.low1, k)),
                                        _mm_andnot_si128(upper, _mm_shuffle_epi8(t.low0, k)));
        const __m128i hi = _mm_or_si128(_mm_and_si128(upper, _mm_shuffle_epi8(t.high1, k)),
                                        _mm_andnot_si128(upper, _mm_shuffle_epi8(t.high0, k)));
        const __m128i lows = _mm_or_si128(_mm_and_si128(high, lo), _mm_andnot_si128(high, v));
        const __m128i highs = _mm_and_si128(high, hi);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi8(lows, highs));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi8(lows, highs));
    }
    return i;
}

bool hasSsse3()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}

} // namespace
#endif

void decodeTo(const char* bytes, qsizetype n, QChar* out)
{
    const char16_t* table = forwardTable().data();
    auto* d = reinterpret_cast<char16_t*>(out);
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    qsizetype i = 0;
#ifdef RT_CP1252_SSSE3
    if (hasSsse3())
        i = decodeBlocksSsse3(s, n, d);
#endif
#ifdef __SSE2__
    // Sixteen bytes at a time: outside 0x80..0x9F a byte is its own
    // character (the page equals Latin-1 there), so it is only widened. Each
    // block is loaded before its characters are stored.
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i span = _mm_set1_epi8(static_cast<char>(0x1F));
    for (; i + 16 <= n; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        // (v - 0x80) <= 0x1F unsigned marks the bytes 0x80..0x9F.
        const __m128i shifted = _mm_sub_epi8(v, low);
        const __m128i high = _mm_cmpeq_epi8(_mm_min_epu8(shifted, span), shifted);
        if (_mm_movemask_epi8(high)) {
            unsigned char block[16];
            _mm_storeu_si128(reinterpret_cast<__m128i*>(block), v);
            for (int k = 0; k < 16; ++k)
                d[i + k] = table[block[k]];
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_unpacklo_epi8(v, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i + 8), _mm_unpackhi_epi8(v, zero));
    }
#endif
    for (; i < n; ++i)
        d[i] = table[s[i]];
}

QString decode(const QByteArray& bytes)
{
    QString out(bytes.size(), Qt::Uninitialized);
    decodeTo(bytes.constData(), bytes.size(), out.data());
    return out;
}

#ifdef __SSE2__
namespace {

// Loads sixteen characters at s into a and b; true when all are ASCII,
// whose bytes are the characters themselves.
inline bool asciiBlock(const char16_t* s, __m128i& a, __m128i& b)
{
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
    return _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(_mm_or_si128(a, b), high), _mm_setzero_si128())) == 0xFFFF;
}

} // namespace
#endif

bool encodeTo(const QChar* text, qsizetype n, char* out)
{
    const auto& table = reverseTable();
    const auto* s = reinterpret_cast<const char16_t*>(text);
    bool all = true;
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen characters at a time: a block of ASCII is its own bytes, only
    // narrowed. Both halves are loaded before the block's bytes are stored,
    // and the bytes land at or before the characters they came from.
    for (; i + 16 <= n; i += 16) {
        __m128i a;
        __m128i b;
        if (!asciiBlock(s + i, a, b)) {
            char16_t block[16];
            _mm_storeu_si128(reinterpret_cast<__m128i*>(block), a);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(block + 8), b);
            for (int k = 0; k < 16; ++k) {
                const int v = table[block[k]];
                all &= v >= 0;
                out[i + k] = v < 0 ? '?' : static_cast<char>(v);
            }
            continue;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
    }
#endif
    for (; i < n; ++i) {
        const int v = table[s[i]];
        all &= v >= 0;
        out[i] = v < 0 ? '?' : static_cast<char>(v);
    }
    return all;
}

QByteArray encode(const QString& text, bool* ok)
{
    QByteArray out(text.size(), Qt::Uninitialized);
    const bool all = encodeTo(text.constData(), text.size(), out.data());
    if (ok)
        *ok = all;
    return out;
}

bool fits(const QString& text)
{
    const auto& table = reverseTable();
    const auto* s = reinterpret_cast<const char16_t*>(text.constData());
    const qsizetype n = text.size();
    qsizetype i = 0;
#ifdef __SSE2__
    // A block of sixteen ASCII characters fits without a lookup.
    for (; i + 16 <= n; i += 16) {
        __m128i a;
        __m128i b;
        if (asciiBlock(s + i, a, b))
            continue;
        for (int k = 0; k < 16; ++k)
            if (table[s[i + k]] < 0)
                return false;
    }
#endif
    for (; i < n; ++i)
        if (table[s[i]] < 0)
            return false;
    return true;
}

} // namespace rt::cp1252
