#include "engine/sim/fatigue.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"

namespace bt::sim {
namespace {

constexpr int kFatigueWindow = 7;       // the day and the six days before it
constexpr double kDailyAllowance = 12;  // load a player shakes off per day of rest

// How much of an appearance's load a start at the position leaves.
int load_weight(std::optional<Position> position) {
    if (!position) return 6;
    switch (*position) {
    case Position::C: return 30;
    case Position::DH: return 6;
    default: return 12;
    }
}

// The penalty for playing on each of the last `streak` days.
int streak_penalty(int streak) { return streak < 2 ? 0 : 5 * (streak - 1); }

}  // namespace

Appearance draw_appearance_load(std::int32_t day, std::optional<Position> position, bool started, std::uint64_t seed,
                                std::int64_t game_id, std::int64_t player_id) {
    Rng rng = derive_stream(seed, tags::kFatigue, game_id, player_id);
    const auto load = static_cast<std::uint8_t>(50 + rng_gen_range(rng, 0U, 100U));
    return Appearance{day, load, position, started};
}

std::uint8_t hitter_condition(std::span<const Appearance> appearances, std::int32_t day) {
    std::array<double, kFatigueWindow> load{};
    std::array<bool, kFatigueWindow> played{};
    for (const Appearance& a : appearances) {
        const std::int64_t d = static_cast<std::int64_t>(day) - a.day;
        if (d < 0 || d >= kFatigueWindow) continue;
        const int full = load_weight(a.position);
        const int weight = a.started ? full : full / 3;
        load[d] += a.load * weight / 100.0;
        played[d] = true;
    }

    double fatigue = 0.0;
    for (int d = 0; d < kFatigueWindow; ++d) fatigue += std::max(0.0, load[d] - kDailyAllowance * d);

    int streak = 0;
    while (streak + 1 < kFatigueWindow && played[streak + 1]) ++streak;

    const double condition = 100.0 - (fatigue + streak_penalty(streak));
    return static_cast<std::uint8_t>(std::floor(std::clamp(condition, 0.0, 100.0)));
}

Hitter with_condition_penalty(Hitter hitter) {
    const double penalty = 0.12 * (100 - hitter.condition);
    for (double& rating : hitter.ratings) rating -= penalty;
    return hitter;
}

}  // namespace bt::sim
