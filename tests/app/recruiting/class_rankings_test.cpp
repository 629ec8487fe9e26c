/*
 * Checks how signed recruits become a national table of recruiting classes. Rows are first built
 * per program from the recruits, their national ranks and the conference lookups, then sorted by
 * unrounded points and numbered. The first two tests drive those steps on data held in memory, and
 * the remaining ones run the class_rankings command on a save, where a player's status decides
 * whether he counts as signed. Rounded points are for display; the order rests on the unrounded
 * value.
 */
#include "app/recruiting/class_rankings.hpp"

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt {
namespace {

namespace rt = recruiting::testing;

// Programs 1 to 3 named so that school order differs from id order; recruits 10 to 14.
recruiting::RecruitingWorld ranking_world() {
    auto world = rt::world({rt::program(1), rt::program(2), rt::program(3)},
                           {rt::recruit(10, Position::C, 5), rt::recruit(11, Position::SP, 4),
                            rt::recruit(12, Position::SS, 2), rt::recruit(13, Position::CF, 1),
                            rt::recruit(14, Position::RP, 4)},
                           {});
    // School order is Ba, Bay, Zenith, the exact reverse of the ids. Ba is also a prefix of Bay,
    // which exercises the comparison of names of different length.
    world.programs[0].school = "Zenith";
    world.programs[1].school = "Bay";
    world.programs[2].school = "Ba";
    return world;
}

TEST(ClassRankingRows, ScoresCountsAndBestSigneeFromTheNationalRanks) {
    auto world = ranking_world();
    world.recruits[0].signed_with = 2;  // national rank 3
    world.recruits[1].signed_with = 1;  // rank 1
    world.recruits[2].signed_with = 1;  // rank 2
    world.recruits[3].signed_with = 1;  // rank 101
    // Runs parallel to world.recruits: the entry at an index is the rank of the recruit at that
    // index. The last one, ranked 4, signs with nobody and must not add to any row.
    const std::vector<std::uint64_t> ranks{3, 1, 2, 101, 4};
    // The two gaps reach the same result by different ways: no conference for the program, or no
    // abbreviation for the conference, both leave the text empty.
    const std::map<std::int64_t, std::int64_t> conference_of{{1, 7}, {2, 8}};  // program 3 has no row
    const std::map<std::int64_t, std::string> abbrevs{{7, "EC"}};               // conference 8 has none

    const auto rows = build_class_ranking_rows(world, ranks, signees_by_program(world), conference_of, abbrevs);
    ASSERT_EQ(rows.size(), 3U);
    struct Expected {
        std::int32_t points;
        std::uint32_t signees;
        // Counted from five stars down to one, so signees with 4, 2 and 1 stars give {0, 1, 0, 1,
        // 1} and an average of 7 / 3.
        std::array<std::uint32_t, 5> by_stars;
        double avg_stars;
        std::optional<std::int64_t> best_id;
        const char* conference;
    };
    // 100 + 99.7 + 74.0484 = 273.7484; a lone 3rd-ranked signee 99.4009.
    const Expected expected[] = {{274, 3, {0, 1, 0, 1, 1}, 7.0 / 3.0, 11, "EC"},
                                 {99, 1, {1, 0, 0, 0, 0}, 5.0, 10, ""},
                                 {0, 0, {0, 0, 0, 0, 0}, 0.0, std::nullopt, ""}};
    // The builder leaves the rows in program order, one for each program even without signees;
    // ranking comes later.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].school);
        EXPECT_EQ(rows[i].program_id, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(rows[i].points, expected[i].points);
        EXPECT_EQ(rows[i].signees, expected[i].signees);
        EXPECT_EQ(rows[i].by_stars, expected[i].by_stars);
        EXPECT_DOUBLE_EQ(rows[i].avg_stars, expected[i].avg_stars);
        // The best signee is the one with the lowest national rank: recruit 11, ranked 1, ahead of
        // 12 and 13.
        EXPECT_EQ(rows[i].best_id, expected[i].best_id);
        EXPECT_EQ(rows[i].conference, expected[i].conference);
    }
    EXPECT_NEAR(rows[0].real_points, 273.7484, 1e-3);
    EXPECT_EQ(rows[0].best, "First Last11");
    EXPECT_EQ(rows[2].best, std::nullopt);
}

TEST(ClassRankingRows, SortedByRealPointsThenSchoolAndNumberedWithoutSharedRanks) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, double>> rows;  // school, real points
        std::vector<const char*> order;
    };
    // In the first case both totals round to 200, so sorting by the rounded points would lose the
    // difference and put A first.
    const Case cases[] = {
        {"equal rounding keeps the real order", {{"A", 199.6}, {"B", 199.7}}, {"B", "A"}},
        {"equal points by school, a prefix first", {{"Bay", 150.0}, {"Ba", 150.0}, {"Al", 0.0}}, {"Ba", "Bay", "Al"}},
        {"nobody signed: school order", {{"Zed", 0.0}, {"Ann", 0.0}, {"Max", 0.0}}, {"Ann", "Max", "Zed"}},
    };
    for (const Case& c : cases) {
        // The rounded points keep their default, since the order may depend on nothing but the two
        // fields set here.
        std::vector<ClassRankingRow> rows;
        for (const auto& [school, points] : c.rows) {
            ClassRankingRow row;
            row.school = school;
            row.real_points = points;
            rows.push_back(row);
        }
        const auto ranked = number_class_rankings(sort_class_rankings(rows));
        ASSERT_EQ(ranked.size(), c.order.size()) << c.name;
        for (std::size_t i = 0; i < ranked.size(); ++i) {
            EXPECT_EQ(ranked[i].school, c.order[i]) << c.name;
            // Ranks follow the position after sorting, so rows with equal points still get 1, 2,
            // 3.
            EXPECT_EQ(ranked[i].rank, i + 1) << c.name;
        }
    }
}

// The test save in week 1 with recruits 100 to 109 of 2030.
struct ClassRankingsCommand : test::RecruitingWeek {};

TEST_F(ClassRankingsCommand, BeforeSigningEveryProgramScoresNothingInSchoolOrder) {
    const OrderedJson answer = test::result_of(ctx, "class_rankings");
    // Parsing and dumping again removes the layout of the literal but keeps its key order, so the
    // comparison is exact to the key.
    EXPECT_EQ(answer.dump(), OrderedJson::parse(R"([
        {"program_id":3,"school":"Central College","conference":"EC","rank":1,"points":0,"signees":0,"five":0,
         "four":0,"three":0,"two":0,"one":0,"avg_stars":0.0,"best":null,"best_id":null},
        {"program_id":1,"school":"North State","conference":"EC","rank":2,"points":0,"signees":0,"five":0,
         "four":0,"three":0,"two":0,"one":0,"avg_stars":0.0,"best":null,"best_id":null},
        {"program_id":2,"school":"South Tech","conference":"WC","rank":3,"points":0,"signees":0,"five":0,
         "four":0,"three":0,"two":0,"one":0,"avg_stars":0.0,"best":null,"best_id":null}])")
                                 .dump());
}

TEST_F(ClassRankingsCommand, OnlySignedRecruitsCount) {
    // Signing takes both the status and the program; recruit 102 below gets a program but keeps
    // his old status.
    db.execute("UPDATE players SET status = 'rostered', program_id = 2 WHERE id IN (100, 101)");
    db.execute("UPDATE players SET program_id = 1 WHERE id = 102");  // committed, not signed
    const OrderedJson answer = test::result_of(ctx, "class_rankings");
    ASSERT_EQ(answer.size(), 3U);
    // South Tech comes last by name, so first place here is due to its points. The two programs
    // without signees follow in school order.
    EXPECT_EQ(answer[0]["program_id"], 2);
    EXPECT_EQ(answer[0]["signees"], 2);
    EXPECT_EQ(answer[0]["three"], 2);
    EXPECT_EQ(answer[0]["avg_stars"], 3.0);
    EXPECT_EQ(answer[0]["best"], "Rex Rook");
    EXPECT_EQ(answer[1]["program_id"], 3);
    EXPECT_EQ(answer[2]["program_id"], 1);
    EXPECT_EQ(answer[2]["signees"], 0);
}

}  // namespace
}  // namespace bt
