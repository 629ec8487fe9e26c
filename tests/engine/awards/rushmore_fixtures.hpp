/*
 * Builds seasons and candidates for the award tests from a few values, with defaults for the rest.
 * contributing() and with_awards() take a season by value and return the changed copy, so calls
 * can nest around season().
 */
#pragma once
// Hand-built Mount Rushmore seasons and candidates.

#include <cstdint>
#include <vector>

#include "engine/awards/rushmore_selection.hpp"

namespace bt::testing {

inline RushmoreSeason season(std::int64_t player_id, std::int64_t year, double war, std::int64_t program_id = 10,
                             std::int64_t conference_id = 1) {
    RushmoreSeason s;
    s.player_id = player_id;
    s.year = year;
    s.program_id = program_id;
    s.conference_id = conference_id;
    s.war = war;
    return s;
}

inline RushmoreSeason contributing(RushmoreSeason s, Finish finish, bool conference_first = false) {
    s.contributor = true;
    s.finish = finish;
    s.conference_first = conference_first;
    return s;
}

inline RushmoreSeason with_awards(RushmoreSeason s, std::vector<RushmoreAward> awards) {
    s.awards = std::move(awards);
    return s;
}

// The defaults, three seasons and 8.0 WAR, lie above the two seasons and 3.0 WAR needed to
// qualify, so a test lowers them to make a candidate fail.
inline RushmoreCandidate candidate(std::int64_t player_id, double score, std::uint32_t seasons = 3, double war = 8.0) {
    RushmoreCandidate c;
    c.player_id = player_id;
    c.score = score;
    c.seasons = seasons;
    c.war = war;
    return c;
}

}  // namespace bt::testing
