/*
 * Checks the recruiting board at two levels. The first half builds a small world in memory and
 * asks board_row for one recruit's row, or covered_recruits for a set of ids, so that ranks,
 * rivals, margins, overall ranges and need can be traced by hand. The second half runs the
 * recruits and favorite_recruit commands on a test save, changes the database between calls and
 * reads the JSON again. Rows are addressed by index there, which works because they come in id
 * order from 100: row 3 is recruit 103.
 */
#include "app/recruiting/recruit_board.hpp"

#include <gtest/gtest.h>

#include "engine/recruiting/anchor.hpp"
#include "engine/recruiting/suitors.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"
#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"
#include "tests/engine/recruiting/world_fixture.hpp"

namespace bt {
namespace {

namespace rt = recruiting::testing;

// Programs 1 to 4 and one recruit whose interest in each is given; the user is program `user`.
struct Suitors {
    recruiting::RecruitingWorld world;
    BoardInputs inputs;

    // Program i gets id i + 1, while `user` stays a zero-based index: user 3 means program 4. The
    // loop has to read interest.size() before the vector is moved into the world. The rank lists
    // hold one entry, for the single recruit.
    Suitors(std::vector<std::int32_t> interest, std::size_t user) {
        std::vector<recruiting::RecruitProgram> programs;
        for (std::size_t i = 0; i < interest.size(); ++i)
            programs.push_back(rt::program(static_cast<std::int64_t>(i) + 1));
        world = rt::world(std::move(programs), {rt::recruit(10)}, {std::move(interest)});
        inputs.user_index = user;
        inputs.national_ranks = {1};
        inputs.position_ranks = {1};
    }
    // Builds the row afresh on each call, so a test can change the world or the inputs and ask
    // again. The 0 is the recruit's index, not its id 10.
    RecruitRow row() const { return board_row(world, inputs, 0); }
};

TEST(BoardRow, RankRivalMarginAndGapFollowTheSuitorOrder) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> interest;  // programs 1, 2, ...
        std::size_t user;
        std::uint64_t rank;
        // Empty when there is no other program; margin and gap are then 0.
        std::optional<std::string> rival;
        std::int32_t margin;
        std::int32_t gap;
    };
    // Margin is the user's interest minus the rival's, gap his interest minus the best of the
    // other programs'. In the third case he has 50 against 60 and 70: the rival is the 60, the
    // margin 50 - 60 = -10 and the gap 50 - 70 = -20. When he leads, both are measured from the
    // program right behind: 50 - 45 = 5.
    const Case cases[] = {
        {"leading: the program right behind", {50, 40, 30, 45}, 0, 1, "School 4", 5, 5},
        {"second: the program just ahead", {50, 40, 60, 45}, 0, 2, "School 3", -10, -10},
        {"third: the nearer of the two ahead", {50, 70, 60, 10}, 0, 3, "School 3", -10, -20},
        {"last", {5, 70, 60, 10}, 0, 4, "School 4", -5, -65},
        {"negative interest", {-30, -10, -20, -40}, 3, 4, "School 1", -10, -30},
        {"the only program", {50}, 0, 1, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        const RecruitRow row = Suitors(c.interest, c.user).row();
        EXPECT_EQ(row.interest, c.interest[c.user]) << c.name;
        EXPECT_EQ(row.rank, c.rank) << c.name;
        EXPECT_EQ(row.rival, c.rival) << c.name;
        EXPECT_EQ(row.margin, c.margin) << c.name;
        EXPECT_EQ(row.gap, c.gap) << c.name;
    }
}

// Two programs whose keys for recruit 10 are equal when their interest is: the same tie-break hash.
std::pair<std::int64_t, std::int64_t> programs_with_equal_tie_break(std::int64_t seed) {
    // The part of the key that depends on the program id, reduced to 0 to 999. It has to use the
    // same inputs as the suitor order's own tie-break, which the test below confirms by asserting
    // equal keys.
    const auto tie = [&](std::int64_t program) {
        return hash_keys(static_cast<std::uint64_t>(seed), tags::kSuitorTieBreak, std::int64_t{10}, program) % 1000;
    };
    // Starts at 3 because 1 is the user's id and 2 is the fixed partner. A match is the only way
    // out of the loop; with an evenly spread hash about one id in a thousand fits.
    for (std::int64_t q = 3;; ++q) {
        if (tie(q) == tie(2)) return {2, q};
    }
}

TEST(BoardRow, EqualKeysChooseTheFirstAheadOrTheLastBehind) {
    // The user's 0 is overwritten in the loop below; the two others stay level at 50.
    Suitors s({0, 50, 50}, 0);
    const auto [first, second] = programs_with_equal_tie_break(s.world.seed);
    // Only the ids change. The school names keep what they were given at construction, so the
    // expected rival is read from the program by index.
    s.world.programs[1].id = first;
    s.world.programs[2].id = second;
    // Without equal keys the tie-break would pick the rival, and the cases would say nothing about
    // the order of the programs.
    ASSERT_EQ(recruiting::suitor_key(s.world, 0, 1), recruiting::suitor_key(s.world, 0, 2));
    struct Case {
        const char* name;
        std::int32_t user_interest;
        std::uint64_t rank;
        std::size_t rival;  // index into the programs
    };
    // At 40 both others are ahead, which gives rank 1 + 2 = 3 and the lower index as rival. At 60
    // both are behind, which gives rank 1 and the higher index.
    const Case cases[] = {{"both ahead: the first", 40, 3, 1}, {"both behind: the last", 60, 1, 2}};
    for (const Case& c : cases) {
        // The first index is the recruit, the second the program.
        s.world.interest[0][0] = c.user_interest;
        const RecruitRow row = s.row();
        EXPECT_EQ(row.rank, c.rank) << c.name;
        EXPECT_EQ(row.rival, s.world.programs[c.rival].school) << c.name;
    }
}

// The rank counts every other program at or above the user's interest, so a program level with him is
// ahead of him whichever way the suitor order's tie-break goes: one of two level programs wins it.
TEST(BoardRow, AProgramLevelInInterestCountsAheadWhateverTheTieBreak) {
    // Programs 1 and 2 are level at 115 and program 3 has 116, so from either side two others are
    // at or above the user: 1 + 2 = 3.
    for (const std::size_t user : {0U, 1U}) {
        const Suitors s({115, 115, 116, 90}, user);
        EXPECT_EQ(s.row().rank, 3U) << user;
    }
    const Suitors level({115, 115, 116, 90}, 0);
    // Unequal keys at equal interest show that the tie-break does separate the pair, so the loop
    // above covers one user who wins it and one who loses it.
    EXPECT_NE(recruiting::suitor_key(level.world, 0, 0), recruiting::suitor_key(level.world, 0, 1));
}

// A report gives a range 4 wide, coverage alone one 10 wide, and neither gives none. When both
// hold, the report decides. The potential needs the report; coverage does not reveal it.
TEST(BoardRow, WhatTheUserSeesOfHisOverall) {
    Suitors s({50, 40}, 0);
    recruiting::Recruit& r = s.world.recruits[0];
    r.potential = "B+";
    struct Case {
        const char* name;
        std::int32_t ovr;
        bool scouted;
        bool covered;
        std::int32_t width;  // hi - lo, or -1 for no range
    };
    const Case cases[] = {{"scouted", 55, true, false, 4},        {"scouted and covered", 55, true, true, 4},
                          {"covered", 55, false, true, 10},       {"covered, low", 18, false, true, 10},
                          {"covered, high", 80, false, true, 10}, {"neither", 55, false, false, -1}};
    for (const Case& c : cases) {
        r.ovr = c.ovr;
        // The ratings follow the overall so that the recruit stays consistent from case to case.
        r.ratings.assign(8, c.ovr);
        s.inputs.scouted = c.scouted ? IdSet{10} : IdSet{};
        s.inputs.covered = c.covered ? IdSet{10} : IdSet{};
        const RecruitRow row = s.row();
        EXPECT_EQ(row.scouted, c.scouted) << c.name;
        EXPECT_EQ(row.potential, c.scouted ? std::optional<std::string>("B+") : std::nullopt) << c.name;
        if (c.width < 0) {
            EXPECT_EQ(row.ovr, std::nullopt) << c.name;
            // There is no range to look into here, and the checks below would dereference an empty
            // optional.
            continue;
        }
        ASSERT_TRUE(row.ovr) << c.name;
        EXPECT_EQ(row.ovr->hi - row.ovr->lo, c.width) << c.name;
        // An overall of 18 is left out because a covered range starts at 20 or higher and so
        // cannot contain it.
        if (c.ovr >= 20 && c.ovr <= 80) {
            EXPECT_LE(row.ovr->lo, c.ovr) << c.name;
            EXPECT_GE(row.ovr->hi, c.ovr) << c.name;
        }
        // A start between 20 and 70 with a width of 10 keeps the end at 80 or below. The start
        // must equal the anchor computed from the seed, the recruit's id and his true overall.
        if (!c.scouted) {
            EXPECT_GE(row.ovr->lo, 20) << c.name;
            EXPECT_LE(row.ovr->lo, 70) << c.name;
            EXPECT_EQ(row.ovr->lo, recruiting::recruit_anchor(s.world.seed, 10, c.ovr)) << c.name;
        }
    }
}

TEST(BoardRow, PitchTotalsSigningDistanceAndNeed) {
    Suitors s({50, 40}, 0);
    // The places differ by 5.5 degrees of latitude, about 380 miles, and 1.75 of longitude, about
    // 96 miles this far north. Together they give the 392 expected below.
    s.world.programs[0].lat = 40.5;
    s.world.programs[0].lon = -90.25;
    s.world.recruits[0].home_lat = 35.0;
    s.world.recruits[0].home_lon = -92.0;
    s.world.recruits[0].position = Position::C;
    rt::add_depth(s.world.programs[0], Position::C, 2);
    // Recruit 10 has no entry in the totals yet, and a missing entry reads as zeros.
    EXPECT_EQ(s.row().pitches, 0U);
    EXPECT_EQ(s.row().gained, 0);
    EXPECT_EQ(s.row().busts, 0U);
    EXPECT_EQ(s.row().miles, 392);
    EXPECT_EQ(s.row().depth, 2U);
    EXPECT_DOUBLE_EQ(s.row().need, 1.0);  // catchers aim at 3: (3 - 2) * 3 / 3 + 0.2, capped at 1
    // Signees are counted by position index and add to the depth when need is worked out: 2 + 1
    // reaches the aim of 3.
    s.inputs.signees[enum_index(Position::C)] = 1;
    EXPECT_DOUBLE_EQ(s.row().need, 0.1);  // a signed catcher fills the group

    // Keyed by recruit id. The three numbers are pitches, interest gained and busts, in that
    // order.
    s.inputs.totals[10] = PitchTotal{3, 12, 1};
    s.inputs.pitched_this_week = {10};
    s.inputs.favorites = {10};
    const RecruitRow pitched = s.row();
    EXPECT_EQ(std::tuple(pitched.pitches, pitched.gained, pitched.busts), std::tuple(3U, 12, 1U));
    EXPECT_TRUE(pitched.pitched_this_week);
    EXPECT_TRUE(pitched.favorite);

    // The signing school's name is found by program id. An id without an entry, such as 99 below,
    // gives an empty string rather than a failure.
    s.inputs.schools = {{1, "School 1"}};
    s.world.recruits[0].signed_with = 1;
    EXPECT_EQ(s.row().signed_with, "School 1");
    s.world.recruits[0].signed_with = 99;  // a program the world does not hold
    EXPECT_EQ(s.row().signed_with, "");
}

// The expected value is a set, so no single call shows the order. Raising the count from 0 to 5
// does, because each step must add exactly the next recruit. Recruit 10 comes last despite
// national rank 1, since distance is compared first.
TEST(CoveredRecruits, NearestFirstThenNationalRankThenId) {
    auto world = rt::world({rt::program(1)},
                           {rt::recruit(10), rt::recruit(11), rt::recruit(12), rt::recruit(13), rt::recruit(14)}, {});
    world.programs[0].lat = 40.0;
    world.programs[0].lon = -90.0;
    // All recruits share the campus longitude, so distance follows latitude: 14 is at 0 degrees,
    // 11 to 13 at half a degree and 10 at one degree.
    const double lats[] = {41.0, 40.5, 40.5, 40.5, 40.0};  // 14 lives on campus; 11, 12, 13 alike
    for (std::size_t i = 0; i < 5; ++i) {
        world.recruits[i].home_lat = lats[i];
        world.recruits[i].home_lon = -90.0;
    }
    // Entry i is the rank of world.recruits[i]. Among the three at equal distance, 12 and 13 with
    // rank 2 precede 11 with rank 5, and the lower id puts 12 before 13.
    const std::vector<std::uint64_t> ranks{1, 5, 2, 2, 9};  // 12 and 13 share a rank
    struct Case {
        std::uint64_t count;
        IdSet covered;
    };
    // Count 0 covers nobody, and a count beyond the five recruits, such as 500, covers them all.
    const Case cases[] = {{0, {}},
                          {1, {14}},
                          {2, {14, 12}},
                          {3, {14, 12, 13}},
                          {4, {14, 12, 13, 11}},
                          {5, {10, 11, 12, 13, 14}},
                          {500, {10, 11, 12, 13, 14}}};
    for (const Case& c : cases) EXPECT_EQ(covered_recruits(world, 0, ranks, c.count), c.covered) << c.count;
}

// The test save in week 1 with recruits 100 to 109 of 2030; the user at program 1.
struct RecruitsCommand : test::RecruitingWeek {
    OrderedJson board() { return test::result_of(ctx, "recruits"); }
    // Writes straight into the table, so a test can set gains, busts, other programs and other
    // years freely. The bound values run in column order, year first, unlike the parameters.
    void pitch(std::int64_t recruit, std::int64_t week, std::int64_t gain, bool busted, std::int64_t program = 1,
               std::int64_t coach = 1, std::int64_t year = 2030) {
        db.execute(
            "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            year, week, recruit, program, coach, gain, busted);
    }
    // Hands back the raw answer so that a refusal can be examined as well as a success.
    Answer favorite(std::int64_t recruit, bool on) {
        return test::call(ctx, "favorite_recruit", {{"recruitId", recruit}, {"on", on}});
    }
};

TEST_F(RecruitsCommand, OneRowPerRecruitWithTheKeysInOrder) {
    const OrderedJson rows = board();
    ASSERT_EQ(rows.size(), 10U);
    std::vector<std::string> keys;
    // OrderedJson keeps keys in insertion order, so comparing the collected names checks their
    // order as well as their presence.
    for (const auto& [key, value] : rows[0].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id",
                                              "first_name",
                                              "last_name",
                                              "position",
                                              "hometown",
                                              "home_state",
                                              "stars",
                                              "ovr",
                                              "potential",
                                              "scouted",
                                              "interest",
                                              "rank",
                                              "pitched_this_week",
                                              "pitches",
                                              "gained",
                                              "busts",
                                              "favorite",
                                              "signed_with",
                                              "leading",
                                              "line",
                                              "national_rank",
                                              "position_rank",
                                              "miles",
                                              "depth",
                                              "need",
                                              "rival",
                                              "margin",
                                              "gap"}));
    // The tests below reach a recruit by the index id - 100, which rests on this order.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i]["id"], 100 + static_cast<int>(i));
    EXPECT_EQ(rows[0]["position"], "CF");
    EXPECT_EQ(rows[0]["miles"], 0);  // Northtown is the campus
    // Outside the signing week nobody has a line.
    for (const auto& row : rows) {
        EXPECT_EQ(row["line"], nullptr);
        EXPECT_EQ(row["leading"], false);
    }
}

TEST_F(RecruitsCommand, TheSigningWeekGivesEachRowItsLine) {
    db.execute("UPDATE game SET recruiting_week = 5 WHERE id = 1");
    // Before any wave every program has open spots, so the line follows the suitor order.
    for (const auto& row : board()) {
        ASSERT_TRUE(row["line"].is_object()) << row["id"];
        EXPECT_EQ(row["line"]["place"], row["rank"]) << row["id"];
        EXPECT_EQ(row["line"]["out"], 0) << row["id"];
        EXPECT_EQ(row["leading"], row["rank"] == 1) << row["id"];
    }
    // A program without open spots is off every line.
    db.execute("UPDATE programs SET roster_limit = 0 WHERE id = 1");
    for (const auto& row : board()) {
        EXPECT_EQ(row["line"], nullptr) << row["id"];
        EXPECT_EQ(row["leading"], false) << row["id"];
    }
}

TEST_F(RecruitsCommand, WithoutAChosenProgramTheBoardIsEmpty) {
    db.execute("UPDATE game SET user_program_id = NULL WHERE id = 1");
    EXPECT_EQ(board(), OrderedJson::array());
}

TEST_F(RecruitsCommand, CoverageDecidesWhoShowsAnOverall) {
    // Runs the command anew on each call, so the count reflects the latest change to the database.
    const auto with_ovr = [&] {
        std::size_t n = 0;
        for (const auto& row : board()) n += row["ovr"].is_null() ? 0 : 1;
        return n;
    };
    // Zero scouting for all coaches leaves no visible overall, a base against which the single
    // report below stands out.
    db.execute("UPDATE coaches SET scouting = 0");
    EXPECT_EQ(with_ovr(), 0U);
    db.execute(
        "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (103, 1, 1, 2030, 1)");
    EXPECT_EQ(with_ovr(), 1U);
    EXPECT_EQ(board()[3]["scouted"], true);
    EXPECT_EQ(board()[3]["potential"], "B");
    // The report has to go first, or recruit 103 could add to the number that coverage alone
    // gives.
    db.execute("DELETE FROM scouting_reports");
    db.execute("UPDATE coaches SET scouting = 3 WHERE id = 1");
    EXPECT_EQ(with_ovr(), 3U);  // every recruit lives on campus: the three best ranked
    // 3 + 10 = 13 exceeds the class, so the count stops at its ten recruits.
    budget(1, 50'000);          // ten more
    EXPECT_EQ(with_ovr(), 10U);
}

TEST_F(RecruitsCommand, PitchesOfTheYearAndWeek) {
    pitch(100, 1, 7, false);
    // A busted pitch counts as a pitch and a bust but adds no gain: recruit 101 ends with 2
    // pitches, 1 bust and 0 + 4 = 4 gained.
    pitch(101, 1, 9, true);
    pitch(101, 2, 4, false);        // week 2 counts in the totals; the game row is in week 1
    pitch(102, 1, 5, false, 2, 2);  // another program's
    // Same week, program and coach as the user's own pitches, but in 2029, so row 3 stays at zero.
    pitch(103, 1, 5, false, 1, 1, 2029);
    const OrderedJson rows = board();
    struct Case {
        std::size_t at;
        std::uint32_t pitches;
        std::int32_t gained;
        std::uint32_t busts;
        bool this_week;
    };
    const Case cases[] = {{0, 1, 7, 0, true}, {1, 2, 4, 1, true}, {2, 0, 0, 0, false}, {3, 0, 0, 0, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(rows[c.at]["pitches"], c.pitches) << c.at;
        EXPECT_EQ(rows[c.at]["gained"], c.gained) << c.at;
        EXPECT_EQ(rows[c.at]["busts"], c.busts) << c.at;
        EXPECT_EQ(rows[c.at]["pitched_this_week"], c.this_week) << c.at;
    }
}

TEST_F(RecruitsCommand, FavouritesStarAndUnstar) {
    const auto starred = [&] { return count("SELECT COUNT(*) FROM recruit_favorites"); };
    struct Step {
        std::int64_t recruit;
        bool on;
        std::int64_t rows;
    };
    // Repeating either direction is accepted and changes nothing: starring 104 twice leaves one
    // row, and unstarring 105, which has no star, leaves that row alone.
    const Step steps[] = {{104, true, 1}, {104, true, 1}, {105, false, 1}, {104, false, 0}, {104, false, 0}};
    for (const Step& s : steps) {
        const Answer answer = favorite(s.recruit, s.on);
        ASSERT_TRUE(answer.ok) << answer.value.dump();
        EXPECT_TRUE(answer.value.is_null());
        EXPECT_EQ(starred(), s.rows);
    }
    // Leaves one star in place, so the final count shows that the refusals below neither add nor
    // remove a row.
    ASSERT_TRUE(favorite(104, true).ok);
    // Only a recruit of this class is starred: not a rostered player, nor an id that is no player.
    EXPECT_EQ(test::error_of(favorite(1, true)), "not a recruit in this class");
    const OrderedJson rows = board();
    EXPECT_EQ(rows[4]["favorite"], true);
    EXPECT_EQ(rows[5]["favorite"], false);

    // An id without a player gets its own message, and the check applies to removing a star too.
    EXPECT_EQ(test::error_of(favorite(9999, true)), "no such recruit");
    EXPECT_EQ(test::error_of(favorite(9999, false)), "no such recruit");
    EXPECT_EQ(starred(), 1);
}

}  // namespace
}  // namespace bt
