#pragma once
// The interface's picture of the open save, read afresh after every change: the clock, the user's
// program, whether the phase may end, the recruiting counters, Game Day, the postseason standing
// and the naming.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/command/session.hpp"
#include "app/db/connection.hpp"
#include "app/game/game_day_status.hpp"
#include "app/game/postseason_standing.hpp"
#include "engine/json/read.hpp"
#include "engine/universe/universe.hpp"

namespace bt {

struct GameState {
    Naming naming;
    std::string save_id;
    std::string name;
    std::int64_t year = 0;
    Phase phase = Phase::Preseason;
    std::optional<std::int64_t> user_program_id;
    bool transfers_enabled = false;
    std::optional<std::int32_t> next_day;
    std::optional<std::int32_t> week;  // with next_day: days 0-6 are week 1
    bool can_advance = false;
    std::int32_t recruiting_week = 0;
    std::int64_t signing_wave = 0;
    std::optional<GameDayStatus> game_day;
    std::optional<PostseasonStanding> standing;
};

// "save file is damaged: missing game row" without the game row.
GameState build_game_state(std::string_view save_id, db::Connection& connection);

// The object of fourteen keys in the order of the record; absent values are null.
json::OrderedJson serialize_game_state(const GameState& state);

// The answer of the commands that reply with the state of the open save after their change.
json::OrderedJson game_state_reply(OpenSave& save);

}  // namespace bt
