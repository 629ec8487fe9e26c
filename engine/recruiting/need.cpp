/*
 * Measures how short a program is at one position group by counting its depth lists and the
 * caller's extra counts over the whole group, then scaling the shortfall.
 */
#include "engine/recruiting/need.hpp"

#include <algorithm>

namespace bt::recruiting {
namespace {

constexpr double kFullNeed = 0.1;
constexpr double kNeedPerMissing = 3.0;
constexpr double kNeedFloor = 0.2;

}  // namespace

double position_need(std::span<const RecruitProgram> programs, std::size_t program_index, Position position,
                     const PositionCounts& extra) {
    const RecruitProgram& program = programs[program_index];
    const PositionGroup group = position_group(position);
    std::uint64_t n = 0;
    for (std::size_t p = 0; p < kEnumCount<Position>; ++p) {
        if (position_group(static_cast<Position>(p)) != group) continue;
        n += program.depth[p].size() + extra[p];
    }
    const std::int64_t target = kGroupTargets[static_cast<std::size_t>(group)];
    if (n >= static_cast<std::uint64_t>(target)) return kFullNeed;
    const double missing = static_cast<double>(target - static_cast<std::int64_t>(n));
    // Fifteen pitchers against 16 give 1 * 3 / 16 + 0.2 = 0.3875; five or more missing reach the
    // cap of 1.0.
    return std::min(1.0, missing * kNeedPerMissing / static_cast<double>(target) + kNeedFloor);
}

}  // namespace bt::recruiting
