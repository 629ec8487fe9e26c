/*
 * Stores four games, then batting and pitching lines that refer to them by id, and lastly has the
 * season totals counted from those lines. The expected figures of a test can be added up by hand
 * from the two tables of rows.
 */
#include "support/stats_year.hpp"

#include "app/stats/season_totals.hpp"
#include "support/box_line_rows.hpp"

namespace bt::test {

// For example, player 1 has 3 hits in 3 + 4 + 3 = 10 at-bats, a .300 average, and player 2 gets 18
// + 15 = 33 outs with 5 earned runs, an ERA of 45 / 11, about 4.09. Changing a row shifts such
// sums. The lines are a selection and not full box scores: program 1 has a single pitching line in
// game 1, with 18 outs. Game ids are 1 to 4 whatever the year, so a second call on one save would
// reuse them.
void insert_stats_year(db::Connection& db, std::int64_t year) {
    insert_game(db, 1, year, 1, 2);
    insert_game(db, 2, year, 2, 1);
    insert_game(db, 3, year, 1, 2);
    // Only program 2 has lines for this game, so its players' totals cover four games and those of
    // program 1 at most three.
    insert_game(db, 4, year, 2, 3);

    // clang-format off
    const BattingRow batting[] = {
        {.game_id = 1, .player_id = 1, .program_id = 1, .position = "C", .pa = 4, .ab = 3, .h = 2, .doubles = 1,
         .bb = 1, .fo = 27, .po = 8, .a = 1, .oaa = 1500, .fld = -250},
        {.game_id = 2, .player_id = 1, .program_id = 1, .position = "C", .pa = 4, .ab = 4, .r = 1, .h = 1, .hr = 1,
         .rbi = 2, .fo = 24, .po = 7},
        {.game_id = 3, .player_id = 1, .program_id = 1, .position = "DH", .pa = 3, .ab = 3, .so = 2},
        {.game_id = 1, .player_id = 3, .program_id = 1, .position = "SS", .pa = 4, .ab = 4, .h = 1, .fo = 27, .po = 2,
         .a = 4, .e = 1, .oaa = 300, .fld = 200},
        {.game_id = 2, .player_id = 3, .program_id = 1, .position = "2B", .pa = 3, .ab = 2, .bb = 1, .sb = 1,
         .fo = 24, .a = 3, .oaa = -100},
        {.game_id = 3, .player_id = 3, .program_id = 1, .position = "", .pa = 1, .ab = 1},
        {.game_id = 1, .player_id = 2, .program_id = 1, .position = "SP", .pa = 2, .ab = 2, .so = 2, .fo = 18,
         .po = 1},
        {.game_id = 1, .player_id = 4, .program_id = 2, .position = "CF", .pa = 4, .ab = 4, .r = 1, .h = 2,
         .triples = 1, .rbi = 1, .fo = 24, .po = 3, .oaa = 800, .fld = 400},
        {.game_id = 2, .player_id = 4, .program_id = 2, .position = "CF", .pa = 4, .ab = 3, .hbp = 1, .cs = 1,
         .fo = 27, .po = 4},
        {.game_id = 3, .player_id = 4, .program_id = 2, .position = "CF", .pa = 4, .ab = 4, .h = 1, .sf = 0,
         .fo = 24, .po = 2, .oaa = -200, .fld = -100},
        {.game_id = 4, .player_id = 4, .program_id = 2, .position = "CF", .pa = 5, .ab = 4, .h = 3, .hr = 2,
         .rbi = 4, .bb = 1, .fo = 27, .po = 5, .oaa = 500, .fld = 300},
    };
    // clang-format on
    for (const BattingRow& row : batting) insert_batting_line(db, row);

    // clang-format off
    const PitchingRow pitching[] = {
        {.game_id = 1, .player_id = 2, .program_id = 1, .seq = 0, .outs = 18, .h = 5, .r = 2, .er = 2, .bb = 1,
         .so = 6, .hbp = 1, .hr = 1, .decision = "W"},
        {.game_id = 3, .player_id = 2, .program_id = 1, .seq = 0, .outs = 15, .h = 6, .r = 4, .er = 3, .bb = 2,
         .so = 4, .decision = "L"},
        {.game_id = 2, .player_id = 1, .program_id = 1, .seq = 1, .outs = 3, .so = 1, .decision = "S"},
        {.game_id = 1, .player_id = 5, .program_id = 2, .seq = 0, .outs = 21, .h = 7, .r = 3, .er = 3, .bb = 2,
         .so = 5, .decision = "L"},
        {.game_id = 2, .player_id = 5, .program_id = 2, .seq = 0, .outs = 27, .h = 4, .r = 1, .er = 0, .bb = 3,
         .so = 9, .hbp = 2, .decision = "W"},
        {.game_id = 3, .player_id = 5, .program_id = 2, .seq = 1, .outs = 6, .h = 1, .so = 2},
        {.game_id = 4, .player_id = 5, .program_id = 2, .seq = 1, .outs = 9, .h = 2, .r = 1, .er = 1, .hr = 1},
    };
    // clang-format on
    for (const PitchingRow& row : pitching) insert_pitching_line(db, row);
    // Has to follow the inserts, since the totals are counted from the stored lines.
    recount_season_totals(db, year);
}

}  // namespace bt::test
