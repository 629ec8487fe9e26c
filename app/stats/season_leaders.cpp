/*
 * Finds, for each archived year and record category, the player-season with the highest total, and
 * keeps the result in season_leaders so that later reads need not scan player_seasons. One
 * counting pass feeds both the filing functions and the loader's fallback, so kept and counted
 * leaders follow the same rules. Full filing ends by setting leaders_built, and the loader uses
 * the kept rows only when that flag and the kept records' own check both hold.
 */
#include "app/stats/season_leaders.hpp"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/stats/kept_records.hpp"

namespace bt {
namespace {

// The index into this list is what season_leaders stores as category, so reordering the list gives
// rows already filed another meaning.
constexpr std::size_t kCategories = history::kRecordCategories.size();

using YearSlots = std::array<std::optional<history::SeasonLeader>, kCategories>;

// The season rows' leaders of each year they hold, in one pass over the rows.
std::map<std::int64_t, YearSlots> count_leaders(db::Connection& connection, std::string_view where,
                                                std::optional<std::int64_t> year) {
    std::string columns;
    for (const history::RecordCategory& category : history::kRecordCategories) {
        columns += fmt::format(", {}", category.column);
    }
    std::map<std::int64_t, YearSlots> best;
    // Stepped through, not gathered: a century holds millions of season rows.
    db::Statement rows =
        connection.cached(fmt::format("SELECT year, player_id, program_id{} FROM player_seasons{}", columns, where));
    // The year is bound only when given, so `where` must hold ?1 exactly when `year` is set.
    if (year) rows.bind(*year);
    while (rows.step()) {
        const auto row_year = rows.get<std::int64_t>(0);
        const auto player_id = rows.get<std::int64_t>(1);
        const auto program_id = rows.get<std::int64_t>(2);
        YearSlots& slots = best[row_year];
        for (std::size_t i = 0; i < kCategories; ++i) {
            // Columns 0 to 2 are the keys, so category i sits in column i + 3.
            const auto value = rows.get<std::int64_t>(static_cast<int>(i) + 3);
            if (value <= 0) continue;
            std::optional<history::SeasonLeader>& slot = slots[i];
            // The query sets no order, so the tie rule must decide alone: with 40 each for players
            // 12 and 7, player 7 wins whichever row comes first.
            if (!slot || value > slot->value ||
                (value == slot->value &&
                 std::pair(player_id, program_id) < std::pair(slot->player_id, slot->program_id))) {
                slot = history::SeasonLeader{row_year, player_id, program_id, value};
            }
        }
    }
    return best;
}

void insert_leaders(db::Connection& connection, const std::map<std::int64_t, YearSlots>& leaders) {
    db::Statement insert = connection.cached(
        "INSERT INTO season_leaders (year, category, player_id, program_id, value) VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const auto& [year, slots] : leaders) {
        for (std::size_t i = 0; i < kCategories; ++i) {
            if (!slots[i]) continue;
            insert.bind(year, static_cast<std::int64_t>(i), slots[i]->player_id, slots[i]->program_id, slots[i]->value)
                .run();
        }
    }
}

}  // namespace

void keep_season_leaders(db::Connection& connection, std::int64_t year) {
    // Old rows go first: a category that no longer has a leader would otherwise keep its former
    // one.
    connection.execute("DELETE FROM season_leaders WHERE year = ?1", year);
    insert_leaders(connection, count_leaders(connection, " WHERE year = ?1", year));
}

bool season_leaders_built(db::Connection& connection) {
    return connection.query_value<bool>("SELECT leaders_built FROM kept_records WHERE id = 1");
}

void file_every_season_leaders(db::Connection& connection) {
    connection.execute("DELETE FROM season_leaders");
    insert_leaders(connection, count_leaders(connection, "", std::nullopt));
    connection.execute("UPDATE kept_records SET leaders_built = 1 WHERE id = 1");
}

SeasonLeaders load_season_leaders(db::Connection& connection) {
    SeasonLeaders leaders;
    if (kept_records_current(connection) && season_leaders_built(connection)) {
        for (const auto& row : connection.query(
                 "SELECT category, year, player_id, program_id, value FROM season_leaders ORDER BY category, year")) {
            const auto category = row.get<std::size_t>(0);
            if (category >= kCategories) continue;
            leaders[category].push_back({row.get<std::int64_t>(1), row.get<std::int64_t>(2), row.get<std::int64_t>(3),
                                         row.get<std::int64_t>(4)});
        }
        return leaders;
    }
    // The map runs in year order, so each category's list comes out sorted as the kept query sorts
    // it.
    for (const auto& [year, slots] : count_leaders(connection, "", std::nullopt)) {
        for (std::size_t i = 0; i < kCategories; ++i) {
            if (slots[i]) leaders[i].push_back(*slots[i]);
        }
    }
    return leaders;
}

}  // namespace bt
