#include "app/records/leader_lines.hpp"

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/db/json_ids.hpp"
#include "app/game/stored_values.hpp"
#include "app/records/kept_leaders.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/stat_lines.hpp"
#include "app/stats/year_lines.hpp"

namespace bt {
namespace {

struct PairHash {
    std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& key) const {
        return std::hash<std::int64_t>{}(key.first) * 1000003U ^ std::hash<std::int64_t>{}(key.second);
    }
};

using TeamGames = std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::uint64_t, PairHash>;

// Finished games of every program in every year, each stage counted, a game once for each side.
TeamGames load_team_games(db::Connection& connection) {
    TeamGames games;
    db::Statement rows = connection.cached("SELECT home_id, away_id, year FROM games WHERE home_runs IS NOT NULL");
    while (rows.step()) {
        const auto year = rows.get<std::int64_t>(2);
        ++games[{rows.get<std::int64_t>(0), year}];
        ++games[{rows.get<std::int64_t>(1), year}];
    }
    return games;
}

bool admitted(const Scope& scope, std::int64_t program_id,
              const std::unordered_map<std::int64_t, std::optional<std::int64_t>>& conferences) {
    switch (scope.kind) {
    case ScopeKind::National: return true;
    case ScopeKind::Program: return program_id == scope.id;
    case ScopeKind::Conference: {
        const auto it = conferences.find(program_id);
        return it != conferences.end() && it->second == scope.id;
    }
    }
    return false;
}

std::unordered_map<std::int64_t, std::optional<std::int64_t>> load_conferences(db::Connection& connection) {
    std::unordered_map<std::int64_t, std::optional<std::int64_t>> conferences;
    for (const auto& row : connection.query("SELECT id, conference_id FROM programs")) {
        conferences[row.get<std::int64_t>(0)] = row.get<std::optional<std::int64_t>>(1);
    }
    return conferences;
}

std::vector<records::LeaderLine> season_lines(db::Connection& connection, const records::Span& span, const Scope& scope,
                                              std::int64_t current_year) {
    const auto conferences = load_conferences(connection);
    const TeamGames team_games = load_team_games(connection);
    const std::optional<std::int64_t> year =
        span.kind == records::Span::Kind::Season ? span.year : std::optional<std::int64_t>();
    const std::vector<SeasonStatRow> season_rows = load_season_stat_totals(connection, year, current_year);
    const BaselinesByYear baselines = load_league_baselines(connection, current_year);
    const FieldingScope fielding_scope =
        year ? FieldingScope{FieldingScope::Year{*year}} : FieldingScope{FieldingScope::All{}};
    const FieldingByPlayer fielding = load_fielding_lines(connection, fielding_scope, current_year, baselines);
    std::unordered_map<std::int64_t, std::string> positions;
    for (const auto& row : connection.query("SELECT id, position FROM players")) {
        positions[row.get<std::int64_t>(0)] = row.get<std::string>(1);
    }

    const std::vector<FieldingLine> no_fielding;
    std::vector<records::LeaderLine> lines;
    lines.reserve(season_rows.size());
    for (const SeasonStatRow& row : season_rows) {
        if (!admitted(scope, row.program_id, conferences)) continue;
        const auto listed = positions.find(row.player_id);
        const Position position = listed == positions.end() ? Position::DH : parse_stored_position(listed->second);
        const auto season_baselines = baselines_of(baselines, row.year);
        const auto own_fielding = fielding.find(row.player_id);
        records::LeaderLine line;
        line.player_id = row.player_id;
        line.program_id = row.program_id;
        line.first_year = row.year;
        line.last_year = row.year;
        line.batting = row.batting;
        line.pitching = row.pitching;
        line.value = player_value(season_baselines, row.year, row.program_id, position, row.batting, row.pitching,
                                  own_fielding == fielding.end() ? no_fielding : own_fielding->second);
        line.fip_base = season_baselines ? fip_base(row.pitching.outs, season_baselines->fip_constant) : 0.0;
        const auto games = team_games.find({row.program_id, row.year});
        const records::Thresholds needed = records::season_thresholds(games == team_games.end() ? 0 : games->second);
        line.pa_needed = needed.pa_needed;
        line.outs_needed = needed.outs_needed;
        lines.push_back(line);
    }
    return lines;
}

json::OrderedJson write_tables(const std::vector<records::LeaderTable>& tables) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const records::LeaderTable& table : tables) {
        json::OrderedJson out = json::OrderedJson::object();
        out["stat"] = table.stat;
        out["title"] = table.title;
        out["format"] = table.format;
        json::OrderedJson rows = json::OrderedJson::array();
        for (const records::LeaderRow& row : table.rows) {
            json::OrderedJson r = json::OrderedJson::object();
            // Room for the ten fields at once: the object's pairs have constant keys, so each time it grew
            // they would all be copied.
            r.get_ref<json::OrderedJson::object_t&>().reserve(10);
            r["rank"] = row.rank;
            r["pa"] = row.pa;
            r["outs"] = row.outs;
            r["player_id"] = row.player_id;
            r["name"] = row.name;
            r["position"] = row.position;
            r["program_id"] = row.program_id;
            r["school"] = row.school;
            r["years"] = row.years;
            r["value"] = row.value;
            rows.push_back(std::move(r));
        }
        out["rows"] = std::move(rows);
        list.push_back(std::move(out));
    }
    return list;
}

// Past this many lines, a ranking that may name every one reads the names of all of them at once
// rather than one at a time.
constexpr std::size_t kNamesReadAtOnce = 500;

// The names a ranking gives its rows: each player's name and stored position, each program's school.
struct Names {
    struct Player {
        std::string name;
        std::string position;  // parsed only for a row that is named
    };
    std::unordered_map<std::int64_t, Player> players;
    std::unordered_map<std::int64_t, std::string> schools;
};

Names load_names(db::Connection& connection, std::span<const records::LeaderLine> lines) {
    std::vector<std::int64_t> ids;
    ids.reserve(lines.size());
    for (const records::LeaderLine& line : lines) ids.push_back(line.player_id);
    Names names;
    db::Statement players = connection.cached(
        "SELECT id, first_name, last_name, position FROM players WHERE id IN (SELECT value FROM json_each(?1))");
    players.bind(db::json_ids(ids));
    while (players.step()) {
        names.players.emplace(players.get<std::int64_t>(0),
                              Names::Player{players.get<std::string>(1) + " " + players.get<std::string>(2),
                                            players.get<std::string>(3)});
    }
    for (const auto& row : connection.query("SELECT id, school FROM programs")) {
        names.schools.emplace(row.get<std::int64_t>(0), row.get<std::string>(1));
    }
    return names;
}

// The lines of one season, read from that year alone; a program's own lines only for its scope.
std::vector<records::LeaderLine> one_season_lines(db::Connection& connection, std::int64_t year, const Scope& scope,
                                                  std::int64_t current_year) {
    YearLineFilter filter;
    std::unordered_map<std::int64_t, std::optional<std::int64_t>> conferences;
    if (scope.kind == ScopeKind::Program) filter.program = scope.id;
    if (scope.kind == ScopeKind::Conference) {
        conferences = load_conferences(connection);
        filter.admit = [&](std::int64_t program) { return admitted(scope, program, conferences); };
    }
    return leader_lines_of(load_year_lines(connection, year, current_year, filter));
}

}  // namespace

records::LeaderTables compute_leaders(db::Connection& connection, const records::Span& span, const Scope& scope,
                                      std::int64_t current_year, const records::StatChoice& choice) {
    if (span.kind == records::Span::Kind::Season) {
        if (auto kept = kept_year_lines(connection, *span.year, scope)) return rank_lines(connection, *kept, choice);
        return rank_lines(connection, one_season_lines(connection, *span.year, scope, current_year), choice);
    }
    if (auto kept = kept_span_lines(connection, span, scope, current_year, choice, choice.limit())) {
        return rank_lines(connection, *kept, choice);
    }
    std::vector<records::LeaderLine> lines = season_lines(connection, span, scope, current_year);
    if (span.kind == records::Span::Kind::Career) lines = records::merge_career_lines(lines);
    return rank_lines(connection, lines, choice);
}

records::LeaderTables rank_lines(db::Connection& connection, std::span<const records::LeaderLine> lines,
                                 const records::StatChoice& choice) {
    std::optional<Names> names;
    if (choice.limit() >= lines.size() && lines.size() > kNamesReadAtOnce) names = load_names(connection, lines);
    // The ranking asks for each (player, program) at most once.
    return records::rank_leaders(
        lines, choice, [&](std::int64_t player_id, std::int64_t program_id) -> std::optional<records::LeaderIdentity> {
            if (names) {
                const auto player = names->players.find(player_id);
                const auto school = names->schools.find(program_id);
                if (player == names->players.end() || school == names->schools.end()) return std::nullopt;
                return records::LeaderIdentity{player->second.name, parse_stored_position(player->second.position),
                                               school->second};
            }
            const auto row = connection.query_optional(
                "SELECT p.first_name, p.last_name, p.position, g.school FROM players p, programs g "
                "WHERE p.id = ?1 AND g.id = ?2",
                player_id, program_id);
            if (!row) return std::nullopt;
            return records::LeaderIdentity{row->get<std::string>(0) + " " + row->get<std::string>(1),
                                           parse_stored_position(row->get<std::string>(2)), row->get<std::string>(3)};
        });
}

json::OrderedJson write_leader_tables(const records::LeaderTables& tables) {
    json::OrderedJson out = json::OrderedJson::object();
    out["batting"] = write_tables(tables.batting);
    out["pitching"] = write_tables(tables.pitching);
    return out;
}

}  // namespace bt
