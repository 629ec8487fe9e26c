/*
 * Counts a program's rostered players and, if places are left under its limit, has that many
 * prospects generated near its location from a stream keyed by seed, year and program id.
 */
#include "engine/recruiting/class/walk_ons.hpp"

#include <algorithm>

#include "engine/rng/purpose_tags.hpp"
#include "engine/world/player_generation.hpp"

namespace bt::recruiting {

std::vector<GeneratedPlayer> generate_walk_ons(const WorldData& world, std::int64_t seed, std::int64_t year,
                                               const WalkOnProgram& program,
                                               const std::array<std::uint32_t, kEnumCount<Position>>& rostered) {
    std::uint64_t count = 0;
    for (const std::uint32_t n : rostered) count += n;
    // The sign is tested before the cast, since a negative limit would turn into a huge unsigned
    // one. Returning at or above the limit also keeps the subtraction below from wrapping; a limit
    // of 35 with 30 rostered leaves 5.
    if (program.roster_limit <= 0 || static_cast<std::uint64_t>(program.roster_limit) <= count) return {};
    const std::uint64_t missing = static_cast<std::uint64_t>(program.roster_limit) - count;

    Rng rng = derive_stream(static_cast<std::uint64_t>(seed), tags::kRosterFill, year, program.id);
    std::array<std::uint32_t, kEnumCount<Position>> counts = rostered;
    const auto prestige = static_cast<std::int8_t>(std::clamp<std::int64_t>(program.prestige, 0, 99));
    return generate_prospects(world, counts, missing, prestige, static_cast<std::int32_t>(year), program.lat,
                              program.lon, rng);
}

}  // namespace bt::recruiting
