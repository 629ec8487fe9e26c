#pragma once
// Storing a finished game: its runs, hits and errors, line score, box-score lines and, for a game of the user's
// program, its play-by-play. Runs inside the caller's transaction; the first failing statement raises
// its database error and the caller's rollback leaves the game unplayed. The statements come from the
// connection's cache, so a day of games prepares each of them once (the lines' for each number of
// lines a statement writes, held in `lines` for the batch).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "app/db/connection.hpp"
#include "app/season/day_game.hpp"
#include "app/stats/season_totals.hpp"
#include "engine/sim/result.hpp"

namespace bt {

// The statements that write box lines, each taken from the connection's cache the first time a batch
// of games needs it and given back when the batch ends: one writes many lines, so its text is long,
// and looking it up for every game cost more than writing the game's lines.
class BoxLineStatements {
public:
    explicit BoxLineStatements(db::Connection& connection) : connection_(connection) {}
    // The statement of `text`, which outlives the batch.
    db::Statement& statement(const std::string& text);

private:
    db::Connection& connection_;
    std::map<const std::string*, db::Statement> held_;
};

// Writes the batting lines of the away side (program game.away_id) and the home side (game.home_id),
// their pitching lines the same way, then the game's row (found by game.id) with its score, and adds the lines to
// `totals`, which the caller stores in the same transaction. The play-by-play is stored only when
// `user_game` is set; otherwise `plays` stays NULL.
void record_game_result(db::Connection& connection, BoxLineStatements& lines, const DayGame& game,
                        const sim::GameResult& result, bool user_game, SeasonTotalsBatch& totals);

// Prepares `sql`, binds `id` as ?1 and runs it; answers the rows it changed. A statement whose
// parameter count is not one fails with the database error.
std::int64_t execute_with_id(db::Connection& connection, std::string_view sql, std::int64_t id);

}  // namespace bt
