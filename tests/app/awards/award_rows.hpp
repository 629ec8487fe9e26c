#pragma once
// Hand-built award years on the world of test::TestSave (programs 1 and 3 in conference 1, program
// 2 in conference 2; players 1 C, 2 SP, 3 SS of program 1, 4 CF and 5 RP of program 2).

#include <cstdint>
#include <string>
#include <vector>

#include "app/db/connection.hpp"

namespace bt::test {

struct SeasonTotals {
    std::int64_t player_id = 0;
    std::int64_t program_id = 0;
    std::int64_t pa = 0;
    std::int64_t h = 0;
    std::int64_t hr = 0;
    std::int64_t p_g = 0;
    std::int64_t p_gs = 0;
    std::int64_t p_outs = 0;
    std::int64_t p_er = 0;
};

inline void insert_season_totals(db::Connection& db, std::int64_t year, const SeasonTotals& t) {
    db.execute(
        "INSERT INTO player_seasons (player_id, year, program_id, g, pa, ab, h, hr, rbi, p_g, p_gs, p_outs, p_r, p_er) "
        "VALUES (?1, ?2, ?3, 30, ?4, ?4, ?5, ?6, ?6, ?7, ?8, ?9, ?10, ?10)",
        t.player_id, year, t.program_id, t.pa, t.h, t.hr, t.p_g, t.p_gs, t.p_outs, t.p_er);
}

inline void insert_fielding(db::Connection& db, std::int64_t year, std::int64_t player_id, std::int64_t program_id,
                            const std::string& position, std::int64_t g, std::int64_t outs) {
    db.execute(
        "INSERT INTO player_fielding (player_id, year, program_id, position, g, outs, po, a) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?6, 0)",
        player_id, year, program_id, position, g, outs);
}

// One stored award row as "kind conference team slot player", conference and slot "-" when NULL.
inline std::vector<std::string> award_rows(db::Connection& db, std::int64_t year) {
    std::vector<std::string> rows;
    for (const auto& row :
         db.query("SELECT kind || ' ' || IFNULL(conference_id, '-') || ' ' || team || ' ' || IFNULL(slot, '-') || ' ' "
                  "|| player_id FROM awards WHERE year = ?1 ORDER BY rowid",
                  year))
        rows.push_back(row.get<std::string>(0));
    return rows;
}

// "kind conference rank player".
inline std::vector<std::string> finalist_rows(db::Connection& db, std::int64_t year) {
    std::vector<std::string> rows;
    for (const auto& row :
         db.query("SELECT kind || ' ' || IFNULL(conference_id, '-') || ' ' || rank || ' ' || player_id "
                  "FROM award_finalists WHERE year = ?1 ORDER BY rowid",
                  year))
        rows.push_back(row.get<std::string>(0));
    return rows;
}

}  // namespace bt::test
