/*
 * Reads a program's games of one year and turns them to its point of view, whether it was home or
 * away. The query does the turning, so the loop only copies columns into ScheduleGame.
 */
#include "app/season/program_schedule.hpp"

namespace bt {

std::vector<ScheduleGame> load_program_schedule(db::Connection& connection, std::int64_t program_id,
                                                std::int64_t year) {
    // When the program is away and loses 3 to 5, the CASE expressions give 3 as its own runs and 5
    // as the opponent's.
    db::Statement stmt = connection.cached(
        "SELECT g.id, g.day, g.stage, g.conference, g.home_id = ?1, o.id, o.school, "
        "CASE WHEN g.home_id = ?1 THEN g.home_runs ELSE g.away_runs END, "
        "CASE WHEN g.home_id = ?1 THEN g.away_runs ELSE g.home_runs END, g.managed "
        "FROM games g JOIN programs o ON o.id = CASE WHEN g.home_id = ?1 THEN g.away_id ELSE g.home_id END "
        "WHERE g.year = ?2 AND (g.home_id = ?1 OR g.away_id = ?1) ORDER BY g.day, g.id");
    stmt.bind(program_id, year);
    std::vector<ScheduleGame> games;
    while (stmt.step()) {
        ScheduleGame g;
        // The targets must follow the SELECT's order, not the struct's: conference comes before
        // home here, and as both are bool a swap would compile unnoticed.
        std::tie(g.id, g.day, g.stage, g.conference, g.home, g.opponent_id, g.opponent, g.runs_for, g.runs_against,
                 g.managed) = stmt.as<std::int64_t, std::int32_t, std::string, bool, bool, std::int64_t, std::string,
                                      std::optional<std::uint32_t>, std::optional<std::uint32_t>, bool>();
        games.push_back(std::move(g));
    }
    return games;
}

}  // namespace bt
