/*
 * Turns a rank into a fraction, the fraction into a curve value, and adds a bonus for the
 * postseason finish.
 */
#include "engine/career/season_score.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bt {
namespace {

// Indexed by enum_index, so the entries must follow the order of Finish.
constexpr std::array<double, kEnumCount<Finish>> kFinishBonus{0, 0, 4, 8, 14, 18, 24};

}  // namespace

double rank_fraction(std::uint64_t rank, std::uint64_t programs) {
    // Also keeps the divisor below from being 0.
    if (programs < 2) return 1.0;
    // Rank 0 is caught because the unsigned subtraction would wrap around.
    const std::uint64_t above = rank == 0 ? 0 : rank - 1;
    return 1.0 - static_cast<double>(above) / static_cast<double>(programs - 1);
}

std::uint64_t stored_rank(std::int64_t rank) { return static_cast<std::uint64_t>(std::max<std::int64_t>(rank, 0)); }

double season_rank_fraction(std::optional<std::int64_t> rpi_rank, std::uint64_t programs) {
    return rpi_rank ? rank_fraction(stored_rank(*rpi_rank), programs) : 0.0;
}

// Clamping first matters because a negative base with the power 1.8 gives no real number.
double rank_curve(double fraction) { return 15.0 + 75.0 * std::pow(std::clamp(fraction, 0.0, 1.0), 1.8); }

double season_score(Finish finish, double fraction) {
    return std::min(99.0, rank_curve(fraction) + kFinishBonus[enum_index(finish)]);
}

}  // namespace bt
