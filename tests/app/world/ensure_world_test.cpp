/*
 * Checks that ensure_world and seed_facilities fill in what a save lacks and keep what it already
 * has. Most tests start from staffed_world, set or blank a few columns, make the call and read the
 * rows back. The case of a missing world is tested apart, with a universe library in a temporary
 * home.
 */
#include "app/world/ensure_world.hpp"

#include <gtest/gtest.h>

#include "app/universes/library.hpp"
#include "app/world/seed_facilities.hpp"
#include "engine/rng/purpose_tags.hpp"
#include "engine/rng/rng.hpp"
#include "support/app_error.hpp"
#include "support/save_db.hpp"
#include "support/temp_home.hpp"
#include "world_fixture.hpp"

namespace bt {
namespace {

std::int64_t count(db::Connection& db, const std::string& sql) { return db.query_value<std::int64_t>(sql); }

// The small world with head coaches 1 and 2 of programs 1 and 2, an assistant of program 1 and a free
// coach, all rated 20 or less.
db::Connection staffed_world() {
    db::Connection db = test::memory_save();
    test::insert_small_world(db);
    // The programs must exist before their coaches. Salary, hired_year and hire_prestige are left
    // out, so the values read later come from the calls under test.
    db.execute_script(R"sql(
        INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development) VALUES
            (1, 1, 'Hal', 'One', 'head', 20, 20, 20),
            (2, 2, 'Hal', 'Two', 'head', 10, 15, 20),
            (3, 1, 'Al', 'Three', 'assistant', 20, 20, 20),
            (4, NULL, 'Fay', 'Four', 'assistant', 5, 5, 5);
    )sql");
    return db;
}

TEST(EnsureWorld, DefaultColoursOnlyWherePrimaryIsMissing) {
    db::Connection db = staffed_world();
    db.execute("UPDATE programs SET primary_color = '#111111', secondary_color = '#222222' WHERE id = 1");
    // Program 2 has a secondary colour but no primary. The default pair is then set as a whole, so
    // #333333 gives way to #F2EFE6.
    db.execute("UPDATE programs SET secondary_color = '#333333' WHERE id = 2");
    ensure_world(db);
    const auto rows = db.query("SELECT primary_color, secondary_color FROM programs ORDER BY id");
    EXPECT_EQ((rows[0].as<std::string, std::string>()),
              std::make_tuple(std::string("#111111"), std::string("#222222")));
    EXPECT_EQ((rows[1].as<std::string, std::string>()),
              std::make_tuple(std::string("#3A3F44"), std::string("#F2EFE6")));
}

// A colour missing on its own (NULL or empty) gets its default, the other colour staying as it is.
TEST(EnsureWorld, AMissingSecondaryColourIsRepairedLikeThePrimary) {
    db::Connection db = staffed_world();
    db.execute("UPDATE programs SET primary_color = '#111111', secondary_color = NULL WHERE id = 1");
    db.execute("UPDATE programs SET primary_color = '', secondary_color = '' WHERE id = 2");
    ensure_world(db);
    std::vector<std::string> colours;
    // In SQL a NULL on either side of || makes the whole result NULL, so a colour that was still
    // missing would not go unnoticed.
    for (const auto& row : db.query("SELECT primary_color || ' ' || secondary_color FROM programs ORDER BY id")) {
        colours.push_back(row.get<std::string>(0));
    }
    EXPECT_EQ(colours, (std::vector<std::string>{"#111111 #F2EFE6", "#3A3F44 #F2EFE6"}));
}

TEST(EnsureWorld, HeadCoachesTenure) {
    db::Connection db = staffed_world();
    db.execute("UPDATE game SET user_program_id = 1");
    db.execute("UPDATE programs SET prestige = 77 WHERE id = 2");
    ensure_world(db);
    // The user's head coach was hired in the first season (the current year with no season archived).
    EXPECT_EQ(
        (db.query_one("SELECT hired_year, hire_prestige FROM coaches WHERE id = 1").as<std::int64_t, std::int64_t>()),
        std::make_tuple(std::int64_t{2030}, std::int64_t{60}));
    // The draw is deterministic, so the test repeats it with the same seed, tag and key instead of
    // fixing a year. A draw of 5, for example, gives 2030 - 5 = 2025. Another tag or key would
    // read a different stream, and the years would no longer have to agree.
    Rng rng = derive_stream(7, tags::kHiredYear, std::int64_t{2});
    const std::int64_t hired = 2030 - rng_gen_range(rng, 0, 12);
    EXPECT_EQ(
        (db.query_one("SELECT hired_year, hire_prestige FROM coaches WHERE id = 2").as<std::int64_t, std::int64_t>()),
        std::make_tuple(hired, std::int64_t{77}));
    // Assistants and free coaches get no tenure.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM coaches WHERE hired_year IS NOT NULL"), 2);
}

TEST(EnsureWorld, UsersHeadCoachDatesFromTheFirstArchivedSeason) {
    db::Connection db = staffed_world();
    db.execute("UPDATE game SET user_program_id = 2");
    // The user's program 2 has only a season from 2029, yet the expected year is 2028: the
    // earliest archived season of any program counts, not the first one of the user's own.
    db.execute_script(R"sql(
        INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, prestige_after)
        VALUES (1, 2028, 30, 26, 15, 15, 3, 'none', 60, 60), (2, 2029, 30, 26, 15, 15, 3, 'none', 40, 40);
    )sql");
    ensure_world(db);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT hired_year FROM coaches WHERE id = 2"), 2028);
    const auto other = db.query_value<std::int64_t>("SELECT hired_year FROM coaches WHERE id = 1");
    EXPECT_GE(other, 2018);
    EXPECT_LE(other, 2030);
}

TEST(EnsureWorld, ACompleteSaveIsLeftAsItIs) {
    db::Connection db = staffed_world();
    ensure_world(db);
    const auto before = db.query("SELECT * FROM coaches ORDER BY id").size();
    const auto facilities = count(db, "SELECT COUNT(*) FROM facilities");
    const auto boosters = count(db, "SELECT COUNT(*) FROM boosters");
    const auto hired = db.query_value<std::int64_t>("SELECT hired_year FROM coaches WHERE id = 2");
    // The first call has filled the gaps, so this one must find none. Equal counts show that no
    // facilities or boosters are added twice, and the equal year that the tenure isn't set anew.
    ensure_world(db);
    EXPECT_EQ(db.query("SELECT * FROM coaches ORDER BY id").size(), before);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM facilities"), facilities);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM boosters"), boosters);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT hired_year FROM coaches WHERE id = 2"), hired);
}

// A save without programs is completed from its own universe, found in the library by its name, and
// never from the built-in one.
TEST(EnsureWorld, AMissingWorldComesFromTheSavesOwnUniverse) {
    // The temporary home must be in place before universes_folder() is asked for, so that the
    // library is written there and not to the real home.
    test::TempHome home;
    Universe coastal = test::small_universe();
    coastal.name = "Coastal League";
    write_universe_folder(universes_folder(), coastal);

    db::Connection db = test::memory_save_with_game(3);
    db.execute("UPDATE game SET universe = 'Coastal League'");
    ensure_world(db);
    // Eight programs, against 310 in the built-in universe, tell the two sources apart.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM programs"), 8);
    EXPECT_EQ(db.query_value<std::string>("SELECT school FROM programs WHERE id = 1"), coastal.programs[0].school);
    EXPECT_EQ(db.query_value<std::string>("SELECT universe FROM game"), "Coastal League");

    // The library holds only Coastal League, so this name isn't found. The call must fail and
    // leave the save empty, since programs of another league would not belong to it.
    db::Connection lost = test::memory_save_with_game(3);
    lost.execute("UPDATE game SET universe = 'Inland League'");
    EXPECT_EQ(test::error_text([&] { ensure_world(lost); }),
              "save file is damaged: its world is missing and its universe \"Inland League\" isn't in the library");
    EXPECT_EQ(count(lost, "SELECT COUNT(*) FROM programs"), 0);
}

TEST(SeedFacilities, ReservesBoostersAndSalariesByPrestigeAndRole) {
    db::Connection db = staffed_world();
    db.execute("UPDATE programs SET prestige = 99 WHERE id = 1");
    db.execute("UPDATE programs SET prestige = 0 WHERE id = 2");
    seed_facilities(db);
    const auto rows = db.query(
        "SELECT reserves, (SELECT COUNT(*) FROM boosters b WHERE b.program_id = p.id), "
        "(SELECT COUNT(*) FROM facilities f WHERE f.program_id = p.id) FROM programs p ORDER BY id");
    // Prestige 99 gives 200000 + 20000 * 99 = 2180000 in reserves and 99 / 8 + 2 = 14 boosters;
    // prestige 0 leaves the base amounts of 200000 and 2.
    EXPECT_EQ((rows[0].as<std::int64_t, std::int64_t, std::int64_t>()), std::make_tuple(2180000, 14, 5));
    EXPECT_EQ((rows[1].as<std::int64_t, std::int64_t, std::int64_t>()), std::make_tuple(200000, 2, 5));
    const auto salaries = db.query("SELECT salary FROM coaches ORDER BY id");
    EXPECT_EQ(salaries[0].get<std::int64_t>(0), 125000);  // head, average 20
    EXPECT_EQ(salaries[1].get<std::int64_t>(0), 125000);  // head, average 15
    EXPECT_EQ(salaries[2].get<std::int64_t>(0), 50000);   // assistant
    EXPECT_EQ(salaries[3].get<std::int64_t>(0), 50000);   // free coach
    EXPECT_EQ(founding_booster_count(-5), 2);
}

TEST(SeedFacilities, TheUsersHeadCoachIsUnpaidAndTheSeedingRunsOnce) {
    db::Connection db = staffed_world();
    db.execute("UPDATE game SET user_program_id = 1");
    seed_facilities(db);
    // Being unpaid goes with the head coach's role in the user's program; assistant 3 of the same
    // program gets the usual salary.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT salary FROM coaches WHERE id = 1"), 0);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT salary FROM coaches WHERE id = 3"), 50000);
    // The 5 serves as a marker, since seeded reserves start at 200000. A second seeding would
    // overwrite it.
    db.execute("UPDATE programs SET reserves = 5");
    seed_facilities(db);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM programs WHERE reserves = 5"), 2);
}

}  // namespace
}  // namespace bt
