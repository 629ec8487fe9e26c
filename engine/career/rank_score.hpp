#pragma once
// A rank among all programs put on the prestige scale, with a bonus for where it sits against the
// national tournament's field.

#include <cstdint>

namespace bt {

// By the first line that holds (compared in floating point, equality included): rank <= field / 8
// gives 10, <= field / 4 gives 7, <= field / 2 gives 5, <= field gives 3, <= 1.5 x field gives 1,
// otherwise 0.
double rank_bonus(std::uint64_t rank, std::uint64_t field);

// min(99, rank_curve(rank_fraction(rank, programs)) + rank_bonus(rank, field)), in 15..99.
double rank_score(std::uint64_t rank, std::uint64_t programs, std::uint64_t field);

}  // namespace bt
