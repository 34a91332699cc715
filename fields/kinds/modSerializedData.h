#pragma once
// Serial numbers as texts in one of ten number systems, most significant
// symbol first, and the sequence arithmetic on those texts. Codes 1, 2 and
// 9 count bijectively (no zero digit: "A" is 1, "Z" 26, "AA" 27; the zero
// is the text "-0-"); the others positionally. A leading "-" marks a
// negative intermediate result. Conversions to and from numbers work in
// 64 bits, so a sequence offset (a 32-bit position times a 32-bit step) is
// always exact.
#include <QString>
#include <cstdint>
#include <optional>

class clsVFSerialNumber;

namespace modSerializedData {

// The symbols of codes 0 to 8; empty for 9 (the field's own set) and others.
QString getSymbols(int32_t code);
bool isPositional(int32_t code);
QString getZeroText(int32_t code);
QString getOneText(int32_t code, const QString& symbols);
// 2147483647 written in the system; empty for an unknown code.
QString getMaximumText(int32_t code, const QString& symbols);

// Magnitudes of two unsigned texts: the longer is greater, then symbol by
// symbol from the left. 1, -1 or 0.
int32_t compareText(const QString& symbols, const QString& a, const QString& b);
// The greater of two signed texts, always one of the two as given.
QString getGreaterText(const QString& symbols, const QString& a, const QString& b);
void swapText(QString& a, QString& b);
// a + b and a - b; a failure is reported and gives "0".
QString incrementText(int32_t code, const QString& symbols, const QString& a, const QString& b);
QString decrementText(int32_t code, const QString& symbols, const QString& a, const QString& b);
// A decimal text written in the system (code 0: unchanged).
QString decimalToText(int32_t code, const QString& symbols, const QString& decimal);
QString numberToText(int32_t code, const QString& symbols, int64_t value);
// The value of a text; nullopt when it is beyond 64 bits or not a number.
std::optional<int64_t> textToNumber(int32_t code, const QString& symbols, const QString& text);
// The value limited to 32 bits (0 when it does not fit).
int32_t textToLong(int32_t code, const QString& symbols, const QString& text);
// A non-negative decimal offset reduced modulo the number of values from
// min to max, written in the system.
QString getOffsetInRange(int32_t code, const QString& symbols, const QString& min, const QString& max,
                         const QString& offset);
// A term one step past the end of the range moved back into it; direction
// 0 counts up, 1 down, any other leaves the term.
QString wrapText(int32_t code, const QString& symbols, const QString& min, const QString& max,
                 const QString& term, int32_t direction);
// The term offset steps (signed) from start in the range of min and max
// (either order), counted up (direction 0) or down (any other) and moved
// back into the range past its end, in the system's text arithmetic.
QString sequenceTerm(int32_t code, const QString& symbols, const QString& min, const QString& max,
                     const QString& start, int64_t offset, int32_t direction);
// The same term for texts of decimal digits, at most 18 after their
// leading zeros (code 0 with the digits 0-9), in 64-bit integers; nullopt
// for any other text. It gives exactly the text sequenceTerm gives.
std::optional<QString> decimalSequenceTerm(const QString& min, const QString& max, const QString& start,
                                           int64_t offset, int32_t direction);
// The texts of positions 1 to 10 of the field, each followed by CR LF.
QString getFirstTenTerms(const clsVFSerialNumber* field);

} // namespace modSerializedData
