#pragma once
// Scouting capacity: how many reports each coach may file in a pitching week, and which coach files the
// next one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace bt::recruiting {

struct ScoutingCapacity {
    std::int64_t coach_id = 0;
    std::uint32_t used = 0;  // reports he filed this year and week
    std::uint32_t max = 0;   // reports he may file this week

    friend bool operator==(const ScoutingCapacity&, const ScoutingCapacity&) = default;
};

// A coach's weekly reports: `coach_scouts` of his rating held within 0..100 (1 for 0-33, 2 for 34-67,
// 3 for 68-100), plus the head coach's bonus (the recruiting allocation's `bonus_scouts`).
std::uint32_t scouting_max(std::int64_t scouting, bool head_coach, std::uint32_t head_bonus);

// The coach with the most reports left (max - used); on a tie the later entry. None when nobody has one left.
std::optional<std::size_t> choose_scouting_coach(std::span<const ScoutingCapacity> staff);

// The reports left over the whole staff, a coach past his max counting 0.
std::uint64_t scouting_left(std::span<const ScoutingCapacity> staff);

}  // namespace bt::recruiting
