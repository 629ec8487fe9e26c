#pragma once
// How many pitches a coach may make in a recruiting week: a base from his recruiting rating, and for the
// head coach a bonus from the program's recruiting allocation.

#include <cstdint>
#include <string_view>

namespace bt::recruiting {

// 2 + rating / 25 with the rating held within 0..100: 2 for 0-24 up to 6 for 100.
std::uint32_t base_pitch_allowance(std::int64_t recruiting_rating);

// One pitch per 100,000 of the recruiting allocation, at most 10; nothing for a negative allocation.
std::uint32_t head_pitch_bonus(std::int64_t recruiting_allocation);

// The base, plus the bonus only when the role is exactly "head".
std::uint32_t coach_pitch_allowance(std::int64_t recruiting_rating, std::string_view role,
                                    std::int64_t recruiting_allocation);

// The allowance less the pitches made, never below 0.
std::uint32_t pitches_left(std::uint32_t allowance, std::uint64_t made);

}  // namespace bt::recruiting
