#pragma once
// Finished games and their box-score lines for statistics and workload tests, one row at a time.

#include <cstdint>
#include <optional>
#include <string>

#include "app/db/connection.hpp"

namespace bt::test {

struct BattingRow {
    std::int64_t game_id = 0;
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::string position{};  // empty: no fielding position in that game
    std::int64_t pa = 0, ab = 0, r = 0, h = 0, doubles = 0, triples = 0, hr = 0, rbi = 0, bb = 0, so = 0, hbp = 0,
                 sb = 0, cs = 0, sf = 0;
    std::int64_t fo = 0, po = 0, a = 0, e = 0, oaa = 0, fld = 0;  // oaa and fld in thousandths
    std::int64_t slot = 0;
    std::optional<std::string> entered{};  // how a substitute came in; none for a starter
};

struct PitchingRow {
    std::int64_t game_id = 0;
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t seq = 0;  // 0: he started the game
    std::int64_t outs = 0, h = 0, r = 0, er = 0, bb = 0, so = 0, hbp = 0, hr = 0;
    std::optional<std::string> decision{};  // "W", "L", "S" or none
    std::int64_t bf = 0, pitches = 0;
};

// A finished regular-season game of `year` (day = id).
void insert_game(db::Connection& connection, std::int64_t id, std::int64_t year, std::int64_t home_id,
                 std::int64_t away_id);
void insert_batting_line(db::Connection& connection, const BattingRow& row);
void insert_pitching_line(db::Connection& connection, const PitchingRow& row);

}  // namespace bt::test
