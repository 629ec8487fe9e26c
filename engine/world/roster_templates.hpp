#pragma once
// The initial roster templates: complete 34-man rosters tagged with a prestige, from which the programs
// of a new world take their first rosters.
//
// Blob (little-endian): "BTR1", u32 template count, then each template: u8 prestige and 34 players of
// u8 years (completed college years 0-3), u8 position, u8 potential grade and the position's rating set
// as u16 tenths (8 for C-DH, 5 for SP and RP).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/enums.hpp"

namespace bt {

inline constexpr std::size_t kRosterTemplateCount = 1860;
inline constexpr std::size_t kTemplateRosterSize = 34;

struct TemplatePlayer {
    std::vector<std::int32_t> ratings;  // tenths, 200-800
    std::uint32_t years = 0;            // 0 = freshman in the first season
    Position position = Position::C;
    Grade potential = Grade::C;
};

struct RosterTemplate {
    std::vector<TemplatePlayer> players;  // always 34
    std::uint8_t prestige = 0;
};

// Reads `count` templates after the 8-byte header and sorts them by prestige (stable). A damaged blob is
// a fatal error.
std::vector<RosterTemplate> parse_roster_templates(std::span<const std::uint8_t> blob, std::size_t count);

// The embedded templates, built on first use and shared read-only afterwards.
const std::vector<RosterTemplate>& initial_roster_templates();

}  // namespace bt
