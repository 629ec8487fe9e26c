#pragma once
// Whole-number sums that never wrap: amounts are added exactly in 128 bits, and a result is held to
// the 64-bit range only where it is kept or shown.

#include <cstdint>
#include <limits>

namespace bt {

using WideInt = __int128;

// The value itself inside the 64-bit range, else the nearer end of it.
constexpr std::int64_t saturate_i64(WideInt value) {
    if (value > std::numeric_limits<std::int64_t>::max()) return std::numeric_limits<std::int64_t>::max();
    if (value < std::numeric_limits<std::int64_t>::min()) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

constexpr std::int64_t add_saturating(std::int64_t a, std::int64_t b) { return saturate_i64(WideInt{a} + b); }
constexpr std::int64_t sub_saturating(std::int64_t a, std::int64_t b) { return saturate_i64(WideInt{a} - b); }
constexpr std::int64_t mul_saturating(std::int64_t a, std::int64_t b) { return saturate_i64(WideInt{a} * b); }

// The same, held within the 32-bit range.
constexpr std::int32_t saturate_i32(WideInt value) {
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace bt
