/*
 * Runs signing waves on a save set to recruiting week 5 and judges them by the error text that
 * comes back and by the game, commitments and players rows left behind. A test first asks the
 * board which recruits program 1 leads, then hands a list of them, an empty list or no list to the
 * run. The leads must be read before the run, since signing changes the board. The refusal and
 * rollback tests compare a text snapshot of the save taken before and after.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/recruiting/recruiting_cycle.hpp"
#include "engine/recruiting/commitment/signing_run.hpp"
#include "support/app_error.hpp"
#include "tests/app/recruiting/signing_fixture.hpp"

namespace bt {
namespace {

using Signs = std::optional<std::vector<std::int64_t>>;

struct SigningWaves : test::SigningWeek {
    // An empty string means the run went through. No value in `signs` means the user gave no list,
    // which differs from an empty list: that one says he signs nobody.
    std::string run(const Signs& signs, bool finish = false) {
        return test::error_text([&] { run_signing_wave(db, signs, finish); });
    }
    // Everything a signing run may write.
    std::string snapshot() {
        // Both queries are ordered by id, so two equal strings mean equal rows. A recruit 101
        // signed with program 2 in wave 1 adds " c101:2@1".
        std::string out = std::to_string(waves()) + "/" + std::to_string(week());
        for (const auto& row : db.query("SELECT recruit_id, program_id, wave FROM commitments ORDER BY recruit_id")) {
            const auto [r, p, w] = row.as<std::int64_t, std::int64_t, std::int64_t>();
            out += " c" + std::to_string(r) + ":" + std::to_string(p) + "@" + std::to_string(w);
        }
        // A player without a program has NULL there, which is read as 0 so that the column always
        // fits an integer.
        for (const auto& row :
             db.query("SELECT id, IFNULL(program_id, 0), status FROM players ORDER BY id")) {
            const auto [id, program, status] = row.as<std::int64_t, std::int64_t, std::string>();
            out += " p" + std::to_string(id) + ":" + std::to_string(program) + status;
        }
        return out;
    }
};

TEST_F(SigningWaves, RefusalsInOrderLeaveTheSaveAsItWas) {
    const std::vector<std::int64_t> led = led_by(1);
    ASSERT_GE(led.size(), 2U) << "program 1 is the nearest and most prestigious program";
    // Looks for a recruit program 1 does not lead among ids 100 to 109. If it leads all ten,
    // player 6 serves, as he isn't among its leads either.
    const std::int64_t other = [&] {
        for (std::int64_t id = 100; id < 110; ++id)
            if (std::find(led.begin(), led.end(), id) == led.end()) return id;
        return std::int64_t{6};  // the save's recruit of another class, whom nobody leads
    }();
    // The limit sets what the list lengths below mean: two names fit the open spots and three
    // don't.
    db.execute("UPDATE programs SET roster_limit = 5 WHERE id = 1");  // three rostered: two open spots
    // The lower limit must not shift the leads, or the lists built from `led` would test something
    // else.
    ASSERT_EQ(led_by(1), led);

    struct Case {
        const char* name;
        const char* setup;
        Signs signs;
        std::string error;
    };
    // The list of three breaks all three rules at once, so its message shows which is checked
    // first. The lists of two pass the count and break one rule each.
    const Case cases[] = {
        {"another phase", "UPDATE game SET phase = 'preseason'", led, "signing isn't open"},
        {"a pitching week", "UPDATE game SET recruiting_week = 4", led, "signing isn't open"},
        {"recruiting closed", "UPDATE game SET recruiting_week = 6", led, "signing isn't open"},
        // The count comes before the leaders and the duplicates.
        {"three for two spots", "", std::vector<std::int64_t>{other, led[0], led[0]},
         "more signings than open roster spots"},
        {"one he does not lead", "", std::vector<std::int64_t>{led[0], other}, "you can only sign recruits you lead"},
        {"one named twice", "", std::vector<std::int64_t>{led[0], led[0]}, "you listed a recruit twice"},
    };
    const std::string before = snapshot();
    for (const Case& c : cases) {
        // ROLLBACK TO undoes the case's changes but leaves the savepoint open, so RELEASE has to
        // follow before the next case opens its own.
        db.execute("SAVEPOINT s");
        if (*c.setup != '\0') db.execute(c.setup);
        EXPECT_EQ(run(c.signs), c.error) << c.name;
        db.execute("ROLLBACK TO s");
        db.execute("RELEASE s");
        EXPECT_EQ(snapshot(), before) << c.name;
    }
}

// With no list the run waits for the user's choice and writes nothing. With an empty list it goes
// on, and the recruits he led go to other programs.
TEST_F(SigningWaves, NoListStopsBeforeAWaveTheUserLeadsAnEmptyListPassesEveryLead) {
    const std::vector<std::int64_t> led = led_by(1);
    ASSERT_FALSE(led.empty());

    EXPECT_EQ(run(std::nullopt), "");
    EXPECT_EQ(waves(), 0);
    EXPECT_EQ(commitments(), 0);

    EXPECT_EQ(run(std::vector<std::int64_t>{}), "");
    EXPECT_GE(waves(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM commitments WHERE program_id = 1"), 0);
    // Every recruit he led moved on past program 1 in that first wave.
    const auto still_led = led_by(1);
    // The list from before the run is checked against the new board one recruit at a time, since
    // program 1 may lead others by now.
    for (const std::int64_t id : led)
        EXPECT_EQ(std::find(still_led.begin(), still_led.end(), id), still_led.end()) << id;
}

TEST_F(SigningWaves, ASignedRecruitJoinsTheRosterWithTheWaveHeSignedIn) {
    const std::vector<std::int64_t> led = led_by(1);
    ASSERT_FALSE(led.empty());
    EXPECT_EQ(run(std::vector<std::int64_t>{led[0]}), "");
    // The save starts with signing_wave 0, so the first wave run is numbered 1.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT wave FROM commitments WHERE recruit_id = ?1", led[0]), 1);
    // Program and status are joined into one text, so a single comparison covers both: program 1
    // and 'rostered' give "1rostered".
    EXPECT_EQ(db.query_value<std::string>("SELECT program_id || status FROM players WHERE id = ?1", led[0]),
              "1rostered");
    EXPECT_EQ(count("SELECT COUNT(*) FROM commitments WHERE year <> 2030"), 0);
    // The one call may run more waves than the first, so the highest wave stored is held against
    // the counter rather than a fixed number.
    EXPECT_LE(count("SELECT MAX(wave) FROM commitments"), waves());
}

// With `finish` set, a missing list no longer stops the run at a wave where the user leads
// recruits.
TEST_F(SigningWaves, FinishRunsToTheCloseOfRecruiting) {
    EXPECT_EQ(run(std::nullopt, /*finish=*/true), "");
    EXPECT_EQ(week(), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM players WHERE hs_class = 2030 AND status = 'recruit'"), 0);
    // Each class recruit has signed once, or is unsigned without a commitment.
    EXPECT_EQ(count("SELECT COUNT(*) FROM players p WHERE stars IS NOT NULL AND hs_class = 2030 AND NOT ("
                    "(status = 'rostered' AND (SELECT COUNT(*) FROM commitments c WHERE c.recruit_id = p.id) = 1 AND "
                    "program_id = (SELECT program_id FROM commitments c WHERE c.recruit_id = p.id)) OR "
                    "(status = 'unsigned' AND NOT EXISTS (SELECT 1 FROM commitments c WHERE c.recruit_id = p.id)))"),
              0);
    // Selects programs with a spot still open. None may be left, so the close has to fill every
    // roster to its limit.
    EXPECT_EQ(count("SELECT COUNT(*) FROM programs g WHERE roster_limit > "
                    "(SELECT COUNT(*) FROM players p WHERE p.program_id = g.id AND p.status = 'rostered')"),
              0);
    // The finished run left the save in week 6, which is past signing, so a second one is refused.
    EXPECT_EQ(run(std::nullopt, true), "signing isn't open");
}

// The waves succeed and the close then fails on position 'ZZ', so earlier waves have been written
// by the time of the error. They must go too, which means one transaction spans the whole run.
TEST_F(SigningWaves, AFailingCloseRollsBackEveryWaveOfTheRun) {
    // A rostered player of the class without stars is neither depth nor class, so only the close reads
    // his position.
    db.execute(
        "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
        "hometown, home_state, home_lat, home_lon, potential) VALUES (200, 2, 'rostered', 'Zed', 'Zane', 'ZZ', 'R', "
        "'R', 2030, 'Southville', 'ST', 30.0, -95.0, 'C')");
    // Taken after the insert, so player 200 belongs to the expected state.
    const std::string before = snapshot();
    EXPECT_EQ(run(std::nullopt, /*finish=*/true), "save file is damaged: unknown position: ZZ");
    EXPECT_EQ(snapshot(), before);
}

// The stored commitment gives program 2 a recruit whom program 1 leads. The wave counter is set to
// 1 so that the commitment belongs to a wave already run, and the contradiction is reported as
// damage to the save.
TEST_F(SigningWaves, CommitmentsThatDisagreeWithTheBoardAreDamage) {
    const std::vector<std::int64_t> led = led_by(1);
    ASSERT_FALSE(led.empty());
    db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, 2, 2030, 1)", led[0]);
    db.execute("UPDATE game SET signing_wave = 1 WHERE id = 1");
    EXPECT_EQ(run(std::vector<std::int64_t>{}),
              "save file is damaged: program 2 does not lead recruit " + std::to_string(led[0]));
}

}  // namespace
}  // namespace bt
