/*
 * Loads the recruiting world from a small save and compares it with values worked out by hand.
 * Each test edits rows of the save, loads, and checks how programs, staff, depth, facilities,
 * recruits and pitch gains come out. The loaders for the class, the facilities and the gains are
 * also called on their own, with a year of the test's choice. Programs and recruits are reached by
 * position in id order, so program 1 is at index 0, and the interest table uses the same
 * positions. The last test damages the save and checks that the load ends with an error.
 */
#include "app/recruiting/world_loader.hpp"

#include <gtest/gtest.h>

#include "app/budget/facility_levels.hpp"
#include "app/db/transaction.hpp"
#include "engine/recruiting/interest.hpp"
#include "support/app_error.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

using recruiting::RecruitingWorld;
using recruiting::StaffCoach;

// The test save's world in 2030: programs 1-3; rostered players 1 (C), 2 (SP) and 3 (SS) of program 1,
// 4 (CF) and 5 (RP, this year's class) of program 2; player 6 an unstarred recruit.
struct RecruitingWorldLoad : ::testing::Test {
    // The session comes before the save that is built on it, since members are built in this order
    // and destroyed in reverse.
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();

    // A starred player of the class of 2030, signed with `program` when one is given.
    void add_recruit(std::int64_t id, std::optional<std::int64_t> program, const char* position = "C",
                     std::int64_t stars = 3) {
        // Only the eight ratings of a position player are filled in, so a pitcher added here needs
        // his own set before he is loaded. Without a program the status is 'recruit', with one it
        // is 'rostered'.
        db.execute(
            "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
            "hometown, home_state, home_lat, home_lon, potential, contact, power, eye, speed, c_glove, if_glove, "
            "of_glove, arm, stars) VALUES (?1, ?2, ?3, 'Gil', 'Gray', ?4, 'R', 'R', 2030, 'Northtown', 'NS', 40.5, "
            "-90.25, 'B', 555, 554, 500, 500, 500, 500, 500, 500, ?5)",
            id, program, program ? "rostered" : "recruit", position, stars);
    }
};

TEST_F(RecruitingWorldLoad, ProgramsInIdOrderWithDepthOfEarlierClassesAndStaffHeadFirst) {
    // Both values lie outside 0 to 100 and must be pulled back to the nearest end: -5 loads as 0
    // and 130 as 100.
    db.execute("UPDATE coaches SET recruiting = -5 WHERE id = 4");
    db.execute("UPDATE coaches SET recruiting = 130 WHERE id = 5");
    // A coach without a program must not turn up in any staff.
    db.execute(
        "INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development, "
        "salary) VALUES (9, NULL, 'Ned', 'Noel', 'assistant', 70, 70, 70, 1)");
    add_recruit(20, 1);  // signed this year: in the class, in no depth list

    const RecruitingWorld world = load_recruiting_world(db);
    EXPECT_EQ(world.seed, 7);
    EXPECT_EQ(world.year, 2030);
    EXPECT_EQ(world.phase, Phase::Preseason);
    // The save has no program chosen yet, which loads as no value rather than as 0.
    EXPECT_EQ(world.user_program_id, std::nullopt);
    ASSERT_EQ(world.programs.size(), 3U);
    const auto& north = world.programs[0];
    EXPECT_EQ(north.id, 1);
    EXPECT_EQ(north.school, "North State");
    EXPECT_EQ(north.prestige, 60);
    EXPECT_EQ(north.state, "NS");
    EXPECT_EQ(north.roster_limit, 34);
    EXPECT_EQ(north.primary_color, "#112233");
    // Coach 1 is the head coach and leads the list. The assistants follow with their limited
    // ratings.
    EXPECT_EQ(north.staff, (std::vector<StaffCoach>{{1, 50}, {4, 0}, {5, 100}}));
    // Players 1, 2 and 3. Recruit 20 is rostered here too, but he belongs to this year's class and
    // isn't counted.
    EXPECT_EQ(recruiting::rostered_count(north), 3U);
    // Catcher 1: 600 550 500 450 700 400 300 650 in tenths, one entry at C.
    EXPECT_EQ(north.depth[enum_index(Position::C)].size(), 1U);
    EXPECT_EQ(north.depth[enum_index(Position::SP)].size(), 1U);
    // Program 2's reliever is of this year's class, so only its centre fielder counts.
    EXPECT_EQ(recruiting::rostered_count(world.programs[1]), 1U);
    EXPECT_EQ(world.programs[1].depth[enum_index(Position::CF)].size(), 1U);
    EXPECT_EQ(recruiting::rostered_count(world.programs[2]), 0U);
    EXPECT_EQ(world.programs[2].staff, (std::vector<StaffCoach>{{3, 45}}));

    // Just recruit 20. Player 6 has no stars and so is no part of the class.
    ASSERT_EQ(world.recruits.size(), 1U);
    EXPECT_EQ(world.recruits[0].signed_with, 1);
}

TEST_F(RecruitingWorldLoad, DepthListsRunFromBestToWorst) {
    // Turns the shortstop into a second catcher with every rating at 800 tenths, which gives an
    // overall of 80 and puts him above player 1.
    db.execute(
        "UPDATE players SET position = 'C', contact = 800, power = 800, eye = 800, speed = 800, c_glove = 800, "
        "if_glove = 800, of_glove = 800, arm = 800 WHERE id = 3");
    const RecruitingWorld world = load_recruiting_world(db);
    const auto& catchers = world.programs[0].depth[enum_index(Position::C)];
    ASSERT_EQ(catchers.size(), 2U);
    EXPECT_EQ(catchers[0], 80);  // player 3, read after player 1
    EXPECT_LT(catchers[1], 80);
}

// Each missing colour gets the default grey by itself. Program 2 lacks only the second one and
// keeps its own first colour.
TEST_F(RecruitingWorldLoad, ColoursReadTheMissingColourOneByOne) {
    db.execute("UPDATE programs SET primary_color = NULL, secondary_color = NULL WHERE id = 1");
    db.execute("UPDATE programs SET secondary_color = NULL WHERE id = 2");
    const RecruitingWorld world = load_recruiting_world(db);
    EXPECT_EQ(world.programs[0].primary_color, "#5a5f66");
    EXPECT_EQ(world.programs[0].secondary_color, "#5a5f66");
    EXPECT_EQ(world.programs[1].primary_color, "#445566");
    EXPECT_EQ(world.programs[1].secondary_color, "#5a5f66");
}

// The level holds up to age 14, drops by one from 15 to 24 and by two from 25 on. A level 3
// clubhouse aged 25 counts as 1, and a level 1 aged 30 stops at 0 instead of going below.
TEST_F(RecruitingWorldLoad, ClubhouseLevelLosesALevelWhenDatedAndTwoWhenWorn) {
    struct Case {
        std::int64_t level;
        std::int64_t age;
        std::uint8_t expected;
    };
    const Case cases[] = {{3, 14, 3}, {3, 15, 2}, {3, 24, 2}, {3, 25, 1}, {1, 30, 0}, {2, 0, 2}};
    for (const auto& c : cases) {
        // Each case needs program 1 to have one clubhouse, so the row of the case before is
        // removed.
        db.execute("DELETE FROM facilities");
        db.execute("INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (1, 'clubhouse', ?1, ?2)",
                   c.level, 2030 - c.age);
        EXPECT_EQ(load_recruiting_world(db).programs[0].facility_level, c.expected) << c.level << " aged " << c.age;
    }
}

// Kinds are matched to the letter: 'Clubhouse' with a capital is as unknown as 'sauna'. Unknown
// kinds are passed over without an error.
TEST_F(RecruitingWorldLoad, OnlyAClubhouseCountsAndUnknownKindsAreSkipped) {
    db.execute(
        "INSERT INTO facilities (program_id, kind, level, opened_year) VALUES (1, 'stadium', 5, 2030), "
        "(1, 'Clubhouse', 5, 2030), (1, 'sauna', 5, 2030), (2, 'clubhouse', 4, 2030)");
    const RecruitingWorld world = load_recruiting_world(db);
    // The stadium is a known kind but gives no clubhouse level, so program 1 stays at 0 despite
    // three rows of level 5.
    EXPECT_EQ(world.programs[0].facility_level, 0);
    EXPECT_EQ(world.programs[1].facility_level, 4);

    // Asked for 2032, so facilities opened in 2030 are two years old. That age is the middle value
    // of each facility below.
    const auto facilities = load_all_facilities(db, 2032);
    ASSERT_EQ(facilities.at(1).size(), 1U);
    EXPECT_EQ(facilities.at(1)[0], (Facility{FacilityKind::Stadium, 2, 5}));
    EXPECT_EQ(facilities.at(2), (std::vector<Facility>{{FacilityKind::Clubhouse, 2, 4}}));
}

// What counts is having stars and the right class year, not the status: recruit 30 is 'unsigned'
// and still in the class.
TEST_F(RecruitingWorldLoad, TheClassIsTheStarredPlayersOfTheYearInIdOrder) {
    // Added before recruit 30, so that insertion order and id order differ.
    add_recruit(31, std::nullopt, "RP", 5);
    add_recruit(30, std::nullopt);
    db.execute("UPDATE players SET stars = 2, status = 'unsigned' WHERE id = 30");
    db.execute("UPDATE players SET stars = 4, hs_class = 2029 WHERE id = 2");  // another year's class
    // Fills the pitcher's five ratings and empties the other eight. The load succeeds only if it
    // reads the set that goes with his position.
    db.execute(
        "UPDATE players SET stamina = 600, fastball = 600, offspeed = 600, control = 600, iq = 600, contact = "
        "NULL, power = NULL, eye = NULL, speed = NULL, c_glove = NULL, if_glove = NULL, of_glove = NULL, arm = "
        "NULL WHERE id = 31");

    const auto recruits = load_class_recruits(db, 2030);
    ASSERT_EQ(recruits.size(), 2U);  // player 6 has no stars, player 5 neither
    EXPECT_EQ(recruits[0].id, 30);
    EXPECT_EQ(recruits[0].stars, 2);
    EXPECT_EQ(recruits[0].signed_with, std::nullopt);
    EXPECT_EQ(recruits[0].first_name, "Gil");
    EXPECT_EQ(recruits[0].home_state, "NS");
    EXPECT_EQ(recruits[0].potential, "B");
    // 555 tenths read as 56 points and 554 as 55.
    EXPECT_EQ(recruits[0].ratings, (std::vector<std::int32_t>{56, 55, 50, 50, 50, 50, 50, 50}));
    EXPECT_EQ(recruits[1].position, Position::RP);
    EXPECT_EQ(recruits[1].ratings, (std::vector<std::int32_t>{60, 60, 60, 60, 60}));
    // All five ratings are 60, so the overall must be 60 too.
    EXPECT_EQ(recruits[1].ovr, 60);
}

// Recruit 40 has gains of 7 and 5 from program 2 this year, 12 in total. The 9 from 2029 must not
// count.
TEST_F(RecruitingWorldLoad, InterestIsTheBaselineAndTheYearsPitchGains) {
    add_recruit(40, std::nullopt);
    add_recruit(41, std::nullopt, "SS");
    db.execute(
        "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) VALUES "
        "(2030, 1, 40, 2, 2, 7, 0), (2030, 2, 40, 2, 2, 5, 0), (2029, 1, 40, 3, 3, 9, 0)");

    const RecruitingWorld world = load_recruiting_world(db);
    // Pairs without a pitch have no entry at all, rather than one of 0.
    EXPECT_EQ(world.pitch_gains, (recruiting::PitchGains{{{40, 2}, 12}}));
    ASSERT_EQ(world.interest.size(), 2U);
    for (std::size_t r = 0; r < world.recruits.size(); ++r) {
        ASSERT_EQ(world.interest[r].size(), 3U);
        for (std::size_t p = 0; p < world.programs.size(); ++p) {
            // Index 0 is recruit 40 and index 1 is program 2, the one pair with a gain. The other
            // five pairs must equal their baseline.
            const std::int32_t gain = (r == 0 && p == 1) ? 12 : 0;
            EXPECT_EQ(world.interest[r][p],
                      recruiting::interest_total(
                          recruiting::interest_parts(world.seed, world.recruits[r], world.programs[p]), gain))
                << r << ", " << p;
        }
    }
}

TEST_F(RecruitingWorldLoad, PitchGainsAreSummedForEachRecruitAndProgramOfTheYear) {
    add_recruit(40, std::nullopt);
    add_recruit(41, std::nullopt, "SS");
    // Each pair's pitches in several weeks, entered out of order and between other pairs' pitches.
    db.execute(
        "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) VALUES "
        "(2030, 3, 41, 2, 2, 4, 0), (2030, 1, 40, 2, 2, 7, 0), (2030, 1, 41, 1, 1, -3, 0), "
        "(2030, 2, 40, 1, 1, 6, 0), (2030, 2, 41, 2, 2, 5, 0), (2030, 4, 40, 2, 2, 8, 0), "
        "(2029, 1, 40, 1, 1, 9, 0), (2030, 1, 41, 2, 2, 1, 0), (2031, 1, 41, 2, 2, 2, 0)");

    // Recruit 41 and program 2 have 4, 5 and 1 in 2030, which makes 10; their 2 from 2031 is left
    // out. A negative gain stays negative, as with the -3.
    EXPECT_EQ(load_pitch_gains(db, 2030),
              (recruiting::PitchGains{{{40, 1}, 6}, {{40, 2}, 15}, {{41, 1}, -3}, {{41, 2}, 10}}));
    EXPECT_EQ(load_pitch_gains(db, 2029), (recruiting::PitchGains{{{40, 1}, 9}}));
    // A year without pitches gives an empty map, not an error.
    EXPECT_EQ(load_pitch_gains(db, 2028), recruiting::PitchGains{});
}

// An unknown position is reported as a damaged save, while a value that can't be read as its type
// comes out as a database error.
TEST_F(RecruitingWorldLoad, FaultsOfTheSaveEndTheLoad) {
    struct Case {
        const char* name;
        const char* damage;
        const char* error;
    };
    // Positions are matched to the letter, so 'ss' is unknown. The gain cases set both pitches to
    // the same number: twice 2147483647 is 4294967294, which fits 64 bits but not 32, and twice
    // the largest 64-bit number already overflows in the database's sum.
    const Case cases[] = {
        {"a rostered player at no position", "UPDATE players SET position = 'QB' WHERE id = 1",
         "save file is damaged: unknown position: QB"},
        {"a recruit at no position", "UPDATE players SET position = 'ss' WHERE id = 40",
         "save file is damaged: unknown position: ss"},
        {"a NULL rating of the player's own set", "UPDATE players SET eye = NULL WHERE id = 40", "database error: "},
        {"a gain sum beyond 32 bits", "UPDATE recruit_pitches SET gain = 2147483647", "database error: "},
        {"a gain sum beyond 64 bits", "UPDATE recruit_pitches SET gain = 9223372036854775807",
         "database error: integer overflow"},
    };
    for (const auto& c : cases) {
        // Never committed, so the damage and recruit 40 are gone before the next case inserts him
        // again under the same id.
        db::Transaction tx(db);
        add_recruit(40, std::nullopt, "SS");
        db.execute(
            "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) VALUES "
            "(2030, 1, 40, 1, 1, 1, 0), (2030, 2, 40, 1, 1, 1, 0)");
        db.execute(c.damage);
        const std::string error = test::error_text([&] { load_recruiting_world(db); });
        // Compared only over the length of the expected text, so a case can leave the rest of a
        // database message open.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error) << c.name << ": " << error;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

}  // namespace
}  // namespace bt
