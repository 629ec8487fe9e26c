/*
 * Builders for candidates with just enough filled in to be ranked; everything else keeps its
 * default. The last two take a candidate by value and return the changed copy, so calls can be
 * nested around a hitter or a pitcher.
 */
#pragma once
// Hand-built award candidates: a hitter's value grows with his hits, a pitcher's falls with the
// runs he allows.

#include <cstdint>

#include "engine/awards/award_candidate.hpp"

namespace bt::testing {

// Every plate appearance is an at-bat, so hits alone set the value among hitters with equal `pa`.
// The default 200 is above the 100 needed to be eligible.
inline AwardCandidate hitter(std::int64_t id, Position position, std::uint32_t hits, std::int64_t conference = 1,
                             std::uint32_t pa = 200) {
    AwardCandidate c;
    c.player_id = id;
    c.program_id = 1000 + id;
    c.conference_id = conference;
    c.position = position;
    c.batting.pa = pa;
    c.batting.ab = pa;
    c.batting.h = hits;
    return c;
}

inline AwardCandidate pitcher(std::int64_t id, Position role, std::uint32_t runs, std::int64_t conference = 1,
                              std::uint32_t outs = 150) {
    AwardCandidate c;
    c.player_id = id;
    c.program_id = 1000 + id;
    c.conference_id = conference;
    c.position = role;
    c.pitching.g = 20;
    // The starts agree with the role: all 20 games or none.
    c.pitching.gs = role == Position::SP ? 20 : 0;
    c.pitching.outs = outs;
    c.pitching.r = runs;
    c.pitching.er = runs;
    return c;
}

inline AwardCandidate with_fielding(AwardCandidate c, Position position, std::uint32_t outs, double fld) {
    // Adds a line rather than replacing one, so nested calls can give several at one position.
    c.fielding.push_back({0.0, fld, 0, outs, position});
    return c;
}

inline AwardCandidate freshman(AwardCandidate c) {
    c.freshman = true;
    return c;
}

}  // namespace bt::testing
