#pragma once
// Writing and scoring postseason brackets: new brackets with their seeds, their games as they are
// scheduled, their champions, and the games they have played.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/bracket_readers.hpp"
#include "engine/postseason/bracket.hpp"

namespace bt {

// The highest day of the year's games; the database error when the year has no game.
std::int32_t load_last_game_day(db::Connection& connection, std::int64_t year);

// The bracket's games in row order, each with its winner and loser once both scores are set.
std::vector<BracketGame> load_bracket_games(db::Connection& connection, std::int64_t bracket_id);

// A new bracket without games or champion, its teams seeded 1, 2, ... in the order given (seed 1
// hosts). Answers its id.
std::int64_t create_brackets(db::Connection& connection, std::int64_t year, std::string_view stage, std::int64_t number,
                             BracketFormat format, std::int32_t first_day, std::span<const std::int64_t> teams);

// The games of one step, on the bracket's first day plus each pairing's offset.
void schedule_bracket_games(db::Connection& connection, std::int64_t year, const Bracket& bracket,
                            std::span<const Pairing> pairings);

void record_bracket_champion(db::Connection& connection, std::int64_t bracket_id, std::int64_t program_id);

}  // namespace bt
