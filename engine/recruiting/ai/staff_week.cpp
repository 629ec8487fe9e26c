/*
 * Plans one week of scouting and pitching for a single program, and plays the resulting pitches
 * one at a time on request. Planning builds one candidate per recruit, chooses targets from them,
 * and uses those targets twice: to put recruits first in the scouting order and to hand pitches to
 * coaches. Vectors indexed by class position run parallel to the world's recruits throughout, so
 * their order must not change in between. Planning only reads the world; filing reports and
 * recording gains is left to the caller.
 */
#include "engine/recruiting/ai/staff_week.hpp"

#include <algorithm>
#include <compare>

#include "engine/recruiting/need.hpp"
#include "engine/recruiting/pitch/pitch_game.hpp"
#include "engine/recruiting/ranking.hpp"

namespace bt::recruiting {
namespace {

constexpr std::uint32_t kPitchingWeeks = 4;

}  // namespace

std::vector<TargetCandidate> user_candidates(const RecruitingWorld& world, std::size_t program_index) {
    std::vector<TargetCandidate> candidates;
    candidates.reserve(world.recruits.size());
    const PositionCounts nothing_extra{};
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        const Recruit& recruit = world.recruits[r];
        const std::vector<std::int32_t>& row = world.interest[r];
        std::int32_t rival = 0;
        bool any_other = false;
        for (std::size_t p = 0; p < row.size(); ++p) {
            if (p == program_index) continue;
            // The first other program's interest is taken as it stands, so the starting zero
            // cannot hide negative values: rivals at -5 and -2 give -2, not 0.
            rival = any_other ? std::max(rival, row[p]) : row[p];
            any_other = true;
        }
        candidates.push_back({recruit.id, position_need(world.programs, program_index, recruit.position, nothing_extra),
                              row[program_index], rival, recruit.stars});
    }
    return candidates;
}

std::vector<std::int64_t> pitched_this_year(const RecruitingWorld& world, std::int64_t program_id) {
    std::vector<std::int64_t> ids;
    // An entry counts whatever its gain, so a pitch that won nothing still marks the recruit as
    // pitched.
    for (const auto& [pair, gain] : world.pitch_gains) {
        if (pair.second == program_id) ids.push_back(pair.first);
    }
    return ids;  // the map runs by recruit id first
}

ScoutingEntry scouting_entry(const TargetCandidate& candidate, std::size_t class_index, bool targeted, double g50,
                             std::uint32_t weeks_left) {
    // The chance enters once here, so a likelier win always raises a positive value, unlike the
    // pitch order, which favours close contests.
    const double p = win_chance(candidate.interest, candidate.rival, g50, weeks_left);
    const double w = star_weight(kTargetingParams.star_weights, candidate.stars);
    return {w * candidate.need * p, targeted, class_index};
}

void scouting_order(std::vector<ScoutingEntry>& entries, std::span<const std::uint64_t> national_ranks) {
    std::stable_sort(entries.begin(), entries.end(), [&](const ScoutingEntry& a, const ScoutingEntry& b) {
        if (a.targeted != b.targeted) return a.targeted;
        // The operands are swapped to sort descending. The total order keeps the comparison
        // consistent even for NaN, which plain less-than would not, and the ranks must cover every
        // class index in the entries.
        const auto order = std::strong_order(b.value, a.value);
        if (order != 0) return order < 0;
        return national_ranks[a.class_index] < national_ranks[b.class_index];
    });
}

std::vector<std::int64_t> drop_pitched_targets(std::span<const std::int64_t> targets,
                                               const std::unordered_set<std::int64_t>& pitched_this_week) {
    std::vector<std::int64_t> open;
    for (const std::int64_t id : targets) {
        if (!pitched_this_week.contains(id)) open.push_back(id);
    }
    return open;
}

// The test comes before the unsigned subtraction, which would wrap to a huge number from week 5
// on.
std::uint32_t weeks_left(std::uint32_t week) { return week >= kPitchingWeeks ? 0 : kPitchingWeeks - week; }

StaffWeekPlan plan_staff_week(const RecruitingWorld& world, const StaffWeekInput& input) {
    const std::vector<TargetCandidate> candidates = user_candidates(world, input.program_index);
    const std::vector<std::int64_t> carry_over = pitched_this_year(world, world.programs[input.program_index].id);
    const std::uint32_t left = weeks_left(input.week);
    const std::vector<std::int64_t> targets =
        choose_recruiting_targets(carry_over, candidates, open_roster_spots(world.programs[input.program_index]),
                                  input.g50, left, kTargetingParams);

    StaffWeekPlan plan;
    const ClassRanks ranks = rank_class_recruits(world.seed, world.recruits);
    // The binary search needs ascending ids, while the target list itself keeps the order it was
    // chosen in.
    std::vector<std::int64_t> sorted_targets = targets;
    std::sort(sorted_targets.begin(), sorted_targets.end());
    std::vector<ScoutingEntry> entries;
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        if (input.scouted.contains(world.recruits[r].id)) continue;
        const bool targeted = std::binary_search(sorted_targets.begin(), sorted_targets.end(), world.recruits[r].id);
        // Relies on the candidates having been built in class order without gaps, so that index r
        // means the same recruit in both lists.
        entries.push_back(scouting_entry(candidates[r], r, targeted, input.g50, left));
    }
    scouting_order(entries, ranks.national);
    const std::uint64_t scouted = std::min<std::uint64_t>(entries.size(), input.scouting_left);
    for (std::uint64_t i = 0; i < scouted; ++i) plan.scout.push_back(entries[i].class_index);

    // Targets already pitched are removed only after the choice, so they still fill their places
    // and no extra recruits are drawn in to replace them.
    const std::vector<std::int64_t> open_targets = drop_pitched_targets(targets, input.pitched_this_week);
    plan.pitches = assign_recruiting_pitches(open_targets, candidates, input.g50, input.staff, left, kTargetingParams);
    return plan;
}

std::int32_t staff_pitch_gain(std::int64_t seed, std::int64_t year, std::uint32_t week, std::int64_t recruit_id,
                              std::uint8_t rating) {
    // The deal and the play share one stream in that order. As the stream is keyed by year, week
    // and recruit, the gain does not depend on which other pitches were played before.
    Rng rng = pitch_stream(seed, year, week, recruit_id);
    PitchGame game = deal_pitch(rating, kPitchRules, rng);
    return auto_play_pitch(game, rng);
}

}  // namespace bt::recruiting
