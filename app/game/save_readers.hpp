#pragma once
// Small readers of the open save that the game state and several commands share.

#include <cstdint>
#include <optional>
#include <string>

#include "app/db/connection.hpp"

namespace bt {

// One row of `games` as the schedule readers need it.
struct ScheduledGame {
    std::int64_t id = 0;
    std::string stage;
    std::int64_t home_id = 0;
    std::int64_t away_id = 0;
    std::int32_t day = 0;
    bool managed = false;
};

// The conditions find_game knows, with their two parameters.
enum class GameCondition {
    UsersNextGame,       // (year, program): the program's first unplayed game of the year by day, then id
    UnplayedGameOfYear,  // (game id, year): that game, when it is of the year and not played
    ById,                // (game id, unused): that game
};

// The first day of the year with an unplayed game (of any stage), or none.
std::optional<std::int32_t> load_next_day(db::Connection& connection, std::int64_t year);

std::int32_t load_recruiting_week(db::Connection& connection);
std::int64_t load_signing_wave(db::Connection& connection);

// The game being played live, or none.
std::optional<std::int64_t> load_live_game_id(db::Connection& connection);

std::optional<ScheduledGame> find_game(db::Connection& connection, GameCondition condition, std::int64_t first,
                                       std::int64_t second);

// The champion of the year's final, or none before there is one.
std::optional<std::int64_t> load_champion_id(db::Connection& connection, std::int64_t year);

// The program's head coach, or none.
std::optional<std::int64_t> find_head_coach(db::Connection& connection, std::int64_t program_id);

// Refuses an id that names no program of the save with "no such program": an id the interface should
// never send is a plain refusal, not a damaged save.
void require_program(db::Connection& connection, std::int64_t program_id);

}  // namespace bt
