#pragma once
// Small arithmetic shared by the whole program. No state; nothing reports:
// a failure (overflow, a value that cannot convert) gives the neutral result.
#include <QVariant>
#include <cstdint>

namespace modMath {

int32_t getMaxLong(int32_t a, int32_t b);
int32_t getMinLong(int32_t a, int32_t b);
// a when a > b, else b.
double getMaxDouble(double a, double b);
// b when a >= b, else a.
double getMinDouble(double a, double b);
float getMaxSingle(float a, float b);
// The value as the runtime writes it, read back as a number, rounded half
// to even to a 32-bit whole number and tested for evenness. False for Null
// and for anything that does not convert.
bool isEven(const QVariant& value);
// x - 0.5 rounded half to even (2.7 -> 2, 3.0 -> 2, 4.5 -> 4); 0 when the
// result does not fit 32 bits.
int32_t getRoundedDown(double x);
// Truncated toward zero.
double getWholePart(double x);
// dividend - divisor * wholePart(dividend / divisor), with the sign of the
// dividend; the dividend itself when the division fails (divisor 0).
double getRemainder(double dividend, double divisor);

} // namespace modMath
