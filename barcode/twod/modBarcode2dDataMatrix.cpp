#include "barcode/twod/modBarcode2dDataMatrix.h"

#include "core/helpers/modMiscUtilities.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modL10.h"

#include <array>

namespace modBarcode2dDataMatrix {

namespace {

// Offered sizes in the order they are tried (8 x 18 and 12 x 36 are not
// offered: a square of the same capacity comes first).
constexpr SymbolSize kSizes[] = {
    {0, 10, 10, 8, 8, 1, 3, 5, 1},          {1, 12, 12, 10, 10, 1, 5, 7, 1},
    {2, 14, 14, 12, 12, 1, 8, 10, 1},       {25, 8, 32, 6, 14, 2, 10, 11, 1},
    {3, 16, 16, 14, 14, 1, 12, 12, 1},      {26, 12, 26, 10, 24, 1, 16, 14, 1},
    {4, 18, 18, 16, 16, 1, 18, 14, 1},      {5, 20, 20, 18, 18, 1, 22, 18, 1},
    {6, 22, 22, 20, 20, 1, 30, 20, 1},      {28, 16, 36, 14, 16, 2, 32, 24, 1},
    {7, 24, 24, 22, 22, 1, 36, 24, 1},      {8, 26, 26, 24, 24, 1, 44, 28, 1},
    {29, 16, 48, 14, 22, 2, 49, 28, 1},     {9, 32, 32, 14, 14, 4, 62, 36, 1},
    {10, 36, 36, 16, 16, 4, 86, 42, 1},     {11, 40, 40, 18, 18, 4, 114, 48, 1},
    {12, 44, 44, 20, 20, 4, 144, 56, 1},    {13, 48, 48, 22, 22, 4, 174, 68, 1},
    {14, 52, 52, 24, 24, 4, 204, 84, 2},    {15, 64, 64, 14, 14, 16, 280, 112, 2},
    {16, 72, 72, 16, 16, 16, 368, 144, 4},  {17, 80, 80, 18, 18, 16, 456, 192, 4},
    {18, 88, 88, 20, 20, 16, 576, 224, 4},  {19, 96, 96, 22, 22, 16, 696, 272, 4},
    {20, 104, 104, 24, 24, 16, 816, 336, 6}, {21, 120, 120, 18, 18, 36, 1050, 408, 6},
    {22, 132, 132, 20, 20, 36, 1304, 496, 8}, {23, 144, 144, 22, 22, 36, 1558, 620, 10},
};

// GF(256) with the modulus x^8 + x^5 + x^3 + x^2 + 1.
struct Field {
    std::array<uint8_t, 512> exp{};
    std::array<int32_t, 256> log{};
    Field()
    {
        int32_t x = 1;
        for (int32_t i = 0; i < 255; ++i) {
            exp[i] = static_cast<uint8_t>(x);
            log[x] = i;
            x <<= 1;
            if (x & 0x100)
                x ^= 0x12D;
        }
        for (int32_t i = 255; i < 512; ++i)
            exp[i] = exp[i - 255];
    }
    uint8_t mul(int32_t a, int32_t b) const { return (a && b) ? exp[log[a] + log[b]] : 0; }
};

const Field& field()
{
    static const Field f;
    return f;
}

// Generator polynomial of degree n with the roots 2^1 .. 2^n, highest
// coefficient first (the leading 1 left out).
std::vector<uint8_t> generator(int32_t n)
{
    const Field& f = field();
    std::vector<uint8_t> g(1, 1);
    for (int32_t i = 1; i <= n; ++i) {
        std::vector<uint8_t> next(g.size() + 1, 0);
        for (size_t j = 0; j < g.size(); ++j) {
            next[j] ^= g[j];
            next[j + 1] ^= f.mul(g[j], f.exp[i]);
        }
        g = std::move(next);
    }
    g.erase(g.begin());
    return g;
}

void placeBit(std::vector<int8_t>& m, int32_t nrow, int32_t ncol, int32_t r, int32_t c, int32_t codeword, int32_t bit)
{
    if (r < 0) {
        r += nrow;
        c += 4 - ((nrow + 4) % 8);
    }
    if (c < 0) {
        c += ncol;
        r += 4 - ((ncol + 4) % 8);
    }
    if (r < 0 || r >= nrow || c < 0 || c >= ncol)
        return;
    m[static_cast<size_t>(r) * ncol + c] = static_cast<int8_t>((codeword >> (7 - bit)) & 1);
}

} // namespace

// The messages are shown to the user as they are: in the user's language.
QString encodingErrorMessage() { return modL10::getLocalizedString(modBarcodeTexts::key::twoDEncodingError.toString()); }

QString tooLongMessage() { return modL10::getLocalizedString(modBarcodeTexts::key::twoDDataTooLong.toString()); }

bool needsUtf8(const QString& data)
{
    for (QChar c : data)
        if (c.unicode() > 255)
            return true;
    return false;
}

std::vector<int32_t> getCharacterCodes(const QString& data)
{
    std::vector<int32_t> codes;
    const bool utf8 = needsUtf8(data);
    // Without a special-character tag every character stands for itself.
    if (!data.contains(QLatin1String("[["))) {
        if (utf8) {
            const QByteArray bytes = data.toUtf8();
            codes.reserve(static_cast<size_t>(bytes.size()));
            for (char b : bytes)
                codes.push_back(static_cast<uint8_t>(b));
            return codes;
        }
        codes.reserve(static_cast<size_t>(data.size()));
        for (QChar c : data)
            codes.push_back(c.unicode());
        return codes;
    }
    const QString list = modMiscUtilities::getDecimalCodes(data);
    if (list.isEmpty())
        return codes;
    codes.reserve(static_cast<size_t>(data.size()));
    // A tag's character and every other one are taken as they stand; in
    // UTF-8 data each character above 127 becomes its bytes. A pair of
    // surrogates is joined first.
    char16_t high = 0;
    for (QStringView piece : QStringView(list).split(QLatin1Char(' '))) {
        const int32_t v = piece.toInt();
        if (v == -1) {
            codes.push_back(-1); // FNC1
            continue;
        }
        // The codes are 16-bit units written as signed numbers.
        const char16_t unit = static_cast<char16_t>(v & 0xFFFF);
        if (v >= 0 && v < (utf8 ? 128 : 256)) {
            codes.push_back(v);
            continue;
        }
        // The other function characters have no codeword here.
        if (!utf8 || (v < 0 && v >= -4)) {
            codes.push_back('?');
            continue;
        }
        QString one;
        if (QChar::isHighSurrogate(unit)) {
            high = unit;
            continue;
        }
        if (high && QChar::isLowSurrogate(unit))
            one = QString(QChar(high)) + QChar(unit);
        else
            one = QString(QChar(unit));
        high = 0;
        for (char b : one.toUtf8())
            codes.push_back(static_cast<uint8_t>(b));
    }
    return codes;
}

std::vector<int32_t> encodeAscii(const std::vector<int32_t>& codes, size_t& position)
{
    std::vector<int32_t> out;
    out.reserve(codes.size());
    auto isDigit = [&](size_t i) { return i < codes.size() && codes[i] >= '0' && codes[i] <= '9'; };
    while (position < codes.size()) {
        if (isDigit(position) && isDigit(position + 1)) {
            out.push_back(130 + (codes[position] - '0') * 10 + (codes[position + 1] - '0'));
            position += 2;
            continue;
        }
        const int32_t v = codes[position++];
        if (v < 0)
            out.push_back(232);
        else if (v < 128)
            out.push_back(v + 1);
        else {
            out.push_back(235);
            out.push_back(v - 127);
        }
    }
    return out;
}

void addPrefixCodeword(std::vector<int32_t>& codewords, int32_t prefixOption)
{
    static constexpr int32_t prefixes[] = {0, 232, 236, 237, 234};
    if (prefixOption >= 1 && prefixOption <= 4)
        codewords.insert(codewords.begin(), prefixes[prefixOption]);
}

bool selectSymbolSize(int32_t n, SymbolSize& size)
{
    for (const SymbolSize& s : kSizes) {
        if (s.dataCapacity >= n) {
            size = s;
            return true;
        }
    }
    return false;
}

void padCodewords(std::vector<int32_t>& codewords, int32_t capacity)
{
    bool first = true;
    while (static_cast<int32_t>(codewords.size()) < capacity) {
        if (first) {
            codewords.push_back(129);
            first = false;
            continue;
        }
        // The 253-state randomising of the standard, on the codeword's
        // position (counted from 1) in the stream.
        const int32_t position = static_cast<int32_t>(codewords.size()) + 1;
        int32_t v = 129 + ((149 * position) % 253) + 1;
        if (v > 254)
            v -= 254;
        codewords.push_back(v);
    }
}

void appendErrorCorrection(std::vector<int32_t>& codewords, const SymbolSize& size)
{
    const Field& f = field();
    const int32_t blocks = size.blocks;
    const int32_t perBlock = size.errorCodewords / blocks;
    const int32_t dataCount = static_cast<int32_t>(codewords.size());
    // The generators of the few block lengths, made once each.
    static const std::vector<uint8_t>* const generators = [] {
        auto* all = new std::vector<uint8_t>[69];
        for (const SymbolSize& s : kSizes)
            if (all[s.errorCodewords / s.blocks].empty())
                all[s.errorCodewords / s.blocks] = generator(s.errorCodewords / s.blocks);
        return all;
    }();
    if (perBlock <= 0 || perBlock >= 69)
        return;
    const std::vector<uint8_t>& g = generators[perBlock];
    codewords.resize(static_cast<size_t>(dataCount + size.errorCodewords), 0);
    std::vector<uint8_t> rem(static_cast<size_t>(perBlock));
    for (int32_t b = 0; b < blocks; ++b) {
        std::fill(rem.begin(), rem.end(), 0);
        for (int32_t i = b; i < dataCount; i += blocks) {
            const int32_t factor = codewords[static_cast<size_t>(i)] ^ rem[0];
            for (int32_t j = 0; j < perBlock - 1; ++j)
                rem[j] = static_cast<uint8_t>(rem[j + 1] ^ f.mul(factor, g[j]));
            rem[perBlock - 1] = f.mul(factor, g[perBlock - 1]);
        }
        // In the 144 x 144 symbol the readers take the error codewords of the
        // ten blocks turned by two places (blocks 8 and 9 first).
        const int32_t slot = size.sizeIndex == 23 ? (b + 2) % blocks : b;
        for (int32_t j = 0; j < perBlock; ++j)
            codewords[static_cast<size_t>(dataCount + slot + j * blocks)] = rem[j];
    }
}

std::vector<uint8_t> mapCodewords(const std::vector<int32_t>& codewords, int32_t nrow, int32_t ncol)
{
    std::vector<int8_t> m(static_cast<size_t>(nrow) * ncol, -1);
    size_t k = 0;
    auto cw = [&]() { return k < codewords.size() ? codewords[k] : 0; };
    auto bit = [&](int32_t r, int32_t c, int32_t b) { placeBit(m, nrow, ncol, r, c, cw(), b); };
    auto utah = [&](int32_t r, int32_t c) {
        bit(r - 2, c - 2, 0); bit(r - 2, c - 1, 1); bit(r - 1, c - 2, 2); bit(r - 1, c - 1, 3);
        bit(r - 1, c, 4); bit(r, c - 2, 5); bit(r, c - 1, 6); bit(r, c, 7);
        ++k;
    };
    auto corner = [&](const int32_t (&cells)[8][2]) {
        for (int32_t b = 0; b < 8; ++b)
            bit(cells[b][0], cells[b][1], b);
        ++k;
    };
    auto empty = [&](int32_t r, int32_t c) { return m[static_cast<size_t>(r) * ncol + c] < 0; };
    int32_t row = 4, col = 0;
    do {
        if (row == nrow && col == 0) {
            const int32_t c1[8][2] = {{nrow - 1, 0}, {nrow - 1, 1}, {nrow - 1, 2}, {0, ncol - 2},
                                      {0, ncol - 1}, {1, ncol - 1}, {2, ncol - 1}, {3, ncol - 1}};
            corner(c1);
        }
        if (row == nrow - 2 && col == 0 && ncol % 4 != 0) {
            const int32_t c2[8][2] = {{nrow - 3, 0}, {nrow - 2, 0}, {nrow - 1, 0}, {0, ncol - 4},
                                      {0, ncol - 3}, {0, ncol - 2}, {0, ncol - 1}, {1, ncol - 1}};
            corner(c2);
        }
        if (row == nrow - 2 && col == 0 && ncol % 8 == 4) {
            const int32_t c3[8][2] = {{nrow - 3, 0}, {nrow - 2, 0}, {nrow - 1, 0}, {0, ncol - 2},
                                      {0, ncol - 1}, {1, ncol - 1}, {2, ncol - 1}, {3, ncol - 1}};
            corner(c3);
        }
        if (row == nrow + 4 && col == 2 && ncol % 8 == 0) {
            const int32_t c4[8][2] = {{nrow - 1, 0}, {nrow - 1, ncol - 1}, {0, ncol - 3}, {0, ncol - 2},
                                      {0, ncol - 1}, {1, ncol - 3}, {1, ncol - 2}, {1, ncol - 1}};
            corner(c4);
        }
        do {
            if (row < nrow && col >= 0 && empty(row, col))
                utah(row, col);
            row -= 2;
            col += 2;
        } while (row >= 0 && col < ncol);
        row += 1;
        col += 3;
        do {
            if (row >= 0 && col < ncol && empty(row, col))
                utah(row, col);
            row += 2;
            col -= 2;
        } while (row < nrow && col >= 0);
        row += 3;
        col += 1;
    } while (row < nrow || col < ncol);
    if (empty(nrow - 1, ncol - 1)) {
        m[static_cast<size_t>(nrow - 1) * ncol + ncol - 1] = 1;
        m[static_cast<size_t>(nrow - 2) * ncol + ncol - 2] = 1;
    }
    std::vector<uint8_t> out(m.size());
    for (size_t i = 0; i < m.size(); ++i)
        out[i] = m[i] > 0 ? 1 : 0;
    return out;
}

std::vector<uint8_t> addFinderPatterns(const std::vector<uint8_t>& mapping, const SymbolSize& size)
{
    std::vector<uint8_t> out(static_cast<size_t>(size.rows) * size.columns);
    const int32_t R = size.regionRows, C = size.regionColumns;
    size_t next = 0, o = 0;
    for (int32_t row = 1; row <= size.rows; ++row) {
        for (int32_t col = 1; col <= size.columns; ++col) {
            uint8_t v;
            if (row % (R + 2) == 1)
                v = col % 2;
            else if (row % (R + 2) == 0)
                v = 1;
            else if (col % (C + 2) == 1)
                v = 1;
            else if (col % (C + 2) == 0)
                v = (row + 1) % 2;
            else
                v = next < mapping.size() ? mapping[next++] : 0;
            out[o++] = v;
        }
    }
    return out;
}

bool encode(const QString& data, int32_t prefixOption, std::vector<uint8_t>& modules, SymbolSize& size,
            QString& errorMessage)
{
    const std::vector<int32_t> codes = getCharacterCodes(data);
    if (codes.empty()) {
        errorMessage = encodingErrorMessage();
        return false;
    }
    size_t position = 0;
    std::vector<int32_t> codewords = encodeAscii(codes, position);
    if (codewords.empty()) {
        errorMessage = encodingErrorMessage();
        return false;
    }
    // The ECI stands before the data; a function codeword in front of it.
    if (needsUtf8(data))
        codewords.insert(codewords.begin(), {241, kEciUtf8 + 1});
    addPrefixCodeword(codewords, prefixOption);
    SymbolSize chosen;
    if (!selectSymbolSize(static_cast<int32_t>(codewords.size()), chosen)) {
        errorMessage = tooLongMessage();
        return false;
    }
    padCodewords(codewords, chosen.dataCapacity);
    appendErrorCorrection(codewords, chosen);
    int32_t across = 1, down = 1;
    switch (chosen.regions) {
    case 2: across = 2; break;
    case 4: across = down = 2; break;
    case 16: across = down = 4; break;
    case 36: across = down = 6; break;
    default: break;
    }
    const std::vector<uint8_t> mapping =
        mapCodewords(codewords, chosen.regionRows * down, chosen.regionColumns * across);
    modules = addFinderPatterns(mapping, chosen);
    size = chosen;
    return true;
}

} // namespace modBarcode2dDataMatrix
