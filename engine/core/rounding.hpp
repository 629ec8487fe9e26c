#pragma once
// Real values turned into whole numbers for storage.

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/saturating.hpp"

namespace bt {

// Toward zero; beyond the 64-bit range it saturates, and a value that is not a number gives 0.
inline std::int64_t truncate_saturating(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double above the range; every double below it converts exactly.
    constexpr double kLimit = 9223372036854775808.0;
    if (value >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (value < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Nearest whole number, halves away from zero; beyond the 64-bit range it saturates, and a value
// that is not a number gives 0.
inline std::int64_t round_saturating(double value) { return truncate_saturating(std::round(value)); }

// The same, held within the 32-bit range.
inline std::int32_t round_saturating_i32(double value) { return saturate_i32(round_saturating(value)); }

}  // namespace bt
