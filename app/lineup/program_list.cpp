/*
 * Lists programs with their conference and the mean overall rating of their rostered players.
 * Ratings are computed in code from each player's columns, so roster_ovr_totals first sums them by
 * program and load_programs then attaches the means to the program rows. Both take an optional
 * program id, which lets the whole list and the single entry share one path.
 */
#include "app/lineup/program_list.hpp"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <optional>

#include "app/game/stored_values.hpp"
#include "app/lineup/rating_columns.hpp"
#include "engine/core/enum_json.hpp"
#include "engine/ratings/ratings.hpp"

namespace bt {
namespace {

// An entry is created only when a player is added to it, so count is at least 1 for every program
// in the map and the mean never divides by zero.
struct OvrTotal {
    std::int64_t sum = 0;
    std::int64_t count = 0;
};

// Each program's rostered players' overall ratings (one program's when given, found by its index).
std::map<std::int64_t, OvrTotal> roster_ovr_totals(db::Connection& connection, std::optional<std::int64_t> only) {
    // The rating columns start at index 2, after program_id and position, and read_player_ratings
    // is told so below. A column added before them must move that index too.
    static const std::string league_sql =
        fmt::format("SELECT program_id, position, {} FROM players WHERE status = 'rostered'", kRatingColumns);
    static const std::string program_sql = fmt::format(
        "SELECT program_id, position, {} FROM players WHERE program_id = ?1 AND status = 'rostered'", kRatingColumns);
    std::map<std::int64_t, OvrTotal> totals;
    // Stepped rather than gathered into rows: the league's thousands of players are read once each.
    db::Statement rows = connection.cached(only ? program_sql : league_sql);
    // Only program_sql has a parameter, and it must be bound before the first step.
    if (only) rows.bind(*only);
    while (rows.step()) {
        const auto program_id = rows.get<std::optional<std::int64_t>>(0);
        const Position position = parse_stored_position(rows.get<std::string>(1));
        const std::int32_t ovr = overall_rating(position, read_player_ratings(rows, 2, position));
        if (!program_id) continue;  // a rostered player always has a program
        OvrTotal& total = totals[*program_id];
        total.sum += ovr;
        ++total.count;
    }
    return totals;
}

// With no id, ?1 is null and the WHERE clause accepts every program. The inner join leaves out a
// program whose conference row does not exist.
std::vector<ProgramListEntry> load_programs(db::Connection& connection, std::optional<std::int64_t> only) {
    const auto totals = roster_ovr_totals(connection, only);
    std::vector<ProgramListEntry> entries;
    const auto rows = connection.query(
        "SELECT p.id, p.school, p.nickname, c.abbrev, p.city, p.state, p.prestige, p.primary_color, "
        "p.secondary_color FROM programs p JOIN conferences c ON c.id = p.conference_id "
        "WHERE ?1 IS NULL OR p.id = ?1 ORDER BY p.school",
        only);
    for (const auto& row : rows) {
        ProgramListEntry e;
        // Columns are matched by position, so the SELECT list, the tied fields and the types in
        // row.as must keep the same order.
        std::tie(e.id, e.school, e.nickname, e.conference, e.city, e.state, e.prestige, e.primary_color,
                 e.secondary_color) = row.as<std::int64_t, std::string, std::string, std::string, std::string,
                                             std::string, std::int64_t, std::string, std::string>();
        // A program without rostered players has no total and keeps team_ovr at 0. Otherwise the
        // mean is rounded with halves going up: ratings 70 and 71 give 70.5 and so 71.
        if (const auto it = totals.find(e.id); it != totals.end()) {
            const double mean = static_cast<double>(it->second.sum) / static_cast<double>(it->second.count);
            e.team_ovr = static_cast<std::int32_t>(std::round(mean));
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

}  // namespace

std::vector<ProgramListEntry> load_program_list(db::Connection& connection) {
    return load_programs(connection, std::nullopt);
}

std::optional<ProgramListEntry> load_program_entry(db::Connection& connection, std::int64_t program_id) {
    // As with the whole list, a rostered player whose position is no code damages the save, whichever
    // program he plays for; his program's entry only reads his ratings.
    for (const db::Row& row : connection.query("SELECT DISTINCT position FROM players WHERE status = 'rostered'")) {
        // Called only for its refusal; the parsed value is dropped. DISTINCT keeps this to one
        // parse per position text.
        parse_stored_position(row.get<std::string>(0));
    }
    std::vector<ProgramListEntry> entries = load_programs(connection, program_id);
    if (entries.empty()) return std::nullopt;
    return std::move(entries.front());
}

// Both colours go into one nested field, while the other values stay at the top level.
json::OrderedJson write_program_header(const ProgramListEntry& entry) {
    json::OrderedJson out = json::OrderedJson::object();
    out["id"] = entry.id;
    out["school"] = entry.school;
    out["nickname"] = entry.nickname;
    out["conference"] = entry.conference;
    out["city"] = entry.city;
    out["state"] = entry.state;
    out["prestige"] = entry.prestige;
    out["team_ovr"] = entry.team_ovr;
    write_colors_field(out, Colors{entry.primary_color, entry.secondary_color});
    return out;
}

}  // namespace bt
