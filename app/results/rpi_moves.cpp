/*
 * Compares two RPI rankings of the same season, one through the given week and one through the
 * week before. A single query feeds both: every finished game up to the end of the week goes into
 * the first list, and the earlier ones go into the second as well. Win-loss records are counted
 * from the first list, and programs found in both rankings become the moves.
 */
#include "app/results/rpi_moves.hpp"

#include <algorithm>

#include "app/db/id_name_map.hpp"
#include "engine/postseason/season_record.hpp"
#include "engine/results/rpi_rank.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {

std::vector<RpiMove> load_rpi_moves(db::Connection& connection, std::int64_t year, std::int32_t week) {
    // Week 1 has no week before it to compare with.
    if (!is_regular_week(week) || week < 2) return {};
    // Both ends are exclusive, with days counted from 0. For week 3 the games run below day 3 *
    // kDaysPerWeek and the prior ones below 2 * kDaysPerWeek.
    const std::int32_t end = kDaysPerWeek * week;
    const std::int32_t week_before_end = kDaysPerWeek * (week - 1);

    // In day and id order, so the RPI sums are taken in the same order on every request.
    db::Statement stmt = connection.cached(
        "SELECT day, home_id, away_id, home_runs, away_runs FROM games "
        "WHERE year = ?1 AND stage = 'regular' AND day < ?2 AND home_runs IS NOT NULL ORDER BY day, id");
    stmt.bind(year, end);
    std::vector<TeamResult> through;
    std::vector<TeamResult> before;
    while (stmt.step()) {
        const auto [day, home_id, away_id, home_runs, away_runs] =
            stmt.as<std::int32_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>();
        const bool home_won = home_runs > away_runs;
        // One game yields a result for each side, so the ranking and the records see both
        // programs.
        const TeamResult home{home_id, away_id, home_won, true};
        const TeamResult away{away_id, home_id, !home_won, false};
        through.push_back(home);
        through.push_back(away);
        if (day < week_before_end) {
            before.push_back(home);
            before.push_back(away);
        }
    }
    const RpiRanks ranks = rank_by_rpi(through);
    const RpiRanks priors = rank_by_rpi(before);
    SeasonRecords records;
    for (const TeamResult& r : through) (r.won ? records[r.program_id].w : records[r.program_id].l) += 1;

    db::Statement schools_stmt = connection.cached("SELECT id, school FROM programs");
    const auto schools = collect_id_name_map(schools_stmt);

    std::vector<RpiMove> moves;
    for (const auto& [id, rank] : ranks) {
        const auto school = schools.find(id);
        const auto prior = find_rpi_rank(priors, id);
        // A program whose first finished game came in this very week has no prior rank and is left
        // out, as is one without a school name.
        if (school == schools.end() || !prior) continue;
        const SeasonRecord& record = records[id];
        moves.push_back(RpiMove{id, school->second, static_cast<std::uint32_t>(record.w),
                                static_cast<std::uint32_t>(record.l), rank, *prior});
    }
    // Programs with equal ranks keep the order in which the ranking listed them.
    std::stable_sort(moves.begin(), moves.end(), [](const RpiMove& a, const RpiMove& b) { return a.rank < b.rank; });
    return moves;
}

json::OrderedJson write_rpi_moves(const std::vector<RpiMove>& moves) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const RpiMove& m : moves) {
        list.push_back(json::OrderedJson{{"program_id", m.program_id},
                                         {"school", m.school},
                                         {"w", m.w},
                                         {"l", m.l},
                                         {"rank", m.rank},
                                         {"prior", m.prior}});
    }
    return list;
}

}  // namespace bt
