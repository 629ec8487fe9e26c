/*
 * Stores brackets and their games, and reads them back for working out how a bracket stands. A
 * bracket is created first with its seeded teams, since its games refer to it by id; games are
 * then scheduled from pairings, read back with winner and loser, and at the end a champion is
 * recorded.
 */
#include "app/season/postseason_brackets.hpp"

#include <optional>

namespace bt {

std::int32_t load_last_game_day(db::Connection& connection, std::int64_t year) {
    // MAX over no rows is NULL, so the year must already have games.
    return connection.query_value<std::int32_t>("SELECT MAX(day) FROM games WHERE year = ?1", year);
}

std::vector<BracketGame> load_bracket_games(db::Connection& connection, std::int64_t bracket_id) {
    std::vector<BracketGame> games;
    db::Statement stmt =
        connection.cached("SELECT slot, home_id, away_id, home_runs, away_runs FROM games WHERE bracket_id = ?1");
    stmt.bind(bracket_id);
    while (stmt.step()) {
        const auto [slot, home_id, away_id, home_runs, away_runs] =
            stmt.as<std::uint8_t, std::int64_t, std::int64_t, std::optional<std::int64_t>,
                    std::optional<std::int64_t>>();
        // Winner and loser stay empty until both scores are stored, so unplayed games are returned
        // too.
        BracketGame game{slot, std::nullopt, std::nullopt};
        if (home_runs && away_runs) {
            // With home 5 and away 3, 3 < 5 makes the home team the winner.
            const bool home_won = *away_runs < *home_runs;
            game.winner = home_won ? home_id : away_id;
            game.loser = home_won ? away_id : home_id;
        }
        games.push_back(game);
    }
    return games;
}

std::int64_t create_brackets(db::Connection& connection, std::int64_t year, std::string_view stage, std::int64_t number,
                             BracketFormat format, std::int32_t first_day, std::span<const std::int64_t> teams) {
    connection.execute("INSERT INTO brackets (year, stage, number, format, first_day) VALUES (?1, ?2, ?3, ?4, ?5)",
                       year, stage, number, to_text(format), first_day);
    // Read before the team rows go in, because each insert replaces the last rowid.
    const std::int64_t id = connection.last_insert_rowid();
    std::int64_t seed = 1;
    // Seeds follow the order of the span: teams 12 and 7 become seeds 1 and 2.
    for (const std::int64_t program_id : teams) {
        connection.execute("INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (?1, ?2, ?3)", id, seed++,
                           program_id);
    }
    return id;
}

void schedule_bracket_games(db::Connection& connection, std::int64_t year, const Bracket& bracket,
                            std::span<const Pairing> pairings) {
    for (const Pairing& p : pairings) {
        // Offsets count from the bracket's first day: first day 100 and offset 2 give day 102. No
        // scores are written, which is what marks the game as unplayed.
        connection.execute(
            "INSERT INTO games (year, day, stage, bracket_id, slot, home_id, away_id) "
            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
            year, bracket.first_day + static_cast<std::int64_t>(p.day_offset), bracket.stage, bracket.id, p.slot,
            p.home_id, p.away_id);
    }
}

// Once set, the champion stops the bracket from counting as undecided in the day simulation.
void record_bracket_champion(db::Connection& connection, std::int64_t bracket_id, std::int64_t program_id) {
    connection.execute("UPDATE brackets SET champion_id = ?1 WHERE id = ?2", program_id, bracket_id);
}

}  // namespace bt
