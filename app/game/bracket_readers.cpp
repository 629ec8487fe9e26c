/*
 * Reads brackets, their entrants and a program's losses in them, one query for each call. The id
 * of a loaded Bracket is what the other two readers take. The order by id matters to callers: the
 * postseason standing walks the list and keeps the last bracket that holds the user's program as
 * his latest.
 */
#include "app/game/bracket_readers.hpp"

namespace bt {

BracketFormat stored_bracket_format(std::string_view text) {
    return from_text<BracketFormat>(text).value_or(BracketFormat::Single);
}

std::vector<Bracket> load_year_brackets(db::Connection& connection, std::int64_t year) {
    std::vector<Bracket> brackets;
    for (const auto& row : connection.query(
             "SELECT id, stage, number, format, first_day, champion_id FROM brackets WHERE year = ?1 ORDER BY id",
             year)) {
        Bracket b;
        std::string format;
        std::tie(b.id, b.stage, b.number, format, b.first_day, b.champion_id) =
            row.as<std::int64_t, std::string, std::int64_t, std::string, std::int32_t, std::optional<std::int64_t>>();
        b.format = stored_bracket_format(format);
        brackets.push_back(std::move(b));
    }
    return brackets;
}

std::vector<std::int64_t> load_bracket_team_ids(db::Connection& connection, std::int64_t bracket_id) {
    std::vector<std::int64_t> ids;
    for (const auto& row :
         connection.query("SELECT program_id FROM bracket_teams WHERE bracket_id = ?1 ORDER BY seed", bracket_id)) {
        ids.push_back(row.get<std::int64_t>(0));
    }
    return ids;
}

std::int64_t count_bracket_losses(db::Connection& connection, std::int64_t bracket_id, std::int64_t program_id) {
    // Games without a score are left out, and the two halves cover the program at home and away: a
    // game that ends 3-5 counts as a loss for the home side, and equal runs count for neither.
    return connection.query_value<std::int64_t>(
        "SELECT COUNT(*) FROM games WHERE bracket_id = ?1 AND home_runs IS NOT NULL "
        "AND ((home_id = ?2 AND home_runs < away_runs) OR (away_id = ?2 AND away_runs < home_runs))",
        bracket_id, program_id);
}

}  // namespace bt
