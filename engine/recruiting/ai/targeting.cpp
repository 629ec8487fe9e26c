/*
 * Decides which recruits a program pursues and which coach pitches to each. A logistic win chance
 * feeds both steps: target choice keeps earlier targets that are still winnable and fills up with
 * the best others, while pitch assignment ranks the targets again and deals them to coaches until
 * the pitches run out. The builders at the end prepare the inputs, with the leader table made once
 * and then read for any program. All rankings break ties by id, so equal scores cannot make the
 * result depend on input order.
 */
#include "engine/recruiting/ai/targeting.hpp"

#include <algorithm>
#include <cmath>
#include <compare>

#include "engine/finance/coach_capacity.hpp"
#include "engine/recruiting/pitch/allowance.hpp"

namespace bt::recruiting {
namespace {

// Negative, so that a lead shrinks the exponential and lifts the chance above one half.
constexpr double kSteepness = -1.7;

// The ids must be in ascending order, which is why callers pass the result of sorted_copy.
bool contains(std::span<const std::int64_t> sorted_ids, std::int64_t id) {
    return std::binary_search(sorted_ids.begin(), sorted_ids.end(), id);
}

std::vector<std::int64_t> sorted_copy(std::span<const std::int64_t> ids) {
    std::vector<std::int64_t> sorted(ids.begin(), ids.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

struct Scored {
    double score = 0.0;
    std::int64_t recruit_id = 0;
};

// Score descending in the total order of doubles, then recruit id ascending.
void sort_scored(std::vector<Scored>& scored) {
    std::sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) {
        const auto order = std::strong_order(b.score, a.score);
        return order != 0 ? order < 0 : a.recruit_id < b.recruit_id;
    });
}

double weighted_need(const TargetCandidate& c, const TargetingParams& params) {
    return c.need * star_weight(params.star_weights, c.stars);
}

}  // namespace

double win_chance(std::int32_t interest, std::int32_t rival, double g50, std::uint32_t weeks_left) {
    // The floor of 1 prevents a division by zero when no weeks are left, and lets the current
    // margin then decide almost alone. With a margin of 20, a g50 of 10 and 2 weeks, the quotient
    // is 1 and the chance about 0.85; level interest gives 0.5.
    const double divisor = std::max(1.0, g50 * static_cast<double>(weeks_left));
    // Widened before subtracting, because the difference of two 32-bit values can overflow 32
    // bits.
    const auto margin = static_cast<double>(std::int64_t{interest} - std::int64_t{rival});
    return 1.0 / (1.0 + std::exp(kSteepness * margin / divisor));
}

std::vector<std::int64_t> choose_recruiting_targets(std::span<const std::int64_t> carry_over,
                                                    std::span<const TargetCandidate> candidates,
                                                    std::uint64_t open_spots, double g50, std::uint32_t weeks_left,
                                                    const TargetingParams& params) {
    const auto wanted =
        static_cast<std::uint64_t>(std::ceil(static_cast<double>(open_spots) * params.targets_per_open_spot));
    const std::vector<std::int64_t> carried_ids = sorted_copy(carry_over);

    std::vector<std::int64_t> targets;
    for (const TargetCandidate& c : candidates) {
        // Carried recruits are kept in candidate order and without regard to the wanted number;
        // only a chance below the minimum drops them.
        if (contains(carried_ids, c.recruit_id) &&
            win_chance(c.interest, c.rival, g50, weeks_left) >= params.lowest_win_chance) {
            targets.push_back(c.recruit_id);
        }
    }
    // Besides keeping all carried targets when they exceed the wanted number, this return protects
    // the unsigned subtraction that works out the room below.
    if (targets.size() >= wanted) return targets;

    const std::vector<std::int64_t> taken = sorted_copy(targets);
    std::vector<Scored> others;
    for (const TargetCandidate& c : candidates) {
        if (contains(taken, c.recruit_id)) continue;
        const double p = win_chance(c.interest, c.rival, g50, weeks_left);
        // Squaring the chance favours likely wins strongly: at equal weight, 0.8 scores four times
        // as much as 0.4, not twice.
        if (p >= params.lowest_win_chance) others.push_back({(p * p) * weighted_need(c, params), c.recruit_id});
    }
    sort_scored(others);
    const std::uint64_t room = wanted - targets.size();
    for (std::size_t i = 0; i < others.size() && i < room; ++i) targets.push_back(others[i].recruit_id);
    return targets;
}

std::vector<PlannedPitch> assign_recruiting_pitches(std::span<const std::int64_t> targets,
                                                    std::span<const TargetCandidate> candidates, double g50,
                                                    std::span<const PitchCoach> staff, std::uint32_t weeks_left,
                                                    const TargetingParams& params) {
    const std::vector<std::int64_t> target_ids = sorted_copy(targets);
    std::vector<Scored> scored;
    for (const TargetCandidate& c : candidates) {
        if (!contains(target_ids, c.recruit_id)) continue;
        const double p = win_chance(c.interest, c.rival, g50, weeks_left);
        // The product p * (1 - p) peaks at one half, so pitches go first to contests still open:
        // 0.5 gives 0.25 but 0.9 only 0.09, at equal weight.
        scored.push_back({(1.0 - p) * (weighted_need(c, params) * p), c.recruit_id});
    }
    sort_scored(scored);

    std::vector<PitchCoach> coaches(staff.begin(), staff.end());
    // The strongest recruiters come first and so meet the highest-scored targets; the id settles
    // equal ratings.
    std::sort(coaches.begin(), coaches.end(), [](const PitchCoach& a, const PitchCoach& b) {
        return a.recruiting != b.recruiting ? a.recruiting > b.recruiting : a.coach_id < b.coach_id;
    });

    std::vector<PlannedPitch> plan;
    auto coach = coaches.begin();
    std::uint32_t used = 0;
    for (const Scored& target : scored) {
        // A loop rather than a single step, so that several coaches without pitches are passed
        // over in a row. With allowances of 2, 0 and 1, the first coach takes two targets, the
        // third takes one, and further targets get no pitch.
        while (coach != coaches.end() && used >= coach->pitches) {
            ++coach;
            used = 0;
        }
        if (coach == coaches.end()) break;
        plan.push_back({target.recruit_id, coach->coach_id});
        ++used;
    }
    return plan;
}

std::vector<InterestLeaders> build_leader_table(const RecruitingWorld& world) {
    std::vector<InterestLeaders> table(world.recruits.size());
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        InterestLeaders& entry = table[r];
        for (std::size_t p = 0; p < world.programs.size(); ++p) {
            const std::int32_t value = world.interest[r][p];
            if (value > entry.highest) {
                // The old leader must move down to second place before it is overwritten.
                entry.second = entry.highest;
                entry.runner_up = entry.leader;
                entry.highest = value;
                entry.leader = p;
            } else if (value > entry.second) {
                entry.second = value;
                entry.runner_up = p;
            }
        }
    }
    return table;
}

std::int32_t rival_interest(const InterestLeaders& leaders, std::size_t program_index) {
    // A program must not be its own rival, so the leader is measured against the second value and
    // everyone else against the highest.
    return leaders.leader == program_index ? leaders.second : leaders.highest;
}

// The leaders must hold one entry per recruit in class order, as build_leader_table produces them.
std::vector<TargetCandidate> build_target_candidates(const RecruitingWorld& world, std::size_t program_index,
                                                     std::span<const InterestLeaders> leaders) {
    std::vector<TargetCandidate> candidates;
    candidates.reserve(world.recruits.size());
    const PositionCounts nothing_extra{};
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        const Recruit& recruit = world.recruits[r];
        candidates.push_back({recruit.id, position_need(world.programs, program_index, recruit.position, nothing_extra),
                              world.interest[r][program_index], rival_interest(leaders[r], program_index),
                              recruit.stars});
    }
    return candidates;
}

std::vector<PitchCoach> build_pitch_staff(std::span<const StaffCoach> staff, std::uint32_t bonus) {
    std::vector<PitchCoach> coaches;
    coaches.reserve(staff.size());
    for (const StaffCoach& coach : staff) {
        // The result is empty only for the first coach listed, so the whole bonus goes to him
        // whatever his rating; the order of the staff list therefore matters.
        const std::uint32_t first_bonus = coaches.empty() ? bonus : 0;
        coaches.push_back({coach.coach_id, coach.recruiting, coach_pitches(coach.recruiting) + first_bonus});
    }
    return coaches;
}

}  // namespace bt::recruiting
