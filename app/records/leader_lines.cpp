#include "app/records/leader_lines.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/db/json_ids.hpp"
#include "app/game/stored_values.hpp"
#include "app/host/memory.hpp"
#include "app/records/kept_leaders.hpp"
#include "app/stats/league_baselines.hpp"
#include "app/stats/stat_lines.hpp"
#include "app/stats/year_lines.hpp"
#include "engine/json/write.hpp"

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

// `{"stat":…,"title":…,"format":…,"rows":[`, closed by `]}` after the rows.
void append_table_start(std::string& out, std::string_view stat, std::string_view title, std::string_view format) {
    out += "{\"stat\":";
    json::append_string(out, stat);
    out += ",\"title\":";
    json::append_string(out, title);
    out += ",\"format\":";
    json::append_string(out, format);
    out += ",\"rows\":[";
}

// One row, {"rank", "pa", "outs", "player_id", "name", "position", "program_id", "school", "years", "value"}.
struct RowText {
    std::uint64_t rank = 0;
    std::uint32_t pa = 0;
    std::uint32_t outs = 0;
    std::int64_t player_id = 0;
    std::string_view name;
    Position position = Position::DH;
    std::int64_t program_id = 0;
    std::string_view school;
    std::string_view years;
    double value = 0.0;
};

void append_row(std::string& out, const RowText& row) {
    out += "{\"rank\":";
    json::append_unsigned(out, row.rank);
    out += ",\"pa\":";
    json::append_unsigned(out, row.pa);
    out += ",\"outs\":";
    json::append_unsigned(out, row.outs);
    out += ",\"player_id\":";
    json::append_integer(out, row.player_id);
    out += ",\"name\":";
    json::append_string(out, row.name);
    out += ",\"position\":";
    json::append_string(out, to_text(row.position));
    out += ",\"program_id\":";
    json::append_integer(out, row.program_id);
    out += ",\"school\":";
    json::append_string(out, row.school);
    out += ",\"years\":";
    json::append_string(out, row.years);
    out += ",\"value\":";
    json::append_double(out, row.value);
    out += '}';
}

void append_tables(std::string& out, const std::vector<records::LeaderTable>& tables) {
    out += '[';
    for (const records::LeaderTable& table : tables) {
        if (&table != tables.data()) out += ',';
        append_table_start(out, table.stat, table.title, table.format);
        for (const records::LeaderRow& row : table.rows) {
            if (&row != table.rows.data()) out += ',';
            append_row(out, {row.rank, row.pa, row.outs, row.player_id, row.name, row.position, row.program_id,
                             row.school, row.years, row.value});
        }
        out += "]}";
    }
    out += ']';
}

// An answer past this many bytes took far more memory still while it was made.
constexpr std::size_t kLargeAnswerBytes = 16 * 1024 * 1024;

// More than any row's text takes but for long names (a row of ordinary names takes about 180 bytes): the
// room an answer of many rows is given at once, so that its text is never copied as it grows. Room not
// written takes no memory.
constexpr std::size_t kRowBytes = 320;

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

    // Who a row is: none when the player's or the program's row is missing. A stored position that is no
    // code is the damaged-save error.
    struct Found {
        const std::string& name;
        Position position;
        const std::string& school;
    };
    std::optional<Found> find(std::int64_t player_id, std::int64_t program_id) const {
        const auto player = players.find(player_id);
        const auto school = schools.find(program_id);
        if (player == players.end() || school == schools.end()) return std::nullopt;
        return Found{player->second.name, parse_stored_position(player->second.position), school->second};
    }
};

// The names of these players (and every school), read at once.
Names load_names(db::Connection& connection, std::vector<std::int64_t> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    Names names;
    names.players.reserve(ids.size());
    const bool scan = db::read_by_scan(ids);
    db::Statement players = connection.cached(
        scan ? "SELECT id, first_name, last_name, position FROM players WHERE id BETWEEN ?1 AND ?2"
             : "SELECT id, first_name, last_name, position FROM players WHERE id IN (SELECT value FROM json_each(?1))");
    if (scan) {
        players.bind(ids.front(), ids.back());
    } else {
        players.bind(db::json_ids(ids));
    }
    while (players.step()) {
        // A player not asked for is passed over on his id, before his other columns are read.
        if (scan && !std::binary_search(ids.begin(), ids.end(), players.get<std::int64_t>(0))) continue;
        names.players.emplace(players.get<std::int64_t>(0),
                              Names::Player{players.get<std::string>(1) + " " + players.get<std::string>(2),
                                            players.get<std::string>(3)});
    }
    for (const auto& row : connection.query("SELECT id, school FROM programs")) {
        names.schools.emplace(row.get<std::int64_t>(0), row.get<std::string>(1));
    }
    return names;
}

// Names a row from names read at once, or else by asking the save for the pair.
records::IdentityLookup identity_lookup(db::Connection& connection, const std::optional<Names>& names) {
    return [&connection, &names](std::int64_t player_id,
                                 std::int64_t program_id) -> std::optional<records::LeaderIdentity> {
        if (names) {
            const auto found = names->find(player_id, program_id);
            if (!found) return std::nullopt;
            return records::LeaderIdentity{found->name, found->position, found->school};
        }
        const auto row = connection.query_optional(
            "SELECT p.first_name, p.last_name, p.position, g.school FROM players p, programs g "
            "WHERE p.id = ?1 AND g.id = ?2",
            player_id, program_id);
        if (!row) return std::nullopt;
        return records::LeaderIdentity{row->get<std::string>(0) + " " + row->get<std::string>(1),
                                       parse_stored_position(row->get<std::string>(2)), row->get<std::string>(3)};
    };
}

// The answer of a whole national ranking of one entry over the kept records, written straight from its
// ranked lines (it runs to hundreds of thousands of rows after many seasons); none when the kept records
// cannot say. A line without a name gets no row but keeps its place.
std::optional<std::string> whole_national_text(db::Connection& connection, const records::Span& span,
                                               std::int64_t current_year, const records::StatEntry& entry) {
    records::EntryRanking ranking(entry);
    if (!each_national_span_line(connection, span, current_year, entry,
                                 [&](const records::LeaderLine& line) { ranking.add(line); })) {
        return std::nullopt;
    }
    std::vector<std::int64_t> players;
    players.reserve(ranking.lines().size());
    for (const records::PlacedLine& line : ranking.lines()) players.push_back(line.player_id);
    const Names names = load_names(connection, std::move(players));
    const std::vector<records::PlacedLine> ranked = ranking.take_ranked();

    std::string out;
    out.reserve(ranked.size() * kRowBytes);
    out += entry.pitching ? "{\"batting\":[],\"pitching\":[" : "{\"batting\":[";
    append_table_start(out, entry.stat, entry.title, entry.format);
    bool first = true;
    for (const records::PlacedLine& line : ranked) {
        const auto who = names.find(line.player_id, line.program_id);
        if (!who) continue;
        if (!first) out += ',';
        first = false;
        const std::string years = records::years_text(line.first_year, line.last_year);
        append_row(out, {line.rank, line.pa, line.outs, line.player_id, who->name, who->position, line.program_id,
                         who->school, years, line.value});
    }
    out += entry.pitching ? "]}]}" : "]}],\"pitching\":[]}";
    return out;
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
    if (choice.limit() >= lines.size() && lines.size() > kNamesReadAtOnce) {
        std::vector<std::int64_t> players;
        players.reserve(lines.size());
        for (const records::LeaderLine& line : lines) players.push_back(line.player_id);
        names = load_names(connection, std::move(players));
    }
    // The ranking asks for each (player, program) at most once.
    return records::rank_leaders(lines, choice, identity_lookup(connection, names));
}

std::string leaders_text(db::Connection& connection, const records::Span& span, const Scope& scope,
                         std::int64_t current_year, const records::StatChoice& choice) {
    if (choice.whole() && span.kind != records::Span::Kind::Season && scope.kind == ScopeKind::National) {
        const records::StatEntry* entry = records::find_stat_entry(*choice.code, choice.pitching);
        if (entry == nullptr) return leader_tables_text({});
        if (auto text = whole_national_text(connection, span, current_year, *entry)) {
            // After many seasons its lines and names took hundreds of megabytes for a moment: what they
            // freed goes back to the system (a smaller ranking keeps it for the next read).
            if (text->size() > kLargeAnswerBytes) release_free_memory();
            return std::move(*text);
        }
    }
    return leader_tables_text(compute_leaders(connection, span, scope, current_year, choice));
}

std::string leader_tables_text(const records::LeaderTables& tables) {
    std::string out = "{\"batting\":";
    append_tables(out, tables.batting);
    out += ",\"pitching\":";
    append_tables(out, tables.pitching);
    out += '}';
    return out;
}

}  // namespace bt
