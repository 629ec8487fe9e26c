#pragma once
// A live game: rebuilt from its two sides and the user's actions on every request, played on the game's
// own stream with the one game loop until it pauses, refuses an action or ends.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/rng/rng.hpp"
#include "engine/sim/action.hpp"
#include "engine/sim/live/assess.hpp"
#include "engine/sim/model.hpp"
#include "engine/sim/result.hpp"

namespace bt::sim {

// Where a live game got to. With a refusal nothing else counts: the request fails with its text and the
// game stays where the stored actions leave it.
struct LivePosition {
    std::optional<std::string> refusal;  // an action that cannot be applied, or "the game is over"
    Assessment state;
    std::vector<Action> actions;       // the actions given, plus the staff's entries appended
    std::optional<GameResult> result;  // when the game is over
};

// Plays the game managed by `user_side` (0 away, 1 home; anything else is the fatal error
// "assertion failed: user <= HOME") from the first pitch with the actions in order, then as `until`
// says. `mercy` for regular-season games. Only staff actions from the first pitch give the same game
// as simulate_game on the same sides and stream.
LivePosition play_live_game(const Side& away, const Side& home, std::size_t user_side, std::vector<Action> actions,
                            Until until, bool mercy, Rng rng);

}  // namespace bt::sim
