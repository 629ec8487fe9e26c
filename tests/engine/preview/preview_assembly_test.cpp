/*
 * Runs assemble_season_preview from a complete set of sources to the finished preview and its
 * JSON. The result is a variant: a SeasonPreview, or a MissingFact naming the first text that
 * could not be found. Tests start from sources(), a league of three programs small enough to rank
 * by hand, and change a copy. std::get throws on the wrong alternative, so an unexpected outcome
 * fails the test at once.
 */
#include "engine/preview/preview_assembly.hpp"

#include <variant>

#include <gtest/gtest.h>

namespace bt {
namespace {

// Sets the three fields that the ranks and lookups here depend on; the rest of the row keeps its
// defaults.
PollRow poll_row(std::uint32_t rank, std::int64_t program_id, const char* conference) {
    PollRow row;
    row.rank = rank;
    row.program_id = program_id;
    row.conference = conference;
    return row;
}

SeasonProjection projected(double conf_wins) {
    SeasonProjection p;
    p.conf_wins = conf_wins;
    // Wins and losses add up to ten conference games, so projected(6) means a conference
    // percentage of .600.
    p.conf_losses = 10 - conf_wins;
    p.win_counts = {0.5, 0.5};
    return p;
}

// Program 1 (the user's, MVC) with 2 (MVC) and 3 (SEC); a first-year save with no last season.
PreviewSources sources() {
    PreviewSources s;
    s.year = 2030;
    s.program_id = 1;
    // Units are in the order lineup, defense, rotation, bullpen. Program 2 has 55 throughout,
    // which fixes its power at 55 whatever the weights of the units.
    s.strengths = {{1, {60, 50, 50, 50}}, {2, {55, 55, 55, 55}}, {3, {70, 60, 60, 60}}};
    s.conference_of = {{1, "MVC"}, {2, "MVC"}, {3, "SEC"}};
    s.school_of = {{1, "One"}, {2, "Two"}, {3, "Three"}};
    // The user's program is third in the poll but second within the MVC, because the leader is
    // from the SEC. The two ranks can then not be mixed up unnoticed.
    s.poll = {poll_row(1, 3, "SEC"), poll_row(2, 2, "MVC"), poll_row(3, 1, "MVC")};
    s.pairings = {{1, 2}, {3, 1}};
    s.projections = {{1, projected(6)}, {2, projected(4)}, {3, projected(5)}};
    s.schedule = {PreviewGame{4, "regular", true, true, 2, "Two", {}, {}},
                  PreviewGame{11, "regular", false, false, 3, "Three", {}, {}}};
    // A sophomore counts as returning, which gives the expected returning of 1.
    s.roster = {{10, "Al Ames", Position::SS, "SO"}};
    return s;
}

TEST(AssembleSeasonPreview, RanksTablesAndOutlookFromTheSources) {
    const auto built = assemble_season_preview(sources());
    const SeasonPreview& p = std::get<SeasonPreview>(built);
    EXPECT_EQ(p.school, "One");
    EXPECT_EQ(p.conference, "MVC");
    EXPECT_EQ(p.poll_rank, 3U);
    EXPECT_EQ(p.conf_poll_rank, 2U);
    EXPECT_EQ(p.power_rank, 3U);  // 54.6 behind 55 and 3's
    // The lineup's 60 is behind program 3's 70 nationally but ahead of program 2's 55 in the
    // conference.
    EXPECT_EQ(p.units[0].national, 2U);
    EXPECT_EQ(p.units[0].conference, 1U);
    EXPECT_EQ(p.units[0].last, std::nullopt);
    EXPECT_EQ(p.last_poll_rank, std::nullopt);
    EXPECT_EQ(p.projection, projected(6));
    EXPECT_EQ(p.conf_size, 2U);
    // Program 1 leads the table with 6 of 10 conference wins against 4 of 10 for program 2.
    EXPECT_EQ(p.conference_table[0].program_id, 1);
    EXPECT_EQ(p.schedule.size(), 2U);
    EXPECT_EQ(p.home_games, 1U);
    // Both opponents are in the top 25, at ranks 2 and 1.
    EXPECT_EQ(p.ranked_series, 2U);
    EXPECT_EQ(p.returning, 1U);
    // With no lines from last season there is no WAR to take a share of, so the value is absent
    // and not zero.
    EXPECT_EQ(p.war_returning, std::nullopt);
    EXPECT_TRUE(p.last.is_null());
    EXPECT_EQ(p.outlook.front(), "No. 3 in the preseason poll, picked 2nd in the MVC.");

    const json::OrderedJson out = write_season_preview(p);
    std::vector<std::string> keys;
    for (const auto& [key, value] : out.items()) keys.push_back(key);
    // The ordered JSON keeps insertion order, so this one comparison catches a key that is
    // missing, added or moved.
    EXPECT_EQ(keys,
              (std::vector<std::string>{
                  "year",           "school",     "conference", "poll_rank",     "conf_poll_rank",   "conf_size",
                  "power",          "power_rank", "units",      "projection",    "conference_table", "last",
                  "last_poll_rank", "schedule",   "sos_rank",   "home_games",    "away_games",       "ranked_series",
                  "returning",      "newcomers",  "departures", "war_returning", "lineup",           "staff",
                  "breakouts",      "outlook"}));
    EXPECT_TRUE(out["last"].is_null());
}

TEST(AssembleSeasonPreview, BeforeThePollAndWithLastYear) {
    PreviewSources s = sources();
    // With no poll, nobody in the conference is ranked ahead, so the conference pick falls to 1
    // while the national rank is absent.
    s.poll.clear();
    s.last_poll_row = poll_row(7, 1, "MVC");
    // Same unit order as the strengths, so index 2, the rotation, must show 51.
    s.last_poll_row->units = {58, 49, 51, 47};
    s.last_season = json::OrderedJson{{"program_id", 1}, {"year", 2029}};
    const SeasonPreview p = std::get<SeasonPreview>(assemble_season_preview(s));
    EXPECT_EQ(p.poll_rank, std::nullopt);
    EXPECT_EQ(p.conf_poll_rank, 1U);
    EXPECT_EQ(p.last_poll_rank, 7U);
    EXPECT_EQ(p.units[2].last, 51.0);
    EXPECT_EQ(p.last["year"], 2029);
    EXPECT_EQ(p.outlook.front(), "Unranked in the preseason poll, picked 1st in the MVC.");
}

TEST(AssembleSeasonPreview, MissingSchoolOrConference) {
    PreviewSources s = sources();
    // The sources are rebuilt before the next removal, so that one fact at a time is missing and
    // the message can be pinned exactly.
    s.school_of.erase(1);
    EXPECT_EQ(std::get<MissingFact>(assemble_season_preview(s)), MissingFact{"program 1 has no school"});
    s = sources();
    s.conference_of.erase(1);
    EXPECT_EQ(std::get<MissingFact>(assemble_season_preview(s)), MissingFact{"program 1 has no conference"});
    s = sources();
    // The conference table holds MVC programs alone, yet a missing SEC name still stops the whole
    // preview.
    s.school_of.erase(3);  // another conference's program
    EXPECT_EQ(std::get<MissingFact>(assemble_season_preview(s)), MissingFact{"program 3 has no school"});
}

}  // namespace
}  // namespace bt
