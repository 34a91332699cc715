#pragma once
// 32-bit whole-number arithmetic of the geometry classes: a sum, product or
// rounded value that leaves the 32-bit range is refused (nullopt), so the
// caller can skip the step that computes it. Rounding is half to even.
#include "platform/runtime/rtVariant.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace geoLong {

inline std::optional<int32_t> fit(int64_t v)
{
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return std::nullopt;
    return static_cast<int32_t>(v);
}

inline std::optional<int32_t> add(int32_t a, int32_t b) { return fit(int64_t(a) + b); }
inline std::optional<int32_t> sub(int32_t a, int32_t b) { return fit(int64_t(a) - b); }
inline std::optional<int32_t> mul(int32_t a, int32_t b) { return fit(int64_t(a) * b); }
// Whole-number division truncating toward zero; nullopt for a divisor of 0.
inline std::optional<int32_t> div(int32_t a, int32_t b)
{
    if (b == 0)
        return std::nullopt;
    return fit(int64_t(a) / b);
}
inline std::optional<int32_t> abs(int64_t v) { return fit(v < 0 ? -v : v); }

// The nearest whole number, halves to the even neighbour.
inline std::optional<int32_t> round(double v)
{
    if (!std::isfinite(v))
        return std::nullopt;
    const double r = rt::roundHalfEven(v);
    if (r < double(std::numeric_limits<int32_t>::min()) || r > double(std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

// a - 1 + b as the edge formulas compute it: the sum first, so a sum that
// overflows fails even when the result would fit.
inline std::optional<int32_t> lastCell(int32_t start, int32_t size)
{
    const auto sum = add(start, size);
    if (!sum)
        return std::nullopt;
    return sub(*sum, 1);
}

} // namespace geoLong
