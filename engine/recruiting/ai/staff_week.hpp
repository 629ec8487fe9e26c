#pragma once
// The user's staff running his pitching week: it scouts the most promising recruits the program has not
// scouted with all the capacity left, then pitches whom the computer would target for the program, each
// pitch an automatic card game on the recruit's pitch stream of the week. It differs from a computer
// program's week in its carry-over (everything pitched this year), its rivals (the best other program),
// its coaches (their allowances less this week's pitches), the targets already pitched this week (left
// out), its gains (real games) and its scouting.

#include <cstddef>
#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/recruiting/ai/targeting.hpp"
#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

// One candidate per class recruit for the program: its rival is the highest interest any other program
// holds in him, 0 when the program is the only one.
std::vector<TargetCandidate> user_candidates(const RecruitingWorld& world, std::size_t program_index);

// The recruits the program pitched this year (every pitch-gain entry of the program), ascending id.
std::vector<std::int64_t> pitched_this_year(const RecruitingWorld& world, std::int64_t program_id);

struct ScoutingEntry {
    double value = 0.0;  // star weight * need * win chance
    bool targeted = false;
    std::size_t class_index = 0;

    friend bool operator==(const ScoutingEntry&, const ScoutingEntry&) = default;
};

ScoutingEntry scouting_entry(const TargetCandidate& candidate, std::size_t class_index, bool targeted, double g50,
                             std::uint32_t weeks_left);

// Targeted first, then value descending (total order of doubles), then national rank ascending; stable.
void scouting_order(std::vector<ScoutingEntry>& entries, std::span<const std::uint64_t> national_ranks);

// The targets not pitched this week, order kept.
std::vector<std::int64_t> drop_pitched_targets(std::span<const std::int64_t> targets,
                                               const std::unordered_set<std::int64_t>& pitched_this_week);

// 4 - week: 3 in week 1, 0 in week 4 (and after).
std::uint32_t weeks_left(std::uint32_t week);

struct StaffWeekInput {
    std::size_t program_index = 0;             // the user's program in the world
    std::uint32_t week = 1;                    // 1-4
    double g50 = 0.0;                          // expected gain at rating 50
    std::unordered_set<std::int64_t> scouted;  // every recruit the program holds a report on
    std::uint64_t scouting_left = 0;           // reports the staff may still file this week
    std::unordered_set<std::int64_t> pitched_this_week;
    std::vector<PitchCoach> staff;  // every coach, as the save lists them, with his pitches left this week
};

struct StaffWeekPlan {
    std::vector<std::size_t> scout;     // class indexes, in scouting order, at most the scouting left
    std::vector<PlannedPitch> pitches;  // in the order to play them
};

StaffWeekPlan plan_staff_week(const RecruitingWorld& world, const StaffWeekInput& input);

// The final gain of the automatic game a coach of `rating` plays on the recruit's pitch stream of the week;
// the same game a pitch played automatically by hand to him that week gives.
std::int32_t staff_pitch_gain(std::int64_t seed, std::int64_t year, std::uint32_t week, std::int64_t recruit_id,
                              std::uint8_t rating);

}  // namespace bt::recruiting
