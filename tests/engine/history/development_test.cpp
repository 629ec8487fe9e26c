/*
 * Checks how stored development rows become a rating history, an expected growth and a list of
 * changed ratings. development_entry then combines the last two with the player's name and class
 * for one report row.
 */
#include "engine/history/development.hpp"

#include <gtest/gtest.h>

namespace bt::history {
namespace {

TEST(OvrHistory, TheFirstSeasonThenEachFollowingOne) {
    EXPECT_TRUE(ovr_history({}).empty());
    // Rows arrive newest first. Two rows give three points: the oldest row's starting value, then
    // each row's final value one year later. The 47 that starts the second row is not used.
    const std::vector<DevelopmentRow> rows{{2, 47, 50, "", ""}, {1, 40, 46, "", ""}};
    EXPECT_EQ(ovr_history(rows), (std::vector<HistoryPoint>{{1, 40}, {2, 46}, {3, 50}}));
}

TEST(ExpectedGrowth, HalfAPointPerGradeAboveTheBottom) {
    // Grades count up from D- as 1 to A+ as 12, at 0.5 each, so C is 5 x 0.5. Unknown or
    // lower-case text gives 0.
    const struct {
        const char* potential;
        double expected;
    } cases[] = {{"A+", 6.0}, {"A", 5.5}, {"C", 2.5}, {"D-", 0.5}, {"a", 0.0}, {"", 0.0}, {"E", 0.0}};
    for (const auto& c : cases) EXPECT_EQ(expected_growth(c.potential), c.expected) << c.potential;
}

TEST(RatingChanges, TheSetsRatingsHeldByBothObjects) {
    // The order is that of the position's rating set, not of the JSON. Contact is outside the
    // pitcher's set, and control has no earlier value.
    EXPECT_EQ(rating_changes(Position::SP, R"({"iq": 50, "stamina": 60, "contact": 40, "fastball": 55})",
                             R"({"fastball": 57, "contact": 41, "iq": 52, "stamina": 61, "control": 45})"),
              (std::vector<RatingChange>{{"stamina", 60, 61}, {"fastball", 55, 57}, {"iq", 50, 52}}));
    EXPECT_EQ(rating_changes(Position::DH, R"({"contact": 40, "arm": 30})", R"({"arm": 33, "contact": 44})"),
              (std::vector<RatingChange>{{"contact", 40, 44}, {"arm", 30, 33}}));
    EXPECT_TRUE(rating_changes(Position::C, "{}", R"({"contact": 44})").empty());
    // Unreadable JSON yields no changes instead of an exception.
    EXPECT_TRUE(rating_changes(Position::C, R"({"contact": 40})", "broken").empty());
}

TEST(DevelopmentEntry, NamesClassExpectationAndChanges) {
    const DevelopmentReportRow row{7,   "Ezra", "Vance", Position::RP,          2028,
                                   "A", 50,     54,      R"({"fastball": 50})", R"({"fastball": 53})"};
    EXPECT_EQ(development_entry(row, 2030),
              (DevelopmentEntry{7, "Ezra Vance", Position::RP, "SO", "A", 50, 54, 5.5, {{"fastball", 50, 53}}}));
}

}  // namespace
}  // namespace bt::history
