#pragma once
// The two teams of one upcoming game as they would take the field on its day: each fielded by its
// staff, with the user's own pick (batting order, starting pitcher) applied to his program's side.
// Nothing is written. The JSON of the sides' players is the engine's (engine/sim/model_json.hpp).

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "app/db/connection.hpp"
#include "app/game/save_readers.hpp"
#include "app/season/pick.hpp"
#include "engine/sim/model.hpp"

namespace bt {

struct PregameSides {
    sim::Side away;
    sim::Side home;
};

// The sides of `game` on `day`. The pick (Game Day's record of the user's batting order and starter)
// applies to the side of `user_program_id` only; its order must name rostered hitters of that program
// ("he isn't on your roster") and pass the lineup check; a starter who is none of the program's
// pitchers is ignored. A program without players: "no roster".
PregameSides build_pregame(db::Connection& connection, const ScheduledGame& game, std::int32_t day,
                           std::optional<std::int64_t> user_program_id, const std::optional<Pick>& pick);

}  // namespace bt
