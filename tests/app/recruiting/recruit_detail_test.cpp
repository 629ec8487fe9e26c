/*
 * Runs the recruit command on a test save and checks the JSON page of one recruit. The page
 * combines his board row, the leading programs with the parts of their interest, the user's own
 * entry when that list leaves it out, the user's pitches and, given a report, the ratings. The
 * tests write pitches, programs and reports into the database, request the page, then compare it
 * with the board command, with its own parts or with the world loaded from the same database.
 */
#include "app/recruiting/recruit_detail.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/recruiting/world_loader.hpp"
#include "engine/recruiting/suitors.hpp"
#include "support/call.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt {
namespace {

// The test save in week 1 with recruits 100 to 109 of 2030; the user at program 1 of three.
struct RecruitPage : test::RecruitingWeek {
    // Returns the raw answer, which the refusal test needs; page_of goes straight to the result.
    Answer page(std::int64_t id) { return test::call(ctx, "recruit", {{"id", id}}); }
    OrderedJson page_of(std::int64_t id) { return test::result_of(ctx, "recruit", {{"id", id}}); }
    // Here the program comes before the gain, and the year is fixed at 2030.
    void pitch(std::int64_t recruit, std::int64_t week, std::int64_t program, std::int64_t gain, bool busted,
               std::int64_t coach = 1) {
        db.execute(
            "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
            "VALUES (2030, ?1, ?2, ?3, ?4, ?5, ?6)",
            week, recruit, program, coach, gain, busted);
    }
    // Ten more programs, 10 to 19, each of which has pitched recruit 100 far above anyone else.
    void ten_programs_ahead() {
        for (std::int64_t id = 10; id < 20; ++id) {
            db.execute(
                "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
                "roster_limit) VALUES (?1, 2, 'Extra ' || ?1, 'Owls', 'Far', 'FF', 30.0, -80.0, 50, 34)",
                id);
            // A gain of 1000 outweighs the other parts of interest, so these ten fill the list and
            // push program 1 to rank 11 or lower.
            pitch(100, 1, id, 1000, false);
        }
    }
};

TEST_F(RecruitPage, TheKeysInOrderAndTheBoardRow) {
    pitch(100, 1, 1, 6, false);
    // Another coach of the same program: the page lists the pitches of both, each under its
    // coach's name.
    pitch(100, 2, 1, 9, true, 4);
    const OrderedJson detail = page_of(100);
    std::vector<std::string> keys;
    for (const auto& [key, value] : detail.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"recruit", "bats", "throws", "ratings", "top", "mine", "pitches"}));
    EXPECT_EQ(detail["recruit"], test::result_of(ctx, "recruits")[0]);
    EXPECT_EQ(detail["bats"], "R");
    EXPECT_EQ(detail["throws"], "R");
    // Comparing the dumped text checks the key order too. The busted pitch keeps its gain of 9 in
    // this list, although the board leaves busted gains out of its total.
    EXPECT_EQ(detail["pitches"].dump(), OrderedJson::parse(R"([{"week":1,"coach":"Hal Hoyt","gain":6,"busted":false},
                                                            {"week":2,"coach":"Kim Kent","gain":9,"busted":true}])")
                                            .dump());
    EXPECT_EQ(page_of(101)["pitches"], OrderedJson::array());
}

TEST_F(RecruitPage, AFewProgramsAreAllListedAndTheUsersIsAmongThem) {
    const OrderedJson detail = page_of(100);
    const OrderedJson& top = detail["top"];
    ASSERT_EQ(top.size(), 3U);
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i]["rank"], i + 1);
        std::vector<std::string> keys;
        for (const auto& [key, value] : top[i]["parts"].items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"prestige", "location", "playing_time", "fit", "facilities",
                                                  "pitches", "total"}));
        const auto& parts = top[i]["parts"];
        // The total must be the plain sum of the six parts shown, so a part added to one side has
        // to be added to the other.
        EXPECT_EQ(parts["total"].get<int>(), parts["prestige"].get<int>() + parts["location"].get<int>() +
                                                 parts["playing_time"].get<int>() + parts["fit"].get<int>() +
                                                 parts["facilities"].get<int>() + parts["pitches"].get<int>());
        if (top[i]["program_id"] == 1) {
            EXPECT_EQ(top[i]["rank"], detail["recruit"]["rank"]);
        }
    }
    // The user's entry is given separately only when the list does not hold it, and three programs
    // fit within ten.
    EXPECT_EQ(detail["mine"], nullptr);
}

TEST_F(RecruitPage, TheUsersProgramOutsideTheTenIsShownOnItsOwn) {
    ten_programs_ahead();
    pitch(100, 1, 1, 7, false);
    const OrderedJson detail = page_of(100);
    ASSERT_EQ(detail["top"].size(), 10U);
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_GE(detail["top"][i]["program_id"], 10);
        EXPECT_EQ(detail["top"][i]["parts"]["pitches"], 1000);
    }
    ASSERT_TRUE(detail["mine"].is_object());
    EXPECT_EQ(detail["mine"]["program_id"], 1);
    EXPECT_EQ(detail["mine"]["school"], "North State");
    // Ten programs are ahead, so the rank is at least 10 + 1. It is a lower bound because the test
    // does not fix where programs 2 and 3 stand.
    EXPECT_GE(detail["mine"]["rank"], 11);
    EXPECT_EQ(detail["mine"]["rank"], detail["recruit"]["rank"]);
    EXPECT_EQ(detail["mine"]["parts"]["pitches"], 7);
    EXPECT_EQ(detail["mine"]["parts"]["total"], detail["recruit"]["interest"]);
}

// Level in interest with another program, the user's program is listed after it, at the place the board
// gives him, whichever of the two the suitor order's tie-break puts first: the cases hold both.
TEST_F(RecruitPage, TheUsersProgramIsListedAfterTheProgramsLevelWithIt) {
    // Gives a program's total from the list, or 0 if it is absent. With three programs all of them
    // are listed.
    const auto total_of = [](const OrderedJson& top, std::int64_t program) {
        for (const auto& entry : top) {
            if (entry["program_id"] == program) return entry["parts"]["total"].get<std::int64_t>();
        }
        return std::int64_t{0};
    };
    int user_wins_the_tie_break = 0;
    for (std::int64_t recruit = 100; recruit < 104; ++recruit) {
        for (const std::int64_t other : {2, 3}) {
            // Pitches from the previous round would otherwise carry over into the starting
            // interest, as each recruit is used twice.
            db.execute("DELETE FROM recruit_pitches");
            const OrderedJson before = page_of(recruit)["top"];
            const std::int64_t mine = total_of(before, 1);
            const std::int64_t theirs = total_of(before, other);
            // A pitch lifts the lower of the two to the other's interest.
            if (mine < theirs) pitch(recruit, 1, 1, theirs - mine, false);
            // Both totals were read beforehand, so at most one pitch is written. With 40 against
            // 52 a gain of 12 makes both 52; totals already level need none.
            if (theirs < mine) pitch(recruit, 1, other, mine - theirs, false);
            // Loaded after the pitch, so the keys compared below hold equal interest and their
            // order shows only the tie-break.
            const recruiting::RecruitingWorld world = load_recruiting_world(db);
            const std::size_t r = *recruiting::find_recruit(world, recruit);
            if (recruiting::suitor_key(world, r, *recruiting::find_program(world, 1)) >
                recruiting::suitor_key(world, r, *recruiting::find_program(world, other)))
                ++user_wins_the_tie_break;

            const OrderedJson detail = page_of(recruit);
            const OrderedJson& top = detail["top"];
            ASSERT_EQ(top.size(), 3U);
            const std::int64_t level = total_of(top, 1);
            ASSERT_EQ(total_of(top, other), level);
            // Counts `other`, which is level, and the third program if it is at least as high. The
            // result is 1 or 2, so the user sits at that zero-based index and has rank 2 or 3.
            std::uint64_t at_or_above = 0;
            for (const auto& entry : top) {
                if (entry["program_id"] != 1 && entry["parts"]["total"] >= level) ++at_or_above;
            }
            const auto user = std::find_if(top.begin(), top.end(), [](const auto& e) { return e["program_id"] == 1; });
            ASSERT_NE(user, top.end());
            EXPECT_EQ(static_cast<std::uint64_t>(user - top.begin()), at_or_above) << recruit << " " << other;
            EXPECT_EQ((*user)["rank"], at_or_above + 1) << recruit << " " << other;
            EXPECT_EQ(detail["recruit"]["rank"], at_or_above + 1) << recruit << " " << other;
            for (std::size_t i = 0; i < top.size(); ++i) EXPECT_EQ(top[i]["rank"], i + 1) << recruit << " " << other;
        }
    }
    // Four recruits against two opponents make 8 cases. A count strictly between 0 and 8 shows
    // that the tie-break went both ways; otherwise the loop would have tested one side only.
    EXPECT_GT(user_wins_the_tie_break, 0);
    EXPECT_LT(user_wins_the_tie_break, 8);
}

TEST_F(RecruitPage, RatingsOnlyWithAReport) {
    budget(1, 1'000'000);  // every recruit covered
    // Coverage gives an overall range but no ratings; those appear after the report is inserted
    // below.
    EXPECT_FALSE(page_of(102)["recruit"]["ovr"].is_null());
    EXPECT_EQ(page_of(102)["ratings"], nullptr);

    db.execute(
        "INSERT INTO scouting_reports (recruit_id, program_id, coach_id, year, week) VALUES (102, 1, 1, 2030, 1)");
    const OrderedJson ratings = page_of(102)["ratings"];
    const recruiting::RecruitingWorld world = load_recruiting_world(db);
    // Index 2 is recruit 102. The comparison is by position, so the page must list the ratings in
    // the world's order.
    const auto& truth = world.recruits[2].ratings;
    ASSERT_EQ(ratings.size(), truth.size());  // a centre fielder's eight
    for (std::size_t i = 0; i < truth.size(); ++i) {
        EXPECT_EQ(ratings[i]["hi"].get<int>() - ratings[i]["lo"].get<int>(), 4) << i;
        EXPECT_LE(ratings[i]["lo"].get<int>(), truth[i]) << i;
        EXPECT_GE(ratings[i]["hi"].get<int>(), truth[i]) << i;
    }
}

TEST_F(RecruitPage, IdsOutsideTheClassAreRefused) {
    struct Case {
        const char* name;
        std::int64_t id;
    };
    // With stars set, player 1 resembles a recruit, so stars alone must not admit him.
    db.execute("UPDATE players SET stars = 3 WHERE id = 1");  // a starred player of an earlier class
    const Case cases[] = {{"a rostered player", 3}, {"an earlier class", 1}, {"no player", 9999}};
    // For a refused call the answer's value is the message itself.
    for (const Case& c : cases) EXPECT_EQ(page(c.id).value, "not a recruit in this class") << c.name;
    // Recruit 100 does belong to the class, yet without a chosen program he is refused with the
    // same message. The board command returns an empty list in that state.
    db.execute("UPDATE game SET user_program_id = NULL WHERE id = 1");
    EXPECT_EQ(page(100).value, "not a recruit in this class");
}

}  // namespace
}  // namespace bt
