// The season totals kept beside the box lines equal the sums of the lines: after a simulated week,
// after the advance that archives the year and after the one that prunes its lines; a recount follows
// lines written, changed and deleted by hand and games that get, lose or move their score. The league
// sums kept beside the archived season rows always equal the sums of those rows.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <string>

#include "app/stats/season_totals.hpp"
#include "support/box_line_rows.hpp"
#include "support/new_save.hpp"
#include "support/test_save.hpp"

namespace bt {
namespace {

// The kept rows that are not the sums of the lines, plus the sums that have no kept row: 0 when the two
// agree. Kept rows left with nothing counted (their lines all pruned) are not compared.
constexpr std::string_view kProgramTotals =
    "year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf, sb, cs, po, a, e, p_lines, p_starts, "
    "p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp";

// Batting and pitching are summed apart and joined afterwards; joining the raw lines would repeat
// each batter once for each pitcher. The UNION keeps a program that has only one kind of line, and
// COALESCE turns its missing half into zeros. Games are counted distinct and from batting lines
// only. The columns must stand in the order of kProgramTotals, because the comparison goes by
// place and not by name. Nothing here looks at the score, so the sums also take in the lines of a
// game without one.
const std::string kProgramSums = R"sql(
    WITH bat AS (
        SELECT g.year, b.program_id, COUNT(DISTINCT b.game_id) AS games, SUM(b.pa) AS pa, SUM(b.ab) AS ab,
            SUM(b.r) AS r, SUM(b.h) AS h, SUM(b.doubles) AS doubles, SUM(b.triples) AS triples, SUM(b.hr) AS hr,
            SUM(b.bb) AS bb, SUM(b.hbp) AS hbp, SUM(b.sf) AS sf, SUM(b.sb) AS sb, SUM(b.cs) AS cs, SUM(b.po) AS po,
            SUM(b.a) AS a, SUM(b.e) AS e
        FROM batting_lines b JOIN games g ON g.id = b.game_id GROUP BY g.year, b.program_id),
    pit AS (
        SELECT g.year, l.program_id, COUNT(*) AS p_lines, SUM(l.seq = 0) AS p_starts, SUM(l.outs) AS p_outs,
            SUM(l.h) AS p_h, SUM(l.r) AS p_r, SUM(l.er) AS p_er, SUM(l.bb) AS p_bb, SUM(l.so) AS p_so,
            SUM(l.hr) AS p_hr, SUM(l.hbp) AS p_hbp
        FROM pitching_lines l JOIN games g ON g.id = l.game_id GROUP BY g.year, l.program_id),
    programs AS (SELECT year, program_id FROM bat UNION SELECT year, program_id FROM pit)
    SELECT k.year, k.program_id, COALESCE(games, 0), COALESCE(pa, 0), COALESCE(ab, 0), COALESCE(r, 0),
        COALESCE(h, 0), COALESCE(doubles, 0), COALESCE(triples, 0), COALESCE(hr, 0), COALESCE(bb, 0),
        COALESCE(hbp, 0), COALESCE(sf, 0), COALESCE(sb, 0), COALESCE(cs, 0), COALESCE(po, 0), COALESCE(a, 0),
        COALESCE(e, 0), COALESCE(p_lines, 0), COALESCE(p_starts, 0), COALESCE(p_outs, 0), COALESCE(p_h, 0),
        COALESCE(p_r, 0), COALESCE(p_er, 0), COALESCE(p_bb, 0), COALESCE(p_so, 0), COALESCE(p_hr, 0),
        COALESCE(p_hbp, 0)
    FROM programs k LEFT JOIN bat USING (year, program_id) LEFT JOIN pit USING (year, program_id)
)sql";

// A line with an empty position is left out here but still counts in the program and player sums.
constexpr std::string_view kPositionSums =
    "SELECT g.year, b.position, COUNT(*), SUM(b.pa), SUM(b.fo), SUM(b.oaa), SUM(b.fld) FROM batting_lines b "
    "JOIN games g ON g.id = b.game_id WHERE b.position <> '' GROUP BY g.year, b.position";

// Each player's season with each program, and his fielding there at each position.
const std::string kPlayerSums = R"sql(
    WITH bat AS (
        SELECT g.year, b.program_id, b.player_id, COUNT(*) AS g, SUM(b.pa) AS pa, SUM(b.ab) AS ab, SUM(b.r) AS r,
            SUM(b.h) AS h, SUM(b.doubles) AS doubles, SUM(b.triples) AS triples, SUM(b.hr) AS hr, SUM(b.rbi) AS rbi,
            SUM(b.bb) AS bb, SUM(b.so) AS so, SUM(b.hbp) AS hbp, SUM(b.sb) AS sb, SUM(b.cs) AS cs, SUM(b.sf) AS sf
        FROM batting_lines b JOIN games g ON g.id = b.game_id GROUP BY g.year, b.program_id, b.player_id),
    pit AS (
        SELECT g.year, l.program_id, l.player_id, COUNT(*) AS p_g, SUM(l.seq = 0) AS p_gs,
            SUM(l.decision IS 'W') AS p_w, SUM(l.decision IS 'L') AS p_l, SUM(l.decision IS 'S') AS p_sv,
            SUM(l.outs) AS p_outs, SUM(l.h) AS p_h, SUM(l.r) AS p_r, SUM(l.er) AS p_er, SUM(l.bb) AS p_bb,
            SUM(l.so) AS p_so, SUM(l.hr) AS p_hr, SUM(l.hbp) AS p_hbp
        FROM pitching_lines l JOIN games g ON g.id = l.game_id GROUP BY g.year, l.program_id, l.player_id),
    players AS (SELECT year, program_id, player_id FROM bat UNION SELECT year, program_id, player_id FROM pit)
    SELECT k.year, k.program_id, k.player_id, COALESCE(g, 0), COALESCE(pa, 0), COALESCE(ab, 0), COALESCE(r, 0),
        COALESCE(h, 0), COALESCE(doubles, 0), COALESCE(triples, 0), COALESCE(hr, 0), COALESCE(rbi, 0),
        COALESCE(bb, 0), COALESCE(so, 0), COALESCE(hbp, 0), COALESCE(sb, 0), COALESCE(cs, 0), COALESCE(sf, 0),
        COALESCE(p_g, 0), COALESCE(p_gs, 0), COALESCE(p_w, 0), COALESCE(p_l, 0), COALESCE(p_sv, 0),
        COALESCE(p_outs, 0), COALESCE(p_h, 0), COALESCE(p_r, 0), COALESCE(p_er, 0), COALESCE(p_bb, 0),
        COALESCE(p_so, 0), COALESCE(p_hr, 0), COALESCE(p_hbp, 0)
    FROM players k LEFT JOIN bat USING (year, program_id, player_id) LEFT JOIN pit USING (year, program_id, player_id)
)sql";

// Read without a filter on empty rows, unlike the program and position totals: a player's row left
// behind with zeros has no partner in the sums and shows up as a difference.
constexpr std::string_view kPlayerTotals =
    "SELECT year, program_id, player_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs, sf, p_g, "
    "p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr, p_hbp FROM player_season_totals";

// The key includes the program, so a player who fielded one position for two programs in a year
// has two rows.
constexpr std::string_view kPlayerPositionSums =
    "SELECT g.year, b.program_id, b.player_id, b.position, COUNT(*), SUM(b.pa), SUM(b.fo), SUM(b.po), SUM(b.a), "
    "SUM(b.e), SUM(b.oaa), SUM(b.fld) FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE b.position <> '' "
    "GROUP BY g.year, b.program_id, b.player_id, b.position";

// Counts the rows found on one side only, in both directions. A row whose key matches but whose
// value differs counts twice: a kept 7 PA against a summed 8 is one row missing from each side.
// EXCEPT works on sets, so a row repeated within one side goes unnoticed; grouping keeps the sums
// free of repeats.
std::int64_t differences(db::Connection& db, const std::string& kept, std::string_view sums) {
    try {
        // Each query is wrapped in its own subselect so that a WITH clause or a WHERE inside it
        // stays apart from the EXCEPT. Both must return the same number of columns.
        return db.query_value<std::int64_t>(
            fmt::format("SELECT (SELECT COUNT(*) FROM (SELECT * FROM ({0}) EXCEPT SELECT * FROM ({1}))) + "
                        "(SELECT COUNT(*) FROM (SELECT * FROM ({1}) EXCEPT SELECT * FROM ({0})))",
                        kept, sums));
    } catch (const AppErrorException& e) {
        // A query that fails is reported with the database's own message, and -1 makes the
        // caller's comparison with 0 fail too.
        ADD_FAILURE() << e.error.detail;
        return -1;
    }
}

// Compares four kept tables with sums taken afresh from the lines. It reads what is stored and
// recounts nothing, so a test that changes lines by hand has to recount first. It also holds only
// while every game with lines has a score, since the sums ignore scores and the recount does not.
void expect_totals_equal_the_lines(db::Connection& db, const std::string& when) {
    // One nonzero among these four columns is enough to bring a row into the comparison, so a row
    // with pitching but no batting is still checked.
    const std::string kept_programs =
        fmt::format("SELECT {} FROM program_season_totals WHERE games <> 0 OR p_lines <> 0 OR pa <> 0 OR p_outs <> 0",
                    kProgramTotals);
    EXPECT_EQ(differences(db, kept_programs, kProgramSums), 0) << when;
    EXPECT_EQ(differences(db,
                          "SELECT year, position, lines, pa, fo, oaa, fld FROM position_season_totals WHERE "
                          "lines <> 0 OR pa <> 0 OR fo <> 0",
                          kPositionSums),
              0)
        << when;
    EXPECT_EQ(differences(db, std::string(kPlayerTotals), kPlayerSums), 0) << when;
    // No filter here either: a position a player no longer has lines at must have no row left.
    EXPECT_EQ(differences(db,
                          "SELECT year, program_id, player_id, position, lines, pa, fo, po, a, e, oaa, fld FROM "
                          "player_position_totals",
                          kPlayerPositionSums),
              0)
        << when;
    // Nothing is left counted once its lines are gone.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM program_season_totals WHERE games < 0 OR p_lines < 0 "
                                           "OR (games = 0 AND p_lines = 0 AND (pa <> 0 OR ab <> 0 OR p_outs <> 0))"),
              0)
        << when;
}

// Each name must exist in both archived_league_totals and player_seasons, since it is used as it
// stands for the kept column and inside SUM for the rows. Adding a name extends the check on both
// sides at once.
constexpr const char* kArchivedColumns[] = {"pa",   "ab",   "h",    "doubles", "triples", "hr",     "bb",
                                            "hbp",  "sb",   "cs",   "p_g",     "p_gs",    "p_outs", "p_r",
                                            "p_er", "p_hr", "p_bb", "p_hbp",   "p_so"};

// The counterpart of expect_totals_equal_the_lines for archived years: the kept league sums are
// set against player_seasons and player_fielding, and box lines play no part, so it holds whether
// or not a year's lines have been pruned.
void expect_archived_totals_equal_the_rows(db::Connection& db, const std::string& when) {
    std::string kept;
    std::string sums;
    // Builds both column lists in one pass so that their order cannot drift apart: kept becomes ",
    // pa, ab" and so on, sums ", SUM(pa), SUM(ab)". The leading comma joins them to the year and
    // the row count.
    for (const char* column : kArchivedColumns) {
        kept += fmt::format(", {}", column);
        sums += fmt::format(", SUM({})", column);
    }
    EXPECT_EQ(
        differences(db, fmt::format("SELECT year, seasons{} FROM archived_league_totals WHERE seasons <> 0", kept),
                    fmt::format("SELECT year, COUNT(*){} FROM player_seasons GROUP BY year", sums)),
        0)
        << when;
    EXPECT_EQ(differences(db,
                          "SELECT year, position, lines, pa, outs, oaa, fld FROM archived_position_totals "
                          "WHERE lines <> 0",
                          "SELECT year, position, COUNT(*), SUM(pa), SUM(outs), SUM(oaa), SUM(fld) FROM "
                          "player_fielding GROUP BY year, position"),
              0)
        << when;
    // A year or position whose rows are all gone keeps nothing counted.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM archived_league_totals WHERE seasons < 0 OR "
                                           "(seasons = 0 AND (pa <> 0 OR h <> 0 OR p_outs <> 0 OR p_so <> 0))"),
              0)
        << when;
    // The filter above hides emptied rows, so they are checked here. OAA and FLD can be negative,
    // hence the test for anything other than zero.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT COUNT(*) FROM archived_position_totals WHERE lines < 0 OR "
                                           "(lines = 0 AND (pa <> 0 OR outs <> 0 OR oaa <> 0 OR fld <> 0))"),
              0)
        << when;
}

// Plays one season through the save's own commands and never calls the recount itself, so the
// totals have to be kept up by the simulation and the advances. The order of phases is fixed:
// archiving comes before pruning, and each check belongs to the state just reached.
TEST(SeasonTotals, EqualTheBoxLinesThroughAYear) {
    test::NewSave save;
    db::Connection& db = save.db();
    // Read before the first advance, so the later checks name the year that was played.
    const auto year = db.query_value<std::int64_t>("SELECT year FROM game WHERE id = 1");
    // Checks the phase reached as well as the answer, so a skipped or repeated phase is reported
    // where it happens. The lambda returns nothing, as ASSERT requires.
    const auto advance_to = [&](const char* phase) {
        const Answer answer = save("advance");
        ASSERT_TRUE(answer.ok) << test::error_of(answer);
        ASSERT_EQ(answer.value["phase"], phase);
    };
    ASSERT_TRUE(save.choose_program(3).ok);
    advance_to("regular_season");
    ASSERT_TRUE(save("sim", {{"scope", "week"}}).ok);
    // Two empty tables would agree as well, so these floors make sure there is something to
    // compare, including at least one pitching win.
    ASSERT_GT(db.query_value<std::int64_t>("SELECT COUNT(*) FROM program_season_totals WHERE year = ?1", year), 300);
    ASSERT_GT(db.query_value<std::int64_t>("SELECT COUNT(*) FROM player_season_totals WHERE year = ?1", year), 3000);
    ASSERT_GT(db.query_value<std::int64_t>("SELECT SUM(p_w) FROM player_season_totals WHERE year = ?1", year), 0);
    expect_totals_equal_the_lines(db, "after a week");

    ASSERT_TRUE(save("sim", {{"scope", "phase"}}).ok);
    advance_to("postseason");
    // Plays round by round until the final has a champion. The limit of 40 ends the loop if no
    // champion ever appears.
    for (int round = 0; round < 40 && db.query_value<std::int64_t>("SELECT COUNT(*) FROM brackets WHERE stage = "
                                                                   "'final' AND champion_id IS NOT NULL") == 0;
         ++round) {
        ASSERT_TRUE(save("sim", {{"scope", "round"}}).ok);
    }
    advance_to("postseason_wrap");
    expect_totals_equal_the_lines(db, "after the year is archived");
    // The archive must hold a league's worth of seasons before its sums are compared, or an empty
    // one would pass.
    ASSERT_GT(db.query_value<std::int64_t>("SELECT seasons FROM archived_league_totals WHERE year = ?1", year), 3000);
    expect_archived_totals_equal_the_rows(db, "after the year is archived");

    for (const char* phase : {"program_investment", "roster_attrition", "recruiting"}) advance_to(phase);
    db.execute("UPDATE game SET recruiting_week = 6");
    // Counted before the advances that prune, to be compared with what is left after them.
    const auto lines_before =
        db.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines b JOIN games g ON g.id = b.game_id");
    for (const char* phase : {"class_rankings", "development", "preseason"}) advance_to(phase);
    // Proves that lines really went; otherwise the last two checks would only repeat the earlier
    // ones.
    ASSERT_LT(db.query_value<std::int64_t>("SELECT COUNT(*) FROM batting_lines"), lines_before) << "lines were pruned";
    // The kept totals shrink with the lines: they must equal what the remaining lines add up to,
    // not what the season once was.
    expect_totals_equal_the_lines(db, "after the year's lines are pruned");
    expect_archived_totals_equal_the_rows(db, "after the year's lines are pruned");
}

// As in any class, the members are built in the order declared: save needs the session, and db
// refers into save.
struct SeasonTotalsByHand : ::testing::Test {
    Session session;
    test::TestSave save{session};
    db::Connection& db = save.db();
    static constexpr std::int64_t kYear = 2030;

    // One recount covers one year, and the tests place games in two. A game moved between them
    // needs both: the old year to lose its lines and the new one to gain them.
    void recount() {
        recount_season_totals(db, kYear);
        recount_season_totals(db, kYear + 1);
    }
};

TEST_F(SeasonTotalsByHand, ARecountFollowsLinesWrittenChangedAndDeleted) {
    test::insert_game(db, 1, kYear, 1, 2);
    test::insert_game(db, 2, kYear, 2, 1);
    test::insert_game(db, 3, kYear + 1, 1, 2);
    test::insert_batting_line(db, {.game_id = 1, .player_id = 1, .program_id = 1, .position = "C", .pa = 4});
    test::insert_batting_line(db, {.game_id = 1, .player_id = 3, .program_id = 1, .position = "SS", .pa = 3});
    // No position: this line adds 1 PA to program 2 and to the player, and nothing to the position
    // tables.
    test::insert_batting_line(db, {.game_id = 1, .player_id = 4, .program_id = 2, .position = "", .pa = 1});
    test::insert_batting_line(db, {.game_id = 2, .player_id = 1, .program_id = 1, .position = "C", .pa = 5});
    test::insert_batting_line(db, {.game_id = 3, .player_id = 3, .program_id = 1, .position = "SS", .pa = 2});
    // The pitcher who starts game 1 relieves in game 2, so his two lines make two games but one
    // start, with 21 outs.
    db.execute(
        "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, "
        "hr) VALUES (1, 2, 1, 0, 18, 24, 90, 5, 2, 2, 1, 6, 0, 1), (1, 5, 2, 0, 24, 30, 100, 7, 3, 3, 2, 4, 1, 0), "
        "(2, 2, 1, 1, 3, 4, 15, 1, 0, 0, 0, 1, 0, 0)");
    // Lines inserted by hand change no totals until this runs.
    recount();
    expect_totals_equal_the_lines(db, "after writing");
    // Program 1 has three batting lines in two games, so counting lines instead of distinct games
    // would give 3.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT games FROM program_season_totals WHERE year = ?1 AND program_id = 1",
                                           kYear),
              2);

    // The line leaves one position for another: C goes from 2 lines and 9 PA to 1 line and 5 PA,
    // and DH starts with 1 line and 6 PA.
    db.execute("UPDATE batting_lines SET pa = 6, position = 'DH' WHERE game_id = 1 AND player_id = 1");
    // Moves 5 PA to the other program. With the change above, program 1 goes from 12 PA to 9 and
    // program 2 from 1 to 6.
    db.execute("UPDATE batting_lines SET program_id = 2 WHERE game_id = 2 AND player_id = 1");
    // Turns the relief line into a start with 6 outs, so the pitcher now has two starts and 24
    // outs.
    db.execute("UPDATE pitching_lines SET seq = 0, outs = 6 WHERE game_id = 2");
    // This game lies in the next year, which the recount below does not cover: its total must stay
    // at 2 until both years are recounted.
    db.execute("UPDATE batting_lines SET pa = 9 WHERE game_id = 3");
    recount_season_totals(db, kYear);
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT pa FROM program_season_totals WHERE year = ?1 AND program_id = 1",
                                           kYear + 1),
              2)
        << "a recount of one year leaves the others";
    recount();
    expect_totals_equal_the_lines(db, "after changing");

    db.execute("DELETE FROM batting_lines WHERE game_id = 1 AND program_id = 1");
    db.execute("DELETE FROM pitching_lines WHERE game_id = 1");
    recount();
    expect_totals_equal_the_lines(db, "after deleting");
    // Program 1 still has a pitching line in game 2, so its row keeps pitching counts while games,
    // taken from batting lines, drops to 0.
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT games FROM program_season_totals WHERE year = ?1 AND program_id = 1",
                                           kYear),
              0);
}

// No recount is called here: the archived sums have to follow the inserts, updates and deletes on
// the season and fielding rows by themselves.
TEST_F(SeasonTotalsByHand, ArchivedLeagueSumsFollowSeasonRowsWrittenChangedAndDeleted) {
    db.execute(
        "INSERT INTO player_seasons (player_id, year, program_id, pa, ab, h, hr, bb, sb, p_g, p_gs, p_outs, p_er, "
        "p_so) VALUES (1, ?1, 1, 40, 35, 12, 2, 4, 1, 0, 0, 0, 0, 0), (2, ?1, 1, 0, 0, 0, 0, 0, 0, 3, 2, 45, 6, 14), "
        "(3, ?1, 2, 22, 20, 5, 0, 2, 3, 1, 0, 3, 1, 2), (1, ?2, 1, 10, 9, 3, 1, 1, 0, 0, 0, 0, 0, 0)",
        kYear, kYear + 1);
    db.execute(
        "INSERT INTO player_fielding (player_id, year, program_id, position, g, pa, outs, oaa, fld) VALUES "
        "(1, ?1, 1, 'C', 10, 40, 90, 1250, -300), (3, ?1, 2, 'SS', 6, 22, 50, -400, 125), "
        "(3, ?1, 2, 'C', 1, 3, 9, 10, 20), (1, ?2, 1, 'C', 3, 10, 24, 0, 50)",
        kYear, kYear + 1);
    expect_archived_totals_equal_the_rows(db, "after writing");

    // Changes values within a year: PA for the first year go from 62 to 66 and outs from 48 to 54.
    db.execute("UPDATE player_seasons SET pa = 44, p_outs = 6 WHERE player_id = 1 AND year = ?1", kYear);
    // Changes the key, so one year must lose the row and the other gain it: the first year falls
    // to 2 seasons and 44 PA, the next rises to 2 seasons and 32 PA.
    db.execute("UPDATE player_seasons SET year = ?2 WHERE player_id = 3 AND year = ?1", kYear, kYear + 1);
    // Position and value change in one statement, so the old OAA must come off C and the new one
    // go to 1B: C falls from 1260 to 1250, and 1B gets 75.
    db.execute("UPDATE player_fielding SET position = '1B', oaa = 75 WHERE player_id = 3 AND position = 'C'");
    // This was the only SS row of its year, so that year's SS sums must all come back to zero.
    db.execute("UPDATE player_fielding SET year = ?2 WHERE player_id = 3 AND position = 'SS'", kYear, kYear + 1);
    expect_archived_totals_equal_the_rows(db, "after changing");

    db.execute("DELETE FROM player_seasons WHERE year = ?1", kYear);
    // Takes the C rows of both years at once, leaving 1B in the first year and SS in the next.
    db.execute("DELETE FROM player_fielding WHERE position = 'C'");
    expect_archived_totals_equal_the_rows(db, "after deleting");
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT seasons FROM archived_league_totals WHERE year = ?1", kYear), 0);
}

// A game's lines count once it has a score, in the year it is played.
TEST_F(SeasonTotalsByHand, ARecountCountsTheLinesOfScoredGamesInTheirYear) {
    // COALESCE makes a missing row read as 0, so the checks do not depend on whether an emptied
    // row is kept or deleted.
    const auto program_games = [&](std::int64_t year) {
        return db.query_value<std::int64_t>(
            "SELECT COALESCE(SUM(games), 0) FROM program_season_totals WHERE year = ?1 AND program_id = 1", year);
    };
    test::insert_game(db, 1, kYear, 1, 2);
    // Inserted without runs for either side, unlike game 1, whose lines count at once.
    db.execute("INSERT INTO games (id, year, day, stage, home_id, away_id) VALUES (2, ?1, 2, 'regular', 2, 1)", kYear);
    // Both games get the same lines, so the score alone decides what is counted.
    for (const std::int64_t game : {1, 2}) {
        test::insert_batting_line(db, {.game_id = game, .player_id = 1, .program_id = 1, .position = "C", .pa = 4});
        test::insert_batting_line(db, {.game_id = game, .player_id = 4, .program_id = 2, .position = "SS", .pa = 3});
        db.execute(
            "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, "
            "so, hbp, hr) VALUES (?1, 2, 1, 0, 27, 30, 100, 5, 2, 2, 1, 6, 0, 1)",
            game);
    }
    recount();
    // The full comparison with the lines is left out at this point: its sums would count game 2 as
    // well and give 2 games.
    EXPECT_EQ(program_games(kYear), 1) << "a game without a score counts nothing";
    EXPECT_EQ(db.query_value<std::int64_t>("SELECT lines FROM position_season_totals WHERE year = ?1 AND "
                                           "position = 'C'",
                                           kYear),
              1);

    db.execute("UPDATE games SET home_runs = 4, away_runs = 1 WHERE id = 2");
    recount();
    expect_totals_equal_the_lines(db, "after the game gets its score");
    EXPECT_EQ(program_games(kYear), 2);

    // Lines carry no year of their own, so changing the game's row is enough to move all of them.
    db.execute("UPDATE games SET year = ?1 WHERE id = 2", kYear + 1);
    recount();
    expect_totals_equal_the_lines(db, "after the game moves to the next year");
    EXPECT_EQ(program_games(kYear), 1);
    EXPECT_EQ(program_games(kYear + 1), 1);

    db.execute("UPDATE games SET home_runs = NULL, away_runs = NULL WHERE id = 2");
    recount();
    // Game 2's lines are still in the tables here, so the full comparison has to wait until they
    // are deleted below.
    EXPECT_EQ(program_games(kYear + 1), 0) << "a game that loses its score takes its lines with it";
    db.execute("DELETE FROM batting_lines WHERE game_id = 2");
    db.execute("DELETE FROM pitching_lines WHERE game_id = 2");
    recount();
    expect_totals_equal_the_lines(db, "after the lines of the game without a score are deleted");
}

}  // namespace
}  // namespace bt
