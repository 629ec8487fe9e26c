#pragma once
// What a game is played from: the players as the engine sees them and one team's side for one game.
// Ratings are 64-bit floats on the 20-80 scale (fractions allowed), in the order of the rating sets.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/enums.hpp"
#include "engine/ratings/ratings.hpp"
#include "engine/sim/readiness.hpp"

namespace bt::sim {

inline constexpr std::size_t kHittingCount = kHittingRatings.size();    // contact .. arm
inline constexpr std::size_t kPitchingCount = kPitchingRatings.size();  // stamina .. iq
inline constexpr std::size_t kLineupSize = 9;
inline constexpr std::size_t kRotationSize = 4;  // starters in a rotation

// The order in which the lineup spots are filled and walked (the staff's lineup, the lineup check, the
// depth chart, resting starters, the fatigue calibration): C, SS, CF, 2B, 3B, RF, LF, 1B, DH.
inline constexpr std::array<Position, kLineupSize> kFillOrder{Position::C,          Position::SS,        Position::CF,
                                                              Position::SecondBase, Position::ThirdBase, Position::RF,
                                                              Position::LF,         Position::FirstBase, Position::DH};

// Indexes into Hitter::ratings.
namespace hitting {
inline constexpr std::size_t kContact = 0;
inline constexpr std::size_t kPower = 1;
inline constexpr std::size_t kEye = 2;
inline constexpr std::size_t kSpeed = 3;
inline constexpr std::size_t kCatcherGlove = 4;
inline constexpr std::size_t kInfieldGlove = 5;
inline constexpr std::size_t kOutfieldGlove = 6;
inline constexpr std::size_t kArm = 7;
}  // namespace hitting

// The glove rating a fielding position uses: c_glove at C, if_glove in the infield, of_glove in the
// outfield; none at DH or a pitcher role.
constexpr std::optional<std::size_t> glove_index(Position position) {
    if (position == Position::C) return hitting::kCatcherGlove;
    if (is_infield(position)) return hitting::kInfieldGlove;
    if (is_outfield(position)) return hitting::kOutfieldGlove;
    return std::nullopt;
}

// Indexes into Pitcher::ratings.
namespace pitching {
inline constexpr std::size_t kStamina = 0;
inline constexpr std::size_t kFastball = 1;
inline constexpr std::size_t kOffspeed = 2;
inline constexpr std::size_t kControl = 3;
inline constexpr std::size_t kIq = 4;
}  // namespace pitching

// A position player.
struct Hitter {
    std::array<double, kHittingCount> ratings{};
    std::int64_t id = 0;
    std::uint8_t condition = 100;  // 0-100 on the game's day; read by the resting rules, not by the game
    Position listed = Position::C;
    Hand bats = Hand::Right;

    friend bool operator==(const Hitter&, const Hitter&) = default;
};

struct Pitcher {
    std::int64_t id = 0;
    std::array<double, kPitchingCount> ratings{};
    Readiness readiness;
    Position listed = Position::SP;  // SP or RP
    Hand throws = Hand::Right;       // L or R

    friend bool operator==(const Pitcher&, const Pitcher&) = default;
};

// A hitter in the batting order and where he plays today (DH for the designated hitter).
struct LineupEntry {
    Hitter hitter;
    Position position = Position::C;

    friend bool operator==(const LineupEntry&, const LineupEntry&) = default;
};

// One team for one game.
struct Side {
    std::vector<LineupEntry> lineup;  // nine, in batting order
    Pitcher starter;
    std::vector<Pitcher> bullpen;  // in the staff's order of preference: closer first, setup man second
    std::vector<Hitter> bench;     // the position players not in the lineup

    friend bool operator==(const Side&, const Side&) = default;
};

}  // namespace bt::sim
