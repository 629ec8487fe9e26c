/*
 * Runs a game half by half, testing the end rules between halves. Within a half, the defense is
 * managed, the user's turn is taken in a live game and a plate appearance is played, over and over
 * until three outs, a finished game or a stop.
 */
#include "engine/sim/game/loop.hpp"

#include <cstdlib>

#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/game/closing.hpp"
#include "engine/sim/game/live_turn.hpp"
#include "engine/sim/game/plate_appearance.hpp"
#include "engine/sim/game/setup.hpp"
#include "engine/sim/manager/in_game.hpp"

namespace bt::sim {
namespace {

constexpr std::uint8_t kRegulation = 9;
constexpr std::uint8_t kMercyInning = 7;
constexpr std::int32_t kMercyLead = 10;

}  // namespace

bool game_is_over(const MatchState& s, std::uint8_t half_just_played) {
    const std::int32_t home = s.teams[1].runs;
    const std::int32_t away = s.teams[0].runs;
    const bool mercy_inning = s.mercy && s.inning >= kMercyInning;
    if (half_just_played == 0) {
        // After the top half only a home lead can end the game, since the home side still has its
        // turn to bat: leading 5-3 after the top of the 9th ends it, trailing 3-5 plays on.
        return (s.inning >= kRegulation && home > away) || (mercy_inning && home - away >= kMercyLead);
    }
    return (s.inning >= kRegulation && home != away) || (mercy_inning && std::abs(home - away) >= kMercyLead);
}

void play_half_inning(MatchState& s) {
    s.outs = 0;
    s.bases = {};
    s.bases_before = {};
    batting_team(s).innings.push_back(0);
    if (s.over) return;
    s.inning_start = true;
    for (;;) {
        // When the user's side bats, the computer's side is in the field and is managed here.
        if (!s.user_side || *s.user_side == s.half) manage_defense(s, s.inning_start);
        std::optional<Call> call;
        if (s.user_side) {
            call = user_turn(s);
            if (s.stop) return;
        }
        plate_appearance(s, call);
        s.inning_start = false;
        if (s.outs >= 3 || s.over) return;
    }
}

void play_game(MatchState& s) {
    for (;;) {
        play_half_inning(s);
        // On a stop the inning and half stay as they are, still naming the unfinished half.
        if (s.over || s.stop || game_is_over(s, s.half)) break;
        if (s.half == 0) {
            s.half = 1;
        } else {
            s.half = 0;
            ++s.inning;
        }
    }
}

GameResult simulate_game(const Side& away, const Side& home, bool mercy, Rng rng) {
    MatchState s = new_match(away, home, mercy, rng);
    play_game(s);
    return finish_game(std::move(s));
}

}  // namespace bt::sim
