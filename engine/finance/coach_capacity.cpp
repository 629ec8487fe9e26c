#include "engine/finance/coach_capacity.hpp"

#include <algorithm>

namespace bt {
namespace {

constexpr std::int32_t kRatingCap = 100;  // recruiting and scouting count no higher
constexpr std::int32_t kTopRating = 99;   // the highest rating the next step may name
constexpr std::int32_t kPitchStep = 25;
constexpr std::int32_t kBudgetStep = 5;
constexpr std::int32_t kScoutStep = 34;
constexpr std::int32_t kPickStep = 25;

std::int32_t capped(std::int32_t rating) { return std::clamp(rating, 0, kRatingCap); }

// A capacity grows each time the rating (counted from 0) reaches a multiple of its step, so the next
// growth is at the multiple above the rating. From 99 on there is none, which also keeps the multiple
// within the 32-bit range.
std::optional<std::int32_t> next_multiple(std::int32_t rating, std::int32_t step) {
    if (rating >= kTopRating) return std::nullopt;
    const std::int32_t next = (std::max(rating, 0) / step + 1) * step;
    return next <= kTopRating ? std::optional(next) : std::nullopt;
}

}  // namespace

std::uint32_t coach_pitches(std::int32_t recruiting) {
    return static_cast<std::uint32_t>(2 + capped(recruiting) / kPitchStep);
}

std::int32_t coach_pitch_budget(std::int32_t recruiting) { return 20 + capped(recruiting) / kBudgetStep; }

std::uint32_t coach_scouts(std::int32_t scouting) {
    return static_cast<std::uint32_t>(1 + capped(scouting) / kScoutStep);
}

std::uint32_t coach_picks(std::int32_t development) {
    return static_cast<std::uint32_t>(1 + std::max(development, 0) / kPickStep);
}

std::optional<std::int32_t> next_pitches_rating(std::int32_t recruiting) {
    return next_multiple(recruiting, kPitchStep);
}

std::optional<std::int32_t> next_scouts_rating(std::int32_t scouting) { return next_multiple(scouting, kScoutStep); }

std::optional<std::int32_t> next_picks_rating(std::int32_t development) {
    return next_multiple(development, kPickStep);
}

CoachEffects compute_coach_effects(std::int32_t recruiting, std::int32_t scouting, std::int32_t development) {
    return {coach_pitches(recruiting),
            coach_pitch_budget(recruiting),
            coach_scouts(scouting),
            coach_picks(development),
            {next_pitches_rating(recruiting), next_scouts_rating(scouting), next_picks_rating(development)}};
}

}  // namespace bt
