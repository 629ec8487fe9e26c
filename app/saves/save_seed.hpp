#pragma once
// The seed of a new save, drawn from the clock.

#include <cstdint>

namespace bt {

// The seed for a time of t nanoseconds since 1970 (lo and hi the low and high 64 bits of t): the key
// hash of lo with hi as its tag, stored with the same bits as a signed number.
std::int64_t save_seed(std::uint64_t lo, std::uint64_t hi);

// save_seed of the clock's present time; a clock before 1970 counts as t = 0.
std::int64_t clock_save_seed();

}  // namespace bt
