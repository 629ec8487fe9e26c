/*
 * Finds a program's roster and returns a pointer into the caller's map.
 */
#include "engine/lineup/roster.hpp"

namespace bt {

const ProgramRoster* find_program_roster(const RosterMap& rosters, std::int64_t program_id) {
    const auto it = rosters.find(program_id);
    return it == rosters.end() ? nullptr : &it->second;
}

}  // namespace bt
