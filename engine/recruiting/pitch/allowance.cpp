/*
 * Turns a coach's rating and role into a weekly pitch allowance and subtracts the pitches made
 * from it.
 */
#include "engine/recruiting/pitch/allowance.hpp"

#include <algorithm>

#include "engine/finance/allocation.hpp"
#include "engine/finance/coach_capacity.hpp"

namespace bt::recruiting {
std::uint32_t coach_pitch_allowance(std::int64_t recruiting_rating, std::string_view role,
                                    std::int64_t recruiting_allocation) {
    const std::uint32_t base =
        coach_pitches(static_cast<std::int32_t>(std::clamp<std::int64_t>(recruiting_rating, 0, 100)));
    return role == "head" ? base + static_cast<std::uint32_t>(bonus_pitches(recruiting_allocation)) : base;
}

std::uint32_t pitches_left(std::uint32_t allowance, std::uint64_t made) {
    // Compared before subtracting, because the unsigned difference would wrap once made exceeds
    // the allowance.
    return made >= allowance ? 0 : static_cast<std::uint32_t>(allowance - made);
}

}  // namespace bt::recruiting
