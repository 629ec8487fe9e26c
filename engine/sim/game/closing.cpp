/*
 * Settles a decided game: it gives out the win, the loss and the save, then turns the match state
 * into the result. The decisions start from the last recorded lead change and have to be set
 * before the pitching lines are copied. The innings and plays are moved out of the state, so it is
 * spent afterwards.
 */
#include "engine/sim/game/closing.hpp"

#include <algorithm>

#include "engine/core/fatal.hpp"

namespace bt::sim {
namespace {

constexpr std::uint32_t kStarterOutsForWin = 15;  // five full innings

// The winner's pitcher of record, moved to the reliever with the most outs (the earliest on equal
// outs) when a starter of record did not go five innings.
std::size_t winning_pitcher(const TeamState& winner, std::size_t of_record) {
    // Index 0 is the starter. With 14 outs he gives up the win to a reliever, with 15 he keeps it;
    // a reliever of record keeps it whatever his outs.
    if (of_record != 0 || winner.pitching.front().outs >= kStarterOutsForWin || winner.pitching.size() < 2) {
        return of_record;
    }
    std::size_t best = 1;
    for (std::size_t i = 2; i < winner.pitching.size(); ++i) {
        // The strict comparison keeps the earlier man: relievers with 3, 6 and 6 outs give the
        // second one.
        if (winner.pitching[i].outs > winner.pitching[best].outs) best = i;
    }
    return best;
}

// Three separate ways to qualify. A lead of 5 on entry needs 9 outs, or a single out when
// tying_run is set; a lead of 2 needs 3 outs.
bool earns_save(const GamePitchingLine& p) {
    return (p.lead_at_entry >= 1 && p.lead_at_entry <= 3 && p.outs >= 3) || (p.outs >= 1 && p.tying_run) ||
           (p.lead_at_entry >= 1 && p.outs >= 9);
}

}  // namespace

std::vector<GameBattingLine> sort_game_batting_lines(const TeamState& team) {
    // Slot by slot, each slot's lines in the order they entered: a stable sort by slot without its buffer.
    std::vector<GameBattingLine> lines;
    lines.reserve(team.lines.size());
    for (std::size_t slot = 0; slot < kLineupSize; ++slot) {
        for (std::size_t i = 0; i < team.lines.size(); ++i) {
            if (team.line_slot[i] == slot) lines.push_back(team.lines[i]);
        }
    }
    // A line whose slot lies outside the lineup matches no pass and would vanish from the box
    // score, so the counts are compared.
    if (lines.size() != team.lines.size()) fatal("every batting line has a lineup slot");
    return lines;
}

std::vector<PitchingResult> pitching_results(const TeamState& team) {
    std::vector<PitchingResult> results;
    results.reserve(team.pitching.size());
    for (const GamePitchingLine& p : team.pitching) {
        results.push_back(PitchingResult{p.player_id, p.outs, p.bf, p.pitches, p.h, p.r, p.er, p.bb, p.so, p.hbp, p.hr,
                                         p.decision, p.starter});
    }
    return results;
}

GameResult finish_game(MatchState&& s) {
    // The score starts level, so a side can only be ahead after a run that broke a tie.
    if (!s.lead_change) fatal("a decided game had a lead change");
    const LeadChange& change = *s.lead_change;
    const std::size_t w = s.teams[1].runs > s.teams[0].runs ? 1 : 0;
    TeamState& winner = s.teams[w];
    TeamState& loser = s.teams[1 - w];

    const std::size_t win = winning_pitcher(winner, change.winning_pitcher);
    winner.pitching[win].decision = Decision::W;
    loser.pitching[change.losing_pitcher].decision = Decision::L;
    const std::size_t last = winner.pitching.size() - 1;
    // Only the last pitcher can save, and not the one who already has the win, since a line holds
    // one decision.
    if (last != win && earns_save(winner.pitching[last])) winner.pitching[last].decision = Decision::S;

    GameResult result;
    result.away_innings = std::move(s.teams[0].innings);
    result.home_innings = std::move(s.teams[1].innings);
    result.away_batting = sort_game_batting_lines(s.teams[0]);
    result.home_batting = sort_game_batting_lines(s.teams[1]);
    result.away_pitching = pitching_results(s.teams[0]);
    result.home_pitching = pitching_results(s.teams[1]);
    result.plays = std::move(s.plays);
    result.away_runs = s.teams[0].runs;
    result.home_runs = s.teams[1].runs;
    result.away_hits = s.teams[0].hits;
    result.home_hits = s.teams[1].hits;
    result.away_errors = s.teams[0].errors;
    result.home_errors = s.teams[1].errors;
    return result;
}

}  // namespace bt::sim
