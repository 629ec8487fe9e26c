/*
 * Ranks a team's pitchers and turns them into one starter and an ordered bullpen for a game.
 * Scores are weighted sums of ratings divided by 100, and the sorts return pitcher indexes,
 * leaving the caller's list as it is. plan_pitching ties the parts together: it settles the
 * rotation, checks the card's indexes, picks a starter through a chain of fallbacks, then sorts
 * the remaining pitchers for relief. The starter has to be known before the bullpen is built,
 * because he is left out of it. The card's closer and setup man are moved forward after the sort,
 * which would otherwise undo their places.
 */
#include "engine/sim/manager/staff.hpp"

#include <algorithm>
#include <numeric>

#include "engine/core/fatal.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/schedule/calendar.hpp"
#include "engine/sim/manager/order.hpp"
#include "engine/sim/refusal.hpp"

namespace bt::sim {
namespace {

// f: what fatigue takes off each pitch rating (0 when fully rested, 15 at 0 percent).
double fatigue_term(const Pitcher& p) { return (100 - p.readiness.percent) * 0.15; }
// k: the share of his stamina he has left.
double readiness_factor(const Pitcher& p) { return p.readiness.percent * 0.6 / 100 + 0.4; }

// `value` is looked up by pitcher index, not by place in `indices`, so it must cover each index
// passed in. Values {50, 62, 50} with indices {0, 1, 2} give {1, 0, 2}: the tie keeps its input
// order.
std::vector<std::size_t> stable_order_by(std::vector<std::size_t> indices, const std::vector<double>& value) {
    std::stable_sort(indices.begin(), indices.end(),
                     [&](std::size_t a, std::size_t b) { return ranks_above(value[a], value[b]); });
    return indices;
}

std::vector<std::size_t> all_indices(std::size_t n) {
    std::vector<std::size_t> indices(n);
    std::iota(indices.begin(), indices.end(), std::size_t{0});
    return indices;
}

void check_pitcher_index(std::size_t index, std::size_t count) {
    if (index >= count) fatal("a lineup card names a pitcher outside the list");
}

// The rotation slot of a regular-season day: the weekend series takes slots 0-2 (days 4, 5, 6 of the
// week), every other day is the midweek game (slot 3).
std::size_t rotation_slot(std::int32_t day) {
    const std::int32_t weekday = weekday_of(day);
    return weekday >= kFirstWeekendWeekday ? static_cast<std::size_t>(weekday - kFirstWeekendWeekday) : 3;
}

// Shifts the pitchers ahead of him back by one and keeps their order: moving 7 in {5, 2, 7, 1}
// gives {7, 5, 2, 1}. He must be in the list, since `it + 1` is invalid when the search ends at
// end().
void move_to_front(std::vector<std::size_t>& list, std::size_t pitcher) {
    const auto it = std::find(list.begin(), list.end(), pitcher);
    std::rotate(list.begin(), it, it + 1);
}

}  // namespace

// The weights add up to 100, so a rested pitcher scores on the rating scale. Fatigue scales
// stamina down but is subtracted from the other four ratings. With every rating 50 at 60 percent,
// f is 6 and k is 0.76, so the sum is 760 + 1100 + 880 + 880 + 660 = 4280: 42.8, or 45.8 when
// listed SP.
double starter_score(const Pitcher& p) {
    const double f = fatigue_term(p);
    const double k = readiness_factor(p);
    const auto& r = p.ratings;
    const double sum = p.ratings[pitching::kStamina] * k * 20 + 25 * (r[pitching::kFastball] - f) +
                       20 * (r[pitching::kOffspeed] - f) + 20 * (r[pitching::kControl] - f) +
                       15 * (r[pitching::kIq] - f);
    return sum / 100 + (p.listed == Position::SP ? kListedBonus : 0.0);
}

// Same form as starter_score, with stamina cut from 20 to 5 and the weight moved to fastball,
// offspeed and control. The pitcher with 50s at 60 percent gets 190 + 95 * 44 = 4370, so 43.7.
double relief_score(const Pitcher& p) {
    const double f = fatigue_term(p);
    const double k = readiness_factor(p);
    const auto& r = p.ratings;
    const double sum = r[pitching::kStamina] * k * 5 + 30 * (r[pitching::kFastball] - f) +
                       25 * (r[pitching::kOffspeed] - f) + 25 * (r[pitching::kControl] - f) +
                       15 * (r[pitching::kIq] - f);
    return sum / 100;
}

double bullpen_value(const Pitcher& p) { return relief_score(p) + (p.listed == Position::RP ? kListedBonus : 0.0); }

// Readiness plays no part here, so the default rotation built from this value does not change as
// pitchers tire.
double role_value(const Pitcher& p, Position role) {
    if (!is_pitcher(role)) fatal("role value asked for a lineup position");
    const std::span<const int> weights = ovr_weights(role);
    double sum = 0.0;
    for (std::size_t i = 0; i < kPitchingCount; ++i) sum += p.ratings[i] * weights[i];
    return sum / 100 + (p.listed == role ? kListedBonus : 0.0);
}

std::vector<std::size_t> sort_player_indices(std::span<const Pitcher> pitchers, Position role) {
    std::vector<double> value;
    value.reserve(pitchers.size());
    for (const Pitcher& p : pitchers) value.push_back(role_value(p, role));
    return stable_order_by(all_indices(pitchers.size()), value);
}

std::vector<std::size_t> sort_starters(std::span<const Pitcher> pitchers) {
    std::vector<double> value;
    value.reserve(pitchers.size());
    for (const Pitcher& p : pitchers) value.push_back(starter_score(p));
    return stable_order_by(all_indices(pitchers.size()), value);
}

std::vector<std::size_t> sort_relievers(std::span<const Pitcher> pitchers, std::span<const std::size_t> candidates) {
    // Checked before sorting because the comparison below indexes `pitchers` without a bounds
    // check.
    for (const std::size_t c : candidates) check_pitcher_index(c, pitchers.size());
    std::vector<std::size_t> order(candidates.begin(), candidates.end());
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const bool a_ready = pitchers[a].readiness.relief_available;
        const bool b_ready = pitchers[b].readiness.relief_available;
        // Availability decides before value does: an available reliever worth 40 goes ahead of an
        // unavailable one worth 70.
        if (a_ready != b_ready) return a_ready;
        return ranks_above(bullpen_value(pitchers[a]), bullpen_value(pitchers[b]));
    });
    return order;
}

PitchingPlan plan_pitching(std::span<const Pitcher> pitchers, const std::optional<PitchingCard>& card, std::int32_t day,
                           bool regular) {
    if (pitchers.empty()) throw StaffRefusal("the staff has no pitcher");
    std::vector<std::size_t> rotation;
    if (card) {
        rotation = card->rotation;
    } else {
        rotation = sort_player_indices(pitchers, Position::SP);
        // The min makes this a pure cut. Growing a shorter list would pad it with index 0 and
        // repeat that pitcher.
        rotation.resize(std::min(rotation.size(), kRotationSize));
    }
    // Can happen with a card only, since the default rotation has at least one pitcher once the
    // staff is not empty.
    if (rotation.empty()) throw StaffRefusal("the rotation has no starter");
    for (const std::size_t r : rotation) check_pitcher_index(r, pitchers.size());
    if (card && card->closer) check_pitcher_index(*card->closer, pitchers.size());
    if (card && card->setup) check_pitcher_index(*card->setup, pitchers.size());

    // The starter: the scheduled one, else the best available, else the most rested.
    std::optional<std::size_t> starter;
    if (regular) {
        // The modulo wraps short rotations: with three starters the midweek slot 3 goes to 3 % 3 =
        // 0, the first starter. If the scheduled man is unavailable, the turn does not pass to the
        // next in the rotation; the search below covers the whole staff.
        const std::size_t scheduled = rotation[rotation_slot(day) % rotation.size()];
        if (pitchers[scheduled].readiness.start_available) starter = scheduled;
    }
    const std::vector<std::size_t> by_score = sort_starters(pitchers);
    if (!starter) {
        const auto it = std::find_if(by_score.begin(), by_score.end(),
                                     [&](std::size_t i) { return pitchers[i].readiness.start_available; });
        if (it != by_score.end()) starter = *it;
    }
    if (!starter) {
        // Nobody can start, so the highest percent wins and the score settles ties. by_score runs
        // best first, so at equal percent a later pitcher replaces the current one only on an
        // equal score. Percents 40, 55, 55 with scores 50, 46, 46 pick the third. The list is not
        // empty, so a starter is set after this loop.
        for (const std::size_t i : by_score) {
            if (!starter) {
                starter = i;
                continue;
            }
            const Pitcher& best = pitchers[*starter];
            const Pitcher& p = pitchers[i];
            if (p.readiness.percent > best.readiness.percent ||
                (p.readiness.percent == best.readiness.percent &&
                 ranks_at_least(starter_score(p), starter_score(best)))) {
                starter = i;
            }
        }
    }

    // The bullpen: everyone but the starter; in the regular season the other starters rest too, unless
    // that leaves nobody.
    std::vector<std::size_t> candidates;
    std::vector<std::size_t> everyone_else;
    for (std::size_t i = 0; i < pitchers.size(); ++i) {
        if (i == *starter) continue;
        everyone_else.push_back(i);
        const bool in_rotation = std::find(rotation.begin(), rotation.end(), i) != rotation.end();
        if (!regular || !in_rotation) candidates.push_back(i);
    }
    // With four pitchers all in the rotation, the three not starting become the bullpen. A staff
    // of one still ends with an empty bullpen.
    if (candidates.empty()) candidates = everyone_else;
    PitchingPlan plan{*starter, sort_relievers(pitchers, candidates)};

    // A named man counts only if he is in the bullpen and available for relief. This rules out
    // today's starter and rotation members who are resting, and gives move_to_front the presence
    // it relies on.
    auto usable = [&](std::optional<std::size_t> named) {
        return named && std::find(plan.bullpen.begin(), plan.bullpen.end(), *named) != plan.bullpen.end() &&
               pitchers[*named].readiness.relief_available;
    };
    if (card) {
        // The setup man moves first so that the closer then lands ahead of him: {4, 6, 9} with
        // setup 9 and closer 6 becomes {9, 4, 6}, then {6, 9, 4}. When the card names one man for
        // both, the closer's move alone places him.
        if (usable(card->setup) && card->setup != card->closer) move_to_front(plan.bullpen, *card->setup);
        if (usable(card->closer)) move_to_front(plan.bullpen, *card->closer);
    }
    return plan;
}

}  // namespace bt::sim
