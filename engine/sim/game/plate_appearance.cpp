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

enum class Outcome : std::size_t { Strikeout, Walk, HitByPitch, HomeRun, InPlay };
enum class Batted : std::uint8_t { Single, Double, Triple, GroundOut, LineOut, FlyOut, Error };

// The least share of plate appearances that end with the ball in play, whatever the other rates.
constexpr double kMinInPlayShare = 0.05;

// The seven fielders a ball in play goes to, in the order of the direction draw, with the weight of
// each: the infielders' scaled by the batter's ground-ball weight, the outfielders' by his air weight.
struct Direction {
    Position at;
    double weight;
};
constexpr std::array<Direction, 7> kDirections{{
    {Position::FirstBase, 0.09},
    {Position::SecondBase, 0.15},
    {Position::SS, 0.16},
    {Position::ThirdBase, 0.12},
    {Position::LF, 0.15},
    {Position::CF, 0.18},
    {Position::RF, 0.15},
}};

// A ball in play is a hit with the batter's BABIP, less against a fielder of more range, and never
// more often than kMaxHitChance.
constexpr double kHitRangeDecay = 0.05;
constexpr double kMaxHitChance = 0.6;
// A ball not a hit is an error with this chance, less against a fielder of more range.
constexpr double kErrorChance = 0.06;
constexpr double kErrorRangeDecay = 0.35;
// The kind of out: an infielder's are ground outs up to the first share, line outs up to the second,
// fly outs above; an outfielder's are fly outs up to the share, line outs above.
constexpr double kInfieldGroundOutsUpTo = 0.86;
constexpr double kInfieldLineOutsUpTo = 0.94;
constexpr double kOutfieldFlyOutsUpTo = 0.76;

// Outs above expected: a ball in play is expected to be an out when it is no hit and no error (the
// share of such balls that are outs); a fielder's fielding runs are a fixed share of his outs above.
constexpr double kOutShareOfNonHits = 0.94;
constexpr double kFieldingRunsPerOut = 0.8;

// The pitches of a plate appearance, uniform in lo..=hi, by its outcome.
struct PitchCount {
    std::uint32_t lo;
    std::uint32_t hi;
};
constexpr std::array<PitchCount, 5> kPitchCounts{{
    {3, 6},  // strikeout
    {4, 7},  // walk
    {1, 4},  // hit by pitch
    {1, 6},  // home run
    {1, 6},  // ball in play
}};

// A runner's chance to take a base the hit or the out does not give him: a base chance, more for a
// fast runner, less against a strong outfield arm, more with two out (he runs on contact).
struct ExtraBase {
    double base;
    double per_speed;  // per point of scaled speed
    double per_arm;    // per point of the outfield's arm
    double two_out;
};
constexpr ExtraBase kSecondScoresOnSingle{0.55, 0.04, 0.03, 0.25};
constexpr ExtraBase kFirstToThirdOnSingle{0.25, 0.04, 0.03, 0.1};
constexpr ExtraBase kFirstScoresOnDouble{0.4, 0.05, 0.03, 0.25};
constexpr ExtraBase kThirdTagsOnFlyOut{0.6, 0.06, 0.04, 0.0};
constexpr ExtraBase kThirdScoresOnGroundBall{0.5, 0.05, 0.0, 0.0};
// A runner on second with third open moves up on an out that forces nobody.
constexpr double kSecondToThirdOnGroundOut = 0.6;
constexpr double kSecondToThirdOnFlyOut = 0.3;

// A ground ball with a runner on first and fewer than two out is turned into two with this chance,
// less for a fast batter, more for the range of the fielder and his pivot man, within the bounds.
struct DoublePlayChance {
    double base;
    double per_batter_speed;
    double per_range;  // per point of the two fielders' mean range
    double least;
    double most;
};
constexpr DoublePlayChance kDoublePlay{0.45, 0.05, 0.04, 0.15, 0.7};

bool chance(MatchState& s, double p) { return rng_uniform(s.rng) < p; }

// Who the plate appearance is about: the batter, his line, and how things stood when he came up.
struct AtBat {
    const Hitter* batter;
    std::size_t slot;
    std::size_t line;
    std::uint8_t outs_before;
};

bool two_out(const AtBat& ab) { return ab.outs_before == 2; }

double extra_base_chance(const ExtraBase& c, double speed, double arm, bool two_out) {
    return c.base + c.per_speed * scaled_speed(speed) - c.per_arm * arm + c.two_out * two_out;
}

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
        if (chance(s, extra_base_chance(kSecondScoresOnSingle, second->speed, of_arm, two_out(ab)))) {
            score_run(s, *second, true, ab.line);
        } else {
            s.bases[kThird] = second;
        }
    }
    if (first) {
        if (!s.bases[kThird]) {
            const double p = extra_base_chance(kFirstToThirdOnSingle, first->speed, of_arm, two_out(ab));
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
        if (chance(s, extra_base_chance(kFirstScoresOnDouble, first->speed, of_arm, two_out(ab)))) {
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
    if (chance(s, extra_base_chance(kThirdScoresOnGroundBall, s.bases[kThird]->speed, 0.0, false))) {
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
            if (!b[kThird] && b[kSecond] && chance(s, kSecondToThirdOnGroundOut)) {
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
    const double pivot_range = range_at(fld, pivot);
    const double batter_speed = scaled_speed(ab.batter->ratings[hitting::kSpeed]);
    const double p = std::clamp(kDoublePlay.base - kDoublePlay.per_batter_speed * batter_speed +
                                    kDoublePlay.per_range * (range + pivot_range) / 2,
                                kDoublePlay.least, kDoublePlay.most);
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
        if (chance(s, extra_base_chance(kThirdTagsOnFlyOut, b[kThird]->speed, fld.of_arm, false))) {
            const Runner runner = *b[kThird];
            b[kThird].reset();
            score_run(s, runner, true, ab.line);
            GameBattingLine& line = batting_team(s).lines[ab.line];
            --line.ab;
            ++line.sf;
            event = PlayKind::SacFly;
        }
    }
    if (!b[kThird] && b[kSecond] && chance(s, kSecondToThirdOnFlyOut)) {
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

// What the draws of a swing settled: the outcome, and for a ball in play the fielder it went to, his
// range there and what the ball became.
struct Swing {
    Outcome outcome = Outcome::InPlay;
    Position at = Position::DH;
    double range = 0.0;
    Batted batted = Batted::Single;
};

bool is_hit(Batted batted) { return batted == Batted::Single || batted == Batted::Double || batted == Batted::Triple; }
bool is_out(Batted batted) {
    return batted == Batted::GroundOut || batted == Batted::LineOut || batted == Batted::FlyOut;
}

// The draw: strikeout, walk, hit by pitch, home run or a ball in play.
Outcome draw_outcome(MatchState& s, const PaRates& rates) {
    const double in_play = std::max(1 - rates.k - rates.bb - rates.hbp - rates.hr, kMinInPlayShare);
    const std::array<double, 5> outcomes{rates.k, rates.bb, rates.hbp, rates.hr, in_play};
    return static_cast<Outcome>(rng_choose_weighted(s.rng, outcomes));
}

// The batted ball: the fielder it goes to (the play's zone), then a hit of its kind, an error or the
// kind of out.
void draw_batted_ball(MatchState& s, const PaRates& rates, Swing& swing) {
    std::array<double, kDirections.size()> weights{};
    for (std::size_t i = 0; i < kDirections.size(); ++i) {
        const Direction& d = kDirections[i];
        weights[i] = d.weight * (is_infield(d.at) ? rates.ground_weight : rates.air_weight);
    }
    swing.at = kDirections[rng_choose_weighted(s.rng, weights)].at;
    s.zone = static_cast<std::uint8_t>(swing.at);
    PositionFielder& fielder = fielding_team(s).fielders[enum_index(swing.at)];
    swing.range = fielder.range;
    if (chance(s, std::min(rates.babip * remembered_exp(fielder.hit_decay, -kHitRangeDecay * swing.range),
                           kMaxHitChance))) {
        const std::array<double, 3> kinds{std::max(1 - rates.double_share - rates.triple_share, 0.0),
                                          rates.double_share, rates.triple_share};
        swing.batted = static_cast<Batted>(rng_choose_weighted(s.rng, kinds));
    } else if (chance(s, kErrorChance * remembered_exp(fielder.error_decay, -kErrorRangeDecay * swing.range))) {
        swing.batted = Batted::Error;
    } else {
        const double u = rng_uniform(s.rng);
        if (is_infield(swing.at)) {
            swing.batted = u < kInfieldGroundOutsUpTo ? Batted::GroundOut
                           : u < kInfieldLineOutsUpTo ? Batted::LineOut
                                                      : Batted::FlyOut;
        } else {
            swing.batted = u < kOutfieldFlyOutsUpTo ? Batted::FlyOut : Batted::LineOut;
        }
    }
}

std::uint32_t pitches_for(MatchState& s, Outcome outcome) {
    const PitchCount& count = kPitchCounts[static_cast<std::size_t>(outcome)];
    return rng_gen_range(s.rng, count.lo, count.hi);
}

// The bookkeeping: the pitches, the pitcher's and the batter's lines, the team's hits, and for a ball
// in play the fielder's outs above expected. It draws nothing.
void book_swing(MatchState& s, const AtBat& ab, const PaRates& rates, const Swing& swing, std::uint32_t pitches) {
    TeamState& bat = batting_team(s);
    TeamState& fld = fielding_team(s);
    GamePitchingLine& pitcher = current_pitching(fld);
    GameBattingLine& line = bat.lines[ab.line];
    s.pitches = pitches;
    ++pitcher.bf;
    pitcher.pitches += pitches;
    ++line.pa;
    switch (swing.outcome) {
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
        if (is_hit(swing.batted)) {
            ++pitcher.h;
            ++line.h;
            ++bat.hits;
            if (swing.batted == Batted::Double) ++line.doubles;
            if (swing.batted == Batted::Triple) ++line.triples;
        }
        break;
    }

    if (swing.outcome == Outcome::InPlay) {
        const double expected = (1 - std::min(rates.babip, kMaxHitChance)) * kOutShareOfNonHits;
        const double actual = is_out(swing.batted) ? 1.0 : 0.0;
        if (GameBattingLine* fielder = fielder_line(fld, swing.at)) {
            fielder->oaa += actual - expected;
            fielder->fld += kFieldingRunsPerOut * (actual - expected);
        }
    }
}

// The play the swing makes: the out, the walk or the hit with what the runners do.
PlayKind play_swing(MatchState& s, const AtBat& ab, const Swing& swing) {
    switch (swing.outcome) {
    case Outcome::Strikeout:
        if (GameBattingLine* catcher = fielder_line(fielding_team(s), Position::C)) ++catcher->po;
        record_out(s);
        return PlayKind::Strikeout;
    case Outcome::Walk: forced_advance(s, batter_runner(s, ab.line), ab.line); return PlayKind::Walk;
    case Outcome::HitByPitch: forced_advance(s, batter_runner(s, ab.line), ab.line); return PlayKind::HitByPitch;
    case Outcome::HomeRun: return home_run(s, ab);
    case Outcome::InPlay: break;
    }
    switch (swing.batted) {
    case Batted::Single: return single(s, ab);
    case Batted::Double: return double_hit(s, ab);
    case Batted::Triple: return triple(s, ab);
    case Batted::GroundOut: return ground_out(s, ab, swing.at, swing.range);
    case Batted::LineOut: return line_out(s, swing.at);
    case Batted::FlyOut: return fly_out(s, ab, swing.at);
    case Batted::Error: return error(s, ab, swing.at);
    }
    return PlayKind::Strikeout;  // unreachable
}

PlayKind swing_away(MatchState& s, const AtBat& ab) {
    const GamePitchingLine& pitcher = current_pitching(fielding_team(s));
    const PaRates& rates = remembered_rates(batting_team(s).rates_memo[ab.slot], *ab.batter, *pitcher.pitcher,
                                            s.half == 1, pitcher_fatigue(pitcher));
    Swing swing{draw_outcome(s, rates)};
    if (swing.outcome == Outcome::InPlay) draw_batted_ball(s, rates, swing);
    book_swing(s, ab, rates, swing, pitches_for(s, swing.outcome));
    return play_swing(s, ab, swing);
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
    const AtBat ab{bat.lineup[slot].hitter, slot, bat.slot_line[slot], s.outs};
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
