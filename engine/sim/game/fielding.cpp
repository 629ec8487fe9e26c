/*
 * Works out a hitter's worth with the glove at a position and finds who stands there. The rating
 * functions build on one another and need no team; the lookups read the team's fielder table for
 * fielding positions and scan the lineup for others.
 */
#include "engine/sim/game/fielding.hpp"

#include <string>

#include "engine/core/fatal.hpp"
#include "engine/sim/manager/lineup.hpp"

namespace bt::sim {

double glove_at(const Hitter& hitter, Position at) {
    const auto glove = glove_index(at);
    if (!glove) fatal("no glove is used at " + std::string(to_text(at)));
    return hitter.ratings[*glove];
}

double effective_glove(const Hitter& hitter, Position at) {
    return glove_at(hitter, at) - position_penalty(hitter.listed, at);
}

// A glove of 70 with a penalty of 5 gives 1.5; an effective glove below 50 gives a negative range.
double fielder_range(const Hitter& hitter, Position at) { return (effective_glove(hitter, at) - 50) / 10; }

std::optional<std::size_t> slot_at(const TeamState& team, Position at) {
    if (const std::size_t i = enum_index(at); i < kFieldingPositions) {
        const std::uint8_t slot = team.fielders[i].slot;
        return slot == kNoSlot ? std::nullopt : std::optional<std::size_t>(slot);
    }
    for (std::size_t slot = 0; slot < kLineupSize; ++slot) {
        if (team.lineup[slot].position == at) return slot;
    }
    return std::nullopt;
}

double range_at(const TeamState& team, Position at) {
    const std::size_t i = enum_index(at);
    if (i >= kFieldingPositions) fatal("no glove is used at " + std::string(to_text(at)));
    return team.fielders[i].range;
}

GameBattingLine* fielder_line(TeamState& team, Position at) {
    const auto slot = slot_at(team, at);
    // The slot's current line is taken, so credit follows whoever holds the slot now.
    return slot ? &team.lines[team.slot_line[*slot]] : nullptr;
}

}  // namespace bt::sim
