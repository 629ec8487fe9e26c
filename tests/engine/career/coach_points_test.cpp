/*
 * Checks the conversion of a season's grade into coaching points and the spending of points on the
 * three ratings. check_point_spend answers with the new ratings and the cost, or with the message
 * of the first rule broken, while apply_coach_points gives the new ratings or nothing. Both refuse
 * a negative increment, a total above the points held and a rating above 99.
 */
#include "engine/career/coach_points.hpp"

#include <gtest/gtest.h>

#include <limits>

#include "engine/json/write.hpp"

namespace bt {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();

// Halves round up: a grade of 0 gives 7.5 and so 8, and -14 gives 0.5 and so 1. A grade that is
// not a number yields 0.
TEST(PointsForGrade, HalfTheGradePlusSevenAndAHalfHeldTo0Through15) {
    const struct {
        double grade;
        std::int32_t points;
    } cases[] = {{-15.0, 0}, {-16.0, 0}, {-14.0, 1}, {-1.0, 7},  {0.0, 8},
                 {1.0, 8},   {14.0, 15}, {15.0, 15}, {60.0, 15}, {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& c : cases) EXPECT_EQ(points_for_grade(c.grade), c.points) << c.grade;
}

TEST(CheckPointSpend, RefusesInOrderAndNeverWraps) {
    using Result = std::variant<PointSpend, std::string_view>;
    const struct {
        CoachPoints coach;
        CoachRatings increments;
        // The number in PointSpend is the cost, not the rest: spending 2 of 5 points gives 2. A
        // stored rating above 99 is refused even when no increment is asked for.
        Result result;
    } cases[] = {
        {{50, 60, 70, 0}, {0, 0, 0}, PointSpend{{50, 60, 70}, 0}},
        {{50, 60, 70, 5}, {2, 2, 1}, PointSpend{{52, 62, 71}, 5}},
        {{50, 60, 70, 5}, {3, 2, 1}, kNotThatManyPoints},
        {{50, 60, 70, 5}, {-1, 0, 0}, kNotThatManyPoints},  // negative even with points to spare
        {{97, 60, 70, 5}, {2, 0, 0}, PointSpend{{99, 60, 70}, 2}},
        {{97, 60, 70, 5}, {3, 0, 0}, kRatingsTopOut},
        {{50, 60, 97, 5}, {0, 0, 3}, kRatingsTopOut},
        {{99, 60, 70, 1}, {2, 0, 0}, kNotThatManyPoints},  // the points check comes first
        // Sums at the 32-bit limit: two maxima and 2 wrap to 0 in 32 bits.
        {{50, 60, 70, kMax32}, {kMax32, kMax32, 2}, kNotThatManyPoints},
        {{50, 60, 70, kMax32}, {kMax32, 0, 0}, kRatingsTopOut},
        {{kMax32, 60, 70, 0}, {0, 0, 0}, kRatingsTopOut},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(check_point_spend(c.coach, c.increments), c.result)
            << c.increments.recruiting << " " << c.increments.scouting << " " << c.increments.development;
    }
}

TEST(ApplyCoachPoints, NewRatingsOnlyWhenEveryCheckHolds) {
    EXPECT_EQ(apply_coach_points({97, 98, 10}, 4, {2, 1, 1}), (CoachRatings{99, 99, 11}));
    EXPECT_EQ(apply_coach_points({97, 98, 10}, 3, {2, 1, 1}), std::nullopt);
    EXPECT_EQ(apply_coach_points({97, 98, 10}, 9, {3, 0, 0}), std::nullopt);
    // The increments add up to 0, well within 9 points, so the negative one alone causes the
    // refusal: a rating cannot be lowered to pay for another.
    EXPECT_EQ(apply_coach_points({10, 10, 10}, 9, {0, -1, 1}), std::nullopt);
}

TEST(CoachPointsJson, KeysInRecordOrder) {
    EXPECT_EQ(json::write_text(write_coach_points({61, 55, 70, 8})),
              R"({"recruiting":61,"scouting":55,"development":70,"points":8})");
}

}  // namespace
}  // namespace bt
