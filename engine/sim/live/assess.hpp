#pragma once
// What a live game shows where it stands: both teams in play, the bases, the calls the user may make,
// the odds of the batter due up and of the user's bench or bullpen, and the staff's advice.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/sim/action.hpp"
#include "engine/sim/game_state.hpp"
#include "engine/sim/live/odds.hpp"
#include "engine/sim/result.hpp"

namespace bt::sim {

// The pitcher a team has in the game.
struct LivePitcher {
    std::int64_t id = 0;
    std::uint32_t pitches = 0;
    std::uint32_t limit = 0;
    double fatigue = 0.0;

    friend bool operator==(const LivePitcher&, const LivePitcher&) = default;
};

// One team where the game stands.
struct TeamView {
    std::vector<std::pair<std::int64_t, Position>> lineup;  // nine (player id, position) in slot order
    std::size_t up = 0;                                     // the slot due up
    LivePitcher pitcher;
    std::vector<std::int64_t> bench;    // bench hitters not yet used, in bench order
    std::vector<std::int64_t> bullpen;  // bullpen pitchers not yet used, in bullpen order
    std::int32_t runs = 0;
    std::uint32_t hits = 0;
    std::uint32_t errors = 0;
    std::vector<std::uint32_t> innings;
    std::vector<GameBattingLine> batting;  // by slot, each slot in the order its players came in
    std::vector<PitchingResult> pitching;  // in order of appearance

    friend bool operator==(const TeamView&, const TeamView&) = default;
};

// The position of a live game at a pause or at its end.
struct Assessment {
    std::array<std::optional<std::int64_t>, 3> bases;  // runners on first, second, third
    std::uint8_t inning = 1;
    bool top = true;
    std::uint8_t outs = 0;
    bool over = false;
    std::optional<Odds> odds;  // the batter due up against the pitcher in the game; none at the end
    std::array<TeamView, 2> teams;
    std::vector<Play> plays;
    std::vector<Substitution> subs;
    std::vector<Call> calls;
    std::vector<PlayerOdds> bench_odds;  // the user batting: his unused bench against the pitcher
    std::vector<PlayerOdds> pen_odds;    // the user in the field: the batter against each unused reliever
    std::optional<Action> advice;

    friend bool operator==(const Assessment&, const Assessment&) = default;
};

// The calls open to the user's side now, in the order normal, bunt, steal, walk; none without a user
// side.
std::vector<Call> available_calls(const MatchState& s);

// The position of a game stopped at a pause (the state's stop set without a refusal) or finished.
Assessment assess_situation(const MatchState& s);

}  // namespace bt::sim
