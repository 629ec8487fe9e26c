#pragma once
// A program's rostered players as the game plays them. A hitter index or pitcher index is a place in
// one of the two lists and means something only with the roster it was taken from.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/sim/model.hpp"

namespace bt {

struct ProgramRoster {
    std::vector<sim::Hitter> hitters;    // listed C to DH, in ascending player id
    std::vector<sim::Pitcher> pitchers;  // listed SP or RP, in ascending player id

    friend bool operator==(const ProgramRoster&, const ProgramRoster&) = default;
};

// Program id to roster; a program without any rostered player has no entry.
using RosterMap = std::map<std::int64_t, ProgramRoster>;

// The program's roster, or none.
const ProgramRoster* find_program_roster(const RosterMap& rosters, std::int64_t program_id);

}  // namespace bt
