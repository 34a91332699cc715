#pragma once
// PDF417 codeword streams: the data-kind test, text compaction with its four
// sub-modes and latches, numeric compaction (44-digit groups in base 900),
// byte compaction (six bytes to five codewords), the error-correction level
// and symbol size, pad codewords, the length descriptor, the Reed-Solomon
// error-correction codewords over GF(929), the row indicators and the
// bar-space patterns of the three clusters.
#include <QString>
#include <cstdint>
#include <vector>

namespace modBarcode2dPdf417 {

enum Compaction : int32_t { cfText = 0, cfByte = 1, cfNumeric = 2 };

// The character codes of the data (0-255; FNC1 becomes the group separator).
std::vector<int32_t> getCharacterCodes(const QString& data);
int32_t chooseDataCompactionFormat(const std::vector<int32_t>& codes);
bool containsSpecialChars(const std::vector<int32_t>& codes);
bool containsTextChars(const std::vector<int32_t>& codes);

// Text-compaction values (0-29) with the sub-mode latches.
std::vector<int32_t> getTextCompactionValues(const std::vector<int32_t>& codes);
std::vector<int32_t> encodeTextCompaction(const std::vector<int32_t>& codes);
std::vector<int32_t> encodeNumericCompaction(const std::vector<int32_t>& digits);
std::vector<int32_t> encodeByteCompaction(const std::vector<int32_t>& codes);

// Coefficients of the generator polynomial of a level, lowest degree first.
const std::vector<int32_t>& eccCoefficients(int32_t level);
// 2^(level+1) + 1 for levels 0 to 8, else 0.
int32_t getNonDataCodewordCount(int32_t level);
// Appends the error-correction codewords of the level.
void appendEccCodewords(std::vector<int32_t>& codewords, int32_t level);

int32_t highestLevel(int32_t n);
int32_t automaticLevel(int32_t n);

// The settings and results of one encoding.
struct Request {
    int32_t columns = 1; // read when columnsOption is 1
    int32_t columnsOption = 0;
    int32_t rowHeightInModules = 3;
    int32_t eccLevelOption = 0;
    int32_t eccLevel = 0; // read when eccLevelOption is not 0
};
struct Symbol {
    int32_t rows = 0, columns = 0, eccLevel = 0, compaction = cfByte;
    // rows x (columns + 2) codewords: left row indicator, data, right row indicator.
    std::vector<int32_t> codewords;
};
// False with the error message when the data cannot be encoded; a message
// may also be set on success (level lowered, columns changed).
bool encode(const QString& data, const Request& request, Symbol& symbol, QString& message);

// The 17-module pattern of a codeword in a row's cluster (row mod 3).
uint32_t getPattern(int32_t clusterIndex, int32_t codeword);
// Its eight run widths, bar first ("31111136").
QString getWidthString(int32_t clusterIndex, int32_t codeword);

QString encodingErrorMessage();
QString tooLongMessage();
QString columnsTooSmallMessage();
QString levelTooHighMessage();
QString columnsModifiedMessage();

} // namespace modBarcode2dPdf417
