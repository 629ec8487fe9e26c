/*
 * Turns a coach's rating into his weekly report limit and picks who files next by what each coach
 * has left.
 */
#include "engine/recruiting/scouting/capacity.hpp"

#include <algorithm>

#include "engine/finance/coach_capacity.hpp"

namespace bt::recruiting {
namespace {

// Compared before subtracting: the fields are unsigned, so 3 used of 2 would wrap to a huge
// number.
std::uint32_t left_of(const ScoutingCapacity& c) { return c.used < c.max ? c.max - c.used : 0; }

}  // namespace

std::uint32_t scouting_max(std::int64_t scouting, bool head_coach, std::uint32_t head_bonus) {
    const std::uint32_t base = coach_scouts(static_cast<std::int32_t>(std::clamp<std::int64_t>(scouting, 0, 100)));
    return head_coach ? base + head_bonus : base;
}

std::optional<std::size_t> choose_scouting_coach(std::span<const ScoutingCapacity> staff) {
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < staff.size(); ++i) {
        const std::uint32_t left = left_of(staff[i]);
        // With 1, 2 and 2 left the third coach is chosen, since `>=` lets a later equal replace
        // the earlier.
        if (left > 0 && (!chosen || left >= left_of(staff[*chosen]))) chosen = i;
    }
    return chosen;
}

std::uint64_t scouting_left(std::span<const ScoutingCapacity> staff) {
    std::uint64_t left = 0;
    for (const ScoutingCapacity& c : staff) left += left_of(c);
    return left;
}

}  // namespace bt::recruiting
