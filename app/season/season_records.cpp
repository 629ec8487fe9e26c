/*
 * Counts wins and losses from the stored scores of finished games, for the whole league in one
 * pass or for a single program. Both readers feed the same counter and settle a game the same way,
 * so their records agree. Nothing is written back.
 */
#include "app/season/season_records.hpp"

namespace bt {
namespace {

// `conference` is 1 or 0 and is added as a number, so a conference game raises both the overall
// and the conference column.
void count(SeasonRecord& record, bool won, std::int32_t conference) {
    if (won) {
        record.w += 1;
        record.conf_w += conference;
    } else {
        record.l += 1;
        record.conf_l += conference;
    }
}

}  // namespace

SeasonResults load_season_records(db::Connection& connection, std::int64_t year) {
    SeasonResults season;
    db::Statement stmt = connection.cached(
        "SELECT home_id, away_id, home_runs, away_runs, conference FROM games "
        "WHERE year = ?1 AND home_runs IS NOT NULL ORDER BY day, id");
    stmt.bind(year);
    while (stmt.step()) {
        const auto [home_id, away_id, home_runs, away_runs, conference] =
            stmt.as<std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>();
        // Exactly one side wins: 5 to 3 goes to the home side, and level scores would go to the
        // away side, matching the >= in load_program_record.
        const bool home_won = home_runs > away_runs;
        const std::int32_t c = conference != 0 ? 1 : 0;
        count(season.records[home_id], home_won, c);
        season.results.push_back(TeamResult{home_id, away_id, home_won, true});
        count(season.records[away_id], !home_won, c);
        season.results.push_back(TeamResult{away_id, home_id, !home_won, false});
    }
    return season;
}

std::optional<SeasonRecord> load_program_record(db::Connection& connection, std::int64_t year,
                                                std::int64_t program_id) {
    // UNION ALL is needed because rows carry only the outcome and the conference flag; a plain
    // UNION would merge two equal wins into one.
    db::Statement stmt = connection.cached(
        "SELECT home_runs > away_runs, conference FROM games WHERE home_id = ?1 AND year = ?2 AND home_runs IS NOT "
        "NULL "
        "UNION ALL SELECT away_runs >= home_runs, conference FROM games WHERE away_id = ?1 AND year = ?2 AND "
        "home_runs IS NOT NULL");
    stmt.bind(program_id, year);
    std::optional<SeasonRecord> record;
    while (stmt.step()) {
        const auto [won, conference] = stmt.as<bool, std::int64_t>();
        // The record is created by the first row, so a program without finished games yields none
        // rather than 0-0.
        count(record ? *record : record.emplace(), won, conference != 0 ? 1 : 0);
    }
    return record;
}

}  // namespace bt
