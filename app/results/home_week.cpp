/*
 * Gathers one program's upcoming games with both probable starters, plus its RPI rank week by
 * week. load_home_week reads the open games, narrows them to the ones to list, asks the pregame
 * code for each game's starters and loads those players' details and season lines. The RPI points
 * come from a separate query over the whole league's finished games, so they don't depend on what
 * is listed. write_home_week then turns the result into JSON.
 */
#include "app/results/home_week.hpp"

#include "app/lineup/roster_players.hpp"
#include "app/season/pregame.hpp"
#include "engine/results/rpi_rank.hpp"
#include "engine/schedule/calendar.hpp"

namespace bt {
namespace {

using json::OrderedJson;

// A null home score marks a game as unplayed. The order by day and id is part of the contract:
// choose_listed takes the first entry as the next game and stops at the first one that doesn't
// fit.
std::vector<OpenGame> load_open_games(db::Connection& connection, std::int64_t year, std::int64_t program_id) {
    db::Statement stmt = connection.cached(
        "SELECT id, stage, home_id, away_id, day, conference FROM games "
        "WHERE year = ?1 AND (home_id = ?2 OR away_id = ?2) AND home_runs IS NULL ORDER BY day, id");
    stmt.bind(year, program_id);
    std::vector<OpenGame> games;
    while (stmt.step()) {
        OpenGame g;
        std::tie(g.id, g.stage, g.home_id, g.away_id, g.day, g.conference) =
            stmt.as<std::int64_t, std::string, std::int64_t, std::int64_t, std::int32_t, bool>();
        games.push_back(std::move(g));
    }
    return games;
}

// The week of the first open game: its regular-season games of that week, or a postseason game alone.
std::vector<OpenGame> choose_listed(const std::vector<OpenGame>& open) {
    if (open.empty()) return {};
    const OpenGame& first = open.front();
    // A postseason game is listed alone, even when more open postseason games follow it.
    if (first.stage != "regular") return {first};
    const std::int32_t week = week_number(first.day);
    std::vector<OpenGame> listed;
    for (const OpenGame& g : open) {
        // Stopping is enough because the games are sorted by day: once one falls in another week,
        // the later ones can't belong to this week. With open games in weeks 5, 5 and 6, the first
        // two are listed.
        if (g.stage != "regular" || week_number(g.day) != week) break;
        listed.push_back(g);
    }
    return listed;
}

// Year-relative class: a player in his high-school class year or earlier is no class.
std::string starter_class(std::int64_t hs_class, std::int64_t year) {
    const std::string_view label = class_label(hs_class, year);
    return label == "IN" ? "--" : std::string(label);
}

// Fills a starter from two queries: one for the player himself, one for his totals in the given
// year. SUM over no rows is null, so COALESCE turns it into 0 and a pitcher who hasn't appeared
// yet can be read into plain unsigned fields. A line without a decision adds to neither wins nor
// losses but still counts toward outs and earned runs.
ProbableStarter load_starter(db::Connection& connection, std::int64_t year, std::int64_t player_id) {
    ProbableStarter s;
    s.player_id = player_id;
    std::int64_t hs_class = 0;
    std::tie(s.first_name, s.last_name, s.hometown, s.home_state, hs_class, s.throws) =
        connection
            .query_one(
                "SELECT first_name, last_name, hometown, home_state, hs_class, throws FROM players WHERE id = ?1",
                player_id)
            .as<std::string, std::string, std::string, std::string, std::int64_t, std::string>();
    // The high-school class is read only to work out this label and isn't kept in the result.
    s.class_label = starter_class(hs_class, year);
    // His lines first, through their index by player, then each one's game: walking the year's games
    // instead would look every game of the league up in the pitching lines.
    std::tie(s.w, s.l, s.outs, s.er) =
        connection
            .query_one(
                "SELECT COALESCE(SUM(l.decision = 'W'), 0), COALESCE(SUM(l.decision = 'L'), 0), "
                "COALESCE(SUM(l.outs), 0), COALESCE(SUM(l.er), 0) FROM pitching_lines l "
                "CROSS JOIN games g ON g.id = l.game_id WHERE g.year = ?1 AND l.player_id = ?2",
                year, player_id)
            .as<std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t>();
    return s;
}

// The program's rank at the end of every week with a finished regular-season game, over all the
// weeks' games so far. Games past the fourteenth week are left out.
std::vector<RpiPoint> load_rpi_points(db::Connection& connection, std::int64_t year, std::int64_t program_id) {
    // Reads the whole league's finished games, not just the program's, because a rank only has
    // meaning against the other teams.
    db::Statement stmt = connection.cached(
        "SELECT day, home_id, away_id, home_runs > away_runs FROM games "
        "WHERE year = ?1 AND stage = 'regular' AND home_runs IS NOT NULL ORDER BY day, id");
    stmt.bind(year);
    std::array<std::vector<TeamResult>, kRegularSeasonWeeks> buckets;
    while (stmt.step()) {
        const auto [day, home_id, away_id, home_won] = stmt.as<std::int32_t, std::int64_t, std::int64_t, bool>();
        const std::int32_t index = day / kDaysPerWeek;
        // The negative test is needed because integer division rounds toward zero, so a day of -1
        // would otherwise land in the first bucket. The upper test keeps the index inside the
        // fixed array.
        if (day < 0 || index >= kRegularSeasonWeeks) continue;
        auto& bucket = buckets[static_cast<std::size_t>(index)];
        // Each game goes in twice, once from each side, with the winner flag flipped and the last
        // field telling whether that side was at home.
        bucket.push_back(TeamResult{home_id, away_id, home_won, true});
        bucket.push_back(TeamResult{away_id, home_id, !home_won, false});
    }
    std::vector<RpiPoint> points;
    std::vector<TeamResult> so_far;
    // The results pile up in so_far, so each rank covers the season up to that week and not the
    // week alone. If weeks 1 and 3 have games and week 2 has none, the ranks are taken after week
    // 1 and after weeks 1 and 3 together, and week 2 gets no point.
    for (std::size_t i = 0; i < buckets.size(); ++i) {
        if (buckets[i].empty()) continue;
        so_far.insert(so_far.end(), buckets[i].begin(), buckets[i].end());
        // No point is added while the program has no rank, so the list can start late or have
        // gaps. The bucket index is zero-based, hence the plus one.
        if (const auto rank = find_rpi_rank(rank_by_rpi(so_far), program_id)) {
            points.push_back(RpiPoint{static_cast<std::int32_t>(i) + 1, *rank});
        }
    }
    return points;
}

OrderedJson write_starter(const ProbableStarter& s) {
    return OrderedJson{{"player_id", s.player_id},
                       {"first_name", s.first_name},
                       {"last_name", s.last_name},
                       {"hometown", s.hometown},
                       {"home_state", s.home_state},
                       {"class", s.class_label},
                       {"throws", s.throws},
                       {"w", s.w},
                       {"l", s.l},
                       {"outs", s.outs},
                       {"er", s.er}};
}

}  // namespace

// The away starter comes first and the home starter second, and load_home_week picks its own side
// by that position.
std::array<std::int64_t, 2> find_probable_starters(db::Connection& connection, const OpenGame& game) {
    const GameSlot scheduled{game.id, game.stage, game.home_id, game.away_id, game.day, false};
    const PregameSides sides = build_pregame(connection, scheduled, game.day, std::nullopt, std::nullopt);
    return {sides.away.starter.id, sides.home.starter.id};
}

HomeWeek load_home_week(db::Connection& connection, std::int64_t year, std::int64_t program_id) {
    HomeWeek out;
    const std::vector<OpenGame> listed = choose_listed(load_open_games(connection, year, program_id));
    for (const OpenGame& g : listed) {
        WeekGame w;
        w.game = g;
        // The listed games share one week, so the first one's day serves for all of them.
        w.week = week_number(listed.front().day);
        w.home = g.home_id == program_id;
        // If program 5 hosts program 9, the opponent is 9, our starter is entry 1 and theirs is
        // entry 0. On the road both picks swap.
        w.opponent_id = w.home ? g.away_id : g.home_id;
        const auto starters = find_probable_starters(connection, g);
        w.ours = load_starter(connection, year, starters[w.home ? 1 : 0]);
        w.theirs = load_starter(connection, year, starters[w.home ? 0 : 1]);
        out.games.push_back(std::move(w));
    }
    // Loaded even when no open game is left, so the rank history remains after the program's last
    // game.
    out.rpi = load_rpi_points(connection, year, program_id);
    return out;
}

// Both keys are present in every answer; a program with no open games or no rank gets an empty
// array there.
json::OrderedJson write_home_week(const HomeWeek& week) {
    OrderedJson games = OrderedJson::array();
    for (const WeekGame& w : week.games) {
        games.push_back(OrderedJson{{"game_id", w.game.id},
                                    {"day", w.game.day},
                                    {"week", w.week},
                                    {"weekday", std::string(weekday_name(w.game.day))},
                                    {"stage", w.game.stage},
                                    {"home", w.home},
                                    {"conference", w.game.conference},
                                    {"opponent_id", w.opponent_id},
                                    {"ours", write_starter(w.ours)},
                                    {"theirs", write_starter(w.theirs)}});
    }
    OrderedJson rpi = OrderedJson::array();
    for (const RpiPoint& p : week.rpi) rpi.push_back(OrderedJson{{"week", p.week}, {"rank", p.rank}});
    return OrderedJson{{"games", std::move(games)}, {"rpi", std::move(rpi)}};
}

}  // namespace bt
