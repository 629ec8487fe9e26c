/*
 * Checks the career_pennants command, which collects the titles of the user's coach from the save
 * files in the saves folder. The fixture sets up a temporary home, its helpers write SQLite files
 * into the folder, and pennants() turns the command's answer into one text line per title. Some
 * saves have today's tables and others are built by hand with columns left out, so the tests cover
 * both current data and the fallbacks. Helpers hold their connection in a local variable, so a
 * file is closed before the command reads it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/db/save_db.hpp"
#include "app/saves/saves_folder.hpp"
#include "support/call.hpp"
#include "support/temp_home.hpp"

namespace bt {
namespace {

namespace fs = std::filesystem;

// The order of the members matters: they are initialised as declared, so the temporary home is in
// place before saves_folder() is called for folder.
struct Pennants : ::testing::Test {
    test::TempHome home;
    test::Harness harness;
    fs::path folder = saves_folder();

    Pennants() { fs::create_directories(folder); }

    // Keeps the order of the command's answer, so comparing the lines checks the sorting too.
    std::vector<std::string> pennants() {
        const OrderedJson list = test::result_of(harness.ctx, "career_pennants");
        std::vector<std::string> out;
        for (const auto& p : list) {
            // A null conference is printed as "-", because reading null as a string would throw.
            out.push_back(fmt::format("{} {} {} {} {}", p["kind"].get<std::string>(), p["year"].get<int>(),
                                      p["school"].get<std::string>(),
                                      p["conference"].is_null() ? "-" : p["conference"].get<std::string>(),
                                      p["series_name"].get<std::string>()));
        }
        return out;
    }

    // A save of today's schema: the user's coach led South Tech in 2029 and North State since, and
    // the year is 2031.
    void modern_save(const std::string& id) {
        // Opening a new file this way also creates the tables, which is why the script below only
        // inserts.
        db::Connection c = db::open_save_db(folder / (id + ".sqlite"));
        // Program 1 belongs to conference 1 (EC), but its 2030 season row names conference 2 (WC),
        // so the two sources can be told apart in the output. There is no evaluation for 2031;
        // that year's title rests on the program the user's coach leads now. Program 1 also ranks
        // first in its conference in 2029, when he was still at program 2.
        c.execute_script(R"sql(
            INSERT INTO conferences (id, name, abbrev) VALUES (1, 'East', 'EC'), (2, 'West', 'WC');
            INSERT INTO programs (id, conference_id, school, nickname, city, state, lat, lon, prestige, roster_limit,
                                  primary_color, secondary_color) VALUES
                (1, 1, 'North State', 'Owls', 'N', 'NS', 0, 0, 60, 34, '#112233', '#FFEEDD'),
                (2, 2, 'South Tech', 'Rams', 'S', 'ST', 0, 0, 40, 34, '#445566', '#CCBBAA'),
                (3, 1, 'Central College', 'Bears', 'C', 'CC', 0, 0, 50, 34, '#778899', '#998877');
            INSERT INTO game (id, name, seed, created_at, year, phase, user_program_id, naming)
                VALUES (1, 'Modern', 1, '2030-01-01', 2031, 'postseason', 1, '{"series":"Diamond Series"}');
            INSERT INTO coaches (id, program_id, first_name, last_name, role, recruiting, scouting, development)
                VALUES (1, 1, 'Hal', 'Hoyt', 'head', 50, 50, 50), (2, 2, 'Ike', 'Irwin', 'head', 50, 50, 50);
            INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, outcome)
                VALUES (1, 2029, 2, 50, 60, 10, 60, 1, 'kept'), (1, 2030, 1, 50, 60, 10, 60, 1, 'kept');
            -- 2029: South Tech wins the final under him; North State's conference title is not his.
            INSERT INTO brackets (id, year, stage, number, format, first_day, champion_id) VALUES
                (1, 2029, 'final', 1, 'series', 90, 2),
                (2, 2029, 'cws', 1, 'double_elim', 80, 2),
                -- 2030: North State wins a pool and loses the conference final, then reaches the series;
                -- South Tech, no longer his, wins it all.
                (3, 2030, 'conference', 11, 'double_elim', 60, 1),
                (4, 2030, 'conference', 12, 'double_elim', 60, 3),
                (5, 2030, 'conference', 10, 'single', 65, 3),
                (6, 2030, 'cws', 1, 'double_elim', 80, 2),
                (7, 2030, 'final', 1, 'series', 90, 2),
                -- 2031: the conference's single bracket decides its title.
                (8, 2031, 'conference', 11, 'double_elim', 60, 1);
            INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES
                (1, 1, 2), (1, 2, 3), (2, 1, 2), (3, 1, 1), (4, 1, 3), (5, 1, 1), (5, 2, 3),
                (6, 1, 1), (6, 2, 2), (7, 1, 2), (7, 2, 3), (8, 1, 1), (8, 2, 3);
            INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, prestige_before,
                                 prestige_after, conference_id) VALUES
                (1, 2029, 40, 10, 20, 4, 1, 3, 'regional', 60, 60, 1),
                (1, 2030, 40, 10, 20, 4, 1, 3, 'cws', 60, 60, 2);
        )sql");
    }

    // A save older than a schema change, built by hand.
    void old_save(const std::string& id, bool naming, bool season_conference) {
        // Opened directly and not through open_save_db, which would bring in today's tables and
        // make the CREATE TABLE statements clash.
        db::Connection c = db::Connection::open(folder / (id + ".sqlite"), db::OpenMode::ReadWriteCreate);
        // The placeholders work in pairs: each flag adds a column to a table and the matching
        // value to its INSERT. The INSERTs name no columns, so a column without its value would
        // make the script fail. There is also no evaluations table, which leaves the coach's
        // present program as the only link to his titles.
        c.execute_script(fmt::format(R"sql(
            CREATE TABLE game (id INTEGER PRIMARY KEY, year INTEGER, user_program_id INTEGER, universe TEXT {});
            CREATE TABLE conferences (id INTEGER PRIMARY KEY, name TEXT, abbrev TEXT);
            CREATE TABLE programs (id INTEGER PRIMARY KEY, conference_id INTEGER, school TEXT, nickname TEXT,
                                   prestige INTEGER, primary_color TEXT, secondary_color TEXT);
            CREATE TABLE coaches (id INTEGER PRIMARY KEY, program_id INTEGER, role TEXT);
            CREATE TABLE brackets (id INTEGER PRIMARY KEY, year INTEGER, stage TEXT, number INTEGER,
                                   champion_id INTEGER);
            CREATE TABLE bracket_teams (bracket_id INTEGER, program_id INTEGER);
            CREATE TABLE seasons (program_id INTEGER, year INTEGER, conf_rank INTEGER, finish TEXT {});
            INSERT INTO game VALUES (1, 2028, 5, NULL {});
            INSERT INTO conferences VALUES (4, 'Coast', 'CST');
            INSERT INTO programs VALUES (5, 4, 'Old Mill', 'Millers', 50, '#000000', '#FFFFFF');
            INSERT INTO coaches VALUES (9, 5, 'head');
            INSERT INTO brackets VALUES (1, 2027, 'final', 1, 5);
            INSERT INTO bracket_teams VALUES (1, 5);
            INSERT INTO seasons VALUES (5, 2026, 1, 'none' {});
        )sql",
                                     naming ? ", naming TEXT" : "", season_conference ? ", conference_id INTEGER" : "",
                                     naming ? ", NULL" : "", season_conference ? ", 4" : ""));
    }
};

TEST_F(Pennants, AnEmptyOrMissingFolderHasNone) {
    EXPECT_EQ(pennants(), std::vector<std::string>{});
    // The constructor made the folder, so the first check covers an empty one and the next a
    // missing one.
    fs::remove_all(folder);
    EXPECT_EQ(pennants(), std::vector<std::string>{});
}

TEST_F(Pennants, TitlesFollowTheCoachAndOnlyDecidingBracketsCount) {
    modern_save("a-modern");
    // Lines are grouped by kind and not by year. South Tech's 2029 cws bracket adds no line beside
    // its national title. North State gets its 2030 cws line without winning that bracket, and its
    // pool win that year gives no tournament line. The conference title comes from the first place
    // in the 2030 season row and shows that row's WC, while the bracket titles show the program's
    // EC.
    EXPECT_EQ(pennants(), (std::vector<std::string>{
                              "national 2029 South Tech WC Diamond Series",
                              "cws 2030 North State EC Diamond Series",
                              "tournament 2031 North State EC Diamond Series",
                              "conference 2030 North State WC Diamond Series",
                          }));
}

TEST_F(Pennants, OlderSavesReadThroughTheirFallbacksAndBrokenFilesAreSkipped) {
    modern_save("a-modern");
    // The two old saves hold the same titles. Their season conference and program conference are
    // both 4, so CST appears with or without the season column.
    old_save("b-without-naming", /*naming=*/false, /*season_conference=*/true);
    old_save("c-without-season-conference", /*naming=*/true, /*season_conference=*/false);
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the command looks at the folder.
    std::ofstream(folder / "d-not-a-save.sqlite") << "just some text, not a database";
    modern_save("e-no-program");
    {
        // The inner block closes the connection before the folder is read.
        db::Connection c = db::open_save_db(folder / "e-no-program.sqlite");
        // A save without a user program adds no lines, although its brackets and seasons are full.
        c.execute("UPDATE game SET user_program_id = NULL");
    }
    // Titles of all readable saves are merged: first by kind, then the later year first, so 2029
    // comes before 2027 and 2030 before 2026.
    EXPECT_EQ(pennants(), (std::vector<std::string>{
                              "national 2029 South Tech WC Diamond Series",
                              "national 2027 Old Mill CST College World Series",
                              "national 2027 Old Mill CST Championship Series",
                              "cws 2030 North State EC Diamond Series",
                              "tournament 2031 North State EC Diamond Series",
                              "conference 2030 North State WC Diamond Series",
                              "conference 2026 Old Mill CST College World Series",
                              "conference 2026 Old Mill CST Championship Series",
                          }));
}

TEST_F(Pennants, ReadingTakesNoLockAndWritesNothing) {
    modern_save("a-modern");
    const auto before = fs::last_write_time(folder / "a-modern.sqlite");
    // Held until the test ends, so the command has to answer without waiting for the session's
    // mutex.
    std::lock_guard held(harness.session.mutex);
    EXPECT_EQ(pennants().size(), 4u);
    // An unchanged write time shows that reading did not upgrade or otherwise touch the file.
    EXPECT_EQ(fs::last_write_time(folder / "a-modern.sqlite"), before);
}

}  // namespace
}  // namespace bt
