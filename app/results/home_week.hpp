#pragma once
// The home page's week of one program: its games of the coming week with the probable starters, and
// its RPI rank at the end of every regular-season week so far.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/db/connection.hpp"
#include "engine/json/read.hpp"

namespace bt {

struct ProbableStarter {
    std::int64_t player_id = 0;
    std::string first_name, last_name, hometown, home_state;
    std::string class_label;  // "FR" to "SR" in the year, else "--"
    std::string throws;
    std::uint32_t w = 0, l = 0, outs = 0, er = 0;  // his pitching lines of the year
};

// An unplayed game of the program.
struct OpenGame {
    std::int64_t id = 0;
    std::string stage;
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    std::int32_t day = 0;
    bool conference = false;
};

struct WeekGame {
    OpenGame game;
    std::int32_t week = 0;  // of the first listed game
    bool home = false;
    std::int64_t opponent_id = 0;
    ProbableStarter ours;
    ProbableStarter theirs;
};

struct RpiPoint {
    std::int32_t week = 0;
    std::uint32_t rank = 0;
};

struct HomeWeek {
    std::vector<WeekGame> games;
    std::vector<RpiPoint> rpi;
};

// The player ids of the game's probable starters, away side's then home side's, as each staff would
// pick them on the game's own day (the game's pregame without the user's pick).
std::array<std::int64_t, 2> find_probable_starters(db::Connection& connection, const OpenGame& game);

HomeWeek load_home_week(db::Connection& connection, std::int64_t year, std::int64_t program_id);

json::OrderedJson write_home_week(const HomeWeek& week);

}  // namespace bt
