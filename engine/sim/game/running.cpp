/*
 * Plays the events that move runners without a ball in play, and the bunt. Each event draws from
 * the match's stream, moves the runners in the bases array, and credits batting, pitching and
 * fielding lines as it goes. Steals and wild pitches record their own play, while the bunt returns
 * its kind and leaves the recording to the caller. Outs and runs are copied before anything
 * changes, because the recorded play needs the earlier values.
 */
#include "engine/sim/game/running.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/game/fielding.hpp"
#include "engine/sim/game/rates.hpp"
#include "engine/sim/manager/lineup.hpp"

namespace bt::sim {
namespace {

void credit_catcher_fld(TeamState& fld, double runs) {
    if (GameBattingLine* c = fielder_line(fld, Position::C)) c->fld += runs;
}

// A steal of the base after `from` (first or second); on a steal of third a runner on first goes too.
void steal(MatchState& s, std::size_t from) {
    TeamState& bat = batting_team(s);
    TeamState& fld = fielding_team(s);
    const std::uint8_t outs_before = s.outs;
    const std::int32_t runs_before = bat.runs;
    auto& b = s.bases;
    // A copy, since his base is emptied below while his line is still needed.
    const Runner stealer = *b[from];
    const bool of_third = from == kSecond;
    const bool double_steal = of_third && b[kFirst].has_value();

    const double spd = scaled_speed(stealer.speed);
    const double pen = of_third ? 0.05 : 0.0;
    const double p = std::clamp(0.72 + 0.07 * spd - pen - 0.06 * fld.c_arm, 0.35, 0.95);
    // The catcher is credited against q, not p, so the credit averages zero at success rate q.
    // With q = 0.72 a steal costs him 0.168 runs and a caught runner earns 0.432: 0.72 * 0.168
    // equals 0.28 * 0.432.
    const double q = std::clamp(0.72 + 0.07 * spd - pen, 0.35, 0.95);  // against an average catcher
    const double u = rng_uniform(s.rng);

    PlayKind event;
    if (u < p) {
        credit_catcher_fld(fld, -0.6 * (1 - q));
        b[from + 1] = stealer;
        b[from].reset();
        ++bat.lines[stealer.line].sb;
        // The lead runner has already left second, so the trailing runner can take it without
        // overwriting him.
        if (double_steal) {
            ++bat.lines[b[kFirst]->line].sb;
            b[kSecond] = b[kFirst];
            b[kFirst].reset();
        }
        event = PlayKind::StolenBase;
    } else {
        if (GameBattingLine* c = fielder_line(fld, Position::C)) {
            c->fld += 0.6 * q;
            ++c->a;
        }
        if (GameBattingLine* cover = fielder_line(fld, of_third ? Position::ThirdBase : Position::SS)) ++cover->po;
        b[from].reset();
        // The throw goes after the lead runner, so the trailing runner still reaches second, but
        // without a stolen base.
        if (double_steal) {
            b[kSecond] = b[kFirst];
            b[kFirst].reset();
        }
        ++bat.lines[stealer.line].cs;
        record_out(s);
        event = PlayKind::CaughtStealing;
    }
    record_play(s, bat.lines[stealer.line].player_id, event, outs_before, runs_before);
}

}  // namespace

namespace {

// The exponentials are passed in so that the plain odds and the remembered ones share a single
// formula. A scaled glove of zero makes the chance equal the base.
template <typename Control, typename Catcher>
WildPitchOdds odds_of(double control, double fatigue, double catcher_glove, Control control_exp, Catcher catcher_exp) {
    const double ctl = (control - fatigue - 50) / 10;
    const double base = 0.01 * control_exp(-0.3 * ctl);
    return WildPitchOdds{base, base * catcher_exp(-0.3 * catcher_glove)};
}

}  // namespace

WildPitchOdds wild_pitch_odds(double control, double fatigue, double catcher_glove) {
    const auto exp = [](double x) { return std::exp(x); };
    return odds_of(control, fatigue, catcher_glove, exp, exp);
}

double steal_attempt_chance(double speed) { return 0.07 * std::exp(0.8 * scaled_speed(speed)); }

bool wild_pitch_check(MatchState& s) {
    TeamState& bat = batting_team(s);
    TeamState& fld = fielding_team(s);
    const GamePitchingLine& pitcher_line = current_pitching(fld);
    const WildPitchOdds odds = odds_of(
        pitcher_line.pitcher->ratings[pitching::kControl], pitcher_fatigue(pitcher_line), fld.c_glove,
        [&fld](double x) { return remembered_exp(fld.wild_pitch_control, x); },
        [&fld](double x) { return remembered_exp(fld.wild_pitch_catcher, x); });
    // The catcher gains 0.28 * base when nothing gets away and loses 0.28 * (1 - base) when
    // something does, which averages zero when his chance equals the base. At base 0.01 that is
    // +0.0028 or -0.2772.
    if (!(rng_uniform(s.rng) < odds.chance)) {
        credit_catcher_fld(fld, 0.28 * odds.base);
        return false;
    }
    credit_catcher_fld(fld, 0.28 * (odds.base - 1));
    const std::uint8_t outs_before = s.outs;
    const std::int32_t runs_before = bat.runs;
    auto& b = s.bases;
    // Saved before the shift overwrites third; the shift itself runs from third back to first so
    // that no runner is lost.
    const std::optional<Runner> third = b[kThird];
    b[kThird] = b[kSecond];
    b[kSecond] = b[kFirst];
    b[kFirst].reset();
    if (third) score_run(s, *third, false, third->line);
    // The play is entered under the batter due up, whose plate appearance has not begun.
    record_play(s, bat.lineup[bat.next_slot].hitter->id, PlayKind::WildPitch, outs_before, runs_before);
    return true;
}

void user_steal(MatchState& s) {
    const auto& b = s.bases;
    if (b[kSecond] && !b[kThird]) {
        steal(s, kSecond);
    } else if (b[kFirst] && !b[kSecond]) {
        steal(s, kFirst);
    }
}

void computer_steal_check(MatchState& s) {
    // Returns before drawing, so the stream advances only when a steal of second is possible.
    if (!s.bases[kFirst] || s.bases[kSecond]) return;
    if (rng_uniform(s.rng) < steal_attempt_chance(s.bases[kFirst]->speed)) steal(s, kFirst);
}

// A runner on second does not prevent the bunt. The late rule needs the sixth inning or later, a
// margin of -2 to 1 and power under 55; the weak rule holds in any inning and allows a margin of
// 2.
bool computer_bunts(const MatchState& s, const Hitter& batter) {
    if (s.outs != 0 || !s.bases[kFirst] || s.bases[kThird]) return false;
    const std::int32_t margin = lead_of(s, s.half);
    const bool late = s.inning >= 6 && margin >= -2 && margin <= 1 && batter.ratings[hitting::kPower] < 55;
    const bool weak = margin >= -2 && margin <= 2 && batting_value(batter) < 50;
    return late || weak;
}

// One draw u is cut into bands. At p = 0.68, below 0.68 is a sacrifice, below 0.74 a single, below
// 0.94 a fly out to the catcher, and the rest a fielder's choice.
PlayKind bunt(MatchState& s, const Hitter& batter, std::size_t line) {
    TeamState& bat = batting_team(s);
    TeamState& fld = fielding_team(s);
    GamePitchingLine& pitcher_line = current_pitching(fld);
    GameBattingLine& batting = bat.lines[line];
    const std::uint32_t n = rng_gen_range(s.rng, 1U, 4U);
    ++pitcher_line.bf;
    pitcher_line.pitches += n;
    ++batting.pa;
    s.pitches = n;

    const double con = (batter.ratings[hitting::kContact] - 50) / 10;
    const double spd = scaled_speed(batter.ratings[hitting::kSpeed]);
    const double p = std::clamp(0.68 + 0.04 * con + 0.02 * spd, 0.45, 0.85);
    const double u = rng_uniform(s.rng);
    GameBattingLine* catcher = fielder_line(fld, Position::C);
    auto& b = s.bases;
    // Third must be open, as computer_bunts requires: whoever stood there would be overwritten
    // without scoring.
    const auto runners_move_up = [&b] {
        b[kThird] = b[kSecond];
        b[kSecond] = b[kFirst];
        b[kFirst].reset();
    };

    if (u < p) {
        // A sacrifice counts as a plate appearance but not an at-bat; the other three results add
        // one.
        ++batting.sh;
        if (catcher) ++catcher->a;
        if (GameBattingLine* first = fielder_line(fld, Position::FirstBase)) ++first->po;
        record_out(s);
        runners_move_up();
        return PlayKind::SacBunt;
    }
    if (u < p + 0.06) {
        ++batting.ab;
        ++batting.h;
        ++pitcher_line.h;
        ++bat.hits;
        runners_move_up();
        b[kFirst] = batter_runner(s, line);
        return PlayKind::Single;
    }
    ++batting.ab;
    if (u < p + 0.26) {
        if (catcher) ++catcher->po;
        record_out(s);
        return PlayKind::FlyOut;
    }
    if (catcher) ++catcher->a;
    if (GameBattingLine* ss = fielder_line(fld, Position::SS)) ++ss->po;
    record_out(s);
    if (b[kSecond]) {
        b[kSecond] = b[kFirst];  // the lead runner is out at third; the runner from first moves up
    }
    // With only first occupied, putting the batter there is also what removes the runner forced
    // out at second.
    b[kFirst] = batter_runner(s, line);
    return PlayKind::FieldersChoice;
}

}  // namespace bt::sim
