/*
 * Makes the computer manager's choices during a game and carries out substitutions. The choosing
 * functions only read the state and return indexes; substitute and bring_in_reliever are the two
 * that write them into it, and manage_defense joins both halves for the fielding team. The order
 * of the bullpen matters throughout: index 0 is the closer, the next places are for late close
 * innings, and long men are sought from index 3 on. Used flags for bench and bullpen keep a player
 * from being chosen twice.
 */
#include "engine/sim/manager/in_game.hpp"

#include <cstdlib>

#include "engine/core/fatal.hpp"
#include "engine/sim/game/bookkeeping.hpp"
#include "engine/sim/game/fielding.hpp"
#include "engine/sim/game/setup.hpp"
#include "engine/sim/manager/lineup.hpp"
#include "engine/sim/manager/order.hpp"
#include "engine/sim/manager/staff.hpp"

namespace bt::sim {
namespace {

constexpr double kDefensiveGain = 10.0;  // glove points a replacement must add
constexpr std::uint32_t kMaxDefensiveSubs = 2;
constexpr double kPinchGain = 3.0;             // batting value a pinch hitter must add
constexpr std::uint32_t kMaxPinchHitters = 2;  // he is sent up while no more than this many have been
constexpr double kFieldsAt = 40.0;             // effective glove a pinch hitter needs at his position
constexpr double kPlatoonPenalty = 4.0;

bool between(std::int32_t x, std::int32_t lo, std::int32_t hi) { return lo <= x && x <= hi; }

// Late in a game that is close: the sixth inning or later, the team between two behind and three ahead.
bool late_and_close(const MatchState& s, std::int32_t lead) { return s.inning >= 6 && between(lead, -2, 3); }

const Pitcher& bullpen_pitcher(const TeamState& team, std::size_t j) { return team.side->bullpen[j]; }

// The closer is whoever stands first in the bullpen. Once he has come in his used flag makes this
// false, so he is not replaced in favour of himself.
bool closer_ready(const TeamState& team) {
    return !team.side->bullpen.empty() && !team.bullpen_used[0] && team.side->bullpen[0].readiness.relief_available;
}

Entry entry_of(SubKind kind) {
    switch (kind) {
    case SubKind::PinchHitter: return Entry::PinchHitter;
    case SubKind::PinchRunner: return Entry::PinchRunner;
    case SubKind::Defense: return Entry::Defense;
    default: fatal("a hitter substitution is a pinch hitter, a pinch runner or a defensive replacement");
    }
}

// A hitter loses points against a pitcher who throws with the hand he bats with; a switch hitter
// never does.
double platoon(const Hitter& hitter, Hand throws) {
    return hitter.bats != Hand::Switch && hitter.bats == throws ? kPlatoonPenalty : 0.0;
}

// The bullpen as choose_reliever sees it: who is still available and who of them is ready to relieve,
// scanned in bullpen order without building lists.
struct Pen {
    // A reference, so a Pen must not outlive the match state it was made from.
    const TeamState& team;

    std::size_t size() const { return team.side->bullpen.size(); }
    const Pitcher& at(std::size_t j) const { return team.side->bullpen[j]; }
    bool available(std::size_t j) const { return !team.bullpen_used[j]; }
    bool ready(std::size_t j) const { return available(j) && at(j).readiness.relief_available; }

    // The first ready pitcher at index `from` or later.
    std::optional<std::size_t> first_ready(std::size_t from = 0) const {
        for (std::size_t j = from; j < size(); ++j) {
            if (ready(j)) return j;
        }
        return std::nullopt;
    }
    std::optional<std::size_t> last_ready() const {
        // The index is tested before it is lowered, so the unsigned count ends at 0 without
        // wrapping and an empty bullpen gives none.
        for (std::size_t j = size(); j-- > 0;) {
            if (ready(j)) return j;
        }
        return std::nullopt;
    }
    std::size_t count_ready(std::size_t from) const {
        std::size_t n = 0;
        for (std::size_t j = from; j < size(); ++j) n += ready(j) ? 1 : 0;
        return n;
    }

    // Nobody ready: the most rested available pitcher, then the better reliever, then the later one.
    std::optional<std::size_t> most_rested() const {
        std::optional<std::size_t> best;
        for (std::size_t j = 0; j < size(); ++j) {
            if (!available(j)) continue;
            if (!best) {
                best = j;
                continue;
            }
            const Readiness& p = at(j).readiness;
            const Readiness& b = at(*best).readiness;
            // Relief scores are compared only at equal readiness: 70 percent beats 60 whatever the
            // scores. Since the scan runs upward, an equal score hands the place to the later
            // pitcher.
            if (p.percent != b.percent ? p.percent > b.percent
                                       : ranks_at_least(relief_score(at(j)), relief_score(at(*best)))) {
                best = j;
            }
        }
        return best;
    }

    // Early in a game: the ready long man (index 3 on, or anyone ready when none is) who can throw the
    // most, the later on equal limits.
    std::size_t long_man() const {
        const std::size_t from = first_ready(3) ? 3 : 0;
        // Needs at least one ready pitcher, which choose_reliever has checked before it calls
        // this.
        std::size_t best = *first_ready(from);
        for (std::size_t j = best; j < size(); ++j) {
            if (ready(j) && relief_pitch_limit(at(j)) >= relief_pitch_limit(at(best))) best = j;
        }
        return best;
    }

    // Three to five runs apart: from index 2 on, the first while fewer than three are ready, else the
    // one with the fewest pitches in seven days among all but the last two (the earlier on ties).
    std::size_t middle_man() const {
        // Counts the ready men from index 2 on. When there are none, last_ready falls back to
        // index 1 or 0, and this too relies on somebody being ready.
        const std::size_t n = count_ready(2);
        if (n == 0) return *last_ready();
        if (n < 3) return *first_ready(2);
        std::size_t best = *first_ready(2);
        std::size_t seen = 0;
        // Only the first n - 2 ready men are compared. With five ready, the first three compete
        // and the last two are held out; the strict comparison keeps the earlier man on equal
        // pitch counts.
        for (std::size_t j = 2; j < size() && seen < n - 2; ++j) {
            if (!ready(j)) continue;
            ++seen;
            if (at(j).readiness.pitches_7_days < at(best).readiness.pitches_7_days) best = j;
        }
        return best;
    }
};

}  // namespace

void manage_defense(MatchState& s, bool inning_start) {
    const std::size_t f = 1 - s.half;
    if (inning_start) {
        // The choice is made afresh after each replacement, because the last one changed the
        // lineup and used up a bench hitter. The loop ends when no gain is large enough or the
        // team's count reaches its limit.
        while (const auto sub = choose_defensive_sub(s, f)) {
            TeamState& team = s.teams[f];
            substitute(s, f, sub->slot, sub->bench, team.lineup[sub->slot].position, SubKind::Defense);
            // substitute does not count defensive replacements, so the count that ends this loop
            // is raised here.
            ++team.defensive_subs;
        }
    }
    // Comes after the replacements, so both moves can happen before the same plate appearance.
    // With no reliever left the current pitcher simply stays.
    if (const auto j = should_change_pitcher(s, inning_start)) bring_in_reliever(s, f, *j);
}

std::optional<DefensiveSub> choose_defensive_sub(const MatchState& s, std::size_t team_index) {
    const TeamState& team = s.teams[team_index];
    const std::int32_t lead = lead_of(s, team_index);
    // From the eighth inning on, with a lead of one to three runs.
    if (s.inning < 8 || !between(lead, 1, 3) || team.defensive_subs >= kMaxDefensiveSubs) return std::nullopt;
    std::optional<DefensiveSub> best;
    double best_gain = 0.0;
    for (std::size_t slot = 0; slot < kLineupSize; ++slot) {
        const Position at = team.lineup[slot].position;
        if (at == Position::DH) continue;
        const double current = effective_glove(*team.lineup[slot].hitter, at);
        for (std::size_t b = 0; b < team.side->bench.size(); ++b) {
            if (team.bench_used[b]) continue;
            const double gain = effective_glove(team.side->bench[b], at) - current;
            // The largest gain over all slots and bench hitters wins, and the first found keeps
            // the place on a tie. For a fielder at 45, bench gloves of 52 and 58 gain 7 and 13, so
            // only the second qualifies.
            if (gain >= kDefensiveGain && (!best || gain > best_gain)) {
                best = DefensiveSub{slot, b};
                best_gain = gain;
            }
        }
    }
    return best;
}

std::optional<std::size_t> should_change_pitcher(const MatchState& s, bool inning_start) {
    const std::size_t f = 1 - s.half;
    const TeamState& team = s.teams[f];
    const GamePitchingLine& line = current_pitching(team);
    const std::int32_t lead = lead_of(s, f);
    const bool late_close = late_and_close(s, lead);
    const bool closer = closer_ready(team);
    const std::uint32_t pitches = line.pitches;
    const std::uint32_t limit = line.limit;
    const std::uint32_t r = line.r;

    bool change = false;
    if (line.starter) {
        // Seven runs take a starter out at any pitch count, five only once he has thrown half his
        // limit. With a limit of 95 that is 48 pitches, since 2 * 47 is still below 95.
        if (r >= 7 || (r >= 5 && 2 * pitches >= limit)) {
            change = true;  // knocked out
        } else if (!inning_start) {
            change = pitches >= limit;
        } else if (s.inning < 9 || lead < 0 || lead >= 4 || !closer) {
            // Between innings he leaves 10 pitches early, so that he does not start an inning he
            // is unlikely to finish: at 85 with a limit of 95. Adding to the count instead of
            // subtracting from the limit keeps the unsigned numbers from wrapping.
            change = pitches + 10 >= limit;
        } else {
            // To go on he needs more than 20 pitches left and at most one run allowed: with a
            // limit of 95, no more than 74 pitches.
            change = !(pitches + 20 < limit && r < 2);  // a close ninth with the closer ready
        }
    } else {
        const bool tired = r >= 4 || pitches >= limit;
        if (!inning_start) {
            change = tired;
        } else if (r >= 4) {
            change = true;
        } else {
            // The candidate is looked for only when an upgrade can count: choosing draws nothing.
            const bool may_upgrade = late_close && line.outs >= 3;
            const auto candidate = may_upgrade ? choose_reliever(s, f) : std::nullopt;
            // An upgrade is a man nearer the front of the bullpen than the one pitching. He must
            // be ready, because choose_reliever may also return a tired man when nobody is. A line
            // without a bullpen index counts as 0, which no candidate can beat.
            const bool upgrade = may_upgrade && candidate &&
                                 bullpen_pitcher(team, *candidate).readiness.relief_available &&
                                 *candidate < line.role.bullpen.value_or(0);
            // At the start of an inning a reliever also leaves after six outs unless the game is
            // late and close, and from the ninth on he gives way to a ready closer when the team
            // is tied or leads by up to three.
            change = pitches >= limit || (!late_close && line.outs >= 6) || upgrade ||
                     (s.inning >= 9 && between(lead, 0, 3) && closer);
        }
    }
    if (!change) return std::nullopt;
    return choose_reliever(s, f);
}

std::optional<std::size_t> choose_reliever(const MatchState& s, std::size_t team_index) {
    const Pen pen{s.teams[team_index]};
    const std::int32_t lead = lead_of(s, team_index);
    // Past this line somebody is ready, which the dereferences below and the helpers of Pen depend
    // on.
    if (!pen.first_ready()) return pen.most_rested();  // none when nobody is available at all
    if (s.inning <= 5) return pen.long_man();
    // In a close game the front of the bullpen is saved for later innings. The ninth takes the
    // first ready man, the seventh and eighth start at index 1, the sixth at index 2, and each
    // falls back toward the closer when nobody further down is ready.
    if (between(lead, -2, 3)) {
        if (s.inning >= 9) return pen.first_ready();
        if (s.inning >= 7) return pen.first_ready(1).value_or(*pen.first_ready());
        if (const auto j = pen.first_ready(2)) return j;
        return pen.first_ready(1).value_or(*pen.first_ready());
    }
    if (std::abs(lead) >= 6) return pen.last_ready();
    // Left for the sixth inning on with a lead of four or five runs or a deficit of three to five.
    return pen.middle_man();
}

std::optional<std::size_t> choose_pinch_hitter(const MatchState& s) {
    const TeamState& team = batting_team(s);
    const std::int32_t margin = lead_of(s, s.half);
    // From the seventh inning on, tied or up to three runs behind.
    if (s.inning < 7 || !between(margin, -3, 0) || team.pinch_hitters > kMaxPinchHitters) return std::nullopt;
    const Fielder& up = team.lineup[team.next_slot];
    const Hand throws = current_pitching(fielding_team(s)).pitcher->throws;
    const double base = batting_value(*up.hitter) - platoon(*up.hitter, throws);
    std::optional<std::size_t> best;
    double best_gain = 0.0;
    for (std::size_t b = 0; b < team.side->bench.size(); ++b) {
        if (team.bench_used[b]) continue;
        const Hitter& candidate = team.side->bench[b];
        // The pinch hitter takes over the batter's position, so he must be able to field it; a
        // designated hitter's replacement needs no glove.
        if (up.position != Position::DH && effective_glove(candidate, up.position) < kFieldsAt) continue;
        // Both sides carry their platoon penalty. Against a right-hander, a right-handed batter
        // worth 55 counts as 51, so a left-handed bench hitter worth 54 gains exactly 3 and is
        // sent up. Equal gains go to the later one on the bench.
        const double gain = batting_value(candidate) - platoon(candidate, throws) - base;
        if (gain >= kPinchGain && (!best || gain >= best_gain)) {
            best = b;
            best_gain = gain;
        }
    }
    return best;
}

void substitute(MatchState& s, std::size_t team_index, std::size_t slot, std::size_t bench, Position position,
                SubKind kind) {
    TeamState& team = s.teams[team_index];
    const Hitter& in = team.side->bench[bench];
    team.bench_used[bench] = true;
    GameBattingLine line;
    line.player_id = in.id;
    line.position = position;
    line.entered = entry_of(kind);
    // The old player's line stays in the list and the slot is pointed at the new one, so both keep
    // their own statistics. line_slot grows together with lines to record which slot each line
    // belongs to.
    team.lines.push_back(line);
    team.line_slot.push_back(slot);
    team.slot_line[slot] = team.lines.size() - 1;
    // The outgoing id must be read before the next statement overwrites the slot.
    const std::int64_t out = team.lineup[slot].hitter->id;
    team.lineup[slot] = Fielder{&in, position};
    // Follows the lineup change, so that the team's defense is worked out with the new fielder in
    // it.
    update_defense(team);
    s.subs.push_back(Substitution{s.plays.size(), team_index, in.id, out, s.inning, static_cast<std::uint8_t>(position),
                                  kind, s.half == 0});
}

void bring_in_reliever(MatchState& s, std::size_t team_index, std::size_t bullpen) {
    TeamState& team = s.teams[team_index];
    const std::int32_t lead = lead_of(s, team_index);
    std::int32_t runners = 0;
    for (const auto& base : s.bases) runners += base ? 1 : 0;
    const Pitcher& in = team.side->bullpen[bullpen];
    team.bullpen_used[bullpen] = true;
    GamePitchingLine line;
    line.role = PitchingRole{bullpen};
    line.player_id = in.id;
    line.starter = false;
    line.pitcher = &in;
    line.limit = relief_pitch_limit(in);
    line.lead_at_entry = lead;
    // True when the tying run is on base, at bat or on deck: a lead of 3 with one runner on
    // counts, a lead of 3 with the bases empty does not.
    line.tying_run = lead > 0 && lead <= runners + 2;
    // Read before the new line is added, while the leaving pitcher is still the current one.
    const std::int64_t out = current_pitching(team).player_id;
    team.pitching.push_back(line);
    s.subs.push_back(
        Substitution{s.plays.size(), team_index, in.id, out, s.inning, 255, SubKind::Pitcher, s.half == 0});
}

}  // namespace bt::sim
