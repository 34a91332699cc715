/*
 * Compares, rounds and divides numbers without reporting errors. Conversions to 32 bits go through
 * one helper that says whether the value fits, and its callers turn a misfit into 0 or false.
 */
#include "core/helpers/modMath.h"

#include "core/helpers/modString.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <cmath>
#include <limits>

namespace modMath {
namespace {

// A double rounded half to even into *out; false when it does not fit.
bool toLong(double x, int32_t* out)
{
    const std::optional<int32_t> r = rt::toInt32(x);
    if (r)
        *out = *r;
    return r.has_value();
}

} // namespace

int32_t getMaxLong(int32_t a, int32_t b) { return a > b ? a : b; }

int32_t getMinLong(int32_t a, int32_t b) { return a < b ? a : b; }

double getMaxDouble(double a, double b) { return a > b ? a : b; }

// With a NaN on either side the comparison fails and a is returned, where getMaxDouble returns b.
double getMinDouble(double a, double b) { return a >= b ? b : a; }

float getMaxSingle(float a, float b) { return a > b ? a : b; }

bool isEven(const QVariant& value)
{
    try {
        if (rt::isNull(value))
            return false;
        bool ok = false;
        const QString text = rt::cStr(value, &ok);
        if (!ok) {
            rt::clearError();
            return false;
        }
        int32_t n = 0;
        if (!toLong(modString::textToNumber(text).toDouble(), &n))
            return false;
        return n % 2 == 0;
    } catch (...) {
        return false;
    }
}

int32_t getRoundedDown(double x)
{
    int32_t n = 0;
    // Whole numbers land on a tie: 4.0 becomes 3.5 and then 4, so even values stay and odd ones
    // drop by one.
    return toLong(x - 0.5, &n) ? n : 0;
}

double getWholePart(double x) { return std::trunc(x); }

double getRemainder(double dividend, double divisor)
{
    const double quotient = dividend / divisor;
    if (divisor == 0.0 || !std::isfinite(quotient))
        return dividend;
    const double r = dividend - divisor * getWholePart(quotient);
    // A remainder equal to the divisor means one more whole divisor fits, so it counts as 0.
    return r == divisor ? 0.0 : r;
}

} // namespace modMath
