#pragma once
// The bookkeeping every play shares: outs, runs, the batter's forced advance and the record of the
// play with its runner moves.

#include <cstddef>
#include <cstdint>

#include "engine/sim/game_state.hpp"

namespace bt::sim {

inline TeamState& batting_team(MatchState& s) { return s.teams[s.half]; }
inline TeamState& fielding_team(MatchState& s) { return s.teams[1 - s.half]; }
inline const TeamState& batting_team(const MatchState& s) { return s.teams[s.half]; }
inline const TeamState& fielding_team(const MatchState& s) { return s.teams[1 - s.half]; }
inline GamePitchingLine& current_pitching(TeamState& team) { return team.pitching.back(); }
inline const GamePitchingLine& current_pitching(const TeamState& team) { return team.pitching.back(); }
// The team's runs less the other team's.
inline std::int32_t lead_of(const MatchState& s, std::size_t team) {
    return s.teams[team].runs - s.teams[1 - team].runs;
}
// The scaled speed of a runner or batter.
inline double scaled_speed(double speed) { return (speed - 50) / 10; }

// The runner a batter becomes: charged to the fielding team's pitcher in the game, earned.
Runner batter_runner(const MatchState& s, std::size_t line);

// One out: the pitcher's outs and every fielder's (DH excepted) outs in the field.
void record_out(MatchState& s);
// A ground out to `at`: the assist (none when the first baseman takes it himself), the putout at first,
// the out.
void credit_ground_out(MatchState& s, Position at);
// A run, with an RBI for the batter's line when `rbi`. Nothing once a walk-off has ended the game,
// except the runs of the home run that ended it. Records a lead change and a walk-off.
void score_run(MatchState& s, const Runner& runner, bool rbi, std::size_t batter_line);
// Walk, hit batter, intentional walk: the runners forced along, the batter to first.
void forced_advance(MatchState& s, const Runner& batter, std::size_t batter_line);
// Appends the play: the runners' moves from where they stood when it began, the batter's move,
// `outs_before` and the runs scored since `runs_before`; then starts the next play afresh.
void record_play(MatchState& s, std::int64_t batter, PlayKind event, std::uint8_t outs_before,
                 std::int32_t runs_before);

}  // namespace bt::sim
