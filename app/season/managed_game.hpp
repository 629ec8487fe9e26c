#pragma once
// The user's mark on a game he will manage himself on Game Day, and the stage the schedule plays next.

#include <cstdint>
#include <optional>
#include <string>

#include "app/db/connection.hpp"
#include "app/game/game_row.hpp"

namespace bt {

// Sets (`on`) or clears the mark on one of this year's unplayed games of the user's program. Refuses
// "choose a program first", "that game has been played" (unknown, of another year or played), "that
// isn't your game" and, clearing the mark of the game being played live, "the game is under way".
// Setting a set mark, or clearing a clear one, changes nothing.
void mark_game_managed(db::Connection& connection, const GameRow& game, std::int64_t game_id, bool on);

// The stage of the year's first unplayed game (by day, then id), or none.
std::optional<std::string> next_unplayed_stage(db::Connection& connection, std::int64_t year);

}  // namespace bt
