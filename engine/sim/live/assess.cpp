/*
 * Turns a match state into what a live game shows, without changing it. assess_situation first
 * fills in what holds both at a pause and at the end, and returns there for a finished game. At a
 * pause it adds the batter's odds and the open calls and, with a user side, the odds of his unused
 * bench or bullpen and at most one piece of advice. That advice comes from the computer manager's
 * own decision functions, so it follows the same rules.
 */
#include "engine/sim/live/assess.hpp"

#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/game/closing.hpp"
#include "engine/sim/game/rates.hpp"
#include "engine/sim/game/running.hpp"
#include "engine/sim/manager/in_game.hpp"

namespace bt::sim {
namespace {

// A stop that carries a refusal is not a pause. assess_situation would report such a state as
// over, so play_live_game returns before assessing one.
bool paused(const MatchState& s) { return s.stop && !s.stop->refusal; }

TeamView team_view(const TeamState& team) {
    TeamView v;
    v.lineup.reserve(kLineupSize);
    for (const Fielder& f : team.lineup) v.lineup.emplace_back(f.hitter->id, f.position);
    v.up = team.next_slot;
    const GamePitchingLine& line = current_pitching(team);
    v.pitcher = LivePitcher{line.player_id, line.pitches, line.limit, pitcher_fatigue(line)};
    for (std::size_t b = 0; b < team.side->bench.size(); ++b) {
        if (!team.bench_used[b]) v.bench.push_back(team.side->bench[b].id);
    }
    for (std::size_t j = 0; j < team.side->bullpen.size(); ++j) {
        if (!team.bullpen_used[j]) v.bullpen.push_back(team.side->bullpen[j].id);
    }
    v.runs = team.runs;
    v.hits = team.hits;
    v.errors = team.errors;
    v.innings = team.innings;
    v.batting = sort_game_batting_lines(team);
    v.pitching = pitching_results(team);
    return v;
}

// The staff's advice for the user's side at a pause.
std::optional<Action> advice(const MatchState& s, std::size_t user) {
    // At most one action comes back, so a pitching change takes precedence over a defensive
    // replacement. Replacements are looked for only at the start of a half-inning, as in
    // manage_defense.
    if (user != s.half) {
        const TeamState& team = s.teams[user];
        if (const auto j = should_change_pitcher(s, s.inning_start)) return action::BringIn{team.side->bullpen[*j].id};
        if (s.inning_start) {
            if (const auto sub = choose_defensive_sub(s, user)) {
                return action::Defense{team.side->bench[sub->bench].id, team.lineup[sub->slot].hitter->id};
            }
        }
        return std::nullopt;
    }
    const TeamState& team = batting_team(s);
    if (const auto b = choose_pinch_hitter(s)) return action::PinchHit{team.side->bench[*b].id};
    if (computer_bunts(s, *team.lineup[team.next_slot].hitter)) return action::MakeCall{Call::Bunt};
    return std::nullopt;
}

}  // namespace

std::vector<Call> available_calls(const MatchState& s) {
    if (!s.user_side) return {};
    std::vector<Call> calls{Call::Normal};
    const auto& b = s.bases;
    if (*s.user_side == s.half) {
        if (s.outs < 2 && (b[kFirst] || b[kSecond]) && !b[kThird]) calls.push_back(Call::Bunt);
        // The foremost runner on first or second needs an empty base ahead of him. With men on
        // first and third a steal of second is open; with second and third taken, or the bases
        // full, it is not.
        if ((b[kSecond] && !b[kThird]) || (!b[kSecond] && b[kFirst])) calls.push_back(Call::Steal);
    } else {
        calls.push_back(Call::Walk);
    }
    return calls;
}

Assessment assess_situation(const MatchState& s) {
    Assessment a;
    const bool at_pause = paused(s);
    const TeamState& bat = batting_team(s);
    // A finished game has nobody left on base, whatever stood there at the last out.
    for (std::size_t base = 0; at_pause && base < 3; ++base) {
        // A base holds an index into the batting team's lines, not a batting slot, so the runner's
        // id is read from his line.
        if (s.bases[base]) a.bases[base] = bat.lines[s.bases[base]->line].player_id;
    }
    a.inning = s.inning;
    a.top = s.half == 0;
    a.outs = s.outs;
    a.over = !at_pause;
    a.teams = {team_view(s.teams[0]), team_view(s.teams[1])};
    a.plays = s.plays;
    a.subs = s.subs;
    if (!at_pause) return a;

    const bool home_bats = s.half == 1;
    const Hitter& batter = *bat.lineup[bat.next_slot].hitter;
    const GamePitchingLine& line = current_pitching(fielding_team(s));
    const double fatigue = pitcher_fatigue(line);
    a.odds = odds_from_rates(plate_appearance_rates(batter, *line.pitcher, home_bats, fatigue));
    a.calls = available_calls(s);
    if (!s.user_side) return a;

    const std::size_t user = *s.user_side;
    const TeamState& mine = s.teams[user];
    if (user == s.half) {
        for (std::size_t b = 0; b < mine.side->bench.size(); ++b) {
            if (mine.bench_used[b]) continue;
            const Hitter& h = mine.side->bench[b];
            a.bench_odds.push_back(
                PlayerOdds{h.id, odds_from_rates(plate_appearance_rates(h, *line.pitcher, home_bats, fatigue))});
        }
    } else {
        for (std::size_t j = 0; j < mine.side->bullpen.size(); ++j) {
            if (mine.bullpen_used[j]) continue;
            const Pitcher& p = mine.side->bullpen[j];
            // An unused reliever has thrown nothing in this game, so his fatigue comes from want
            // of rest alone: 3 points at 80 percent readiness.
            a.pen_odds.push_back(
                PlayerOdds{p.id, odds_from_rates(plate_appearance_rates(batter, p, home_bats, rest_fatigue(p)))});
        }
    }
    a.advice = advice(s, user);
    return a;
}

}  // namespace bt::sim
