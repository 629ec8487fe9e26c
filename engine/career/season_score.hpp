#pragma once
// A season put on the prestige scale: where its RPI rank sits among all programs and how deep the
// program went in the postseason.

#include <cstdint>

#include "engine/core/enums.hpp"

namespace bt {

// 1 for the best rank and 0 for the last: 1 - (rank - 1) / (programs - 1), rank 0 counted as rank 1;
// 1 in a league of fewer than two programs. Not clamped here; the curves clamp it.
double rank_fraction(std::uint64_t rank, std::uint64_t programs);

// min(99, 15 + 75 x fraction^1.8 + the finish bonus), the fraction clamped to 0..1 first. The bonus:
// regional 4, super 8, cws 14, finals 18, champion 24, nothing for none or a conference finish.
double season_score(Finish finish, double fraction);

}  // namespace bt
