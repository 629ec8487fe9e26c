#pragma once
// The regular-season schedule of one year, drawn from the year's schedule stream: conference series
// on the last weekends, non-conference series on the other weekends (and for programs their
// conference leaves free), and one midweek game per program and week when the league plays them.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/rng/rng.hpp"

namespace bt {

// One program as the schedule sees it. The builder's input is in ascending id; a program's place in
// that list is its position, and every tie "by position" means that order.
struct ScheduleProgram {
    std::int64_t id = 0;
    std::int64_t conference_id = 0;
    double lat = 0.0;  // degrees
    double lon = 0.0;
};

struct ScheduledGame {
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    std::int32_t day = 0;
    bool conference = false;  // a game of a conference series

    friend bool operator==(const ScheduledGame&, const ScheduledGame&) = default;
};

// The whole league's games in day order, games of one day in the order they were made. The number
// and order of the stream's draws are part of the result: one shuffle per conference (ascending
// conference id); per week the shuffle of the free programs and one uniform per candidate weighed;
// one uniform per series whose two sides have hosted equally often; then, with midweek games, per
// week the shuffle of all programs, one uniform per candidate and one per pair hosted equally often.
// `conference_weekends` outside 0..14 is held to it.
std::vector<ScheduledGame> build_schedule(std::span<const ScheduleProgram> programs, std::int32_t conference_weekends,
                                          bool midweek_games, Rng& rng);

}  // namespace bt
