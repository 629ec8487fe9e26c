/*
 * Reads a year's postseason brackets from the save and writes them out as JSON. load_bracket_views
 * first collects the bracket rows, then looks across them for split conference tournaments, and
 * only then fills in games, teams and a display name for each bracket. That order matters:
 * win-loss records are counted from the loaded games, and the name needs the first team's school.
 * write_bracket_views does no lookups and works from the filled views alone.
 */
#include "app/results/bracket_view.hpp"

#include <set>

#include "engine/json/write.hpp"
#include "engine/results/bracket_name.hpp"

namespace bt {
namespace {

using json::OrderedJson;

// Won and lost by the program over the bracket's played games.
void count_record(BracketTeamView& team, const std::vector<BracketGameView>& games) {
    // Adds to the team's existing w and l, so it must run once on a fresh view. A game missing
    // either score counts as unplayed, and games between two other programs fall through both
    // branches. With a home score of 3 and an away score of 5, the home program gains a loss and
    // the away program a win.
    for (const BracketGameView& g : games) {
        if (!g.home_runs || !g.away_runs) continue;
        if (g.home_id == team.program_id) {
            *g.home_runs > *g.away_runs ? ++team.w : ++team.l;
        } else if (g.away_id == team.program_id) {
            *g.away_runs > *g.home_runs ? ++team.w : ++team.l;
        }
    }
}

std::vector<BracketGameView> load_games(db::Connection& connection, std::int64_t bracket_id) {
    db::Statement stmt = connection.cached(
        "SELECT id, slot, day, home_id, away_id, home_runs, away_runs FROM games WHERE bracket_id = ?1 ORDER BY slot");
    stmt.bind(bracket_id);
    std::vector<BracketGameView> games;
    while (stmt.step()) {
        BracketGameView g;
        // The tied fields, the template types and the SELECT columns must stay in the same order.
        // The two scores are read as optionals because an unplayed game has none.
        std::tie(g.id, g.slot, g.day, g.home_id, g.away_id, g.home_runs, g.away_runs) =
            stmt.as<std::int64_t, std::uint32_t, std::int32_t, std::int64_t, std::int64_t, std::optional<std::int32_t>,
                    std::optional<std::int32_t>>();
        games.push_back(g);
    }
    return games;
}

std::vector<BracketTeamView> load_teams(db::Connection& connection, std::int64_t bracket_id,
                                        const std::vector<BracketGameView>& games) {
    // The inner join leaves out a bracket team whose program row is absent. Ordering by seed puts
    // the lowest seed number first, and load_bracket_views relies on that when it takes the front
    // team's school for the name.
    db::Statement stmt = connection.cached(
        "SELECT t.seed, t.program_id, p.school FROM bracket_teams t JOIN programs p ON p.id = t.program_id "
        "WHERE t.bracket_id = ?1 ORDER BY t.seed");
    stmt.bind(bracket_id);
    std::vector<BracketTeamView> teams;
    while (stmt.step()) {
        BracketTeamView t;
        std::tie(t.seed, t.program_id, t.school) = stmt.as<std::uint32_t, std::int64_t, std::string>();
        // The games must already be loaded here, since the record isn't stored with the bracket
        // team but counted anew on each load.
        count_record(t, games);
        teams.push_back(std::move(t));
    }
    return teams;
}

}  // namespace

std::vector<BracketView> load_bracket_views(db::Connection& connection, std::int64_t year, const Naming& naming) {
    struct Row {
        BracketView view;
        std::string abbrev;
    };
    std::vector<Row> rows;
    // A conference bracket's number packs two values: the conference id times ten plus the part.
    // Number 32 is part 2 of conference 3, so dividing by 10 finds the conference. The LEFT JOIN
    // keeps brackets of other stages, which get a null abbreviation.
    db::Statement stmt = connection.cached(
        "SELECT b.id, b.stage, b.number, b.format, b.champion_id, c.abbrev FROM brackets b "
        "LEFT JOIN conferences c ON b.stage = 'conference' AND c.id = b.number / 10 WHERE b.year = ?1 ORDER BY b.id");
    stmt.bind(year);
    while (stmt.step()) {
        Row r;
        std::optional<std::string> abbrev;
        std::tie(r.view.id, r.view.stage, r.view.number, r.view.format, r.view.champion_id, abbrev) =
            stmt.as<std::int64_t, std::string, std::int64_t, std::string, std::optional<std::int64_t>,
                    std::optional<std::string>>();
        // Brackets without a matching conference carry an empty abbreviation from here on.
        r.abbrev = abbrev.value_or("");
        rows.push_back(std::move(r));
    }

    // Part 1 of a conference whose tournament is split into pods is named as a pod.
    std::set<std::int64_t> split;
    // A part 2 bracket is the sign that its conference is split: number 32 puts 31 in the set.
    // This needs a full pass of its own, because part 1 can come before part 2 in id order and
    // would otherwise be named too early.
    for (const Row& r : rows) {
        if (r.view.stage == "conference" && r.view.number % 10 == 2) split.insert(r.view.number - 1);
    }

    std::vector<BracketView> brackets;
    for (Row& r : rows) {
        BracketView& b = r.view;
        b.games = load_games(connection, b.id);
        b.teams = load_teams(connection, b.id, b.games);
        // The name parts hold a view into the first team's school, so the name is built while b
        // still owns its teams, before the move below. A bracket with no teams passes an empty
        // view, which also avoids calling front on an empty vector.
        b.name = bracket_display_name(
            BracketNameParts{b.stage, b.number, r.abbrev, b.stage == "conference" && split.contains(b.number),
                             b.teams.empty() ? std::string_view() : std::string_view(b.teams.front().school),
                             naming.series_short, naming.finals});
        brackets.push_back(std::move(b));
    }
    return brackets;
}

json::OrderedJson write_bracket_views(const std::vector<BracketView>& brackets) {
    OrderedJson list = OrderedJson::array();
    for (const BracketView& b : brackets) {
        // The team and game arrays are built fresh for each bracket, since they are moved into its
        // object at the end of the loop.
        OrderedJson teams = OrderedJson::array();
        for (const BracketTeamView& t : b.teams) {
            teams.push_back(OrderedJson{
                {"seed", t.seed}, {"program_id", t.program_id}, {"school", t.school}, {"w", t.w}, {"l", t.l}});
        }
        OrderedJson games = OrderedJson::array();
        for (const BracketGameView& g : b.games) {
            games.push_back(OrderedJson{{"id", g.id},
                                        {"slot", g.slot},
                                        {"day", g.day},
                                        {"home_id", g.home_id},
                                        {"away_id", g.away_id},
                                        {"home_runs", json::nullable(g.home_runs)},
                                        {"away_runs", json::nullable(g.away_runs)}});
        }
        list.push_back(OrderedJson{{"id", b.id},
                                   {"stage", b.stage},
                                   {"number", b.number},
                                   {"name", b.name},
                                   {"format", b.format},
                                   {"champion_id", json::nullable(b.champion_id)},
                                   {"teams", std::move(teams)},
                                   {"games", std::move(games)}});
    }
    return list;
}

}  // namespace bt
