/*
 * Fills a save with hand-written rows through SQL and compares the achievement ids that then pass.
 * Two entry points are used: check() runs check_achievements, which stamps new ids in
 * achievements.json and queues them on the save, so an id comes out once per data folder.
 * passing_achievements answers from the rows alone and repeats an id unless it is given a map of
 * unlocked ones. Rows added before a check therefore add to those of earlier checks, and the order
 * of inserts and checks inside a test matters. The last test plays real commands instead and
 * compares the stored passes with a full check.
 */
#include "app/achievements/achievement_check.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

#include "app/achievements/achievement_catalogue.hpp"
#include "app/achievements/achievement_file.hpp"
#include "app/achievements/pending_unlocks.hpp"
#include "app/host/files.hpp"
#include "support/new_save.hpp"
#include "support/save_fixture.hpp"

namespace bt {
namespace {
namespace fs = std::filesystem;

struct AchievementCheck : test::SaveFixture {
    // Counts up the player ids for the recruits of the signing class test, where a player row and
    // its commitment have to share one id.
    std::int64_t next_id = 1000;

    // Program 1 is the user's in these tests, unless a test sets it back to NULL.
    void SetUp() override { db.execute("UPDATE game SET user_program_id = 1"); }

    // Runs a check and answers the ids it queued, emptying the queue.
    std::vector<std::string> check() {
        check_achievements(save.save());
        std::vector<std::string> ids;
        for (const Achievement& a : pending_unlocks(save.save())) ids.push_back(a.id);
        // Clearing empties only the queue on the save. The ids stay stamped in the file, so a
        // later check() in the same test answers just what is new.
        pending_unlocks(save.save()).clear();
        return ids;
    }

    // The winner is at home and wins 5:3. The default year 2030 counts as the user's without an
    // evaluation; a win in an earlier year counts only if evaluate() has made that year his.
    void play(std::int64_t winner, std::int64_t loser, bool managed = false, std::int64_t year = 2030) {
        db.execute(
            "INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs, managed) "
            "VALUES (?1, 1, 'regular', ?2, ?3, 5, 3, ?4)",
            year, winner, loser, managed);
    }

    // The row belongs to coach 1 and ties a past year to a program, which makes that year's wins
    // and titles at the program his. The defaults are chosen to unlock nothing by themselves:
    // grade 0, security 50, kept.
    void evaluate(std::int64_t year, std::int64_t program = 1, double grade = 0, std::int64_t security = 50,
                  const char* outcome = "kept") {
        db.execute(
            "INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, "
            "outcome) VALUES (1, ?1, ?2, 0, 0, ?3, ?4, 1, ?5)",
            year, program, grade, security, outcome);
    }

    // Without a champion the column is NULL, a bracket still being played. The number is fixed at
    // 1; the test of the two pools needs other numbers and inserts its own rows.
    std::int64_t bracket(std::int64_t year, const char* stage, std::optional<std::int64_t> champion = std::nullopt) {
        db.execute(
            "INSERT INTO brackets (year, stage, number, format, first_day, champion_id) "
            "VALUES (?1, ?2, 1, 'single', 60, ?3)",
            year, stage, champion);
        return db.last_insert_rowid();
    }

    // A missing file and an empty one both read as "", so tests that care about the difference ask
    // fs::exists.
    std::string file_text(std::string_view name = "achievements.json") const {
        return read_file(home.data_folder() / name).value_or("");
    }

    // An empty answer also covers the case that no log was ever written.
    std::string log_text() const { return read_file(home.data_folder() / "logs" / "app.log").value_or(""); }
};

using Ids = std::vector<std::string>;

TEST_F(AchievementCheck, WithoutAProgramOnlyAnAcceptedOfferCounts) {
    db.execute("UPDATE game SET user_program_id = NULL");
    play(1, 2);
    EXPECT_EQ(check(), Ids{});
    // A check that finds nothing new must not create the file.
    EXPECT_FALSE(fs::exists(home.data_folder() / "achievements.json"));
    db.execute("INSERT INTO job_offers (year, program_id, status) VALUES (2030, 2, 'accepted')");
    EXPECT_EQ(check(), Ids{"new_job"});
}

TEST_F(AchievementCheck, WinsCountOnceAndAreStampedInTheFile) {
    play(2, 1);  // a loss
    EXPECT_EQ(check(), Ids{});
    play(1, 2);
    EXPECT_EQ(check(), Ids{"first_win"});
    EXPECT_EQ(check(), Ids{});  // neither stamped nor queued again
    // A managed win would satisfy first_win too, but that id is already stamped, so only
    // game_day_win is new.
    play(1, 3, /*managed=*/true);
    EXPECT_EQ(check(), Ids{"game_day_win"});

    const UnlockedMap unlocked = load_unlocked();
    ASSERT_EQ(unlocked.size(), 2u);
    // The bound tells a clock time from a game year such as 2030 or a time left at 0.
    EXPECT_GT(unlocked.at("first_win"), 1'600'000'000u);
    // The 17 characters are the brace, the line break, two spaces, the quoted id (11), the colon
    // and a space. The comparison stops there because the time behind it differs from run to run.
    EXPECT_EQ(file_text().substr(0, 17), "{\n  \"first_win\": ");

    // A win of another program, or of the user's program in a year it was not his, is not his.
    db.execute("DELETE FROM games");
    play(2, 3);
    play(1, 2, false, 2027);
    // This asks the rows directly: check() would answer nothing here in any case, as both ids are
    // already in the file.
    EXPECT_EQ(passing_achievements(db), Ids{});
}

TEST_F(AchievementCheck, AWinIsHisAtHomeOrAway) {
    struct Case {
        std::int64_t home, away, home_runs, away_runs;
        bool won;
    };
    // In order: a home win, an away win, a home loss, an away loss, and an away win between two
    // other programs. A test that looked only at the home side, or only at the score, would fail
    // one of them.
    for (const Case& c : {Case{1, 2, 5, 3, true}, Case{2, 1, 3, 5, true}, Case{1, 2, 3, 5, false},
                          Case{2, 1, 5, 3, false}, Case{2, 3, 3, 5, false}}) {
        db.execute("DELETE FROM games");
        db.execute(
            "INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs) "
            "VALUES (2030, 1, 'regular', ?1, ?2, ?3, ?4)",
            c.home, c.away, c.home_runs, c.away_runs);
        // The rows are asked without a map of unlocked ids, so first_win can pass again in the
        // second case.
        EXPECT_EQ(passing_achievements(db), c.won ? Ids{"first_win"} : Ids{})
            << c.home << "-" << c.away << " " << c.home_runs << ":" << c.away_runs;
    }
}

TEST_F(AchievementCheck, UnlockedTestsAreSkipped) {
    play(1, 2, /*managed=*/true);
    EXPECT_EQ(passing_achievements(db), (Ids{"first_win", "game_day_win"}));
    // The id being in the map is enough to skip its test, even with a time as small as 1.
    EXPECT_EQ(passing_achievements(db, {{"first_win", 1}}), Ids{"game_day_win"});
    EXPECT_EQ(passing_achievements(db, {{"first_win", 1}, {"game_day_win", 1}}), Ids{});
}

TEST_F(AchievementCheck, FiftyWinsInOneSeason) {
    for (int i = 0; i < 49; ++i) play(1, 2);
    play(1, 2, false, 2029);
    // This makes the 2029 win his, so he has 50 wins over two seasons but only 49 in 2030. Without
    // this row the check below would pass even if the wins of all seasons were added up.
    evaluate(2029);
    EXPECT_EQ(check(), Ids{"first_win"});
    play(1, 3);
    EXPECT_EQ(check(), Ids{"fifty_wins"});
}

TEST_F(AchievementCheck, ThePostseasonPath) {
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
        "prestige_after) VALUES (1, 2030, 40, 20, 20, 10, 1, 'champion', 60, 64)");
    bracket(2030, "conference", 1);
    const std::int64_t regional = bracket(2030, "regional");
    db.execute("INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (?1, 1, 1)", regional);
    // The first rank in the conference, the won conference bracket and the place in the regional
    // unlock one id each. The finish 'champion' in the season row does not unlock the national
    // title; that waits for the final bracket below.
    EXPECT_EQ(check(), (Ids{"conference_title", "tournament_title", "field"}));
    const std::int64_t cws = bracket(2030, "cws");
    db.execute("INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (?1, 1, 1)", cws);
    EXPECT_EQ(check(), (Ids{"super", "omaha"}));  // reaching the series passes the super regional too
    bracket(2030, "final", 1);
    EXPECT_EQ(check(), Ids{"champion"});
    // The title of 2029 is his only with an evaluation for that year. Together with 2030 it makes
    // two titles in a row.
    evaluate(2029);
    bracket(2029, "final", 1);
    EXPECT_EQ(check(), Ids{"repeat"});
}

// A conference tournament split in two pools is won in the final between the pool winners: winning a
// pool and losing that final is no title (as on the pennant wall).
TEST_F(AchievementCheck, ATournamentTitleIsTheFinalBetweenThePoolsNotAPool) {
    // Numbers 11 and 12 are the pools and 10 is the final between their winners.
    const auto conference_bracket = [&](std::int64_t number, std::int64_t champion) {
        db.execute(
            "INSERT INTO brackets (year, stage, number, format, first_day, champion_id) "
            "VALUES (2030, 'conference', ?1, 'single', 60, ?2)",
            number, champion);
        return db.last_insert_rowid();
    };
    conference_bracket(11, 1);
    conference_bracket(12, 2);
    const std::int64_t final = conference_bracket(10, 2);
    // Program 1 won pool 11 but program 2 won the final, so nothing passes.
    EXPECT_EQ(check(), Ids{});
    db.execute("UPDATE brackets SET champion_id = 1 WHERE id = ?1", final);
    EXPECT_EQ(check(), Ids{"tournament_title"});
}

TEST_F(AchievementCheck, CinderellaDependsOnThePrestigeWhenHeTookOver) {
    bracket(2030, "final", 1);
    // The limit lies just below 50: a title with 49 at hiring passes, with 50 it does not.
    for (const auto& [prestige, passes] : {std::pair{49, true}, std::pair{50, false}}) {
        db.execute("UPDATE coaches SET hire_prestige = ?1 WHERE id = 1", prestige);
        const Ids passed = passing_achievements(db);
        // The title unlocks other ids as well, so the test counts this one id rather than
        // comparing the whole list.
        EXPECT_EQ(std::count(passed.begin(), passed.end(), "cinderella"), passes ? 1 : 0) << prestige;
    }
    // His first evaluated season at the program speaks before the prestige at hiring.
    evaluate(2028);
    // The loop leaves the prestige at hiring at 50, which fails. The id can pass only through the
    // 45 that the program had before the 2028 season, the first one he was evaluated for.
    db.execute(
        "INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, "
        "prestige_after) VALUES (1, 2028, 30, 30, 15, 15, 4, 'none', 45, 47)");
    const Ids passed = passing_achievements(db);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "cinderella"), 1);
}

TEST_F(AchievementCheck, LongCareersAndTitles) {
    // Nine evaluated years, 2021 to 2029. The running year 2030 has no evaluation and does not
    // fill up the ten.
    for (std::int64_t year = 2021; year < 2030; ++year) evaluate(year);
    bracket(2028, "final", 1);
    bracket(2026, "final", 1);
    Ids passed = passing_achievements(db);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "decade"), 0);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "dynasty"), 0);
    // The tenth evaluated year, and on the next line the third title. The title years 2024, 2026
    // and 2028 are not consecutive, so dynasty does not need a run.
    evaluate(2020);
    bracket(2024, "final", 1);
    passed = passing_achievements(db);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "decade"), 1);
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "dynasty"), 1);
    // Ten seasons are enough for decade but not for lifer.
    EXPECT_EQ(std::count(passed.begin(), passed.end(), "lifer"), 0);
}

TEST_F(AchievementCheck, EvaluationsOfTheCoach) {
    // A grade of 14.9 stays just under the 15 that exceeded needs, and a security of 30 unlocks
    // nothing by itself.
    evaluate(2027, 1, 14.9, 30);
    EXPECT_EQ(check(), Ids{});
    evaluate(2028, 1, 15, 60);
    // The firing happens at program 2 while the user's program is 1: evaluations follow the coach,
    // not his present program.
    evaluate(2029, 2, 0, 50, "fired");
    EXPECT_EQ(check(), (Ids{"exceeded", "survivor", "fired"}));
}

TEST_F(AchievementCheck, SigningClassesByTheirRank) {
    // Nine more programs, so that a class can rank 11th.
    for (std::int64_t id = 10; id < 19; ++id) {
        db.execute(
            "INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, "
            "roster_limit) VALUES (?1, 2, ?2, 'X', 'X', 'XX', 0, 0, 50, 34)",
            id, "School " + std::to_string(id));
    }
    // Three stars by default keep five_star out of the way until a recruit is given five.
    const auto commit = [&](std::int64_t program, std::int64_t national_rank, std::int64_t stars = 3) {
        const std::int64_t id = next_id++;
        db.execute(
            "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, "
            "hs_class, hometown, home_state, home_lat, home_lon, national_rank, stars) "
            "VALUES (?1, ?2, 'rostered', 'R', 'R', 'C', 'R', 'R', 2030, 'X', 'NS', 0, 0, ?3, ?4)",
            id, program, national_rank, stars);
        db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (?1, ?2, 2030, 1)", id,
                   program);
    };
    // Each of the nine programs signs one recruit whose national rank equals the program's id, 10
    // to 18. With program 2's recruit, ranked 1, that puts ten classes ahead of the user's single
    // recruit ranked 30.
    for (std::int64_t program = 10; program < 19; ++program) commit(program, program);
    commit(2, 1);
    commit(1, 30);  // 11th of 12
    EXPECT_EQ(check(), Ids{});
    db.execute("DELETE FROM commitments WHERE program_id = 18");  // now 10th
    EXPECT_EQ(check(), Ids{"top10_class"});
    // Two recruits ranked 2 and 30 now beat program 2's lone first-ranked recruit, so the class as
    // a whole decides and not its best name. top10_class was stamped by the check before and does
    // not come again.
    commit(1, 2, 5);
    EXPECT_EQ(check(), (Ids{"five_star", "top_class"}));
}

TEST_F(AchievementCheck, ATopClassUnlocksBothInCatalogueOrder) {
    // The only class of the year is first and within the top ten at once. The stars are not given,
    // and five_star is not expected.
    db.execute(
        "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
        "hometown, home_state, home_lat, home_lon, national_rank) "
        "VALUES (50, 1, 'rostered', 'R', 'R', 'C', 'R', 'R', 2030, 'X', 'NS', 0, 0, 1)");
    db.execute("INSERT INTO commitments (recruit_id, program_id, year, wave) VALUES (50, 1, 2030, 1)");
    EXPECT_EQ(check(), (Ids{"top10_class", "top_class"}));
}

TEST_F(AchievementCheck, FacilitiesAndAwards) {
    db.execute_script(R"sql(
        INSERT INTO projects (program_id, kind, to_level, cost, started_year, ready_year, done)
            VALUES (1, 'stadium', 5, 100, 2030, 2031, 0);
        INSERT INTO awards (year, kind, conference_id, team, player_id, program_id)
            VALUES (2030, 'player_of_year', 1, 1, 1, 1), (2030, 'all_american', NULL, 2, 1, 1);
    )sql");
    EXPECT_EQ(check(), Ids{});  // a project under way, a conference award, a second team
    // The stadium counts once its done flag is set, although its ready year 2031 has not come. The
    // new awards have no conference, which makes them national, and the All-American is on team 1.
    db.execute_script(R"sql(
        UPDATE projects SET done = 1;
        INSERT INTO awards (year, kind, conference_id, team, player_id, program_id)
            VALUES (2030, 'player_of_year', NULL, 1, 1, 1), (2030, 'all_american', NULL, 1, 3, 1);
    )sql");
    EXPECT_EQ(check(), (Ids{"facility_max", "poy", "all_american"}));
}

TEST_F(AchievementCheck, BuilderCountsFromHisFirstSeason) {
    db.execute_script(R"sql(
        INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, finish, prestige_before, prestige_after)
        VALUES (1, 2028, 30, 30, 15, 15, 3, 'none', 40, 50), (1, 2029, 30, 30, 15, 15, 3, 'none', 50, 59);
    )sql");
    evaluate(2028);
    evaluate(2029);
    // The gain is counted from the 40 before 2028, his first evaluated season, and stands at 59 -
    // 40 = 19. Raising the last value to 60 makes it 20, which passes. Counted from 2029 alone it
    // would be only 10.
    EXPECT_EQ(check(), Ids{});
    db.execute("UPDATE seasons SET prestige_after = 60 WHERE year = 2029");
    EXPECT_EQ(check(), Ids{"builder"});
}

TEST_F(AchievementCheck, AnUnlockInTheFileIsNotStampedAgainFromAnotherSave) {
    // The time 12 is far from any present time, so a fresh stamp over it would show in the last
    // comparison.
    store_unlocked(home.data_folder(), {{"first_win", 12}});
    play(1, 2);
    EXPECT_EQ(check(), Ids{});
    EXPECT_EQ(load_unlocked(), (UnlockedMap{{"first_win", 12}}));
}

TEST_F(AchievementCheck, OnlyAFullCatalogueStopsTheTests) {
    play(1, 2);
    // Twenty-five entries that are not the catalogue do not stop the check.
    UnlockedMap others;
    // There are as many made-up ids as the catalogue has entries, so a check that only compared
    // the sizes would stop here and miss the win.
    for (int i = 0; i < 25; ++i) others["old_" + std::to_string(i)] = 1;
    store_unlocked(home.data_folder(), others);
    EXPECT_EQ(check(), Ids{"first_win"});
    // The 25 foreign ids stay in the file beside the new one.
    EXPECT_EQ(load_unlocked().size(), 26u);
}

TEST_F(AchievementCheck, AFullCatalogueSkipsEverything) {
    UnlockedMap all;
    for (const CatalogueEntry& entry : kAchievementCatalogue) all[std::string(entry.id)] = 1;
    // Guards the test itself: a doubled id in the catalogue would shrink the map.
    ASSERT_EQ(all.size(), 25u);
    store_unlocked(home.data_folder(), all);
    // A query on the missing table would leave a database error in the log, so the empty log at
    // the end shows that no such query ran.
    db.execute("DROP TABLE job_offers");  // not even queried
    EXPECT_EQ(check(), Ids{});
    EXPECT_EQ(log_text(), "");
}

TEST_F(AchievementCheck, ADamagedFileIsKeptAndWhatReadsOfItCarriesOn) {
    fs::create_directories(home.data_folder());
    // The text breaks off inside its third key. The two whole lines before it can still be read.
    const std::string damaged = "{\n  \"champion\": 100,\n  \"other_save\": 90,\n  \"fie";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the check reads it.
    std::ofstream(home.data_folder() / "achievements.json") << damaged;
    play(1, 2);
    EXPECT_EQ(check(), Ids{"first_win"});
    const UnlockedMap unlocked = load_unlocked();
    // Two entries saved from the damaged text and the new first_win.
    EXPECT_EQ(unlocked.size(), 3u);
    EXPECT_EQ(unlocked.at("champion"), 100u);
    EXPECT_EQ(unlocked.at("other_save"), 90u);
    EXPECT_EQ(file_text("achievements.json.bad"), damaged);
    EXPECT_NE(log_text().find("achievements: achievements.json did not read whole (it is not JSON); kept as "
                              "achievements.json.bad"),
              std::string::npos);
}

TEST_F(AchievementCheck, AFailingQueryIsLoggedAndRecordsNothing) {
    play(1, 2);
    db.execute("DROP TABLE job_offers");
    // The win alone would pass, but one failing query voids the whole check: nothing is queued,
    // and nothing is stamped that would be lost to the player unseen.
    EXPECT_EQ(check(), Ids{});
    EXPECT_FALSE(fs::exists(home.data_folder() / "achievements.json"));
    EXPECT_NE(log_text().find("achievements: database error: no such table: job_offers"), std::string::npos);
}

TEST(AchievementCheckWithoutDataFolder, DoesNothing) {
    // With false the app has no data folder to use. The path that home still names must not come
    // into being.
    test::TempHome home(/*fix=*/false);
    Session session;
    test::TestSave save(session);
    save.db().execute("UPDATE game SET user_program_id = 1");
    // This win would unlock first_win if there were a folder. Without one it is not even queued.
    save.db().execute(
        "INSERT INTO games (year, day, stage, home_id, away_id, home_runs, away_runs) "
        "VALUES (2030, 1, 'regular', 1, 2, 5, 3)");
    check_achievements(save.save());
    EXPECT_TRUE(pending_unlocks(save.save()).empty());
    EXPECT_FALSE(fs::exists(home.data_folder()));
}

// What the checks after each command record as passed equals a check of the whole career.
TEST(AchievementPasses, AfterEachCommandTheyEqualACheckOfTheWholeCareer) {
    test::NewSave save;
    ASSERT_TRUE(save.choose_program(12).ok);
    // A set, because only which ids are recorded matters here, not the order of the rows.
    const auto passes = [&] {
        std::set<std::string> ids;
        for (const auto& row : save.db().query("SELECT id FROM achievement_passes"))
            ids.insert(row.get<std::string>(0));
        return ids;
    };
    // The null entry stands for the advance command; the other two are handed to sim, a week each.
    for (const Json& sim : {Json(), Json{{"scope", "week"}}, Json{{"scope", "week"}}}) {
        ASSERT_TRUE(sim.is_null() ? save("advance").ok : save("sim", sim).ok);
        const std::vector<std::string> whole = passing_achievements(save.db());
        EXPECT_EQ(passes(), std::set<std::string>(whole.begin(), whole.end()));
        // No change may be left waiting once a command is done.
        EXPECT_EQ(save.db().query_value<std::int64_t>("SELECT COUNT(*) FROM achievement_changes"), 0);
    }
    // Without this, two empty sets would be equal in all three rounds and the test would prove
    // nothing.
    EXPECT_FALSE(passes().empty());
}

}  // namespace
}  // namespace bt
