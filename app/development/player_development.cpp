/*
 * Develops the returning players of all programs for the season just played. It first gathers what
 * growth depends on: multipliers by program, drawn from coaches, budget and facilities, and a
 * playing-time share by player, drawn from the season totals. develop_player then works out each
 * player's new ratings, which are written back to his row together with a before-and-after
 * development record. The players are read into memory before the first of these writes.
 */
#include "app/development/player_development.hpp"

#include <fmt/format.h>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/development/training_model.hpp"
#include "app/game/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"
#include "engine/development/development.hpp"
#include "engine/development/rating_sets.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

// Each player's plate appearances and outs pitched of the year, by program, from the year's kept totals
// (app/stats/season_totals.hpp): the sums of his box lines, a row for each program he has lines with.
constexpr std::string_view kPlateAppearances =
    "SELECT player_id, program_id, pa FROM player_season_totals WHERE year = ?1 AND g > 0 ORDER BY player_id, "
    "program_id";
// A player can have a row here and one among the plate appearances; playing_time_shares receives
// both lists and gives back one share per player.
constexpr std::string_view kOutsPitched =
    "SELECT player_id, program_id, p_outs FROM player_season_totals WHERE year = ?1 AND p_g > 0 ORDER BY "
    "player_id, program_id";

// Both playing-time queries select player, program and amount in that order, which is what lets
// one loader serve them.
std::vector<PlayingTimeRow> load_playing_time(db::Connection& connection, std::string_view sql, std::int64_t year) {
    std::vector<PlayingTimeRow> rows;
    for (const db::Row& row : connection.query(sql, year)) {
        rows.push_back({row.get<std::int64_t>(0), row.get<std::int64_t>(1), row.get<std::int64_t>(2)});
    }
    return rows;
}

// The class must be strictly before the year: for 2030 a player of class 2029 is loaded and one of
// class 2030 is left alone.
std::vector<DevelopingPlayer> load_developing_players(db::Connection& connection, std::int64_t year) {
    // The rating block starts at column 4.
    static const std::string sql = fmt::format(
        "SELECT id, program_id, position, potential, {} FROM players WHERE status = 'rostered' AND hs_class < ?1",
        kRatingColumns);
    std::vector<DevelopingPlayer> players;
    for (const db::Row& row : connection.query(sql, year)) {
        DevelopingPlayer player;
        player.id = row.get<std::int64_t>(0);
        player.program_id = row.get<std::int64_t>(1);
        player.position = parse_stored_position(row.get<std::string>(2));
        player.grade = parse_stored_grade(row.get<std::string>(3));
        // The position read above decides which ratings are taken from the block, so it has to be
        // parsed first.
        player.ratings = read_rating_set(row, 4, player.position);
        players.push_back(std::move(player));
    }
    return players;
}

// "UPDATE players SET contact = ?2, power = ?3, ... WHERE id = ?1" over the position's set.
std::string rating_update(Position position) {
    std::string assignments;
    // Parameter 1 is the player's id in the WHERE clause, so the ratings count from 2. The column
    // order of the set is also the order in which the caller must bind the values.
    int parameter = 2;
    for (const std::string_view column : rating_columns(position)) {
        if (!assignments.empty()) assignments += ", ";
        assignments += fmt::format("{} = ?{}", column, parameter++);
    }
    return fmt::format("UPDATE players SET {} WHERE id = ?1", assignments);
}

}  // namespace

void develop_players(db::Connection& connection, const GameRow& game) {
    const std::int64_t year = game.year;

    // A coach without a program is left out, and a program without coaches gets no entry here, nor
    // in the multipliers built from this map.
    std::map<std::int64_t, std::vector<std::int32_t>> coaches;
    for (const db::Row& row :
         connection.query("SELECT program_id, development FROM coaches WHERE program_id IS NOT NULL")) {
        coaches[row.get<std::int64_t>(0)].push_back(row.get<std::int32_t>(1));
    }
    const std::map<std::int64_t, double> shares = playing_time_shares(
        load_playing_time(connection, kPlateAppearances, year), load_playing_time(connection, kOutsPitched, year));
    const std::vector<DevelopingPlayer> players = load_developing_players(connection, year);

    std::map<std::int64_t, GrowthMultipliers> multipliers;
    for (const auto& [program_id, ratings] : coaches) {
        multipliers[program_id] =
            load_growth_multipliers(connection, program_id, count_training_slots(ratings).staff_development);
    }

    // Two statements serve everyone, with C standing for all hitters and SP for all pitchers. This
    // relies on the positions within each group having the same rating set in the same order.
    static const std::string hitter_update = rating_update(Position::C);
    static const std::string pitcher_update = rating_update(Position::SP);
    const auto seed = static_cast<std::uint64_t>(game.seed);
    for (const DevelopingPlayer& player : players) {
        const auto program = multipliers.find(player.program_id);
        const auto share = shares.find(player.id);
        // A player whose program has no coaches is developed with no multipliers at all, and one
        // without season totals with a share of 0.
        const DevelopedPlayer developed = develop_player(
            player, program == multipliers.end() ? std::nullopt : std::optional<GrowthMultipliers>(program->second),
            share == shares.end() ? 0.0 : share->second, seed, year);

        // Every rating of the set is written, changed or not.
        std::vector<db::Value> values{player.id};
        // The id is already the first value, so the rating at index 0 lands on parameter 2, as
        // rating_update numbered them.
        for (const std::int32_t rating : developed.ratings) values.emplace_back(std::int64_t{rating});
        connection.cached(is_pitcher(player.position) ? pitcher_update : hitter_update).bind_values(values).run();

        const DevelopmentRecord& record = developed.record;
        connection.execute(
            "INSERT INTO development (player_id, year, ovr_before, ovr_after, ratings_before, ratings_after) VALUES "
            "(?1, ?2, ?3, ?4, ?5, ?6)",
            record.player_id, record.year, record.ovr_before, record.ovr_after, record.ratings_before,
            record.ratings_after);
    }
}

}  // namespace bt
