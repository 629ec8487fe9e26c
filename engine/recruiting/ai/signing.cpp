/*
 * Picks recruits for one program by repeated greedy choice. The led ids are filtered by a star
 * floor, and each position group's unmet need is worked out from depth and commitments. Each round
 * then takes the best score and lowers that group's need, so the remaining candidates must be
 * scored again. The world is only read.
 */
#include "engine/recruiting/ai/signing.hpp"

#include <algorithm>
#include <array>
#include <compare>

namespace bt::recruiting {
namespace {

constexpr std::uint32_t kLastPickyWave = 2;
constexpr std::int64_t kPrestigePerStar = 30;
constexpr double kNeedBonus = 0.1;
constexpr double kStarOnlyFactor = 0.5;
constexpr std::uint8_t kStarOnlyStars = 5;

struct Candidate {
    std::int64_t recruit_id = 0;
    std::size_t group = 0;
    std::uint8_t stars = 0;
};

}  // namespace

std::uint8_t minimum_signing_stars(std::int64_t prestige, std::uint32_t wave) {
    if (wave > kLastPickyWave) return 1;
    // The clamp keeps the result within 1 to 4: prestige 29 gives 1, 30 gives 2 and 99 gives 4, so
    // a fifth star is never demanded.
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(prestige, 0, 99) / kPrestigePerStar + 1);
}

std::vector<std::int64_t> choose_signings(const RecruitingWorld& world, std::int64_t program_id,
                                          std::span<const std::int64_t> led, const PositionCounts& committed,
                                          std::uint32_t open, std::uint32_t wave) {
    const std::optional<std::size_t> program_index = find_program(world, program_id);
    if (!program_index || open == 0) return {};
    const RecruitProgram& program = world.programs[*program_index];

    // Signed counts let an overfilled group fall below zero instead of wrapping.
    std::array<std::int64_t, kPositionGroupCount> need = kGroupTargets;
    for (std::size_t p = 0; p < kEnumCount<Position>; ++p) {
        const auto group = static_cast<std::size_t>(position_group(static_cast<Position>(p)));
        need[group] -= static_cast<std::int64_t>(program.depth[p].size() + committed[p]);
    }

    const std::uint8_t fewest_stars = minimum_signing_stars(program.prestige, wave);
    std::vector<Candidate> candidates;
    for (const std::int64_t id : led) {
        const std::optional<std::size_t> r = find_recruit(world, id);
        if (!r) continue;
        const Recruit& recruit = world.recruits[*r];
        if (recruit.stars < fewest_stars) continue;
        candidates.push_back({id, static_cast<std::size_t>(position_group(recruit.position)), recruit.stars});
    }

    std::vector<std::int64_t> chosen;
    while (chosen.size() < open && !candidates.empty()) {
        std::optional<std::size_t> best;
        double best_score = 0.0;
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            const Candidate& c = candidates[i];
            const std::int64_t group_need = need[c.group];
            // A need of 3 gives a factor of 1.3 and a need of 1 gives 1.1. At zero or below, only
            // five stars keep a factor above zero.
            const double factor = group_need >= 1             ? 1.0 + kNeedBonus * static_cast<double>(group_need)
                                  : c.stars >= kStarOnlyStars ? kStarOnlyFactor
                                                              : 0.0;
            const double score = factor * star_weight(kStarWeights, c.stars);
            // Written as a negation so that a NaN score is passed over too.
            if (!(score > 0.0)) continue;
            const auto order = best ? std::strong_order(score, best_score) : std::strong_ordering::greater;
            if (order > 0 || (order == 0 && c.recruit_id < candidates[*best].recruit_id)) {
                best = i;
                best_score = score;
            }
        }
        // Nobody left has a use, so fewer than the open number are returned.
        if (!best) break;
        chosen.push_back(candidates[*best].recruit_id);
        // The need is lowered before the erase, because the index no longer points at the chosen
        // candidate afterwards.
        --need[candidates[*best].group];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(*best));
    }
    return chosen;
}

}  // namespace bt::recruiting
