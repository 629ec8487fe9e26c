/*
 * Finds the easiest rank that still meets an expectation, names it by its place against the field,
 * and rounds it only when it lies outside.
 */
#include "engine/career/goal.hpp"

#include <algorithm>

#include "engine/career/rank_score.hpp"

namespace bt {
namespace {

constexpr std::uint64_t kOmahaRanks = 8;
constexpr std::uint64_t kSuperRanks = 16;
constexpr std::uint64_t kRpiStep = 5;

std::uint64_t target_rank(std::uint64_t programs, std::uint64_t field, double expectation) {
    if (programs < 2) return 1;
    // Searches from the worst rank, so the first hit is the easiest target.
    for (std::uint64_t t = programs; t >= 2; --t) {
        if (rank_score(t, programs, field) >= expectation) return t;
    }
    return 1;
}

GoalKind goal_kind(std::uint64_t t, std::uint64_t field) {
    // The smaller bound matters in small fields: with a field of 4, rank 6 is an Rpi goal, not
    // Omaha.
    if (t <= std::min(field, kOmahaRanks)) return GoalKind::Omaha;
    if ((field == 64 || field == 16) && t <= kSuperRanks) return GoalKind::Super;
    if (t <= field) return GoalKind::Tournament;
    return GoalKind::Rpi;
}

}  // namespace

Goal goal_for_expectation(std::uint64_t programs, std::uint64_t field, double expectation) {
    const std::uint64_t t = target_rank(programs, field, expectation);
    const GoalKind kind = goal_kind(t, field);
    if (kind != GoalKind::Rpi) return {kind, t};
    // t is at most the cap, so the room above it never wraps.
    const std::uint64_t cap = std::max<std::uint64_t>(programs, 1);
    // Rank 67 is 3 short of 70 and becomes 70, but with 68 programs it becomes 68. The outer
    // remainder keeps 70 at 70.
    const std::uint64_t short_of_step = (kRpiStep - t % kRpiStep) % kRpiStep;
    return {kind, short_of_step <= cap - t ? t + short_of_step : cap};
}

json::OrderedJson write_goal(const Goal& goal) {
    json::OrderedJson out = json::OrderedJson::object();
    out["kind"] = goal.kind;
    out["rpi"] = goal.rank;
    return out;
}

}  // namespace bt
