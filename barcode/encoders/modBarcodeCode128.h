#pragma once
// Code 128: the symbol table, reading data as tokens (characters, digit
// pairs and special-character tags such as "[[FNC1]]"), code-set choice
// (fixed, or automatic by the standard's shortest-symbol rules without
// SHIFT), symbol values, the check value and the bar stream.
//
// Code sets: 0 automatic, 1 A, 2 B, 3 C. A symbol-value list is a text of
// decimal numbers separated by single blanks ("105 12 34").
#include <QString>
#include <QVector>
#include <cstdint>

namespace modBarcodeCode128 {

enum CodeSet : int32_t { Auto = 0, SetA = 1, SetB = 2, SetC = 3 };

// Builds the symbol table (idempotent); true.
bool initializeCode128EncodingTable();

// The data made encodable for the code set: automatic data as it stands;
// code set A upper-cased; in A and B tokens the set cannot encode are left
// out; in C only digits remain, with a "0" in front of an odd count when
// padOddDigits is set. Special names are written back as tags.
QString getRefinedData(const QString& data, int32_t codeSet, bool padOddDigits);
// True when every token of the data has a symbol value in the code set
// (automatic: in the set the encoder is in when it meets it), so nothing
// would be left out of the bars.
bool canEncode(const QString& data, int32_t codeSet);

// Start value, data values and (automatic) code switches; no check value,
// no stop. Tokens the current set cannot encode are left out and counted
// in dropped.
QVector<int32_t> getSymbolValueList(const QString& data, int32_t codeSet, int32_t* dropped = nullptr);
QString getSymbolValues(const QString& data, int32_t codeSet);
// (start + 1 x v1 + 2 x v2 + ...) modulo 103; 0 for an empty list.
int32_t computeCheckValue(const QVector<int32_t>& values);
int32_t computeCheckValue(const QString& values);
// The module patterns of the values, in order; stops at a value outside 0-106.
QString getBarStream(const QVector<int32_t>& values);
QString getBarStream(const QString& values);
// The printable character of a value: 194 for 0, value + 32 up to 94,
// value + 100 above.
QChar getPrintableCharacter(int32_t value);

QString getFNC1Tag();
// "Code Set Auto", "Code Set A", "Code Set B", "Code Set C"; empty otherwise.
QString getCodeSetName(int32_t codeSet);

// The values written as a list text.
QString valuesToText(const QVector<int32_t>& values);

} // namespace modBarcodeCode128
