#pragma once
// Coach points: what a graded season pays the user's head coach, and placing unspent points into his
// three ratings, which top out at 99.

#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>

#include "engine/json/read.hpp"

namespace bt {

// The user's coach's ratings and his unspent points.
struct CoachPoints {
    std::int32_t recruiting = 0;
    std::int32_t scouting = 0;
    std::int32_t development = 0;
    std::int32_t points = 0;

    friend bool operator==(const CoachPoints&, const CoachPoints&) = default;
};

// Three values, one per coach rating: the ratings themselves, or the points to add to each.
struct CoachRatings {
    std::int32_t recruiting = 0;
    std::int32_t scouting = 0;
    std::int32_t development = 0;

    friend bool operator==(const CoachRatings&, const CoachRatings&) = default;
};

inline constexpr std::int32_t kMaxCoachRating = 99;
inline constexpr std::string_view kNotThatManyPoints = "not that many points";
inline constexpr std::string_view kRatingsTopOut = "ratings top out at 99";

// What a season of grade G pays: clamp(round(G / 2 + 7.5), 0, 15), halves away from zero.
std::int32_t points_for_grade(double grade);

// The new ratings, or none unless every increment is 0 or more, the increments add up to no more than
// the points, and every rating plus its increment stays at most 99. Sums are taken in 64 bits, so
// increments near the 32-bit limit are refused rather than wrapped.
std::optional<CoachRatings> apply_coach_points(const CoachRatings& ratings, std::int64_t points,
                                               const CoachRatings& increments);

// A spend that passed: the new ratings and the points it uses.
struct PointSpend {
    CoachRatings ratings;
    std::int64_t spent = 0;

    friend bool operator==(const PointSpend&, const PointSpend&) = default;
};

// The checks of a spend, in order: a negative increment or more than the unspent points gives
// kNotThatManyPoints; a rating that would pass 99 gives kRatingsTopOut.
std::variant<PointSpend, std::string_view> check_point_spend(const CoachPoints& coach, const CoachRatings& increments);

// {recruiting, scouting, development, points}.
json::OrderedJson write_coach_points(const CoachPoints& coach);

}  // namespace bt
