// sign_recruits and finish_signing through the command interface.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/call.hpp"
#include "tests/app/recruiting/signing_fixture.hpp"

namespace bt {
namespace {

// OrderedJson keeps its keys in the order they were written, so comparing this list checks the
// order as well as the names.
std::vector<std::string> keys_of(const OrderedJson& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

std::vector<std::int64_t> ids_of(const OrderedJson& entries) {
    std::vector<std::int64_t> ids;
    for (const auto& entry : entries) ids.push_back(entry["recruit_id"].get<std::int64_t>());
    return ids;
}

// Ranks run against the ids: recruit 109 is ranked 1 and recruit 100 is ranked 10. A list that is
// in id order by accident therefore fails the checks for rank order.
struct SigningCommands : test::SigningWeek {
    SigningCommands() {
        for (std::int64_t id = 100; id < 110; ++id)
            db.execute("UPDATE players SET national_rank = ?1 WHERE id = ?2", 110 - id, id);
    }
    // The list names the recruits to sign in the wave that waits for the user; an empty list
    // passes on all those he leads.
    Answer sign(std::vector<std::int64_t> ids) { return test::call(ctx, "sign_recruits", {{"recruitIds", ids}}); }
    // Program `program` pitched every recruit of the class in week 1.
    void pitch_all(std::int64_t program, std::int64_t coach) {
        // A gain of 0 puts the pitch on record, which is what makes a recruit count as one the
        // program pitched when the report lists its losses.
        for (std::int64_t id = 100; id < 110; ++id)
            db.execute(
                "INSERT INTO recruit_pitches (year, week, recruit_id, program_id, coach_id, gain, busted) "
                "VALUES (2030, 1, ?1, ?2, ?3, 0, 0)",
                id, program, coach);
    }
};

TEST_F(SigningCommands, OneCallReportsEveryWaveItRan) {
    // One open spot: once program 1 signs, it leads nobody and the waves run on to the close.
    db.execute("UPDATE programs SET roster_limit = 4 WHERE id = 1");
    pitch_all(1, 1);
    const std::vector<std::int64_t> led = led_by(1);
    // One recruit is signed and at least one more has to be left over, so that the losses include
    // somebody the user passed on.
    ASSERT_GE(led.size(), 2U);

    const Answer answer = sign({led[0]});
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    EXPECT_EQ(keys_of(answer.value), (std::vector<std::string>{"game", "report"}));
    const OrderedJson& report = answer.value["report"];
    EXPECT_EQ(keys_of(report),
              (std::vector<std::string>{"first_wave", "last_wave", "signed", "lost", "moves", "national",
                                        "national_count", "class_before", "class_after", "done"}));
    EXPECT_EQ(report["first_wave"], 1);
    EXPECT_EQ(report["last_wave"], waves());
    // The user answered a single wave, so a second one shows that the same call went on by itself.
    EXPECT_GE(waves(), 2);
    EXPECT_EQ(answer.value["game"]["signing_wave"], waves());
    EXPECT_EQ(report["done"], true);
    EXPECT_EQ(answer.value["game"]["recruiting_week"], 6);

    ASSERT_EQ(report["signed"].size(), 1U);
    const OrderedJson& signee = report["signed"][0];
    EXPECT_EQ(keys_of(signee), (std::vector<std::string>{"recruit_id", "name", "position", "stars", "national_rank",
                                                         "school", "colors", "wave", "passed"}));
    EXPECT_EQ(signee["recruit_id"], led[0]);
    EXPECT_EQ(signee["name"], "Rex Rook");
    EXPECT_EQ(signee["position"], "CF");
    EXPECT_EQ(signee["stars"], 3);
    // The constructor gave recruit id the rank 110 - id, so recruit 105, for example, is ranked 5.
    EXPECT_EQ(signee["national_rank"], 110 - led[0]);
    EXPECT_EQ(signee["school"], "North State");
    EXPECT_EQ(signee["colors"], (OrderedJson{{"primary", "#112233"}, {"secondary", "#FFEEDD"}}));
    EXPECT_EQ(signee["wave"], 1);
    EXPECT_EQ(signee["passed"], false);

    // Every recruit he pitched who signed elsewhere is lost; those he led in wave 1 he passed on.
    const std::int64_t signed_elsewhere = count("SELECT COUNT(*) FROM commitments WHERE program_id <> 1");
    // Program 1 pitched the whole class, so its losses must be exactly the commitments made to
    // other programs.
    ASSERT_EQ(static_cast<std::int64_t>(report["lost"].size()), signed_elsewhere);
    for (const auto& lost : report["lost"]) {
        // The passed flag separates the two kinds of loss: true for a recruit the user could have
        // signed in wave 1, false for one he pitched but didn't lead then.
        const bool was_led = std::find(led.begin(), led.end(), lost["recruit_id"]) != led.end();
        EXPECT_EQ(lost["passed"], was_led) << lost.dump();
        EXPECT_NE(lost["school"], "North State");
        EXPECT_GE(lost["wave"], 1);
        EXPECT_LE(lost["wave"], report["last_wave"]);
    }
    EXPECT_TRUE(std::is_sorted(report["lost"].begin(), report["lost"].end(),
                               [](const auto& a, const auto& b) { return a["national_rank"] < b["national_rank"]; }));
    EXPECT_TRUE(report["moves"].empty());  // a full program has no place on any list

    EXPECT_EQ(report["national_count"], commitments());
    // The report names at most eight national signings, while national_count gives the full
    // number.
    EXPECT_EQ(report["national"].size(), std::min<std::size_t>(8, static_cast<std::size_t>(commitments())));
    EXPECT_TRUE(std::is_sorted(report["national"].begin(), report["national"].end(),
                               [](const auto& a, const auto& b) { return a["national_rank"] < b["national_rank"]; }));
    // His class was empty before the waves: no rank to move from (not its alphabetical place among the
    // empty classes).
    EXPECT_EQ(report["class_before"], (OrderedJson{{"rank", 0}, {"points", 0}}));
    // A signee is worth 100 points times 0.997 for each rank below the first, rounded. The rank is
    // 110 - id, so the exponent is 109 - id: recruit 109 at rank 1 gives 100, and recruit 100 at
    // rank 10 gives 100 * 0.997^9, about 97.3, which is stored as 97.
    EXPECT_EQ(report["class_after"]["points"].get<std::int64_t>(),
              static_cast<std::int64_t>(std::lround(100 * std::pow(0.997, 109 - led[0]))));

    // Recruiting is over.
    EXPECT_EQ(test::error_of(sign({})), "signing isn't open");
    EXPECT_EQ(test::error_of(test::call(ctx, "finish_signing")), "signing isn't open");
}

// Follows signing over several calls and checks that each report begins one wave after the last
// one ended. The first call passes on everybody, so it reports no signee although the user led
// some recruits.
TEST_F(SigningCommands, EachCallReportsOnlyItsOwnWaves) {
    ASSERT_FALSE(led_by(1).empty());
    const Answer first = sign({});
    ASSERT_TRUE(first.ok) << first.value.dump();
    const std::int64_t after_first = waves();
    EXPECT_EQ(first.value["report"]["first_wave"], 1);
    EXPECT_EQ(first.value["report"]["last_wave"], after_first);
    EXPECT_TRUE(first.value["report"]["signed"].empty());

    int calls = 1;
    std::int64_t before = after_first;
    while (week() == 5) {
        // Ends the loop with a failure if the calls don't bring the calendar to week 6.
        ASSERT_LT(++calls, 50);
        const std::vector<std::int64_t> led = led_by(1);
        // Signs the first recruit the user leads, or sends an empty list when he leads none.
        const Answer next = sign(led.empty() ? std::vector<std::int64_t>{} : std::vector<std::int64_t>{led[0]});
        ASSERT_TRUE(next.ok) << next.value.dump();
        const OrderedJson& report = next.value["report"];
        EXPECT_EQ(report["first_wave"], before + 1);
        EXPECT_EQ(report["last_wave"], waves());
        EXPECT_EQ(report["done"], week() == 6);
        // Counts the commitments made after the previous call's last wave straight from the table,
        // as a check on the report's own number.
        EXPECT_EQ(report["national_count"],
                  db.query_value<std::int64_t>("SELECT COUNT(*) FROM commitments WHERE wave > ?1", before));
        for (const auto& entry : report["national"]) EXPECT_GT(entry["wave"].get<std::int64_t>(), before);
        // A class ranks from its first counted signee on.
        const bool had_class = db.query_value<bool>(
            "SELECT EXISTS (SELECT 1 FROM commitments c JOIN players p ON p.id = c.recruit_id WHERE c.program_id = 1 "
            "AND c.wave <= ?1 AND p.national_rank IS NOT NULL)",
            before);
        // The rank before the call looks only at signees up to the previous wave, so the call that
        // brings in the first one still starts from rank 0.
        EXPECT_EQ(report["class_before"]["rank"].get<std::int64_t>() > 0, had_class);
        before = waves();
    }
}

// With no user there is nobody to stop for, so one call runs to the close. The lists about his own
// recruits are empty and his class stays at 0 before and after, but the national signings are
// still counted.
TEST_F(SigningCommands, WithoutAUserProgramTheReportIsNationalOnly) {
    db.execute("UPDATE game SET user_program_id = NULL WHERE id = 1");
    const Answer answer = sign({});
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    const OrderedJson& report = answer.value["report"];
    EXPECT_TRUE(report["signed"].empty());
    EXPECT_TRUE(report["lost"].empty());
    EXPECT_TRUE(report["moves"].empty());
    EXPECT_EQ(report["class_before"], (OrderedJson{{"rank", 0}, {"points", 0}}));
    EXPECT_EQ(report["class_after"], (OrderedJson{{"rank", 0}, {"points", 0}}));
    EXPECT_EQ(report["national_count"], commitments());
    EXPECT_GT(commitments(), 0);
    EXPECT_EQ(report["done"], true);
}

TEST_F(SigningCommands, MovesShowRecruitsOnWhoseListsTheUserMovedUp) {
    // The user is at program 3; program 1 has one open spot and fills it in wave 1, so every recruit it led
    // moves on and program 3 climbs his list.
    db.execute("UPDATE game SET user_program_id = 3 WHERE id = 1");
    db.execute("UPDATE programs SET roster_limit = 4 WHERE id = 1");
    // Gives the user's program a pitch to every recruit before the wave runs, so that all of them
    // are recruits it has an interest in.
    pitch_all(3, 3);
    const Answer answer = sign({});
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    const OrderedJson& moves = answer.value["report"]["moves"];
    const std::vector<std::int64_t> signed_now = ids_of(answer.value["report"]["signed"]);
    EXPECT_FALSE(moves.empty());
    for (const auto& move : moves) {
        EXPECT_EQ(keys_of(move),
                  (std::vector<std::string>{"recruit_id", "name", "position", "stars", "before", "after"}));
        EXPECT_EQ(keys_of(move["after"]), (std::vector<std::string>{"place", "out", "ahead", "next"}));
        // A lower place is better and nobody can climb from first, so a recruit who moved starts
        // at 2 or worse and ends with a smaller number.
        EXPECT_GE(move["before"]["place"], 2);
        EXPECT_LT(move["after"]["place"], move["before"]["place"]);
        EXPECT_LE(move["before"]["ahead"].size(), 3U);
        // A program that has filled its roster drops out of the lists, so each program still ahead
        // of the user has at least one open spot.
        for (const auto& ahead : move["after"]["ahead"]) EXPECT_GE(ahead["open"], 1);
        // A recruit who has just signed with the user is reported as a signee and not a second
        // time as a move.
        EXPECT_EQ(std::find(signed_now.begin(), signed_now.end(), move["recruit_id"]), signed_now.end());
    }
    // More stars come first, and equal stars go by the better new place: a recruit with four stars
    // at place 3 stands before one with three stars at place 1.
    EXPECT_TRUE(std::is_sorted(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
        return a["stars"] != b["stars"] ? a["stars"] > b["stars"] : a["after"]["place"] < b["after"]["place"];
    }));
}

// The answer is the game state itself, not wrapped with a report as it is for sign_recruits, so
// the week and wave are read at the top level.
TEST_F(SigningCommands, FinishSigningAnswersTheGameStateAtTheClose) {
    const Answer answer = test::call(ctx, "finish_signing");
    ASSERT_TRUE(answer.ok) << answer.value.dump();
    EXPECT_EQ(answer.value["recruiting_week"], 6);
    EXPECT_EQ(answer.value["signing_wave"], waves());
}

TEST_F(SigningCommands, AnErrorAfterTheWavesKeepsThem) {
    // Stars out of the report's range are read only after the waves are stored.
    db.execute("UPDATE players SET stars = 300 WHERE id BETWEEN 100 AND 109");
    const Answer answer = sign({});
    EXPECT_FALSE(answer.ok);
    // A search with rfind that may only start at position 0 is a test of the prefix; the rest of
    // the message is left open.
    EXPECT_EQ(test::error_of(answer).rfind("database error: ", 0), 0U) << test::error_of(answer);
    // The command fails as a whole, yet the waves and their commitments must still be in the save,
    // because they were stored before the report was built. A caller can't take an error to mean
    // that nothing was signed.
    EXPECT_GE(waves(), 1);
    EXPECT_GT(commitments(), 0);
}

// The arguments are read before any wave runs, so text in place of a list leaves the wave at 0.
// The message names both the argument and the command.
TEST_F(SigningCommands, ABadListIsAnArgumentError) {
    const Answer answer = test::call(ctx, "sign_recruits", {{"recruitIds", "all"}});
    EXPECT_FALSE(answer.ok);
    EXPECT_NE(test::error_of(answer).find("invalid args `recruitIds` for command `sign_recruits`"), std::string::npos);
    EXPECT_EQ(waves(), 0);
}

}  // namespace
}  // namespace bt
