#include "engine/sim/game/plate_appearance.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/game/fielding.hpp"
#include "engine/sim/game/rates.hpp"
#include "engine/sim/game/running.hpp"
#include "engine/sim/manager/in_game.hpp"

namespace bt::sim {
namespace {

constexpr std::size_t kFirst = 0;
constexpr std::size_t kSecond = 1;
constexpr std::size_t kThird = 2;

enum class Outcome : std::size_t { Strikeout, Walk, HitByPitch, HomeRun, InPlay };
enum class Batted : std::uint8_t { Single, Double, Triple, GroundOut, LineOut, FlyOut, Error };

// The seven fielders a ball in play goes to, in the order of the direction draw.
constexpr std::array<Position, 7> kDirections{Position::FirstBase, Position::SecondBase, Position::SS,
                                              Position::ThirdBase, Position::LF,         Position::CF,
                                              Position::RF};

bool chance(MatchState& s, double p) { return rng_uniform(s.rng) < p; }

// Who the plate appearance is about: the batter, his line, and how things stood when he came up.
struct AtBat {
    const Hitter* batter;
    std::size_t line;
    std::uint8_t outs_before;
};

bool two_out(const AtBat& ab) { return ab.outs_before == 2; }

PlayKind intentional_walk(MatchState& s, const AtBat& ab) {
    GamePitchingLine& pitcher = current_pitching(fielding_team(s));
    GameBattingLine& line = batting_team(s).lines[ab.line];
    ++pitcher.bf;
    ++pitcher.bb;
    ++line.pa;
    ++line.bb;
    forced_advance(s, batter_runner(s, ab.line), ab.line);
    return PlayKind::IntentionalWalk;
}

PlayKind single(MatchState& s, const AtBat& ab) {
    const double of_arm = fielding_team(s).of_arm;
    auto [first, second, third] = s.bases;
    s.bases = {};
    if (third) score_run(s, *third, true, ab.line);
    if (second) {
        const double p = 0.55 + 0.04 * scaled_speed(second->speed) - 0.03 * of_arm + 0.25 * two_out(ab);
        if (chance(s, p)) {
            score_run(s, *second, true, ab.line);
        } else {
            s.bases[kThird] = second;
        }
    }
    if (first) {
        if (!s.bases[kThird]) {
            const double p = 0.25 + 0.04 * scaled_speed(first->speed) - 0.03 * of_arm + 0.1 * two_out(ab);
            s.bases[chance(s, p) ? kThird : kSecond] = first;
        } else {
            s.bases[kSecond] = first;
        }
    }
    s.bases[kFirst] = batter_runner(s, ab.line);
    return PlayKind::Single;
}

PlayKind double_hit(MatchState& s, const AtBat& ab) {
    const double of_arm = fielding_team(s).of_arm;
    auto [first, second, third] = s.bases;
    s.bases = {};
    if (third) score_run(s, *third, true, ab.line);
    if (second) score_run(s, *second, true, ab.line);
    if (first) {
        const double p = 0.4 + 0.05 * scaled_speed(first->speed) - 0.03 * of_arm + 0.25 * two_out(ab);
        if (chance(s, p)) {
            score_run(s, *first, true, ab.line);
        } else {
            s.bases[kThird] = first;
        }
    }
    s.bases[kSecond] = batter_runner(s, ab.line);
    return PlayKind::Double;
}

PlayKind triple(MatchState& s, const AtBat& ab) {
    const auto [first, second, third] = s.bases;
    s.bases = {};
    for (const auto& runner : {third, second, first}) {
        if (runner) score_run(s, *runner, true, ab.line);
    }
    s.bases[kThird] = batter_runner(s, ab.line);
    return PlayKind::Triple;
}

PlayKind home_run(MatchState& s, const AtBat& ab) {
    const auto [first, second, third] = s.bases;
    s.bases = {};
    s.all_score = true;
    for (const auto& runner : {third, second, first}) {
        if (runner) score_run(s, *runner, true, ab.line);
    }
    score_run(s, batter_runner(s, ab.line), true, ab.line);
    s.all_score = false;
    return PlayKind::HomeRun;
}

// The runner on third tries to score on a ground ball: he scores with an RBI or holds.
void third_tries_to_score(MatchState& s, const AtBat& ab) {
    if (!s.bases[kThird]) return;
    if (chance(s, 0.5 + 0.05 * scaled_speed(s.bases[kThird]->speed))) {
        const Runner runner = *s.bases[kThird];
        s.bases[kThird].reset();
        score_run(s, runner, true, ab.line);
    }
}

PlayKind ground_out(MatchState& s, const AtBat& ab, Position at, double range) {
    auto& b = s.bases;
    if (ab.outs_before == 2) {
        credit_ground_out(s, at);
        return PlayKind::GroundOut;
    }
    if (!b[kFirst]) {
        credit_ground_out(s, at);
        if (s.outs < 3) {
            third_tries_to_score(s, ab);
            if (!b[kThird] && b[kSecond] && chance(s, 0.6)) {
                b[kThird] = b[kSecond];
                b[kSecond].reset();
            }
        }
        return PlayKind::GroundOut;
    }

    // A runner on first with fewer than two out: two on a good turn, else the force at second.
    TeamState& fld = fielding_team(s);
    const Position pivot =
        at == Position::FirstBase || at == Position::SecondBase ? Position::SS : Position::SecondBase;
    const auto pivot_slot = slot_at(fld, pivot);
    const double pivot_range = pivot_slot ? fielder_range(*fld.lineup[*pivot_slot].hitter, pivot) : 0.0;
    const double batter_speed = scaled_speed(ab.batter->ratings[hitting::kSpeed]);
    const double p = std::clamp(0.45 - 0.05 * batter_speed + 0.04 * (range + pivot_range) / 2, 0.15, 0.7);
    GameBattingLine* fielder = fielder_line(fld, at);
    GameBattingLine* pivot_man = fielder_line(fld, pivot);
    const bool second_taken = b[kSecond].has_value();

    if (chance(s, p)) {
        if (fielder) ++fielder->a;
        if (pivot_man) {
            ++pivot_man->po;
            ++pivot_man->a;
        }
        if (GameBattingLine* first = fielder_line(fld, Position::FirstBase)) ++first->po;
        b[kFirst].reset();
        record_out(s);
        record_out(s);
        if (s.outs < 3) {
            if (b[kThird]) {
                const Runner runner = *b[kThird];
                b[kThird].reset();
                score_run(s, runner, false, ab.line);
            }
            if (b[kSecond]) {
                b[kThird] = b[kSecond];
                b[kSecond].reset();
            }
        }
        return PlayKind::DoublePlay;
    }

    if (fielder) ++fielder->a;
    if (pivot_man) ++pivot_man->po;
    b[kFirst].reset();
    record_out(s);
    if (s.outs < 3) {
        if (second_taken) {
            if (b[kThird]) {
                const Runner runner = *b[kThird];
                b[kThird].reset();
                score_run(s, runner, true, ab.line);
            }
            b[kThird] = b[kSecond];
            b[kSecond].reset();
        } else {
            third_tries_to_score(s, ab);
        }
    }
    b[kFirst] = batter_runner(s, ab.line);
    return PlayKind::FieldersChoice;
}

PlayKind fly_out(MatchState& s, const AtBat& ab, Position at) {
    TeamState& fld = fielding_team(s);
    if (GameBattingLine* fielder = fielder_line(fld, at)) ++fielder->po;
    record_out(s);
    if (s.outs >= 3) return PlayKind::FlyOut;
    auto& b = s.bases;
    PlayKind event = PlayKind::FlyOut;
    if (b[kThird]) {
        const double p = 0.6 + 0.06 * scaled_speed(b[kThird]->speed) - 0.04 * fld.of_arm;
        if (chance(s, p)) {
            const Runner runner = *b[kThird];
            b[kThird].reset();
            score_run(s, runner, true, ab.line);
            GameBattingLine& line = batting_team(s).lines[ab.line];
            --line.ab;
            ++line.sf;
            event = PlayKind::SacFly;
        }
    }
    if (!b[kThird] && b[kSecond] && chance(s, 0.3)) {
        b[kThird] = b[kSecond];
        b[kSecond].reset();
    }
    return event;
}

PlayKind line_out(MatchState& s, Position at) {
    if (GameBattingLine* fielder = fielder_line(fielding_team(s), at)) ++fielder->po;
    record_out(s);
    return PlayKind::LineOut;
}

PlayKind error(MatchState& s, const AtBat& ab, Position at) {
    TeamState& fld = fielding_team(s);
    ++fld.errors;
    if (GameBattingLine* fielder = fielder_line(fld, at)) ++fielder->e;
    auto& b = s.bases;
    const std::optional<Runner> third = b[kThird];
    b[kThird] = b[kSecond];
    b[kSecond] = b[kFirst];
    Runner batter = batter_runner(s, ab.line);
    batter.earned = false;
    b[kFirst] = batter;
    if (third) {
        Runner unearned = *third;
        unearned.earned = false;
        score_run(s, unearned, false, ab.line);
    }
    return PlayKind::ReachedOnError;
}

std::uint32_t pitches_for(MatchState& s, Outcome outcome) {
    switch (outcome) {
    case Outcome::Strikeout: return rng_gen_range(s.rng, 3U, 6U);
    case Outcome::Walk: return rng_gen_range(s.rng, 4U, 7U);
    case Outcome::HitByPitch: return rng_gen_range(s.rng, 1U, 4U);
    default: return rng_gen_range(s.rng, 1U, 6U);
    }
}

PlayKind swing_away(MatchState& s, const AtBat& ab) {
    TeamState& bat = batting_team(s);
    TeamState& fld = fielding_team(s);
    GamePitchingLine& pitcher = current_pitching(fld);
    const PaRates rates = plate_appearance_rates(*ab.batter, *pitcher.pitcher, s.half == 1, pitcher_fatigue(pitcher));

    const double in_play = std::max(1 - rates.k - rates.bb - rates.hbp - rates.hr, 0.05);
    const std::array<double, 5> outcomes{rates.k, rates.bb, rates.hbp, rates.hr, in_play};
    const auto outcome = static_cast<Outcome>(rng_choose_weighted(s.rng, outcomes));

    Position at = Position::DH;
    double range = 0.0;
    Batted batted = Batted::Single;
    if (outcome == Outcome::InPlay) {
        const double g = rates.ground_weight;
        const double a = rates.air_weight;
        const std::array<double, 7> directions{0.09 * g, 0.15 * g, 0.16 * g, 0.12 * g, 0.15 * a, 0.18 * a, 0.15 * a};
        at = kDirections[rng_choose_weighted(s.rng, directions)];
        s.zone = static_cast<std::uint8_t>(at);
        range = range_at(fld, at);
        if (chance(s, std::min(rates.babip * std::exp(-0.05 * range), 0.6))) {
            const std::array<double, 3> kinds{std::max(1 - rates.double_share - rates.triple_share, 0.0),
                                              rates.double_share, rates.triple_share};
            batted = static_cast<Batted>(rng_choose_weighted(s.rng, kinds));
        } else if (chance(s, 0.06 * std::exp(-0.35 * range))) {
            batted = Batted::Error;
        } else {
            const double u = rng_uniform(s.rng);
            if (is_infield(at)) {
                batted = u < 0.86 ? Batted::GroundOut : u < 0.94 ? Batted::LineOut : Batted::FlyOut;
            } else {
                batted = u < 0.76 ? Batted::FlyOut : Batted::LineOut;
            }
        }
    }

    const std::uint32_t n = pitches_for(s, outcome);
    s.pitches = n;

    GameBattingLine& line = bat.lines[ab.line];
    ++pitcher.bf;
    pitcher.pitches += n;
    ++line.pa;
    switch (outcome) {
    case Outcome::Strikeout:
        ++pitcher.so;
        ++line.ab;
        ++line.so;
        break;
    case Outcome::Walk:
        ++pitcher.bb;
        ++line.bb;
        break;
    case Outcome::HitByPitch:
        ++pitcher.hbp;
        ++line.hbp;
        break;
    case Outcome::HomeRun:
        ++pitcher.h;
        ++pitcher.hr;
        ++line.ab;
        ++line.h;
        ++line.hr;
        ++bat.hits;
        break;
    case Outcome::InPlay:
        ++line.ab;
        if (batted == Batted::Single || batted == Batted::Double || batted == Batted::Triple) {
            ++pitcher.h;
            ++line.h;
            ++bat.hits;
            if (batted == Batted::Double) ++line.doubles;
            if (batted == Batted::Triple) ++line.triples;
        }
        break;
    }

    if (outcome == Outcome::InPlay) {
        const double expected = (1 - std::min(rates.babip, 0.6)) * 0.94;
        const bool out = batted == Batted::GroundOut || batted == Batted::LineOut || batted == Batted::FlyOut;
        const double actual = out ? 1.0 : 0.0;
        if (GameBattingLine* fielder = fielder_line(fld, at)) {
            fielder->oaa += actual - expected;
            fielder->fld += 0.8 * (actual - expected);
        }
    }

    switch (outcome) {
    case Outcome::Strikeout:
        if (GameBattingLine* catcher = fielder_line(fld, Position::C)) ++catcher->po;
        record_out(s);
        return PlayKind::Strikeout;
    case Outcome::Walk: forced_advance(s, batter_runner(s, ab.line), ab.line); return PlayKind::Walk;
    case Outcome::HitByPitch: forced_advance(s, batter_runner(s, ab.line), ab.line); return PlayKind::HitByPitch;
    case Outcome::HomeRun: return home_run(s, ab);
    case Outcome::InPlay: break;
    }
    switch (batted) {
    case Batted::Single: return single(s, ab);
    case Batted::Double: return double_hit(s, ab);
    case Batted::Triple: return triple(s, ab);
    case Batted::GroundOut: return ground_out(s, ab, at, range);
    case Batted::LineOut: return line_out(s, at);
    case Batted::FlyOut: return fly_out(s, ab, at);
    case Batted::Error: return error(s, ab, at);
    }
    return PlayKind::Strikeout;  // unreachable
}

}  // namespace

void plate_appearance(MatchState& s, std::optional<Call> call) {
    const bool user_bats = s.user_side && *s.user_side == s.half;
    const bool computer_bats = !call || !user_bats;
    s.bases_before = s.bases;
    s.scored.clear();

    if (s.bases[kFirst] || s.bases[kSecond] || s.bases[kThird]) {
        if (!wild_pitch_check(s)) {
            if (call == Call::Steal) {
                user_steal(s);
            } else if (computer_bats) {
                computer_steal_check(s);
            }
        }
    }
    if (s.outs >= 3 || s.over) return;

    TeamState& bat = batting_team(s);
    if (computer_bats) {
        if (const auto b = choose_pinch_hitter(s)) {
            substitute(s, s.half, bat.next_slot, *b, bat.lineup[bat.next_slot].position, SubKind::PinchHitter);
            ++bat.pinch_hitters;
        }
    }
    const std::size_t slot = bat.next_slot;
    bat.next_slot = (slot + 1) % kLineupSize;
    const AtBat ab{bat.lineup[slot].hitter, bat.slot_line[slot], s.outs};
    const std::int32_t runs_before = bat.runs;

    PlayKind event;
    if (call == Call::Walk && s.user_side && !user_bats) {
        event = intentional_walk(s, ab);
    } else if (computer_bats) {
        event = computer_bunts(s, *ab.batter) ? bunt(s, *ab.batter, ab.line) : swing_away(s, ab);
    } else if (call == Call::Bunt && s.outs < 2 && (s.bases[kFirst] || s.bases[kSecond]) && !s.bases[kThird]) {
        event = bunt(s, *ab.batter, ab.line);
    } else {
        event = swing_away(s, ab);
    }
    record_play(s, ab.batter->id, event, ab.outs_before, runs_before);
}

}  // namespace bt::sim
