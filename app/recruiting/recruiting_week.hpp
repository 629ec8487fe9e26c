#pragma once
// What the end of a pitching week works from, besides the recruiting world: the expected gains, each
// recruit's interest leaders, the targets each program pitched the week before and its pitch bonuses.
// end_recruiting_week_for_all itself is declared with the rest of the recruiting cycle.

#include <cstdint>
#include <map>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/recruiting/ai/pitch_gains.hpp"
#include "engine/recruiting/ai/targeting.hpp"

namespace bt {

struct ComputerWeek {
    std::int64_t week = 1;  // the week that ends, 1-4
    recruiting::ExpectedGains gains{};
    double g50 = 0.0;
    std::uint32_t weeks_left = 0;
    std::vector<recruiting::InterestLeaders> leaders;
    std::map<std::int64_t, std::vector<std::int64_t>> carry_over;  // program id -> recruits pitched last week
    std::map<std::int64_t, std::int32_t> bonuses;                  // program id -> its first coach's extra pitches
};

// Program id -> the extra weekly pitches of its first coach from the year's recruiting allocation; a
// program without books for the year has no entry.
std::map<std::int64_t, std::int32_t> load_pitch_bonuses(db::Connection& connection, std::int64_t year);

}  // namespace bt
