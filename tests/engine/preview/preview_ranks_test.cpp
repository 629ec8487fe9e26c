/*
 * Checks the ranking rules behind the preview: values that differ by a hair share a rank, units
 * are ranked nationally and within the conference, and a program's place among its conference
 * rivals is read from the poll. A rank is one plus the number of entries ahead, so an empty field
 * gives 1. The JSON of units and poll rows is pinned as well.
 */
#include "engine/preview/preview_ranks.hpp"

#include <gtest/gtest.h>

#include "engine/json/write.hpp"

namespace bt {
namespace {

TEST(RankByMargin, ValuesWithinTheMarginShareTheBetterRank) {
    // The offsets 5e-10 and 2e-9 lie on either side of the margin, so rounding noise in computed
    // powers cannot split programs that are really level.
    const std::vector<double> values{60.0, 60.0 + 5e-10, 60.0 + 2e-9, 59.0, 70.0};
    EXPECT_EQ(rank_by_margin(60.0, values), 3U);  // 70 and 60 + 2e-9; 60 + 5e-10 is level
    EXPECT_EQ(rank_by_margin(70.0, values), 1U);
    EXPECT_EQ(rank_by_margin(10.0, std::vector<double>{}), 1U);
}

TEST(PreviewUnits, NationalAndConferenceRanks) {
    // For program 1's lineup of 60, programs 2 and 3 are ahead with 70 and 65, so it is third.
    // Program 2 is in the SEC, which leaves one rival ahead in the MVC and a conference rank of 2.
    const ProgramStrengths strengths{
        {1, {60, 50, 40, 30}}, {2, {70, 50, 45, 20}}, {3, {65, 55, 35, 30}}, {4, {50, 50, 50, 50}}};
    const std::map<std::int64_t, std::string> conference{{1, "MVC"}, {2, "SEC"}, {3, "MVC"}, {4, "MVC"}};
    const auto units = preview_units(strengths, conference, 1, std::array<double, 4>{58.5, 50, 41, 29.9});
    EXPECT_EQ(units[0], (PreviewUnit{"Lineup", 60, 3, 2, 58.5}));
    EXPECT_EQ(units[1], (PreviewUnit{"Defense", 50, 2, 2, 50.0}));  // three level at 50 share second
    EXPECT_EQ(units[2], (PreviewUnit{"Rotation", 40, 3, 2, 41.0}));
    // Level with program 3 at 30 and behind program 4's 50, hence second in both lists.
    EXPECT_EQ(units[3], (PreviewUnit{"Bullpen", 30, 2, 2, 29.9}));
    EXPECT_EQ(preview_units(strengths, conference, 2, std::nullopt)[0],
              (PreviewUnit{"Lineup", 70, 1, 1, std::nullopt}));
    EXPECT_EQ(json::write_text(write_preview_unit(units[3])),
              "{\"label\":\"Bullpen\",\"value\":30.0,\"national\":2,\"conference\":2,\"last\":29.9}");
}

TEST(ConferencePollRank, RankedProgramsOfTheConferenceAhead) {
    std::vector<PollRow> poll(5);
    const std::vector<std::pair<std::uint32_t, const char*>> rows{
        {1, "SEC"}, {2, "MVC"}, {3, "MVC"}, {4, "SEC"}, {5, "MVC"}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        poll[i].rank = rows[i].first;
        poll[i].conference = rows[i].second;
    }
    // Of the programs ranked above 3, the one at rank 2 is in the MVC, so the answer is one plus
    // one. The SEC leader does not count.
    EXPECT_EQ(conference_poll_rank(poll, "MVC", 3), 2U);
    EXPECT_EQ(conference_poll_rank(poll, "MVC", 2), 1U);
    EXPECT_EQ(conference_poll_rank(poll, "MVC", std::nullopt), 4U);  // behind every ranked program of it
    EXPECT_EQ(conference_poll_rank({}, "MVC", std::nullopt), 1U);
}

TEST(PollRows, TenthsAndJson) {
    // EXPECT_EQ compares doubles exactly. Dividing 537 by 10 rounds to the same double as the
    // literal 53.7, whereas multiplying by 0.1 can be off in the last bit.
    EXPECT_EQ(tenths_to_points(537), 53.7);
    EXPECT_EQ(tenths_to_points(600), 60.0);
    PollRow row{3, 12, "Wren State", "MVC", 71, tenths_to_points(537), {60.0, 50.5, 48.2, 41.0}, std::nullopt};
    PollRow with_last = row;
    // Covers both levels of absence: the first row has no last season at all, the second has one
    // without an RPI rank. Both are written as null.
    with_last.last = LastSeason{40, 18, std::nullopt, Finish::Super};
    const std::vector<PollRow> rows{row, with_last};
    EXPECT_EQ(json::write_text(write_poll_rows(rows)),
              "[{\"rank\":3,\"program_id\":12,\"school\":\"Wren State\",\"conference\":\"MVC\",\"prestige\":71,"
              "\"power\":53.7,\"units\":[60.0,50.5,48.2,41.0],\"last\":null},"
              "{\"rank\":3,\"program_id\":12,\"school\":\"Wren State\",\"conference\":\"MVC\",\"prestige\":71,"
              "\"power\":53.7,\"units\":[60.0,50.5,48.2,41.0],"
              "\"last\":{\"w\":40,\"l\":18,\"rpi_rank\":null,\"finish\":\"super\"}}]");
}

}  // namespace
}  // namespace bt
