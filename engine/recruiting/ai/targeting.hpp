#pragma once
// How a program chooses whom to pitch in a recruiting week and which coach pitches whom: the win chance
// of a recruit from the program's interest margin over its strongest rival, the targets (those pitched
// last time stay while their chance holds, the rest by chance, need and stars), and the pitches handed to
// the coaches, best target to the best recruiter.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/recruiting/need.hpp"
#include "engine/recruiting/world.hpp"

namespace bt::recruiting {

struct TargetCandidate {
    std::int64_t recruit_id = 0;
    double need = 0.0;          // the program's need at his position group, nothing extra counted
    std::int32_t interest = 0;  // his interest in the program
    std::int32_t rival = 0;     // the highest interest another program holds in him
    std::uint8_t stars = 0;

    friend bool operator==(const TargetCandidate&, const TargetCandidate&) = default;
};

struct TargetingParams {
    double targets_per_open_spot = 0.0;
    double lowest_win_chance = 0.0;
    std::array<double, 5> star_weights{};
    double unused = 0.0;  // a constant of the table that no step reads
};

inline constexpr TargetingParams kTargetingParams{2.0, 0.25, kStarWeights, 0.6};

// 1 / (1 + exp(-1.7 * (interest - rival) / max(1, g50 * weeks left))). The margin is taken in 64 bits,
// so a rival at the lowest 32-bit value (no other program) gives a chance of 1, not an overflow.
double win_chance(std::int32_t interest, std::int32_t rival, double g50, std::uint32_t weeks_left);

// The carried targets (ids in `carry_over` with a win chance of at least the lowest, in candidate order),
// then, while fewer than ceil(open spots * targets per spot), the best of the others with that chance by
// p * p * need * star weight (recruit id on equal scores). Carried targets are never cut.
std::vector<std::int64_t> choose_recruiting_targets(std::span<const std::int64_t> carry_over,
                                                    std::span<const TargetCandidate> candidates,
                                                    std::uint64_t open_spots, double g50, std::uint32_t weeks_left,
                                                    const TargetingParams& params);

struct PitchCoach {
    std::int64_t coach_id = 0;
    std::uint8_t recruiting = 0;  // 0-100
    std::uint32_t pitches = 0;    // pitches he makes this week

    friend bool operator==(const PitchCoach&, const PitchCoach&) = default;
};

struct PlannedPitch {
    std::int64_t recruit_id = 0;
    std::int64_t coach_id = 0;

    friend bool operator==(const PlannedPitch&, const PlannedPitch&) = default;
};

// The targets by (1 - p) * need * star weight * p (recruit id on equal scores), handed out in that order:
// the best recruiter (rating, then coach id) takes targets until his pitches are used, then the next;
// coaches without pitches are skipped and targets past the last pitch get none.
std::vector<PlannedPitch> assign_recruiting_pitches(std::span<const std::int64_t> targets,
                                                    std::span<const TargetCandidate> candidates, double g50,
                                                    std::span<const PitchCoach> staff, std::uint32_t weeks_left,
                                                    const TargetingParams& params);

// Each recruit's highest and second-highest interest over all programs and who holds them; on a tie for
// the lead the program earlier in the list leads.
struct InterestLeaders {
    std::int32_t highest = std::numeric_limits<std::int32_t>::min();
    std::optional<std::size_t> leader;  // program index
    std::int32_t second = std::numeric_limits<std::int32_t>::min();
    std::optional<std::size_t> runner_up;

    friend bool operator==(const InterestLeaders&, const InterestLeaders&) = default;
};

std::vector<InterestLeaders> build_leader_table(const RecruitingWorld& world);

// The second value for the program that leads, the highest for every other program.
std::int32_t rival_interest(const InterestLeaders& leaders, std::size_t program_index);

// One candidate per class recruit, in class order, for the program at `program_index`, its rivals taken
// from the leader table.
std::vector<TargetCandidate> build_target_candidates(const RecruitingWorld& world, std::size_t program_index,
                                                     std::span<const InterestLeaders> leaders);

// A computer program's coaches for the week, in staff order: 2 + rating / 25 pitches each, and the
// program's bonus for the first coach of the list.
std::vector<PitchCoach> build_pitch_staff(std::span<const StaffCoach> staff, std::uint32_t bonus);

}  // namespace bt::recruiting
