#include "app/preview/poll_rows.hpp"

#include "app/game/stored_values.hpp"

namespace bt {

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
        PollRow poll;
        poll.rank = row.get<std::uint32_t>(0);
        poll.program_id = row.get<std::int64_t>(1);
        poll.school = row.get<std::string>(2);
        poll.conference = row.get<std::string>(3);
        poll.prestige = row.get<std::int64_t>(4);
        poll.power = tenths_to_points(row.get<std::int64_t>(5));
        for (int unit = 0; unit < 4; ++unit) poll.units[unit] = tenths_to_points(row.get<std::int64_t>(6 + unit));
        if (const auto wins = row.get<std::optional<std::uint32_t>>(10)) {
            poll.last = LastSeason{*wins, row.get<std::uint32_t>(11), row.get<std::optional<std::uint32_t>>(12),
                                   parse_stored_finish(row.get<std::string>(13))};
        }
        rows.push_back(std::move(poll));
    }
    return rows;
}

}  // namespace bt
