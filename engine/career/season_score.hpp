#pragma once
// A season put on the prestige scale: where its RPI rank sits among all programs and how deep the
// program went in the postseason.

#include <cstdint>
#include <optional>

#include "engine/core/enums.hpp"

namespace bt {

// 1 for the best rank and 0 for the last: 1 - (rank - 1) / (programs - 1), rank 0 counted as rank 1;
// 1 in a league of fewer than two programs. Not clamped here; the curves clamp it.
double rank_fraction(std::uint64_t rank, std::uint64_t programs);

// A rank as the save stores it (signed) on the curves' scale: a value below 0 counts as 0, which the
// curves read as the best rank.
std::uint64_t stored_rank(std::int64_t rank);

// The fraction of a stored RPI rank: 0 for a season without one, else rank_fraction (a stored rank
// below 1 counts as rank 1).
double season_rank_fraction(std::optional<std::int64_t> rpi_rank, std::uint64_t programs);

// The curve every rank and season score starts from: 15 + 75 x fraction^1.8, the fraction clamped to
// 0..1 first; 15 for the last rank, 90 for the best.
double rank_curve(double fraction);

// min(99, rank_curve(fraction) + the finish bonus). The bonus: regional 4, super 8, cws 14, finals 18,
// champion 24, nothing for none or a conference finish.
double season_score(Finish finish, double fraction);

}  // namespace bt
