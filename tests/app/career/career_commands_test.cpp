/*
 * Drives the career commands by name, with JSON arguments, against a real save and checks both
 * their answers and the rows they leave. A test sets the phase, coach, seasons, evaluations and
 * offers through the fixture or plain SQL, then calls mandate, spend_coach_points, evaluation,
 * accept_offer or coaching_career. Refusals are compared by exact message, often with several
 * faults present at once to fix which check comes first. A text snapshot of the tables shows that
 * a refused or failed command wrote nothing. Many expected answers are whole JSON dumps, so the
 * order of the keys counts as well as the values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "career_fixture.hpp"

namespace bt {
namespace {

using test::error_of;

// Tries each type in turn, and what matches none of them prints as NULL. The {} format gives the
// shortest text that reads back as the same double, so a tiny change in a number still changes the
// snapshot.
std::string value_text(const db::Value& v) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) return fmt::format("{}", *d);
    if (const auto* t = std::get_if<std::string>(&v)) return *t;
    return "NULL";
}

// The three helpers differ in what they hand back: call gives the raw Answer for tests that look
// at either outcome, result the value of a command meant to pass, and error the message of one
// meant to be refused.
struct CareerCommands : test::CareerFixture {
    Answer call(const std::string& name, Json args = Json::object()) { return test::call(ctx, name, std::move(args)); }
    OrderedJson result(const std::string& name, Json args = Json::object()) {
        return test::result_of(ctx, name, std::move(args));
    }
    std::string error(const std::string& name, Json args = Json::object()) {
        return error_of(call(name, std::move(args)));
    }

    // Whatever the career commands may change, as one text.
    std::string snapshot() {
        std::string out;
        // A command that starts writing to another table or coach column needs it added here, or
        // the tests that nothing was written no longer cover it. The coach's role is not in the
        // list.
        for (const char* sql :
             {"SELECT id, program_id, hired_year, hire_prestige, recruiting, scouting, development, points FROM "
              "coaches",
              "SELECT user_program_id, phase FROM game", "SELECT * FROM job_offers", "SELECT * FROM lineup_cards",
              "SELECT * FROM depth_charts", "SELECT * FROM recruit_favorites"}) {
            for (const db::Row& row : db.query(sql)) {
                for (const db::Value& v : row.values()) out += value_text(v) + ",";
                out += "\n";
            }
            // Ends each table, so that a row gone from one and a like row added to the next cannot
            // give the same text.
            out += "--\n";
        }
        return out;
    }
};

// ---- mandate ----

TEST_F(CareerCommands, MandateIsNullOutsideARunningSeasonOrWithoutACoach) {
    for (const char* phase : {"postseason_wrap", "program_investment", "recruiting", "development"}) {
        // The loop variable hides the fixture's method of the same name, hence this->.
        this->phase(phase);
        EXPECT_TRUE(result("mandate").is_null()) << phase;
    }
    // From here the phase would allow a mandate, so the nulls that follow come from the coach and
    // the program.
    phase("regular_season");
    db.execute("UPDATE coaches SET role = 'assistant' WHERE id = 1");
    EXPECT_TRUE(result("mandate").is_null());
    db.execute("UPDATE game SET user_program_id = NULL");
    EXPECT_TRUE(result("mandate").is_null());
}

// With no evaluation stored, security starts at 50. The rpi inside the goal is the rank to reach;
// the outer rpi and the pace stay null until there are games to rank.
TEST_F(CareerCommands, MandateBeforeTheFirstGame) {
    // Prestige 60 and no hire prestige: the expectation is 60, met only by the best of three ranks.
    EXPECT_EQ(result("mandate").dump(),
              R"({"goal":{"kind":"omaha","rpi":1},"expectation":60.0,"rpi":null,"pace":null,"security":50,)"
              R"("status":"stable","seasons":1,"grace":2,"firing":true})");
}

TEST_F(CareerCommands, MandateReadsTenureRankSecurityAndTheLiveRpi) {
    phase("regular_season");
    // Hired in 2028 and now in 2030 makes 3 seasons, as both ends count, and by then the grace
    // that was 2 in a first season has run down to 0.
    db.execute("UPDATE coaches SET hired_year = 2028, hire_prestige = 80 WHERE id = 1");
    db.execute(
        "INSERT INTO preseason_rankings (year, program_id, rank, power, lineup, defense, rotation, bullpen) "
        "VALUES (2030, 1, 1, 0, 0, 0, 0, 0)");
    evaluation(1, 2029, 1, -20.0, 12);
    evaluation(1, 2028, 2, 10.0, 90);  // another program's security is not his here
    // The rank comes from these two results, as the test stores no season row. Rank 1 leaves
    // nothing above it, and the pace reads ahead.
    db.execute(
        "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) VALUES "
        "(1, 2030, 1, 'regular', 1, 2, 5, 1), (2, 2030, 2, 'regular', 3, 2, 4, 2)");
    // Turns the firing rule off in the save; the test before writes no rules and gets firing true.
    db.execute(R"(UPDATE game SET rules = '{"coach_firing":false}')");
    const OrderedJson m = result("mandate");
    // Base max(60, (60 + 80) / 2) = 70, blended with the top preseason rank's 99.
    EXPECT_DOUBLE_EQ(m["expectation"].get<double>(), (99.0 + 70.0) / 2.0);
    EXPECT_EQ(m["rpi"], 1);
    EXPECT_EQ(m["pace"], "ahead");
    EXPECT_EQ(m["security"], 12);
    EXPECT_EQ(m["status"], "danger");
    EXPECT_EQ(m["seasons"], 3);
    EXPECT_EQ(m["grace"], 0);
    EXPECT_EQ(m["firing"], false);
}

// ---- spend_coach_points ----

TEST_F(CareerCommands, SpendingCoachPoints) {
    // Three increments of this size add up to 6,442,450,941, which wraps in 32 bits to
    // 2,147,483,645. That is less than the points held, so a sum kept in 32 bits would let the
    // spend through.
    const std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* name;
        int recruiting_before;
        int points_before;
        std::int32_t r, s, d;
        const char* error;  // "" for a spend that passes
        // The coach's ratings and points after a spend that passes; nullptr for a refused one,
        // where it is not read.
        const char* after;
    } cases[] = {
        {"nothing placed", 50, 0, 0, 0, 0, "", R"({"recruiting":50,"scouting":50,"development":50,"points":0})"},
        {"all five placed", 50, 5, 2, 2, 1, "", R"({"recruiting":52,"scouting":52,"development":51,"points":0})"},
        {"one too many", 50, 5, 3, 2, 1, "not that many points", nullptr},
        {"a negative increment", 50, 5, -1, 2, 0, "not that many points", nullptr},
        {"up to 99", 97, 5, 2, 0, 0, "", R"({"recruiting":99,"scouting":50,"development":50,"points":3})"},
        {"past 99", 97, 5, 3, 0, 0, "ratings top out at 99", nullptr},
        {"points before the top", 99, 1, 2, 0, 0, "not that many points", nullptr},
        {"increments at the 32-bit limit", 50, kMax, kMax, kMax, kMax, "not that many points", nullptr},
        {"a negative that would wrap a sum", 50, kMax, std::numeric_limits<std::int32_t>::min(), kMax, kMax,
         "not that many points", nullptr},
    };
    // Two rows pin the order and kind of the checks. At rating 99 with 1 point, asking for 2
    // breaks both limits, and the points message wins. In the last row the true sum is
    // 2,147,483,646, one below the points held, so only a test of each increment for a negative
    // can refuse it.
    for (const auto& c : cases) {
        // The cases share one save, so each sets all the ratings and the points again instead of
        // going on from the case before.
        db.execute("UPDATE coaches SET recruiting = ?1, scouting = 50, development = 50, points = ?2 WHERE id = 1",
                   c.recruiting_before, c.points_before);
        const std::string before = snapshot();
        const Answer a = call("spend_coach_points", {{"recruiting", c.r}, {"scouting", c.s}, {"development", c.d}});
        if (*c.error != '\0') {
            EXPECT_EQ(error_of(a), c.error) << c.name;
            EXPECT_EQ(snapshot(), before) << c.name;
        } else {
            // Stops the test here, since after a refusal the value is no coach to compare.
            ASSERT_TRUE(a.ok) << c.name << ": " << a.value.dump();
            EXPECT_EQ(a.value.dump(), c.after) << c.name;
        }
    }
}

// The first call leaves out development, and only the start of its message is compared. The others
// spend nothing, which passes for a head coach, so their refusal can only come from the missing
// coach or program.
TEST_F(CareerCommands, SpendingNeedsTheUsersHeadCoachAndWholeArguments) {
    EXPECT_EQ(error("spend_coach_points", {{"recruiting", 0}, {"scouting", 0}}).rfind("invalid args", 0), 0u);
    db.execute("UPDATE coaches SET role = 'assistant' WHERE id = 1");
    EXPECT_EQ(error("spend_coach_points", {{"recruiting", 0}, {"scouting", 0}, {"development", 0}}),
              "choose a program first");
    db.execute("UPDATE game SET user_program_id = NULL");
    EXPECT_EQ(error("spend_coach_points", {{"recruiting", 0}, {"scouting", 0}, {"development", 0}}),
              "choose a program first");
}

// ---- evaluation and accept_offer ----

// Season Review of 2030: the user, at North State for three seasons, was fired; South Tech's coach was
// fired and Central College's retired, so both programs offer him their post. An offer of 2029 is
// still stored as open.
struct SeasonReview : CareerCommands {
    // Runs after the base fixture has put the user at program 1. Nothing here is undone between
    // calls, so each test changes this state further for its own case.
    SeasonReview() {
        phase("postseason_wrap");
        // The coach holds 3 points while his evaluation of 2030 awards 1, so a view that mixes up
        // the two numbers is caught.
        db.execute("UPDATE coaches SET hired_year = 2028, points = 3 WHERE id = 1");
        db.execute("UPDATE coaches SET program_id = NULL, role = 'assistant' WHERE id IN (2, 3)");
        season(1, 2030, 20, 36, "conference", 120, 60, 55);
        // Program 3 gets no season row, which makes its offer show 0 wins, 0 losses and the finish
        // "none".
        season(2, 2030, 30, 25, "regional", 40, 40, 44);
        evaluation(1, 2029, 1, -2.0, 40);
        evaluation(1, 2030, 1, -14.25, 10, "fired", 30.0, 1);
        evaluation(2, 2030, 2, -20.0, 5, "fired");
        evaluation(3, 2030, 3, 1.0, 55, "retired");
        // Names the same program as an offer of 2030, so a query that forgets the year would list
        // or accept the wrong row.
        offer(2029, 2);
        offer(2030, 2);
        offer(2030, 3);
        // Programs 1 and 2 have lineup rows, and the depth rows below add program 3. A move to 3
        // has to clear the programs left and joined and keep those of 2.
        db.execute(
            "INSERT INTO lineup_cards (program_id, kind, slot, player_id, position) VALUES "
            "(1, 'order', 0, 1, 'C'), (2, 'order', 0, 4, 'CF')");
        db.execute(
            "INSERT INTO depth_charts (program_id, position, player_id, rest_below) VALUES "
            "(1, 'C', 1, 50), (2, 'CF', 4, 50), (3, 'C', NULL, 0)");
        db.execute("INSERT INTO recruit_favorites (recruit_id) VALUES (6)");
    }
};

TEST_F(SeasonReview, TheEvaluationOfAFiredCoach) {
    const OrderedJson v = result("evaluation");
    EXPECT_EQ(v["year"], 2030);
    EXPECT_EQ(v["school"], "North State");
    EXPECT_DOUBLE_EQ(v["grade"].get<double>(), -14.25);
    EXPECT_EQ(v["verdict"], "failed");
    EXPECT_EQ(v["finish"], "conference");
    EXPECT_EQ(v["rpi"], 120);
    EXPECT_EQ(v["w"], 20);
    // Newest first: this year's grade, then that of 2029, whose stored security is also the 40
    // shown as security_before.
    EXPECT_EQ(v["grades"].dump(), "[-14.25,-2.0]");
    EXPECT_EQ(v["security_before"], 40);
    EXPECT_EQ(v["security"], 10);
    EXPECT_EQ(v["status"], "danger");
    EXPECT_EQ(v["fired"], true);
    EXPECT_TRUE(v["moved_to"].is_null());
    EXPECT_EQ(v["points"], 1);
    EXPECT_EQ(v["coach"].dump(), R"({"recruiting":50,"scouting":50,"development":50,"points":3})");
    EXPECT_TRUE(v["class_rank"].is_null());
    // Offers of the year only, highest prestige first; Central College has no season row.
    ASSERT_EQ(v["offers"].size(), 2u);
    EXPECT_EQ(v["offers"][0].dump(),
              R"({"program_id":3,"school":"Central College","nickname":"Bears","conference":"EC","prestige":50,)"
              R"("team_ovr":0,"w":0,"l":0,"finish":"none","opened":"retired","status":"open"})");
    EXPECT_EQ(v["offers"][1]["program_id"], 2);
    EXPECT_EQ(v["offers"][1]["finish"], "regional");
    EXPECT_EQ(v["offers"][1]["w"], 30);
    EXPECT_EQ(v["offers"][1]["opened"], "fired");
    EXPECT_GT(v["offers"][1]["team_ovr"].get<int>(), 0);
    ASSERT_EQ(v["carousel"].size(), 3u);
    // The 1 season is what the fixture stores in the evaluation row; counting from his hiring in
    // 2028 would give 3. The list runs by prestige, 60, 50, 40.
    EXPECT_EQ(v["carousel"][0].dump(),
              R"({"program_id":1,"school":"North State","prestige":60,"coach":"Hal Hoyt","seasons":1,)"
              R"("departure":"fired","yours":true})");
    EXPECT_EQ(v["carousel"][1]["departure"], "retired");
    EXPECT_EQ(v["carousel"][2]["school"], "South Tech");
}

// Each step adds a fault without mending the ones before, and the message changes each time, so
// the newest fault is checked earlier. Read from the bottom, the order is phase, program and head
// coach, evaluation, season row.
TEST_F(SeasonReview, EvaluationRefusesInOrder) {
    db.execute("DELETE FROM seasons WHERE program_id = 1");
    EXPECT_EQ(error("evaluation"), "database error: Query returned no rows");
    db.execute("DELETE FROM evaluations WHERE coach_id = 1 AND year = 2030");
    EXPECT_EQ(error("evaluation"), "no evaluation this season");
    db.execute("UPDATE coaches SET role = 'assistant' WHERE id = 1");
    EXPECT_EQ(error("evaluation"), "choose a program first");
    db.execute("UPDATE game SET user_program_id = NULL");
    EXPECT_EQ(error("evaluation"), "choose a program first");
    phase("regular_season");
    EXPECT_EQ(error("evaluation"), "evaluations come with Season Review");
}

// The two lists break a tie differently. Offers put program 2 first, as its id would, while the
// carousel puts Central College, program 3, first by school name.
TEST_F(SeasonReview, OffersOfEqualPrestigeAndDeparturesAtEqualPrestigeHaveAFullOrder) {
    db.execute("UPDATE programs SET prestige = 50 WHERE id IN (2, 3)");
    db.execute("UPDATE programs SET school = 'central' WHERE id = 2");  // lower case sorts after 'Central'
    const OrderedJson v = result("evaluation");
    EXPECT_EQ(v["offers"][0]["program_id"], 2);
    EXPECT_EQ(v["offers"][1]["program_id"], 3);
    EXPECT_EQ(v["carousel"][1]["school"], "Central College");
    EXPECT_EQ(v["carousel"][2]["school"], "central");
}

TEST_F(SeasonReview, AcceptingAnOfferMovesTheCoachAndTheUser) {
    // A fired coach cannot let the year move on until he has a post, even though offers lie open.
    EXPECT_EQ(result("game_state")["can_advance"], false);
    EXPECT_EQ(error("advance"), "take a job first");
    // The answer is the game state after the move, so the caller needs no second call to see that
    // advance is free again.
    const OrderedJson state = result("accept_offer", {{"programId", 3}});
    EXPECT_EQ(state["user_program_id"], 3);
    EXPECT_EQ(state["can_advance"], true);

    const auto [program, hired, hire_prestige] =
        db.query_one("SELECT program_id, hired_year, hire_prestige FROM coaches WHERE id = 1")
            .as<std::int64_t, std::int64_t, std::int64_t>();
    EXPECT_EQ(program, 3);
    // The new post counts from the year after the season under review; 2030 stays with North
    // State. The hire prestige is the new program's 50.
    EXPECT_EQ(hired, 2031);
    EXPECT_EQ(hire_prestige, 50);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM lineup_cards WHERE program_id IN (1, 3)"), 0);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM lineup_cards WHERE program_id = 2"), 1);
    // Of the three depth rows only that of program 2 is left.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM depth_charts"), 1);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM recruit_favorites"), 0);
    std::vector<std::string> offers;
    for (const db::Row& row : db.query("SELECT year, program_id, status FROM job_offers ORDER BY year, program_id")) {
        const auto [year, id, status] = row.as<std::int64_t, std::int64_t, std::string>();
        offers.push_back(fmt::format("{}/{} {}", year, id, status));
    }
    // Taking one offer declines the others of the same year. The leftover from 2029 is not touched
    // and keeps its status.
    EXPECT_EQ(offers, (std::vector<std::string>{"2029/2 open", "2030/2 declined", "2030/3 accepted"}));

    // The view still grades North State and names the new school; the user is still a fired departure.
    const OrderedJson v = result("evaluation");
    EXPECT_EQ(v["school"], "North State");
    EXPECT_EQ(v["moved_to"], "Central College");
    EXPECT_EQ(v["offers"][0]["status"], "accepted");
    EXPECT_EQ(v["carousel"][0]["departure"], "fired");
    EXPECT_EQ(v["carousel"][0]["yours"], true);
    // The offer was declined by the first move, so a second move in the same review is refused.
    EXPECT_EQ(error("accept_offer", {{"programId", 2}}), "that offer isn't open");
}

// A coach who is kept has no departure, and the carousel lists just the other two. Once he accepts
// a post he is added as "left", worked out from the move, since his evaluation still says kept.
TEST_F(SeasonReview, AKeptCoachWhoMovesLeftHisProgram) {
    db.execute("UPDATE evaluations SET outcome = 'kept' WHERE coach_id = 1");
    EXPECT_EQ(result("evaluation")["carousel"].size(), 2u);
    result("accept_offer", {{"programId", 2}});
    const OrderedJson carousel = result("evaluation")["carousel"];
    ASSERT_EQ(carousel.size(), 3u);
    EXPECT_EQ(carousel[0]["departure"], "left");
    EXPECT_EQ(carousel[0]["yours"], true);
}

TEST_F(SeasonReview, AcceptOfferRefusesInOrderAndWritesNothing) {
    const std::string before = snapshot();
    const auto refused = [&](std::int64_t program) { return error("accept_offer", {{"programId", program}}); };
    EXPECT_EQ(refused(1), "that offer isn't open");  // no offer at all
    db.execute("UPDATE job_offers SET status = 'declined' WHERE year = 2030 AND program_id = 2");
    EXPECT_EQ(refused(2), "that offer isn't open");
    db.execute("UPDATE job_offers SET status = 'open' WHERE year = 2030 AND program_id = 2");
    db.execute("DELETE FROM job_offers WHERE year = 2030 AND program_id = 2");
    EXPECT_EQ(refused(2), "that offer isn't open");  // only 2029's is open
    // The status is left to its column default. The snapshot matches again, so that default is
    // "open", and none of the refusals so far wrote anything.
    db.execute("INSERT INTO job_offers (year, program_id) VALUES (2030, 2)");
    EXPECT_EQ(snapshot(), before);

    db.execute("UPDATE coaches SET role = 'assistant' WHERE id = 1");
    // Here a program without a head coach is reported as a damaged save, where the other career
    // commands say "choose a program first".
    EXPECT_EQ(refused(3), "save file is damaged: your program has no head coach");
    db.execute("UPDATE coaches SET role = 'head' WHERE id = 1");
    db.execute("UPDATE game SET user_program_id = NULL");
    EXPECT_EQ(refused(3), "choose a program first");
    db.execute("UPDATE game SET user_program_id = 1");
    phase("program_investment");
    EXPECT_EQ(refused(3), "offers are taken during Season Review");
    // The phase is still wrong at this point, yet the missing key is what gets reported: arguments
    // are read before the state of the game is checked.
    EXPECT_EQ(
        error("accept_offer"),
        "invalid args `programId` for command `accept_offer`: command accept_offer missing required key programId");
}

TEST_F(SeasonReview, AFailureAfterTheFirstWriteLeavesTheSaveAsItWas) {
    const std::string before = snapshot();
    // RAISE(ABORT) undoes only the statement that fired the trigger and keeps what the transaction
    // wrote earlier. An unchanged snapshot therefore shows that the command rolls back its own
    // earlier writes.
    db.execute(
        "CREATE TRIGGER fail_move BEFORE UPDATE OF user_program_id ON game "
        "BEGIN SELECT RAISE(ABORT, 'injected fault'); END");
    EXPECT_EQ(error("accept_offer", {{"programId", 3}}), "database error: injected fault");
    EXPECT_EQ(snapshot(), before);
    // Dropped so that the next attempt gets past the update of game and can fail only at the
    // offers.
    db.execute("DROP TRIGGER fail_move");
    db.execute("CREATE TRIGGER fail_offers BEFORE UPDATE ON job_offers BEGIN SELECT RAISE(ABORT, 'late fault'); END");
    EXPECT_EQ(error("accept_offer", {{"programId", 3}}), "database error: late fault");
    EXPECT_EQ(snapshot(), before);
}

// ---- coaching_career ----

TEST_F(CareerCommands, ACareerBeforeItsFirstGrade) {
    // With no graded season the one stop is built from the present post: it starts in the year of
    // hiring, takes both prestige values from the program and has no last year or ending.
    const OrderedJson c = result("coaching_career");
    EXPECT_EQ(c["name"], "Hal Hoyt");
    EXPECT_EQ(c["seasons"].dump(), "[]");
    EXPECT_EQ(c["stops"].dump(),
              R"([{"program_id":1,"school":"North State","first":2030,"last":null,"w":0,"l":0,"titles":0,)"
              R"("omaha":0,"tournaments":0,"prestige_start":60,"prestige_end":60,"ended":null}])");
    EXPECT_EQ(c["turned_down"].dump(), "[]");
    EXPECT_EQ(c["reputation"], 0.0);
    EXPECT_EQ(c["firing"], true);
    EXPECT_EQ(c["coach"]["points"], 0);
}

// A stop is a run of graded years in a row at one program. The missing 2029 thus splits North
// State into 2028, ended as "left", and 2030, still open, although he was hired once, in 2028.
TEST_F(CareerCommands, CareerStopsWithAFiringAGapAndAReturn) {
    // North State 2024; South Tech 2025-2027 (a trip to the series, then a title, then fired); back at
    // North State in 2028 and, after a year without a grade, in 2030.
    season(1, 2024, 30, 20, "none", 50, 55, 56);
    season(2, 2025, 25, 25, "super", 60, 40, 42);
    season(2, 2026, 40, 15, "cws", 9, 42, 50);
    season(2, 2027, 45, 12, "champion", 1, 50, 58);
    season(1, 2028, 33, 22, "regional", 30, 56, 57);
    season(1, 2030, 36, 20, "finals", 4, 58, 62);
    // The expectation is stored as score minus grade, so the last evaluation, 90 and 8, shows 82.
    // The score of 50 from 2024 is the sixth newest and drops out of the reputation, which comes
    // to 1242 / 15 = 82.8.
    evaluation(1, 2024, 1, 1.0, 52, "kept", 50.0);
    evaluation(1, 2025, 2, -5.0, 45, "kept", 55.0);
    evaluation(1, 2026, 2, 12.0, 70, "kept", 80.0);
    evaluation(1, 2027, 2, 30.0, 10, "fired", 99.0);
    evaluation(1, 2028, 1, 3.0, 55, "kept", 70.0);
    evaluation(1, 2030, 1, 8.0, 64, "kept", 90.0);
    db.execute("UPDATE coaches SET hired_year = 2028 WHERE id = 1");
    // Only declined offers count as turned down, newest year first and then by prestige. The two
    // of 2028 go in with prestige 40 before 50 and must come out the other way round.
    offer(2028, 2, "declined");
    offer(2028, 3, "declined");
    offer(2029, 3, "declined");
    offer(2029, 2, "accepted");

    const OrderedJson c = result("coaching_career");
    ASSERT_EQ(c["seasons"].size(), 6u);
    EXPECT_EQ(c["seasons"][0].dump(),
              R"({"year":2030,"program_id":1,"school":"North State","w":36,"l":20,"finish":"finals","rpi":4,)"
              R"("expectation":82.0,"score":90.0,"grade":8.0,"verdict":"exceeded","security":64,"fired":false})");
    // Seasons run newest first, and years without a grade are skipped: 2030, 2028, 2027.
    EXPECT_EQ(c["seasons"][2]["year"], 2027);
    EXPECT_EQ(c["seasons"][2]["fired"], true);
    ASSERT_EQ(c["stops"].size(), 4u);
    EXPECT_EQ(c["stops"][0].dump(),
              R"({"program_id":1,"school":"North State","first":2030,"last":null,"w":36,"l":20,"titles":0,)"
              R"("omaha":1,"tournaments":1,"prestige_start":58,"prestige_end":62,"ended":null})");
    EXPECT_EQ(c["stops"][1]["first"], 2028);
    EXPECT_EQ(c["stops"][1]["last"], 2028);
    EXPECT_EQ(c["stops"][1]["ended"], "left");
    // Wins are 25 + 40 + 45 = 110 and losses 25 + 15 + 12 = 52. All three finishes count as
    // tournaments, but "super" is not yet omaha, and the title counts in all three columns.
    // Prestige runs from the value before 2025 to the value after 2027.
    EXPECT_EQ(c["stops"][2].dump(),
              R"({"program_id":2,"school":"South Tech","first":2025,"last":2027,"w":110,"l":52,"titles":1,)"
              R"("omaha":2,"tournaments":3,"prestige_start":40,"prestige_end":58,"ended":"fired"})");
    EXPECT_EQ(c["stops"][3]["ended"], "left");
    EXPECT_EQ(c["turned_down"].dump(), R"([{"year":2029,"program_id":3,"school":"Central College","prestige":50},)"
                                       R"({"year":2028,"program_id":3,"school":"Central College","prestige":50},)"
                                       R"({"year":2028,"program_id":2,"school":"South Tech","prestige":40}])");
    // The five newest scores 90, 70, 99, 80, 55, weighted 5 to 1.
    EXPECT_DOUBLE_EQ(c["reputation"].get<double>(), (5 * 90.0 + 4 * 70.0 + 3 * 99.0 + 2 * 80.0 + 55.0) / 15.0);
}

// Taking away the head coach and then the program gives the same message, so a caller cannot tell
// the two apart.
TEST_F(CareerCommands, CareerNeedsTheUsersHeadCoach) {
    db.execute("UPDATE coaches SET role = 'assistant' WHERE id = 1");
    EXPECT_EQ(error("coaching_career"), "choose a program first");
    db.execute("UPDATE game SET user_program_id = NULL");
    EXPECT_EQ(error("coaching_career"), "choose a program first");
}

}  // namespace
}  // namespace bt
