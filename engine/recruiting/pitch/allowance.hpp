#pragma once
// How many pitches a coach may make in a recruiting week: a base from his recruiting rating, and for the
// head coach a bonus from the program's recruiting allocation.

#include <cstdint>
#include <string_view>

namespace bt::recruiting {

// The coach's own pitches (`coach_pitches` of his rating held within 0..100), plus the recruiting
// allocation's `bonus_pitches` only when the role is exactly "head".
std::uint32_t coach_pitch_allowance(std::int64_t recruiting_rating, std::string_view role,
                                    std::int64_t recruiting_allocation);

// The allowance less the pitches made, never below 0.
std::uint32_t pitches_left(std::uint32_t allowance, std::uint64_t made);

}  // namespace bt::recruiting
