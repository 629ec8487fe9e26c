/*
 * Replays a live game from its first pitch with the given actions and reports where it got to:
 * refused, paused or finished. A refusal returns before any state is assessed, and a finished game
 * also gets its result and pitching decisions.
 */
#include "engine/sim/live/live_game.hpp"

#include <utility>

#include "engine/core/fatal.hpp"
#include "engine/sim/game/closing.hpp"
#include "engine/sim/game/loop.hpp"
#include "engine/sim/game/setup.hpp"

namespace bt::sim {
namespace {

// A finished game's pitching lines carry their decisions, which the final view shows.
void take_decisions(Assessment& state, const GameResult& result) {
    state.teams[0].pitching = result.away_pitching;
    state.teams[1].pitching = result.home_pitching;
}

}  // namespace

LivePosition play_live_game(const Side& away, const Side& home, std::size_t user_side, std::vector<Action> actions,
                            Until until, bool mercy, Rng rng) {
    if (user_side > 1) fatal("assertion failed: user <= HOME");
    MatchState s = new_match(away, home, mercy, rng);
    s.user_side = user_side;
    s.actions = std::move(actions);
    s.until = until;
    play_game(s);

    LivePosition out;
    if (s.stop && s.stop->refusal) {
        out.refusal = std::move(s.stop->refusal);
        return out;
    }
    // The game ended before every action was used, so one sent after the last out is refused, not
    // ignored.
    if (!s.stop && s.next_action < s.actions.size()) {
        out.refusal = "the game is over";
        return out;
    }
    out.state = assess_situation(s);
    if (!s.stop) {
        // Copied here, not moved, because finish_game still takes over the whole state afterwards.
        out.actions = s.actions;
        out.result = finish_game(std::move(s));
        take_decisions(out.state, *out.result);
        return out;
    }
    out.actions = std::move(s.actions);
    return out;
}

}  // namespace bt::sim
