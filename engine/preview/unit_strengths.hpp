#pragma once
// A team rated in four units on the rating scale (its batting order, its fielders, its rotation and
// its bullpen) and the one power figure made from them, from the players its staff or its card put
// in each role. Players are indexes into the caller's lists of hitters and pitchers.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>

#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/manager/staff.hpp"
#include "engine/sim/model.hpp"

namespace bt {

struct UnitStrengths {
    double lineup = 0.0;
    double defense = 0.0;
    double rotation = 0.0;
    double bullpen = 0.0;

    friend bool operator==(const UnitStrengths&, const UnitStrengths&) = default;
};

// Program id -> strengths, for the league.
using ProgramStrengths = std::map<std::int64_t, UnitStrengths>;

// What a team too short to field (under nine hitters, or no pitcher) is rated in every unit.
inline constexpr double kShortRosterStrength = 20.0;
inline constexpr UnitStrengths kShortRoster{kShortRosterStrength, kShortRosterStrength, kShortRosterStrength,
                                            kShortRosterStrength};

// An empty order rates 0 at the plate, an order without fielders 50 in the field, an empty rotation
// 0 and an empty bullpen 30; only the first five of the bullpen count. An index outside its list is
// a fatal error.
UnitStrengths team_strength(std::span<const sim::Hitter> hitters, std::span<const sim::Assignment> order,
                            std::span<const sim::Pitcher> pitchers, std::span<const std::size_t> rotation,
                            std::span<const std::size_t> bullpen);

// A roster rated as its staff would field it: the staff's lineup, the four best starters by the SP
// order as the rotation, and the RP order without them as the bullpen. Under nine hitters or no
// pitcher: kShortRosterStrength in every unit.
UnitStrengths staff_strength(std::span<const sim::Hitter> hitters, std::span<const sim::Pitcher> pitchers);

// A roster rated from a checked lineup card: its batting order and rotation, and a bullpen of its
// closer, its setup man, then the RP order without the card's starters and those already placed.
UnitStrengths card_strength(std::span<const sim::Hitter> hitters, std::span<const sim::Pitcher> pitchers,
                            std::span<const sim::Assignment> order, const sim::PitchingCard& card);

// (0.102 lineup + 0.035 defense + 0.052 rotation + 0.031 bullpen) / 0.22, summed in this order.
double team_power(const UnitStrengths& units);

}  // namespace bt
