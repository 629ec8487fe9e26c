#include <gtest/gtest.h>

#include <fmt/format.h>

#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {

// The test save in 2030: EC holds North State (1, prestige 60) and Central College (3, 50), WC holds
// South Tech (2, 40), NC nobody.
struct ConferenceSummary : test::SaveFixture {
    void season(std::int64_t program, std::optional<std::int64_t> conference, std::int64_t prestige_before,
                std::string_view finish) {
        db.execute(
            "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
            "prestige_after, conference_id) VALUES (?1, 2030, 30, 20, 15, 9, 2, ?2, ?3, ?3, ?4)",
            program, finish, prestige_before, conference);
    }

    // The closed season: North State reached the finals, Central College (whose row names no
    // conference) a regional, South Tech went no further than its conference.
    void close_season() {
        season(1, 1, 55, "finals");
        season(3, std::nullopt, 45, "regional");
        season(2, 2, 40, "conference");
    }

    // Each row as "abbrev members_before/members prestige_before/prestige rank_before/rank".
    std::vector<std::string> summary() {
        std::vector<std::string> lines;
        for (const auto& r : test::result_of(ctx, "conference_summary")) {
            lines.push_back(fmt::format("{} {}/{} {}/{} {}/{}", r["conference"].get<std::string>(),
                                        r["members_before"].dump(), r["members"].dump(), r["prestige_before"].dump(),
                                        r["prestige"].dump(), r["rank_before"].dump(), r["rank"].dump()));
        }
        return lines;
    }
};

TEST_F(ConferenceSummary, RowsShowTheSeasonThenAndNow) {
    EXPECT_EQ(summary(), (std::vector<std::string>{"EC 0/2 null/55.0 null/1", "WC 0/1 null/40.0 null/2"}));
    close_season();
    const OrderedJson rows = test::result_of(ctx, "conference_summary");
    EXPECT_EQ(rows[0].dump(),
              R"({"conference_id":1,"conference":"EC","name":"East Conference","members_before":2,"members":2,)"
              R"("prestige_before":50.0,"prestige":55.0,"payout_before":1100000,"payout":1200000,"rank_before":1,)"
              R"("rank":1,"bids":2,"omaha":1,"best_finish":"finals"})");
    EXPECT_EQ(rows[1]["bids"], 0);
    EXPECT_EQ(rows[1]["best_finish"], "conference");

    // Realigned after the season: South Tech leaves WC for the empty NC.
    db.execute("UPDATE programs SET conference_id = 3 WHERE id = 2");
    EXPECT_EQ(summary(),
              (std::vector<std::string>{"EC 2/2 50.0/55.0 1/1", "NC 0/1 null/40.0 null/2", "WC 1/0 40.0/null 2/null"}));
    const OrderedJson emptied = test::result_of(ctx, "conference_summary")[2];
    EXPECT_TRUE(emptied["payout"].is_null());
    EXPECT_EQ(emptied["payout_before"], 900000);
}

TEST_F(ConferenceSummary, EqualAveragesRankByAbbreviationBytes) {
    db.execute("UPDATE programs SET prestige = 55 WHERE id = 2");  // both average 55
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"AA", {"AA 0/1 null/55.0 null/1", "EC 0/2 null/55.0 null/2"}},
        {"ac", {"EC 0/2 null/55.0 null/1", "ac 0/1 null/55.0 null/2"}},
    };
    for (const auto& [abbrev, expected] : cases) {
        db.execute("UPDATE conferences SET abbrev = ?1 WHERE id = 2", abbrev);
        EXPECT_EQ(summary(), expected) << abbrev;
    }
    // Equal abbreviations: the names decide ("East Conference" before "West Conference").
    db.execute("UPDATE conferences SET abbrev = 'EC' WHERE id = 2");
    const OrderedJson rows = test::result_of(ctx, "conference_summary");
    EXPECT_EQ(rows[0]["name"], "East Conference");
    EXPECT_EQ(rows[1]["name"], "West Conference");
}

TEST_F(ConferenceSummary, TheRevenueReviewShowsOneProgramsConference) {
    const auto review = [&](std::int64_t program) {
        return test::result_of(ctx, "conference_revenue_review", {{"programId", program}});
    };
    EXPECT_TRUE(review(1).is_null());  // no season closed yet
    close_season();
    EXPECT_TRUE(review(99).is_null());
    db.execute("UPDATE programs SET prestige = 65 WHERE id = 3");
    EXPECT_EQ(review(3).dump(),
              R"({"conference_id":1,"conference":"EC","name":"East Conference","members":2,"average_prestige":62.5,)"
              R"("starting_average_prestige":50.0,"projected_payout":1350000,"previous_payout":null})");
    db.execute(
        "INSERT INTO budgets (program_id, year, conference, tickets, postseason, boosters, donors, camps, university, "
        "salaries, scholarships, upkeep, travel) VALUES (3, 2029, 1234567, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    EXPECT_EQ(review(3)["previous_payout"], 1234567);
    EXPECT_TRUE(review(1)["previous_payout"].is_null());

    // Moved into a conference with a member that has no season row for the year.
    db.execute(
        "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
        "roster_limit) VALUES (4, 2, 'New School', 'Nicks', 'Town', 'ST', 0.0, 0.0, 60, 34)");
    db.execute("UPDATE programs SET conference_id = 2 WHERE id = 1");
    const OrderedJson moved = review(1);
    EXPECT_EQ(moved["conference"], "WC");
    EXPECT_EQ(moved["members"], 3);
    EXPECT_DOUBLE_EQ(moved["average_prestige"].get<double>(), (60.0 + 40.0 + 60.0) / 3.0);
    EXPECT_TRUE(moved["starting_average_prestige"].is_null());
}

}  // namespace
}  // namespace bt
