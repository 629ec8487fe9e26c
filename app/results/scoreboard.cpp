/*
 * Loads one regular-season week of games across the league and writes them as JSON.
 * load_scoreboard turns the week into a range of days and returns finished and unplayed games
 * alike. write_scoreboard must be given the same week, since it copies that number into each
 * object without checking it against the days.
 */
#include "app/results/scoreboard.hpp"

#include "engine/json/write.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {

std::vector<ScoreboardGame> load_scoreboard(db::Connection& connection, std::int64_t year, std::int32_t week) {
    // A week outside the regular season gives an empty list without touching the database.
    if (!is_regular_week(week)) return {};
    // Programs is joined twice, once for each side's school name. There is no filter on the score,
    // so games still to be played are included.
    db::Statement stmt = connection.cached(
        "SELECT g.id, g.day, g.home_id, h.school, g.away_id, a.school, g.home_runs, g.away_runs, g.conference, "
        "g.home_hits, g.away_hits, g.home_errors, g.away_errors FROM games g "
        "JOIN programs h ON h.id = g.home_id JOIN programs a ON a.id = g.away_id "
        "WHERE g.year = ?1 AND g.stage = 'regular' AND g.day >= ?2 AND g.day < ?3 ORDER BY g.day, g.id");
    // The lower bound is included and the upper one is not, so neighbouring weeks never share a
    // game. Week 1 starts at day 0, and week 2 starts at kDaysPerWeek.
    stmt.bind(year, kDaysPerWeek * (week - 1), kDaysPerWeek * week);
    std::vector<ScoreboardGame> games;
    while (stmt.step()) {
        using Count = std::optional<std::int32_t>;
        ScoreboardGame g;
        // Fields, types and columns must line up in order; several neighbours share a type, so a
        // swap would compile and show wrong numbers. The counts are optional because an unplayed
        // game has none.
        std::tie(g.id, g.day, g.home_id, g.home, g.away_id, g.away, g.home_runs, g.away_runs, g.conference, g.home_hits,
                 g.away_hits, g.home_errors, g.away_errors) =
            stmt.as<std::int64_t, std::int32_t, std::int64_t, std::string, std::int64_t, std::string, Count, Count,
                    bool, Count, Count, Count, Count>();
        games.push_back(std::move(g));
    }
    return games;
}

json::OrderedJson write_scoreboard(const std::vector<ScoreboardGame>& games, std::int32_t week) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const ScoreboardGame& g : games) {
        list.push_back(json::OrderedJson{{"id", g.id},
                                         {"day", g.day},
                                         {"week", week},
                                         {"weekday", std::string(weekday_name(g.day))},
                                         {"home_id", g.home_id},
                                         {"home", g.home},
                                         {"away_id", g.away_id},
                                         {"away", g.away},
                                         {"home_runs", json::nullable(g.home_runs)},
                                         {"away_runs", json::nullable(g.away_runs)},
                                         {"home_hits", json::nullable(g.home_hits)},
                                         {"away_hits", json::nullable(g.away_hits)},
                                         {"home_errors", json::nullable(g.home_errors)},
                                         {"away_errors", json::nullable(g.away_errors)},
                                         {"conference", g.conference}});
    }
    return list;
}

}  // namespace bt
