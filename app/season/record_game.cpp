#include "app/season/record_game.hpp"

#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/error/error.hpp"
#include "app/stats/season_totals.hpp"
#include "engine/core/enums.hpp"
#include "engine/json/write.hpp"
#include "engine/sim/game/stored.hpp"

namespace bt {
namespace {

constexpr std::string_view kUpdateGame =
    "UPDATE games SET away_runs = ?2, home_runs = ?3, away_hits = ?4, home_hits = ?5, "
    "away_errors = ?6, home_errors = ?7, linescore = ?8, plays = ?9 WHERE id = ?1";

constexpr std::string_view kInsertBatting =
    "INSERT INTO batting_lines (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, "
    "triples, hr, rbi, bb, so, hbp, sb, cs, sf, entered, fo, po, a, e, oaa, fld) VALUES (?1, ?2, ?3, ?4, "
    "?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23, ?24, ?25, "
    "?26)";

constexpr std::string_view kInsertPitching =
    "INSERT INTO pitching_lines (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, "
    "hbp, hr, decision) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15)";

// The play-by-play text; a failure of the JSON writer reads as a damaged save.
std::string plays_text(const std::vector<sim::Play>& plays) {
    try {
        return json::write_text(sim::write_plays(plays));
    } catch (const std::exception& e) {
        raise(AppError::damaged(e.what()));
    }
}

void insert_side(db::Connection& connection, std::int64_t game_id, std::int64_t program_id,
                 const std::vector<sim::GameBattingLine>& batting, const std::vector<sim::PitchingResult>& pitching) {
    for (std::size_t slot = 0; slot < batting.size(); ++slot) {
        const sim::GameBattingLine& b = batting[slot];
        connection.cached(kInsertBatting)
            .bind(game_id, b.player_id, program_id, static_cast<std::int64_t>(slot), to_text(b.position), b.pa, b.ab,
                  b.r, b.h, b.doubles, b.triples, b.hr, b.rbi, b.bb, b.so, b.hbp, b.sb, b.cs, b.sf,
                  sim::entered_text(b.entered), b.fo, b.po, b.a, b.e, sim::thousandths(b.oaa), sim::thousandths(b.fld))
            .run();
    }
    for (std::size_t seq = 0; seq < pitching.size(); ++seq) {
        const sim::PitchingResult& p = pitching[seq];
        connection.cached(kInsertPitching)
            .bind(game_id, p.player_id, program_id, static_cast<std::int64_t>(seq), p.outs, p.bf, p.pitches, p.h, p.r,
                  p.er, p.bb, p.so, p.hbp, p.hr, sim::decision_letter(p.decision))
            .run();
    }
}

}  // namespace

void record_game_result(db::Connection& connection, const DayGame& game, const sim::GameResult& result, bool user_game,
                        SeasonTotalsBatch& totals) {
    const std::string linescore = sim::linescore_text(result.away_innings, result.home_innings);
    const std::optional<std::string> plays =
        user_game ? std::optional<std::string>(plays_text(result.plays)) : std::nullopt;
    insert_side(connection, game.id, game.away_id, result.away_batting, result.away_pitching);
    insert_side(connection, game.id, game.home_id, result.home_batting, result.home_pitching);
    add_side_to_totals(totals, game.away_id, result.away_batting, result.away_pitching);
    add_side_to_totals(totals, game.home_id, result.home_batting, result.home_pitching);
    connection.cached(kUpdateGame)
        .bind(game.id, result.away_runs, result.home_runs, result.away_hits, result.home_hits, result.away_errors,
              result.home_errors, linescore, plays)
        .run();
}

std::int64_t execute_with_id(db::Connection& connection, std::string_view sql, std::int64_t id) {
    return connection.prepare(sql).bind(id).run();
}

}  // namespace bt
