#pragma once
// Data Matrix ECC 200 symbols: ASCII encodation of the data's character
// codes (digit pairs, upper shift for codes above 127, FNC1 as codeword 232),
// an optional function codeword in front, the smallest offered symbol size,
// pad codewords (randomised after the first, as readers expect), the
// Reed-Solomon error-correction codewords over GF(256) interleaved by block,
// the standard placement of the codeword bits and the finder and clock
// patterns around every data region.
#include <QString>
#include <cstdint>
#include <vector>

namespace modBarcode2dDataMatrix {

// One offered symbol size.
struct SymbolSize {
    int32_t sizeIndex = 0; // position in the standard's table of ECC 200 sizes
    int32_t rows = 0, columns = 0; // symbol size in modules
    int32_t regionRows = 0, regionColumns = 0; // one data region
    int32_t regions = 0;
    int32_t dataCapacity = 0;
    int32_t errorCodewords = 0;
    int32_t blocks = 0; // interleaved Reed-Solomon blocks
};

inline constexpr int32_t maxCodewords = 1558;

// The extended channel that says the bytes that follow are UTF-8.
inline constexpr int32_t kEciUtf8 = 26;

// Whether the data holds a character beyond Latin-1: such data is encoded
// as its UTF-8 bytes behind an ECI for UTF-8, so readers give back the
// text the field holds instead of a changed one.
bool needsUtf8(const QString& data);
// Character codes of the data: 0-255, or -1 for an FNC1 (the tag "[[FNC1]]");
// the codes are Latin-1 characters, or the UTF-8 bytes of the whole text
// when needsUtf8 holds.
std::vector<int32_t> getCharacterCodes(const QString& data);
// ASCII encodation of the codes from position `position` on.
std::vector<int32_t> encodeAscii(const std::vector<int32_t>& codes, size_t& position);
// Prefix option 1 FNC1 (232), 2 Macro 05 (236), 3 Macro 06 (237), 4 reader
// programming (234); any other value puts nothing in front.
void addPrefixCodeword(std::vector<int32_t>& codewords, int32_t prefixOption);
// The first offered size that holds n codewords; false above 1558.
bool selectSymbolSize(int32_t n, SymbolSize& size);
// Pads to the capacity: 129 first, then the randomised pad codewords.
void padCodewords(std::vector<int32_t>& codewords, int32_t capacity);
// Appends the size's error-correction codewords.
void appendErrorCorrection(std::vector<int32_t>& codewords, const SymbolSize& size);
// The mapping matrix (row by row, 0 or 1) of the codewords.
std::vector<uint8_t> mapCodewords(const std::vector<int32_t>& codewords, int32_t nrow, int32_t ncol);
// The whole symbol (row by row) with its finder and clock patterns.
std::vector<uint8_t> addFinderPatterns(const std::vector<uint8_t>& mapping, const SymbolSize& size);

// The whole encoding: the symbol's modules row by row and its size; false
// with the message when the data gives no codewords or does not fit.
bool encode(const QString& data, int32_t prefixOption, std::vector<uint8_t>& modules, SymbolSize& size,
            QString& errorMessage);

QString encodingErrorMessage();
QString tooLongMessage();

} // namespace modBarcode2dDataMatrix
