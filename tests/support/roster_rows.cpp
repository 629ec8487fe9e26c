/*
 * Inserts players with one of two rating sets filled, chosen by position. insert_team builds its
 * sixteen rows from the PlayerRow defaults and passes each to insert_player.
 */
#include "support/roster_rows.hpp"

#include <fmt/format.h>

#include "app/lineup/rating_columns.hpp"

namespace bt::test {

void insert_player(db::Connection& connection, const PlayerRow& p) {
    const bool pitcher = is_pitcher(p.position);
    // Set 0 holds the eight hitter ratings and set 1 the five pitcher ratings. A value is bound
    // only for the player's own set, so a pitcher's ratings[0] goes to ?19 while ?11 to ?18 stay
    // NULL.
    const auto rating = [&](std::size_t set, std::size_t i) -> std::optional<std::int32_t> {
        if (set != (pitcher ? 1U : 0U)) return std::nullopt;
        return p.ratings[i];
    };
    // Formatted once and reused by later calls. kRatingColumns has to name thirteen columns,
    // hitter ratings first, to line up with ?11 to ?23.
    static const std::string sql = fmt::format(
        "INSERT INTO players (id, program_id, status, first_name, last_name, position, bats, throws, hs_class, "
        "hometown, home_state, home_lat, home_lon, potential, {}) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, "
        "'Hometown', 'HS', 35.0, -90.0, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23)",
        kRatingColumns);
    connection.execute(sql, p.id, p.program_id, p.status, p.first_name, p.last_name, to_text(p.position), p.bats,
                       p.throws, p.hs_class, p.potential, rating(0, 0), rating(0, 1), rating(0, 2), rating(0, 3),
                       rating(0, 4), rating(0, 5), rating(0, 6), rating(0, 7), rating(1, 0), rating(1, 1), rating(1, 2),
                       rating(1, 3), rating(1, 4));
}

void insert_team(db::Connection& connection, std::int64_t program_id, std::int64_t first_id) {
    for (std::int64_t i = 0; i < 16; ++i) {
        Position position = Position::SS;
        // The cast relies on Position numbering the nine lineup spots from 0. Index 9 keeps the
        // default SS, and 14 is tested before 10 so that the last two become RP.
        if (i < 9)
            position = static_cast<Position>(i);
        else if (i >= 14)
            position = Position::RP;
        else if (i >= 10)
            position = Position::SP;
        PlayerRow row;
        row.id = first_id + i;
        row.program_id = program_id;
        row.position = position;
        row.last_name = fmt::format("Player{}", row.id);
        insert_player(connection, row);
    }
}

}  // namespace bt::test
