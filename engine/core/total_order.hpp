#pragma once
// Doubles as whole numbers that sort the way std::strong_order sorts the doubles, for orders that
// compare the same values many times.

#include <bit>
#include <cstdint>
#include <limits>

namespace bt {

// The total order of doubles: negative NaN, negative infinity, ..., -0, +0, ..., infinity, NaN.
// total_order_key(a) < total_order_key(b) exactly when std::strong_order(a, b) < 0.
constexpr std::int64_t total_order_key(double value) {
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits < 0 ? bits ^ std::numeric_limits<std::int64_t>::max() : bits;
}

}  // namespace bt
