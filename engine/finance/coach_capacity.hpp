#pragma once
// What a coach's three ratings give his program each week, and the ratings at which those grow. The
// same rules hold for every coach, head or assistant, for any rating a 32-bit number can hold.

#include <array>
#include <cstdint>
#include <optional>

namespace bt {

// Recruiting pitches a week: 2 + min(max(recruiting, 0), 100) / 25.
std::uint32_t coach_pitches(std::int32_t recruiting);

// The point budget of a pitch card game dealt to the coach: 20 + min(max(recruiting, 0), 100) / 5.
std::int32_t coach_pitch_budget(std::int32_t recruiting);

// Scouting reports a week: 1 + min(max(scouting, 0), 100) / 34.
std::uint32_t coach_scouts(std::int32_t scouting);

// Training picks: 1 + max(development, 0) / 25, with no upper bound.
std::uint32_t coach_picks(std::int32_t development);

// The lowest rating above this one, at most 99, at which the pitches grow; none from 99 on.
std::optional<std::int32_t> next_pitches_rating(std::int32_t recruiting);
std::optional<std::int32_t> next_scouts_rating(std::int32_t scouting);
std::optional<std::int32_t> next_picks_rating(std::int32_t development);

// A coach's capacities with the next rating of each of recruiting, scouting and development at which
// pitches, scouts and picks grow.
struct CoachEffects {
    std::uint32_t pitches = 0;
    std::int32_t budget = 0;
    std::uint32_t scouts = 0;
    std::uint32_t picks = 0;
    std::array<std::optional<std::int32_t>, 3> next{};

    friend bool operator==(const CoachEffects&, const CoachEffects&) = default;
};

CoachEffects compute_coach_effects(std::int32_t recruiting, std::int32_t scouting, std::int32_t development);

}  // namespace bt
