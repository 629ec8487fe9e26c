/*
 * Scores a roster in four units and blends them into one power figure. staff_strength and
 * card_strength differ in where the batting order, rotation and first relievers come from; both
 * fill up the bullpen through complete_bullpen and pass index lists to team_strength, which does
 * the scoring. A unit with players in it is a weighted mean of their ratings, so it stays on the
 * rating scale, and team_power then averages the units. No state is kept between calls.
 */
#include "engine/preview/unit_strengths.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/fatal.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

using sim::hitting::kArm;
using sim::hitting::kCatcherGlove;
using sim::hitting::kContact;
using sim::hitting::kEye;
using sim::hitting::kPower;
using sim::hitting::kSpeed;

constexpr double kEmptyDefense = 50.0;
constexpr double kEmptyBullpen = 30.0;
constexpr std::array<double, 5> kBullpenWeights{0.28, 0.24, 0.20, 0.16, 0.12};

// The catcher carries a fixed tenth of the defense; the other fielders share the rest.
constexpr double kCatcherWeight = 0.10;
constexpr double kFieldersWeight = 0.90;

// Share of the defense of each lineup position (Position order C to DH); the DH fields nothing.
constexpr std::array<double, 9> kFieldShare{0.0, 0.09, 0.15, 0.16, 0.12, 0.15, 0.18, 0.15, 0.0};

template <typename T>
const T& at(std::span<const T> list, std::size_t index) {
    if (index >= list.size()) fatal("index out of range");
    return list[index];
}

// A full set of fielders adds up to 0.10 + 0.90 x 1.00 = 1; shortstop, for example, gets 0.90 x
// 0.16 = 0.144. The catcher's entry in kFieldShare is 0.0, so he must be handled before the table
// is read.
double position_weight(Position position) {
    if (position == Position::C) return kCatcherWeight;
    return kFieldersWeight * kFieldShare[enum_index(position)];
}

// The glove part of the position's overall-rating weights over c_glove, if_glove, of_glove and arm.
double glove_value(const sim::Hitter& hitter, Position position) {
    const std::span<const std::int32_t> w = ovr_weights(position);
    double value = 0.0;
    double total = 0.0;
    for (std::size_t i = kCatcherGlove; i <= kArm; ++i) {
        value += hitter.ratings[i] * w[i];
        total += w[i];
    }
    // Dividing by the glove weights alone returns to the rating scale: shortstop has 30 for
    // if_glove and 15 for arm, so ratings of 60 and 45 give (1800 + 675) / 45 = 55. The DH row has
    // no such weight and would give 0 / 0, so callers must test fields first.
    return value / total;
}

double batting_strength(const sim::Hitter& h) {
    const auto& r = h.ratings;
    return 0.35 * r[kContact] + 0.35 * r[kPower] + 0.20 * r[kEye] + 0.10 * r[kSpeed];
}

// The role's overall-rating weights over the five pitching ratings, unrounded.
double pitcher_value(const sim::Pitcher& p, Position role) {
    const std::span<const std::int32_t> w = ovr_weights(role);
    double sum = 0.0;
    for (std::size_t i = 0; i < sim::kPitchingCount; ++i) sum += w[i] * p.ratings[i];
    return sum / 100.0;
}

bool fields(Position position) { return position != Position::DH && !is_pitcher(position); }

bool contains(std::span<const std::size_t> list, std::size_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The RP order after the pitchers already placed, appended to them.
std::vector<std::size_t> complete_bullpen(std::span<const sim::Pitcher> pitchers, std::span<const std::size_t> rotation,
                                          std::vector<std::size_t> bullpen) {
    // With an RP order of 3, 1, 4, 0, 2, a rotation of 1 and 4, and 2 already placed, the result
    // is 2, 3, 0.
    for (const std::size_t p : sim::sort_player_indices(pitchers, Position::RP)) {
        if (!contains(rotation, p) && !contains(bullpen, p)) bullpen.push_back(p);
    }
    return bullpen;
}

}  // namespace

UnitStrengths team_strength(std::span<const sim::Hitter> hitters, std::span<const sim::Assignment> order,
                            std::span<const sim::Pitcher> pitchers, std::span<const std::size_t> rotation,
                            std::span<const std::size_t> bullpen) {
    UnitStrengths units;

    double batting = 0.0;
    double field_value = 0.0;
    double field_weight = 0.0;
    for (const sim::Assignment& entry : order) {
        const sim::Hitter& hitter = at(hitters, entry.hitter);
        batting += batting_strength(hitter);
        // The bat of a DH is counted by now; only the glove part is skipped.
        if (!fields(entry.position)) continue;
        const double weight = position_weight(entry.position);
        field_value += weight * glove_value(hitter, entry.position);
        field_weight += weight;
    }
    units.lineup = batting / static_cast<double>(order.empty() ? 1 : order.size());
    // Dividing by the weight present keeps an incomplete field on the scale instead of marking it
    // down for open positions.
    units.defense = field_weight > 0.0 ? field_value / field_weight : kEmptyDefense;

    double starters = 0.0;
    for (const std::size_t p : rotation) starters += pitcher_value(at(pitchers, p), Position::SP);
    units.rotation = starters / static_cast<double>(rotation.empty() ? 1 : rotation.size());

    if (bullpen.empty()) {
        units.bullpen = kEmptyBullpen;
    } else {
        double relief = 0.0;
        double weights = 0.0;
        for (std::size_t k = 0; k < bullpen.size() && k < kBullpenWeights.size(); ++k) {
            relief += pitcher_value(at(pitchers, bullpen[k]), Position::RP) * kBullpenWeights[k];
            weights += kBullpenWeights[k];
        }
        // A short bullpen is rescaled too: two relievers worth 60 and 50 give (16.8 + 12.0) /
        // 0.52, about 55.4.
        units.bullpen = relief / weights;
    }
    return units;
}

UnitStrengths staff_strength(std::span<const sim::Hitter> hitters, std::span<const sim::Pitcher> pitchers) {
    if (hitters.size() < sim::kLineupSize || pitchers.empty()) {
        return kShortRoster;
    }
    const std::vector<sim::Assignment> order = sim::auto_lineup(hitters);
    std::vector<std::size_t> rotation = sim::sort_player_indices(pitchers, Position::SP);
    // The min matters: resizing a shorter list upwards would add zeros, which would count pitcher
    // 0 again as a starter.
    rotation.resize(std::min(rotation.size(), sim::kRotationSize));
    const std::vector<std::size_t> bullpen = complete_bullpen(pitchers, rotation, {});
    return team_strength(hitters, order, pitchers, rotation, bullpen);
}

UnitStrengths card_strength(std::span<const sim::Hitter> hitters, std::span<const sim::Pitcher> pitchers,
                            std::span<const sim::Assignment> order, const sim::PitchingCard& card) {
    std::vector<std::size_t> placed;
    // Order sets the weight: the closer takes 0.28 and the setup man 0.24, or 0.28 when the card
    // names no closer.
    if (card.closer) placed.push_back(*card.closer);
    if (card.setup) placed.push_back(*card.setup);
    const std::vector<std::size_t> bullpen = complete_bullpen(pitchers, card.rotation, std::move(placed));
    return team_strength(hitters, order, pitchers, card.rotation, bullpen);
}

double team_power(const UnitStrengths& units) {
    // The four factors sum to 0.22, so a team at 50 in every unit has a power of 50.
    return (0.102 * units.lineup + 0.035 * units.defense + 0.052 * units.rotation + 0.031 * units.bullpen) / 0.22;
}

}  // namespace bt
