#pragma once
// Whole numbers as ordinals in digits: 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st, 101st, 111th.

#include <cstdint>
#include <string>

namespace bt::text {

// The number followed by "th" when n % 100 is 11, 12 or 13, else "st", "nd" or "rd" when n % 10 is
// 1, 2 or 3, else "th".
std::string ordinal_number(std::uint64_t n);

}  // namespace bt::text
