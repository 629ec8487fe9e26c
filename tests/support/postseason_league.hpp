#pragma once
// A league for postseason tests: conferences of chosen sizes with a regular season already played,
// and a stand-in for the day simulation that scores each day's games and moves the postseason on.
//
// Programs are numbered from 1 conference by conference (conference c holds the next sizes[c - 1]
// ids). Each has a strength, distinct and unrelated to its id; the stronger side wins every game
// unless a test says otherwise, so the conference order is by strength, best first.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"

namespace bt::test {

inline constexpr std::int64_t kLeagueYear = 2030;

std::int64_t strength(std::int64_t program_id);

struct League {
    std::vector<std::vector<std::int64_t>> conferences;  // program ids of conference 1, 2, ...
    std::vector<std::int64_t> programs;                  // every id, ascending

    // The conference's programs, strongest first: its conference order after the regular season.
    std::vector<std::int64_t> by_strength(std::size_t conference_index) const;
};

// The game row (year 2030, `phase`), the conferences and their programs; no games yet.
League insert_league(db::Connection& connection, const std::vector<int>& sizes, std::string_view phase = "postseason");

// Every conference plays a round robin of conference games, then every program one non-conference
// game against the program `offset` ids higher (wrapping), all between day 0 and `last_day`, which
// holds the last game. The stronger side always wins.
void play_regular_season(db::Connection& connection, const League& league, std::int32_t last_day = 97,
                         std::int64_t offset = 13);

void set_phase(db::Connection& connection, std::string_view phase);

// Who wins a game: true when the home side does.
using HomeWins = std::function<bool(std::int64_t home_id, std::int64_t away_id, std::int64_t slot)>;
bool stronger_wins(std::int64_t home_id, std::int64_t away_id, std::int64_t slot);

// Scores every unplayed game of the first unplayed day and runs the postseason step, as the day
// simulation does. Answers the day played, or -1 when nothing was left to play.
std::int32_t play_next_day(db::Connection& connection, const HomeWins& home_wins = stronger_wins);

// Plays day after day until no game is left unplayed; answers the number of days played.
int play_out(db::Connection& connection, const HomeWins& home_wins = stronger_wins);

// Every bracket, seed and postseason game as text, to compare states.
std::string dump_postseason(db::Connection& connection);

}  // namespace bt::test
