#include "app/preview/poll_rows.hpp"

#include <optional>
#include <string>
#include <tuple>

#include "app/game/stored_values.hpp"

namespace bt {
namespace {

// Columns 0 to 5 are the rank, the program and its power, 6 to 9 its units, 10 to 13 its season before.
constexpr int kUnitColumn = 6;
constexpr int kLastSeasonColumn = 10;

PollRow read_poll_row(const db::Row& row) {
    PollRow poll;
    std::int64_t power = 0;
    std::tie(poll.rank, poll.program_id, poll.school, poll.conference, poll.prestige, power) =
        row.as<std::uint32_t, std::int64_t, std::string, std::string, std::int64_t, std::int64_t>();
    poll.power = tenths_to_points(power);
    for (int unit = 0; unit < 4; ++unit) {
        poll.units[unit] = tenths_to_points(row.get<std::int64_t>(kUnitColumn + unit));
    }
    if (const auto wins = row.get<std::optional<std::uint32_t>>(kLastSeasonColumn)) {
        const auto [losses, rpi_rank, finish] =
            row.as_from<std::uint32_t, std::optional<std::uint32_t>, std::string>(kLastSeasonColumn + 1);
        poll.last = LastSeason{*wins, losses, rpi_rank, parse_stored_finish(finish)};
    }
    return poll;
}

}  // namespace

std::vector<PollRow> load_poll_rows(db::Connection& connection, std::int64_t year) {
    std::vector<PollRow> rows;
    // A program is shown in the conference it played that year; before its season row exists, today's.
    for (const auto& row : connection.query(
             "SELECT r.rank, p.id, p.school, c.abbrev, p.prestige, r.power, r.lineup, r.defense, r.rotation, "
             "r.bullpen, s.w, s.l, s.rpi_rank, s.finish "
             "FROM preseason_rankings r JOIN programs p ON p.id = r.program_id "
             "LEFT JOIN seasons s ON s.program_id = p.id AND s.year = r.year - 1 "
             "LEFT JOIN seasons cur ON cur.program_id = p.id AND cur.year = r.year "
             "JOIN conferences c ON c.id = COALESCE(cur.conference_id, p.conference_id) "
             "WHERE r.year = ?1 ORDER BY r.rank",
             year)) {
        rows.push_back(read_poll_row(row));
    }
    return rows;
}

}  // namespace bt
