#pragma once
// The two rating sets, their stored and shown scales, the overall rating of a player at a position,
// the suggested new listed position after a season, and the combined rating of a staff.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/enums.hpp"

namespace bt {

// Position players (C to DH) carry the hitting set, pitchers (SP, RP) the pitching set, always in this
// order; the names are also the players table's columns.
inline constexpr std::array<std::string_view, 8> kHittingRatings{"contact", "power",    "eye",      "speed",
                                                                 "c_glove", "if_glove", "of_glove", "arm"};
inline constexpr std::array<std::string_view, 5> kPitchingRatings{"stamina", "fastball", "offspeed", "control", "iq"};

// Ratings are stored in tenths (200 to 800) and shown, and rated, in whole points (20 to 80) with
// halves rounded up: 745 shows as 75, 744 as 74.
inline constexpr std::int32_t kMinRatingTenths = 200;
inline constexpr std::int32_t kMaxRatingTenths = 800;

constexpr std::int32_t whole_points(std::int32_t tenths) {
    const std::int64_t n = std::int64_t{tenths} + 5;                  // wide enough for any stored value
    return static_cast<std::int32_t>(n / 10 - (n % 10 < 0 ? 1 : 0));  // floor division
}

constexpr std::int32_t to_tenths(std::int32_t whole) { return whole * 10; }

// The integer weights of the position's rating set in the overall rating; each row sums to 100.
std::span<const std::int32_t> ovr_weights(Position position);

// The overall rating of a player at `position` from his whole-point ratings of that position's set:
// floor((sum of rating * weight + 50) / 100). A list of the other set is the fatal error
// "wrong rating set for {code}".
std::int32_t overall_rating(Position position, std::span<const std::int32_t> ratings);

struct PositionCount {
    Position position;
    std::uint32_t count;
};

// The lineup spot a hitter should be listed at after a season from the games he played at each
// position: the most played one (ties to the earlier position) when he played at least ten games, it
// holds at least half of them and it is not already his listed position; otherwise none. Games at SP
// and RP are left out, so the answer is never a pitcher's position.
std::optional<Position> suggest_position(Position listed, std::span<const PositionCount> games);

// A staff's combined rating: a quarter of the sum of its four best ratings (missing places count 0),
// clamped to 20..80 and truncated. No ratings give 20.
std::int32_t staff_rating(std::span<const std::int32_t> ratings);

}  // namespace bt
