#pragma once
// Small hand-built recruiting worlds for the recruiting tests.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/recruiting/world.hpp"

namespace bt::recruiting::testing {

inline RecruitProgram program(std::int64_t id, std::int64_t roster_limit = 0, std::int64_t prestige = 50) {
    RecruitProgram p;
    p.id = id;
    p.school = "School " + std::to_string(id);
    p.prestige = prestige;
    p.roster_limit = roster_limit;
    return p;
}

inline Recruit recruit(std::int64_t id, Position position = Position::C, std::uint8_t stars = 3,
                       std::int32_t ovr = 50) {
    Recruit r;
    r.id = id;
    r.first_name = "First";
    r.last_name = "Last" + std::to_string(id);
    r.position = position;
    r.stars = stars;
    r.ovr = ovr;
    r.ratings.assign(is_pitcher(position) ? 5 : 8, ovr);
    return r;
}

// A depth list of `n` players rated `ovr` at the position.
inline void add_depth(RecruitProgram& p, Position position, std::size_t n, std::int32_t ovr = 50) {
    p.depth[enum_index(position)].insert(p.depth[enum_index(position)].end(), n, ovr);
}

// The world with `interest` as its table (one row per recruit, one entry per program).
inline RecruitingWorld world(std::vector<RecruitProgram> programs, std::vector<Recruit> recruits,
                             std::vector<std::vector<std::int32_t>> interest, std::int64_t seed = 7) {
    RecruitingWorld w;
    w.seed = seed;
    w.year = 2030;
    w.programs = std::move(programs);
    w.recruits = std::move(recruits);
    w.interest = std::move(interest);
    return w;
}

}  // namespace bt::recruiting::testing
