/*
 * Converts a season's grade into coach points and checks how those points are spent on three
 * ratings. A spend is all or nothing: new ratings come back only if each increment passes, and
 * neither the coach nor his unspent points are changed here.
 */
#include "engine/career/coach_points.hpp"

#include <algorithm>

#include "engine/core/rounding.hpp"

namespace bt {
namespace {

constexpr std::int64_t kMaxSeasonPoints = 15;

bool negative(const CoachRatings& increments) {
    return increments.recruiting < 0 || increments.scouting < 0 || increments.development < 0;
}

std::int64_t total(const CoachRatings& increments) {
    // Each term is widened before adding: three increments of 2147483647 sum to 6442450941, which
    // 32 bits could not hold.
    return std::int64_t{increments.recruiting} + std::int64_t{increments.scouting} +
           std::int64_t{increments.development};
}

// The rating plus its increment, or none past the top.
std::optional<std::int32_t> raised(std::int32_t rating, std::int32_t increment) {
    const std::int64_t value = std::int64_t{rating} + std::int64_t{increment};
    if (value > kMaxCoachRating) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

}  // namespace

std::int32_t points_for_grade(double grade) {
    // A grade of 5 gives 2.5 + 7.5 = 10 points, 15 reaches the cap of 15 and -15 gives 0. Clamping
    // comes before the narrowing cast, so the cast cannot lose anything.
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(round_saturating(grade / 2.0 + 7.5), 0, kMaxSeasonPoints));
}

std::optional<CoachRatings> apply_coach_points(const CoachRatings& ratings, std::int64_t points,
                                               const CoachRatings& increments) {
    if (negative(increments) || total(increments) > points) return std::nullopt;
    const auto recruiting = raised(ratings.recruiting, increments.recruiting);
    const auto scouting = raised(ratings.scouting, increments.scouting);
    const auto development = raised(ratings.development, increments.development);
    // One rating past the top refuses the whole spend: 97 plus 3 is 100, so the other two are not
    // raised either.
    if (!recruiting || !scouting || !development) return std::nullopt;
    return CoachRatings{*recruiting, *scouting, *development};
}

std::variant<PointSpend, std::string_view> check_point_spend(const CoachPoints& coach, const CoachRatings& increments) {
    // Repeats the test inside apply_coach_points so that an empty result below can only mean a
    // rating past the top, which selects the right message.
    if (negative(increments) || total(increments) > coach.points) return kNotThatManyPoints;
    const auto ratings =
        apply_coach_points({coach.recruiting, coach.scouting, coach.development}, coach.points, increments);
    if (!ratings) return kRatingsTopOut;
    return PointSpend{*ratings, total(increments)};
}

json::OrderedJson write_coach_points(const CoachPoints& coach) {
    json::OrderedJson out = json::OrderedJson::object();
    out["recruiting"] = coach.recruiting;
    out["scouting"] = coach.scouting;
    out["development"] = coach.development;
    out["points"] = coach.points;
    return out;
}

}  // namespace bt
