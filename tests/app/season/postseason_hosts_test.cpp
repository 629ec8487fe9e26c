/*
 * Checks which team of a national bracket hosts and how the brackets of a stage are built from a
 * seeded list. Hosting depends on the level of a program's stadium and on its field, whose level
 * counts for less as it ages. The host is put first in the bracket's team list, so the tests read
 * the choice from the order of the teams. The later tests create whole stages in the database and
 * read them back.
 */
#include "app/season/postseason_hosts.hpp"

#include <gtest/gtest.h>

#include "app/budget/facility_levels.hpp"
#include "app/db/migrations.hpp"
#include "app/game/bracket_readers.hpp"
#include "support/app_error.hpp"
#include "support/postseason_league.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {

using test::kLeagueYear;

// Starts each test with two conferences of eight, so program ids 1 to 16 exist and can be given
// facilities. The league is inserted through conn and so must be declared after it.
class PostseasonHostsTest : public ::testing::Test {
protected:
    test::TempHome home;
    db::Connection conn = test::save_at_version(home.path() / "hosts.db", db::kSchemaVersion);
    test::League league = test::insert_league(conn, {8, 8});

    void facility(std::int64_t program_id, std::string_view kind, int level, std::int64_t opened_year) {
        conn.execute("INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (?1, ?2, ?3, ?4)",
                     program_id, kind, level, opened_year);
    }
    // A stadium and a field of the given levels; the field opened `field_age` years ago.
    void grounds(std::int64_t program_id, int stadium, int field, std::int64_t field_age) {
        // The stadium is 40 years old in every case and is still expected to count at its full
        // level; only the field's age makes a difference here.
        facility(program_id, "stadium", stadium, kLeagueYear - 40);
        facility(program_id, "field", field, kLeagueYear - field_age);
    }
};

TEST_F(PostseasonHostsTest, FacilitiesAgedAsOfTheYear) {
    // The league year is 2030, so a field opened in 2014 is 16 years old and an indoor facility
    // opened in 2030 is 0. Kinds without a row read as level 0 and age 0.
    facility(1, "field", 3, 2014);
    facility(1, "indoor", 1, 2030);
    const Facilities f = load_facilities(conn, 1, kLeagueYear);
    EXPECT_EQ(f[0], (Facility{FacilityKind::Stadium, 0, 0}));  // no row
    EXPECT_EQ(f[2], (Facility{FacilityKind::Indoor, 0, 1}));
    EXPECT_EQ(f[4], (Facility{FacilityKind::Field, 16, 3}));
    // This reader gives the stored level, with no deduction for the 16 years.
    EXPECT_EQ(load_facility_levels(conn, 1)[4], std::make_pair(FacilityKind::Field, std::uint8_t{3}));
}

// Only the first two teams are considered. When the first fails the standard and the second meets
// it, they swap places and the rest keep their order. In the case 4, 5, 2, 3, programs 2 and 3
// could both host a regional, but they stand third and fourth, so nothing moves.
TEST_F(PostseasonHostsTest, SecondSeedHostsWhenOnlyItMeetsTheStandard) {
    grounds(1, 1, 4, 0);   // level-1 stadium
    grounds(2, 2, 2, 10);  // level-2 stadium, level-2 field opened 10 years ago
    grounds(3, 3, 3, 16);  // the field counts 2
    grounds(4, 3, 3, 25);  // the field counts 1
    const struct {
        std::vector<std::int64_t> teams;
        NationalStage stage;
        std::vector<std::int64_t> hosted;
    } cases[] = {
        {{1, 2, 5, 6}, NationalStage::Regional, {2, 1, 5, 6}},
        {{1, 2}, NationalStage::Super, {1, 2}},  // 2's stadium is below level 3
        {{1, 3}, NationalStage::Super, {3, 1}},
        {{4, 3}, NationalStage::Regional, {3, 4}},
        {{3, 2}, NationalStage::Regional, {3, 2}},              // the first meets it: no change
        {{4, 5, 2, 3}, NationalStage::Regional, {4, 5, 2, 3}},  // neither of the first two: the first hosts
        {{1}, NationalStage::Regional, {1}},
    };
    for (const auto& c : cases) EXPECT_EQ(choose_host(conn, c.teams, c.stage), c.hosted);
    // Programs 3 and 4 have the same levels and differ only in the age of the field, 16 years
    // against 25: the first still meets the stricter super standard, the second not even the
    // regional one.
    EXPECT_TRUE(meets_hosting_standard(conn, 3, NationalStage::Super));
    EXPECT_FALSE(meets_hosting_standard(conn, 4, NationalStage::Regional));
}

TEST_F(PostseasonHostsTest, StageBracketsWithAndWithoutHosting) {
    for (const std::int64_t id : {4, 8, 16}) grounds(id, 3, 3, 0);  // these can host anything; 1 cannot
    const std::vector<std::int64_t> seeded{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // The last argument turns hosting on or off. The three stages go into one year, so they are
    // read back together in the order created: 16 teams make four regionals of four and eight
    // supers of two, while the cws takes only the first eight seeds for its two brackets.
    create_stage_brackets(conn, kLeagueYear, NationalStage::Regional, seeded, 104, true);
    create_stage_brackets(conn, kLeagueYear, NationalStage::Super, seeded, 110, false);
    create_stage_brackets(conn, kLeagueYear, NationalStage::Cws, seeded, 120, true);
    const auto all = load_year_brackets(conn, kLeagueYear);
    ASSERT_EQ(all.size(), 4U + 8U + 2U);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string stage = i < 4 ? "regional" : i < 12 ? "super" : "cws";
        EXPECT_EQ(all[i].stage, stage);
        // Numbers start again at 1 in each stage: index 4 is super 1 and index 12 is cws 1.
        EXPECT_EQ(all[i].number, static_cast<std::int64_t>(i < 4 ? i + 1 : i < 12 ? i - 3 : i - 11));
        EXPECT_EQ(all[i].format, stage == "super" ? BracketFormat::Series : BracketFormat::DoubleElim);
        EXPECT_EQ(all[i].first_day, stage == "regional" ? 104 : stage == "super" ? 110 : 120);
        EXPECT_EQ(all[i].champion_id, std::nullopt);
    }
    const auto teams = [&](std::size_t i) { return load_bracket_team_ids(conn, all[i].id); };
    // Program 16 could host as well, but as the last seed it is not looked at.
    EXPECT_EQ(teams(0), (std::vector<std::int64_t>{8, 1, 9, 16}));   // regional 1 (1, 8, 9, 16): 8 hosts
    EXPECT_EQ(teams(1), (std::vector<std::int64_t>{2, 7, 10, 15}));  // neither 2 nor 7 can: 2 hosts
    EXPECT_EQ(teams(4), (std::vector<std::int64_t>{1, 16}));         // super 1 with hosting off
    // Hosting was on for this stage and 4 meets the standard where 1 does not, yet the seed order
    // stands.
    EXPECT_EQ(teams(12), (std::vector<std::int64_t>{1, 4, 5, 8}));   // the cws is at a neutral site
    EXPECT_EQ(teams(13), (std::vector<std::int64_t>{2, 3, 6, 7}));
}

// Two brackets of four need exactly eight teams. A shorter list is reported as damage to the save,
// with the year and the count in the message.
TEST_F(PostseasonHostsTest, CwsNeedsEightTeams) {
    EXPECT_EQ(test::error_text([&] {
                  create_stage_brackets(conn, kLeagueYear, NationalStage::Cws,
                                        std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7}, 120, false);
              }),
              "save file is damaged: the cws of 2030 needs eight teams, not 7");
}

}  // namespace
}  // namespace bt
