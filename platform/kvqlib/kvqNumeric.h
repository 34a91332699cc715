#pragma once
// Our stand-in for the numeric exports of the helper library the programs
// call. Each returns false where the call fails; the out value is then left
// unchanged. Texts are ANSI (Windows-1252) bytes of decimal digits.
#include <QByteArray>
#include <cstdint>

namespace kvqlib {

// The whole number the text writes: optional leading blanks, an optional
// sign, then digits up to the first other byte. Fails without digits or
// when the number does not fit 32 bits.
bool getLongFromString(const QByteArray& text, int32_t& out);
// The sum of the values of the digits in the text; other bytes count 0.
bool getTotalSum(const QByteArray& text, int32_t& out);
double min3(double a, double b, double c);
double max3(double a, double b, double c);
// The value rounded half to even; fails for NaN and values outside 32 bits.
bool getLongFromDouble(double value, int32_t& out);
// Long division of two non-negative whole numbers written in decimal
// digits, of any length. Quotient and remainder come back without leading
// zeros ("0" for zero). Fails for an empty text, a byte that is not a
// digit, and a divisor of zero.
bool divStr(const QByteArray& dividend, const QByteArray& divisor, QByteArray& quotient,
            QByteArray& remainder);

} // namespace kvqlib
