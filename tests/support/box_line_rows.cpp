/*
 * Writes single fixture rows for games, batting lines and pitching lines through the given
 * connection. Nothing here opens a transaction, so a test that inserts many rows decides itself
 * whether to group them.
 */
#include "support/box_line_rows.hpp"

namespace bt::test {

void insert_game(db::Connection& connection, std::int64_t id, std::int64_t year, std::int64_t home_id,
                 std::int64_t away_id) {
    // ?1 fills both id and day, so game 12 is played on day 12, and the score is a fixed 3-2 home
    // win.
    connection.execute(
        "INSERT INTO games (id, year, day, stage, home_id, away_id, home_runs, away_runs) "
        "VALUES (?1, ?2, ?1, 'regular', ?3, ?4, 3, 2)",
        id, year, home_id, away_id);
}

void insert_batting_line(db::Connection& connection, const BattingRow& b) {
    // slot and entered are bound last, as ?25 and ?26, though slot stands fourth in the column
    // list; the numbers, not the column order, pair values with columns.
    db::Statement statement = connection.cached(
        "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, "
        "hr, rbi, bb, so, hbp, sb, cs, sf, fo, po, a, e, oaa, fld, entered) VALUES (?1, ?2, ?3, ?25, ?4, ?5, ?6, ?7, "
        "?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?26)");
    statement.bind(b.game_id, b.player_id, b.program_id, b.position, b.pa, b.ab, b.r, b.h, b.doubles, b.triples, b.hr,
                   b.rbi, b.bb, b.so, b.hbp, b.sb, b.cs, b.sf, b.fo, b.po, b.a, b.e, b.oaa, b.fld, b.slot, b.entered);
    statement.run();
}

void insert_pitching_line(db::Connection& connection, const PitchingRow& p) {
    // Here bf and pitches are bound last, as ?14 and ?15, but fill the sixth and seventh columns.
    connection.execute(
        "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, "
        "bb, so, hbp, hr, decision) VALUES (?1, ?2, ?3, ?4, ?5, ?14, ?15, ?6, ?7, ?8, ?9, ?10, ?11, ?12, "
        "?13)",
        p.game_id, p.player_id, p.program_id, p.seq, p.outs, p.h, p.r, p.er, p.bb, p.so, p.hbp, p.hr, p.decision, p.bf,
        p.pitches);
}

}  // namespace bt::test
