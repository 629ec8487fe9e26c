#include "engine/career/season_score.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace bt {
namespace {

constexpr std::array<double, kEnumCount<Finish>> kFinishBonus{0, 0, 4, 8, 14, 18, 24};

}  // namespace

double rank_fraction(std::uint64_t rank, std::uint64_t programs) {
    if (programs < 2) return 1.0;
    const std::uint64_t above = rank == 0 ? 0 : rank - 1;
    return 1.0 - static_cast<double>(above) / static_cast<double>(programs - 1);
}

double season_score(Finish finish, double fraction) {
    const double b = std::clamp(fraction, 0.0, 1.0);
    return std::min(99.0, 15.0 + 75.0 * std::pow(b, 1.8) + kFinishBonus[enum_index(finish)]);
}

}  // namespace bt
