/*
 * Builds a year's recruits and stars them from one random stream. The generator draws a position
 * and a talent level for each recruit, has his player generated from them, and only then goes over
 * the finished list to draw the scores that the stars are assigned from. Players, scores and stars
 * share one index throughout. The order of draws is part of the result, so adding, removing or
 * moving a draw changes what follows it in the stream.
 */
#include "engine/recruiting/class/class_generation.hpp"

#include <algorithm>
#include <cmath>
#include <compare>
#include <numeric>

#include "engine/core/rounding.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/world/hometown.hpp"
#include "engine/world/player_generation.hpp"

namespace bt::recruiting {
namespace {

constexpr double kRecruitsPerOpenSpot = 1.25;
constexpr double kMeanTalent = 44.0;
constexpr double kTalentSpread = 7.0;
constexpr double kScoreSpread = 3.0;
constexpr std::int32_t kPotentialPoints = 12;

// The share of the class above which each star level ends: 5 stars, 4, 3 and 2.
constexpr std::array<double, 4> kStarShares{0.03, 0.12, 0.35, 0.70};

constexpr std::uint32_t total_weight() {
    std::uint32_t total = 0;
    for (const std::uint32_t w : kClassPositionWeights) total += w;
    return total;
}

}  // namespace

std::uint64_t class_size(std::int64_t open_spots) {
    const std::int64_t n = round_saturating(kRecruitsPerOpenSpot * static_cast<double>(open_spots));
    return n < 0 ? 0 : static_cast<std::uint64_t>(n);
}

Position draw_class_position(Rng& rng) {
    // With a total of 34, a uniform draw of 0.1 gives x = 3.4: it is not below the first weight of
    // 3, so 0.4 is left, which falls below the second weight of 2 and picks the second position.
    double x = static_cast<double>(total_weight()) * rng_uniform(rng);
    for (std::size_t p = 0; p < kClassPositionWeights.size(); ++p) {
        const auto weight = static_cast<double>(kClassPositionWeights[p]);
        if (x < weight) return static_cast<Position>(p);
        x -= weight;
    }
    return Position::RP;
}

double class_score(const GeneratedPlayer& player, double z) {
    std::vector<std::int32_t> points;
    points.reserve(player.ratings.size());
    for (const std::int32_t tenths : player.ratings) points.push_back(whole_points(tenths));
    const std::int32_t ovr = overall_rating(player.position, points);
    const auto potential = static_cast<std::int32_t>(enum_index(player.potential));
    // An overall of 60 with potential index 2 and z = -1 scores -3 + 60 + 12 - 2 = 67.
    return kScoreSpread * z + static_cast<double>(ovr + kPotentialPoints - potential);
}

std::vector<std::uint8_t> assign_class_stars(std::span<const double> scores) {
    const std::size_t n = scores.size();
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // The total order of doubles ranks even a NaN consistently, where a plain comparison would
    // break the ordering the sort requires.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return std::strong_order(scores[a], scores[b]) > 0; });

    std::array<double, kStarShares.size()> bounds{};
    // For 20 recruits the bounds are 1, 2, 7 and 14: the first place gets 5 stars, the second 4,
    // the next five 3, the next seven 2 and the last six 1. In a very small class a bound can be
    // 0, and that level stays empty.
    for (std::size_t i = 0; i < kStarShares.size(); ++i)
        bounds[i] = std::round(kStarShares[i] * static_cast<double>(n));

    std::vector<std::uint8_t> stars(n);
    for (std::size_t place = 0; place < n; ++place) {
        const auto j = static_cast<double>(place);
        std::uint8_t s = 1;
        for (std::size_t i = 0; i < bounds.size(); ++i) {
            if (j < bounds[i]) {
                s = static_cast<std::uint8_t>(5 - i);
                break;
            }
        }
        // The place is mapped back to the recruit's own index, which keeps the stars aligned with
        // the scores.
        stars[order[place]] = s;
    }
    return stars;
}

RecruitingClass generate_recruiting_class(const WorldData& world, std::int64_t seed, std::int64_t year,
                                          std::uint64_t size) {
    Rng rng = derive_stream(static_cast<std::uint64_t>(seed), tags::kRecruitingClass, year);
    const HometownTable national = national_hometown_table(world);
    RecruitingClass recruiting_class;
    recruiting_class.players.reserve(size);
    for (std::uint64_t i = 0; i < size; ++i) {
        const Position position = draw_class_position(rng);
        const double talent = kMeanTalent + kTalentSpread * rng_normal(rng);
        recruiting_class.players.push_back(
            generate_player(world, position, static_cast<std::int32_t>(year), national, rng, talent));
    }
    std::vector<double> scores;
    scores.reserve(size);
    // Drawing this normal in the loop above would shift the stream and change every recruit after
    // the first.
    for (const GeneratedPlayer& player : recruiting_class.players)
        scores.push_back(class_score(player, rng_normal(rng)));
    recruiting_class.stars = assign_class_stars(scores);
    return recruiting_class;
}

}  // namespace bt::recruiting
