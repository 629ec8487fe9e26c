#pragma once
// Moving the season on: a stretch of the schedule by the user's scope, and the preparation of the
// user's next game for Game Day.

#include <array>
#include <climits>
#include <cstdint>
#include <string_view>

#include "app/db/connection.hpp"
#include "engine/core/enums.hpp"

namespace bt {

enum class SimScope : std::uint8_t { Day, Week, Round, Phase };

template <>
struct EnumTexts<SimScope> {
    static constexpr std::array<std::string_view, 4> kTexts{"day", "week", "round", "phase"};
};

// A day beyond every schedule: the stretch ends with the games (or the stage) instead.
inline constexpr std::int32_t kNoLastDay = INT32_MAX;

// The last day a scope plays from `next_day`, the first unplayed one: that day; the rest of its week
// in the regular season (weeks are days 7k to 7k + 6) or the next seven days in the postseason; no
// last day for a round or the phase.
std::int32_t scope_last_day(SimScope scope, Phase phase, std::int32_t next_day);

// Plays the scope's stretch. Refuses "today's game comes first" while Game Day is pending or under
// way, "there are no games to play in this phase" outside the regular season and the postseason, and
// "sim this round is only available in the postseason". With nothing left unplayed it plays nothing.
void simulate_scope(db::Connection& connection, SimScope scope);

// Marks the user's next game as managed and plays every other game up to and including its day. In
// the postseason, while his program is alive and waits for its next game to be drawn, plays day after
// day until it is. Refuses "there are no games to play in this phase" and "no game on your schedule".
void play_next_game(db::Connection& connection);

}  // namespace bt
