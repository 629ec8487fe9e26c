#include "engine/recruiting/pitch/allowance.hpp"

#include <algorithm>

namespace bt::recruiting {
namespace {

constexpr std::uint32_t kBasePitches = 2;
constexpr std::int64_t kRatingPerPitch = 25;
constexpr std::int64_t kDollarsPerBonusPitch = 100'000;
constexpr std::int64_t kMostBonusPitches = 10;

}  // namespace

std::uint32_t base_pitch_allowance(std::int64_t recruiting_rating) {
    return kBasePitches +
           static_cast<std::uint32_t>(std::clamp<std::int64_t>(recruiting_rating, 0, 100) / kRatingPerPitch);
}

std::uint32_t head_pitch_bonus(std::int64_t recruiting_allocation) {
    return static_cast<std::uint32_t>(
        std::min(std::max<std::int64_t>(recruiting_allocation, 0) / kDollarsPerBonusPitch, kMostBonusPitches));
}

std::uint32_t coach_pitch_allowance(std::int64_t recruiting_rating, std::string_view role,
                                    std::int64_t recruiting_allocation) {
    const std::uint32_t base = base_pitch_allowance(recruiting_rating);
    return role == "head" ? base + head_pitch_bonus(recruiting_allocation) : base;
}

std::uint32_t pitches_left(std::uint32_t allowance, std::uint64_t made) {
    return made >= allowance ? 0 : static_cast<std::uint32_t>(allowance - made);
}

}  // namespace bt::recruiting
