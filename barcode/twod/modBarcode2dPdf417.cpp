#include "barcode/twod/modBarcode2dPdf417.h"

#include "barcode/twod/modBarcode2dDataMatrix.h"
#include "barcode/twod/modBarcode2dPdf417Patterns.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modL10.h"

#include <array>
#include <cmath>

namespace modBarcode2dPdf417 {

namespace {

constexpr int32_t kMod = 929;

// Sub-mode tables: alpha, lower, mixed, punctuation.
int32_t valueIn(int32_t subMode, int32_t code)
{
    static const char* const mixed = "0123456789&\r\t,:#-.$/+%*=^";
    static const char* const punct = ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'";
    switch (subMode) {
    case 0:
        if (code >= 'A' && code <= 'Z')
            return code - 'A';
        return code == ' ' ? 26 : -1;
    case 1:
        if (code >= 'a' && code <= 'z')
            return code - 'a';
        return code == ' ' ? 26 : -1;
    case 2:
        for (int32_t i = 0; mixed[i]; ++i)
            if (static_cast<unsigned char>(mixed[i]) == code)
                return i;
        return -1;
    default:
        for (int32_t i = 0; punct[i]; ++i)
            if (static_cast<unsigned char>(punct[i]) == code)
                return i;
        return -1;
    }
}

// For each byte, the first sub-mode that holds it and its value there
// (-1 when none does), looked up once per character while encoding.
struct SubModeTable {
    std::array<int8_t, 256> mode{};
    std::array<int8_t, 256> value{};
    SubModeTable()
    {
        for (int32_t code = 0; code < 256; ++code) {
            mode[static_cast<size_t>(code)] = -1;
            value[static_cast<size_t>(code)] = -1;
            for (int32_t m = 0; m < 4; ++m) {
                const int32_t v = valueIn(m, code);
                if (v >= 0) {
                    mode[static_cast<size_t>(code)] = static_cast<int8_t>(m);
                    value[static_cast<size_t>(code)] = static_cast<int8_t>(v);
                    break;
                }
            }
        }
    }
};

const SubModeTable& subModes()
{
    static const SubModeTable table;
    return table;
}

int32_t subModeOf(int32_t code)
{
    return code >= 0 && code < 256 ? subModes().mode[static_cast<size_t>(code)] : -1;
}

const std::vector<int32_t>& latch(int32_t from, int32_t to)
{
    static const std::vector<int32_t> table[4][4] = {
        {{}, {27}, {28}, {28, 25}},
        {{28, 28}, {}, {28}, {28, 25}},
        {{28}, {27}, {}, {25}},
        {{29}, {29, 27}, {29, 28}, {}},
    };
    return table[from][to];
}

struct EccTables {
    std::array<std::vector<int32_t>, 9> levels;
    EccTables()
    {
        for (int32_t s = 0; s < 9; ++s) {
            const int32_t k = 1 << (s + 1);
            // g(x) = (x - 3)(x - 3^2) ... (x - 3^k), lowest degree first.
            std::vector<int64_t> g(1, 1);
            int64_t root = 1;
            for (int32_t i = 1; i <= k; ++i) {
                root = root * 3 % kMod;
                std::vector<int64_t> next(g.size() + 1, 0);
                for (size_t j = 0; j < g.size(); ++j) {
                    next[j + 1] = (next[j + 1] + g[j]) % kMod;
                    next[j] = (next[j] + (kMod - root) * g[j]) % kMod;
                }
                g = std::move(next);
            }
            levels[s].assign(g.begin(), g.end() - 1);
        }
    }
};

} // namespace

QString encodingErrorMessage() { return modBarcode2dDataMatrix::encodingErrorMessage(); }
QString tooLongMessage() { return modBarcode2dDataMatrix::tooLongMessage(); }
QString columnsTooSmallMessage() { return modL10::getLocalizedString(modBarcodeTexts::key::twoDColumnsTooFew.toString()); }
QString levelTooHighMessage() { return modL10::getLocalizedString(modBarcodeTexts::key::twoDEccLevelTooHigh.toString()); }
QString columnsModifiedMessage()
{
    return modL10::getLocalizedString(modBarcodeTexts::key::twoDColumnsChanged.toString());
}

std::vector<int32_t> getCharacterCodes(const QString& data)
{
    std::vector<int32_t> codes = modBarcode2dDataMatrix::getCharacterCodes(data);
    for (int32_t& c : codes)
        if (c < 0)
            c = 29;
    return codes;
}

bool containsSpecialChars(const std::vector<int32_t>& codes)
{
    const SubModeTable& table = subModes();
    for (int32_t c : codes)
        if (c < 0 || c > 255 || table.mode[static_cast<size_t>(c)] < 0)
            return true;
    return false;
}

bool containsTextChars(const std::vector<int32_t>& codes)
{
    for (int32_t c : codes)
        if (c < '0' || c > '9')
            return true;
    return false;
}

int32_t chooseDataCompactionFormat(const std::vector<int32_t>& codes)
{
    if (containsSpecialChars(codes))
        return cfByte;
    if (containsTextChars(codes))
        return cfText;
    return cfNumeric;
}

std::vector<int32_t> getTextCompactionValues(const std::vector<int32_t>& codes)
{
    std::vector<int32_t> values;
    values.reserve(codes.size() * 2);
    const SubModeTable& table = subModes();
    int32_t current = 0;
    for (int32_t c : codes) {
        const int32_t m = subModeOf(c);
        if (m < 0)
            continue;
        if (m != current) {
            const auto& l = latch(current, m);
            values.insert(values.end(), l.begin(), l.end());
            current = m;
        }
        values.push_back(table.value[static_cast<size_t>(c)]);
    }
    return values;
}

std::vector<int32_t> encodeTextCompaction(const std::vector<int32_t>& codes)
{
    const std::vector<int32_t> values = getTextCompactionValues(codes);
    std::vector<int32_t> out;
    out.reserve(values.size() / 2 + 1);
    for (size_t i = 0; i < values.size(); i += 2)
        out.push_back(30 * values[i] + (i + 1 < values.size() ? values[i + 1] : 29));
    return out;
}

std::vector<int32_t> encodeNumericCompaction(const std::vector<int32_t>& digits)
{
    std::vector<int32_t> out{902};
    for (size_t start = 0; start < digits.size(); start += 44) {
        // "1" and the group as a decimal number, divided by 900 repeatedly.
        std::vector<int32_t> number{1};
        for (size_t i = start; i < digits.size() && i < start + 44; ++i)
            number.push_back(digits[i] - '0');
        std::vector<int32_t> group;
        while (!(number.size() == 1 && number[0] == 0)) {
            std::vector<int32_t> quotient;
            int32_t remainder = 0;
            for (int32_t d : number) {
                remainder = remainder * 10 + d;
                const int32_t q = remainder / 900;
                remainder %= 900;
                if (!quotient.empty() || q)
                    quotient.push_back(q);
            }
            group.push_back(remainder);
            number = quotient.empty() ? std::vector<int32_t>{0} : std::move(quotient);
        }
        out.insert(out.end(), group.rbegin(), group.rend());
    }
    return out;
}

std::vector<int32_t> encodeByteCompaction(const std::vector<int32_t>& codes)
{
    std::vector<int32_t> out;
    out.reserve(codes.size() + 1);
    out.push_back(codes.size() % 6 == 0 ? 924 : 901);
    size_t i = 0;
    for (; i + 6 <= codes.size(); i += 6) {
        uint64_t v = 0;
        for (size_t j = 0; j < 6; ++j)
            v = v * 256 + static_cast<uint64_t>(codes[i + j] & 0xFF);
        int32_t digits[5];
        for (int32_t d = 4; d >= 0; --d) {
            digits[d] = static_cast<int32_t>(v % 900);
            v /= 900;
        }
        out.insert(out.end(), digits, digits + 5);
    }
    for (; i < codes.size(); ++i)
        out.push_back(codes[i] & 0xFF);
    return out;
}

const std::vector<int32_t>& eccCoefficients(int32_t level)
{
    static const EccTables tables;
    static const std::vector<int32_t> none;
    return level >= 0 && level <= 8 ? tables.levels[static_cast<size_t>(level)] : none;
}

int32_t getNonDataCodewordCount(int32_t level) { return level >= 0 && level <= 8 ? (1 << (level + 1)) + 1 : 0; }

void appendEccCodewords(std::vector<int32_t>& codewords, int32_t level)
{
    const std::vector<int32_t>& a = eccCoefficients(level);
    const size_t k = a.size();
    if (k == 0)
        return;
    // The coefficients negated once, so each step is one product and one
    // remainder: e[j - 1] + t * (929 - a[j]) stays below 929 * 929.
    int32_t negated[512];
    for (size_t j = 0; j < k; ++j)
        negated[j] = (kMod - a[j]) % kMod;
    int32_t e[512] = {};
    for (int32_t d : codewords) {
        const int32_t t = (d + e[k - 1]) % kMod;
        for (size_t j = k - 1; j >= 1; --j)
            e[j] = (e[j - 1] + t * negated[j]) % kMod;
        e[0] = t * negated[0] % kMod;
    }
    for (size_t j = k; j-- > 0;)
        codewords.push_back((kMod - e[j]) % kMod);
}

int32_t highestLevel(int32_t n)
{
    for (int32_t s = 8; s >= 0; --s)
        if (n + 1 + (1 << (s + 1)) <= 928)
            return s;
    return -1;
}

int32_t automaticLevel(int32_t n)
{
    int32_t level = n <= 40 ? 2 : n <= 160 ? 3 : n <= 320 ? 4 : 5;
    return std::min(level, highestLevel(n));
}

bool encode(const QString& data, const Request& request, Symbol& symbol, QString& message)
{
    const std::vector<int32_t> codes = getCharacterCodes(data);
    if (codes.empty()) {
        message = encodingErrorMessage();
        return false;
    }
    const bool utf8 = modBarcode2dDataMatrix::needsUtf8(data);
    symbol.compaction = utf8 ? cfByte : chooseDataCompactionFormat(codes);
    std::vector<int32_t> cw = symbol.compaction == cfByte   ? encodeByteCompaction(codes)
                              : symbol.compaction == cfText ? encodeTextCompaction(codes)
                                                            : encodeNumericCompaction(codes);
    // UTF-8 bytes go behind the ECI that names them (codeword 927, then the
    // ECI number).
    if (utf8 && !cw.empty())
        cw.insert(cw.begin(), {927, modBarcode2dDataMatrix::kEciUtf8});
    if (cw.empty()) {
        message = encodingErrorMessage();
        return false;
    }
    const int32_t n = static_cast<int32_t>(cw.size());
    if (n > 925) {
        message = tooLongMessage();
        return false;
    }
    int32_t level;
    if (request.eccLevelOption == 0) {
        level = automaticLevel(n);
    } else {
        level = request.eccLevel;
        if (level < 0)
            level = 0;
        if (level > highestLevel(n)) {
            level = highestLevel(n);
            message = levelTooHighMessage();
        }
    }
    symbol.eccLevel = level;
    const int32_t total = n + (1 << (level + 1)) + 1;
    int32_t columns;
    if (request.columnsOption == 0) {
        columns = 30;
        const double rowHeight = std::max(1, request.rowHeightInModules);
        for (int32_t c = 1; c <= 30; ++c) {
            if (static_cast<double>(total) / c * rowHeight <= 86.0 + 17.0 * (c - 1)) {
                columns = c;
                break;
            }
        }
    } else {
        columns = std::clamp(request.columns, 1, 30);
    }
    int32_t rows = std::max(3, (total + columns - 1) / columns);
    if (rows * columns > 928) {
        columns = 29;
        rows = 32;
        if (request.columnsOption == 1)
            message = columnsModifiedMessage();
    }
    if (rows > 90) {
        message = columnsTooSmallMessage();
        return false;
    }
    // Pads, length descriptor and error correction.
    const int32_t pads = rows * columns - (n + getNonDataCodewordCount(level));
    cw.insert(cw.end(), static_cast<size_t>(std::max(0, pads)), 900);
    cw.insert(cw.begin(), static_cast<int32_t>(cw.size()) + 1);
    appendEccCodewords(cw, level);
    // Row indicators.
    symbol.rows = rows;
    symbol.columns = columns;
    symbol.codewords.clear();
    symbol.codewords.reserve(static_cast<size_t>(rows) * (columns + 2));
    for (int32_t r = 0; r < rows; ++r) {
        const int32_t base = 30 * (r / 3);
        const int32_t rowPart = (rows - 1) / 3, levelPart = 3 * level + (rows - 1) % 3, colPart = columns - 1;
        int32_t left, right;
        switch (r % 3) {
        case 0: left = base + rowPart; right = base + colPart; break;
        case 1: left = base + levelPart; right = base + rowPart; break;
        default: left = base + colPart; right = base + levelPart; break;
        }
        symbol.codewords.push_back(left);
        symbol.codewords.insert(symbol.codewords.end(), cw.begin() + r * columns, cw.begin() + (r + 1) * columns);
        symbol.codewords.push_back(right);
    }
    return true;
}

uint32_t getPattern(int32_t clusterIndex, int32_t codeword)
{
    if (clusterIndex < 0 || clusterIndex > 2 || codeword < 0 || codeword > 928)
        return 0;
    return modBarcode2dPdf417Patterns::patterns[clusterIndex][codeword];
}

QString getWidthString(int32_t clusterIndex, int32_t codeword)
{
    const uint32_t p = getPattern(clusterIndex, codeword);
    QString out;
    int32_t run = 0;
    uint32_t last = 1;
    for (int32_t b = 16; b >= 0; --b) {
        const uint32_t bit = (p >> b) & 1;
        if (bit != last && run) {
            out += QChar(u'0' + run);
            run = 0;
        }
        last = bit;
        ++run;
    }
    out += QChar(u'0' + run);
    return out;
}

} // namespace modBarcode2dPdf417
