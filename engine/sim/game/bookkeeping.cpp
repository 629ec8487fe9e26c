/*
 * Applies outs, runs and forced advances to the match state and then logs the finished play. While
 * a play runs, the bases change in place, the bases as they stood before it are kept aside, and
 * the lines that come home are collected. record_play derives the moves by comparing these and
 * then resets them, so it has to run after the play's changes and while the same side is still
 * batting.
 */
#include "engine/sim/game/bookkeeping.hpp"

#include <algorithm>
#include <optional>

#include "engine/core/fatal.hpp"
#include "engine/sim/game/fielding.hpp"

namespace bt::sim {
namespace {

// Destinations of a move share one scale with bases 1-3. base_of returns 0 for a runner on no
// base, which therefore reads as out unless he has scored.
constexpr std::uint8_t kOut = 0;
constexpr std::uint8_t kScored = 4;

// The list holds the runs of the current play, because record_play empties it.
bool has_scored(const MatchState& s, std::size_t line) {
    return std::find(s.scored.begin(), s.scored.end(), line) != s.scored.end();
}

// The base (1-3) where the runner of this line stands, or 0.
std::uint8_t base_of(const MatchState& s, std::size_t line) {
    for (std::size_t b = 0; b < 3; ++b) {
        if (s.bases[b] && s.bases[b]->line == line) return static_cast<std::uint8_t>(b + 1);
    }
    return 0;
}

// The batter's move goes to the out column whatever happened to him for these events.
bool batter_is_out(PlayKind event) {
    switch (event) {
    case PlayKind::Strikeout:
    case PlayKind::GroundOut:
    case PlayKind::DoublePlay:
    case PlayKind::FlyOut:
    case PlayKind::SacFly:
    case PlayKind::LineOut:
    case PlayKind::SacBunt: return true;
    default: return false;
    }
}

bool is_runner_event(PlayKind event) {
    return event == PlayKind::StolenBase || event == PlayKind::CaughtStealing || event == PlayKind::WildPitch;
}

// Bit 0 is first base: runners on first and third give 1 + 4 = 5.
std::uint8_t occupied_bits(const MatchState& s) {
    std::uint8_t bits = 0;
    for (std::size_t b = 0; b < 3; ++b) {
        if (s.bases[b]) bits |= static_cast<std::uint8_t>(1U << b);
    }
    return bits;
}

}  // namespace

Runner batter_runner(const MatchState& s, std::size_t line) {
    const TeamState& bat = batting_team(s);
    const std::size_t slot = bat.line_slot[line];
    // The pitcher is kept as an index into the fielding team's lines, so a run that scores after a
    // pitching change is still charged to the one who put him on.
    return Runner{line, fielding_team(s).pitching.size() - 1, bat.lineup[slot].hitter->ratings[hitting::kSpeed], true};
}

void record_out(MatchState& s) {
    ++s.outs;
    TeamState& fld = fielding_team(s);
    ++current_pitching(fld).outs;
    // The credit goes to the line each slot points to at this moment, so it must be called before
    // a later substitution changes that.
    for (std::size_t slot = 0; slot < kLineupSize; ++slot) {
        if (fld.lineup[slot].position != Position::DH) ++fld.lines[fld.slot_line[slot]].fo;
    }
}

void credit_ground_out(MatchState& s, Position at) {
    TeamState& fld = fielding_team(s);
    // A grounder to shortstop adds to `a` for the shortstop and `po` for the first baseman; one to
    // first adds the `po` alone. When a fielder's line is not found the credit is skipped, but the
    // out still counts.
    if (at != Position::FirstBase) {
        if (GameBattingLine* fielder = fielder_line(fld, at)) ++fielder->a;
    }
    if (GameBattingLine* first = fielder_line(fld, Position::FirstBase)) ++first->po;
    record_out(s);
}

void score_run(MatchState& s, const Runner& runner, bool rbi, std::size_t batter_line) {
    if (s.over && !s.all_score) return;
    TeamState& bat = batting_team(s);
    TeamState& fld = fielding_team(s);
    s.scored.push_back(runner.line);
    // Read before the run is added. Going from 2-2 to 3-2 records a lead change, the next run to
    // 4-2 does not, and a later tie that is broken replaces the record.
    const bool was_tied = bat.runs == fld.runs;
    ++bat.runs;
    ++bat.innings.back();
    ++bat.lines[runner.line].r;
    if (rbi) ++bat.lines[batter_line].rbi;
    GamePitchingLine& charged = fld.pitching[runner.pitcher];
    ++charged.r;
    if (runner.earned) ++charged.er;
    if (was_tied) s.lead_change = LeadChange{s.half, bat.pitching.size() - 1, runner.pitcher};
    // With the home side down 3-4 in the ninth, the first run ties, the second ends the game, and
    // a third on the same play is dropped unless all_score is set.
    if (s.half == 1 && s.inning >= 9 && s.teams[1].runs > s.teams[0].runs) s.over = true;
}

// Runners move only as far as they are pushed: with first and third occupied, the man on first
// goes to second and the man on third stays.
void forced_advance(MatchState& s, const Runner& batter, std::size_t batter_line) {
    auto& b = s.bases;
    if (b[0]) {
        if (!b[1]) {
            b[1] = b[0];
        } else if (!b[2]) {
            b[2] = b[1];
            b[1] = b[0];
        } else {
            // Copied first, because the next line overwrites third base.
            const Runner home = *b[2];
            b[2] = b[1];
            b[1] = b[0];
            score_run(s, home, true, batter_line);
        }
    }
    b[0] = batter;
}

void record_play(MatchState& s, std::int64_t batter, PlayKind event, std::uint8_t outs_before,
                 std::int32_t runs_before) {
    const TeamState& bat = batting_team(s);
    std::optional<Move> batter_move;
    if (!is_runner_event(event)) {
        const auto it = std::find_if(bat.lines.begin(), bat.lines.end(),
                                     [&](const GameBattingLine& l) { return l.player_id == batter; });
        if (it == bat.lines.end()) fatal("the batter is in the game");
        const auto line = static_cast<std::size_t>(it - bat.lines.begin());
        std::uint8_t to = kOut;
        // Scoring is tested first, since a batter who came home stands on no base and would
        // otherwise read as out.
        if (!batter_is_out(event)) to = has_scored(s, line) ? kScored : base_of(s, line);
        batter_move = Move{batter, 0, to};
    }
    // Filled where it is kept: a play built aside and copied in costs more than the rest of the record.
    Play& play = s.plays.emplace_back();
    // From third base down, so the lead runner's move comes first and the batter's last. A single
    // that scores a man from second gives 2 to 4, then 0 to 1.
    for (std::size_t b = 3; b-- > 0;) {
        if (!s.bases_before[b]) continue;
        const std::size_t line = s.bases_before[b]->line;
        const auto from = static_cast<std::uint8_t>(b + 1);
        std::uint8_t to = has_scored(s, line) ? kScored : base_of(s, line);
        if (to == kOut && s.over) continue;  // left standing when the winning run scored
        if (to != from) play.moves.push_back(Move{bat.lines[line].player_id, from, to});
    }
    if (batter_move) play.moves.push_back(*batter_move);
    play.batter = batter;
    play.pitcher = current_pitching(fielding_team(s)).player_id;
    play.top = s.half == 0;
    play.zone = s.zone;
    play.event = event;
    play.inning = s.inning;
    play.outs = outs_before;
    play.runs = static_cast<std::uint8_t>(bat.runs - runs_before);
    play.bases = occupied_bits(s);
    play.pitches = static_cast<std::uint8_t>(s.pitches);

    // Must follow the loop above, which still needs the old bases and the scored lines.
    s.bases_before = s.bases;
    s.scored.clear();
    s.pitches = 0;
    s.zone = kNoZone;
}

}  // namespace bt::sim
