#include "engine/recruiting/scouting/capacity.hpp"

#include <algorithm>

namespace bt::recruiting {
namespace {

constexpr std::int64_t kDollarsPerHeadReport = 150'000;
constexpr std::int64_t kMostHeadReports = 6;
constexpr std::int64_t kRatingPerReport = 34;

std::uint32_t left_of(const ScoutingCapacity& c) { return c.used < c.max ? c.max - c.used : 0; }

}  // namespace

std::uint32_t head_scouting_bonus(std::int64_t recruiting_allocation) {
    return static_cast<std::uint32_t>(
        std::min(std::max<std::int64_t>(recruiting_allocation, 0) / kDollarsPerHeadReport, kMostHeadReports));
}

std::uint32_t scouting_max(std::int64_t scouting, bool head_coach, std::uint32_t head_bonus) {
    const auto base = static_cast<std::uint32_t>(std::clamp<std::int64_t>(scouting, 0, 100) / kRatingPerReport + 1);
    return head_coach ? base + head_bonus : base;
}

std::optional<std::size_t> choose_scouting_coach(std::span<const ScoutingCapacity> staff) {
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < staff.size(); ++i) {
        const std::uint32_t left = left_of(staff[i]);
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
