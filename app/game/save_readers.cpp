/*
 * Answers single questions about the open save with one query each, so a caller gets the value as
 * the database holds it at that moment. A game counts as unplayed while its home_runs is NULL.
 * Where a row may rightly be absent the answer is an empty optional; the counters of the game row
 * come back as plain values, and require_program raises instead of answering.
 */
#include "app/game/save_readers.hpp"

#include <fmt/format.h>

namespace bt {
namespace {

// Gives the text after WHERE in find_game, which for the user's next game includes the order and
// the limit. Only these constants are formatted into the SQL; ids and years are bound as ?1 and
// ?2, whose meaning changes with the condition.
std::string_view condition_text(GameCondition condition) {
    switch (condition) {
    case GameCondition::UsersNextGame:
        return "year = ?1 AND home_runs IS NULL AND (home_id = ?2 OR away_id = ?2) ORDER BY day, id LIMIT 1";
    case GameCondition::UnplayedGameOfYear: return "id = ?1 AND year = ?2 AND home_runs IS NULL";
    case GameCondition::ById: return "id = ?1";
    }
    return "0";
}

}  // namespace

std::optional<std::int32_t> load_next_day(db::Connection& connection, std::int64_t year) {
    // MIN over no rows still yields one row, holding NULL, so the value is read as an optional.
    return connection.query_value<std::optional<std::int32_t>>(
        "SELECT MIN(day) FROM games WHERE year = ?1 AND home_runs IS NULL", year);
}

std::int32_t load_recruiting_week(db::Connection& connection) {
    return connection.query_value<std::int32_t>("SELECT recruiting_week FROM game WHERE id = 1");
}

std::int64_t load_signing_wave(db::Connection& connection) {
    return connection.query_value<std::int64_t>("SELECT signing_wave FROM game WHERE id = 1");
}

std::optional<std::int64_t> load_live_game_id(db::Connection& connection) {
    // There is no filter by year or program: a row in live_games is enough to count as the game in
    // progress.
    const auto row = connection.query_optional("SELECT game_id FROM live_games");
    if (!row) return std::nullopt;
    return row->get<std::int64_t>(0);
}

std::optional<ScheduledGame> find_game(db::Connection& connection, GameCondition condition, std::int64_t first,
                                       std::int64_t second) {
    const std::string sql =
        fmt::format("SELECT id, stage, home_id, away_id, day, managed FROM games WHERE {}", condition_text(condition));
    // The ById text has no ?2, so the second value is left out there instead of being bound to a
    // parameter the statement lacks.
    const auto row = condition == GameCondition::ById ? connection.query_optional(sql, first)
                                                      : connection.query_optional(sql, first, second);
    if (!row) return std::nullopt;
    ScheduledGame game;
    std::tie(game.id, game.stage, game.home_id, game.away_id, game.day, game.managed) =
        row->as<std::int64_t, std::string, std::int64_t, std::int64_t, std::int32_t, bool>();
    return game;
}

std::optional<std::int64_t> load_champion_id(db::Connection& connection, std::int64_t year) {
    const auto row =
        connection.query_optional("SELECT champion_id FROM brackets WHERE year = ?1 AND stage = 'final'", year);
    if (!row) return std::nullopt;
    // A final that is not drawn gives no row and an undecided one gives a NULL champion; both end
    // as none.
    return row->get<std::optional<std::int64_t>>(0);
}

std::optional<std::int64_t> find_head_coach(db::Connection& connection, std::int64_t program_id) {
    const auto row =
        connection.query_optional("SELECT id FROM coaches WHERE program_id = ?1 AND role = 'head'", program_id);
    if (!row) return std::nullopt;
    return row->get<std::int64_t>(0);
}

void require_program(db::Connection& connection, std::int64_t program_id) {
    if (!connection.query_value<bool>("SELECT EXISTS (SELECT 1 FROM programs WHERE id = ?1)", program_id)) {
        raise(AppError::fixed("no such program"));
    }
}

}  // namespace bt
