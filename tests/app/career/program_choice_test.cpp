/*
 * Checks the choose_program command, which gives a save its user program and puts the user's name
 * and ratings on that program's head coach. The fixture sends the command through the dispatcher
 * and takes a text snapshot of the data it may write. Refusals are tested by comparing snapshots
 * from before and after, successes by spelling out the whole expected text. The tests also fix the
 * order of the checks: argument types, then points, then names.
 */
#include <gtest/gtest.h>

#include "app/command/dispatcher.hpp"
#include "support/call.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

// The default ratings add up to 34 + 33 + 33 = 100, so a test about names or programs gets past
// the points check.
struct ChooseProgram : test::SaveFixture {
    Answer choose(std::int64_t program, const std::string& first, const std::string& last, int recruiting = 34,
                  int scouting = 33, int development = 33) {
        return test::call(ctx, "choose_program",
                          {{"programId", program},
                           {"firstName", first},
                           {"lastName", last},
                           {"recruiting", recruiting},
                           {"scouting", scouting},
                           {"development", development}});
    }

    // Everything choose_program may write.
    std::string written() {
        // NULL becomes 'none', so a save without a program still reads as text.
        std::string out =
            db.query_value<std::string>("SELECT COALESCE(CAST(user_program_id AS TEXT), 'none') FROM game");
        // The order by id keeps two snapshots comparable.
        for (const auto& row : db.query("SELECT id, first_name, last_name, salary, hired_year, hire_prestige, "
                                        "recruiting, scouting, development FROM coaches ORDER BY id")) {
            // Whole numbers and texts are written out; a value of another type, such as NULL,
            // becomes "-".
            for (const auto& value : row.values()) {
                out += ' ';
                if (const auto* i = std::get_if<std::int64_t>(&value))
                    out += std::to_string(*i);
                else if (const auto* t = std::get_if<std::string>(&value))
                    out += *t;
                else
                    out += "-";
            }
        }
        return out;
    }
};

TEST_F(ChooseProgram, PointsAreCheckedFirst) {
    const std::string before = written();
    // Only 40, 40, 40 misses the total, with 120. The others add up to 100 but break the range: 51
    // is above 50, and 0 and -1 are too low. The lowest rating accepted is 1, as the successful
    // choice of 50, 49 and 1 further down shows.
    for (const auto& [r, s, d] : {std::tuple{50, 50, 0}, {51, 25, 24}, {40, 40, 40}, {0, 50, 50}, {-1, 51, 50}}) {
        // The names are empty as well, yet the answer is about the points, which proves that they
        // are checked before the names.
        EXPECT_EQ(test::error_of(choose(1, "", "", r, s, d)), "split all 100 points, 50 at most on any one rating");
        EXPECT_EQ(test::error_of(choose(1, "Ann", "Ames", r, s, d)),
                  "split all 100 points, 50 at most on any one rating")
            << r << " " << s << " " << d;
    }
    EXPECT_EQ(written(), before);
}

TEST_F(ChooseProgram, NamesMustHoldMoreThanWhiteSpace) {
    // The last pair is a no-break space and an em space, so white space beyond ASCII counts as
    // blank too.
    for (const auto& [first, last] : {std::pair{"", "Ames"}, {"Ann", " \t\n"}, {"\u00a0\u2003", "Ames"}}) {
        EXPECT_EQ(test::error_of(choose(1, first, last)), "enter a first and last name");
    }
    EXPECT_EQ(db.query_value<std::string>("SELECT COALESCE(CAST(user_program_id AS TEXT), 'none') FROM game"), "none");
}

TEST_F(ChooseProgram, ANameIsAHundredCharactersAtMost) {
    const std::string long_name(101, 'x');
    for (const auto& [first, last] : {std::pair{long_name, std::string("Ames")}, {std::string("Ann"), long_name}}) {
        EXPECT_EQ(test::error_of(choose(1, first, last)), "a coach's name is 100 characters at most");
    }
    EXPECT_EQ(db.query_value<std::string>("SELECT COALESCE(CAST(user_program_id AS TEXT), 'none') FROM game"), "none");
    // Exactly 100 characters pass. The choice can succeed on the same save because the refusals
    // above left it without a program.
    EXPECT_TRUE(choose(1, std::string(100, 'x'), "Ames").ok);
}

TEST_F(ChooseProgram, TakesTheProgramInOneStep) {
    // White space around the names, the no-break space included, is cut off before they are
    // stored: the snapshot shows plain Ann and Ames. The head coach's salary becomes 0 and his
    // hired year 2030, while his row keeps its id.
    const Answer a = choose(1, "  Ann\u00a0", "\tAmes ", 50, 49, 1);
    ASSERT_TRUE(a.ok) << a.value.dump();
    EXPECT_EQ(a.value["user_program_id"], 1);
    EXPECT_EQ(a.value["can_advance"], true);
    EXPECT_EQ(a.value["phase"], "preseason");
    // Only the head coach of the program and the game row change.
    EXPECT_EQ(written(),
              "1 1 Ann Ames 0 2030 60 50 49 1 2 Ike Irwin 80000 - - 40 60 55 3 Jay Judd 70000 - - 45 45 45 "
              "4 Kim Kent 40000 - - 30 70 20 5 Lou Lane 45000 - - 100 33 99");

    const std::string after = written();
    // The second choice is valid in itself; it is refused only because the first one stands.
    EXPECT_EQ(test::error_of(choose(2, "Bea", "Best")), "this save already has a program");
    EXPECT_EQ(written(), after);
}

TEST_F(ChooseProgram, AnUnknownProgramIsAPlainRefusal) {
    const std::string before = written();
    EXPECT_EQ(test::error_of(choose(99, "Ann", "Ames")), "no such program");
    EXPECT_EQ(written(), before);
    // A refusal the player can cause by a plain wrong choice leaves no log file behind.
    EXPECT_FALSE(fs::exists(home.data_folder() / "logs" / "app.log"));
}

TEST_F(ChooseProgram, AProgramWithoutAHeadCoachIsADamagedSave) {
    // Coach 3 still belongs to the program, but as an assistant he does not count as its head
    // coach.
    db.execute("UPDATE coaches SET role = 'assistant' WHERE id = 3");
    const std::string before = written();
    EXPECT_EQ(test::error_of(choose(3, "Ann", "Ames")), "save file is damaged: program 3 has no head coach");
    EXPECT_EQ(written(), before);
    // An error must not leave a transaction open, or later commands would run inside it.
    EXPECT_FALSE(db.in_transaction());
}

TEST_F(ChooseProgram, AFailedWriteLeavesTheSaveAsItWas) {
    // The game row refuses the program after the coach rows are written: all of it is undone.
    db.execute_script(R"sql(
        CREATE TRIGGER refuse BEFORE UPDATE OF user_program_id ON game
        BEGIN SELECT RAISE(ABORT, 'refused'); END;
    )sql");
    // Taken after the trigger is in place, as the trigger changes no rows.
    const std::string before = written();
    EXPECT_EQ(test::error_of(choose(1, "Ann", "Ames")), "database error: refused");
    EXPECT_EQ(written(), before);
    // SQLite's ABORT undoes only the failing statement and keeps the transaction open, so the
    // coach rows go back only if the command itself rolls back.
    EXPECT_FALSE(db.in_transaction());
}

TEST_F(ChooseProgram, ArgumentsAreDecodedBeforeTheBody) {
    // With 34.5 the points would add up to 100.5, but the answer names the argument and not the
    // points, so decoding comes first.
    const Answer a = test::call(ctx, "choose_program",
                                {{"programId", 1},
                                 {"firstName", "Ann"},
                                 {"lastName", "Ames"},
                                 {"recruiting", 34.5},
                                 {"scouting", 33},
                                 {"development", 33}});
    // rfind with position 0 finds the text only at the very start, so the rest of the message is
    // left open.
    EXPECT_EQ(test::error_of(a).rfind("invalid args `recruiting` for command `choose_program`", 0), 0u);
}

}  // namespace
}  // namespace bt
