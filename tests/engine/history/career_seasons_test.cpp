/*
 * Checks how a season still being played is appended to a player's archived seasons.
 * add_running_season joins batting and pitching totals by program, sorts the new rows by program
 * id and puts them after the archived ones. It leaves the list alone when has_season_of would
 * already find that year.
 */
#include "engine/history/career_seasons.hpp"

#include <gtest/gtest.h>

namespace bt::history {
namespace {

CareerSeason archived(std::int64_t year, std::int64_t program) {
    return {year, program, "Old", "FR", {}, {}, 0.0, 0.0};
}

TEST(CareerSeasons, TheRunningSeasonFollowsTheArchivedOnesByProgram) {
    std::vector<CareerSeason> seasons{archived(2028, 3), archived(2029, 3)};
    const BattingLine hits{.g = 10, .pa = 40};
    const PitchingLine outs{.g = 4, .outs = 30};
    // The class comes from the two years: 2030 against 2027 is the third year, JR. Program 8 is in
    // both lists and takes its name from the batting one.
    add_running_season(seasons, 2030, 2027, {{8, "Rowan", hits}, {5, "Kell", hits}},
                       {{8, "ignored", outs}, {2, "Tarn", outs}});
    ASSERT_EQ(seasons.size(), 5U);
    const std::vector<std::int64_t> expected_programs{3, 3, 2, 5, 8};
    for (std::size_t i = 0; i < seasons.size(); ++i) EXPECT_EQ(seasons[i].program_id, expected_programs[i]);
    EXPECT_EQ(seasons[2], (CareerSeason{2030, 2, "Tarn", "JR", {}, outs, 0.0, 0.0}));  // pitched only
    EXPECT_EQ(seasons[3], (CareerSeason{2030, 5, "Kell", "JR", hits, {}, 0.0, 0.0}));
    EXPECT_EQ(seasons[4], (CareerSeason{2030, 8, "Rowan", "JR", hits, outs, 0.0, 0.0}));  // both merge
}

TEST(CareerSeasons, AnArchivedYearTakesNoRunningTotals) {
    std::vector<CareerSeason> seasons{archived(2030, 3)};
    EXPECT_TRUE(has_season_of(seasons, 2030));
    // Adding these totals too would count the year twice.
    add_running_season(seasons, 2030, 2027, {{8, "Rowan", {.g = 1}}}, {});
    EXPECT_EQ(seasons.size(), 1U);
}

}  // namespace
}  // namespace bt::history
