#pragma once
// Real values turned into whole numbers for storage.

#include <cmath>
#include <cstdint>
#include <limits>

namespace bt {

// Nearest whole number, halves away from zero; beyond the 64-bit range it saturates, and a value
// that is not a number gives 0.
inline std::int64_t round_saturating(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::round(value);
    // 2^63 is the first double above the range; every double below it converts exactly.
    constexpr double kLimit = 9223372036854775808.0;
    if (r >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (r < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(r);
}

// The same, held within the 32-bit range.
inline std::int32_t round_saturating_i32(double value) {
    const std::int64_t r = round_saturating(value);
    if (r > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (r < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

// The whole part (toward zero), saturating and with NaN as 0 like round_saturating.
inline std::int64_t truncate_saturating(double value) { return round_saturating(std::trunc(value)); }

}  // namespace bt
